#pragma once
// The rules every price release passes, shared by the release list, its editor and the
// worksheet: the measures of a price reduction, the user's bands, the table price of a product
// for a condition and a quantity, the admission of a payment condition for a client and a
// table, and the minimum the order detail records on a new release of an item.
#include "platform/base/Variant.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace liberacao {

// ------------------------------------------------------------------ reduction and bands

// A price reduction from the table price A to the released price L (A > L): the percentage P
// and the amount D, each rounded to 2 decimals, half to even.
struct TMedidasReducao {
    double percentual = 0;
    double valor = 0;
};
TMedidasReducao MedidasReducao(double anterior, double liberado);

// A band of the user: "V" limits are amounts of reduction, any other kind percentages.
struct TFaixa {
    QString tipo;
    double minimo = 0;
    double maximo = 0;
};

enum class TResultadoFaixa {
    DentroDaFaixa,  // a band holds the reduction
    ForaDaAlcada,   // no band holds it, the user may release outside them
    Recusada,       // no band holds it and the user may not: `mensagem` says why
};
struct TVerificacaoFaixa {
    TResultadoFaixa resultado = TResultadoFaixa::Recusada;
    QString mensagem;
};

// The band check of a reduction: the bands in order (by their minimum), the first one whose
// range holds its kind's measure (both ends included) accepts it; when none does (or there
// are none) the permission to release outside the bands decides. `permissao` is asked only
// then, and each time afresh.
TVerificacaoFaixa VerificaFaixas(const std::vector<TFaixa>& faixas, double anterior, double liberado,
                                 const std::function<bool()>& permissao);

// The user's bands as the list reads them (by minimum) or grouped to one range per kind.
std::vector<TFaixa> LeFaixasUsuario(const QString& usuario, bool agrupadas);
// PERMITE_PREC_FORA_FX_LIBERACAO of the user, read afresh.
bool PermiteForaDaFaixa(const QString& usuario);

// ------------------------------------------------------------------ table price and conditions

struct TPrecoTabela {
    double preco = 0;
    double precoCusto = 0;
    base::Variant vendaLiberada;
};
// The table price query: nothing when the table has no price row for the product.
std::optional<TPrecoTabela> ConsultaPrecoTabela(const base::Variant& tabela, const base::Variant& produto,
                                                const base::Variant& condicao, double unidade);

// Whether the condition is admitted for the client (CODIGO_CLIENTE) and the table.
bool CondicaoAdmitida(const base::Variant& cliente, const base::Variant& tabela, const base::Variant& condicao);

// ------------------------------------------------------------------ from an order item

// The minimum a new release of an order item records, and the one its search compares: the
// order's forecast for "P", the item's sale units for "I", otherwise 0.
double PesoMinimoDoItem(const QString& tipoQtdeNegociada, double quantidadePrevista, double quantidadeItemFator);

// ------------------------------------------------------------------ typed values

// A price, minimum weight or commission typed by the user: a number of zero or more. Null
// (nothing typed) is accepted; a negative number or a text that is no number is not.
bool ValorNaoNegativo(const base::Variant& valor);

}  // namespace liberacao
