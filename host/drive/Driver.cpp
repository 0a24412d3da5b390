#include "host/drive/Driver.h"

#include "host/ConsoleServices.h"
#include "host/ModuleHost.h"
#include "host/drive/FormView.h"
#include "host/drive/UserInput.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace host::drive {

namespace {

using base::Exception;

QString messageKind(const ui::MessageRequest& r) {
    ui::TMsgDlgType type = r.type;
    if (r.kind == ui::MessageKind::ShowMessage) return QStringLiteral("message");
    if (r.kind == ui::MessageKind::MessageBox) {
        switch (r.flags & ui::MB_ICONMASK) {
        case ui::MB_ICONERROR: type = ui::mtError; break;
        case ui::MB_ICONQUESTION: type = ui::mtConfirmation; break;
        case ui::MB_ICONWARNING: type = ui::mtWarning; break;
        case ui::MB_ICONINFORMATION: type = ui::mtInformation; break;
        default: return QStringLiteral("message");
        }
    }
    switch (type) {
    case ui::mtWarning: return QStringLiteral("warning");
    case ui::mtError: return QStringLiteral("error");
    case ui::mtInformation: return QStringLiteral("information");
    case ui::mtConfirmation: return QStringLiteral("confirmation");
    case ui::mtCustom: break;
    }
    return QStringLiteral("message");
}

ui::TMsgDlgButtons buttonOf(int result) {
    switch (result) {
    case ui::mrYes: return ui::mbYes;
    case ui::mrNo: return ui::mbNo;
    case ui::mrOk: return ui::mbOK;
    case ui::mrCancel: return ui::mbCancel;
    case ui::mrAbort: return ui::mbAbort;
    case ui::mrRetry: return ui::mbRetry;
    case ui::mrIgnore: return ui::mbIgnore;
    default: return 0;
    }
}

QString describe(const ui::TForm& form) { return QStringLiteral("%1 \"%2\"").arg(form.objectName(), form.Caption()); }

}  // namespace

Driver::Driver(QTextStream& out, std::function<base::Secret(const QString&)> password)
    : out_(out),
      password_(std::move(password)),
      previousDialogs_(ui::SetDialogs(this)),
      previousRunner_(ui::SetModalRunner(this)),
      previousFiles_(ui::SetFileDialogs(this)),
      previousPrinters_(ui::SetPrinterDialogs(this)) {}

Driver::~Driver() {
    ui::SetPrinterDialogs(previousPrinters_);
    ui::SetFileDialogs(previousFiles_);
    ui::SetModalRunner(previousRunner_);
    ui::SetDialogs(previousDialogs_);
}

// ------------------------------------------------------------------ running

int Driver::Execute(const std::vector<Step>& steps, QTextStream& err) {
    steps_ = steps;
    next_ = 0;
    runSteps([] { return false; });
    if (!failed() && !answers_.empty())
        fail(answers_.front().line, QStringLiteral("nenhuma mensagem recebeu a resposta %1").arg(AnswerWord(answers_.front().result)));
    if (!failed() && !files_.empty())
        fail(files_.front().line, QStringLiteral("nenhum diálogo de arquivo recebeu esta resposta"));
    if (!failed() && !logins_.empty())
        fail(logins_.front().line, QStringLiteral("nenhum diálogo de login recebeu esta resposta"));
    out_.flush();
    if (!failed()) return 0;
    err << "erp-host: drive: linha " << failure_->first << ": " << failure_->second << "\n";
    err.flush();
    return 1;
}

void Driver::runSteps(const std::function<bool()>& done) {
    while (!failed() && next_ < steps_.size() && !done()) {
        const Step step = steps_[next_++];
        line_ = step.line;
        const auto before = visibleForms();
        stepBefore_ = before;
        try {
            execute(step);
        } catch (const std::exception& e) {
            fail(step.line, QString::fromUtf8(e.what()));
        }
        WaitForEvents();
        adoptNewForms(before);
    }
}

void Driver::fail(int line, const QString& message) {
    if (!failure_) failure_ = std::make_pair(line, message);
}

