// The item editor form behind the detail's item commands: TF_DigitacaoPedidoDetalheProduto,
// created for one add, change or delete and held in F_DigitacaoPedidoDetalheProduto while it
// runs.
#include "module/orders/editor/ItensEditor.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"

namespace {

// Adapter between the item commands and the form: the detail works with TEditorItem alone, and
// calls are passed to the form unchanged. The figures are read from the form at each call, so they
// follow what the user has typed.
class EditorItemProduto : public detalhe::TEditorItem {
public:
    explicit EditorItemProduto(TF_DigitacaoPedidoDetalhe& detalhe) : form_(new TF_DigitacaoPedidoDetalheProduto(&detalhe)) {
        F_DigitacaoPedidoDetalheProduto = form_.get();
    }
    ~EditorItemProduto() override {
        // The form is destroyed while the global pointer still refers to it, and the pointer is
        // cleared afterwards. At most one editor should exist at a time, since a second one would
        // take over the same global.
        form_.reset();
        F_DigitacaoPedidoDetalheProduto = nullptr;
    }
    void NovoRegistro(db::TQuery& itens) override { form_->NovoRegistro(itens); }
    void AlteraRegistro(db::TQuery& itens) override { form_->AlteraRegistro(itens); }
    void ExcluiRegistro(db::TQuery& itens, bool pergunta, int retorno) override {
        form_->ExcluiRegistro(itens, pergunta, retorno);
    }
    double Quantidade() const override { return form_->Quantidade; }
    double MediaQuantidade() const override { return form_->MediaQuantidade; }
    double MediaPeso() const override { return form_->MediaPeso; }
    double xPeso() const override { return form_->xPeso; }
    double Media() const override { return form_->vMedia; }
    QString vUnidadeMedida() const override { return form_->vUnidadeMedida; }
    int vVisualizaCriterioFat() const override { return form_->vVisualizaCriterioFat; }
    double EstoqueDisponivel(bool porUnidade) const override {
        db::TQuery& q = form_->Q_Estoque_venda;
        // No open stock query, no row or no such column all count as 0 available, which the caller
        // treats as a shortage for any positive quantity.
        if (!q.Active() || q.IsEmpty()) return 0;
        db::TField* f = q.FindField(porUnidade ? "DISPONIVEL_CAIXA" : "DISPONIVEL_PESO");
        return f ? f->AsFloat() : 0;
    }
    bool Visivel() const override { return form_->isVisible(); }
    // The editor's checks, which the detail's item check calls.
    void validaTabelaPrecoItem() override { form_->validaTabelaPrecoItem(form_->cmbTabelaPreco); }
    void VerificaExpedicao() override { form_->VerificaExpedicao(); }
    bool ValidaPermissaoUsuario(double comissao) override { return form_->ValidaPermissaoUsuario(comissao); }
    void FocaEditAposMensagem(const QString& controle) override {
        // An unknown name or a component that is not a control gives null and is ignored, so a
        // refusal still ends normally when the field cannot take the focus.
        auto* c = dynamic_cast<ui::TControl*>(form_->FindComponent(controle));
        if (c && c->CanFocus()) c->SetFocus();
    }

private:
    std::unique_ptr<TF_DigitacaoPedidoDetalheProduto> form_;
};

}  // namespace

// The commands create their editor through this replaceable function and check the result for
// null, so another TEditorItem can be supplied without changing them.
std::function<std::unique_ptr<detalhe::TEditorItem>(TF_DigitacaoPedidoDetalhe&)> TF_DigitacaoPedidoDetalhe::CriaEditorItem =
    [](TF_DigitacaoPedidoDetalhe& d) -> std::unique_ptr<detalhe::TEditorItem> { return std::make_unique<EditorItemProduto>(d); };
