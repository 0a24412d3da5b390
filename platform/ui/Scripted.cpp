#include "platform/ui/Scripted.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace ui {

static QString kindName(MessageKind k) {
    switch (k) {
    case MessageKind::ShowMessage: return QStringLiteral("ShowMessage");
    case MessageKind::MessageDlg: return QStringLiteral("MessageDlg");
    case MessageKind::MessageBox: return QStringLiteral("MessageBox");
    }
    return {};
}

// ------------------------------------------------------------------ dialogs

ScriptedDialogs::ScriptedDialogs() : previous_(SetDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    SetDialogs(previous_);
    for (const Expected& e : queue_)
        fail(QStringLiteral("Expected message never shown: '%1'").arg(e.text));
}

ScriptedDialogs& ScriptedDialogs::Answer(int result, const QString& expectedText) {
    queue_.push_back({result, expectedText});
    return *this;
}

QStringList ScriptedDialogs::Texts() const {
    QStringList l;
    for (const Message& m : messages_) l << m.text;
    return l;
}

void ScriptedDialogs::fail(const QString& text) {
    failures_ << text;
    if (OnFailure) OnFailure(text);
}

int ScriptedDialogs::Show(const MessageRequest& r) {
    Message m{r.kind, r.caption, r.text, r.type, r.buttons, r.flags, mrNone};
    if (queue_.empty()) {
        m.answer = r.kind == MessageKind::ShowMessage ? mrOk : mrCancel;
        messages_.push_back(m);
        QString text = QStringLiteral("Unexpected %1 '%2': %3").arg(kindName(r.kind), r.caption, r.text);
        fail(text);
        if (ThrowOnUnexpected) throw base::Exception(text);
        return m.answer;
    }
    Expected e = queue_.front();
    queue_.pop_front();
    if (!e.text.isEmpty() && !r.text.contains(e.text))
        fail(QStringLiteral("%1 '%2' does not contain '%3'").arg(kindName(r.kind), r.text, e.text));
    m.answer = e.result;
    messages_.push_back(m);
    return e.result;
}

// ------------------------------------------------------------------ modal forms

ScriptedModalRunner::ScriptedModalRunner() : previous_(SetModalRunner(this)) {}

ScriptedModalRunner::~ScriptedModalRunner() {
    SetModalRunner(previous_);
    for (const Expected& e : queue_)
        fail(QStringLiteral("Expected modal form never shown: '%1'").arg(e.name));
}

ScriptedModalRunner& ScriptedModalRunner::Expect(const QString& formName, Handler handler) {
    queue_.push_back({formName, std::move(handler)});
    return *this;
}

void ScriptedModalRunner::fail(const QString& text) {
    failures_ << text;
    if (OnFailure) OnFailure(text);
}

TModalResult ScriptedModalRunner::Run(TForm& form) {
    shown_ << form.objectName();
    if (queue_.empty()) {
        fail(QStringLiteral("Unexpected modal form '%1' (%2)").arg(form.objectName(), form.Caption()));
        return mrCancel;
    }
    Expected e = std::move(queue_.front());
    queue_.pop_front();
    if (!e.name.isEmpty() && e.name.compare(form.objectName(), Qt::CaseInsensitive) != 0)
        fail(QStringLiteral("Modal form '%1' shown where '%2' was expected").arg(form.objectName(), e.name));
    if (ShowForms) {
        form.show();
        form.activateWindow();
        QElapsedTimer timer;
        timer.start();
        while (!form.isActiveWindow() && timer.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!form.isActiveWindow()) {
            // No window manager made it active: run its activation anyway.
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&form, &activate);
        }
    }
    if (e.handler) e.handler(form);
    if (form.Modal() && form.ModalResult() == mrNone) form.Close();
    if (form.Modal() && form.ModalResult() == mrNone)
        fail(QStringLiteral("Modal form '%1' is still open after its handler").arg(form.objectName()));
    return form.ModalResult();
}

// ------------------------------------------------------------------ clipboard and cursor

MemoryClipboard::MemoryClipboard() : previous_(SetClipboard(this)) {}
MemoryClipboard::~MemoryClipboard() { SetClipboard(previous_); }

RecordingCursor::RecordingCursor() : previous_(SetScreenCursor(this)) {}
RecordingCursor::~RecordingCursor() { SetScreenCursor(previous_); }

}  // namespace ui
