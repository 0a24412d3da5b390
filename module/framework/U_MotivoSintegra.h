#pragma once
// TF_MotivoSintegra ("Motivo para Liberação do Pedido"): asks the reason of a release. "&Ok"
// (also Esc) confirms and is refused while the reason is blank; "&Cancelar" and the close box
// leave without one. The caller reads `ok` and, when it is set, the reason in Memo1.
#include "module/framework/C_Single_Form5.h"

class TF_MotivoSintegra : public TF_Single_Form5 {
public:
    explicit TF_MotivoSintegra(QWidget* owner = nullptr);
    ~TF_MotivoSintegra() override;

    QString ClassName() const override { return QStringLiteral("TF_MotivoSintegra"); }

    ui::TSpeedButton* SpeedButton1;
    ui::TMemo* Memo1;

    bool ok = false;

    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void B_SairClick(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
};

extern TF_MotivoSintegra* F_MotivoSintegra;
