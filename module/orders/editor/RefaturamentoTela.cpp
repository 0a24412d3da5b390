/*
 * Takes a report number from a small form, sets up that report's re-invoicing context and opens
 * the order list for the report's client. The context is global and outlives this form, because
 * the order list is opened on it. It is released again when the number finds no report, and when
 * the form class is withdrawn.
 */
#include "module/orders/editor/RefaturamentoTela.h"

#include "module/framework/NumEdit.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/Refaturamento.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/ui/Application.h"

using namespace cortes;

TF_RefaturamentoBoletim::TF_RefaturamentoBoletim(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_RefaturamentoBoletim")) {
    SetCaption(QStringLiteral("Refaturamento de Boletim de Ocorrência"));
    resize(420, 120);
    B_Refaturar = CriaBotao(ToolBar1, QStringLiteral("B_Refaturar"), QStringLiteral("&Refaturar"),
                            QStringLiteral("Abre os pedidos para refaturar o Boletim de Ocorrência"));
    auto* rotulo = new ui::TLabel(this, QStringLiteral("lblBoletim"), QStringLiteral("Boletim de Ocorrência"));
    rotulo->SetBounds(10, 60, 140, 18);
    edtBoletim = new TNumEdit(this, QStringLiteral("edtBoletim"));
    edtBoletim->SetDecimals(0);
    edtBoletim->SetBounds(160, 56, 100, 22);
    rotulo->SetFocusControl(edtBoletim);
    B_Refaturar->OnClick = [this](ui::TObject* s) { B_RefaturarClick(s); };
}

void TF_RefaturamentoBoletim::B_RefaturarClick(ui::TObject*) {
    const double id = edtBoletim->Value();
    AbreContextoBoletim(id);
    // An id of 0 is taken as no stored report. The holders are freed before the message so that no
    // empty context is left behind, and this form stays open for another number.
    if (F_BoletimOcorrencia->IdBoletim() == 0) {
        FechaContextoBoletim();
        Mostra(kMsgSemBoletim);
        return;
    }
    const double cliente = F_BoletimOcorrencia->MainTable.FieldByName("CODIGO_CLIENTE")->AsFloat();
    F_DigitacaoPedido = ui::Application()->CreateForm<TF_DigitacaoPedido>();
    F_DigitacaoPedido->Show();
    // the list's own showing starts in its ordinary mode
    F_DigitacaoPedido->origem = QStringLiteral("BO");
    F_DigitacaoPedido->CODIGO_CLIENTE_REFATURAMENTO = cliente;
    Close();
}

namespace {
ui::TForm* CriaRefaturamento() { return ui::Application()->CreateForm<TF_RefaturamentoBoletim>(); }
}  // namespace

void RegistraFormulariosRefaturamento() {
    ui::RegisterFormClass(QStringLiteral("F_RefaturamentoBoletim"), &CriaRefaturamento);
}

// The context goes as well, because a successful click closes the form and leaves it open.
void RetiraFormulariosRefaturamento() {
    ui::UnregisterFormClass(QStringLiteral("F_RefaturamentoBoletim"));
    FechaContextoBoletim();
}
