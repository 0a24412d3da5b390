#pragma once
// The application object and the one dispatcher every handler call of a user action goes
// through. No exception may cross Qt's event loop: the dispatcher ends EAbort quietly and
// hands anything else to Application()->OnException (the module puts its error dialog there).
#include "platform/base/Exceptions.h"
#include "platform/ui/Types.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class TForm;

// Runs `fn` for a user action on `sender`. Returns true when it ended normally, false when it
// raised (EAbort included). A modal result set while it runs closes its form afterwards,
// unless the handler raised.
bool Dispatch(TObject* sender, const std::function<void()>& fn);

// Runs `fn` as code does (exceptions go on to the caller); a modal result set while it runs
// closes its form when the outermost such call ends, as after a user's click.
void RunWithModalCheck(const std::function<void()>& fn);

namespace detail {
// For its lifetime the calls it sees are the outermost ones: a modal result set inside closes
// its form (through the close query) when that call returns, not when the handler that showed
// the form returns. Results pending before wait until it ends. TForm::ShowModal runs every
// modal form's loop under one (the real runner's exec, a scripted runner, erp-host drive).
class ModalLoopCheck {
public:
    ModalLoopCheck();
    ~ModalLoopCheck();
    ModalLoopCheck(const ModalLoopCheck&) = delete;
    ModalLoopCheck& operator=(const ModalLoopCheck&) = delete;

private:
    int depth_;
    std::vector<QPointer<TForm>> pending_;
};
}  // namespace detail

class TApplication {
public:
    using TExceptionEvent = std::function<void(TObject* Sender, const base::Exception& E)>;

    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The application's exception handler; empty: the text goes to stderr.
    TExceptionEvent OnException;
    // Hands an exception to OnException (or stderr). Never throws.
    void HandleException(TObject* sender, const base::Exception& e);
    void ShowException(const base::Exception& e);

    QString Title = QStringLiteral("ERP");

    // A classic message box through the dialogs service: returns IDOK, IDYES ...
    int MessageBox(const QString& text, const QString& caption, int flags = MB_OK);

    // Forms created "by the application" live until the application is finished (or until
    // they are freed or released).
    template <class T, class... Args>
    T* CreateForm(Args&&... args) {
        T* form = new T(std::forward<Args>(args)...);
        AdoptForm(form);
        return form;
    }
    void AdoptForm(TForm* form);
    int FormCount() const;
    TForm* Forms(int index) const;
    // Deletes every form the application owns (in reverse creation order).
    void FreeForms();

    TForm* MainForm = nullptr;

    void ProcessMessages();

    // Called when the QApplication goes away; frees the owned forms while Qt still works.
    void Shutdown();

private:
    std::vector<QPointer<TForm>> forms_;
    class KeyRouter;
    std::unique_ptr<KeyRouter> router_;
};

// The process-wide application object (created on first use, after the QApplication).
TApplication* Application();

// Forms a library offers to be created by their name (objectName), for a program that opens
// screens by name (erp-host drive). The factory returns a form the application owns. A library
// withdraws its forms before it is unloaded.
using TFormFactory = TForm* (*)();
void RegisterFormClass(const QString& name, TFormFactory factory);
void UnregisterFormClass(const QString& name);
TFormFactory FindFormClass(const QString& name);  // names without case; nullptr when none

}  // namespace ui
