// The order detail's product cuts: the check before a cut, the cut dialog and the list of
// cuts, each opened modally and released, the items reloaded afterwards on every path.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/CortesSql.h"
#include "module/orders/editor/U_DigitacaoPedidoCorteProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoListaCortesProdutos.h"
#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/base/Exceptions.h"

#include <QDebug>

#include <memory>

using namespace cortes;

namespace {

// Reloads the items and the client's credit when it goes, whatever the dialog did.
struct RecarregaItens {
    TF_DigitacaoPedidoDetalhe& detalhe;
    ~RecarregaItens() {
        try {
            detalhe.AbreItens();
            detalhe.AbreCreditoCliente();
        } catch (const std::exception& e) {
            // the dialog's own failure (if any) is the one the user must see
            qWarning() << "items could not be reloaded:" << e.what();
        }
    }
};

}  // namespace

void TF_DigitacaoPedidoDetalhe::LigaEventosCortes() {
    CriaControlesRefaturamento();
    // "Solicitar Crédito" opens the request forms (set here, after the library's globals are
    // initialised; an opener put in place by its caller stays)
    if (!AbreSolicitacaoCredito) AbreSolicitacaoCredito = [](TF_DigitacaoPedidoDetalhe& d) { AbreSolicitacaoCreditoPedido(d); };
    btnCortarProdutoPedido->OnClick = [this](ui::TObject* s) { btnCortarProdutoPedidoClick(s); };
    btnListaCortesProdutos->OnClick = [this](ui::TObject* s) { btnListaCortesProdutosClick(s); };
    PopupMenu5->Items(4)->OnClick = [this](ui::TObject* s) { btnListaCortesProdutosClick(s); };
    PopupMenu5->Items(5)->OnClick = [this](ui::TObject* s) { btnCortarProdutoPedidoClick(s); };
}

bool TF_DigitacaoPedidoDetalhe::ValidaCorteItem(const QString&, double SequencialItemPedido) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlValidaCorteItem);
    q->ParamByName(QStringLiteral("sequencial_item_pedido"))->SetAsFloat(SequencialItemPedido);
    q->Open();
    if (q->IsEmpty() || q->FieldByName("tem_item_lote")->AsFloat() <= 0) return true;
    Mostra(kMsgCorteEmExpedicao, q->FieldByName("descricao")->AsString());
    return false;
}

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(ui::TObject*) {
    if (!btnCortarProdutoPedido->isEnabled()) return;
    const bool temItem = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
    const double item = temItem ? Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat() : 0;
    const QString nome = temItem ? Q_Item_Pedido.FieldByName("NOME")->AsString() : QString();
    if (!ValidaCorteItem(nome, item)) throw base::EAbort();
    RecarregaItens recarrega{*this};
    std::unique_ptr<TF_DigitacaoPedidoCorteProduto> f(new TF_DigitacaoPedidoCorteProduto(this, DSQ_Item_Pedido));
    F_DigitacaoPedidoCorteProduto = f.get();
    f->ShowModal();
}

QString TF_DigitacaoPedidoDetalhe::ReabreClienteCortes() {
    Q_Cliente.Close();
    for (const auto& [parametro, campo] : {std::pair{"CODIGO_CLIENTE", "CODIGO_CLIENTE"},
                                          std::pair{"CODIGO_ENTIDADE", "CODIGO_ENTIDADE_CLIENTE"},
                                          std::pair{"CODIGO_EMPRESA", "CODIGO_EMPRESA"}})
        if (db::TParam* p = Q_Cliente.Params().FindParam(QString::fromLatin1(parametro))) p->SetValue(Campo(campo));
    Q_Cliente.Open();
    return Q_Cliente.IsEmpty() ? QString() : Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO")->AsString();
}

void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(ui::TObject*) {
    if (!btnListaCortesProdutos->isEnabled()) return;
    TContextoListaCortes c;
    c.CodigoCliente = Campo("CODIGO_CLIENTE").toFloat();
    c.SequencialPedido = Campo("SEQUENCIAL_PEDIDO").toFloat();
    c.ReabreCliente = [this] { return ReabreClienteCortes(); };
    c.UltrapassouLimiteCredito = [this](double v) { return UltrapassouLimiteCredito(v, true); };
    c.UltrapassouLimitePedido = [this](double v) { return UltrapassouLimitePedido(v); };
    c.UltrapassouLimiteDia = [this](double v) { return UltrapassouLimiteDia(v); };
    RecarregaItens recarrega{*this};
    std::unique_ptr<TF_DigitacaoPedidoListaCortesProdutos> f(new TF_DigitacaoPedidoListaCortesProdutos(this, std::move(c)));
    F_DigitacaoPedidoListaCortesProdutos = f.get();
    f->ShowModal();
}
