// Price lookups of the order's items: the price row of an item (ConsultaPrecoTabela), the
// "Preço Mínimo" column of the item grid, and the negotiated quantity of a mix order (the
// forecast's exit and "&Calcular", which sets every item's price to its minimum).
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/ItensRegras.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Rounding.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

namespace {

// A value of the item query's row recNo (1-based), read without moving its cursor.
base::Variant ValorLinha(db::TDataSet& d, int recNo, const char* campo) {
    // A column the query does not return gives an empty Variant instead of a failure, so callers
    // can test the result with isNull as they do for a null cell.
    db::TField* f = d.FindField(campo);
    return f ? d.RowValue(recNo, f->Index()) : base::Variant();
}

}  // namespace

// Runs the price query for one item and leaves the result in Q_PPL_TABELA_PRECO, still open.
// Callers test IsEmpty and then read PRECO_MINIMO and its companions before the next call replaces
// them. Fourteen of the fifteen arguments are doubles, so two swapped ones still compile: check
// their order at each call.
void TF_DigitacaoPedidoDetalhe::ConsultaPrecoTabela(double TabelaPreco, double Produto, double Empresa, double Cliente,
                                                    double CondicaoPagamento, double Linha, double RegiaoVenda,
                                                    double Representante, double EspecieCobranca, double SecaoComercial,
                                                    double Peso, double QuantidadePrevista, double ItemPedido,
                                                    double CampanhaFifo, base::TDateTime Data) {
    // Closed first so that the Open below runs with the new parameters rather than leaving the
    // previous item's row in place.
    Q_PPL_TABELA_PRECO.Close();
    // Each name must be a parameter of the price statement; pairing it with its value here keeps
    // the two from drifting apart.
    const std::pair<const char*, double> numeros[] = {
        {"SEQ_TABELA_PRECO", TabelaPreco},       {"SEQ_PRODUTO", Produto},
        {"CODIGO_EMPRESA", Empresa},             {"CODIGO_CLIENTE", Cliente},
        {"SEQ_CONDICAO_PAGAMENTO", CondicaoPagamento}, {"SEQUENCIAL_LINHA", Linha},
        {"SEQUENCIAL_REGIAO_VENDA", RegiaoVenda}, {"CODIGO_REPRESENTANTE", Representante},
        {"SEQ_ESPECIE_COBRANCA", EspecieCobranca}, {"ID_SECAO_COMERCIAL", SecaoComercial},
        {"PESO", Peso},                          {"QUANTIDADE_PREVISTA", QuantidadePrevista},
        {"SEQUENCIAL_ITEM_PEDIDO", ItemPedido},  {"ID_CAMPANHA_FIFO", CampanhaFifo}};
    for (const auto& [nome, valor] : numeros) Q_PPL_TABELA_PRECO.ParamByName(QString::fromLatin1(nome))->SetAsFloat(valor);
    // Set apart from the loop because the table above holds only doubles and this one is a date.
    Q_PPL_TABELA_PRECO.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(Data);
    Q_PPL_TABELA_PRECO.Open();
}

