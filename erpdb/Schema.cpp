#include "erpdb/Schema.h"

#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/db/engine/Lexer.h"
#include "platform/db/engine/Session.h"

#include <QFile>

namespace erpdb {

namespace {

// Resource names under :/erpdb/schema/, in the order they run.
const char* const kScripts[] = {
    "torqa.sql",
    "torqa_fis.sql",
    "torqa_rh.sql",
    "torqa_ven.sql",
    "print_torqa_ven.sql",
    "print_torqa_mat.sql",
    "print_torqa_pcp.sql",
    "print_fullpage.sql",
    "torqa_fin.sql",
    "torqa_mat.sql",
    "torqa_nfe.sql",
    "torqa_others.sql",
    "torqa_ven_comercial.sql",
    "monitoramento_rastreabilidade.sql",
    "torqa_ven_romaneio.sql",
};

QString readResource(const QString& name) {
    QFile file(QStringLiteral(":/erpdb/schema/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw base::Exception(QStringLiteral("Schema script missing from the build: ") + name);
    return QString::fromUtf8(file.readAll());
}

void runScript(ora::Session& session, const SchemaScript& script) {
    for (const QString& statement : splitStatements(script.text)) {
        try {
            session.execute(statement);
        } catch (const base::EDatabaseError& e) {
            throw base::EDatabaseError(script.name + QStringLiteral(": ") + e.Message(), e.statement(),
                                       e.oraCode());
        }
    }
}

}  // namespace

std::vector<SchemaScript> schemaScripts() {
    std::vector<SchemaScript> scripts;
    for (const char* name : kScripts) {
        const QString n = QString::fromLatin1(name);
        scripts.push_back({n, readResource(n)});
    }
    return scripts;
}

SchemaScript referenceData() {
    const QString n = QStringLiteral("dados_base.sql");
    return {n, readResource(n)};
}

namespace {

// A statement that starts CREATE [OR REPLACE] TRIGGER (or another PL/SQL unit) holds semicolons
// of its own: it ends at a line that holds only "/", as in SQL*Plus.
bool startsPlsqlUnit(const std::vector<ora::Token>& tokens, size_t first) {
    size_t k = first;
    if (!tokens[k].is("CREATE")) return false;
    ++k;
    if (tokens[k].is("OR") && tokens[k + 1].is("REPLACE")) k += 2;
    for (const char* unit : {"TRIGGER", "PROCEDURE", "FUNCTION", "PACKAGE", "TYPE"})
        if (tokens[k].is(unit)) return true;
    return false;
}

bool aloneOnItsLine(const QString& script, const ora::Token& t) {
    for (int k = t.pos - 1; k >= 0 && script[k] != QLatin1Char('\n'); --k)
        if (!script[k].isSpace()) return false;
    for (int k = t.pos + t.len; k < script.size() && script[k] != QLatin1Char('\n'); ++k)
        if (!script[k].isSpace()) return false;
    return true;
}

}  // namespace

QStringList splitStatements(const QString& script) {
    QStringList statements;
    const std::vector<ora::Token> tokens = ora::tokenize(script);
    int start = -1;
    bool unit = false;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const ora::Token& t = tokens[k];
        if (t.kind == ora::TokenKind::End)
            break;
        if (unit) {
            if (t.kind == ora::TokenKind::Operator && t.text == QLatin1String("/") && aloneOnItsLine(script, t)) {
                statements << script.mid(start, t.pos - start).trimmed();
                start = -1;
                unit = false;
            }
        } else if (t.kind == ora::TokenKind::Operator && t.text == QLatin1String(";")) {
            if (start >= 0)
                statements << script.mid(start, t.pos - start).trimmed();
            start = -1;
        } else if (start < 0) {
            start = t.pos;
            unit = startsPlsqlUnit(tokens, k);
        }
    }
    if (start >= 0)
        statements << script.mid(start).trimmed();
    return statements;
}

void createSchema(ora::Session& session) {
    for (const SchemaScript& script : schemaScripts())
        runScript(session, script);
    runScript(session, referenceData());
}

namespace {

constexpr const char* kTotalsTable = "TORQA_VEN.PEDIDO_PENDENTE_CLIENTE";
constexpr const char* kTotalsTrigger = "TORQA_VEN.TG_PEDIDO_PENDENTE_CLIENTE";

// The statements of the built-in schema that create the totals' trigger and fill the totals.
QStringList orderTotalStatements() {
    const QString trigger = QStringLiteral("CREATE OR REPLACE TRIGGER ") + QLatin1String(kTotalsTrigger);
    const QString fill = QStringLiteral("INSERT INTO ") + QLatin1String(kTotalsTable);
    QString create, insert;
    for (const SchemaScript& script : schemaScripts())
        for (const QString& statement : splitStatements(script.text)) {
            if (statement.startsWith(trigger + QLatin1Char('\n'))) create = statement;
            else if (statement.startsWith(fill + QLatin1Char(' '))) insert = statement;
        }
    if (create.isEmpty() || insert.isEmpty())
        throw base::Exception(QStringLiteral("The schema has no trigger or fill of %1").arg(QLatin1String(kTotalsTable)));
    return {create, QStringLiteral("DELETE FROM ") + QLatin1String(kTotalsTable), insert};
}

}  // namespace

OrderTotalsSuspended::OrderTotalsSuspended(ora::Session& session) : session_(session) {
    if (session_.inTransaction())
        throw base::Exception(QStringLiteral("The order totals are taken off outside a transaction only."));
    orderTotalStatements();  // the schema has them before anything is dropped
    session_.execute(QStringLiteral("DROP TRIGGER ") + QLatin1String(kTotalsTrigger));
}

OrderTotalsSuspended::~OrderTotalsSuspended() {
    if (!suspended_) return;
    try {
        if (session_.inTransaction()) session_.rollback();
        restore();
    } catch (...) {
        // the failure that brought us here is the one the caller hears of
    }
}

void OrderTotalsSuspended::restore() {
    if (!suspended_) return;
    const QStringList statements = orderTotalStatements();
    session_.execute(statements[0]);  // DDL: commits
    db::TransactionScope transaction(session_);
    session_.execute(statements[1]);
    session_.execute(statements[2]);
    transaction.Commit();
    suspended_ = false;
}

}  // namespace erpdb
