#include "module/services/VindomarCheckout.API.Conn.h"

#include "module/framework/U_Datamodule_Library.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Settings.h"
#include "platform/db/Identifier.h"
#include "platform/db/TransactionScope.h"
#include "platform/net/HttpClient.h"

#include <QRegularExpression>
#include <QUrl>

#include <atomic>

namespace services {
namespace {

QString NomeConexaoUnico() {
    static std::atomic<unsigned> contador{0};
    return QStringLiteral("VindomarCheckoutConn_%1").arg(++contador);
}

// Status of the log row when the transport failed without a reply.
constexpr int kConexaoRecusada = 10061;

struct SituacaoLog {
    const char* situacao;
    const char* mensagem;
    int resolve;
};

SituacaoLog SituacaoDoStatus(int status) {
    if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
    if (status >= 300 && status <= 414) return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (status >= 500 && status <= 511) return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    if (status == kConexaoRecusada) return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

QString IsoUtc(base::TDateTime agora) {
    QDateTime local = base::ToQDateTime(agora);
    return local.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// "/payments", "/capture", "/void", each optionally with "?amount=" and digits.
bool SufixoValido(const QString& sufixo) {
    static const QRegularExpression re(QStringLiteral(R"(^(/[a-z]+)*(\?amount=[0-9]+)?$)"));
    return re.match(sufixo).hasMatch();
}

}  // namespace

QString TextoJsonErro(const QString& AMensagem) {
    return QString::fromStdString(TVindomarCheckoutConn::RetornaJsonErro(AMensagem).dump());
}

TVindomarCheckoutConn::TVindomarCheckoutConn() {
    FDConnection.Name = QStringLiteral("FDConnection");
    FDConnection.SetDatabaseName(NomeConexaoUnico());
    FDConnection.LoginPrompt = false;
    FDConnection.AfterConnect = [this](db::TDatabase* sender) { FDConnectionAfterConnect(sender); };
    for (db::TQuery* q : {&TDadosAPI, &TIntegracaoRecurso, &TIntegracaoLog}) q->DatabaseName = FDConnection.DatabaseName();
    TDadosAPI.Name = QStringLiteral("TDadosAPI");
    TDadosAPI.SQL.Add(QStringLiteral("SELECT id_integracao_api, nome, url, usuario, senha, token "
                                     "FROM torqa_mat.integracao_api WHERE id_integracao_api = :id_integracao_api"));
    TIntegracaoRecurso.Name = QStringLiteral("TIntegracaoRecurso");
    TIntegracaoRecurso.SQL.Add(QStringLiteral(
        "SELECT id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure, frequencia, id_job, "
        "ponteiro_integracao, ultima_mensagem, resolve_automatico FROM torqa_mat.integracao_recurso "
        "WHERE UPPER(nome_recurso) = UPPER(:nome_recurso) AND id_integracao_api = :id_integracao_api AND rownum <= 1"));
    TIntegracaoLog.Name = QStringLiteral("TIntegracaoLog");
}

TVindomarCheckoutConn::~TVindomarCheckoutConn() {
    try {
        FDConnection.Close();
    } catch (const std::exception& e) {
        qWarning("TVindomarCheckoutConn: closing the connection failed: %s", e.what());
    }
}

void TVindomarCheckoutConn::FDConnectionBeforeConnect() {
    if (!DataModule_Library) throw base::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    const db::TStringList& origem = DataModule_Library->Database1.Params;
    FDConnection.Params.Clear();
    for (const char* nome : {"SERVER NAME", "USER NAME", "PASSWORD"}) {
        const QString n = QString::fromLatin1(nome);
        FDConnection.Params.Add(n + QLatin1Char('=') + origem.Values(n));
    }
}

void TVindomarCheckoutConn::FDConnectionAfterConnect(db::TDatabase* Sender) {
    const base::Secret password = base::Settings().secret(QStringLiteral("Database/RolePassword"));
    if (password.isEmpty())
        throw base::Exception(
            QStringLiteral("A senha do papel TORQA_USER não está configurada (Database/RolePassword)."));
    // It goes into the text of SET ROLE, so it must be a plain identifier.
    if (!db::IsIdentifier(password.reveal()))
        throw base::Exception(
            QStringLiteral("A senha do papel TORQA_USER configurada (Database/RolePassword) não é um identificador."));
    db::TQuery q;
    q.DatabaseName = Sender->DatabaseName();
    q.SQL.Add(QStringLiteral("SET ROLE TORQA_USER IDENTIFIED BY ") + password.reveal());
    try {
        q.ExecSQL();
    } catch (const base::EDatabaseError& e) {
        throw base::EDatabaseError(password.redact(e.Message()), password.redact(e.statement()), e.oraCode());
    }
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral(" BEGIN TORQA.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();
}

void TVindomarCheckoutConn::Conecta() {
    if (FDConnection.Connected()) return;
    FDConnectionBeforeConnect();
    try {
        FDConnection.Open();
    } catch (const base::EDatabaseError& e) {
        // The statement or message of a failed login may carry the password.
        const base::Secret password(FDConnection.Params.Values(QStringLiteral("PASSWORD")));
        FDConnection.Params.Clear();
        if (password.isEmpty()) throw;
        throw base::EDatabaseError(password.redact(e.Message()), password.redact(e.statement()), e.oraCode());
    }
    FDConnection.Params.Clear();  // the password stays no longer than needed
}

bool TVindomarCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso) {
    Conecta();
    db::TQuery q;
    q.DatabaseName = FDConnection.DatabaseName();
    q.SQL.Add(QStringLiteral(
        "SELECT COUNT(*) QTDE FROM torqa_mat.integracao_recurso r, torqa_mat.integracao_api a "
        "WHERE a.id_integracao_api = r.id_integracao_api AND UPPER(r.nome_recurso) = UPPER(:nome_recurso) "
        "AND r.id_integracao_api = :id_integracao_api AND a.url IS NOT NULL"));
    q.ParamByName(QStringLiteral("nome_recurso"))->SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("id_integracao_api"))->SetAsString(AIdAPI);
    q.Open();
    return q.FieldByName("QTDE")->AsInteger() > 0;
}

QString TVindomarCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso) {
    bool numerico = false;
    const qlonglong id = AIdAPI.trimmed().toLongLong(&numerico);
    if (!numerico) throw base::Exception(QStringLiteral("'%1' is not a valid integer value").arg(AIdAPI));
    Conecta();
    db::TQuery q;
    q.DatabaseName = FDConnection.DatabaseName();
    q.SQL.Add(QStringLiteral(
        "SELECT r.stored_procedure FROM torqa_mat.integracao_recurso r, torqa_mat.integracao_api a "
        "WHERE a.id_integracao_api = r.id_integracao_api AND UPPER(r.nome_recurso) = UPPER(:nome_recurso) "
        "AND r.id_integracao_api = :id_integracao_api AND a.url IS NOT NULL"));
    q.ParamByName(QStringLiteral("nome_recurso"))->SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("id_integracao_api"))->SetAsInteger(id);
    q.Open();
    if (q.IsEmpty()) return ANomeRecurso;
    return q.FieldByName("stored_procedure")->AsString();
}