// The "Preço Mínimo" cells: each row's least price for what the order will reach. The value
// goes into the grid's copy of the row only; the item query is not edited. Values are the
// row's own (not its displayed texts); a row without product line or quantity keeps its zero.
void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoItens() {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    // A closed order is not repriced; its cells stay as they are.
    if (Campo("FECHADO").toFloat() > 0) return;
    // This comes before the check on the item query, so the message panel is hidden even while
    // that query is closed.
    if (Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() > 0) pnlMensagemGrid->Hide();
    if (!Q_Item_Pedido.Active()) return;
    TF_DigitacaoPedido* lista = Lista();
    // Without a list screen the order is priced row by row, as when the mix option is off.
    const bool mix = lista && lista->vExibirQtdeNegociadaMixProduto;
    const double prevista = Campo("QUANTIDADE_PREVISTA").toFloat();
    const base::Variant tabelaCabecalho = Campo("SEQUENCIAL_TABELA_PRECO");
    const int linhas = Q_Item_Pedido.RecordCount();
    for (int r = 1; r <= linhas; ++r) {
        const base::Variant linha = ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_LINHA");
        const base::Variant quantidade =
            ValorLinha(Q_Item_Pedido, r, mix ? "TOTAL_QUANTIDADE_ITEM" : "QUANTIDADE_ITEM_FATOR");
        if (linha.isNull() || quantidade.isNull()) continue;
        // Without mix, rows of 5 and 20 are priced for 5 and 20 separately. With mix, each row
        // sends a quantity worked out from the forecast and TOTAL_QUANTIDADE_ITEM, so the order as
        // a whole decides the price.
        const double previstaLinha = mix ? MaiorQuantidade(prevista, quantidade.toFloat()) : quantidade.toFloat();
        base::Variant tabela = ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_TABELA_PRECO");
        // The row's own price table wins; the header's serves only rows that name none.
        if (tabela.isNull()) tabela = tabelaCabecalho;
        ConsultaPrecoTabela(tabela.toFloat(), ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_PRODUTO").toFloat(),
                            Campo("CODIGO_EMPRESA").toFloat(), Campo("CODIGO_CLIENTE").toFloat(),
                            Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat(), linha.toFloat(),
                            Campo("SEQUENCIAL_REGIAO_VENDA").toFloat(), Campo("CODIGO_REPRESENTANTE").toFloat(),
                            Campo("ID_ESPECIE_COBRANCA").toFloat(), Campo("ID_SECAO_COMERCIAL").toFloat(), 0, previstaLinha,
                            ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_ITEM_PEDIDO").toFloat(),
                            ValorLinha(Q_Item_Pedido, r, "ID_CAMPANHA_FIFO").toFloat(), Campo("DATA_EMISSAO").toFloat());
        // No price row gives 0, which also overwrites a minimum left in the cell by an earlier
        // pass.
        const double minimo = Q_PPL_TABELA_PRECO.IsEmpty() ? 0 : Q_PPL_TABELA_PRECO.FieldByName("PRECO_MINIMO")->AsFloat();
        cxGridItens->SetSuppliedValue(r, QStringLiteral("PRECO_MINIMO"),
                                      base::Variant::FromFloat(minimo));
    }
}

// Acts only in mix mode. It refreshes the remaining quantity and the forecast's OK flag, may open
// the first item of a new order, and ends by repricing the grid, since the forecast enters every
// row's minimum.
void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(ui::TObject*) {
    TF_DigitacaoPedido* lista = Lista();
    if (!lista || !lista->vExibirQtdeNegociadaMixProduto || !MainTable) return;
    // The header must be in edit state before RESTANTE_MIX_PRODUTO is written below.
    PoeEmEdicao();
    const double prevista = Campo("QUANTIDADE_PREVISTA").toFloat();
    // A closed or empty item query counts as a total of 0.
    const double total = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty()
                             ? Q_Item_Pedido.FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat()
                             : 0;
    if (db::TField* f = MainTable->FindField("RESTANTE_MIX_PRODUTO")) f->SetAsFloat(RestanteMix(prevista, total));
    QuantidadePrevista_OK = prevista > 0;
    // Only an order being inserted, with each of these header checks passed, goes straight on to
    // adding an item. Leaving the forecast of an existing order never presses the button.
    if (MainTable->State() == db::TDataSetState::dsInsert && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK &&
        TabelaPreco_OK && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && prevista > 0)
        B_Adiciona->Click();
    AtualizaPrecoMinimoItens();
}

