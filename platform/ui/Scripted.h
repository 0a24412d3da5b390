#pragma once
// Scripted services for tests: each installs itself for its lifetime and puts the previous
// service back when it goes. A message or modal form nobody expected is a failure: it is
// recorded in Failures() and handed to OnFailure (tests pass ADD_FAILURE there).
#include "platform/ui/Services.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace ui {

class ScriptedDialogs : public DialogService {
public:
    struct Message {
        MessageKind kind;
        QString caption;
        QString text;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        int flags;
        int answer;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers the next message with `result` (mrYes, IDNO, ...). With `expectedText` the
    // message must contain that text, else it is a failure (and still answered).
    ScriptedDialogs& Answer(int result, const QString& expectedText = QString());
    // The next message must be a plain ShowMessage (or an OK-only box) containing `text`.
    ScriptedDialogs& ExpectMessage(const QString& text) { return Answer(mrOk, text); }

    const std::vector<Message>& Messages() const { return messages_; }
    QStringList Texts() const;
    int Pending() const { return int(queue_.size()); }
    const QStringList& Failures() const { return failures_; }

    std::function<void(const QString&)> OnFailure;
    // Throw base::Exception on a message nobody expected (it stops the code that showed it).
    bool ThrowOnUnexpected = false;

    int Show(const MessageRequest& request) override;

private:
    struct Expected {
        int result;
        QString text;
    };
    void fail(const QString& text);
    std::deque<Expected> queue_;
    std::vector<Message> messages_;
    QStringList failures_;
    DialogService* previous_;
};

class TForm;

// Hands each form shown modally to the test instead of blocking: the form is shown and
// activated, the handler plays the user (types, clicks, sets fields or ModalResult), and the
// form's ModalResult is returned. A handler that leaves ModalResult unset closes the form
// (Close: close query, OnClose, mrCancel).
class ScriptedModalRunner : public ModalRunner {
public:
    using Handler = std::function<void(TForm& form)>;

    ScriptedModalRunner();
    ~ScriptedModalRunner() override;
    ScriptedModalRunner(const ScriptedModalRunner&) = delete;
    ScriptedModalRunner& operator=(const ScriptedModalRunner&) = delete;

    // The next modal form must have this name (objectName, no case; empty: any).
    ScriptedModalRunner& Expect(const QString& formName, Handler handler);
    ScriptedModalRunner& Expect(Handler handler) { return Expect(QString(), std::move(handler)); }

    const QStringList& Shown() const { return shown_; }
    int Pending() const { return int(queue_.size()); }
    const QStringList& Failures() const { return failures_; }
    std::function<void(const QString&)> OnFailure;
    // Show and activate the form before the handler runs (focus and key tests need it).
    bool ShowForms = true;

    TModalResult Run(TForm& form) override;

private:
    struct Expected {
        QString name;
        Handler handler;
    };
    void fail(const QString& text);
    std::deque<Expected> queue_;
    QStringList shown_;
    QStringList failures_;
    ModalRunner* previous_;
};

class MemoryClipboard : public ClipboardService {
public:
    MemoryClipboard();
    ~MemoryClipboard() override;
    MemoryClipboard(const MemoryClipboard&) = delete;
    MemoryClipboard& operator=(const MemoryClipboard&) = delete;
    void SetAsText(const QString& text) override { text_ = text; }
    QString AsText() const override { return text_; }

private:
    QString text_;
    ClipboardService* previous_;
};

class RecordingCursor : public CursorService {
public:
    RecordingCursor();
    ~RecordingCursor() override;
    RecordingCursor(const RecordingCursor&) = delete;
    RecordingCursor& operator=(const RecordingCursor&) = delete;
    void SetCursor(TCursor cursor) override {
        current_ = cursor;
        history_.push_back(cursor);
    }
    TCursor Cursor() const override { return current_; }
    const std::vector<TCursor>& History() const { return history_; }

private:
    TCursor current_ = crDefault;
    std::vector<TCursor> history_;
    CursorService* previous_;
};

}  // namespace ui
