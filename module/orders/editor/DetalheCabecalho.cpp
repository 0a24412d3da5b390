#include "module/orders/editor/DetalheCabecalho.h"

#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"

#include <QObject>

namespace {

// A child object of the screen, so it lives exactly as long as the screen does.
class CabecalhoDetalhe final : public QObject, public IDetalhePedidoCabecalho {
public:
    explicit CabecalhoDetalhe(TF_DigitacaoPedidoDetalhe& d) : QObject(&d), d_(d) {}

    double promocional_ate() const override { return d_.promocional_ate; }
    double especial_ate() const override { return d_.especial_ate; }
    double financeiro_ate() const override { return d_.financeiro_ate; }
    int especie_pagamento_cliente() const override { return d_.especie_pagamento_cliente; }
    bool modifica_item() const override { return d_.modifica_item; }
    void SetCategoria_OK(bool ok) override { d_.Categoria_OK = ok; }

    bool NumeroReservadoVisivel() const override { return d_.pnlNumeroReservado->Visible(); }
    bool TabelaPrecoHabilitada() const override { return d_.B_TabelaPreco->Enabled(); }
    // The screen has no delivery-place chooser yet: the header keeps the place it holds.
    base::Variant LocalEntregaEscolhido() const override {
        if (!d_.MainTable) return base::Variant();
        return d_.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->Value();
    }
    bool ExportacaoVisivel() const override { return d_.Tab_Exp->TabVisible(); }
    bool TemItens() const override { return d_.Q_Item_Pedido.Active() && !d_.Q_Item_Pedido.IsEmpty(); }
    bool NotaDevolucaoVisivel() const override { return d_.pnlNotaDevolucao->Visible(); }

    void Foca(TFoco foco) override {
        switch (foco) {
        case TFoco::Categoria: foca(d_.DBEdit3); break;
        case TFoco::EquipeVenda: foca(d_.dbEquipeVenda); break;
        case TFoco::Representante:
            if (!foca(d_.DBEdit1)) foca(d_.PageControl1);
            break;
        case TFoco::EspeciePagamento:
            d_.DBEdit11->SetEnabled(true);
            d_.DBEdit11->SetColor(ui::clWindow);
            foca(d_.DBEdit11);
            break;
        case TFoco::PortoOrigem:
            if (d_.PageControl1->PageCount() > 5) d_.PageControl1->SetActivePageIndex(5);
            break;
        case TFoco::NotaDevolucao: foca(d_.DBNotaDevolucao); break;
        case TFoco::DataEntrega:
            d_.CheckBox1->SetChecked(true);
            foca(d_.AdrockDBDateTimeEdit1);
            break;
        }
    }

    void MostraSituacaoSefaz(const QString& texto, bool habilitaPedido) override {
        d_.txtSituacaoConsultaSefaz->SetCaption(texto);
        d_.btnHabilitaPedido->SetEnabled(habilitaPedido);
    }
    // The remittance page's situation panel comes with that page; nothing to show until then.
    void MostraRemessaNegativada(bool) override {}

    bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem) override {
        return d_.UltrapassouLimiteCredito(valorPendente, atualizaItem);
    }
    bool UltrapassouLimitePedido(double valorPendente) override { return d_.UltrapassouLimitePedido(valorPendente); }
    bool ativaConsultaSEFAZ(double categoriaPedido) override { return d_.ativaConsultaSEFAZ(categoriaPedido); }

private:
    // A control that cannot take the focus is passed over.
    static bool foca(ui::TControl* c) {
        if (!c || !c->CanFocus()) return false;
        c->SetFocus();
        return true;
    }

    TF_DigitacaoPedidoDetalhe& d_;
};

}  // namespace

IDetalhePedidoCabecalho& CabecalhoDoDetalhe(TF_DigitacaoPedidoDetalhe& detalhe) {
    for (QObject* o : detalhe.children())
        if (auto* c = dynamic_cast<CabecalhoDetalhe*>(o)) return *c;
    return *new CabecalhoDetalhe(detalhe);
}
