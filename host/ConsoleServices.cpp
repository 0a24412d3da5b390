#include "host/ConsoleServices.h"

#include "platform/ui/Form.h"

namespace host {

namespace {

// The buttons in the order a message box lists them (MB_DEFBUTTONn counts in this order).
const std::pair<ui::TMsgDlgButtons, int> kButtonOrder[] = {
    {ui::mbYes, ui::mrYes},       {ui::mbNo, ui::mrNo},         {ui::mbOK, ui::mrOk},
    {ui::mbAbort, ui::mrAbort},   {ui::mbRetry, ui::mrRetry},   {ui::mbIgnore, ui::mrIgnore},
    {ui::mbCancel, ui::mrCancel}, {ui::mbAll, ui::mrAll},       {ui::mbNoToAll, ui::mrNoToAll},
    {ui::mbYesToAll, ui::mrYesToAll}, {ui::mbClose, ui::mrClose},
};

}  // namespace

ui::TMsgDlgButtons OfferedButtons(const ui::MessageRequest& r) {
    if (r.kind == ui::MessageKind::MessageBox) return ui::MessageBoxButtons(r.flags);
    if (r.kind == ui::MessageKind::ShowMessage) return ui::mbOK;
    return r.buttons ? r.buttons : ui::mbOK;
}

int DefaultAnswer(const ui::MessageRequest& r) {
    const ui::TMsgDlgButtons offered = OfferedButtons(r);
    std::vector<int> results;
    for (const auto& [button, result] : kButtonOrder)
        if (offered & button) results.push_back(result);
    if (results.empty()) return ui::mrOk;
    if (r.kind == ui::MessageKind::MessageBox) {
        const size_t n = size_t((r.flags >> 8) & 0x3);
        return n < results.size() ? results[n] : results.front();
    }
    if (offered & ui::mbOK) return ui::mrOk;
    if (offered & ui::mbYes) return ui::mrYes;
    return results.front();
}

QString FormLine(const ui::TForm& f) {
    return QStringLiteral("%1 (%2) \"%3\"").arg(f.objectName(), f.ClassName(), f.Caption());
}

ConsoleDialogs::ConsoleDialogs(QTextStream& out) : out_(out), previous_(ui::SetDialogs(this)) {}
ConsoleDialogs::~ConsoleDialogs() { ui::SetDialogs(previous_); }

int ConsoleDialogs::Show(const ui::MessageRequest& r) {
    out_ << "Mensagem";
    if (!r.caption.isEmpty()) out_ << " [" << r.caption << "]";
    out_ << ": " << r.text << "\n";
    out_.flush();
    return DefaultAnswer(r);
}

ConsoleModalRunner::ConsoleModalRunner(QTextStream& out) : out_(out), previous_(ui::SetModalRunner(this)) {}
ConsoleModalRunner::~ConsoleModalRunner() { ui::SetModalRunner(previous_); }

ui::TModalResult ConsoleModalRunner::Run(ui::TForm& form) {
    out_ << "Formulário modal: " << FormLine(form) << "\n";
    out_.flush();
    return ui::mrCancel;
}

}  // namespace host
