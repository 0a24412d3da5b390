#pragma once
// Demo rows of the product cuts and of re-invoicing, around the first open order of company 1
// (the lowest key, on no load list): a pending cut on its first item and a discarded cut on an
// item of another order of the same client; a returned-goods report of that client still to
// re-invoice, with one item traced to an invoiced order's item and one for another client; the
// product of that first item composed of the next two products; and re-invoiced goods traced
// in company 1. Fixed values, no random source; written after every other step, nothing when
// there is no open order.
namespace ora {
class Session;
}

namespace erpdb::demo {

// The returned-goods report's key, or 0 when the step wrote nothing.
int createCortesDemo(ora::Session& session);

}  // namespace erpdb::demo
