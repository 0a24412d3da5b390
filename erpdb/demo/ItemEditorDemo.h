#pragma once
// Demo rows the order item editor needs beyond the sales catalogue: every product line
// released to every representative, and one FIFO campaign ("Campanha FIFO Demonstração") of
// company 1 on its cheapest-keyed product, for every representative and price table of the
// company. Keys are taken after the rows already there.
namespace ora {
class Session;
}

namespace erpdb::demo {

void createItemEditorDemo(ora::Session& session);

}  // namespace erpdb::demo