void Driver::execute(const Step& s) {
    switch (s.command) {
    case Command::Open: open(s.args[0]); break;
    case Command::Set: set(s.args[0], s.args[1]); break;
    case Command::Click: click(s.args[0]); break;
    case Command::Key: key(s.args[0], s.args.value(1)); break;
    case Command::Grid: {
        ui::TDBGrid* grid = nullptr;
        selectCell(s, grid);
        break;
    }
    case Command::Check: {
        ui::TDBGrid* grid = nullptr;
        const QModelIndex index = selectCell(s, grid);
        QAbstractItemModel* model = grid->View()->model();
        if (!(model->flags(index) & Qt::ItemIsUserCheckable))
            throw Exception(QStringLiteral("a coluna %1 da grade %2 não é uma caixa de marcação que se possa mudar")
                                .arg(s.args[2], s.args[0]));
        const bool checked = model->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        break;
    }
    case Command::Answer: answers_.push_back({s.line, AnswerResult(s.args[0]), s.args[1]}); break;
    case Command::File:
        files_.push_back({s.line, s.args[0] == QLatin1String("cancel") ? QString() : s.args[0]});
        break;
    case Command::Login:
        logins_.push_back({s.line, s.args[0] == QLatin1String("cancel") ? QString() : s.args[0]});
        break;
    case Command::Dump: dump(); break;
    case Command::Expect: expect(s.args[0], s.args[1]); break;
    case Command::Close: close(); break;
    }
}

// ------------------------------------------------------------------ forms

std::vector<QPointer<ui::TForm>> Driver::visibleForms() const {
    std::vector<QPointer<ui::TForm>> forms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<ui::TForm*>(w); f && f->isVisible()) forms.emplace_back(f);
    return forms;
}

void Driver::adoptNewForms(const std::vector<QPointer<ui::TForm>>& before) {
    for (const QPointer<ui::TForm>& f : visibleForms()) {
        if (std::find(before.begin(), before.end(), f) != before.end()) continue;
        if (std::find(forms_.begin(), forms_.end(), f) != forms_.end()) continue;
        forms_.push_back(f);
    }
}

ui::TForm* Driver::activeForm() {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), nullptr), forms_.end());
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

ui::TForm& Driver::requireForm() {
    ui::TForm* form = activeForm();
    if (!form) throw Exception(QStringLiteral("nenhum formulário aberto (abra um com open)"));
    return *form;
}

ui::TComponent& Driver::requireComponent(ui::TForm& form, const QString& name) {
    ui::TComponent* c = form.FindComponent(name);
    if (!c) throw Exception(QStringLiteral("controle desconhecido: %1 (no formulário %2)").arg(name, describe(form)));
    return *c;
}

QWidget& Driver::requireUsable(ui::TForm& form, const QString& name) {
    ui::TComponent& c = requireComponent(form, name);
    auto* w = qobject_cast<QWidget*>(c.Object());
    if (!w) throw Exception(QStringLiteral("%1 (%2) não é um controle").arg(name, c.ClassName()));
    if (!w->isVisibleTo(&form)) throw Exception(QStringLiteral("%1 não está visível").arg(name));
    if (!w->isEnabled()) throw Exception(QStringLiteral("%1 está desabilitado").arg(name));
    return *w;
}

ui::TDBGrid& Driver::requireGrid(ui::TForm& form, const QString& name) {
    ui::TComponent& c = requireComponent(form, name);
    auto* grid = dynamic_cast<ui::TDBGrid*>(&c);
    if (!grid) throw Exception(QStringLiteral("%1 (%2) não é uma grade").arg(name, c.ClassName()));
    requireUsable(form, name);
    return *grid;
}

