// The last gate before an item is written: Q_Item_PedidoBeforePost checks the item against the
// order's limits, its shipping, the agent's lines, the price row (floors, FIFO campaign,
// ceiling), the client's credit, the billing units, grouping and invoicing, and completes the
// derived columns. Every refusal shows its message and aborts the post; the header's total
// and anything written while checking go back with it.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/ItensRegras.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Application.h"
#include "platform/db/TransactionScope.h"

using namespace detalhe;

namespace {

QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
// Four decimals are written even when they are zero: 12.5 becomes 12.5000, with the separator
// FormatFloat uses.
QString Preco4(double v) { return base::FormatFloat(QStringLiteral("0.0000"), v); }

// Both spellings of the unit type are accepted, since the short one is written only at the end of
// the checks.
bool PorUnidade(const QString& tipo) { return tipo == QStringLiteral("U") || tipo == QStringLiteral("UN"); }

}  // namespace

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(db::TDataSet*) {
    // An earlier post of this row was checked and then not stored (its save failed): what it
    // added to the header's total comes off before the row is checked again.
    DescartaAcrescimoPendente();
    // The checks may write (the client's replicated credit refresh): a refusal takes those
    // writes back with the post.
    db::TransactionScope transacao(*Q_Item_Pedido.Database());
    try {
        // An exception from the checks leaves this event and stops the post, so the row stays in
        // the editor with what the user typed.
        ValidaItemAntesGravar();
    } catch (...) {
        // The amount is pending only if the refusal came after step 18. Example: a header of
        // 100.00 was raised to 150.00 by an item of 50.00, then step 19 refuses it; the total goes
        // back to 100.00. After an earlier refusal there is nothing to take off.
        if (valorAcrescidoPendente_ && MainTable) {
            db::TField* total = MainTable->FieldByName("VALOR_TOTAL");
            total->SetAsFloat(R2(total->AsFloat() - ValorAcrescidoNoCabecalho_));
            valorAcrescidoPendente_ = false;
            ValorAcrescidoNoCabecalho_ = 0;
            itemAcrescido_ = base::Variant();
        }
        throw;
    }
    // This commits what the checks wrote. The item itself is applied afterwards, in
    // Q_Item_PedidoAfterPost.
    transacao.Commit();
}

