#pragma once
// Demo rows for the order header's credit and delivery fields, on the sales set-up: the store
// chain's head office gets an order limit and its branches a limit per day (held to their
// limits), the commercial sections of the clients name a price table, some clients carry a
// freight modality of their own that charges the freight, the NF-e layout versions of the
// companies that have NF-e parameters (4.00 for the first, 3.10 for the second), the kinds of
// credit analysis, and an open return invoice of a chain branch on an entry category that asks
// for an occurrence report. Only
// fills columns that are empty and rows that are missing; keys are taken past the highest in
// use. Its own random stream.
#include <cstdint>

namespace ora {
class Session;
}

namespace erpdb::demo {

void createCreditoDemo(ora::Session& session, uint64_t seed);

}  // namespace erpdb::demo