// Works in stages: settle the forecast, save the header, then write each item's minimum price. The
// order matters, because the prices are queried with header values.
void TF_DigitacaoPedidoDetalhe::btnCalcularClick(ui::TObject*) {
    if (!btnCalcular->Enabled() || !MainTable) return;
    // Read before any save, so step 1 writes the total as it stood at the click.
    const double totalItens = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty()
                                  ? Q_Item_Pedido.FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat()
                                  : 0;
    // Leaves the current edit by saving or cancelling it, as alterarPedido decides, then puts the
    // header back in edit. Callers set modifica_item first because the save runs with it.
    auto salvaCabecalho = [this] {
        if (alterarPedido())
            Grava();
        else
            MainTable->Cancel();
        PoeEmEdicao();
    };
    // 1. below the forecast: the forecast becomes what the items reach
    if (Campo("RESTANTE_MIX_PRODUTO").toFloat() > 0) {
        // Any answer but yes ends the click here, before anything is saved or repriced.
        if (Mostra(kMsgPrevistaNaoAtingidaCalcular) != ui::mrYes) throw base::EAbort();
        if (CabecalhoEmEdicao()) {
            modifica_item = true;
            salvaCabecalho();
            // Written after salvaCabecalho, whose Cancel branch would otherwise discard it. Halves
            // go to the even number: 12.5 becomes 12 and 13.5 becomes 14.
            MainTable->FieldByName("QUANTIDADE_PREVISTA")->SetAsFloat(base::RoundHalfEven(totalItens, 0));
            if (db::TField* f = MainTable->FindField("RESTANTE_MIX_PRODUTO")) f->SetAsFloat(0);
        }
    }
    // 2. the order saved
    if (CabecalhoEmEdicao()) {
        modifica_item = false;
        salvaCabecalho();
    }
    // 3-4. every item at its least price for the order's total, in one transaction: on a
    // failure no price stays changed
    if (cxGridItens->CanFocus()) cxGridItens->SetFocus();
    // Item changes are cached, so pending ones are dropped first; the loop then reads stored rows.
    Q_Item_Pedido.CancelUpdates();
    Q_Item_Pedido.DisableControls();
    try {
        // Declared inside the try, so on an exception it is destroyed before the catch body runs
        // and AbreItens there reads after the transaction has ended.
        db::TransactionScope transacao(*Q_Item_Pedido.Database());
        TF_DigitacaoPedido* lista = Lista();
        const base::Variant tabelaCabecalho = Campo("SEQUENCIAL_TABELA_PRECO");
        auto atualiza = NovaQuery();
        atualiza->SQL.SetText(kSqlAtualizaPrecoMix);
        const int linhas = Q_Item_Pedido.RecordCount();
        for (int r = 1; r <= linhas; ++r) {
            // The row's own table (else the order's) and its own product line, as the
            // minimum-price column prices it.
            base::Variant tabela = ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_TABELA_PRECO");
            if (tabela.isNull()) tabela = tabelaCabecalho;
            // The company chosen in the list takes precedence over the header's. The quantity is
            // the row's TOTAL_QUANTIDADE_ITEM, not its own share.
            ConsultaPrecoTabela(tabela.toFloat(), ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_PRODUTO").toFloat(),
                                lista ? lista->EmpresaEscolhida() : Campo("CODIGO_EMPRESA").toFloat(),
                                Campo("CODIGO_CLIENTE").toFloat(), Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat(),
                                ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_LINHA").toFloat(),
                                Campo("SEQUENCIAL_REGIAO_VENDA").toFloat(), Campo("CODIGO_REPRESENTANTE").toFloat(),
                                Campo("ID_ESPECIE_COBRANCA").toFloat(), Campo("ID_SECAO_COMERCIAL").toFloat(), 0,
                                ValorLinha(Q_Item_Pedido, r, "TOTAL_QUANTIDADE_ITEM").toFloat(),
                                ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_ITEM_PEDIDO").toFloat(),
                                ValorLinha(Q_Item_Pedido, r, "ID_CAMPANHA_FIFO").toFloat(), Campo("DATA_EMISSAO").toFloat());
            if (Q_PPL_TABELA_PRECO.IsEmpty()) continue;
            const double minimo = Q_PPL_TABELA_PRECO.FieldByName("PRECO_MINIMO")->AsFloat();
            // An item without a positive minimum keeps its price, so a missing price never turns
            // into a zero one.
            if (minimo <= 0) continue;
            atualiza->ParamByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(minimo);
            // Handed over as a Value, not through a double, which could not carry a null.
            atualiza->ParamByName(QStringLiteral("PESO_MINIMO_NEGOCIADO"))
                ->SetValue(Q_PPL_TABELA_PRECO.FieldByName("PESO_MINIMO_NEGOCIADO")->Value());
            atualiza->ParamByName(QStringLiteral("VALOR_UNITARIO_TABELA"))
                ->SetValue(Q_PPL_TABELA_PRECO.FieldByName("PRECO_MINIMO_TABELA")->Value());
            // The same minimum goes into the price and into the stored minimum, so the two agree
            // after this run.
            atualiza->ParamByName(QStringLiteral("VALOR_UNITARIO_MINIMO"))->SetAsFloat(minimo);
            atualiza->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))
                ->SetValue(ValorLinha(Q_Item_Pedido, r, "SEQUENCIAL_ITEM_PEDIDO"));
            atualiza->ExecSQL();
        }
        // Reached only when all rows went through.
        transacao.Commit();
    } catch (...) {
        // Nothing stays changed: the controls come back and the list shows the stored prices.
        Q_Item_Pedido.EnableControls();
        AbreItens();
        throw;
    }
    Q_Item_Pedido.EnableControls();
    // Reopened so the grid shows the prices just written.
    AbreItens();
}
