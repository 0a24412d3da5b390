// The order header's category, price table, payment condition and payment species: their
// lookups, F3 keys and exits, the price-table list the item editor shares, the category's pages
// and panels. Every header value reaches the lists as a bound parameter.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CabecalhoRegras.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

#include <QCoreApplication>

using namespace detalhe;

namespace {

QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
bool Vazio(const ui::TEdit* e) { return e->Text().trimmed().isEmpty(); }
void Cor(ui::TControl* c, bool habilitado) { c->SetColor(habilitado ? ui::clWindow : ui::clMenu); }
void Foca(ui::TControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}
[[noreturn]] void Recusa(const TMensagem& m, const QString& a1 = QString(), const QString& a2 = QString()) {
    Mostra(m, a1, a2);
    throw base::EAbort();
}
base::Variant Numero(double v) { return base::Variant::FromFloat(v); }

}  // namespace

// ------------------------------------------------------------------ the price tables of the order

TSqlPesquisa TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo) {
    const base::Variant cliente = Campo("CODIGO_CLIENTE");
    Q_VerificaTabelaPrecoCliente.Close();
    Q_VerificaTabelaPrecoCliente.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(cliente);
    Q_VerificaTabelaPrecoCliente.Open();
    // The client's own tables, whatever their company or state; the client stays a bound value.
    if (!Q_VerificaTabelaPrecoCliente.IsEmpty())
        return {Q_VerificaTabelaPrecoCliente.SQL.Text().toUpper(), {{QStringLiteral("CODIGO_CLIENTE"), cliente}}};
    TSqlPesquisa r;
    r.Sql = pTipo == QStringLiteral("L") ? kSqlTabelasRepresentanteLista : kSqlTabelasRepresentanteItem;
    r.Parametros.push_back({QStringLiteral("CODIGO_REPRESENTANTE"), Campo("CODIGO_REPRESENTANTE")});
    if (Parametro("tabela_preco_descentralizada").toFloat() == 1) {
        r.Sql += kSqlTabelaDaEmpresa;
        const TF_DigitacaoPedido* l = Lista();
        r.Parametros.push_back({QStringLiteral("CODIGO_EMPRESA"),
                                l ? Numero(l->EmpresaEscolhida()) : Campo("CODIGO_EMPRESA")});
    }
    return r;
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco() {
    try {
        const base::Variant v = RetornaConfigTorqa(QStringLiteral("UTILIZA_TABELA_PRECO"));
        return !v.isNull() && v.toFloat() == 1;
    } catch (const std::exception&) {
        return false;  // not configured: the items are not checked against tables
    }
}

// ------------------------------------------------------------------ category

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(ui::TObject*) {
    Foca(DBEdit3);
    const TListaCategorias l = ListaCategorias(vFiltroCategoriaVenda, TUsoCategoria::Pesquisa);
    TSqlPesquisa p{l.sql, {}};
    if (l.representante) p.Parametros.push_back({QStringLiteral("REPRESENTANTE"), Numero(Campo("CODIGO_REPRESENTANTE").toFloat())});
    if (l.cliente) p.Parametros.push_back({QStringLiteral("CLIENTE"), Numero(Campo("CODIGO_CLIENTE").toFloat())});
    p.Parametros.push_back({QStringLiteral("CODIGO_EMPRESA"), Numero(Campo("CODIGO_EMPRESA").toFloat())});
    const base::Variant escolhido = PesquisaCliente(p, 1, 2);
    if (escolhido.isNull()) return;
    PoeEmEdicao();
    Cabecalho().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(escolhido);
    DBEdit3Exit(DBEdit3);
}

void TF_DigitacaoPedidoDetalhe::DBEdit3KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    TeclaF3Cabecalho(Key, B_Categoria);
}