QString TVindomarCheckoutConn::RetornaOperacao(const QString& AOperacao) {
    if (AOperacao.isEmpty()) throw base::Exception(QStringLiteral("Operação não informada."));
    if (AOperacao.at(0) == QLatin1Char('D')) return QStringLiteral("delete");
    if (AOperacao.at(0) == QLatin1Char('I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

TJson TVindomarCheckoutConn::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                             const QString& Aid_integracao) {
    TJson j = TJson::object();
    j["documento"] = ADocumento.toStdString();
    j["operacao"] = AOperacao.toStdString();
    // A JSON number written from the text; a text that is no number is refused.
    j["id_integracao"] = TJson::parse(Aid_integracao.trimmed().toStdString());
    if (!j["id_integracao"].is_number()) throw base::Exception(QStringLiteral("id_integracao não é um número: %1").arg(Aid_integracao));
    return j;
}

QByteArray TVindomarCheckoutConn::RetornaMetodo(const QString& ALetra) {
    const QChar c = ALetra.isEmpty() ? QChar() : ALetra.at(0);
    if (c == QLatin1Char('I')) return "POST";
    if (c == QLatin1Char('U')) return "PUT";
    if (c == QLatin1Char('G')) return "GET";
    if (c == QLatin1Char('D')) return "DELETE";
    return "PATCH";
}

QString TVindomarCheckoutConn::NomeMetodoLog(const QString& ALetra) {
    const QByteArray m = RetornaMetodo(ALetra);
    if (m == "POST") return QStringLiteral("INCLUSÃO");
    if (m == "PUT") return QStringLiteral("ALTERAÇÃO");
    if (m == "GET") return QStringLiteral("CONSULTA");
    if (m == "DELETE") return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

TJson TVindomarCheckoutConn::RetornaJsonErro(const QString& AMensagem) {
    TJson j = TJson::object();
    j["errorCode"] = "404";
    j["status"] = "Erro";
    j["message"] = AMensagem.toStdString();
    return j;
}

QString TVindomarCheckoutConn::RetornaJsonLinkExpirado() {
    const std::string agora = IsoUtc(base::Clock::Now()).toStdString();
    TJson pagamento = TJson::object();
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = agora;
    pagamento["status"] = "EXPIRED";
    TJson pedido = TJson::object();
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = agora;
    pedido["payment"] = pagamento;
    TJson j = TJson::object();
    j["$id"] = "1";
    j["productId"] = "";
    j["createdDate"] = agora;
    j["orders"] = TJson::array({pedido});
    return QString::fromStdString(j.dump());
}

double TVindomarCheckoutConn::ProximoSequencial(const QString& ASequence) {
    const QString nome = ASequence.trimmed();
    try {
        db::CheckIdentifier(nome, 2);
        Conecta();
        db::TQuery q;
        q.DatabaseName = FDConnection.DatabaseName();
        q.SQL.Add(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q.Open();
        return q.FieldByName("SEQUENCIAL")->AsFloat();
    } catch (const std::exception&) {
        throw base::Exception(QStringLiteral("Sequence %1 não existe!").arg(nome));
    }
}

QString TVindomarCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao, const TJson& AJson,
                                           const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                                           const QString& AMetodoLog, TAutenticacao AAutenticacao,
                                           bool AVerificaVigencia, bool ADataVigente, const QString& ASufixo) {
    AJsonRetorno.clear();
    const QByteArray metodo = RetornaMetodo(AOperacao);
    const QString nomeLog = NomeMetodoLog(AMetodoLog);
    QString corpo;
    try {
        corpo = QString::fromStdString(AJson.dump());
    } catch (const std::exception& e) {
        return TextoJsonErro(QString::fromUtf8(e.what()));
    }

    QString respostaLida;  // the reply body as read (logged as such)
    int statusLog = AStatusCode;
    QString mensagemFalha;
    try {
        Conecta();
        TDadosAPI.Close();
        TDadosAPI.ParamByName(QStringLiteral("id_integracao_api"))->SetAsString(AIdAPI);
        TDadosAPI.Open();
        QString url = TDadosAPI.IsEmpty() ? QString() : TDadosAPI.FieldByName("url")->AsString();
        if (url.isEmpty()) {
            AStatusCode = 500;
            statusLog = AStatusCode;
            AJsonRetorno = TextoJsonErro(QStringLiteral("URL API não informado."));
            throw base::Exception(QStringLiteral("URL API não informado."));
        }
        if (url.endsWith(QLatin1Char('/'))) url.chop(1);
        const QUrl base(url);
        if (!base.isValid() || base.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
            base.host().isEmpty())
            throw base::Exception(QStringLiteral("URL API inválida: somente endereços https são aceitos."));
        if (!SufixoValido(ASufixo)) throw base::Exception(QStringLiteral("Parâmetro de caminho inválido."));

        const base::Secret usuario(TDadosAPI.FieldByName("usuario")->AsString().trimmed());
        const base::Secret senha(TDadosAPI.FieldByName("senha")->AsString().trimmed());
        const base::Secret token(TDadosAPI.FieldByName("token")->AsString().trimmed());
        TDadosAPI.Close();

        net::HttpRequest rq;
        rq.method = metodo;
        QString servico = AServico;
        while (servico.startsWith(QLatin1Char('/'))) servico.remove(0, 1);
        QString recurso = servico;
        if (!AParametro.isEmpty())
            recurso += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(AParametro)) + ASufixo;
        rq.url = url + QLatin1Char('/') + recurso;
        rq.connectTimeout = ConnectTimeout;
        rq.timeout = Timeout;
        rq.caFile = base::Settings().value(QStringLiteral("Services/CaFile"));
        if (AAutenticacao == TAutenticacao::BASIC)
            rq.headers.append(qMakePair(QByteArray("Authorization"), "Basic " + (usuario.reveal() + QLatin1Char(':') + senha.reveal()).toUtf8().toBase64()));
        else
            rq.headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + token.reveal().toUtf8()));
        if (metodo == "POST" || metodo == "PUT" || metodo == "PATCH") {
            rq.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            rq.body = corpo.toUtf8();
        } else {
            rq.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        }

        net::HttpResponse resposta;
        try {
            resposta = net::HttpClient().Send(rq);
        } catch (const net::EHttpError& e) {
            // No reply: AStatusCode and AJsonRetorno stay as they are; the log tells a refused
            // connection from any other transport failure.
            statusLog = e.kind() == net::EHttpError::Kind::Refused ? kConexaoRecusada : 0;
            throw base::Exception(QStringLiteral("Erro ao executar ") + e.Message());
        }
        respostaLida = QString::fromUtf8(resposta.body);
        AJsonRetorno = respostaLida;
        AStatusCode = int(resposta.status);
        statusLog = AStatusCode;
        if (AStatusCode > 299) {
            if (AVerificaVigencia && respostaLida.isEmpty() && AStatusCode == 404 && !ADataVigente)
                AJsonRetorno = RetornaJsonLinkExpirado();
            else
                throw base::Exception(QStringLiteral("Erro ao executar ") + respostaLida);
        }
    } catch (const std::exception& e) {
        mensagemFalha = QString::fromUtf8(e.what());
        if (mensagemFalha.isEmpty()) mensagemFalha = QStringLiteral("Erro ao executar ");
    }
    TDadosAPI.Close();
    if (mensagemFalha.isEmpty()) {
        GravaLogIntegracao(AIdAPI, ARecurso, AMetodoLog, statusLog, Aid_integracao, corpo, respostaLida);
        return QStringLiteral("OK");
    }
    const QString erro = TextoJsonErro(mensagemFalha);
    GravaLogIntegracao(AIdAPI, ARecurso, AMetodoLog, statusLog, Aid_integracao, corpo, erro);
    return erro;
}

