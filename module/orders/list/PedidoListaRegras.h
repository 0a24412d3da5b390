#pragma once
// The order list's rules, kept apart from its widgets so that each one is a plain function of
// its inputs: the search statement (conditions at the template's markers, period, situations),
// the refusals of "&Altera", the defaults of a new order, the delivery-date limit and the
// audit switch. The screen (U_DigitacaoPedido) reads its controls, calls these and applies the
// result to its data sets.
#include "platform/base/DateTime.h"
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace pedidos {

using base::TDateTime;
using base::Variant;

// ------------------------------------------------------------------ search field and operator
// The items of ComboCampo and ComboOperador, in their order (the index is the item index).
enum class TCampoPesquisa { NumeroPedido, Categoria, Romaneio, Cliente, CnpjCpfCliente, EquipeVenda, RegiaoVenda };
enum class TOperador { Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
const QStringList& ItensCampoPesquisa();
const QStringList& ItensOperador();

// The name of the search value's parameter in the list statement.
extern const QString kParametroPesquisa;  // "VALOR_PESQUISA"

// One condition for the list statement: the marker it goes to and the text put there (which
// begins with " AND " and names :VALOR_PESQUISA); the value to bind, text or number.
struct TCondicaoPesquisa {
    QString Marcador;
    QString Condicao;
    Variant Valor;
};
// The condition for a trimmed, non-empty search text. For "Equipe de Venda" only its digits
// count. The LIKE operators compare text ("%" added as the operator says); the others compare
// the value as text for "Número Pedido" and "CNPJ/CPF Cliente" and as a number for the rest.
// A text that a number comparison cannot read, or one without digits for "Equipe de Venda",
// raises EConvertError with the message of kMsgValorPesquisaInvalido.
TCondicaoPesquisa CondicaoPesquisa(TCampoPesquisa Campo, TOperador Operador, const QString& Texto);

// Whether the period and the situations apply: not for "Número Pedido" or "Romaneio" with a
// (trimmed) text.
bool PeriodoESituacoesAplicam(TCampoPesquisa Campo, const QString& Texto);

// ------------------------------------------------------------------ period
// The items of ComboPeriodo, in order.
enum class TPeriodo { Hoje, Ontem, EstaSemana, SemanaPassada, EsteMes, MesPassado, Personalizado };
const QStringList& ItensPeriodo();
struct TIntervaloDatas {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
};
// The dates of a period for the day Hoje (weeks start on Monday); the custom period takes the
// two date edits as they are.
TIntervaloDatas DatasDoPeriodo(TPeriodo Periodo, TDateTime Hoje, TDateTime Data, TDateTime DataFinal);
// The text put at "/*FILTRO_DATA*/".
extern const QString kCondicaoPeriodo;

// ------------------------------------------------------------------ situations
// The eight situations in the order the filter lists them, with the texts of SITUACAO_PED.
enum class TSituacao { Incompleto, Pendente, Expedido, EmExpedicao, Aprovado, Cancelado, Faturado, Reprovado };
constexpr int kSituacoes = 8;
const std::array<QString, kSituacoes>& TextosSituacao();
// " AND (SITUACAO_PED IN ( 'A','B' ) ) " for 1 to 7 ticked situations; empty for none or all.
QString FiltroSituacoes(const std::array<bool, kSituacoes>& Marcadas);

// ------------------------------------------------------------------ the whole search
struct TPesquisa {
    TCampoPesquisa Campo = TCampoPesquisa::NumeroPedido;
    TOperador Operador = TOperador::Igual;
    QString Texto;
    TPeriodo Periodo = TPeriodo::Hoje;
    int TipoData = 0;  // 0 issue date, 1 billing date
    TDateTime Hoje = 0;
    TDateTime Data = 0;
    TDateTime DataFinal = 0;
    std::array<bool, kSituacoes> Situacoes{};
};
struct TParametroPesquisa {
    QString Nome;
    Variant Valor;
};
struct TComandoPesquisa {
    QString Sql;
    std::vector<TParametroPesquisa> Parametros;  // VALOR_PESQUISA, TIPO_DATA, DATA, DATA_FINAL as they apply
};
// The list statement for a search: Modelo (the template) with its markers filled. Markers
// that stand twice receive their condition twice; values are parameters, never text.
TComandoPesquisa MontaPesquisa(const QString& Modelo, const TPesquisa& Pesquisa);

// ------------------------------------------------------------------ changing an order
enum class TRecusaAlteracao { Nenhuma, PedidoExpedido, PedidoAprovado };
struct TPedidoAlterado {
    QString Origem;                  // the list's origem
    QString CondicaoPedido;          // CONDICAO_PEDIDO
    double ModoEmbarque = 0;         // items with boarding mode "B"
    QString CatgNecessitaAprovacao;  // CATG_NECESSITA_APROVACAO
    QString Situacao;                // SITUACAO
    QString SituacaoPed;             // SITUACAO_PED
    int AlterarPedidos = 0;          // the user's ALTERAR_PEDIDOS
    int AlteraPedidoAprovado = 0;    // the user's ALTERA_PEDIDO_APROVADO
};
// Why "&Altera" may not open the order; Nenhuma when it may (always outside origem "CA").
TRecusaAlteracao RecusaAlteracao(const TPedidoAlterado& Pedido);

// ------------------------------------------------------------------ a new order
// Today, or the list's first date when that is later.
TDateTime DataEmissaoNovoPedido(TDateTime Hoje, TDateTime DataInicial);
// The sequence of the order keys: the company's parameter, "Torqa_Ven.SQ_Pedido" when null.
QString SequenciaPedido(const Variant& SqPedido);

// ------------------------------------------------------------------ delivery date
// The last delivery date allowed: Emissao + Dias calendar days, or, for business days, Dias
// steps of ProximoDiaUtil(date + 1) starting from Emissao.
TDateTime LimiteEntrega(TDateTime Emissao, int Dias, bool DiasUteis,
                        const std::function<TDateTime(TDateTime)>& ProximoDiaUtil);
bool EntregaForaDoLimite(TDateTime Emissao, TDateTime Entrega, TDateTime Limite);

// ------------------------------------------------------------------ audit
// The audit row is written when the configuration's "ativa_log_auditoria" is 1.
bool AuditoriaAtiva(const Variant& AtivaLogAuditoria);

}  // namespace pedidos