void Driver::activate(ui::TForm& form) {
    if (!form.isVisible()) form.show();
    if (QApplication::activeWindow() == &form) return;
    form.activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (QApplication::activeWindow() != &form && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

ui::TModalResult Driver::Run(ui::TForm& form) {
    QPointer<ui::TForm> guard(&form);
    ++modalRuns_;
    const int line = line_;
    const auto stepBefore = stepBefore_;
    // What the step showed before this form (the screen whose show handler raised, say) lies below it.
    adoptNewForms(stepBefore_);
    activate(form);
    forms_.push_back(guard);
    const auto closed = [&] { return !guard || guard->ModalResult() != ui::mrNone || !guard->isVisible(); };
    if (!logins_.empty() && form.FindComponent(QStringLiteral("Usuario")) && form.FindComponent(QStringLiteral("Senha"))) {
        const Login login = logins_.front();
        logins_.pop_front();
        try {
            answerLogin(form, login);
        } catch (const std::exception& e) {
            fail(login.line, QString::fromUtf8(e.what()));
        }
    }
    runSteps(closed);
    // The script ended (or failed) with the form still open: closed as its close button would.
    if (!closed()) closeModal(*guard);
    line_ = line;
    stepBefore_ = stepBefore;
    forms_.erase(std::remove(forms_.begin(), forms_.end(), guard), forms_.end());
    if (!guard || guard->ModalResult() == ui::mrNone) return ui::mrCancel;
    return guard->ModalResult();
}

void Driver::closeModal(ui::TForm& form) { form.close(); }

void Driver::answerLogin(ui::TForm& form, const Login& login) {
    if (login.user.isEmpty()) {
        if (auto* cancel = form.FindComponent(QStringLiteral("B_Cancela"))) {
            QTest::mouseClick(&requireUsable(form, cancel->Name()), Qt::LeftButton);
        } else {
            form.close();
        }
        return;
    }
    const base::Secret password = password_(login.user);
    if (password.isEmpty())
        throw Exception(QStringLiteral("a senha de %1 não está nas configurações (DatabaseUsers/%1 ou ERP_DATABASEUSERS_%1)")
                            .arg(login.user.toUpper()));
    TypeInto(form, requireUsable(form, QStringLiteral("Usuario")), login.user);
    TypeInto(form, requireUsable(form, QStringLiteral("Senha")), password.reveal());
    QTest::mouseClick(&requireUsable(form, QStringLiteral("B_OK")), Qt::LeftButton);
}

// ------------------------------------------------------------------ steps

void Driver::open(const QString& name) {
    const auto before = visibleForms();
    if (name.startsWith(QLatin1String("Ex_"))) {
        if (!module_ || !module_->symbol(name)) throw Exception(QStringLiteral("exportação desconhecida: %1").arg(name));
        const size_t opened = forms_.size();
        const int modalRuns = modalRuns_;
        module_->callScreenExport(name, false);
        WaitForEvents();
        adoptNewForms(before);
        if (forms_.size() == opened && modalRuns_ == modalRuns)
            throw Exception(QStringLiteral("%1 não abriu nenhum formulário").arg(name));
        return;
    }
    ui::TForm* form = nullptr;
    QStringList known;
    for (int i = 0; i < ui::Application()->FormCount(); ++i) {
        ui::TForm* f = ui::Application()->Forms(i);
        if (!f) continue;
        known << f->objectName();
        if (!form && (f->objectName().compare(name, Qt::CaseInsensitive) == 0 ||
                      f->ClassName().compare(name, Qt::CaseInsensitive) == 0))
            form = f;
    }
    // a form the module offers by name (a screen no menu of the module opens)
    if (!form) {
        if (ui::TFormFactory criar = ui::FindFormClass(name)) form = criar();
    }
    if (!form)
        throw Exception(QStringLiteral("formulário desconhecido: %1 (do módulo: %2)")
                            .arg(name, known.isEmpty() ? QStringLiteral("nenhum") : known.join(QStringLiteral(", "))));
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    forms_.emplace_back(form);
    form->Show();
    activate(*form);
    WaitForEvents();
    adoptNewForms(before);
}

void Driver::set(const QString& name, const QString& text) {
    ui::TForm& form = requireForm();
    activate(form);
    TypeInto(form, requireUsable(form, name), text);
}

void Driver::click(const QString& name) {
    ui::TForm& form = requireForm();
    activate(form);
    ui::TComponent& c = requireComponent(form, name);
    if (auto* item = dynamic_cast<ui::TMenuItem*>(&c)) {
        if (!item->isVisible()) throw Exception(QStringLiteral("%1 não está visível").arg(name));
        if (!item->isEnabled()) throw Exception(QStringLiteral("%1 está desabilitado").arg(name));
        item->trigger();
        return;
    }
    if (auto* sheet = dynamic_cast<ui::TTabSheet*>(&c)) {
        if (!sheet->TabVisible()) throw Exception(QStringLiteral("a aba %1 não está visível").arg(name));
        QTabBar* bar = sheet->PageControl()->tabBar();
        if (!bar->isTabEnabled(sheet->PageIndex())) throw Exception(QStringLiteral("a aba %1 está desabilitada").arg(name));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(sheet->PageIndex()).center());
        return;
    }
    if (dynamic_cast<ui::TDBGrid*>(&c)) throw Exception(QStringLiteral("%1 é uma grade: use grid ou check").arg(name));
    QWidget& w = requireUsable(form, name);
    QTest::mouseClick(&w, Qt::LeftButton);
}

void Driver::key(const QString& text, const QString& control) {
    const QKeyCombination combination = ParseKey(text);
    ui::TForm& form = requireForm();
    activate(form);
    if (!control.isEmpty()) {
        // The key in a named control: the focus goes there first, as a click into it would
        // (`set` leaves its control, so the focus is on the next one, often the field's own
        // lookup button).
        QWidget& w = requireUsable(form, control);
        const ui::TControl* c = form.ControlOf(&w);
        if (c && !c->CanFocus()) throw Exception(QStringLiteral("%1 não recebe o foco").arg(control));
        form.SetActiveControl(&w);
        WaitForEvents();
        QWidget* focused = QApplication::focusWidget();
        if (!focused || (focused != &w && !w.isAncestorOf(focused)))
            throw Exception(QStringLiteral("%1 não recebeu o foco").arg(control));
    }
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &form) target = &form;
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

QModelIndex Driver::selectCell(const Step& s, ui::TDBGrid*& grid) {
    ui::TForm& form = requireForm();
    activate(form);
    grid = &requireGrid(form, s.args[0]);
    const int row = s.args[1].toInt();
    if (row > grid->RowCount())
        throw Exception(QStringLiteral("a grade %1 tem %2 linha(s)").arg(s.args[0]).arg(grid->RowCount()));
    int visual = -1;
    QStringList fields;
    for (int c = 0; c < grid->ColumnCount(); ++c) {
        const ui::TColumn* column = grid->Columns(c);
        if (grid->ColumnSection(column) < 0) continue;
        fields << column->FieldName;
        if (column->FieldName.compare(s.args[2], Qt::CaseInsensitive) == 0) visual = grid->ColumnSection(column);
    }
    if (visual < 0)
        throw Exception(QStringLiteral("a grade %1 não mostra a coluna %2 (mostra: %3)")
                            .arg(s.args[0], s.args[2], fields.join(QStringLiteral(", "))));
    QTableView* view = grid->View();
    const QModelIndex index = view->model()->index(row - 1, visual);
    form.SetActiveControl(view);
    WaitForEvents();
    view->scrollTo(index);
    view->setCurrentIndex(index);
    WaitForEvents();
    return index;
}

void Driver::dump() {
    activeForm();
    // The active form is the last one opened that is not modal; the modal ones above it follow.
    std::vector<ui::TForm*> shown;
    for (const QPointer<ui::TForm>& f : forms_)
        if (f && f->isVisible()) shown.push_back(f);
    size_t first = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (!shown[i]->Modal()) first = i;
    if (shown.empty()) out_ << "form:\t(nenhum)\n";
    for (size_t i = first; i < shown.size(); ++i) out_ << DumpForm(*shown[i], shown[i]->Modal());
    for (const QString& m : messages_) out_ << m << "\n";
    messages_.clear();
    out_.flush();
}

void Driver::expect(const QString& name, const QString& text) {
    ui::TForm& form = requireForm();
    ui::TComponent& c = requireComponent(form, name);
    if (!Listed(form, &c) && !dynamic_cast<ui::TMenuItem*>(&c))
        if (auto* w = qobject_cast<QWidget*>(c.Object()); w && !w->isVisibleTo(&form))
            throw Exception(QStringLiteral("%1 não está visível").arg(name));
    const QString shown = ComponentText(&c);
    if (shown != text)
        throw Exception(QStringLiteral("%1 mostra \"%2\", esperado \"%3\"").arg(name, Escape(shown), Escape(text)));
}

void Driver::close() {
    ui::TForm& form = requireForm();
    if (!form.Modal()) {
        form.close();
        return;
    }
    // As the user's close box in the form's own loop: the close query asks now, and a refusal
    // keeps the form open.
    ui::Dispatch(&form, [&form] { form.Close(); });
}

// ------------------------------------------------------------------ messages

int Driver::Show(const ui::MessageRequest& r) {
    const QString kind = messageKind(r);
    const QString shown = QStringLiteral("%1\t%2\t%3").arg(kind, Escape(r.caption), Escape(r.text));
    messages_ << QStringLiteral("message:\t") + shown;
    if (answers_.empty()) {
        out_ << "unexpected:\t" << shown << "\n";
        out_.flush();
        fail(line_, QStringLiteral("mensagem sem resposta: %1").arg(Escape(r.text)));
        return DefaultAnswer(r);
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    if (!a.text.isEmpty() && !r.text.contains(a.text)) {
        fail(line_, QStringLiteral("a mensagem \"%1\" não contém \"%2\" (resposta da linha %3)")
                        .arg(Escape(r.text), a.text).arg(a.line));
        return DefaultAnswer(r);
    }
    if (!(OfferedButtons(r) & buttonOf(a.result))) {
        fail(line_, QStringLiteral("a mensagem \"%1\" não tem o botão %2 (resposta da linha %3)")
                        .arg(Escape(r.text), AnswerWord(a.result)).arg(a.line));
        return DefaultAnswer(r);
    }
    return a.result;
}

// ------------------------------------------------------------------ file dialogs

QString Driver::Choose(QWidget*, const ui::FileDialogRequest& r) {
    if (files_.empty()) {
        out_ << "unexpected:\tfile\t" << Escape(r.Title) << "\n";
        out_.flush();
        fail(line_, QStringLiteral("diálogo de arquivo sem resposta: %1").arg(Escape(r.Title)));
        return {};
    }
    const FileAnswer a = files_.front();
    files_.pop_front();
    if (a.path.isEmpty()) return {};
    QString path = QFileInfo(a.path).absoluteFilePath();
    if (r.Save && QFileInfo(path).suffix().isEmpty()) {
        // As the dialog does for a name typed without extension: the chosen filter's.
        const QString suffix = !r.Suffixes.isEmpty() && !r.Suffixes.first().isEmpty() ? r.Suffixes.first() : r.DefaultSuffix;
        if (!suffix.isEmpty()) path += QLatin1Char('.') + suffix;
    }
    if (!r.Save && !QFileInfo(path).isFile()) {
        fail(a.line, QStringLiteral("o arquivo não existe: %1").arg(path));
        return {};
    }
    return path;
}

bool Driver::Choose(QPrinter& printer, int, int& fromPage, int& toPage, QWidget*) {
    if (files_.empty()) {
        out_ << "unexpected:\tprinter\n";
        out_.flush();
        fail(line_, QStringLiteral("escolha de impressora sem resposta"));
        return false;
    }
    const FileAnswer a = files_.front();
    files_.pop_front();
    if (a.path.isEmpty()) return false;
    QString path = QFileInfo(a.path).absoluteFilePath();
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    fromPage = 0;
    toPage = 0;
    return true;
}

}  // namespace host::drive
