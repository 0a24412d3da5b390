#pragma once
// Pure rules of the order header's validation before posting: what changed, the freight type,
// the freight-charge check, the discount maxima, the registry situation's text. Values in,
// answers out; no widgets, no database.
#include "platform/base/Variant.h"

#include <QString>

namespace pedidos {

// A column changed when its value differs from the value read (variants: two nulls are equal).
inline bool Alterado(const base::Variant& atual, const base::Variant& antigo) { return atual != antigo; }

// "F" for freight modes 1, 2 and 4; "C" for any other (null included).
QString TipoFrete(const base::Variant& modalidadeFrete);

// Freight may be charged to the customer only with freight mode 0 or 3.
bool FreteCobradoRecusado(const base::Variant& modalidadeFrete, const base::Variant& cobrarFreteVenda);

// A discount above its maximum; a maximum of 0 means none.
inline bool DescontoAcimaDoMaximo(double desconto, double maximo) { return maximo != 0 && desconto > maximo; }

// The registry situation on the order detail: the text and whether the order may be enabled by
// hand (only when the customer could not be checked).
QString TextoSituacaoSefaz(QChar situacao);
inline bool HabilitaPedidoManual(QChar situacao) { return situacao == QLatin1Char('N'); }

}  // namespace pedidos
