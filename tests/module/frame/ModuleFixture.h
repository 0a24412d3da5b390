#pragma once
// The module as the host loads it: the real shared library from the build tree through
// dlopen, an ERP database file with the host's connection after the ERP client's connect
// steps, and scripted dialogs and modal forms that fail the test on anything unexpected.
// The test program exports its symbols (ENABLE_EXPORTS), as erp-host does, so the module
// shares its application object, services and clock.
#include "host/ModuleHost.h"
#include "platform/base/Clock.h"
#include "platform/base/Settings.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Scripted.h"
#include "tests/support/FreshErpDatabase.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace frametest {

// The forms the application holds now, by name.
inline ui::TForm* applicationForm(const QString& name) {
    for (int i = 0; i < ui::Application()->FormCount(); ++i)
        if (ui::TForm* f = ui::Application()->Forms(i); f && f->objectName() == name) return f;
    return nullptr;
}

// The module's language dispatcher, read by name as the host reads it.
inline QObject* languageDispatcher() {
    return QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("siLangDispatcher_Main"));
}

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        erp.emplace(testsupport::FreshErpDatabase::OnFile(dir.path(), 5));
        settingsPath = erp->settingsPath();
        file = erp->file();
        session = erp->takeSession();
        session->setStatementLog([this](const QString& s) { log << s; });

        dialogs.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        modal.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        module = host::ModuleLibrary::load(QStringLiteral(MODULE_PATH));
    }

    void TearDown() override {
        module.reset();  // LibExit when synchronised
        ui::Application()->FreeForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.reset();
        base::Clock::Reset();
        erp.reset();
    }

    void sync(const host::SessionParams& params) {
        host::writeSessionParams(*session, params);
        module->DBSync(*session);
    }

    int count(const QString& from) {
        return int(session->execute(QStringLiteral("SELECT COUNT(*) FROM ") + from).resultSet.rows[0][0].toInt());
    }

    QStringList moduleParams() const {
        const db::TDatabase* d = db::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
        return d ? d->Params.Lines() : QStringList{QStringLiteral("(no Data_Base)")};
    }

    QTemporaryDir dir;
    std::optional<testsupport::FreshErpDatabase> erp;
    QString settingsPath;
    QString file;
    std::unique_ptr<ora::Session> session;
    QStringList log;
    ui::ScriptedDialogs dialogs;
    ui::ScriptedModalRunner modal;
    std::unique_ptr<host::ModuleLibrary> module;
};

}  // namespace frametest
