/*
 * Builds a window that lists products in a read-only grid and lets the user add or remove them one
 * at a time. The list query is opened whenever the form is shown. Each button handler writes
 * through a separate query in its own transaction, then closes and opens the list query, so the
 * grid shows what the database returns and not a locally edited copy.
 */
#include "module/orders/editor/U_LiberacaoPrecoProdutoPadrao.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/LiberacaoMensagens.h"
#include "module/orders/editor/LiberacaoSql.h"
#include "module/orders/editor/U_LiberacaoPrecoDetalhe.h"
#include "platform/db/TransactionScope.h"

using namespace liberacao;

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProdutoPadrao")) {
    SetCaption(QStringLiteral("Produtos Padrão"));
    resize(560, 420);
    auto* lateral = new ui::TPanel(this, QStringLiteral("PanelBotoes"));
    lateral->SetAlign(ui::alRight);
    lateral->SetWidth(120);
    lateral->SetBevelOuter(ui::bvNone);
    B_Adiciona = new ui::TButton(lateral, QStringLiteral("B_Adiciona"), QStringLiteral("&Adiciona"));
    B_Adiciona->SetBounds(8, 8, 104, 26);
    B_Exclui = new ui::TButton(lateral, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"));
    B_Exclui->SetBounds(8, 40, 104, 26);
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_ProdutosPadrao);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 90);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    Q_ProdutosPadrao.Name = QStringLiteral("Q_ProdutosPadrao");
    Q_ProdutosPadrao.DatabaseName = kDataBase;
    Q_ProdutosPadrao.SQL.SetText(kSqlProdutosPadrao);
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Adiciona->OnClick = [this](ui::TObject* s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
}

TF_LiberacaoPrecoProdutoPadrao::~TF_LiberacaoPrecoProdutoPadrao() = default;

void TF_LiberacaoPrecoProdutoPadrao::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(ui::TObject*) {
    const base::Variant codigo = Pesquisa(this, kSqlPesquisaProdutosNaoPadrao, 1, 2, 1);
    // With a null code there is nothing to insert, so the handler leaves before it creates a query
    // or starts a transaction.
    if (codigo.isNull()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlProdutoPadraoInsere);
    q->ParamByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(codigo.toString());
    {
        // The braces end the transaction scope before the list is reopened, so the reread comes
        // after the commit.
        db::TransactionScope transacao(*q->Database());
        q->ExecSQL();
        transacao.Commit();
    }
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(ui::TObject*) {
    // Both tests come before the question, so the user is not asked to confirm a removal when
    // there is no current row.
    if (!Q_ProdutosPadrao.Active() || Q_ProdutosPadrao.IsEmpty()) return;
    if (Mostra(kMsgExcluirRegistro) != ui::mrYes) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlProdutoPadraoExclui);
    // The row is removed by SEQUENCIAL_PRODUTO, a query field that has no grid column; the insert
    // works from the product code instead.
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(Q_ProdutosPadrao.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    {
        db::TransactionScope transacao(*q->Database());
        q->ExecSQL();
        transacao.Commit();
    }
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}
