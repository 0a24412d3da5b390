#include "module/services/Cielo.API.Checkout.h"

#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace services {

// ------------------------------------------------------------------ the operations table

enum class Parametro { Nenhum, IdLink, OrderNumber };
enum class Corpo { LinkCriar, LinkAtualizar, Vazio };
enum class Gravacao { Link, PagamentoLink, PagamentoOrderNumber, Captura, Cancelamento };

struct TCieloCheckout::Operacao {
    const char* recurso;
    char letra;
    Parametro parametro;
    const char* sufixo;  // after the path parameter
    Corpo corpo;
    bool vigencia;
    Gravacao gravacao;
};

namespace {

using Op = TCieloCheckout::Operacao;
constexpr Op kCriar{"CriarLinkPagamento", 'I', Parametro::Nenhum, "", Corpo::LinkCriar, false, Gravacao::Link};
constexpr Op kAtualizar{"AtualizarLinkPagamento", 'U', Parametro::IdLink, "", Corpo::LinkAtualizar, false, Gravacao::Link};
constexpr Op kConsultar{"ConsultarLinkPagamento", 'G', Parametro::IdLink, "", Corpo::Vazio, false, Gravacao::Link};
constexpr Op kExcluir{"ExcluirLinkPagamento", 'D', Parametro::IdLink, "", Corpo::Vazio, false, Gravacao::Link};
constexpr Op kPagamentoLink{"ConsultarPagamentoIDLink", 'G', Parametro::IdLink, "/payments", Corpo::Vazio, true,
                            Gravacao::PagamentoLink};
constexpr Op kPagamentoOrderNumber{"ConsultarPagamentoCheckoutOrderNumber", 'G', Parametro::OrderNumber, "", Corpo::Vazio,
                                   false, Gravacao::PagamentoOrderNumber};
constexpr Op kCapturar{"CapturarTransacao", 'U', Parametro::OrderNumber, "/capture", Corpo::Vazio, false, Gravacao::Captura};
constexpr Op kCancelar{"CancelarTransacao", 'U', Parametro::OrderNumber, "/void", Corpo::Vazio, false,
                       Gravacao::Cancelamento};

const QString kRetornoVazio = QStringLiteral("Retorno da API vazio. Por favor verifique.");

// The order's key: a whole number, 0 (no order) for anything else.
qlonglong ChavePedido(const QString& AIdPedido) {
    bool ok = false;
    const qlonglong v = AIdPedido.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// An amount in cents or a weight in grams as the order query writes it: digits only. A value
// the format cannot hold comes out as "#" signs and is refused.
qlonglong Digitos(const QString& texto, const char* coluna) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,15}$"));
    if (!re.match(texto).hasMatch())
        throw base::Exception(QStringLiteral("Valor de %1 do pedido fora do formato aceito: \"%2\".")
                                  .arg(QString::fromLatin1(coluna), texto));
    return texto.toLongLong();
}

// ---- reading replies

TJson ObjetoRetorno(const QString& texto) {
    TJson j;
    try {
        j = TJson::parse(texto.toStdString());
    } catch (const std::exception&) {
        throw base::Exception(QStringLiteral("Retorno da API não é um JSON válido."));
    }
    if (!j.is_object()) throw base::Exception(QStringLiteral("Retorno da API não é um objeto JSON."));
    return j;
}

const TJson& Membro(const TJson& obj, const char* nome) {
    if (!obj.is_object() || !obj.contains(nome))
        throw base::Exception(QStringLiteral("Retorno da API sem o membro \"%1\".").arg(QString::fromLatin1(nome)));
    return obj.at(nome);
}

QString TextoDe(const TJson& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return QString();
    return QString::fromStdString(v.dump());
}

QString TextoMembro(const TJson& obj, const char* nome) { return TextoDe(Membro(obj, nome)); }

