#pragma once
// Demo rows for the trip-monitoring and traceability exports, on the printed load lists:
// load lists 1 and 2 become the transshipment loads of a new master load list (with a driver
// and two truck weighings), the company's settings of both services, postal codes and cities,
// delivery coordinates and codes, the invoices' exit dates and remarks, the products' bar and
// EAN codes, and the production side of the boxes of the issued invoices' orders: production
// orders, product received from other plants (with the plants' database links), one animal
// of a cattle purchase with its carcass, quarters and boning weighings, a slaughter record of
// another plant, and the SafeTrace messages of earlier load lists. Fixed values, no random
// source: the export tests work their expected values out from these rows. Written only when
// the printed load lists 1 and 2 exist.
namespace ora {
class Session;
}

namespace erpdb::demo {

// The master load list's key, or 0 when the step wrote nothing.
int createMonitoramentoDemo(ora::Session& session);

}  // namespace erpdb::demo
