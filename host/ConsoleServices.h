#pragma once
// The message and modal-form services of the erp-host commands that show forms without a user
// (orders --offscreen, screenshot, session): every message is written to the output and
// answered with its default button, and a modal form is reported and closed with mrCancel, so
// nothing waits for a click that never comes (on the offscreen platform a real modal loop
// never returns). Each installs itself for its lifetime and puts the previous service back.
#include "platform/ui/Services.h"

#include <QTextStream>

namespace ui {
class TForm;
}

namespace host {

// The button a message box offers by default: for MessageBox the MB_DEFBUTTONn of its
// buttons, otherwise OK when offered, else Yes, else the first button it offers.
int DefaultAnswer(const ui::MessageRequest& request);
// The buttons a message offers (MessageBox flags turned into the button set).
ui::TMsgDlgButtons OfferedButtons(const ui::MessageRequest& request);

// "NAME (CLASS) \"Caption\"", as the commands report a form.
QString FormLine(const ui::TForm& form);

class ConsoleDialogs : public ui::DialogService {
public:
    explicit ConsoleDialogs(QTextStream& out);
    ~ConsoleDialogs() override;
    ConsoleDialogs(const ConsoleDialogs&) = delete;
    ConsoleDialogs& operator=(const ConsoleDialogs&) = delete;
    int Show(const ui::MessageRequest& request) override;

private:
    QTextStream& out_;
    ui::DialogService* previous_;
};

class ConsoleModalRunner : public ui::ModalRunner {
public:
    explicit ConsoleModalRunner(QTextStream& out);
    ~ConsoleModalRunner() override;
    ConsoleModalRunner(const ConsoleModalRunner&) = delete;
    ConsoleModalRunner& operator=(const ConsoleModalRunner&) = delete;
    ui::TModalResult Run(ui::TForm& form) override;

private:
    QTextStream& out_;
    ui::ModalRunner* previous_;
};

// Both, for one command.
struct ConsoleServices {
    explicit ConsoleServices(QTextStream& out) : dialogs(out), runner(out) {}
    ConsoleDialogs dialogs;
    ConsoleModalRunner runner;
};

}  // namespace host