// A whole number: a JSON integer or a text of digits (the expired-link reply writes "0").
qlonglong InteiroMembro(const TJson& obj, const char* nome) {
    const TJson& v = Membro(obj, nome);
    if (v.is_number_integer()) return v.get<qlonglong>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return qlonglong(d);
    }
    if (v.is_string()) {
        static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,15}$"));
        const QString t = QString::fromStdString(v.get<std::string>()).trimmed();
        if (re.match(t).hasMatch()) return t.toLongLong();
    }
    throw base::Exception(
        QStringLiteral("Membro \"%1\" do retorno da API não é um número inteiro.").arg(QString::fromLatin1(nome)));
}

// An ISO 8601 date and time as UTC; a text without offset is taken as UTC.
base::TDateTime DataUtc(const QString& texto) {
    QDateTime dt = QDateTime::fromString(texto.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid()) throw base::Exception(QStringLiteral("Data inválida no retorno da API: \"%1\".").arg(texto));
    if (dt.timeSpec() == Qt::LocalTime) dt.setTimeSpec(Qt::UTC);
    const QDateTime utc = dt.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return base::EncodeDate(d.year(), d.month(), d.day()) + base::EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

constexpr double kHoras360 = 15.0;  // 360 hours in days

// ---- the recording blocks

void ExecutaBloco(TVindomarCheckoutConn& conn, const QString& bloco,
                  const std::vector<std::pair<QString, base::Variant>>& binds) {
    db::TQuery q;
    q.DatabaseName = conn.FDConnection.DatabaseName();
    q.SQL.Add(bloco);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
    db::TransactionScope escopo(conn.FDConnection);
    q.ExecSQL();
    escopo.Commit();
}

base::Variant Texto(const QString& t) { return t.isEmpty() ? base::Variant::Null() : base::Variant::FromText(t); }
base::Variant Data(base::TDateTime d) { return base::Variant::FromDate(d); }
base::Variant Numero(double v) { return base::Variant::FromFloat(v); }

}  // namespace

struct TCieloCheckout::Pedido {
    qlonglong chave = 0;
    QString numero;
    QString idLink;
    QString orderNumberLink;
    QString cartaoSituacao;
    QString tipoIntegracaoApi;
    QString idIntegracaoApi;
    QString valorTotal, valorEnviado, valorTotalNota, peso;
    QString descricaoProdutos;
};

TCieloCheckout::TCieloCheckout() = default;
TCieloCheckout::~TCieloCheckout() = default;

std::unique_ptr<TVindomarCheckoutConn> TCieloCheckout::NovaConexao() const {
    auto conn = std::make_unique<TVindomarCheckoutConn>();
    conn->ConnectTimeout = ConnectTimeout;
    conn->Timeout = Timeout;
    return conn;
}

// ------------------------------------------------------------------ the order

