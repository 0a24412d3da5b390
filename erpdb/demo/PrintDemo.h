#pragma once
// Demo rows for the printing of guides and certificates: products (edible and inedible), load
// lists with their orders, order items, the production batches that fill them, invoices and
// the companies' print options. Deterministic by seed, with a random source of its own so
// that the rows of the other demo steps stay as they are.
//
// Load list k (1-based) of `count`: k = 1 carries edible products only, k = 2 inedible only,
// the others a mix; every load list has two orders, and the last order of the last load list
// has no invoice yet (a document with nothing to print).
#include <cstdint>

namespace ora {
class Session;
}

namespace erpdb::demo {

struct PrintDemoSummary {
    int products = 0;
    int loadLists = 0;
    int orders = 0;
    int batches = 0;
};

// Clients are taken from the codes 1001 .. 1000 + clients written by the client step.
PrintDemoSummary createPrintDemo(ora::Session& session, uint64_t seed, int loadLists, int clients);

}  // namespace erpdb::demo
