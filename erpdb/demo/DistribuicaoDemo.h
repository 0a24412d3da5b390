#pragma once
// Demo rows for the order detail's card history and commission page: the card events of the
// first order with card transactions get their status and response code, four more events
// follow (a denied pre-authorisation query among them), the response codes get their meanings;
// the invoiced orders get commission entries (a credit at 2.5 %, a bonus on every other one,
// a reversal on the first) under two commission kinds of their own. The store chain and its
// distributed order are the order step's. Keys are taken after the other steps' rows; tests
// find these rows by their contents.
#include <cstdint>

namespace ora {
class Session;
}

namespace erpdb::demo {

void createDistribuicaoDemo(ora::Session& session, uint64_t seed);

}  // namespace erpdb::demo
