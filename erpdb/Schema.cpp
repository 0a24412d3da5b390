#include "erpdb/Schema.h"

#include "platform/base/Exceptions.h"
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

QStringList splitStatements(const QString& script) {
    QStringList statements;
    const std::vector<ora::Token> tokens = ora::tokenize(script);
    int start = -1;
    for (const ora::Token& t : tokens) {
        if (t.kind == ora::TokenKind::End)
            break;
        if (t.kind == ora::TokenKind::Operator && t.text == QLatin1String(";")) {
            if (start >= 0)
                statements << script.mid(start, t.pos - start).trimmed();
            start = -1;
        } else if (start < 0) {
            start = t.pos;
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

}  // namespace erpdb
