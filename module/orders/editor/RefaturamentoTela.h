#pragma once
// TF_RefaturamentoBoletim: the way into re-invoicing a stored returned-goods report as the
// report screens (not this module's) take it: the report's context set up (Refaturamento.h)
// and the order list opened in re-invoicing mode (origin "BO") for the report's client. No
// path of the module shows it; a program that opens screens by name does
// (RegistraFormulariosRefaturamento).
#include "module/framework/C_Single_Form5.h"
#include "platform/ui/Controls.h"

class TNumEdit;

class TF_RefaturamentoBoletim : public TF_Single_Form5 {
public:
    explicit TF_RefaturamentoBoletim(QWidget* owner = nullptr);
    QString ClassName() const override { return QStringLiteral("TF_RefaturamentoBoletim"); }

    TNumEdit* edtBoletim;
    ui::TSpeedButton* B_Refaturar;
    void B_RefaturarClick(ui::TObject* Sender);
};

void RegistraFormulariosRefaturamento();
void RetiraFormulariosRefaturamento();
