#include "module/services/CartaoCommand.h"

#include "module/services/Cielo.API.Checkout.h"
#include "platform/db/Query.h"

#include <ostream>

namespace {

const char kUso[] =
    "uso: erp-host cartao OPERACAO --pedido N --db ARQUIVO\n"
    "  OPERACAO: CriarLinkPagamento, AtualizarLinkPagamento, ConsultarLinkPagamento,\n"
    "  ExcluirLinkPagamento, ConsultarPagamentoIDLink, ConsultarPagamentoCheckoutOrderNumber,\n"
    "  CapturarTransacao ou CancelarTransacao\n";

using Operacao = QString (services::TCieloCheckout::*)(const QString&, QString&);

struct Linha {
    const char* nome;
    Operacao operacao;
};

constexpr Linha kOperacoes[] = {
    {"CriarLinkPagamento", &services::TCieloCheckout::CriarLinkPagamento},
    {"AtualizarLinkPagamento", &services::TCieloCheckout::AtualizarLinkPagamento},
    {"ConsultarLinkPagamento", &services::TCieloCheckout::ConsultarLinkPagamento},
    {"ExcluirLinkPagamento", &services::TCieloCheckout::ExcluirLinkPagamento},
    {"ConsultarPagamentoIDLink", &services::TCieloCheckout::ConsultarPagamentoIDLink},
    {"ConsultarPagamentoCheckoutOrderNumber", &services::TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber},
    {"CapturarTransacao", &services::TCieloCheckout::CapturarTransacao},
    {"CancelarTransacao", &services::TCieloCheckout::CancelarTransacao},
};

std::string utf8(const QString& s) { return s.toStdString(); }

double UltimoId(const QString& sql) {
    db::TQuery q;
    q.SQL.Add(sql);
    q.Open();
    return q.Fields(0)->IsNull() ? 0 : q.Fields(0)->AsFloat();
}

// Every row of an open query, one "NAME=value" list a line.
void EscreveLinhas(std::ostream& out, db::TQuery& q, const char* titulo) {
    out << titulo << ":\n";
    for (q.First(); !q.Eof(); q.Next()) {
        out << " ";
        for (int i = 0; i < q.FieldCount(); ++i)
            out << ' ' << utf8(q.Fields(i)->FieldName()) << '=' << utf8(q.Fields(i)->AsString());
        out << '\n';
    }
}

}  // namespace

int runCartaoCommand(const QStringList& argsEntrada, std::ostream& out, std::ostream& err) {
    QStringList args = argsEntrada;
    if (!args.isEmpty() && args.first() == QLatin1String("cartao")) args.removeFirst();
    QString nome, pedido;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--pedido") && i + 1 < args.size())
            pedido = args[++i];
        else if (nome.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            nome = args[i];
        else {
            err << "erp-host cartao: argumento inesperado \"" << utf8(args[i]) << "\"\n" << kUso;
            return 2;
        }
    }
    const Linha* linha = nullptr;
    for (const Linha& l : kOperacoes)
        if (nome == QLatin1String(l.nome)) linha = &l;
    if (!linha || pedido.isEmpty()) {
        err << (linha ? "erp-host cartao: falta --pedido N\n" : "erp-host cartao: operação desconhecida\n") << kUso;
        return 2;
    }
    try {
        const double historico = UltimoId(QStringLiteral(
            "SELECT MAX(ID_HISTORICO_TRANSACAO_CARTAO) FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO"));
        const double log = UltimoId(QStringLiteral("SELECT MAX(ID_INTEGRACAO_LOG) FROM TORQA_MAT.INTEGRACAO_LOG"));

        services::TCieloCheckout cliente;
        QString retorno;
        const QString resultado = (cliente.*(linha->operacao))(pedido, retorno);
        out << "Resultado: " << utf8(resultado) << '\n' << "AJsonRetorno: " << utf8(retorno) << '\n';

        bool ok = false;
        const qlonglong chave = pedido.trimmed().toLongLong(&ok);
        db::TQuery q;
        q.SQL.Add(QStringLiteral(
            "SELECT ID_LINK, URL_LINK, ORDER_NUMBER_LINK, SITUACAO, CARTAO_SITUACAO FROM TORQA_VEN.PEDIDO "
            "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(ok ? double(chave) : 0);
        q.Open();
        EscreveLinhas(out, q, "Pedido");
        q.Close();
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral(
            "SELECT ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, "
            "STATUS, BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO "
            "WHERE ID_HISTORICO_TRANSACAO_CARTAO > :ULTIMO ORDER BY ID_HISTORICO_TRANSACAO_CARTAO"));
        q.ParamByName(QStringLiteral("ULTIMO"))->SetAsFloat(historico);
        q.Open();
        EscreveLinhas(out, q, "Histórico novo");
        q.Close();
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral(
            "SELECT L.ID_INTEGRACAO_LOG, R.NOME_RECURSO, L.IDENTIFICADOR, L.CHAVE, L.SITUACAO, L.RESOLVE_INTEGRACAO "
            "FROM TORQA_MAT.INTEGRACAO_LOG L, TORQA_MAT.INTEGRACAO_RECURSO R "
            "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND L.ID_INTEGRACAO_LOG > :ULTIMO "
            "ORDER BY L.ID_INTEGRACAO_LOG"));
        q.ParamByName(QStringLiteral("ULTIMO"))->SetAsFloat(log);
        q.Open();
        EscreveLinhas(out, q, "Log novo");
        out.flush();
        return resultado == QLatin1String("OK") ? 0 : 1;
    } catch (const std::exception& e) {
        err << "erp-host cartao: " << e.what() << '\n';
        return 1;
    }
}
