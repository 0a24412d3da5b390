#pragma once
// What the order detail needs of the item editor while an add, change or delete command runs:
// the record-editor entry points on the detail's item query, the figures the item checks and
// the shortfall notice read, and the editor's own checks. The detail creates one per command
// through TF_DigitacaoPedidoDetalhe::CriaEditorItem and frees it when the command ends.
//
// The averages are numbers, as the editor computed them: the item checks never read a label's
// text back (an average shown as "1.234,500" is 1234.5, not 1).
#include <QString>

namespace db {
class TQuery;
}

namespace detalhe {

class TEditorItem {
public:
    virtual ~TEditorItem() = default;

    // The record editor on the detail's item query (modal; the editor posts the row).
    virtual void NovoRegistro(db::TQuery& itens) = 0;
    virtual void AlteraRegistro(db::TQuery& itens) = 0;
    virtual void ExcluiRegistro(db::TQuery& itens, bool pergunta, int retorno) = 0;

    // Figures of the item being edited.
    virtual double Quantidade() const = 0;        // the item's quantity when the editor opened
    virtual double MediaQuantidade() const = 0;   // average number of units
    virtual double MediaPeso() const = 0;         // total weight
    virtual double xPeso() const = 0;             // average weight per unit
    virtual double Media() const = 0;             // the average the editor shows (lbMedia)
    virtual QString vUnidadeMedida() const = 0;
    virtual int vVisualizaCriterioFat() const = 0;
    // Available stock of the product (Q_Estoque_venda): boxes for a unit item, else weight;
    // 0 when the editor has no stock row.
    virtual double EstoqueDisponivel(bool porUnidade) const = 0;
    virtual bool Visivel() const = 0;

    // The editor's checks and focus (each shows its own message).
    virtual void validaTabelaPrecoItem() = 0;
    virtual void VerificaExpedicao() = 0;
    virtual bool ValidaPermissaoUsuario(double comissao) = 0;
    // Focus back on the editor's control of that name after a message, when it can take it.
    virtual void FocaEditAposMensagem(const QString& controle) = 0;
};

}  // namespace detalhe
