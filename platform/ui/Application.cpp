#include "platform/ui/Application.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdio>

namespace ui {

namespace detail {
// Modal results set inside a handler close their form when the outermost handler returns.
// Internal to this file: the module carries its own copy of this layer bound to the program's
// functions, and a shared global with a destructor would be destroyed once by each (a double
// free at exit once the list had held a form).
namespace {
int modalCheckDepth = 0;
std::vector<QPointer<TForm>> pendingModal;
}  // namespace

ModalLoopCheck::ModalLoopCheck() : depth_(modalCheckDepth), pending_(std::move(pendingModal)) {
    modalCheckDepth = 0;
    pendingModal.clear();
}

ModalLoopCheck::~ModalLoopCheck() {
    for (auto& f : pendingModal) pending_.push_back(f);
    pendingModal = std::move(pending_);
    modalCheckDepth = depth_;
}

bool DeferModalCheck(TForm* form) {
    if (modalCheckDepth == 0) return false;
    for (const auto& p : pendingModal)
        if (p == form) return true;
    pendingModal.emplace_back(form);
    return true;
}

static void dropPending() {
    auto pending = std::move(pendingModal);
    pendingModal.clear();
    for (auto& f : pending)
        if (f) f->SetModalResult(mrNone);
}

static void processPending() {
    while (!pendingModal.empty()) {
        QPointer<TForm> f = pendingModal.front();
        pendingModal.erase(pendingModal.begin());
        if (f) f->CheckModalClose();
    }
}
}  // namespace detail

void RunWithModalCheck(const std::function<void()>& fn) {
    ++detail::modalCheckDepth;
    try {
        fn();
    } catch (...) {
        if (--detail::modalCheckDepth == 0) detail::dropPending();
        throw;
    }
    if (--detail::modalCheckDepth == 0) detail::processPending();
}

bool Dispatch(TObject* sender, const std::function<void()>& fn) {
    try {
        RunWithModalCheck(fn);
        return true;
    } catch (const base::EAbort&) {
        return false;
    } catch (const base::Exception& e) {
        Application()->HandleException(sender, e);
    } catch (const std::exception& e) {
        Application()->HandleException(sender, base::Exception(QString::fromUtf8(e.what())));
    } catch (...) {
        Application()->HandleException(sender, base::Exception(QStringLiteral("Unknown error")));
    }
    return false;
}

// Routes the keys and focus changes of every form's widgets to the form.
class TApplication::KeyRouter : public QObject {
public:
    KeyRouter() {
        qApp->installEventFilter(this);
        connection_ = QObject::connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
            if (!now) return;
            if (TForm* form = FormOf(now)) form->FocusMovedTo(now);
        });
    }
    ~KeyRouter() override {
        if (qApp) qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A key not taken by a widget travels up to its parents through this filter again;
        // only the first receiver counts.
        QWidget* focus = QApplication::focusWidget();
        if (focus && widget != focus && widget->isAncestorOf(focus)) return false;
        TForm* form = FormOf(widget);
        if (!form) return false;
        return form->HandleKey(widget, static_cast<QKeyEvent*>(event));
    }

private:
    QMetaObject::Connection connection_;
};

TApplication::TApplication() {
    if (qApp) router_ = std::make_unique<KeyRouter>();
}

TApplication::~TApplication() = default;

void TApplication::Shutdown() {
    FreeForms();
    router_.reset();
}

void TApplication::HandleException(TObject* sender, const base::Exception& e) {
    if (dynamic_cast<const base::EAbort*>(&e)) return;
    if (!OnException) {
        ShowException(e);
        return;
    }
    try {
        OnException(sender, e);
    } catch (const base::EAbort&) {
    } catch (const std::exception& inner) {
        // The handler itself failed (no connection for its message query, ...): nothing
        // else can show it, so both texts go to stderr.
        std::fprintf(stderr, "Exception: %s\nException handler failed: %s\n", e.what(), inner.what());
    } catch (...) {
        std::fprintf(stderr, "Exception: %s\nException handler failed\n", e.what());
    }
}

void TApplication::ShowException(const base::Exception& e) {
    std::fprintf(stderr, "Exception: %s\n", e.what());
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags) {
    MessageRequest r;
    r.kind = MessageKind::MessageBox;
    r.text = text;
    r.caption = caption;
    r.flags = flags;
    r.buttons = MessageBoxButtons(flags);
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: r.type = mtError; break;
    case MB_ICONQUESTION: r.type = mtConfirmation; break;
    case MB_ICONWARNING: r.type = mtWarning; break;
    case MB_ICONINFORMATION: r.type = mtInformation; break;
    default: r.type = mtCustom; break;
    }
    return Dialogs().Show(r);
}

void TApplication::AdoptForm(TForm* form) {
    forms_.emplace_back(form);
}

int TApplication::FormCount() const {
    int n = 0;
    for (const auto& f : forms_) n += f ? 1 : 0;
    return n;
}

TForm* TApplication::Forms(int index) const {
    for (const auto& f : forms_)
        if (f && index-- == 0) return f;
    return nullptr;
}

void TApplication::FreeForms() {
    auto forms = std::move(forms_);
    forms_.clear();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete it->data();
    MainForm = nullptr;
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

static std::unique_ptr<TApplication>& instance() {
    static std::unique_ptr<TApplication> app;
    return app;
}

static void shutdownApplication() {
    if (auto& app = instance()) app->Shutdown();
    instance().reset();
}

TApplication* Application() {
    auto& app = instance();
    if (!app) {
        app = std::make_unique<TApplication>();
        if (qApp) qAddPostRoutine(shutdownApplication);
    }
    return app.get();
}

// Plain function pointers: nothing of a library's code runs when the list goes at exit.
static std::vector<std::pair<QString, TFormFactory>>& formClasses() {
    static std::vector<std::pair<QString, TFormFactory>> classes;
    return classes;
}

void RegisterFormClass(const QString& name, TFormFactory factory) {
    UnregisterFormClass(name);
    formClasses().emplace_back(name, factory);
}

void UnregisterFormClass(const QString& name) {
    auto& c = formClasses();
    c.erase(std::remove_if(c.begin(), c.end(), [&](const auto& e) { return e.first.compare(name, Qt::CaseInsensitive) == 0; }),
            c.end());
}

TFormFactory FindFormClass(const QString& name) {
    for (const auto& e : formClasses())
        if (e.first.compare(name, Qt::CaseInsensitive) == 0) return e.second;
    return nullptr;
}

}  // namespace ui