void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(ui::TObject*) {
    db::TQuery& t = Cabecalho();
    if (Vazio(DBEdit3)) {
        if (CabecalhoEmEdicao()) t.FieldByName("DESCRICAO_CATEGORIA")->Clear();
        return;
    }
    const base::Variant categoria = Campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    const bool alterado = RegistroAlterado(&t);
    if (!categoria.isNull() && categoria.toFloat() != 0 && alterado) {
        ConfiguraAbasCategoria();
        {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlCategoriaDescricao);
            q->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(categoria);
            q->Open();
            t.FieldByName("DESCRICAO_CATEGORIA")->SetValue(q->IsEmpty() ? base::Variant() : q->Fields(0)->Value());
        }
        const TListaCategorias l = ListaCategorias(vFiltroCategoriaVenda, TUsoCategoria::Conferencia);
        auto q = NovaQuery();
        q->SQL.SetText(l.sql);
        q->ParamByName(QStringLiteral("PEDIDO"))->SetValue(categoria);
        if (l.representante) q->ParamByName(QStringLiteral("REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
        if (l.cliente) q->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
        q->Open();
        Categoria_OK = !q->IsEmpty();
        AbreCreditoCliente();
        const bool notaDevolucao = !q->IsEmpty() && q->FieldByName("FATURAMENTO_PRODUTO_FALTA")->AsFloat() == 1;
        if (notaDevolucao) {
            pnlNotaDevolucao->Show();
            NotaDevolucao_Ok = false;
        } else {
            t.FieldByName("NOTA_DEVOLUCAO")->Clear();
            pnlNotaDevolucao->Hide();
            NotaDevolucao_Ok = true;
        }
        if (q->IsEmpty()) {
            Mostra(kMsgCategoriaNaoLocalizada);
            Foca(DBEdit3);
            throw base::EAbort();
        }
        gbConsultaSefaz->SetVisible(ativaConsultaSEFAZ(categoria.toFloat()));
        CabecalhoCompleto();
    }
    ExibeNumeroReservado();
    AjustaPaineisCabecalho();
    if (alterado && Parametro("busca_especie_cobranca_venda").toFloat() == 1) EspecieDerivada(false);
}

// The species derived from company, client, category and condition, locked: the client exit
// (with its minimum installment) and the category exit use it.
void TF_DigitacaoPedidoDetalhe::EspecieDerivada(bool comMinimo) {
    db::TQuery& t = Cabecalho();
    const auto numero = [](const ui::TEdit* e) {
        bool ok = false;
        const double v = e->Text().trimmed().toDouble(&ok);
        return ok ? v : 0;
    };
    const double especie = buscaEspecieCobrancaPadrao(Campo("CODIGO_EMPRESA").toFloat(), numero(DBEdit4), numero(DBEdit3),
                                                      Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat());
    t.FieldByName("ID_ESPECIE_COBRANCA")->SetValue(especie == 0 ? base::Variant() : Numero(especie));
    auto q = NovaQuery();
    q->SQL.SetText(kSqlEspecieDados);
    q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetAsFloat(especie);
    q->Open();
    t.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(q->IsEmpty() ? base::Variant() : q->FieldByName("DESCRICAO")->Value());
    if (comMinimo)
        t.FieldByName("DESCR_VALOR_MIN_PARCELA")
            ->SetAsString(MinimoParcela(q->IsEmpty() ? QString() : q->FieldByName("VALIDA_MINIMO_PARCELAS")->AsString(),
                                        q->IsEmpty() ? 0 : q->FieldByName("VALOR_MINIMO_PARCELA")->AsFloat()));
    DBEdit11->SetReadOnly(true);
    B_EspeciePagamento->SetEnabled(false);
}

void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria() {
    db::TQuery& t = Cabecalho();
    Q_Categoria.Close();
    Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
    Q_Categoria.Open();
    const bool editando = CabecalhoEmEdicao();
    auto limpa = [&](const char* c) {
        if (editando && !Campo(c).isNull()) t.FieldByName(c)->Clear();
    };
    if (Q_Categoria.IsEmpty()) {
        Tab_Exp->SetTabVisible(false);
        limpa("SEQUENCIAL_PORTO");
        return;
    }
    // At show the client's state is known only from the show's own reading (vUf_Cliente): an
    // export client's page and port stay.
    const QString uf = v_UF_Cliente.isEmpty() ? vUf_Cliente : v_UF_Cliente;
    const bool exportacao = Q_Categoria.FieldByName("SUB_OPERACAO")->AsString() == QStringLiteral("EXP") ||
                            uf == QStringLiteral("EX");
    Tab_Exp->SetTabVisible(exportacao);
    if (!exportacao) limpa("SEQUENCIAL_PORTO");
    // The remittance page's SEFAZ panel belongs to the remittance area; found by name.
    auto* negativado = findChild<ui::TPanel*>(QStringLiteral("tabRemessaContaOrdemPanelSituacaoSEFAZ"));
    if (Q_Categoria.FieldByName("GERAR_NOTA_REMESSA")->AsFloat() != 1) {
        tabRemessaContaOrdem->SetTabVisible(false);
        if (negativado) negativado->Hide();
        limpa("CODIGO_CLIENTE_REMESSA");
        if (Q_Observacoes && Q_Observacoes->Active() && !Q_Observacoes->IsEmpty() &&
            !Q_Observacoes->FieldByName("OBSERVACAO_NOTA_REMESSA")->AsString().trimmed().isEmpty()) {
            if (Q_Observacoes->State() == db::TDataSetState::dsBrowse) Q_Observacoes->Edit();
            Q_Observacoes->FieldByName("OBSERVACAO_NOTA_REMESSA")->Clear();
        }
        return;
    }
    tabRemessaContaOrdem->SetTabVisible(true);
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRemessaNegativada);
    q->ParamByName(QStringLiteral("codigo_cliente"))->SetValue(Campo("CODIGO_CLIENTE_REMESSA"));
    q->Open();
    if (negativado) negativado->SetVisible(!q->IsEmpty());
}

