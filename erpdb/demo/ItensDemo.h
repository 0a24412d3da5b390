#pragma once
// Demo rows for the order items on the detail: every representative sells every product line
// of the catalogue (TORQA_VEN.LINHA_REPRESENTANTE), so that the item checks accept the demo
// products. Fixed rows, no random source.
namespace ora {
class Session;
}

namespace erpdb::demo {

// The number of rows written.
int createItensDemo(ora::Session& session);

}  // namespace erpdb::demo
