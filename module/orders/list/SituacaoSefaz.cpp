#include "module/orders/list/SituacaoSefaz.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/list/SefazSql.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionScope.h"

#include <QRegularExpression>

namespace sefaz {

QString ArquivoDaResposta(const QString& resposta) {
    if (resposta.isEmpty()) return resposta;
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = resposta.split(quebra);
    if (resposta.endsWith(QLatin1Char('\n')) || resposta.endsWith(QLatin1Char('\r'))) linhas.removeLast();
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void RegistraConsultaSefaz(const TOcorrenciaSefaz& o) {
    db::TransactionScope escopo(*db::TDatabase::ConnectedDatabase(kDataBase));
    auto ins = NovaQuery();
    ins->SQL.SetText(kSqlOcorrenciaCliente);
    ins->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(o.CodigoCliente);
    ins->ParamByName(QStringLiteral("HISTORICO"))->SetAsString(o.Historico);
    if (o.ArquivoNuloSemResposta && o.Resposta.isEmpty()) {
        ins->ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetValue(Variant());
        ins->ParamByName(QStringLiteral("ARQUIVO"))->SetValue(Variant());
    } else {
        ins->ParamByName(QStringLiteral("NOME_ARQUIVO"))
            ->SetAsString(o.Cgc + base::FormatDateTime(QStringLiteral("ddmmyyyy"), base::Clock::Now()) +
                          QStringLiteral(".xml"));
        ins->ParamByName(QStringLiteral("ARQUIVO"))->SetAsString(ArquivoDaResposta(o.Resposta));
    }
    ins->ExecSQL();
    if (o.Bloqueia) {
        auto bloqueio = NovaQuery();
        bloqueio->SQL.SetText(kSqlBloqueioCliente);
        bloqueio->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(o.CodigoCliente);
        bloqueio->ExecSQL();
    }
    escopo.Commit();
}

}  // namespace sefaz
