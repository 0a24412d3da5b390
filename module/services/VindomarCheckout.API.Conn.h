#pragma once
// TVindomarCheckoutConn: the REST integration connection of the module's outside-service
// clients. A second connection to the ERP database (the shared data module's server, user and
// password; the role and the NLS parameters, no company), a JSON-over-HTTPS request driven by
// the integration tables (torqa_mat.integracao_api: URL, credentials, token;
// torqa_mat.integracao_recurso: a named resource's service path) and the integration log
// (torqa_mat.integracao_log) of every exchange.
//
// One instance serves one operation: created, used, destroyed (which closes its connection).
// RequestJson never throws for a failed exchange: its result is "OK" or the text of an error
// object {"errorCode", "status", "message"}.
//
// Safe forms kept here: an API's URL must be https (TLS verified by the HTTP client, whose CA
// bundle may be widened with the setting "Services/CaFile"); redirects stay within one origin;
// the path parameter goes out as one percent-encoded segment, and what the client adds after it
// (ASufixo) may only be fixed path words and "?amount=" with digits; the credentials, the token
// and the role password never reach the log, an error text or the diagnostic output.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QString>
#include <chrono>
#include <nlohmann/json.hpp>

namespace services {

using TJson = nlohmann::ordered_json;

enum class TAutenticacao { BASIC, OAUTH2 };

class TVindomarCheckoutConn {
public:
    TVindomarCheckoutConn();
    ~TVindomarCheckoutConn();
    TVindomarCheckoutConn(const TVindomarCheckoutConn&) = delete;
    TVindomarCheckoutConn& operator=(const TVindomarCheckoutConn&) = delete;

    db::TDatabase FDConnection;  // named uniquely per instance; the queries below name it
    db::TQuery TDadosAPI;
    db::TQuery TIntegracaoRecurso;
    db::TQuery TIntegracaoLog;

    // Limits of one exchange (the HTTP client's defaults unless changed).
    std::chrono::milliseconds ConnectTimeout{10000};
    std::chrono::milliseconds Timeout{60000};

    // Opens FDConnection when it is closed (FDConnectionBeforeConnect, open,
    // FDConnectionAfterConnect). Throws "Não foi possível conectar ao banco de dados." without
    // the shared data module.
    void Conecta();
    void FDConnectionBeforeConnect();
    void FDConnectionAfterConnect(db::TDatabase* Sender);

    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);
    static QString RetornaOperacao(const QString& AOperacao);
    static TJson RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);

    // ASufixo: what the client adds after the path parameter ("/payments", "/capture",
    // "/void", optionally "?amount=" and digits); anything else fails the call.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const TJson& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                        const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente, const QString& ASufixo = QString());

    // Next value of a sequence on this connection; the name must be an identifier
    // (SCHEMA.NAME). Throws "Sequence X não existe!".
    double ProximoSequencial(const QString& ASequence);

    // The HTTP method and the log name of an operation letter (first character, case-sensitive).
    static QByteArray RetornaMetodo(const QString& ALetra);
    static QString NomeMetodoLog(const QString& ALetra);
    static TJson RetornaJsonErro(const QString& AMensagem);
    static QString RetornaJsonLinkExpirado();

private:
    void GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& AMetodoLog, int AStatusCode,
                            const QString& AChave, const QString& AJsonEnvio, const QString& AJsonRetorno);
};

// The error object's text, as RequestJson returns it.
QString TextoJsonErro(const QString& AMensagem);

}  // namespace services
