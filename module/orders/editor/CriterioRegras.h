#pragma once
// Rules of an order item's shipping criteria, without widgets: the kind a new criterion takes,
// the quantity check against the item, the criterion dialog's checks, and the state of the
// radio buttons and grid columns.
#include <QString>

namespace criterio {

// "P" production date, "V" validity date, "L" lot (neither date checked).
QString TipoCriterio(bool producao, bool validade);

// The item's criteria stored, less the one being changed, plus the typed quantity; compared
// with the item's quantity exactly to the third decimal.
struct TQuantidadeCriterio {
    double total = 0;
    bool excede = false;
};
TQuantidadeCriterio ConfereQuantidade(double gravadas, bool alterando, double pesoAnterior, double digitada,
                                      double quantidadePedido);
// The warning shown when it exceeds (both numbers in the general number format).
QString TextoQuantidadeExcedida(double total, double quantidadePedido);

// The criterion dialog's checks, in their order. Dates are day numbers; 0 is empty.
enum class TFalhaDialogo { Nenhuma, DataInicialVazia, DataFinalVazia, DataFinalAntes, LoteVazio };
TFalhaDialogo ConfereDialogo(bool painelData, double dataInicial, double dataFinal, bool painelLote,
                             const QString& numeroLote);

// The radio buttons after opening, a post or a deletion: free and as they were while the item
// has no criterion; otherwise fixed by the current criterion's kind.
struct TRadiosCriterio {
    bool habilitados = true;
    bool producao = true;
    bool validade = false;
};
TRadiosCriterio AjustaRadios(bool temCriterios, const QString& criterioAtual, bool producao, bool validade);

// Date criteria show their range and hide the quantity; lot criteria the other way round.
struct TColunasCriterio {
    bool datas = true;
    bool quantidade = false;
};
TColunasCriterio AjustaColunas(bool producao, bool validade);

}  // namespace criterio