void TF_DigitacaoPedidoDetalhe::ExibeNumeroReservado() {
    if (Texto(RetornaConfigTorqa(QStringLiteral("codigo_pais_empresa"))) != QStringLiteral("5860")) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlNumeracaoReservada);
    q->ParamByName(QStringLiteral("sequencial_categoria_pedido"))->SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
    q->Open();
    pnlNumeroReservado->SetVisible(!q->IsEmpty() && q->Fields(0)->AsFloat() == 1);
}

void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen(db::TDataSet*) {
    const bool temLinha = !Q_Categoria.IsEmpty();
    const TF_DigitacaoPedido* l = Lista();
    vExigeInfQtdeAuxiliar = temLinha && l && l->vCalculoFaturamento == QStringLiteral("METODO_M")
                                ? int(Q_Categoria.FieldByName("INFORMAR_QTDE_AUX_MOV_ESTOQUE")->AsFloat())
                                : 0;
    vValidarCotaEstoqueComercial = temLinha && Q_Categoria.FieldByName("UTILIZA_COTA_ESTOQUE")->AsFloat() == 1;
}

// The header's panels by name: this screen lays the header out by position, so a panel the
// layout does not have counts as hidden.
void TF_DigitacaoPedidoDetalhe::AjustaPaineisCabecalho() {
    auto painel = [this](const char* nome) { return findChild<QWidget*>(QString::fromLatin1(nome)); };
    auto visivel = [this](QWidget* w) { return w && w->isVisibleTo(this); };
    int categoria = 0;
    for (const char* n : {"Panel4", "pnlNotaDevolucao", "pnlDataEntrega"})
        if (QWidget* w = painel(n); visivel(w)) categoria += w->height();
    if (visivel(gbConsultaSefaz) && categoria < 170) categoria = 170;
    if (QWidget* w = painel("Panel_Categoria_Tabela_Condi_Esp")) w->setFixedHeight(categoria);
    int abaixo = 0;
    for (const char* n : {"Panel7", "Panel_Agente_Cliente", "Panel_EquipeVenda", "Panel_AgenteCliente", "Panel_Secao",
                          "Panel_Categoria_Tabela_Condi_Esp"})
        if (QWidget* w = painel(n); visivel(w)) abaixo += w->height();
    if (QWidget* w = painel("Panel_Abaixo_DbEdits")) w->setFixedHeight(abaixo);
    QCoreApplication::processEvents();
}

// ------------------------------------------------------------------ price table

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(ui::TObject*) {
    Foca(DBEdit5);
    const base::Variant escolhido = PesquisaCliente(alimentaSqlTabelaPreco(QStringLiteral("L")), 2, 1);
    if (escolhido.isNull()) return;
    PoeEmEdicao();
    Cabecalho().FieldByName("NUMERO_TABELA")->SetValue(escolhido);
    DBEdit5Exit(DBEdit5);
}

void TF_DigitacaoPedidoDetalhe::DBEdit5KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    TeclaF3Cabecalho(Key, B_TabelaPreco);
}

