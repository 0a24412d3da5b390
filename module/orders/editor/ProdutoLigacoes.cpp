// What the item editor takes from the order detail and the lookup dialog: the price tables an
// item may use, the order's changeability and the lookups with bound values.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"

// The representative's price tables, each value bound.
QString TF_DigitacaoPedidoDetalheProduto::TabelasPrecoDoItem() {
    parametrosTabelas_.clear();
    parametrosTabelas_.push_back({QStringLiteral("CODIGO_REPRESENTANTE"), CampoCabecalho("CODIGO_REPRESENTANTE")});
    return QStringLiteral(
        "SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, "
        "T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR "
        "WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = "
        ":CODIGO_REPRESENTANTE AND T.Cancelado <> 1");
}

void TF_DigitacaoPedidoDetalheProduto::LigaParametrosTabelasPreco() {
    for (const auto& [nome, valor] : parametrosTabelas_) Q_TabelaPreco.ParamByName(nome)->SetValue(valor);
}

// Until the detail decides it, an order not closed may be changed.
bool TF_DigitacaoPedidoDetalheProduto::PedidoAlteravel() { return CampoCabecalho("FECHADO").toFloat() != 1; }

base::Variant TF_DigitacaoPedidoDetalheProduto::Pesquisa(const QString& sql, const TParametros& parametros,
                                                         int ResultField, int DefaultField, int DefaultOperator,
                                                         int Style) {
    if (!parametros.empty())
        throw base::Exception(QStringLiteral("Pesquisa indisponível: a lista não aceita valores ligados."));
    return F_PesquisaGlobal5->Open(sql, ResultField, DefaultField, DefaultOperator, pgStyle(Style));
}
