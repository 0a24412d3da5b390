// The item editor's share of the shipping criteria, the export data and the box and pallet
// reservations. Their dialogs come later; until then each of these does nothing, so opening,
// saving and closing run as they would for an item without those data.
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"

