#include "platform/db/Identifier.h"
#include "platform/db/Query.h"

#include "platform/base/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/engine/Lexer.h"
#include "platform/db/engine/Session.h"

#include <QRegularExpression>

namespace db {

namespace {

TFieldType fieldTypeOf(const ora::Column& c, int& size) {
    size = 0;
    const QString decl = c.declType.toUpper();
    if (decl.startsWith(QLatin1String("VARCHAR")) || decl.startsWith(QLatin1String("CHAR")) ||
        decl.startsWith(QLatin1String("NVARCHAR"))) {
        static const QRegularExpression re(QStringLiteral("\\((\\d+)"));
        auto m = re.match(decl);
        if (m.hasMatch()) size = m.captured(1).toInt();
        return TFieldType::ftString;
    }
    if (decl.startsWith(QLatin1String("CLOB")) || decl.startsWith(QLatin1String("LONG"))) return TFieldType::ftMemo;
    if (decl.startsWith(QLatin1String("BLOB")) || decl.startsWith(QLatin1String("RAW"))) return TFieldType::ftBlob;
    if (decl.startsWith(QLatin1String("DATE")) || decl.startsWith(QLatin1String("TIMESTAMP"))) return TFieldType::ftDateTime;
    if (decl.startsWith(QLatin1String("NUMBER")) || decl.startsWith(QLatin1String("INTEGER")) ||
        decl.startsWith(QLatin1String("FLOAT")))
        return TFieldType::ftFloat;
    switch (c.type) {
    case base::Variant::Type::Integer:
    case base::Variant::Type::Float: return TFieldType::ftFloat;
    case base::Variant::Type::Date: return TFieldType::ftDateTime;
    case base::Variant::Type::Text: return TFieldType::ftString;
    case base::Variant::Type::Blob: return TFieldType::ftBlob;
    case base::Variant::Type::Boolean: return TFieldType::ftBoolean;
    case base::Variant::Type::Null: break;
    }
    return TFieldType::ftUnknown;
}

ora::Session* sessionOf(const QString& databaseName) {
    return TDatabase::ConnectedDatabase(databaseName)->Handle();
}

// True when the statement's first word (after blanks, comments and opening parentheses) is
// SELECT or WITH: a query whose rows can be read one at a time.
bool startsAsQuery(const QString& sql) {
    qsizetype p = 0;
    const qsizetype n = sql.size();
    for (;;) {
        while (p < n && (sql[p].isSpace() || sql[p] == QLatin1Char('('))) ++p;
        if (p + 1 < n && sql[p] == QLatin1Char('-') && sql[p + 1] == QLatin1Char('-')) {
            while (p < n && sql[p] != QLatin1Char('\n')) ++p;
            continue;
        }
        if (p + 1 < n && sql[p] == QLatin1Char('/') && sql[p + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), p + 2);
            if (end < 0) return false;
            p = end + 2;
            continue;
        }
        break;
    }
    qsizetype e = p;
    while (e < n && (sql[e].isLetterOrNumber() || sql[e] == QLatin1Char('_') || sql[e] == QLatin1Char('$') || sql[e] == QLatin1Char('#'))) ++e;
    const QStringView word = QStringView(sql).mid(p, e - p);
    return word.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IsEmptyStatement(const QString& sql) {
    try {
        return ora::tokenize(sql).size() <= 1;
    } catch (const base::Exception&) {
        return false;
    }
}

// ---------------------------------------------------------------- TQuery

TQuery::TQuery() {
    SQL.OnChange = [this] { sqlChanged(); };
}

TQuery::~TQuery() {
    TDatabase::UnregisterDataSet(this);
    SQL.OnChange = nullptr;
    if (master_ && masterListener_) master_->RemoveListener(masterListener_);
}

void TQuery::InternalClose() { TDatabase::UnregisterDataSet(this); }

void TQuery::sqlChanged() {
    Close();
    paramsDirty_ = true;
}

void TQuery::syncParams() {
    if (!paramsDirty_) return;
    ParsedSql p = ParseSqlParams(SQL.Text());
    parsedText_ = p.text;
    queryText_ = startsAsQuery(parsedText_);
    params_.Rebuild(p.names);
    paramsDirty_ = false;
}

TDatabase* TQuery::Database() const { return TDatabase::ConnectedDatabase(DatabaseName); }

void TQuery::SetDataSource(TDataSource* master) {
    if (master_ && masterListener_) master_->RemoveListener(masterListener_);
    master_ = master;
    masterListener_ = 0;
    if (master_) {
        masterListener_ = master_->AddDataChangeListener([this](TDataSource*, const TField* field) {
            if (field || !Active()) return;  // re-open on scroll, not on a field edit
            TDataSet* m = master_->DataSet();
            if (m && (m->State() == TDataSetState::dsEdit || m->State() == TDataSetState::dsInsert)) return;
            Close();
            Open();
        });
    }
}

void TQuery::fillBinds(ora::Binds& binds) {
    syncParams();
    TDataSet* m = master_ ? master_->DataSet() : nullptr;
    for (int i = 0; i < params_.Count(); ++i) {
        TParam* p = params_.Items(i);
        if (m && m->Active())
            if (TField* f = m->FindField(p->Name)) {
                binds.set(p->Name, f->Value());
                continue;
            }
        binds.set(p->Name, p->BoundValue());
    }
}

void TQuery::InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) {
    TDatabase* database = TDatabase::ConnectedDatabase(DatabaseName);
    ora::Session* s = database->Handle();
    ora::Binds binds;
    fillBinds(binds);
    ora::ExecResult r = s->execute(parsedText_, binds);
    if (!r.isQuery)
        throw base::EDatabaseError(QStringLiteral("%1: the statement returns no result set").arg(Name.isEmpty() ? QStringLiteral("Query") : Name));
    columns.clear();
    for (const ora::Column& c : r.resultSet.columns) {
        ColumnInfo ci;
        ci.name = c.name;
        ci.type = fieldTypeOf(c, ci.size);
        columns.push_back(ci);
    }
    rows = r.resultSet.rows.takeVectors();
    database->RegisterDataSet(this);
}

void TQuery::InternalFetch(std::vector<ColumnInfo>& columns) {
    TDatabase* database = TDatabase::ConnectedDatabase(DatabaseName);
    ora::Session* s = database->Handle();
    ora::Binds binds;
    fillBinds(binds);
    std::vector<ora::Column> read;
    bool streamed = false;
    if (queryText_) {
        // the rows go straight into the data set's storage, not through a result set first
        try {
            read = s->forEachRow(parsedText_, binds, [this](const std::vector<Variant>& row) { FetchedRow(row); });
            streamed = true;
        } catch (const base::EDatabaseError& e) {
            // -1: the engine's own request to translate the statement again, which execute() does
            if (e.oraCode() != -1) throw;
            DiscardFetchedRows();
        }
    }
    if (!streamed) {
        ora::ExecResult r = s->execute(parsedText_, binds);
        if (!r.isQuery)
            throw base::EDatabaseError(QStringLiteral("%1: the statement returns no result set").arg(Name.isEmpty() ? QStringLiteral("Query") : Name));
        read = std::move(r.resultSet.columns);
        for (ora::Rows::Row row : r.resultSet.rows) FetchedRow(std::vector<Variant>(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end())));
    }
    columns.clear();
    for (const ora::Column& c : read) {
        ColumnInfo ci;
        ci.name = c.name;
        ci.type = fieldTypeOf(c, ci.size);
        columns.push_back(ci);
    }
    database->RegisterDataSet(this);
}

