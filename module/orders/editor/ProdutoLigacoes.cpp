// What the item editor takes from the order detail and the lookup dialog: the price tables an
// item may use, the order's changeability and the lookups with bound values.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"

// The detail's tables of kind "P", with their bound values.
QString TF_DigitacaoPedidoDetalheProduto::TabelasPrecoDoItem() {
    parametrosTabelas_.clear();
    if (!detalhe_) return QString();
    const TSqlPesquisa p = detalhe_->alimentaSqlTabelaPreco(QStringLiteral("P"));
    for (const TValorPesquisa& v : p.Parametros) parametrosTabelas_.push_back({v.Nome, v.Valor});
    return p.Sql;
}

void TF_DigitacaoPedidoDetalheProduto::LigaParametrosTabelasPreco() {
    for (const auto& [nome, valor] : parametrosTabelas_) Q_TabelaPreco.ParamByName(nome)->SetValue(valor);
}

bool TF_DigitacaoPedidoDetalheProduto::PedidoAlteravel() { return detalhe_ && detalhe_->alterarPedido(); }

base::Variant TF_DigitacaoPedidoDetalheProduto::Pesquisa(const QString& sql, const TParametros& parametros,
                                                         int ResultField, int DefaultField, int DefaultOperator,
                                                         int Style) {
    TSqlPesquisa p;
    p.Sql = sql;
    for (const auto& [nome, valor] : parametros) p.Parametros.push_back({nome, valor});
    return F_PesquisaGlobal5->Open(p, ResultField, DefaultField, DefaultOperator, pgStyle(Style));
}
