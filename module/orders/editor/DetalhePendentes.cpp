// Members of the order detail that the header, item, credit, freight and distribution areas
// fill in. Until then each does nothing and answers neutrally: no limit exceeded, no sales team.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

