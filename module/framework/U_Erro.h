#pragma once
// TF_Erro: where every exception that escapes a handler of the module ends (DBSync makes
// Translate the application's exception handler). The user sees the wording the database's
// error package gives for the exception's text; the text itself is kept as technical detail
// that "Copiar informações técnicas" copies.
//
// An exception whose text holds "CTB_ONLINE" (exactly so) announces inconsistencies of the
// on-line accounting instead: they are recorded, listed in
// TF_ProcessarContabilizacaoInconsistencia when there are any, and cleared; this dialog is
// not shown then.
#include "module/framework/LangDispatcher.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

class TF_Erro : public ui::TForm {
public:
    explicit TF_Erro(QWidget* owner = nullptr);
    ~TF_Erro() override;

    QString ClassName() const override { return QStringLiteral("TF_Erro"); }

    ui::TImage* Image1;  // background
    ui::TImage* Image2;  // icon
    ui::TMemo* Memo1;
    ui::TSpeedButton* SpeedButton1;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Copiarinformaestcnicas1;
    ui::TMenuItem* Fechar1;
    TsiLang siLang;

    // The application's exception handler.
    void Translate(ui::TObject* Sender, const base::Exception& E);
    void SpeedButton1Click(ui::TObject* Sender);
    void Copiarinformaestcnicas1Click(ui::TObject* Sender);

    // The technical text of the last exception shown.
    const QString& MensagemTecnica() const { return sMensagemTecnica; }

private:
    void ProcessaInconsistenciasContabeis();
    QString sMensagemTecnica;
};

extern TF_Erro* F_Erro;
