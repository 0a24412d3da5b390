// The order list's three lookups (customer, sales team, sales region): each opens the module's
// lookup in word-search style; a chosen code goes into the search box and the box's exit step
// shows its name.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/list/PedidoListaSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"

#include <memory>

namespace {

// The module's lookup, or one of the list's own while none was created (a test, a host that
// did not load the module's forms).
base::Variant Pesquisa(QWidget* dono, const QString& sql) {
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
    if (!p) {
        propria = std::make_unique<TF_PesquisaGlobal5>(dono);
        p = propria.get();
    }
    return p->Open(sql, 1, 2, 1, pgWordSearch);
}

}  // namespace

void TF_DigitacaoPedido::EscolhePesquisa(const QString& sql) {
    const base::Variant escolhido = Pesquisa(this, sql);
    if (escolhido.isNull()) return;
    Word_Search->SetText(escolhido.toString());
    Word_SearchExit(Word_Search);
}

void TF_DigitacaoPedido::btnPesquisaClienteClick(ui::TObject*) {
    const bool razao = !Q_Empresa.IsEmpty() && Q_Empresa.FieldByName("TIPO_NOME_CLIENTE")->AsString() == QStringLiteral("R");
    EscolhePesquisa(razao ? pedidos::kSqlPesquisaClienteRazao : pedidos::kSqlPesquisaClienteFantasia);
}

void TF_DigitacaoPedido::btnPesqEquipeVendasClick(ui::TObject*) { EscolhePesquisa(pedidos::kSqlPesquisaEquipe); }

void TF_DigitacaoPedido::btnPesqRegiaoVendaClick(ui::TObject*) {
    BuscaPermissaoUsuario();
    const bool todas =
        !Q_VerificaPermissao.IsEmpty() && Q_VerificaPermissao.FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
    EscolhePesquisa(todas ? pedidos::kSqlPesquisaRegiaoTodas : pedidos::kSqlPesquisaRegiaoUsuario);
}