void TVindomarCheckoutConn::GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& AMetodoLog,
                                               int AStatusCode, const QString& AChave, const QString& AJsonEnvio,
                                               const QString& AJsonRetorno) {
    if (ARecurso.isEmpty()) return;  // an empty name never matches a resource
    try {
        const QString identificador = NomeMetodoLog(AMetodoLog);
        const SituacaoLog s = SituacaoDoStatus(AStatusCode);
        Conecta();
        TIntegracaoRecurso.Close();
        TIntegracaoRecurso.ParamByName(QStringLiteral("nome_recurso"))->SetAsString(ARecurso);
        TIntegracaoRecurso.ParamByName(QStringLiteral("id_integracao_api"))->SetAsString(AIdAPI);
        TIntegracaoRecurso.Open();
        if (TIntegracaoRecurso.IsEmpty()) {
            TIntegracaoRecurso.Close();
            return;
        }
        const base::Variant idRecurso = TIntegracaoRecurso.FieldByName("id_integracao_recurso")->Value();
        TIntegracaoRecurso.Close();
        const double idLog = ProximoSequencial(QStringLiteral("torqa_mat.sq_integracao_log"));
        const base::TDateTime agora = base::Clock::Now();
        const base::TDateTime agoraSegundo = std::floor(agora * 86400.0 + 1e-6) / 86400.0;

        // The row, its texts and the resource's state together, or none of them.
        db::TransactionScope escopo(FDConnection);
        TIntegracaoLog.SQL.Clear();
        TIntegracaoLog.SQL.Add(QStringLiteral(
            "INSERT INTO torqa_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, "
            "identificador, chave, situacao, resolve_integracao) VALUES (:id_integracao_log, :id_integracao_recurso, "
            ":timestamp_log, :identificador, :chave, :situacao, :resolve_integracao)"));
        TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_log"))->SetAsFloat(idLog);
        TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_recurso"))->SetValue(idRecurso);
        TIntegracaoLog.ParamByName(QStringLiteral("timestamp_log"))->SetAsDateTime(agoraSegundo);
        TIntegracaoLog.ParamByName(QStringLiteral("identificador"))->SetAsString(identificador);
        TIntegracaoLog.ParamByName(QStringLiteral("chave"))->SetAsString(AChave);
        TIntegracaoLog.ParamByName(QStringLiteral("situacao"))->SetAsString(QString::fromUtf8(s.situacao));
        TIntegracaoLog.ParamByName(QStringLiteral("resolve_integracao"))->SetAsInteger(s.resolve);
        TIntegracaoLog.ExecSQL();

        db::TQuery textos;
        textos.DatabaseName = FDConnection.DatabaseName();
        textos.SQL.Add(QStringLiteral(
            "UPDATE torqa_mat.integracao_log SET json_envio = :json_envio, json_retorno = :json_retorno, "
            "mensagem_retorno = :mensagem_retorno WHERE id_integracao_log = :id_integracao_log"));
        textos.ParamByName(QStringLiteral("json_envio"))->SetAsString(AJsonEnvio);
        textos.ParamByName(QStringLiteral("json_retorno"))->SetAsString(AJsonRetorno);
        textos.ParamByName(QStringLiteral("mensagem_retorno"))->SetAsString(AJsonRetorno);
        textos.ParamByName(QStringLiteral("id_integracao_log"))->SetAsFloat(idLog);
        textos.ExecSQL();

        db::TQuery recurso;
        recurso.DatabaseName = FDConnection.DatabaseName();
        recurso.SQL.Add(QStringLiteral(
            "UPDATE torqa_mat.integracao_recurso SET ponteiro_integracao = :ponteiro_integracao, "
            "ultima_mensagem = :ultima_mensagem WHERE id_integracao_recurso = :id_integracao_recurso"));
        recurso.ParamByName(QStringLiteral("ponteiro_integracao"))->SetAsDateTime(agoraSegundo);
        recurso.ParamByName(QStringLiteral("ultima_mensagem"))->SetAsString(QString::fromUtf8(s.mensagem));
        recurso.ParamByName(QStringLiteral("id_integracao_recurso"))->SetValue(idRecurso);
        recurso.ExecSQL();
        escopo.Commit();
    } catch (const std::exception& e) {
        // The exchange's result stands; the failure goes to the diagnostic output.
        qWarning("Log de integração não gravado (%s): %s", qUtf8Printable(ARecurso), e.what());
    }
    TIntegracaoRecurso.Close();
}

}  // namespace services
