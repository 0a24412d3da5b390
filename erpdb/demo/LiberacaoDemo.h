#pragma once
// Demo rows of the price release screens: a release band of the amount kind ("V", up to 1.00
// below the table) beside the percentage bands the sales set-up writes, for the host's user and
// the supervisor; two standard products of the release worksheet; and releases for the first
// item of the three newest open orders of company 1 (tied to the item, at its price), plus one
// worksheet release (a validity period, no item) of a standard product for the first of those
// orders' client. Fixed values, no random source; written after every other step.
#include <QString>

namespace ora {
class Session;
}

namespace erpdb::demo {

// The number of releases written.
int createLiberacaoDemo(ora::Session& session, const QString& hostUser);

}  // namespace erpdb::demo