void TF_DigitacaoPedidoDetalhe::AplicaTabela(const base::Variant& numero, const base::Variant& descricao,
                                              const QString& tipoQtde, double variacao) {
    db::TQuery& t = Cabecalho();
    if (!numero.isNull()) t.FieldByName("NUMERO_TABELA")->SetValue(numero);
    if (!descricao.isNull()) t.FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(descricao);
    t.FieldByName("TIPO_QTDE_NEGOCIADA")->SetAsString(tipoQtde);
    t.FieldByName("VARIACAO_UNIDADE_VENDIDA")->SetAsFloat(variacao);
    const TFlagsTabela f = FlagsTabela(tipoQtde, variacao);
    if (TF_DigitacaoPedido* l = Lista()) {
        l->vExibirQtdeNegociadaMixProduto = f.mixProduto;
        l->vQtdeNegociadaPorItem = f.porItem;
    }
    for (const char* c : {"QUANTIDADE_ITEM_FATOR", "PRECO_MINIMO"})
        if (ui::TColumn* col = cxGridItens->ColumnByFieldName(QString::fromLatin1(c))) col->Visible = f.colunasUnidades;
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(ui::TObject*) {
    db::TQuery& t = Cabecalho();
    if (Vazio(DBEdit5)) {
        if (CabecalhoEmEdicao()) t.FieldByName("DESCRICAO_TABELA_PRECO")->Clear();
        return;
    }
    const base::Variant numero = Campo("NUMERO_TABELA");
    if (numero.isNull() || numero.toFloat() == 0 || !RegistroAlterado(&t)) return;
    const bool descentralizada = Parametro("tabela_preco_descentralizada").toFloat() == 1;
    const base::Variant empresa = Campo("CODIGO_EMPRESA");
    bool bloqueada = false;
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlTabelaBloqueada);
        q->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetValue(numero);
        q->Open();
        bloqueada = !q->IsEmpty() && q->Fields(0)->AsString() == QStringLiteral("B");
    }
    auto q = NovaQuery();
    q->SQL.SetText(kSqlTabelaPermitida.arg(descentralizada ? kSqlTabelaEmpresa : QString()));
    q->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetValue(numero);
    q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    if (descentralizada) q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    if (!bloqueada) q->Open();
    switch (AvaliaTabela(bloqueada, !bloqueada && !q->IsEmpty())) {
    case TResultadoTabela::Bloqueada:
        Mostra(kMsgTabelaBloqueada);
        Foca(DBEdit5);
        throw base::EAbort();
    case TResultadoTabela::NaoPertence:
        Mostra(kMsgTabelaNaoPertence);
        Foca(DBEdit5);
        throw base::EAbort();
    case TResultadoTabela::Aceita: break;
    }
    t.FieldByName("TIPO_PRECO")->SetValue(q->FieldByName("TIPO_PRECO")->Value());
    AplicaTabela(base::Variant(), base::Variant(), q->FieldByName("TIPO_QTDE_NEGOCIADA")->AsString(),
                 q->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsFloat());

    const bool brasil = Texto(RetornaConfigTorqa(QStringLiteral("codigo_pais_empresa"))) == QStringLiteral("5860");
    {
        auto d = NovaQuery();
        const bool daEmpresa = descentralizada || brasil;
        d->SQL.SetText(daEmpresa ? kSqlTabelaDescricaoEmpresa : kSqlTabelaDescricao);
        d->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetValue(numero);
        if (daEmpresa) {
            const TF_DigitacaoPedido* l = Lista();
            d->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(l ? Numero(l->EmpresaEscolhida()) : empresa);
        }
        d->Open();
        t.FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(d->IsEmpty() ? base::Variant() : d->Fields(0)->Value());
    }
    if (brasil) {
        auto i = NovaQuery();
        i->SQL.SetText(kSqlTabelaIndice);
        i->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetValue(numero);
        i->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
        i->Open();
        vIndiceDolar = i->IsEmpty() ? 0 : i->FieldByName("CODIGO_INDICE")->AsFloat();
        if (!i->IsEmpty()) {
            t.FieldByName("DESCRICAO_TABELA_PRECO")
                ->SetAsString(Texto(Campo("DESCRICAO_TABELA_PRECO")) + QStringLiteral(" - ") +
                              i->FieldByName("DESCRICAO")->AsString());
            AplicaTabela(base::Variant(), base::Variant(), i->FieldByName("TIPO_QTDE_NEGOCIADA")->AsString(),
                         i->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsFloat());
        }
    }
    TabelaPreco_OK = true;
    AtualizaQtdeNegociadaMix();
    CabecalhoCompleto();
}