// The steps depend on their order: the effective table and the product key feed the price row, the
// price row feeds the floors and the ceiling, and the header's total is touched only after the
// credit checks. Moving a step means checking which locals and columns it reads from those before
// it.
void TF_DigitacaoPedidoDetalhe::ValidaItemAntesGravar() {
    db::TQuery& item = Q_Item_Pedido;
    // Null when the post does not come from one of the item commands. The steps that need the
    // editor's figures or checks are then skipped, so keep the null test when adding one.
    TEditorItem* editor = EditorItemAtual;
    TF_DigitacaoPedido* lista = Lista();
    const QString origem = Origem();
    const bool inserindo = item.State() == db::TDataSetState::dsInsert;
    auto campo = [&](const char* nome) { return item.FieldByName(nome); };
    // Focus is moved only in a visible editor; in other cases the refusal consists of the message
    // alone.
    auto foca = [&](const char* controle) {
        if (editor && editor->Visivel()) editor->FocaEditAposMensagem(QString::fromLatin1(controle));
    };
    // Shows the message, moves the focus if a control is named, and always throws. Code after a
    // call to it therefore runs only when the check passed.
    auto recusa = [&](const TMensagem& m, const char* controle = nullptr, const QString& a1 = QString(),
                      const QString& a2 = QString()) {
        Mostra(m, a1, a2);
        if (controle) foca(controle);
        throw base::EAbort();
    };
    // Binds the values by name, opens the query and hands it over open; the caller's local keeps
    // it alive. It may be empty, so callers that do not count rows test IsEmpty first.
    auto conta = [&](const QString& sql, std::initializer_list<std::pair<const char*, base::Variant>> binds) {
        auto q = NovaQuery();
        q->SQL.SetText(sql);
        for (const auto& [nome, valor] : binds) q->ParamByName(QString::fromLatin1(nome))->SetValue(valor);
        q->Open();
        return q;
    };
    const base::Variant pedido = Campo("SEQUENCIAL_PEDIDO");

    // 1. price table of the item: null means the header's
    const base::Variant tabelaCabecalho = Campo("SEQUENCIAL_TABELA_PRECO");
    // Three cases, with 7 as the header's table: an item without a table is priced by 7; an item
    // with 7 is priced by 7 and its own column is cleared; an item with 9 keeps 9, which the
    // editor then checks. The later price steps use this local, not the column.
    base::Variant tabelaEfetiva = campo("SEQUENCIAL_TABELA_PRECO")->Value();
    if (tabelaEfetiva.isNull()) {
        tabelaEfetiva = tabelaCabecalho;
    } else {
        if (!tabelaCabecalho.isNull() && tabelaEfetiva.toFloat() == tabelaCabecalho.toFloat())
            campo("SEQUENCIAL_TABELA_PRECO")->Clear();
        if (editor && !campo("SEQUENCIAL_TABELA_PRECO")->IsNull()) editor->validaTabelaPrecoItem();
    }
    // 2. the averages are the editor's numbers (no label text is read back)
    // 3. the credit figures are to be refreshed for a new or changed value
    if (inserindo || campo("VALOR_TOTAL")->Value().toFloat() != campo("VALOR_TOTAL")->OldValue().toFloat())
        vExecutouAtualizacaoLimiteCredCliente = false;
    // 4. items per order
    if (inserindo && limite_itens_pedido > 0 && QuantidadeItensPedido(pedido.toFloat()) >= limite_itens_pedido)
        recusa(kMsgLimiteItens);
    // 5.
    if (old_sequencial_produto == 0) old_sequencial_produto = campo("SEQUENCIAL_PRODUTO")->AsFloat();
    // 6. the shipping mode of a shipped item
    if (!inserindo && Texto(campo("MODO_EMBARQUE")->Value()) != Texto(campo("MODO_EMBARQUE")->OldValue())) {
        // Once a shipment exists for the item its shipping mode is fixed. This refusal carries its
        // text in the exception and does not go through recusa.
        auto q = conta(kSqlVerificaExpedicao, {{"SEQUENCIAL_ITEM_PEDIDO", campo("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
        if (q->FieldByName("QTD")->AsFloat() > 0) throw base::Exception(kTxtExpedicaoEfetuada);
    }
    // 7. quantity
    if (campo("QUANTIDADE")->AsFloat() <= 0) recusa(kMsgQuantidadeInvalida, nullptr, campo("QUANTIDADE")->AsString());
    // 8. the agent's product lines
    {
        // A count of 0 means that the product's line is not released for the order's agent.
        auto q = conta(kSqlLinhaRepresentante, {{"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE")},
                                                {"CODIGO_PRODUTO", base::Variant::FromText(campo("CODIGO_PRODUTO")->AsString())}});
        if (q->FieldByName("QTD")->AsFloat() == 0) recusa(kMsgLinhaNaoLiberada);
    }
    // 9. the figures the list shows, written at the end
    const QString tipo = campo("TIPO_UNIDADE_MEDIDA")->AsString();
    const bool unidade = PorUnidade(tipo);
    // The stored figures are the starting values, and they remain for the part that comes from the
    // editor when there is none.
    double quantidadeItem = campo("QUANTIDADE_ITEM")->AsFloat();
    double pesoItem = campo("PESO_ITEM")->AsFloat();
    // The typed quantity fills one figure and the editor's average the other. Ten units with an
    // average weight of 25.5 give 10 and 25.5; 25.5 kg with an average quantity of 10 give the
    // same pair.
    if (unidade) {
        quantidadeItem = campo("QUANTIDADE")->AsFloat();
        if (editor) pesoItem = editor->MediaPeso();
    } else {
        if (editor) quantidadeItem = editor->MediaQuantidade();
        pesoItem = campo("QUANTIDADE")->AsFloat();
    }
    // 10. the product by its code
    double linhaProduto = 0;
    {
        auto q = conta(kSqlProdutoItem, {{"CODIGO_PRODUTO", base::Variant::FromText(campo("CODIGO_PRODUTO")->AsString())}});
        if (q->IsEmpty()) recusa(kMsgProdutoInexistente, "Codigo_Produto", campo("CODIGO_PRODUTO")->AsString());
        // The key is always taken again from the typed code, so the two cannot disagree when the
        // code was changed. The steps below read the key after this line.
        campo("SEQUENCIAL_PRODUTO")->SetValue(q->FieldByName("SEQUENCIAL")->Value());
        linhaProduto = q->FieldByName("SEQUENCIAL_LINHA")->AsFloat();
        // A product needs a net weight above 0, unless its TIPO_MATERIAL is "S".
        if (q->FieldByName("PESO_LIQUIDO")->AsFloat() <= 0 && q->FieldByName("TIPO_MATERIAL")->AsString() != QStringLiteral("S"))
            recusa(kMsgSemPesoLiquido);
    }
    const base::Variant produto = campo("SEQUENCIAL_PRODUTO")->Value();
    // The item's own line prices it (the screen's remembered line is another product's).
    sequencial_linha = linhaProduto;
    // 11. the quantity that prices the row
    double quantidadePreco = 0;
    if (lista && lista->vExibirQtdeNegociadaMixProduto) {
        // On a mix order the forecast of the whole order takes part in choosing the price
        // quantity, not just the quantity of this item.
        quantidadePreco = MaiorQuantidade(campo("QUANTIDADE")->AsFloat(), Campo("QUANTIDADE_PREVISTA").toFloat());
    } else if (inserindo || campo("QUANTIDADE")->AsFloat() != campo("QUANTIDADE")->OldValue().toFloat()) {
        // For items sold by weight the editor's Media goes into the factor, not the typed weight;
        // without an editor the typed quantity is used.
        const bool peso = tipo == QStringLiteral("KG") || tipo == QStringLiteral("P");
        const double base = peso && editor ? editor->Media() : campo("QUANTIDADE")->AsFloat();
        auto q = conta(kSqlCalculaFator, {{"SEQUENCIAL_TABELA_PRECO", tabelaEfetiva},
                                          {"SEQUENCIAL_PRODUTO", produto},
                                          {"QUANTIDADE", base::Variant::FromFloat(base)}});
        quantidadePreco = q->FieldByName("quantidade_fator")->AsFloat();
    } else {
        // An unchanged quantity keeps the factor already stored, so the database is not asked
        // again.
        quantidadePreco = campo("QUANTIDADE_ITEM_FATOR")->AsFloat();
    }
    // 12. the price row
    const double fifo = campo("ID_CAMPANHA_FIFO")->AsFloat();
    // Opens Q_PPL_TABELA_PRECO for this item; the steps below read their prices from its row. The
    // company is the one chosen in the list, or the header's when there is no list.
    ConsultaPrecoTabela(tabelaEfetiva.toFloat(), produto.toFloat(), lista ? lista->EmpresaEscolhida() : Campo("CODIGO_EMPRESA").toFloat(),
                        Campo("CODIGO_CLIENTE").toFloat(), Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat(), linhaProduto,
                        Campo("SEQUENCIAL_REGIAO_VENDA").toFloat(), Campo("CODIGO_REPRESENTANTE").toFloat(),
                        Campo("ID_ESPECIE_COBRANCA").toFloat(), Campo("ID_SECAO_COMERCIAL").toFloat(), 0, quantidadePreco,
                        campo("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(), fifo, Campo("DATA_EMISSAO").toFloat());
    // A missing row or column reads as 0, which lets the test below treat an absent release flag
    // as not released.
    auto preco = [&](const char* coluna) {
        db::TField* f = Q_PPL_TABELA_PRECO.IsEmpty() ? nullptr : Q_PPL_TABELA_PRECO.FindField(coluna);
        return f ? f->AsFloat() : 0.0;
    };
    // Only a flag of exactly 1 releases the product; no price row at all is refused with the same
    // message.
    if (Q_PPL_TABELA_PRECO.IsEmpty() || preco("VENDA_LIBERADA") != 1) {
        foca("Codigo_Produto");
        recusa(kMsgNaoLiberadoTabela);
    }
    // The prices are copied into a plain structure so that AvaliaPisos can decide without access
    // to the dataset.
    TLinhaPreco linha;
    linha.vendaLiberada = preco("VENDA_LIBERADA");
    linha.precoFifo = preco("PRECO_FIFO");
    linha.precoTabela = preco("PRECO_TABELA");
    linha.precoLiberado = preco("PRECO_LIBERADO");
    linha.precoAcordo = preco("PRECO_ACORDO");
    linha.precoMaximo = preco("PRECO_MAXIMO");
    linha.precoMinimo = preco("PRECO_MINIMO");
    linha.precoMinimoTabela = preco("PRECO_MINIMO_TABELA");
    linha.precoBase = preco("PRECO_BASE");
    linha.precoPromocao = preco("PRECO_PROMOCAO");
    linha.tabelaPrecoBase = preco("TABELA_PRECO_BASE");
    // The base product is tested for null directly, because preco would turn a missing key into 0.
    linha.temProdutoBase = !Q_PPL_TABELA_PRECO.FieldByName("SEQUENCIAL_PRODUTO_BASE")->IsNull();
    linha.numeroTabelaBase = Q_PPL_TABELA_PRECO.FieldByName("NUMERO_TABELA_BASE")->AsString();
    linha.pesoMinimoNegociado = preco("PESO_MINIMO_NEGOCIADO");
    // 13. the FIFO campaign's minimum
    double precoFifo = 0;
    // Without a campaign precoFifo stays 0.
    if (campo("CODIGO_PRODUTO")->AsFloat() > 0 && fifo > 0) {
        precoFifo = linha.precoFifo;
        if (AbaixoPrecoFifo(campo("VALOR_UNITARIO")->AsFloat(), precoFifo)) {
            Mostra(kMsgAbaixoFifo, Preco4(precoFifo));
            // Quantity and price are emptied, so the user has to enter both again and the refused
            // price cannot be posted by a second attempt.
            campo("QUANTIDADE")->Clear();
            campo("VALOR_UNITARIO")->Clear();
            throw base::EAbort();
        }
    }
    // 14. floors and ceiling
    {
        // At most one mode applies, and the first match wins: the parameter
        // item_pedido_abaixo_tabela, then the payment condition, then the use of price tables.
        // With none of them the mode stays Nenhum.
        TModoPiso modo = TModoPiso::Nenhum;
        if (Parametro("item_pedido_abaixo_tabela").toFloat() != 0)
            modo = TModoPiso::AbaixoTabela;
        else if (Campo("CONDICAO_DESCONTO_ACRESCER").toFloat() == 1)
            modo = TModoPiso::CondicaoAcrescer;
        else if (RetornaConfigTorqa(QStringLiteral("UTILIZA_TABELA_PRECO")).toFloat() == 1)
            modo = TModoPiso::TabelaPreco;
        const double V = campo("VALOR_UNITARIO")->AsFloat();
        const TResultadoPisos r = AvaliaPisos(modo, linha, V, fifo != 0);
        // The refusals are handled before anything is copied to the item, so a price under its
        // floor leaves the table and minimum prices of the row untouched.
        if (r.semProdutoBase)
            recusa(kMsgSemProdutoBase, "Codigo_Produto", campo("CODIGO_PRODUTO")->AsString(), linha.numeroTabelaBase);
        if (r.pisoRecusado) recusa(kMsgAbaixoPiso, "DBEdit3", Preco4(*r.pisoRecusado));
        if (r.copiaPesoMinimo) campo("PESO_MINIMO_NEGOCIADO")->SetAsFloat(linha.pesoMinimoNegociado);
        if (r.valorUnitarioTabela) campo("VALOR_UNITARIO_TABELA")->SetAsFloat(*r.valorUnitarioTabela);
        if (r.valorUnitarioMinimo) campo("VALOR_UNITARIO_MINIMO")->SetAsFloat(*r.valorUnitarioMinimo);
        // The ceiling is judged only if the floors ask for it; ValidaPrecoMaximo aborts the post
        // by itself when the price is too high.
        if (r.validaMaximo) ValidaPrecoMaximo(R4(V), R4(linha.precoLiberado), R4(linha.precoMaximo));
    }
    // 15. the table price by the agent's commission type
    {
        // This runs after step 14 on purpose: for a commission type of "O" it replaces the table
        // price set there. The configuration chooses the source, a query when it is "T" and the
        // minimum of the price row otherwise.
        auto q = conta(kSqlTipoComissao, {{"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE")}});
        if (!q->IsEmpty() && q->FieldByName("composicao")->AsString() == QStringLiteral("O")) {
            if (Texto(RetornaConfigTorqa(QStringLiteral("valor_unitario_tabela_preco"))) != QStringLiteral("T")) {
                campo("VALOR_UNITARIO_TABELA")->SetAsFloat(linha.precoMinimoTabela);
            } else {
                auto v = conta(kSqlValorUnitarioTabela, {{"SEQUENCIAL_TABELA_PRECO", tabelaEfetiva},
                                                         {"SEQUENCIAL_PRODUTO", produto},
                                                         {"SEQUENCIAL_LINHA", base::Variant::FromFloat(linhaProduto)},
                                                         {"SEQUENCIAL_CONDICAO_PAGAMENTO", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                                         {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE")},
                                                         {"SEQUENCIAL_REGIAO_VENDA", Campo("SEQUENCIAL_REGIAO_VENDA")}});
                campo("VALOR_UNITARIO_TABELA")->SetValue(v->FieldByName("valor_tabela")->Value());
            }
        }
    }
    // 16-17. what the item adds to the order, against the client's credit and limits
    const double acrescimo = ValorAcrescido(inserindo, campo("VALOR_TOTAL")->AsFloat(), campo("VALOR_TOTAL")->OldValue().toFloat());
    // A change that keeps or lowers the item's value skips the credit checks, so an item can still
    // be reduced for a client who is over the limit.
    if (inserindo || acrescimo > 0) {
        Q_Credito_Cliente.Close();
        Q_Cliente.Close();
        // The client's row is loaded again for the order's client and company, because the kind of
        // limit is read from it below.
        Q_Cliente.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(Campo("CODIGO_ENTIDADE_CLIENTE"));
        Q_Cliente.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
        Q_Cliente.Open();
        auto advertencia = [](const QString& texto) {
            ui::Application()->MessageBox(texto, kCaptionAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
            throw base::EAbort();
        };
        if (UltrapassouLimiteCredito(acrescimo, true)) advertencia(kTxtLimiteCreditoUltrapassado);
        // The client has either a daily limit or a limit per order, and just that one is tested.
        // Without a client row the limit per order applies.
        const bool porDia = !Q_Cliente.IsEmpty() && Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO")->AsString() == QStringLiteral("D");
        if (!porDia && UltrapassouLimitePedido(acrescimo)) advertencia(kTxtLimitePedidoUltrapassado);
        if (porDia && UltrapassouLimiteDia(acrescimo)) advertencia(kTxtLimiteDiaUltrapassado);
    }
    // 18. the header's total, once per stored change
    if (MainTable && MainTable->FindField("VALOR_TOTAL")) {
        PoeEmEdicao();
        db::TField* total = MainTable->FieldByName("VALOR_TOTAL");
        // A change that lowers the item's value reduces the total here as well, since the amount
        // is then not positive.
        total->SetAsFloat(R2(total->AsFloat() + acrescimo));
        // Amount, mark and key are kept together so that the amount can be taken off again: by
        // Q_Item_PedidoBeforePost on a refusal, or by DescartaAcrescimoPendente if a new item was
        // never stored. The key is null for a changed item.
        ValorAcrescidoNoCabecalho_ = acrescimo;
        valorAcrescidoPendente_ = true;
        itemAcrescido_ = inserindo ? campo("SEQUENCIAL_ITEM_PEDIDO")->Value() : base::Variant();
    }
    // 19. the product in the effective table
    {
        // The count is made against the effective table of step 1, so an item with its own table
        // is not judged by the header's.
        auto q = conta(kSqlProdutoNaTabela, {{"SEQUENCIAL_TABELA_PRECO", tabelaEfetiva}, {"SEQUENCIAL_PRODUTO", produto}});
        if (q->FieldByName("QTD")->AsFloat() == 0) recusa(kMsgForaDaTabela);
    }
    // 20-22. shipped state
    if (origem != QStringLiteral("BO")) {
        // With at least one lot the shipped figures come from the database, replacing what the row
        // held; without lots all three are 0. Orders of origin "BO" are left out here and get
        // their figures in step 32.
        auto q = conta(kSqlExpedicaoItem, {{"SEQUENCIAL_ITEM_PEDIDO", campo("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
        if (!q->IsEmpty() && q->FieldByName("LOTES")->AsFloat() >= 1) {
            campo("QUANTIDADE_EXPEDIDO")->SetValue(q->FieldByName("quantidade_expedido")->Value());
            campo("QUANTIDADE_PESO")->SetValue(q->FieldByName("quantidade_peso")->Value());
            campo("EXPEDIDO_ITEM")->SetValue(q->FieldByName("expedido")->Value());
        } else {
            for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "EXPEDIDO_ITEM"}) campo(c)->SetAsFloat(0);
        }
    }
    // A quantity above the editor's Quantidade means there is more to ship, so the item no longer
    // counts as shipped.
    if (editor && campo("QUANTIDADE")->AsFloat() > editor->Quantidade()) campo("EXPEDIDO_ITEM")->SetAsFloat(0);
    if (!(lista && lista->ProcessoSimplificadoExpedicaoManual)) {
        // The mode has the last word over the lines above: a "B" item without lots was just set to
        // 0 and becomes 1 here. An "L" item is reset only when neither quantity nor weight has
        // been shipped.
        const QString modo = campo("MODO_EMBARQUE")->AsString();
        if (modo == QStringLiteral("B"))
            campo("EXPEDIDO_ITEM")->SetAsFloat(1);
        else if (modo == QStringLiteral("L") && campo("QUANTIDADE_EXPEDIDO")->AsFloat() == 0 && campo("QUANTIDADE_PESO")->AsFloat() == 0)
            campo("EXPEDIDO_ITEM")->SetAsFloat(0);
    }
    // 23. the unit price: the FIFO price when below it, else cut to 4 places by the database
    if (fifo != 0 && campo("VALOR_UNITARIO")->AsFloat() < precoFifo) {
        campo("VALOR_UNITARIO")->SetAsFloat(precoFifo);
    } else {
        // The cut comes before the zero test on purpose: a price of 0.00004 becomes 0 here and is
        // refused by the next step.
        auto q = conta(kSqlTruncaValorUnitario, {{"valor", base::Variant::FromFloat(campo("VALOR_UNITARIO")->AsFloat())}});
        campo("VALOR_UNITARIO")->SetValue(q->FieldByName("valor")->Value());
    }
    // 24.
    if (campo("VALOR_UNITARIO")->AsFloat() == 0) recusa(kMsgValorUnitarioZerado, "DBEdit3");
    // 25. the invoiced product
    const QString codigoFaturamento = campo("CODIGO_PRODUTO_FATURAMENTO")->AsString().trimmed();
    // Null and blank both mean that the item is invoiced as itself, so a key left from an earlier
    // code is removed.
    if (campo("CODIGO_PRODUTO_FATURAMENTO")->IsNull() || codigoFaturamento.isEmpty())
        campo("SEQUENCIAL_PRODUTO_FATURAMENTO")->Clear();
    else
        campo("SEQUENCIAL_PRODUTO_FATURAMENTO")
            ->SetValue(RetornaCampo(QStringLiteral("torqa_ven.produto"), QStringLiteral("sequencial_produto"),
                                    QStringLiteral("codigo_produto"), QString(), base::Variant::FromText(codigoFaturamento)));
    // 26. the billing unit must convert
    const QString unidadeFaturamento = campo("UNIDADE_MEDIDA_FATURAMENTO")->AsString().trimmed();
    if (!unidadeFaturamento.isEmpty()) {
        // The conversion is looked up for the product that will be invoiced, and for the item's
        // own code when no other is given.
        const QString codigo = codigoFaturamento.isEmpty() ? campo("CODIGO_PRODUTO")->AsString().trimmed() : codigoFaturamento;
        auto q = conta(kSqlConversaoUnidade, {{"UNIDADE_MEDIDA", base::Variant::FromText(unidadeFaturamento)},
                                              {"CODIGO_PRODUTO", base::Variant::FromText(codigo)}});
        if (q->FieldByName("QTD")->AsFloat() == 0) recusa(kMsgUnidadeNaoPermitida);
    }
    // 27.
    if (editor && editor->vVisualizaCriterioFat() == 1 && campo("UNIDADE_MEDIDA_FATURAMENTO")->AsString() == editor->vUnidadeMedida())
        recusa(kMsgUnidadeCriterioIgual, "DBEdit6");
    // 28.
    if (editor) editor->VerificaExpedicao();
    // 29. the commission: checked for a new item too (a user who may not change it typed any)
    if (origem != QStringLiteral("BO") && editor && !editor->ValidaPermissaoUsuario(campo("COMISSAO")->AsFloat()))
        throw base::EAbort();
    // 30. grouped orders
    if (!inserindo) {
        // Compares the row with its values from before the change; this is why new items do not
        // enter this step.
        auto mudou = [&](const char* c) { return !(campo(c)->Value() == campo(c)->OldValue()); };
        // A new unit price counts as a change only while the editor's vVisualizaCriterioFat is 1;
        // the other columns always count.
        const bool alterou = mudou("SEQUENCIAL_PRODUTO_FATURAMENTO") || mudou("UNIDADE_MEDIDA_FATURAMENTO") ||
                             mudou("QUANTIDADE_FATURAMENTO") || mudou("VALOR_UNITARIO_FATURAMENTO") ||
                             mudou("SEQUENCIAL_PRODUTO") || mudou("QUANTIDADE") ||
                             (mudou("VALOR_UNITARIO") && editor && editor->vVisualizaCriterioFat() == 1);
        if (alterou && Texto(RetornaConfigTorqa(QStringLiteral("utiliza_pedido_plataforma"))) == QStringLiteral("1")) {
            // A platform order is refused when its group exists and is invoiced; an order that
            // belongs to a group is refused as soon as that group exists, invoiced or not.
            if (Campo("PEDIDO_PLATAFORMA").toFloat() == 1) {
                auto q = conta(kSqlPedidoAgrupado, {{"SEQUENCIAL_PEDIDO", pedido}});
                if (q->FieldByName("QTD")->AsFloat() != 0 && q->FieldByName("FATURADOS")->AsFloat() == 1)
                    recusa(kMsgPedidoAgrupado);
            } else {
                auto q = conta(kSqlPedidoDoAgrupamento, {{"SEQUENCIAL_PEDIDO", pedido}});
                if (q->FieldByName("QTD")->AsFloat() != 0) recusa(kMsgPedidoDoAgrupamento);
            }
        }
    }
    // 31. an invoiced order
    {
        // The state is read from the database and not from the loaded header, so an order invoiced
        // since the screen was opened is noticed.
        auto q = conta(kSqlSituacaoPedido, {{"SEQUENCIAL_PEDIDO", pedido}});
        if (!q->IsEmpty() && q->FieldByName("SITUACAO")->AsString() == QStringLiteral("F")) recusa(kMsgPedidoJaFaturado);
    }
    // 32. re-invoicing: the shipped figures follow the quantity
    if (origem == QStringLiteral("BO") && campo("QUANTIDADE")->AsFloat() != campo("QUANTIDADE")->OldValue().toFloat()) {
        const double quantidade = campo("QUANTIDADE")->AsFloat();
        const double pesoBruto = campo("PESO_BRUTO")->AsFloat();
        // Sold by unit, the weight is derived: 10 units of gross weight 12 in packages of 4 give
        // 120 / 4 = 30. With unit "P" or a package size of 0 the division is left out and the
        // weight is 120.
        if (tipo != QStringLiteral("P") && tipo != QStringLiteral("KG")) {
            campo("QUANTIDADE_EXPEDIDO")->SetAsFloat(quantidade);
            const double embalagem = campo("QUANTIDADE_EMBALAGEM")->AsFloat();
            campo("QUANTIDADE_PESO")->SetAsFloat(campo("CODIGO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("P") || embalagem == 0
                                                     ? Multiplica(quantidade, pesoBruto)
                                                     : Multiplica(quantidade, pesoBruto) / embalagem);
        } else {
            campo("QUANTIDADE_PESO")->SetAsFloat(quantidade);
            // Sold by weight, the units are derived: 30 at a gross weight of 12 is 2.5, which
            // rounds to the even 2. A gross weight of 0 gives 0 units and avoids the division.
            campo("QUANTIDADE_EXPEDIDO")->SetAsFloat(pesoBruto > 0 ? base::RoundHalfEven(quantidade / pesoBruto, 0) : 0);
        }
        // Runs after both branches because it passes the shipped quantity they have just set. A
        // result of 0 leaves the gross weight column unchanged.
        auto q = conta(kSqlPesoBrutoRefaturar, {{"p_sequencial_produto", produto},
                                                {"p_peso_refaturar", base::Variant::FromFloat(quantidade)},
                                                {"p_quantidade_refaturar", campo("QUANTIDADE_EXPEDIDO")->Value()}});
        if (q->FieldByName("qtde_peso_bruto")->AsFloat() > 0)
            campo("QUANTIDADE_PESO_BRUTO")->SetValue(q->FieldByName("qtde_peso_bruto")->Value());
    }
    // 33. items per invoice
    if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0) {
        // The query leaves this item out and the 1 adds it back, so the count is right for a new
        // item and for a changed one. With a limit of 3, two other items pass and three are
        // refused.
        auto q = conta(kSqlOutrosItensPedido, {{"SEQUENCIAL_PEDIDO", pedido},
                                               {"SEQUENCIAL_ITEM_PEDIDO", campo("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
        if (q->FieldByName("QTD")->AsFloat() + 1 > v_total_itens_nota)
            recusa(kMsgItensPorNota, nullptr, base::FormatFloat(QStringLiteral("0"), v_total_itens_nota));
    }
    // 34-35. the client's purchase-order data and the auxiliary quantity
    if (vExigeInfPedidoCompraXML == 1) {
        // Both values are required when the client's purchase-order data is demanded; a code of
        // spaces counts as empty.
        if (campo("CODIGO_ITEM_PEDIDO_CLIENTE")->AsFloat() <= 0) recusa(kMsgItemPedidoCliente, "edtItemPedidoCliente");
        if (campo("CODIGO_PRODUTO_CLIENTE")->AsString().trimmed().isEmpty())
            recusa(kMsgCodigoProdutoCliente, "edtCodigoProdutoCliente");
    }
    // The auxiliary quantity is demanded only for items in mode "B".
    if (vExigeInfQtdeAuxiliar == 1 && campo("MODO_EMBARQUE")->AsString() == QStringLiteral("B") &&
        campo("QUANTIDADE_AUXILIAR")->AsFloat() <= 0)
        recusa(kMsgQuantidadeAuxiliar, "DBEdit10");
    // 36-38. derived columns
    if ((tipo == QStringLiteral("P") || tipo == QStringLiteral("KG")) && editor) campo("PESO_MEDIO_ESTOQUE")->SetAsFloat(editor->xPeso());
    // The figures worked out in step 9 are written here, once the refusals are behind, so a
    // refused item keeps its former ones.
    campo("QUANTIDADE_ITEM")->SetAsFloat(quantidadeItem);
    campo("PESO_ITEM")->SetAsFloat(pesoItem);
    // The long spellings are stored as their one-letter forms. The tests above use the local copy
    // taken in step 9, which is why they accept both.
    if (tipo == QStringLiteral("KG")) campo("TIPO_UNIDADE_MEDIDA")->SetAsString(QStringLiteral("P"));
    if (tipo == QStringLiteral("UN")) campo("TIPO_UNIDADE_MEDIDA")->SetAsString(QStringLiteral("U"));
}

// ------------------------------------------------------------------ the price ceiling

void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(double ValorUnitario, double PrecoLiberado, double PrecoMaximo) {
    // The category is queried again for the order at hand, as it decides whether a price over the
    // ceiling can wait for approval. The answer stays in the member necessitaAprovacao after this
    // method.
    Q_Categoria.Close();
    Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
    Q_Categoria.Open();
    necessitaAprovacao = !Q_Categoria.IsEmpty() && Q_Categoria.FieldByName("NECESSITA_APROVACAO")->AsString() == QStringLiteral("S");
    const bool fifo = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty() && Q_Item_Pedido.FieldByName("ID_CAMPANHA_FIFO")->AsFloat() != 0;
    const bool metodoO = Texto(RetornaConfigTorqa(QStringLiteral("CALCULO_FATURAMENTO"))) == QStringLiteral("METODO_O");
    // DecideTeto makes the choice from plain values; this method just collects them and carries
    // out the result.
    const TResultadoTeto r = DecideTeto(ValorUnitario, PrecoLiberado, PrecoMaximo, fifo, necessitaAprovacao, metodoO);
    if (r.decisao == TTeto::Aceito) return;
    const QString teto = TextoMoeda4(r.teto);
    // A price over the ceiling that may go to approval gets a message and the checks go on;
    // otherwise the post is aborted after the message below.
    if (r.decisao == TTeto::AceitoParaAprovacao) {
        Mostra(kMsgValorMaximoAprovacao, teto);
        return;
    }
    Mostra(kMsgValorMaximo, teto);
    throw base::EAbort();
}

