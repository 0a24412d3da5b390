#pragma once
// TF_LiberacaoPrecoProduto ("Planilha de Liberação", PRG #6575): price releases for many
// products at once. The user picks company, client, representative, price table, payment
// condition, the chain flag and a validity period; the grid lists the standard products (at
// the table's least price) and the releases of the period; each posted row is written at once
// (every matching release of the period, or a new one), in one transaction.
#include "module/framework/C_Single_Form5.h"
#include "module/framework/NumEdit.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Types.h"

class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
public:
    explicit TF_LiberacaoPrecoProduto(QWidget* owner = nullptr);
    ~TF_LiberacaoPrecoProduto() override;

    QString ClassName() const override { return QStringLiteral("TF_LiberacaoPrecoProduto"); }

    // --- header
    ui::TPanel* PanelCabecalho;
    ui::TDBLookupComboBox* dblEmpresa;
    TNumEdit* NumEdit2;   // client entity code
    ui::TSpeedButton* SpeedButton8;
    ui::TLabel* Label5;
    TNumEdit* NumEdit1;   // representative entity code
    ui::TSpeedButton* SpeedButton2;
    ui::TLabel* Label2;
    ui::TEdit* NumEdit3;  // table number
    ui::TSpeedButton* SpeedButton3;
    ui::TLabel* Label6;
    ui::TEdit* NumEdit4;  // condition code
    ui::TSpeedButton* SpeedButton4;
    ui::TLabel* Label9;
    ui::TCheckBox* CheckBox1;  // "Rede"
    ui::TDateEdit* AdrockDateTimeEdit1;
    ui::TDateEdit* AdrockDateTimeEdit2;
    ui::TButton* b_execute;
    ui::TMenuItem* Execute1;
    // --- grid
    ui::TDBGrid* DTVProduto;
    ui::TDBGrid* cxGrid3;  // the same grid (the grid pack and its view are one here)
    ui::TButton* B_Adiciona;
    ui::TButton* B_Exclui;
    ui::TButton* b_produtos;
    ui::TPanel* Panel1;
    ui::TLabel* Label_Panel1;

    db::TQuery QEmpresa;
    db::TDataSource DSEmpresa{&QEmpresa};
    db::TQuery Q_Produtos;
    db::TUpdateSQL UPD_Produtos;
    db::TDataSource DS_Produtos{&Q_Produtos};
    db::TQuery Q_Parametros;
    db::TQuery Q_Entidade;

    // --- handlers
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton8Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void NumEdit1Exit(ui::TObject* Sender);
    void NumEdit2Exit(ui::TObject* Sender);
    void NumEdit3Exit(ui::TObject* Sender);
    void NumEdit4Exit(ui::TObject* Sender);
    void b_executeClick(ui::TObject* Sender);
    void b_produtosClick(ui::TObject* Sender);
    void AdrockDateTimeEdit2Exit(ui::TObject* Sender);
    void dblEmpresaClick(ui::TObject* Sender);
    void CheckBox1Click(ui::TObject* Sender);
    void B_AdicionaClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void Q_ProdutosBeforeOpen(db::TDataSet* DataSet);
    void Q_ProdutosAfterOpen(db::TDataSet* DataSet);
    void Q_ProdutosAfterScroll(db::TDataSet* DataSet);
    void Q_ProdutosAfterInsert(db::TDataSet* DataSet);
    void Q_ProdutosAfterDelete(db::TDataSet* DataSet);
    void Q_ProdutosBeforePost(db::TDataSet* DataSet);
    void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(ui::TObject* Sender);
    void DTVProdutoCODIGO_PRODUTOPropertiesValidate(db::TField* Sender);
    void DTVProdutoPESO_MINIMOPropertiesValidate(db::TField* Sender);
    void DTVProdutoKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DTVProdutoFocusedItemChanged();

    // The choices of the header (0: nothing chosen).
    double v_codigo_representante = 0;
    double v_codigo_cliente = 0;
    double v_sequencial_tabela_preco = 0;
    double v_sequencial_condicao_pagamento = 0;
    double v_codigo_empresa = 0;
    double v_variacao_unidade_vendida = 0;

private:
    void CarregaPrecoMinimo();
    double Empresa() const;
    bool Escolhidos() const;
    bool ParametroAcordo() const;
    void AjustaColunaPeso();
    void PostaPendente();
    bool carregando_ = false;
};
