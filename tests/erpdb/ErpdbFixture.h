#pragma once
// A fresh ERP database per test: a named in-memory database shared by the sessions the test
// opens (one per user), with the schema, the reference rows and the packages.
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "platform/db/engine/Session.h"
#include "tests/support/FreshErpDatabase.h"

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>

namespace erpdb::testing {

class ErpDatabase : public ::testing::Test {
protected:
    void SetUp() override { database_.emplace(testsupport::FreshErpDatabase::InMemory(QStringLiteral("ADMIN"))); }

    // A session of `user` on the test's database (trusted: no password).
    std::unique_ptr<ora::Session> open(const QString& user) { return database_->open(user); }

    ora::Session& admin() { return database_->session(); }

    // The first column of the first row of a query.
    static base::Variant scalar(ora::Session& s, const QString& sql) {
        const ora::ExecResult r = s.execute(sql);
        if (r.resultSet.rows.empty() || r.resultSet.rows.front().empty())
            return {};
        return r.resultSet.rows.front().front();
    }

    // Calls a server routine the way the engine does, by its registered name.
    static base::Variant call(ora::Session& s, const QString& name, std::vector<base::Variant> args = {}) {
        const ora::ServerRoutine* r = ora::ServerRegistry::global().find(name);
        if (!r)
            throw base::Exception(QStringLiteral("routine not registered: ") + name);
        return r->call(s, args);
    }

private:
    std::optional<testsupport::FreshErpDatabase> database_;
};

}  // namespace erpdb::testing