// ------------------------------------------------------------------ payment condition

// The payment condition is chosen once: an order with items keeps it.
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
    const bool semItens = QuantidadeItensPedido(Campo("SEQUENCIAL_PEDIDO").toFloat()) == 0;
    MostraPainelCondicao(semItens);
}

void TF_DigitacaoPedidoDetalhe::MostraPainelCondicao(bool habilitado) {
    DBEdit6->SetEnabled(habilitado);
    B_CondicaoPagamento->SetEnabled(habilitado);
    Cor(DBEdit6, habilitado);
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(ui::TObject*) {
    Foca(DBEdit6);
    TSqlPesquisa p{kSqlCondicoesPesquisa,
                   {{QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE")},
                    {QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA")},
                    {QStringLiteral("NUMERO_TABELA"), Campo("NUMERO_TABELA")}}};
    const base::Variant escolhido = PesquisaCliente(p, 2, 1);
    if (escolhido.isNull()) return;
    PoeEmEdicao();
    Cabecalho().FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetValue(escolhido);
    DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalhe::DBEdit6KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    TeclaF3Cabecalho(Key, B_CondicaoPagamento);
}

void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(ui::TObject*) {
    db::TQuery& t = Cabecalho();
    if (Vazio(DBEdit6)) {
        if (CabecalhoEmEdicao()) {
            t.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->Clear();
            t.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
        }
        return;
    }
    const base::Variant codigo = Campo("CODIGO_CONDICAO_PAGAMENTO");
    auto c = NovaQuery();
    c->SQL.SetText(kSqlSequencialCondicao);
    c->ParamByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->SetAsString(Texto(codigo));
    c->Open();
    if (c->IsEmpty() && DBEdit6->Text().trimmed() == QStringLiteral("0")) return;
    if (!RegistroAlterado(&t)) return;
    const base::Variant sequencial = c->IsEmpty() ? base::Variant() : c->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
    t.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(c->IsEmpty() ? base::Variant() : c->FieldByName("DESCRICAO")->Value());
    t.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(sequencial);
    bool doCliente = false, temParcelas = false, daTabela = false;
    if (!sequencial.isNull()) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlCondicaoDoCliente);
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(sequencial);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
        q->Open();
        doCliente = !q->IsEmpty();
        auto p = NovaQuery();
        p->SQL.SetText(kSqlParcelasCondicao);
        p->ParamByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->SetAsString(Texto(codigo));
        p->Open();
        temParcelas = !p->IsEmpty();
        auto tb = NovaQuery();
        tb->SQL.SetText(kSqlCondicaoDaTabela);
        tb->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(sequencial);
        tb->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetValue(Campo("NUMERO_TABELA"));
        tb->Open();
        daTabela = !tb->IsEmpty();
    }
    switch (AvaliaCondicao(!sequencial.isNull(), doCliente, temParcelas, daTabela)) {
    case TResultadoCondicao::NaoAutorizada: Recusa(kMsgCondicaoNaoAutorizada);
    case TResultadoCondicao::SemParcelas: Recusa(kMsgCondicaoSemParcelas);
    case TResultadoCondicao::ForaDaTabela: Recusa(kMsgCondicaoForaDaTabela);
    case TResultadoCondicao::Aceita: break;
    }
    CondicaoPagamento_OK = true;
    CabecalhoCompleto();
    Visualiza_Descontos();
    AbreCreditoCliente();
}

// ------------------------------------------------------------------ payment species

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(ui::TObject*) {
    Foca(DBEdit11);
    if (Parametro("busca_especie_cobranca_venda").toFloat() != 0) return;
    const base::Variant condicao = Numero(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat());
    TSqlPesquisa p;
    if (especie_pagamento_cliente != 0) {
        p = {kSqlEspeciesPesquisaCliente,
             {{QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE")}, {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao}}};
    } else {
        p = {kSqlEspeciesPesquisaRepresentante,
             {{QStringLiteral("CODIGO_REPRESENTANTE"), Campo("CODIGO_REPRESENTANTE")},
              {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao}}};
    }
    {
        auto q = NovaQuery();
        q->SQL.SetText(p.Sql);
        for (const TValorPesquisa& v : p.Parametros) q->ParamByName(v.Nome)->SetValue(v.Valor);
        q->Open();
        if (q->IsEmpty())
            Recusa(especie_pagamento_cliente != 0 ? kMsgEspeciesClienteForaDaCondicao : kMsgEspeciesRepresentanteForaDaCondicao);
    }
    const base::Variant escolhido = PesquisaCliente(p, 2, 1);
    if (escolhido.isNull()) return;
    PoeEmEdicao();
    Cabecalho().FieldByName("ID_ESPECIE_COBRANCA")->SetValue(escolhido);
    DBEdit11Exit(DBEdit11);
}

void TF_DigitacaoPedidoDetalhe::DBEdit11KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    TeclaF3Cabecalho(Key, B_EspeciePagamento);
}

void TF_DigitacaoPedidoDetalhe::PreencheEspecie(db::TDataSet& linha) {
    db::TQuery& t = Cabecalho();
    if (db::TField* id = linha.FindField(QStringLiteral("ID_ESPECIE_COBRANCA"))) t.FieldByName("ID_ESPECIE_COBRANCA")->SetValue(id->Value());
    t.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(linha.FieldByName("DESCRICAO")->Value());
    t.FieldByName("TIPO_ESPECIE_COBRANCA")->SetValue(linha.FieldByName("TIPO")->Value());
    t.FieldByName("DESCR_VALOR_MIN_PARCELA")
        ->SetAsString(MinimoParcela(linha.FieldByName("VALIDA_MINIMO_PARCELAS")->AsString(),
                                    linha.FieldByName("VALOR_MINIMO_PARCELA")->AsFloat()));
}

void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(ui::TObject*) {
    db::TQuery& t = Cabecalho();
    if (Vazio(DBEdit11)) {
        if (CabecalhoEmEdicao())
            for (const char* c : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
                t.FieldByName(c)->Clear();
        return;
    }
    const base::Variant especie = Campo("ID_ESPECIE_COBRANCA");
    if (especie.isNull() || especie.toFloat() == 0 || !RegistroAlterado(&t)) return;
    TEntradaEspecie e;
    e.buscaEspecieCobrancaVenda = int(Parametro("busca_especie_cobranca_venda").toFloat());
    e.especiePagamentoCliente = especie_pagamento_cliente;
    e.temCondicao = Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat() > 0;
    if (e.temCondicao) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlEspeciePermitida);
        q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(especie);
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        q->Open();
        e.permitida = !q->IsEmpty();
        if (e.permitida) {
            PreencheEspecie(*q);
        } else {
            t.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->Clear();
            t.FieldByName("DESCR_VALOR_MIN_PARCELA")->Clear();
        }
    }
    if (e.buscaEspecieCobrancaVenda == 0 && (!e.temCondicao || e.permitida)) {
        auto q = NovaQuery();
        q->SQL.SetText(e.especiePagamentoCliente != 0 ? kSqlEspecieDoClienteLista : kSqlEspecieDoRepresentanteLista);
        q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(especie);
        if (e.especiePagamentoCliente != 0) q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
        else q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
        q->Open();
        e.naListaDoCliente = e.naListaDoRepresentante = !q->IsEmpty();
    }
    switch (AvaliaEspecie(e)) {
    case TResultadoEspecie::NaoPermitida: Recusa(kMsgEspecieNaoPermitida);
    case TResultadoEspecie::NaoEDoCliente: Recusa(kMsgEspecieNaoEDoCliente);
    case TResultadoEspecie::NaoEDoRepresentante: Recusa(kMsgEspecieNaoEDoRepresentante);
    case TResultadoEspecie::Aceita: break;
    }
    EspeciePagamento_OK = true;
    const bool cartao = Texto(Campo("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT");
    pnlSituacaoPagamento->SetVisible(cartao);
    if (cartao && CabecalhoEmEdicao() && Campo("DESCRICAO_CARTAO_SITUACAO").isNull())
        t.FieldByName("DESCRICAO_CARTAO_SITUACAO")->SetAsString(kTxtAguardandoLink);
    AjustaPainelCredito();
    CabecalhoCompleto();
    Foca(CheckBox1);
}
