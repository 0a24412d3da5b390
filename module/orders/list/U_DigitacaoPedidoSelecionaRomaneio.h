#pragma once
// TF_DigitacaoPedidoSelecionaRomaneio ("Selecione o Romaneio"): picks an existing load list for
// the orders being added, instead of a new one. A list qualifies while it has no seal number
// and is at most 90 days old, its creator belongs to the team of one of its orders (or to its
// region), and it is of the company chosen in the order list. The choice is written into the
// assignment screen that opened the dialog (its owner).
#include "module/framework/C_Single_Form5.h"
#include "module/framework/NumEdit.h"
#include "platform/ui/Controls.h"

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoSelecionaRomaneio(QWidget* owner = nullptr);
    ~TF_DigitacaoPedidoSelecionaRomaneio() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoSelecionaRomaneio"); }

    ui::TLabel* Label1;  // "Romaneio"
    TNumEdit* NumEdit1;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton3;  // "&Cancel"

    QString vFiltroDigitacaoPedido = QStringLiteral("R");
    bool cancela = true;
    // The company whose lists are offered (the order list's).
    double CodigoEmpresa = 0;

    void FormCreate(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);

private:
    QString SqlQualificados() const;
};
