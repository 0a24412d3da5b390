#include "module/framework/U_MotivoSintegra.h"

#include "platform/ui/Services.h"

TF_MotivoSintegra* F_MotivoSintegra = nullptr;

TF_MotivoSintegra::TF_MotivoSintegra(QWidget* owner) : TF_Single_Form5(owner, QStringLiteral("F_MotivoSintegra")) {
    SetCaption(QStringLiteral("Motivo para Liberação do Pedido"));
    resize(480, 260);
    B_Sair->SetCaption(QStringLiteral("&Ok"));
    B_Sair->SetHint(QStringLiteral("Ok e Fechar a tela"));
    SpeedButton1 = CriaBotao(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"));
    Memo1 = new ui::TMemo(this, QStringLiteral("Memo1"));
    Memo1->SetAlign(ui::alClient);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };

    if (!F_MotivoSintegra) F_MotivoSintegra = this;
}

TF_MotivoSintegra::~TF_MotivoSintegra() {
    if (F_MotivoSintegra == this) F_MotivoSintegra = nullptr;
}

void TF_MotivoSintegra::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    ok = false;
}

void TF_MotivoSintegra::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    // A reason of blanks only is no reason.
    if (ok && Memo1->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Informe um Motivo!"), ui::mtWarning, ui::mbOK);
        ok = false;
        Action = ui::caNone;
    }
}

void TF_MotivoSintegra::B_SairClick(ui::TObject*) {
    ok = true;
    if (Modal()) SetModalResult(ui::mrOk);
    else Close();
}

void TF_MotivoSintegra::SpeedButton1Click(ui::TObject*) {
    ok = false;
    Close();
}