TCieloCheckout::Pedido TCieloCheckout::AbrePedido(TVindomarCheckoutConn& conn, const QString& AIdPedido) {
    conn.Conecta();
    db::TQuery TPedido;
    TPedido.Name = QStringLiteral("TPedido");
    TPedido.DatabaseName = conn.FDConnection.DatabaseName();
    TPedido.SQL.Add(QStringLiteral(
    "SELECT P.NUMERO_PEDIDO,\n"
    "       P.SEQUENCIAL_PEDIDO,\n"
    "       P.ID_LINK,\n"
    "       P.ORDER_NUMBER_LINK,\n"
    "       P.CARTAO_SITUACAO,\n"
    "       E.TIPO_INTEGRACAO_API,\n"
    "       E.ID_INTEGRACAO_API,\n"
    "       REPLACE(REPLACE(TO_CHAR(NVL(TORQA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0), 'fm999G999G999D00'), '.', ''), ',', '') VALOR_TOTAL,\n"
    "       REPLACE(REPLACE(TO_CHAR(NVL(H.VALOR, 0), 'fm999G999G999D00'), '.', ''), ',', '') VALOR_ENVIADO,\n"
    "       REPLACE(REPLACE(TO_CHAR(NVL((SELECT SUM(T.VALOR)\n"
    "                                      FROM TORQA_FIN.TITULO_RECEBER T\n"
    "                                      JOIN TORQA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                                     WHERE T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), NVL(H.VALOR, 0)), 'fm999G999G999D00'), '.', ''), ',', '') VALOR_TOTAL_NOTA,\n"
    "       REPLACE(REPLACE(TO_CHAR(NVL((SELECT SUM(CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)\n"
    "                                                    WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n"
    "                                                    ELSE I.QUANTIDADE END)\n"
    "                                      FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                                      JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                                     WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0), 'fm999G999G999D000'), '.', ''), ',', '') PESO,\n"
    "       (SELECT REPLACE(SUBSTR(LISTAGG(RPAD(SUBSTR(PR.DESCRICAO, 1, 20), 20) || ' - ' ||\n"
    "                                      TO_CHAR(CASE WHEN I.EXPEDIDO = 1 AND PR.EMBALAGEM = 'L' THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)\n"
    "                                                   WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n"
    "                                                   ELSE I.QUANTIDADE END, '9G999D000') || '(KG) - ' ||\n"
    "                                      TO_CHAR(ROUND(CASE WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                                                         THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), I.QUANTIDADE_PESO)\n"
    "                                                         WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                                                         THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, NVL(I.QUANTIDADE, 0), I.QUANTIDADE_EXPEDIDO)\n"
    "                                                         WHEN I.EXPEDIDO = 1\n"
    "                                                         THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, NVL(I.QUANTIDADE, 0), I.QUANTIDADE_PESO)\n"
    "                                                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                                                         THEN NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n"
    "                                                         ELSE NVL(I.QUANTIDADE, 0) END * NVL(I.VALOR_UNITARIO, 0), 2), 'L999G999D00') || '|', ',')\n"
    "                                      WITHIN GROUP (ORDER BY I.SEQUENCIAL_ITEM_PEDIDO), 1, 512), '|,', '|')\n"
    "          FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "          JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) DESCRICAO_PRODUTOS\n"
    "  FROM TORQA_VEN.PEDIDO P\n"
    "  JOIN TORQA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    "  LEFT JOIN TORQA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
    "    ON H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "   AND H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(HM.ID_HISTORICO_TRANSACAO_CARTAO)\n"
    "                                            FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO HM\n"
    "                                           WHERE HM.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    Pedido p;
    p.chave = ChavePedido(AIdPedido);
    TPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(double(p.chave));
    TPedido.Open();
    if (TPedido.IsEmpty()) throw base::Exception(QStringLiteral("Pedido não foi encontrado, Verifique."));
    auto campo = [&](const char* nome) { return TPedido.FieldByName(nome)->AsString(); };
    p.numero = campo("NUMERO_PEDIDO");
    p.idLink = campo("ID_LINK");
    p.orderNumberLink = campo("ORDER_NUMBER_LINK");
    p.cartaoSituacao = campo("CARTAO_SITUACAO");
    p.tipoIntegracaoApi = campo("TIPO_INTEGRACAO_API");
    p.idIntegracaoApi = campo("ID_INTEGRACAO_API");
    p.valorTotal = campo("VALOR_TOTAL");
    p.valorEnviado = campo("VALOR_ENVIADO");
    p.valorTotalNota = campo("VALOR_TOTAL_NOTA");
    p.peso = campo("PESO");
    p.descricaoProdutos = campo("DESCRICAO_PRODUTOS");
    TPedido.Close();
    return p;
}

void TCieloCheckout::AtualizaPercentualPreAutorizacao(TVindomarCheckoutConn& conn, const QString& AIdPedido) {
    conn.Conecta();
    db::TQuery q;
    q.DatabaseName = conn.FDConnection.DatabaseName();
    q.SQL.Add(QStringLiteral("BEGIN torqa_ven.pkg_pedido.atualiza_perc_pre_autorizacao(:p_sequencial_pedido); COMMIT; END;"));
    q.ParamByName(QStringLiteral("p_sequencial_pedido"))->SetAsFloat(double(ChavePedido(AIdPedido)));
    q.ExecSQL();
}

bool TCieloCheckout::AutorizacaoVigente(TVindomarCheckoutConn& conn, const QString& AIdPedido) {
    db::TQuery q;
    q.DatabaseName = conn.FDConnection.DatabaseName();
    // In force through the whole of its last day.
    q.SQL.Add(QStringLiteral(
        "SELECT NVL(MAX(TRUNC(H.VIGENCIA_AUTORIZACAO)),P.DATA_ENTREGA) VIGENCIA_AUTORIZACAO\n"
        "  FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO H, TORQA_VEN.PEDIDO P\n"
        " WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "   AND H.OPERACAO = 'A'\n"
        "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        " GROUP BY P.DATA_ENTREGA\n"
        "HAVING TRUNC(NVL(MAX(TRUNC(H.VIGENCIA_AUTORIZACAO)),P.DATA_ENTREGA)) >= TRUNC(SYSDATE)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(double(ChavePedido(AIdPedido)));
    q.Open();
    return !q.IsEmpty();
}

void TCieloCheckout::RenovaToken(TVindomarCheckoutConn& conn, const QString& AIdPedido, const QString& AIdAPI) const {
    try {
        db::TQuery TDadosAPI;
        TDadosAPI.DatabaseName = conn.FDConnection.DatabaseName();
        TDadosAPI.SQL.Add(QStringLiteral(
            "SELECT id_integracao_api, nome, usuario, senha, token, validade_token FROM torqa_mat.integracao_api "
            "WHERE id_integracao_api = :id_integracao_api"));
        TDadosAPI.ParamByName(QStringLiteral("id_integracao_api"))->SetAsString(AIdAPI);
        TDadosAPI.Open();
        if (TDadosAPI.IsEmpty()) throw base::Exception(QStringLiteral("API não encontrada"));
        const db::TField* validade = TDadosAPI.FieldByName("validade_token");
        if (!validade->IsNull() && base::Clock::Now() < validade->AsDateTime()) return;
        TDadosAPI.Close();

        QString token;
        base::TDateTime novaValidade = 0;
        {
            const auto troca = NovaConexao();
            if (!troca->RecursoHabilitado(AIdAPI, QStringLiteral("Token"))) throw base::Exception(QStringLiteral("Token"));
            int status = 0;
            QString retorno;
            // An empty resource name: the token exchange is never logged.
            const QString r = troca->RequestJson(AIdAPI, QStringLiteral("I"),
                                                 troca->RetornaNomeServico(AIdAPI, QStringLiteral("Token")), QString(),
                                                 AIdPedido, TJson::object(), QString(), status, retorno,
                                                 QStringLiteral("I"), TAutenticacao::BASIC, false, true);
            if (r != QLatin1String("OK") || status < 200 || status > 299) throw base::Exception(QStringLiteral("Token"));
            const TJson j = ObjetoRetorno(retorno);
            token = TextoMembro(j, "access_token");
            TextoMembro(j, "token_type");
            const base::TDateTime antes = base::Clock::Now();
            const qlonglong segundos = InteiroMembro(j, "expires_in");
            if (token.isEmpty()) throw base::Exception(QStringLiteral("Token"));
            novaValidade = antes + double(segundos) / 86400.0;
        }
        db::TQuery q;
        q.DatabaseName = conn.FDConnection.DatabaseName();
        q.SQL.Add(QStringLiteral(
            "UPDATE torqa_mat.integracao_api SET token = :token, validade_token = :validade_token "
            "WHERE id_integracao_api = :id_integracao_api"));
        q.ParamByName(QStringLiteral("token"))->SetAsString(token);
        q.ParamByName(QStringLiteral("validade_token"))->SetAsDateTime(novaValidade);
        q.ParamByName(QStringLiteral("id_integracao_api"))->SetAsString(AIdAPI);
        q.ExecSQL();
        if (q.RowsAffected() != 1) throw base::Exception(QStringLiteral("Token"));
    } catch (const std::exception&) {
        throw base::Exception(QStringLiteral("Falha ao gerar novo token."));
    }
}

// ------------------------------------------------------------------ the frame of every operation

QString TCieloCheckout::Executa(const Operacao& op, const QString& AIdPedido, QString& AJsonRetorno) {
    QString resultado = QStringLiteral("OK");
    try {
        const auto conn = NovaConexao();
        const QString recurso = QString::fromLatin1(op.recurso);
        if (op.gravacao == Gravacao::Link && op.letra == 'I' && !AIdPedido.isEmpty() && AIdPedido != QLatin1String("0"))
            AtualizaPercentualPreAutorizacao(*conn, AIdPedido);
        const Pedido p = AbrePedido(*conn, AIdPedido);
        if (p.tipoIntegracaoApi.trimmed() != QLatin1String("1"))
            throw base::Exception(QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));

        // Preconditions.
        if (op.parametro == Parametro::IdLink && p.idLink.trimmed().isEmpty())
            throw base::Exception(QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."));
        if (op.gravacao == Gravacao::PagamentoOrderNumber && p.orderNumberLink.isEmpty())
            throw base::Exception(QStringLiteral("Order Number Link não gerado para o pedido, Verifique."));
        if (op.gravacao == Gravacao::Cancelamento && p.cartaoSituacao == QLatin1String("C"))
            throw base::Exception(QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique."));
        QString sufixo = QString::fromLatin1(op.sufixo);
        if (op.gravacao == Gravacao::Captura || op.gravacao == Gravacao::Cancelamento) {
            const qlonglong enviado = Digitos(p.valorEnviado, "VALOR_ENVIADO");
            const qlonglong nota = Digitos(p.valorTotalNota, "VALOR_TOTAL_NOTA");
            if (enviado < nota)
                throw base::Exception(QStringLiteral(
                    "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."));
            if (enviado != nota) sufixo += QStringLiteral("?amount=") + QString::number(nota);
        }
        TJson corpo = TJson::object();
        if (op.corpo != Corpo::Vazio) {
            Digitos(p.valorTotal, "VALOR_TOTAL");
            Digitos(p.peso, "PESO");
            corpo["Type"] = "Asset";
            corpo["name"] = ("Pedido (" + p.numero + ")").toStdString();
            corpo["description"] = p.descricaoProdutos.toStdString();
            if (op.corpo == Corpo::LinkCriar) corpo["showDescription"] = "true";
            corpo["price"] = p.valorTotal.toStdString();
            corpo["weight"] = p.peso.toStdString();
            corpo["shipping"] = TJson{{"type", "Free"}};
            corpo["SoftDescriptor"] = ("Pedido" + p.numero).toStdString();
        }

        // The exchange. Without an enabled resource nothing is sent and nothing recorded.
        if (!conn->RecursoHabilitado(p.idIntegracaoApi, recurso)) return kRetornoVazio;
        try {
            const bool vigente = op.vigencia ? AutorizacaoVigente(*conn, AIdPedido) : true;
            RenovaToken(*conn, AIdPedido, p.idIntegracaoApi);
            const QString servico = conn->RetornaNomeServico(p.idIntegracaoApi, recurso);
            const QString parametro = op.parametro == Parametro::IdLink        ? p.idLink
                                      : op.parametro == Parametro::OrderNumber ? p.orderNumberLink
                                                                               : QString();
            int status = 0;
            const QString letra(QChar::fromLatin1(op.letra));
            resultado = conn->RequestJson(p.idIntegracaoApi, letra, servico, recurso, AIdPedido, corpo, parametro, status,
                                          AJsonRetorno, letra, TAutenticacao::OAUTH2, op.vigencia, vigente, sufixo);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        if (resultado != QLatin1String("OK")) return resultado;

        switch (op.gravacao) {
        case Gravacao::Link: GravaRetornoLink(*conn, p, QChar::fromLatin1(op.letra), AJsonRetorno); break;
        case Gravacao::PagamentoLink: GravaRetornoPagamentoLink(*conn, p, AJsonRetorno); break;
        case Gravacao::PagamentoOrderNumber: GravaRetornoPagamentoOrderNumber(*conn, p, AJsonRetorno); break;
        case Gravacao::Captura: GravaRetornoTransacao(*conn, p, true, AJsonRetorno); break;
        case Gravacao::Cancelamento: GravaRetornoTransacao(*conn, p, false, AJsonRetorno); break;
        }
    } catch (const std::exception& e) {
        resultado = QString::fromUtf8(e.what());
    }
    return resultado;
}

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kCriar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kAtualizar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kConsultar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kExcluir, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kPagamentoLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kPagamentoOrderNumber, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kCapturar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(kCancelar, AIdPedido, AJsonRetorno);
}

// ------------------------------------------------------------------ recording steps

void TCieloCheckout::GravaRetornoLink(TVindomarCheckoutConn& conn, const Pedido& p, QChar ALetra,
                                      const QString& AJsonRetorno) {
    const base::TDateTime agora = base::Clock::Now();
    if (ALetra == QLatin1Char('D')) {
        ExecutaBloco(conn,
                     QStringLiteral(
                         "BEGIN\n"
                         "  UPDATE TORQA_VEN.PEDIDO SET ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C'\n"
                         "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                         "  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                         "OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, LINK_PREAUTORIZACAO)\n"
                         "  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, 'C', :DATA, :DATA, "
                         "NULL, NULL, 5, NULL);\n"
                         "END;"),
                     {{QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(double(p.chave))}, {QStringLiteral("DATA"), Data(agora)}});
        return;
    }
    if (AJsonRetorno.isEmpty()) throw base::Exception(kRetornoVazio);
    const TJson j = ObjetoRetorno(AJsonRetorno);
    const QString id = TextoMembro(j, "id");
    const QString shortUrl = TextoMembro(j, "shortUrl");
    const qlonglong price = InteiroMembro(j, "price");
    const base::TDateTime expiracao = j.contains("expirationDate") && !j.at("expirationDate").is_null()
                                          ? DataUtc(TextoMembro(j, "expirationDate"))
                                          : agora + kHoras360;
    ExecutaBloco(conn,
                 QStringLiteral(
                     "BEGIN\n"
                     "  UPDATE TORQA_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = 'E', CARTAO_SITUACAO = 'P'\n"
                     "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                     "  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                     "OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, LINK_PREAUTORIZACAO)\n"
                     "  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, 'A', :DATA, :DATA, "
                     ":VIGENCIA_AUTORIZACAO, :VALOR, 1, :URL_LINK);\n"
                     "  TORQA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:SEQUENCIAL_PEDIDO);\n"
                     "END;"),
                 {{QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(double(p.chave))},
                  {QStringLiteral("ID_LINK"), Texto(id)},
                  {QStringLiteral("URL_LINK"), Texto(shortUrl)},
                  {QStringLiteral("DATA"), Data(agora)},
                  {QStringLiteral("VIGENCIA_AUTORIZACAO"), Data(expiracao)},
                  {QStringLiteral("VALOR"), Numero(double(price) / 100.0)}});
}

void TCieloCheckout::GravaRetornoPagamentoLink(TVindomarCheckoutConn& conn, const Pedido& p, const QString& AJsonRetorno) {
    if (AJsonRetorno.isEmpty()) throw base::Exception(kRetornoVazio);
    const TJson j = ObjetoRetorno(AJsonRetorno);
    Membro(j, "productId");
    const TJson& pedidos = Membro(j, "orders");
    if (!pedidos.is_array()) throw base::Exception(QStringLiteral("Membro \"orders\" do retorno da API não é uma lista."));
    if (pedidos.empty()) return;
    const TJson& primeiro = pedidos.at(0);
    const QString orderNumber = TextoMembro(primeiro, "orderNumber");
    const TJson& pagamento = Membro(primeiro, "payment");
    const base::TDateTime criado = DataUtc(TextoMembro(pagamento, "createdDate"));
    const QString status = TextoMembro(pagamento, "status");
    const qlonglong price = InteiroMembro(pagamento, "price");
    const int codigo = RetornaStatusPagamento(status);
    const char* situacao;
    const char* cartao;
    const char* operacao;
    switch (codigo) {
    case 3: situacao = "C"; cartao = "R"; operacao = "C"; break;
    case 4: case 5: case 8: situacao = "C"; cartao = "C"; operacao = "C"; break;
    case 2: case 7: situacao = "A"; cartao = "A"; operacao = "P"; break;
    default: return;
    }
    const base::TDateTime agora = base::Clock::Now();
    ExecutaBloco(conn,
                 QStringLiteral(
                     "BEGIN\n"
                     "  TORQA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                     "  UPDATE TORQA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK), "
                     "SITUACAO = :SITUACAO, CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = :DATA\n"
                     "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                     "  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                     "OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, LINK_PREAUTORIZACAO)\n"
                     "  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, "
                     ":DATA_EVENTO, :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, NULL);\n"
                     "  COMMIT;\n"
                     "  TORQA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                     "END;"),
                 {{QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(double(p.chave))},
                  {QStringLiteral("ORDER_NUMBER_LINK"), Texto(orderNumber)},
                  {QStringLiteral("SITUACAO"), Texto(QString::fromLatin1(situacao))},
                  {QStringLiteral("CARTAO_SITUACAO"), Texto(QString::fromLatin1(cartao))},
                  {QStringLiteral("OPERACAO"), Texto(QString::fromLatin1(operacao))},
                  {QStringLiteral("DATA"), Data(agora)},
                  {QStringLiteral("DATA_EVENTO"), Data(criado)},
                  {QStringLiteral("VIGENCIA_AUTORIZACAO"), Data(agora + kHoras360)},
                  {QStringLiteral("VALOR"), Numero(double(price) / 100.0)},
                  {QStringLiteral("STATUS"), Numero(codigo)}});
}

void TCieloCheckout::GravaRetornoPagamentoOrderNumber(TVindomarCheckoutConn& conn, const Pedido& p,
                                                      const QString& AJsonRetorno) {
    if (AJsonRetorno.isEmpty()) throw base::Exception(kRetornoVazio);
    const TJson j = ObjetoRetorno(AJsonRetorno);
    std::optional<qlonglong> unitPrice;
    const TJson& itens = Membro(Membro(j, "cart"), "items");
    if (!itens.is_array()) throw base::Exception(QStringLiteral("Membro \"items\" do retorno da API não é uma lista."));
    if (!itens.empty()) unitPrice = itens.at(0).contains("unitPrice") ? InteiroMembro(itens.at(0), "unitPrice") : 0;
    const TJson& pagamento = Membro(j, "payment");
    const base::TDateTime criado = DataUtc(TextoMembro(pagamento, "createdDate"));
    const base::TDateTime finalizado = DataUtc(TextoMembro(pagamento, "finishedDate"));
    const QString status = TextoMembro(pagamento, "status");
    const QString autorizacao = pagamento.contains("authorizationCode") ? TextoMembro(pagamento, "authorizationCode") : QString();
    const QString bandeira = pagamento.contains("brand") ? TextoMembro(pagamento, "brand") : QString();
    const int codigo = RetornaStatusPagamento(status);
    const char* cartao;
    const char* operacao;
    switch (codigo) {
    case 3: cartao = "R"; operacao = "C"; break;
    case 4: case 5: case 8: cartao = "C"; operacao = "C"; break;
    case 2: case 7: cartao = "A"; operacao = "F"; break;
    default: return;
    }
    if (!unitPrice) throw base::Exception(QStringLiteral("Retorno da API sem o membro \"unitPrice\"."));
    const base::TDateTime agora = base::Clock::Now();
    ExecutaBloco(conn,
                 QStringLiteral(
                     "BEGIN\n"
                     "  UPDATE TORQA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
                     "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(CARTAO_SITUACAO, ' ') <> :CARTAO_SITUACAO;\n"
                     "  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                     "OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO)\n"
                     "  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, "
                     ":DATA_EVENTO, :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO);\n"
                     "END;"),
                 {{QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(double(p.chave))},
                  {QStringLiteral("CARTAO_SITUACAO"), Texto(QString::fromLatin1(cartao))},
                  {QStringLiteral("OPERACAO"), Texto(QString::fromLatin1(operacao))},
                  {QStringLiteral("DATA"), Data(agora)},
                  {QStringLiteral("DATA_EVENTO"), Data(criado)},
                  {QStringLiteral("VIGENCIA_AUTORIZACAO"), Data(finalizado + kHoras360)},
                  {QStringLiteral("VALOR"), Numero(double(*unitPrice) / 100.0)},
                  {QStringLiteral("STATUS"), Numero(codigo)},
                  {QStringLiteral("BANDEIRA"), Texto(bandeira)},
                  {QStringLiteral("CODIGO_AUTORIZACAO"), Texto(autorizacao)}});
}

void TCieloCheckout::GravaRetornoTransacao(TVindomarCheckoutConn& conn, const Pedido& p, bool ACaptura,
                                           const QString& AJsonRetorno) {
    if (AJsonRetorno.isEmpty()) throw base::Exception(kRetornoVazio);
    const TJson j = ObjetoRetorno(AJsonRetorno);
    const qlonglong status = InteiroMembro(j, "status");
    if (ACaptura) {
        const char* texto = nullptr;
        switch (status) {
        case 1: case 6: texto = "Transação em processamento"; break;
        case 3: texto = "Transação não autorizada"; break;
        case 4: texto = "Transação expirada"; break;
        case 5: texto = "Transação cancelada pelo logista"; break;
        case 8: texto = "Transação cancelada pelo cliente"; break;
        default: break;
        }
        if (texto) throw base::Exception(QStringLiteral("Erro ao capturar a transação: ") + QString::fromUtf8(texto));
    }
    if (status < 1 || status > 8) return;
    const qlonglong valor = Digitos(p.valorTotalNota, "VALOR_TOTAL_NOTA");
    ExecutaBloco(conn,
                 QStringLiteral(
                     "BEGIN\n"
                     "  UPDATE TORQA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                     "  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                     "OPERACAO, DATA, DATA_EVENTO, VALOR, STATUS)\n"
                     "  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA, "
                     ":VALOR, :STATUS);\n"
                     "END;"),
                 {{QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(double(p.chave))},
                  {QStringLiteral("CARTAO_SITUACAO"), Texto(ACaptura ? QStringLiteral("A") : QStringLiteral("C"))},
                  {QStringLiteral("OPERACAO"), Texto(ACaptura ? QStringLiteral("V") : QStringLiteral("C"))},
                  {QStringLiteral("DATA"), Data(base::Clock::Now())},
                  {QStringLiteral("VALOR"), Numero(double(valor) / 100.0)},
                  {QStringLiteral("STATUS"), Numero(double(status))}});
}

// ------------------------------------------------------------------ pure helpers

int TCieloCheckout::RetornaStatusPagamento(const QString& AStatus) {
    QString s = AStatus;
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    struct Par {
        const char* texto;
        int codigo;
    };
    static const Par pares[] = {{"PENDENTE", 1},   {"PENDING", 1},     {"PAGO", 2},         {"PAID", 2},
                                {"NEGADO", 3},     {"DENIED", 3},      {"EXPIRADO", 4},     {"EXPIRED", 4},
                                {"CANCELADO", 5},  {"CANCELED", 5},    {"ANULADO", 5},      {"VOIDED", 5},
                                {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7}, {"AUTHORIZED", 7},
                                {"CHARGEBACK", 8}};
    for (const Par& par : pares)
        if (s == QString::fromUtf8(par.texto)) return par.codigo;
    return 0;
}

namespace {

// Depth first; a non-empty match ends the whole search, an empty one ends the search of the
// object that holds it. Throws for an array that is empty or whose first element is no object.
std::optional<QString> BuscaCampo(const TJson& obj, const QString& nome) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const TJson& v = it.value();
        if (v.is_object() || v.is_array()) {
            if (v.is_array() && (v.empty() || !v.at(0).is_object())) throw std::runtime_error("array");
            const std::optional<QString> r = BuscaCampo(v.is_object() ? v : v.at(0), nome);
            if (r && !r->isEmpty()) return r;
            continue;
        }
        if (QString::fromStdString(it.key()).trimmed().compare(nome, Qt::CaseInsensitive) == 0) return TextoDe(v);
    }
    return std::nullopt;
}

}  // namespace

QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value) {
    QByteArray ascii;
    ascii.reserve(json.size());
    for (const QChar c : json) ascii.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    try {
        const TJson j = TJson::parse(ascii.toStdString());
        if (!j.is_object()) return QString();
        return BuscaCampo(j, value.trimmed()).value_or(QString());
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace services
