#pragma once
// The engine of `erp-host drive`: runs the steps of a script (DriveScript.h) against the
// module's screens on the offscreen platform, playing the user.
//
// It is the message service and the modal runner while it lives. A modal form does not block:
// the script's next lines are run against it until it closes (its modal result is set or it is
// hidden), so "click B_Novo" that opens a modal editor is followed by the lines that fill the
// editor and save it. Messages take the answers the script queued (answer); a message without
// one is printed as "unexpected:", answered with its default button and fails the script. Save
// and open dialogs take the paths the script queued (file), and so do printer choices (the job
// printed to that PDF file); login confirmations take the user it queued (login) with the
// password from the settings.
// Exceptions that escape a handler go where the module sends them (its error form, a modal
// form like any other).
//
// A failure (unknown control, a step that raised, an unexpected message) stops the script:
// the modal forms still open are closed as their close button would, and Execute returns 1
// after writing "linha N: ..." on the error stream. The database is left as the steps left it.
#include "host/drive/DriveScript.h"
#include "platform/base/Settings.h"
#include "platform/ui/Services.h"

#include <QPointer>
#include <QTextStream>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace ui {
class TComponent;
class TDBGrid;
class TForm;
}

namespace host {
class ModuleLibrary;
}

namespace host::drive {

class Driver final : public ui::DialogService,
                     public ui::ModalRunner,
                     public ui::FileDialogService,
                     public ui::PrinterDialogService {
public:
    // `password` gives a database user's password from the settings (login steps).
    // It takes over the message service and modal runner at once, so that messages of the
    // module's load and DBSync are the script's too; the module is given once it is loaded.
    Driver(QTextStream& out, std::function<base::Secret(const QString& user)> password);
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs every step; 0 when all passed, 1 after a failure (reported on `err`).
    int Execute(const std::vector<Step>& steps, QTextStream& err);
    void SetModule(ModuleLibrary* module) { module_ = module; }

    int Show(const ui::MessageRequest& request) override;
    ui::TModalResult Run(ui::TForm& form) override;
    // A save or open dialog takes the path the script queued (file); none queued fails.
    QString Choose(QWidget* parent, const ui::FileDialogRequest& request) override;
    // A printer choice takes the path the script queued (file) as the print dialog's printing
    // to a file: the job is written there as PDF, every page. "cancel" cancels the print.
    bool Choose(QPrinter& printer, int pageCount, int& fromPage, int& toPage, QWidget* parent) override;

private:
    struct Answer {
        int line;
        int result;
        QString text;
    };
    struct FileAnswer {
        int line;
        QString path;  // empty: cancel
    };
    struct Login {
        int line;
        QString user;  // empty: cancel
    };

    void runSteps(const std::function<bool()>& done);
    void execute(const Step& step);
    void fail(int line, const QString& message);
    bool failed() const { return failure_.has_value(); }

    ui::TForm* activeForm();
    ui::TForm& requireForm();
    ui::TComponent& requireComponent(ui::TForm& form, const QString& name);
    QWidget& requireUsable(ui::TForm& form, const QString& name);
    ui::TDBGrid& requireGrid(ui::TForm& form, const QString& name);
    void activate(ui::TForm& form);
    void adoptNewForms(const std::vector<QPointer<ui::TForm>>& visibleBefore);
    std::vector<QPointer<ui::TForm>> visibleForms() const;

    void open(const QString& name);
    void set(const QString& name, const QString& text);
    void click(const QString& name);
    void key(const QString& key, const QString& control);
    QModelIndex selectCell(const Step& step, ui::TDBGrid*& grid);
    void dump();
    void expect(const QString& name, const QString& text);
    void close();
    void closeModal(ui::TForm& form);
    void answerLogin(ui::TForm& form, const Login& login);

    QTextStream& out_;
    ModuleLibrary* module_ = nullptr;
    std::function<base::Secret(const QString&)> password_;
    ui::DialogService* previousDialogs_;
    ui::ModalRunner* previousRunner_;
    ui::FileDialogService* previousFiles_;
    ui::PrinterDialogService* previousPrinters_;

    std::vector<Step> steps_;
    size_t next_ = 0;
    int line_ = 0;  // of the step running
    std::vector<QPointer<ui::TForm>> stepBefore_;  // the forms visible when it began
    std::vector<QPointer<ui::TForm>> forms_;  // opened, in order; the last visible is active
    int modalRuns_ = 0;                        // modal forms shown so far
    std::deque<Answer> answers_;
    std::deque<Login> logins_;
    std::deque<FileAnswer> files_;
    QStringList messages_;  // since the last dump, as dump prints them
    std::optional<std::pair<int, QString>> failure_;
};

}  // namespace host::drive
