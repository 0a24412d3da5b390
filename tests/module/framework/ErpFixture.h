#pragma once
// A fresh ERP database file per test, the shared data module on it (Database1 attached to the
// session as DBSync leaves it), a statement log, and scripted dialogs and modal forms that
// fail the test on anything unexpected.
#include "module/framework/U_Datamodule_Library.h"
#include "platform/base/Settings.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/Scripted.h"
#include "tests/support/FreshErpDatabase.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace frameworktest {

class ErpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        erp.emplace(testsupport::FreshErpDatabase::OnFile(dir.path()));
        settingsPath = erp->settingsPath();
        file = erp->file();
        session = erp->takeSession();
        session->setStatementLog([this](const QString& s) { log << s; });

        dialogs.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        modal.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        dm = std::make_unique<TDataModule_Library>(nullptr, dir.path());
        dm->Database1.SetHandle(session.get());
    }

    void TearDown() override {
        ui::Application()->FreeForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        session.reset();
        erp.reset();
    }

    ora::ExecResult exec(const QString& sql) { return session->execute(sql); }
    ora::ExecResult exec(const QString& sql, ora::Binds& binds) { return session->execute(sql, binds); }
    base::Variant value(const QString& sql) {
        const ora::ExecResult r = session->execute(sql);
        return r.resultSet.rows.empty() ? base::Variant() : r.resultSet.rows.front().front();
    }
    int count(const QString& from) { return int(value(QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt()); }
    QString passwordOf(const QString& user) {
        return base::Settings(settingsPath).value(QStringLiteral("DatabaseUsers/") + user);
    }

    QTemporaryDir dir;
    std::optional<testsupport::FreshErpDatabase> erp;
    QString settingsPath;
    QString file;
    std::unique_ptr<ora::Session> session;
    std::unique_ptr<TDataModule_Library> dm;
    QStringList log;
    ui::ScriptedDialogs dialogs;
    ui::ScriptedModalRunner modal;
};

}  // namespace frameworktest
