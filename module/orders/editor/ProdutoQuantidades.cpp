// The item editor's quantities, units, averages, stock figures and FIFO campaigns.
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/base/Exceptions.h"

namespace {

void FormatoEstoque(db::TDataSet* d, const char* a, const char* b) {
    for (const char* nome : {a, b})
        if (db::TField* f = d->FindField(nome)) f->DisplayFormat = QStringLiteral(",0.000");
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::Q_Estoque_vendaAfterOpen(db::TDataSet* DataSet) {
    FormatoEstoque(DataSet, "DISPONIVEL_CAIXA", "DISPONIVEL_PESO");
}

void TF_DigitacaoPedidoDetalheProduto::Q_DisponibilidadeAfterOpen(db::TDataSet* DataSet) {
    FormatoEstoque(DataSet, "DISPONIVEL", "DISPONIVEL_PESO");
}
