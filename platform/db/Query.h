#pragma once
// TQuery, TUpdateSQL and TStoredProc: SQL on the named database.
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/db/StringList.h"

#include <QString>
#include <memory>

namespace ora { class Session; class Binds; }

namespace db {

class TDatabase;
class TDataSource;

class TQuery : public TDataSet {
public:
    TQuery();
    ~TQuery() override;

    QString DatabaseName = kDataBase;
    TStringList SQL;  // changing it closes the query
    TParams& Params() { syncParams(); return params_; }
    TParam* ParamByName(const QString& name) { return Params().ParamByName(name); }
    // Master data set: parameters named like its fields take their values, and the query
    // re-opens when the master scrolls.
    TDataSource* DataSource() const { return master_; }
    void SetDataSource(TDataSource* master);

    void ExecSQL();
    int64_t RowsAffected() const { return rowsAffected_; }
    void Prepare() { syncParams(); }
    TDatabase* Database() const;  // the connected database of DatabaseName (throws when none)

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override;
    void InternalFetch(std::vector<ColumnInfo>& columns) override;
    void ApplyRow(TUpdateKind kind, std::span<const Variant> values, std::span<const Variant> original) override;
    bool WritesImmediately() const override { return UpdateObject != nullptr; }
    void InternalClose() override;

private:
    void syncParams();
    void fillBinds(ora::Binds& binds);
    void sqlChanged();

    TParams params_;
    bool paramsDirty_ = true;
    QString parsedText_;
    bool queryText_ = false;  // parsedText_ starts with SELECT or WITH: its rows can be streamed
    int64_t rowsAffected_ = 0;
    TDataSource* master_ = nullptr;
    int masterListener_ = 0;
};

// The statements that write a data set's cached changes: :COL is the new value of a column,
// :OLD_COL its original. A statement that is empty or only a comment writes nothing (an
// in-memory editable set).
class TUpdateSQL {
public:
    TUpdateSQL();
    QString Name;
    TStringList InsertSQL, ModifySQL, DeleteSQL;
    TStringList& SQL(TUpdateKind kind);
    // Runs the statement for `kind` on `database` with the row's values.
    void Apply(TUpdateKind kind, TDatabase* database, const TDataSet* dataSet,
               std::span<const Variant> values, std::span<const Variant> original);
    int64_t RowsAffected() const { return rowsAffected_; }

private:
    // Each statement is parsed once (and again only after its text changes); the parameters
    // are mapped to field positions for the data set that applies.
    struct Prepared {
        bool valid = false;
        bool empty = true;
        ParsedSql parsed;
        const TDataSet* dataSet = nullptr;
        std::vector<std::pair<int, bool>> sources;  // per distinct parameter: field index, original?
        QStringList names;                          // distinct parameter names, in order, upper case
        // The bound values, kept from row to row so a large apply builds them once.
        std::shared_ptr<ora::Binds> binds;
        bool bindsInUse = false;
    };
    Prepared& prepare(TUpdateKind kind, const TDataSet* dataSet);
    Prepared prepared_[3];
    int64_t rowsAffected_ = 0;
};

// A server procedure with IN, OUT and IN OUT parameters.
class TStoredProc {
public:
    QString Name;
    QString DatabaseName = kDataBase;
    QString StoredProcName;  // "SCHEMA.PACKAGE.PROCEDURE"
    TParams& Params() { return params_; }
    TParam* ParamByName(const QString& name) { return params_.ParamByName(name); }
    void ExecProc();  // OUT and IN OUT values come back into Params

private:
    TParams params_;
};

// True when the SQL text has no statement (empty or comments only).
bool IsEmptyStatement(const QString& sql);

}  // namespace db
