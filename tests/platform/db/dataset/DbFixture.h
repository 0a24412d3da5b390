#pragma once
// A fresh in-memory ERP database per test, reachable as "Data_Base".
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/engine/Session.h"
#include "platform/db/plsql/Plsql.h"

#include <gtest/gtest.h>

#include <QUuid>
#include <memory>

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plsql::install();
        ora::OpenOptions o;
        name_ = QStringLiteral("file:ds%1?mode=memory&cache=shared").arg(QUuid::createUuid().toString(QUuid::Id128));
        o.file = name_;
        o.user = QStringLiteral("TESTER");
        o.trusted = true;
        session = ora::Session::open(o);
        database.SetDatabaseName(QStringLiteral("Data_Base"));
        database.SetHandle(session.get());
    }
    void TearDown() override { database.SetHandle(nullptr); }

    void exec(const QString& sql) { session->execute(sql); }
    base::Variant scalar(const QString& sql) {
        ora::ExecResult r = session->execute(sql);
        return r.resultSet.rows.empty() ? base::Variant() : r.resultSet.rows[0][0];
    }
    std::unique_ptr<db::TQuery> query(const QString& sql) {
        auto q = std::make_unique<db::TQuery>();
        q->DatabaseName = QStringLiteral("data_base");
        q->SQL.SetText(sql);
        return q;
    }

    QString name_;
    std::unique_ptr<ora::Session> session;
    db::TDatabase database;
};
