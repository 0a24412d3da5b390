/*
 * Declares a window with a read-only grid on one query and two buttons that add a product or
 * remove the current one; showing the form and either write reopen that query.
 */
#pragma once
// TF_LiberacaoPrecoProdutoPadrao ("Produtos Padrão"): the standard products of the price
// release worksheet (TORQA_VEN.LIBERACAO_PRECO_PRODUTO), which the worksheet always lists.
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
public:
    explicit TF_LiberacaoPrecoProdutoPadrao(QWidget* owner = nullptr);
    ~TF_LiberacaoPrecoProdutoPadrao() override;

    QString ClassName() const override { return QStringLiteral("TF_LiberacaoPrecoProdutoPadrao"); }

    ui::TDBGrid* DBGrid1;
    ui::TButton* B_Adiciona;
    ui::TButton* B_Exclui;
    db::TQuery Q_ProdutosPadrao;
    // Takes the address of the query, so it stays declared after it: built later, destroyed
    // earlier.
    db::TDataSource DS_ProdutosPadrao{&Q_ProdutosPadrao};

    void FormShow(ui::TObject* Sender);
    void B_AdicionaClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
};
