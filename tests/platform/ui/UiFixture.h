#pragma once
// What every test of the form layer needs: scripted dialogs and modal runner that fail the
// test on anything unexpected, the application's exceptions recorded instead of printed, and
// a way to show a form and wait until it has the focus.
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Scripted.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace uitest {

struct RaisedException {
    QObject* sender;
    QString message;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        modal.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        ui::Application()->OnException = [this](ui::TObject* sender, const base::Exception& e) {
            raised.push_back({sender, e.Message()});
        };
    }
    void TearDown() override {
        ui::Application()->OnException = nullptr;
        ui::Application()->FreeForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the form and waits until it is the active window, so focus and keys work.
    static void showActive(ui::TForm& form) {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    static void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList raisedMessages() const {
        QStringList l;
        for (const auto& r : raised) l << r.message;
        return l;
    }

    ui::ScriptedDialogs dialogs;
    ui::ScriptedModalRunner modal;
    std::vector<RaisedException> raised;
};

}  // namespace uitest
