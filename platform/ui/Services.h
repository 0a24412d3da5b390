#pragma once
// The services through which screens talk to the user outside their own forms: message boxes,
// modal forms, the clipboard and the mouse cursor. Each has a real implementation and can be
// replaced (tests install scripted ones, see Scripted.h).
#include "platform/ui/Types.h"

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace ui {

class TForm;

// ------------------------------------------------------------------ messages
enum class MessageKind { ShowMessage, MessageDlg, MessageBox };

struct MessageRequest {
    MessageKind kind = MessageKind::ShowMessage;
    QString caption;
    QString text;
    TMsgDlgType type = mtInformation;   // MessageDlg
    TMsgDlgButtons buttons = mbOK;      // MessageDlg and ShowMessage
    int flags = MB_OK;                  // MessageBox: MB_ buttons | MB_ icon | MB_DEFBUTTON
    int helpCtx = 0;
};

// Shows one message and returns the button chosen: a modal result for MessageDlg, an ID for
// MessageBox (the same numbers), mrOk for ShowMessage.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int Show(const MessageRequest& request) = 0;
};

DialogService& Dialogs();
// Installs a service (nullptr: the real one) and returns the previous one.
DialogService* SetDialogs(DialogService* service);

void ShowMessage(const QString& text);
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx = 0);
// The caption MessageDlg shows for a type ("Aviso", "Erro", ...).
QString MessageDlgCaption(TMsgDlgType type);
// The buttons a MessageBox offers for its flags, as a set of mb values.
TMsgDlgButtons MessageBoxButtons(int flags);

// ------------------------------------------------------------------ modal forms
// Runs a form modally until its ModalResult is set; returns it.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual TModalResult Run(TForm& form) = 0;
};

ModalRunner& Modal();
ModalRunner* SetModalRunner(ModalRunner* runner);

// ------------------------------------------------------------------ file dialogs
// A question for a file to save or open. NameFilters in Qt's form ("Excel XLSX (*.xlsx)"),
// Suffixes the extension each filter gives a name typed without one (empty: DefaultSuffix).
struct FileDialogRequest {
    bool Save = true;
    QString Title;
    QStringList NameFilters;
    QStringList Suffixes;
    QString DefaultSuffix;
    QString FileName;              // the name (or folder) suggested
    bool ConfirmOverwrite = true;  // false: the caller asks about replacing a file itself
};

// Returns the chosen path, empty when the user cancels.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual QString Choose(QWidget* parent, const FileDialogRequest& request) = 0;
};

FileDialogService& FileDialogs();
FileDialogService* SetFileDialogs(FileDialogService* service);

// ------------------------------------------------------------------ printer choice
// Chooses the printer of a print job as the print dialog does: the device or a file to print
// to (a PDF when the printer's output format says so) and the pages (1-based, 0 = all).
// False: cancelled. None is installed by default: the print outputs then run their own dialog.
class PrinterDialogService {
public:
    virtual ~PrinterDialogService() = default;
    virtual bool Choose(QPrinter& printer, int pageCount, int& fromPage, int& toPage, QWidget* parent) = 0;
};

// The installed service, or nullptr.
PrinterDialogService* PrinterDialogs();
PrinterDialogService* SetPrinterDialogs(PrinterDialogService* service);

// ------------------------------------------------------------------ clipboard
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void SetAsText(const QString& text) = 0;
    virtual QString AsText() const = 0;
};

ClipboardService& Clipboard();
ClipboardService* SetClipboard(ClipboardService* service);

// ------------------------------------------------------------------ cursor
class CursorService {
public:
    virtual ~CursorService() = default;
    virtual void SetCursor(TCursor cursor) = 0;
    virtual TCursor Cursor() const = 0;
};

CursorService& ScreenCursor();
CursorService* SetScreenCursor(CursorService* service);

// Shows a cursor for one scope and puts the previous one back on every path.
class TCursorScope {
public:
    explicit TCursorScope(TCursor cursor = crHourGlass) : previous_(ScreenCursor().Cursor()) {
        ScreenCursor().SetCursor(cursor);
    }
    ~TCursorScope() { ScreenCursor().SetCursor(previous_); }
    TCursorScope(const TCursorScope&) = delete;
    TCursorScope& operator=(const TCursorScope&) = delete;

private:
    TCursor previous_;
};

}  // namespace ui
