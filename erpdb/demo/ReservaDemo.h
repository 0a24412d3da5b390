#pragma once
// Demo rows of the item editor's box and pallet reservations: company 1's cold rooms
// ("CÂMARA 01 - RESFRIADOS", "CÂMARA 02 - CONGELADOS", the picking room "CÂMARA DE SEPARAÇÃO"
// and "CÂMARA 09 - MANUTENÇÃO", closed for sale), their addresses in the warehouse
// "CÂMARAS FRIAS - RESERVAS", and for each main product three pallets of six boxes in stock
// (box numbers "R<product code>-<pallet>-<box>", production in November 2025) and one in the
// picking room. No box is reserved. Keys are taken after the rows already there.
namespace ora {
class Session;
}

namespace erpdb::demo {

void createReservaDemo(ora::Session& session);

}  // namespace erpdb::demo