void TQuery::ExecSQL() {
    ora::Session* s = sessionOf(DatabaseName);
    ora::Binds binds;
    fillBinds(binds);
    ora::ExecResult r = s->execute(parsedText_, binds);
    rowsAffected_ = r.rowsAffected;
    // OUT values of a block come back into the parameters
    for (int i = 0; i < params_.Count(); ++i) {
        TParam* p = params_.Items(i);
        if (binds.has(p->Name)) {
            Variant v = binds.get(p->Name);
            if (!(v == p->BoundValue())) p->SetValue(v);
        }
    }
}

void TQuery::ApplyRow(TUpdateKind kind, std::span<const Variant> values, std::span<const Variant> original) {
    if (!UpdateObject) return;  // cached updates without an update object stay in memory
    UpdateObject->Apply(kind, TDatabase::ConnectedDatabase(DatabaseName), this, values, original);
}

// ---------------------------------------------------------------- TUpdateSQL

TStringList& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
    case TUpdateKind::ukInsert: return InsertSQL;
    case TUpdateKind::ukDelete: return DeleteSQL;
    case TUpdateKind::ukModify: break;
    }
    return ModifySQL;
}

TUpdateSQL::TUpdateSQL() {
    InsertSQL.OnChange = [this] { prepared_[int(TUpdateKind::ukInsert)].valid = false; };
    ModifySQL.OnChange = [this] { prepared_[int(TUpdateKind::ukModify)].valid = false; };
    DeleteSQL.OnChange = [this] { prepared_[int(TUpdateKind::ukDelete)].valid = false; };
}

