#pragma once
// TDatabase: a named connection to the ERP database. Queries find it by DatabaseName
// (compared without case). It either attaches a session owned by someone else (Handle:
// the host's connection; no after-connect step, never closed here) or opens its own with
// its Params ("SERVER NAME" = database file, "USER NAME", "PASSWORD"), running AfterConnect.
// It knows the data sets open on it: a query registers itself when it opens and leaves when it
// closes or goes away, and Close closes them first, so no data set keeps rows of a connection
// that is gone.
#include "platform/db/StringList.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ora { class Session; }

namespace db {

class TDataSet;

// The name of the ERP connection ("Data_Base"): the module's shared data module opens it under
// this name, the host attaches its session to it, and queries name it by default.
inline constexpr QLatin1StringView kDataBase{"Data_Base"};

class TDatabase {
public:
    TDatabase();
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    QString Name;  // component name
    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);
    QString DriverName = QStringLiteral("ORACLE");
    bool LoginPrompt = false;
    TStringList Params;

    // The session in use, attached or owned; nullptr when not connected.
    ora::Session* Handle() const;
    // Attaches a session owned by someone else (nullptr detaches). Runs no after-connect step.
    void SetHandle(ora::Session* session);

    bool Connected() const { return Handle() != nullptr; }
    // Opens an own session with Params and runs AfterConnect. Throws EDatabaseError for a
    // wrong user or password.
    void Open();
    // Closes the open data sets, then closes an own session or detaches an attached one.
    void Close();

    // The data sets open on this connection, in the order they opened.
    int DataSetCount() const { return int(dataSets_.size()); }
    TDataSet* DataSets(int index) const { return dataSets_.at(size_t(index)); }
    void CloseDataSets();
    // Called by the data sets themselves when they open and when they close or go away.
    void RegisterDataSet(TDataSet* dataSet);
    static void UnregisterDataSet(TDataSet* dataSet);

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    std::function<void(TDatabase*)> AfterConnect;

    // The open database of that name (no case), or nullptr.
    static TDatabase* FindDatabase(const QString& name);
    // Like FindDatabase, but throws "Database 'X' not found" / "... not connected".
    static TDatabase* ConnectedDatabase(const QString& name);

private:
    QString databaseName_;
    ora::Session* attached_ = nullptr;
    std::unique_ptr<ora::Session> own_;
    std::vector<TDataSet*> dataSets_;
};

}  // namespace db
