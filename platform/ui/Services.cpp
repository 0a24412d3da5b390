#include "platform/ui/Services.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

struct ButtonInfo {
    TMsgDlgButtons button;
    QMessageBox::StandardButton standard;
    int result;
};

const ButtonInfo kButtons[] = {
    // In the order a message box lists them, so MB_DEFBUTTONn counts the same way.
    {mbYes, QMessageBox::Yes, mrYes},          {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},             {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},    {mbIgnore, QMessageBox::Ignore, mrIgnore},
    {mbCancel, QMessageBox::Cancel, mrCancel}, {mbAll, QMessageBox::YesToAll, mrAll},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll}, {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {mbHelp, QMessageBox::Help, mrNone},       {mbClose, QMessageBox::Close, mrClose},
};

// QMessageBox on the screen.
class RealDialogs : public DialogService {
public:
    int Show(const MessageRequest& r) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.caption);
        box.setText(r.text);
        switch (r.type) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtInformation: box.setIcon(QMessageBox::Information); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        case mtCustom: box.setIcon(QMessageBox::NoIcon); break;
        }
        TMsgDlgButtons buttons = r.buttons ? r.buttons : mbOK;
        std::vector<std::pair<QAbstractButton*, int>> made;
        for (const auto& b : kButtons)
            if (buttons & b.button) {
                if (b.button == mbAll && (buttons & mbYesToAll)) continue;
                made.emplace_back(box.addButton(b.standard), b.result);
            }
        if (r.kind == MessageKind::MessageBox) {
            int def = (r.flags >> 8) & 0x3;
            if (def < int(made.size())) box.setDefaultButton(qobject_cast<QPushButton*>(made[def].first));
        }
        box.exec();
        for (const auto& [button, result] : made)
            if (box.clickedButton() == button) return result;
        return (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
    }
};

class RealModalRunner : public ModalRunner {
public:
    TModalResult Run(TForm& form) override {
        form.exec();
        return form.ModalResult();
    }
};

class RealFileDialogs : public FileDialogService {
public:
    QString Choose(QWidget* parent, const FileDialogRequest& r) override {
        QFileDialog dialog(parent, r.Title);
        dialog.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(r.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.ConfirmOverwrite);
        if (!r.NameFilters.isEmpty()) dialog.setNameFilters(r.NameFilters);
        const auto suffixOf = [r](const QString& filter) {
            const qsizetype i = r.NameFilters.indexOf(filter);
            const QString suffix = i >= 0 && i < r.Suffixes.size() ? r.Suffixes.at(i) : QString();
            return suffix.isEmpty() ? r.DefaultSuffix : suffix;
        };
        dialog.setDefaultSuffix(r.NameFilters.isEmpty() ? r.DefaultSuffix : suffixOf(r.NameFilters.first()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
        if (!r.FileName.isEmpty()) dialog.selectFile(r.FileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().constFirst();
    }
};

class RealClipboard : public ClipboardService {
public:
    void SetAsText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString AsText() const override { return QGuiApplication::clipboard()->text(); }
};

class RealCursor : public CursorService {
public:
    void SetCursor(TCursor cursor) override {
        if (cursor == current_) return;
        if (current_ != crDefault) QGuiApplication::restoreOverrideCursor();
        current_ = cursor;
        if (cursor == crDefault) return;
        Qt::CursorShape shape = Qt::ArrowCursor;
        switch (cursor) {
        case crHourGlass:
        case crSQLWait: shape = Qt::WaitCursor; break;
        case crNo: shape = Qt::ForbiddenCursor; break;
        case crHandPoint: shape = Qt::PointingHandCursor; break;
        default: break;
        }
        QGuiApplication::setOverrideCursor(QCursor(shape));
    }
    TCursor Cursor() const override { return current_; }

private:
    TCursor current_ = crDefault;
};

template <class Service, class Real>
struct Slot {
    Real real;
    Service* current = nullptr;
    Service& get() { return current ? *current : real; }
    Service* set(Service* s) {
        Service* previous = current;
        current = s;
        return previous;
    }
};

Slot<DialogService, RealDialogs>& dialogs() { static Slot<DialogService, RealDialogs> s; return s; }
Slot<ModalRunner, RealModalRunner>& runner() { static Slot<ModalRunner, RealModalRunner> s; return s; }
Slot<FileDialogService, RealFileDialogs>& fileDialogs() { static Slot<FileDialogService, RealFileDialogs> s; return s; }
Slot<ClipboardService, RealClipboard>& clipboard() { static Slot<ClipboardService, RealClipboard> s; return s; }
Slot<CursorService, RealCursor>& cursor() { static Slot<CursorService, RealCursor> s; return s; }

PrinterDialogService*& printerDialogs() {
    static PrinterDialogService* s = nullptr;
    return s;
}

}  // namespace

DialogService& Dialogs() { return dialogs().get(); }
DialogService* SetDialogs(DialogService* service) { return dialogs().set(service); }
ModalRunner& Modal() { return runner().get(); }
ModalRunner* SetModalRunner(ModalRunner* r) { return runner().set(r); }
FileDialogService& FileDialogs() { return fileDialogs().get(); }
FileDialogService* SetFileDialogs(FileDialogService* service) { return fileDialogs().set(service); }
PrinterDialogService* PrinterDialogs() { return printerDialogs(); }
PrinterDialogService* SetPrinterDialogs(PrinterDialogService* service) {
    PrinterDialogService* previous = printerDialogs();
    printerDialogs() = service;
    return previous;
}
ClipboardService& Clipboard() { return clipboard().get(); }
ClipboardService* SetClipboard(ClipboardService* service) { return clipboard().set(service); }
CursorService& ScreenCursor() { return cursor().get(); }
CursorService* SetScreenCursor(CursorService* service) { return cursor().set(service); }

QString MessageDlgCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return QStringLiteral("Aviso");
    case mtError: return QStringLiteral("Erro");
    case mtInformation: return QStringLiteral("Informação");
    case mtConfirmation: return QStringLiteral("Confirmação");
    case mtCustom: break;
    }
    return Application()->Title;
}

TMsgDlgButtons MessageBoxButtons(int flags) {
    switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL: return mbOK | mbCancel;
    case MB_ABORTRETRYIGNORE: return mbAbort | mbRetry | mbIgnore;
    case MB_YESNOCANCEL: return mbYes | mbNo | mbCancel;
    case MB_YESNO: return mbYes | mbNo;
    case MB_RETRYCANCEL: return mbRetry | mbCancel;
    default: return mbOK;
    }
}

void ShowMessage(const QString& text) {
    MessageRequest r;
    r.kind = MessageKind::ShowMessage;
    r.caption = Application()->Title;
    r.text = text;
    r.type = mtCustom;
    r.buttons = mbOK;
    Dialogs().Show(r);
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx) {
    MessageRequest r;
    r.kind = MessageKind::MessageDlg;
    r.caption = MessageDlgCaption(type);
    r.text = text;
    r.type = type;
    r.buttons = buttons;
    r.helpCtx = helpCtx;
    return Dialogs().Show(r);
}

}  // namespace ui