TUpdateSQL::Prepared& TUpdateSQL::prepare(TUpdateKind kind, const TDataSet* dataSet) {
    Prepared& p = prepared_[int(kind)];
    if (!p.valid) {
        const QString text = SQL(kind).Text();
        p = Prepared{};
        p.empty = IsEmptyStatement(text);
        if (!p.empty) p.parsed = ParseSqlParams(text);
        p.valid = true;
    }
    if (!p.empty && p.dataSet != dataSet) {
        p.sources.clear();
        p.names.clear();
        for (const QString& name : p.parsed.names) {
            if (p.names.contains(name, Qt::CaseInsensitive)) continue;
            if (TField* f = dataSet->FindField(name)) {
                p.sources.emplace_back(f->Index(), false);
            } else if (TField* of = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) ? dataSet->FindField(name.mid(4)) : nullptr) {
                p.sources.emplace_back(of->Index(), true);
            } else {
                p.dataSet = nullptr;
                throw base::EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(Name.isEmpty() ? QStringLiteral("UpdateSQL") : Name, name));
            }
            p.names << name.toUpper();
        }
        p.dataSet = dataSet;
    }
    return p;
}

void TUpdateSQL::Apply(TUpdateKind kind, TDatabase* database, const TDataSet* dataSet,
                       std::span<const Variant> values, std::span<const Variant> original) {
    rowsAffected_ = 0;
    Prepared& p = prepare(kind, dataSet);
    if (p.empty) return;
    // Every parameter is set for every row, so the map from the last row is reused as it is
    // (unless something else wrote into it, or a nested apply is using it).
    std::shared_ptr<ora::Binds> binds;
    if (p.bindsInUse) {
        binds = std::make_shared<ora::Binds>();
    } else {
        if (!p.binds || p.binds->all().size() != size_t(p.names.size())) p.binds = std::make_shared<ora::Binds>();
        binds = p.binds;
    }
    for (size_t i = 0; i < p.sources.size(); ++i) {
        const auto& [index, old] = p.sources[i];
        const std::span<const Variant> from = old ? original : values;
        if (size_t(index) >= from.size()) throw std::out_of_range("field index out of range");
        binds->set(p.names[int(i)], from[size_t(index)]);
    }
    ora::Session* s = database->Handle();
    if (!s) throw base::EDatabaseError(QStringLiteral("Database '%1' is not connected").arg(database->DatabaseName()));
    struct InUse {
        bool& flag;
        bool was;
        ~InUse() { flag = was; }
    } inUse{p.bindsInUse, p.bindsInUse};
    p.bindsInUse = true;
    rowsAffected_ = s->execute(p.parsed.text, *binds).rowsAffected;
}

// ---------------------------------------------------------------- TStoredProc

void TStoredProc::ExecProc() {
    if (!IsQualifiedIdentifier(StoredProcName.trimmed(), 3))
        throw base::EDatabaseError(QStringLiteral("Invalid stored procedure name '%1'").arg(StoredProcName));
    QStringList args;
    ora::Binds binds;
    for (int i = 0; i < params_.Count(); ++i) {
        TParam* p = params_.Items(i);
        if (p->ParamType == TParamType::ptResult) continue;
        QString bindName = QStringLiteral("P%1").arg(i + 1);
        args << QLatin1Char(':') + bindName;
        binds.set(bindName, p->ParamType == TParamType::ptOutput ? Variant() : p->BoundValue());
    }
    QString block = QStringLiteral("BEGIN %1(%2); END;").arg(StoredProcName.trimmed(), args.join(QStringLiteral(", ")));
    TDatabase::ConnectedDatabase(DatabaseName)->Handle()->execute(block, binds);
    for (int i = 0; i < params_.Count(); ++i) {
        TParam* p = params_.Items(i);
        if (p->ParamType == TParamType::ptOutput || p->ParamType == TParamType::ptInputOutput)
            p->SetValue(binds.get(QStringLiteral("P%1").arg(i + 1)));
    }
}

}  // namespace db
