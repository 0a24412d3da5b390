#pragma once
// The demo company: a meat packer with two plants, its staff logins, order categories and
// clients. Deterministic: the same seed gives the same rows on every machine (the random
// source is our own, not the standard library's distributions). Sized by DemoOptions, so
// later stages (products, price tables, orders, load lists, lots) add their own step and
// their own count.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <iterator>
#include <vector>

namespace ora {
class Session;
}

namespace erpdb::demo {

struct DemoOptions {
    uint64_t seed = 51730;
    int clients = 24;    // at least; a large company gets one client per 40 orders
    int loadLists = 3;   // load lists with orders, batches and invoices for printing (2 orders each)
    int orders = 120;    // every order, the printed load lists' included
};

// Bounds of the options (erp-host checks its arguments against them).
constexpr int kMaxDemoOrders = 1000000;
constexpr int kMaxDemoClients = 100000;

// Empty when the options make a company; else what is wrong with them.
QString checkDemoOptions(const DemoOptions& options);

// A staff login of the demo: the database user init-db creates and its TORQA_RH.FUNCIONARIO
// row (the permission columns listed in `grants` are 1, the others 0; "*" grants all).
struct DemoUser {
    QString username;
    QString nome;
    QStringList grants;
};

// The demo's staff logins, in addition to the host's own user.
const std::vector<DemoUser>& demoUsers();

// The permission columns of TORQA_RH.FUNCIONARIO.
const QStringList& funcionarioPermissionColumns();

struct DemoSummary {
    int companies = 0;
    int staff = 0;
    int categories = 0;
    int clients = 0;
    int products = 0;
    int loadLists = 0;
    int orders = 0;
    int items = 0;
    int invoices = 0;
};

// Writes the demo rows into a database that has the schema (and no demo rows yet), in one
// transaction, then moves the sequences past the keys it used. The host user gets a staff
// row with every permission. Options that checkDemoOptions refuses throw base::Exception.
DemoSummary generateDemo(ora::Session& session, const DemoOptions& options, const QString& hostUser);

// A small deterministic source of numbers (splitmix64), the same on every platform.
class DemoRandom {
public:
    explicit DemoRandom(uint64_t seed) : state_(seed) {}
    uint64_t next();
    int below(int n);  // 0 .. n-1
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<size_t>(below(static_cast<int>(std::size(list))))];
    }

private:
    uint64_t state_;
};

// Brazilian tax ids with valid check digits, formatted ("12.345.678/0001-95", "123.456.789-09").
QString formatCnpj(const QString& twelveDigits);
QString formatCpf(const QString& nineDigits);

}  // namespace erpdb::demo
