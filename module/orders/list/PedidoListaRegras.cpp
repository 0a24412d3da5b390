#include "module/orders/list/PedidoListaRegras.h"

#include "module/framework/Rotinas.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/PedidoListaMensagens.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QDate>

namespace pedidos {

const QString kParametroPesquisa = QStringLiteral("VALOR_PESQUISA");
const QString kCondicaoPeriodo = QStringLiteral(
    " AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), TRUNC(PEDIDO.DATA_FATURAMENTO)) BETWEEN "
    "TRUNC(:DATA) AND TRUNC(:DATA_FINAL)");

const QStringList& ItensCampoPesquisa() {
    static const QStringList itens{QStringLiteral("Número Pedido"),    QStringLiteral("Categoria"),
                                   QStringLiteral("Romaneio"),         QStringLiteral("Cliente"),
                                   QStringLiteral("CNPJ/CPF Cliente"), QStringLiteral("Equipe de Venda"),
                                   QStringLiteral("Região de Venda")};
    return itens;
}

const QStringList& ItensOperador() {
    static const QStringList itens{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                   QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                   QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return itens;
}

const QStringList& ItensPeriodo() {
    static const QStringList itens{QStringLiteral("Hoje"),          QStringLiteral("Ontem"),
                                   QStringLiteral("Esta Semana"),   QStringLiteral("Semana Passada"),
                                   QStringLiteral("Este Mês"),      QStringLiteral("Mês Passado"),
                                   QStringLiteral("Periodo Personalizado")};
    return itens;
}

const std::array<QString, kSituacoes>& TextosSituacao() {
    static const std::array<QString, kSituacoes> textos{
        QStringLiteral("Incompleto"), QStringLiteral("Pendente"),  QStringLiteral("Expedido"),
        QStringLiteral("Em Expedição"), QStringLiteral("Aprovado"), QStringLiteral("Cancelado"),
        QStringLiteral("Faturado"),   QStringLiteral("Reprovado")};
    return textos;
}

namespace {

struct TColunaPesquisa {
    const char* Coluna;
    const char* Marcador;
    bool Texto;  // compared as text by the comparison operators
};

TColunaPesquisa ColunaDoCampo(TCampoPesquisa Campo) {
    switch (Campo) {
    case TCampoPesquisa::NumeroPedido: return {"PEDIDO.NUMERO_PEDIDO", "/*FILTRO_PEDIDO*/", true};
    case TCampoPesquisa::Categoria: return {"SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", false};
    case TCampoPesquisa::Romaneio: return {"ROMANEIO.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", false};
    case TCampoPesquisa::Cliente: return {"CODIGO_CLIENTE", "/*FILTRO*/", false};
    case TCampoPesquisa::CnpjCpfCliente: return {"CGC_CLIENTE", "/*FILTRO*/", true};
    case TCampoPesquisa::EquipeVenda: return {"CODIGO_EQUIPE_VENDA", "/*FILTRO*/", false};
    case TCampoPesquisa::RegiaoVenda: return {"SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", false};
    }
    throw base::Exception(QStringLiteral("Campo de pesquisa desconhecido"));
}

const char* SimboloDoOperador(TOperador Operador) {
    switch (Operador) {
    case TOperador::Menor: return "<";
    case TOperador::MenorIgual: return "<=";
    case TOperador::Maior: return ">";
    case TOperador::MaiorIgual: return ">=";
    case TOperador::Diferente: return "<>";
    default: return "=";
    }
}

[[noreturn]] void ValorInvalido(TCampoPesquisa Campo, const QString& Texto) {
    throw base::EConvertError(
        kMsgValorPesquisaInvalido.arg(ItensCampoPesquisa().at(static_cast<int>(Campo)), Texto));
}

}  // namespace

TCondicaoPesquisa CondicaoPesquisa(TCampoPesquisa Campo, TOperador Operador, const QString& TextoDigitado) {
    QString Texto = TextoDigitado.trimmed();
    if (Campo == TCampoPesquisa::EquipeVenda) {
        Texto = SomenteNumeros(Texto);
        if (Texto.isEmpty()) ValorInvalido(Campo, TextoDigitado.trimmed());
    }
    const TColunaPesquisa coluna = ColunaDoCampo(Campo);
    const QString parametro = QLatin1Char(':') + kParametroPesquisa;
    TCondicaoPesquisa c;
    c.Marcador = QString::fromLatin1(coluna.Marcador);
    switch (Operador) {
    case TOperador::Contendo:
    case TOperador::Iniciado:
    case TOperador::Finalizado: {
        const QString inicio = Operador == TOperador::Iniciado ? QString() : QStringLiteral("%");
        const QString fim = Operador == TOperador::Finalizado ? QString() : QStringLiteral("%");
        c.Condicao = QStringLiteral(" AND %1 LIKE %2").arg(QString::fromLatin1(coluna.Coluna), parametro);
        c.Valor = Variant::FromText(inicio + Texto + fim);
        return c;
    }
    default: break;
    }
    c.Condicao = QStringLiteral(" AND %1 %2 %3")
                     .arg(QString::fromLatin1(coluna.Coluna), QString::fromLatin1(SimboloDoOperador(Operador)), parametro);
    if (coluna.Texto) {
        // Compared as text, but the order number is a number column: a text it cannot read
        // would fail inside the statement, so it is refused here with the field named.
        double ignorado = 0;
        if (Campo == TCampoPesquisa::NumeroPedido && !base::TryStrToFloat(Texto, ignorado)) ValorInvalido(Campo, Texto);
        c.Valor = Variant::FromText(Texto);
    } else {
        double numero = 0;
        if (!base::TryStrToFloat(Texto, numero)) ValorInvalido(Campo, Texto);
        c.Valor = Variant::FromFloat(numero);
    }
    return c;
}

bool PeriodoESituacoesAplicam(TCampoPesquisa Campo, const QString& Texto) {
    return !((Campo == TCampoPesquisa::NumeroPedido || Campo == TCampoPesquisa::Romaneio) &&
             !Texto.trimmed().isEmpty());
}

TIntervaloDatas DatasDoPeriodo(TPeriodo Periodo, TDateTime HojeComHora, TDateTime Data, TDateTime DataFinal) {
    const TDateTime hoje = base::DateOf(HojeComHora);
    const QDate dia = base::ToQDate(hoje);
    const TDateTime segunda = hoje - (dia.dayOfWeek() - 1);
    const TDateTime primeiroDoMes = base::EncodeDate(dia.year(), dia.month(), 1);
    switch (Periodo) {
    case TPeriodo::Hoje: return {hoje, hoje};
    case TPeriodo::Ontem: return {hoje - 1, hoje - 1};
    case TPeriodo::EstaSemana: return {segunda, hoje};
    case TPeriodo::SemanaPassada: return {segunda - 7, segunda - 1};
    case TPeriodo::EsteMes: return {primeiroDoMes, hoje};
    case TPeriodo::MesPassado: {
        const QDate anterior = dia.addMonths(-1);
        return {base::EncodeDate(anterior.year(), anterior.month(), 1), primeiroDoMes - 1};
    }
    case TPeriodo::Personalizado: return {Data, DataFinal};
    }
    return {hoje, hoje};
}

QString FiltroSituacoes(const std::array<bool, kSituacoes>& Marcadas) {
    QStringList lista;
    for (int i = 0; i < kSituacoes; ++i)
        if (Marcadas[static_cast<size_t>(i)]) lista << QLatin1Char('\'') + TextosSituacao()[static_cast<size_t>(i)] + QLatin1Char('\'');
    if (lista.isEmpty() || lista.size() == kSituacoes) return {};
    return QStringLiteral(" AND (SITUACAO_PED IN ( ") + lista.join(QLatin1Char(',')) + QStringLiteral(" ) ) ");
}

TComandoPesquisa MontaPesquisa(const QString& Modelo, const TPesquisa& p) {
    TComandoPesquisa r;
    r.Sql = Modelo;
    if (!p.Texto.trimmed().isEmpty()) {
        const TCondicaoPesquisa c = CondicaoPesquisa(p.Campo, p.Operador, p.Texto);
        r.Sql = SubstituiTexto(r.Sql, c.Marcador, c.Condicao);
        r.Parametros.push_back({kParametroPesquisa, c.Valor});
    }
    if (PeriodoESituacoesAplicam(p.Campo, p.Texto)) {
        const TIntervaloDatas datas = DatasDoPeriodo(p.Periodo, p.Hoje, p.Data, p.DataFinal);
        r.Sql = SubstituiTexto(r.Sql, QStringLiteral("/*FILTRO_DATA*/"), kCondicaoPeriodo);
        r.Parametros.push_back({QStringLiteral("TIPO_DATA"), Variant::FromInt(p.TipoData)});
        r.Parametros.push_back({QStringLiteral("DATA"), Variant::FromDate(datas.Inicio)});
        r.Parametros.push_back({QStringLiteral("DATA_FINAL"), Variant::FromDate(datas.Fim)});
        const QString situacoes = FiltroSituacoes(p.Situacoes);
        if (!situacoes.isEmpty()) r.Sql = SubstituiTexto(r.Sql, QStringLiteral("/*FILTRO_SITUACAO*/"), situacoes);
    }
    return r;
}

TRecusaAlteracao RecusaAlteracao(const TPedidoAlterado& p) {
    if (p.Origem != QStringLiteral("CA")) return TRecusaAlteracao::Nenhuma;
    const bool expedido = p.CondicaoPedido == QStringLiteral("EXPEDIDO") || p.ModoEmbarque > 0;
    if (expedido) return p.AlterarPedidos == 1 ? TRecusaAlteracao::Nenhuma : TRecusaAlteracao::PedidoExpedido;
    const bool aprovado = p.CatgNecessitaAprovacao == QStringLiteral("S") && p.Situacao == QStringLiteral("A") &&
                          p.SituacaoPed == QStringLiteral("Aprovado");
    if (aprovado && p.AlteraPedidoAprovado != 1) return TRecusaAlteracao::PedidoAprovado;
    return TRecusaAlteracao::Nenhuma;
}

TDateTime DataEmissaoNovoPedido(TDateTime Hoje, TDateTime DataInicial) {
    const TDateTime hoje = base::DateOf(Hoje);
    return base::DateOf(DataInicial) > hoje ? base::DateOf(DataInicial) : hoje;
}

QString SequenciaPedido(const Variant& SqPedido) {
    const QString nome = SqPedido.isNull() ? QString() : SqPedido.toString().trimmed();
    return nome.isEmpty() ? QStringLiteral("Torqa_Ven.SQ_Pedido") : nome;
}

TDateTime LimiteEntrega(TDateTime Emissao, int Dias, bool DiasUteis,
                        const std::function<TDateTime(TDateTime)>& ProximoDiaUtil) {
    if (!DiasUteis) return Emissao + Dias;
    TDateTime data = Emissao;
    for (int i = 0; i < Dias; ++i) data = ProximoDiaUtil(data + 1);
    return data;
}

bool EntregaForaDoLimite(TDateTime Emissao, TDateTime Entrega, TDateTime Limite) {
    return Entrega > Limite || Emissao > Entrega;
}

bool AuditoriaAtiva(const Variant& AtivaLogAuditoria) {
    if (AtivaLogAuditoria.isNull()) return false;
    double v = 0;
    return base::TryStrToFloat(AtivaLogAuditoria.toString(), v) && v == 1;
}

}  // namespace pedidos
