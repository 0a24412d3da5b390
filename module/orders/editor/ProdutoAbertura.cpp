// The item editor's opening, closing, tool bar and Enter key.
#include "module/framework/C_Global_Form5.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/base/Exceptions.h"

void TF_DigitacaoPedidoDetalheProduto::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    CriaDialogoExportacao();
    PnlItemPedidoCampanhaFIFO->Hide();
}

void TF_DigitacaoPedidoDetalheProduto::FormDestroy(ui::TObject*) { LiberaDialogoExportacao(); }

void TF_DigitacaoPedidoDetalheProduto::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    PageControl1->SetActivePage(TabSheet1);
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(ui::TObject* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    PreparaAbaExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
}

void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key) {
    TF_DetailGrid5::FormKeyPress(Sender, Key);
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(ui::TObject* Sender) { TF_DetailGrid5::B_NovoClick(Sender); }
void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(ui::TObject* Sender) { TF_DetailGrid5::B_GravaClick(Sender); }
void TF_DigitacaoPedidoDetalheProduto::B_SairClick(ui::TObject* Sender) { TF_DetailGrid5::B_SairClick(Sender); }
void TF_DigitacaoPedidoDetalheProduto::Novo1Click(ui::TObject* Sender) {
    if (B_Novo->Enabled()) TF_DetailGrid5::Novo1Click(Sender);
}
void TF_DigitacaoPedidoDetalheProduto::Grava1Click(ui::TObject* Sender) {
    if (B_Grava->Enabled()) TF_DetailGrid5::Grava1Click(Sender);
}
