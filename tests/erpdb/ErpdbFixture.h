#pragma once
// A fresh ERP database per test: a named in-memory database shared by the sessions the test
// opens (one per user), with the schema, the reference rows and the packages.
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "platform/db/engine/Session.h"

#include <gtest/gtest.h>

#include <QString>
#include <memory>

namespace erpdb::testing {

class ErpDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        erpdb::prepareEngine();
        static int counter = 0;
        uri_ = QStringLiteral("file:erpdb_test_%1?mode=memory&cache=shared").arg(++counter);
        admin_ = open(QStringLiteral("ADMIN"));
        erpdb::createSchema(*admin_);
    }

    // A session of `user` on the test's database (trusted: no password).
    std::unique_ptr<ora::Session> open(const QString& user) {
        ora::OpenOptions o;
        o.file = uri_;
        o.user = user;
        o.trusted = true;
        return ora::Session::open(o);
    }

    ora::Session& admin() { return *admin_; }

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
    QString uri_;
    std::unique_ptr<ora::Session> admin_;
};

}  // namespace erpdb::testing
