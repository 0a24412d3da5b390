#include "erpdb/packages/PkgErro.h"

#include "erpdb/packages/PackageSupport.h"

#include <QRegularExpression>

namespace erpdb::packages {

namespace {

const QRegularExpression& oraPrefix() {
    static const QRegularExpression re(QStringLiteral("ORA-(\\d{5}):\\s?"));
    return re;
}

}  // namespace

int oraCodeOf(const QString& rawText) {
    static const QRegularExpression re(QStringLiteral("ORA-(\\d{5})"));
    const QRegularExpressionMatch m = re.match(rawText);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString fallbackErrorMessage(const QString& rawText) {
    const QStringList lines = rawText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        QRegularExpressionMatch m = oraPrefix().match(line);
        // Lines of the call stack ("ORA-06512: at line 3", "ORA-04088: error during execution
        // of trigger ...") say where, not what.
        if (!m.hasMatch() || m.captured(1) == QLatin1String("06512") || m.captured(1) == QLatin1String("04088"))
            continue;
        QString rest = line.mid(m.capturedEnd());
        // "ORA-20001: ORA-01403: no data found" is one message wrapped by a re-raise.
        for (;;) {
            m = oraPrefix().match(rest, 0, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch())
                break;
            rest = rest.mid(m.capturedEnd());
        }
        return rest.trimmed();
    }
    QStringList kept;
    for (const QString& line : lines)
        if (!line.trimmed().startsWith(QLatin1String("ORA-")))
            kept << line;
    return kept.join(QLatin1Char('\n')).trimmed();
}

QString mensagemErro(const QString& rawText, const std::vector<ErrorMessageRow>& rowsById) {
    const int code = oraCodeOf(rawText);
    for (const ErrorMessageRow& row : rowsById)
        if (!row.padrao.isEmpty() && rawText.contains(row.padrao, Qt::CaseInsensitive) &&
            (row.codigoOra == 0 || row.codigoOra == code))
            return row.mensagem;
    if (code != 0)
        for (const ErrorMessageRow& row : rowsById)
            if (row.padrao.isEmpty() && row.codigoOra == code)
                return row.mensagem;
    return fallbackErrorMessage(rawText);
}

void registerPkgErro(ora::ServerRegistry& registry) {
    registry.add(QStringLiteral("TORQA.PKG_ERRO.MENSAGEM_ERRO"), function(1, [](ora::Session& s, std::vector<Variant>& a) {
                     const QString text = arg(a, 0).toString();
                     if (text.trimmed().isEmpty())
                         return Variant();
                     const ora::ExecResult r = s.execute(QStringLiteral(
                         "SELECT CODIGO_ORA, PADRAO, MENSAGEM FROM TORQA.MENSAGEM_ERRO ORDER BY ID_MENSAGEM_ERRO"));
                     std::vector<ErrorMessageRow> rows;
                     rows.reserve(r.resultSet.rows.size());
                     for (const auto& row : r.resultSet.rows)
                         rows.push_back({row[0].isNull() ? 0 : static_cast<int>(row[0].toInt()), row[1].toString(),
                                         row[2].toString()});
                     const QString message = mensagemErro(text, rows);
                     return message.isEmpty() ? Variant() : Variant::FromText(message);
                 }));
}

}  // namespace erpdb::packages
