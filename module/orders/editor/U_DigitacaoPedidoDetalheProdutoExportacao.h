#pragma once
// TF_DigitacaoPedidoDetalheProdutoExportacao ("Detalhe Itens Exportação"): one entry-invoice
// reference of an order item exported indirectly. The item editor creates it when it is
// created and releases it when it is destroyed; each include, change or delete is one
// record-editor call over the editor's Q_ItemPedidoExportacao.
#include "module/framework/C_DetailGrid5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
public:
    explicit TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto& Editor);
    ~TF_DigitacaoPedidoDetalheProdutoExportacao() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalheProdutoExportacao"); }

    ui::TDBEdit* DBEditnota;  // SEQUENCIAL_NOTA_ENTRADA ("Chave Nota de Entrada")
    ui::TButton* btnNE;
    ui::TDBEdit* DBEditRE;    // NUMERO_RE
    ui::TDBEdit* DBEditqtd;   // QUANTIDADE_EXPORTADA
    ui::TDBText* DBTextNota;        // nota_entrada
    ui::TDBText* DBTextSerie;       // SERIE
    ui::TDBText* DBTextDataEntrada; // data_entrada
    ui::TDBText* DBTextFornecedor;  // FORNECEDOR

    void btnNEClick(ui::TObject* Sender);
    void DBEditnotaExit(ui::TObject* Sender);
    void DBEditnotaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);

private:
    TF_DigitacaoPedidoDetalheProduto& editor_;
};

extern TF_DigitacaoPedidoDetalheProdutoExportacao* F_DigitacaoPedidoDetalheProdutoExportacao;
