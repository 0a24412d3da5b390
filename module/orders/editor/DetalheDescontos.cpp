// The order detail's discounts page, the currency index of the price table and the default
// payment species of a client.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CreditoRegras.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"

using namespace detalhe;

namespace {
// Null becomes an empty string. The unnamed namespace keeps this helper from clashing with others
// of the same name.
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
// A maximum given as a percentage; the agreements that give a validity date instead set none.
double Maximo(const base::Variant& v) { return v.isNumeric() ? v.toFloat() : 0; }

// Each property has three cases: show or enable, hide or disable, and no value, which leaves the
// control as it is. An absent value must therefore not be read as false.
void Aplica(ui::TControl* c, const TEstadoControle& e) {
    if (e.visivel) c->SetVisible(*e.visivel);
    if (e.habilitado) c->SetEnabled(*e.habilitado);
}
}  // namespace

// Gives the page's existing labels and edits the names that Visualiza_Descontos works with, and
// adds the percent signs and the Suframa note. The labels must already be on TabSheet1, and the
// method can run once only, since a renamed label is no longer found under its old name.
void TF_DigitacaoPedidoDetalhe::CriaControlesDescontos() {
    const auto rotulo = [this](const char* existente, const char* nome) {
        auto* l = TabSheet1->findChild<ui::TLabel*>(QString::fromLatin1(existente));
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    const auto porcento = [this](const char* nome, int x) {
        auto* l = new ui::TLabel(TabSheet1, QString::fromLatin1(nome), QStringLiteral("%"));
        l->SetBounds(x, 26, 14, 16);
        return l;
    };
    Label14 = rotulo("lbDescontoPromocional", "Label14");
    // A second name for the same edit and not a new control, so a change made through either is
    // seen through both.
    DBEdit2 = DBEdit_DescontoPromocional;
    Label19 = porcento("Label19", 100);
    Label15 = rotulo("lbDescontoEspecial", "Label15");
    DBEdit7 = DBEdit_DescontoEspecial;
    Label21 = porcento("Label21", 252);
    Label16 = rotulo("lbDescontoFinanceiro", "Label16");
    DBEdit8 = DBEdit_DescontoDuplicata;
    Label22 = porcento("Label22", 404);
    Label34 = new ui::TLabel(TabSheet1, QStringLiteral("Label34"), QStringLiteral("* Desconto referênte ao Suframa"));
    Label34->SetBounds(8, 52, 240, 16);
    // Stays hidden until DecideDescontos gives a value for the note.
    Label34->Hide();
}

// Reads the discount terms for the order's representative, client, company, species, payment
// condition and category, lets DecideDescontos judge them, then applies the result to the page
// and, where a value differs, to the header.
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlDescontos);
    q->ParamByName(QStringLiteral("codigo_representante"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
    q->ParamByName(QStringLiteral("codigo_cliente"))->SetValue(Campo("CODIGO_CLIENTE"));
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(Campo("CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("especie_cobranca"))->SetValue(Campo("ID_ESPECIE_COBRANCA"));
    q->ParamByName(QStringLiteral("condicao_pagamento"))->SetValue(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q->ParamByName(QStringLiteral("sequencial_categoria_pedido"))->SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
    q->Open();
    TEntradaDescontos e;
    e.vazio = q->IsEmpty();
    // A missing issue date enters the rules as 0.
    e.emissao = Campo("DATA_EMISSAO").isNull() ? 0 : Campo("DATA_EMISSAO").toDate();
    e.faturado = Texto(Campo("SITUACAO")) == QStringLiteral("F");
    if (!e.vazio) {
        const auto num = [&](const char* c) { return q->FieldByName(c)->AsFloat(); };
        // These columns are codes, so the fraction is cut off before the rules compare them.
        e.repPromocional = int(num("desconto_promocional"));
        e.repConcedido = int(num("desconto_concedido"));
        e.repEspecial = int(num("desconto_especial"));
        e.clientePermiteEspecial = int(num("cliente_permite_especial"));
        e.valorPromocional = num("valor_desconto_promocional");
        e.valorEspecial = num("valor_desconto_especial");
        e.valorFinanceiro = num("desconto_financeiro");
        e.temSuframa = !q->FieldByName("suframa")->IsNull();
        // A missing validity leaves the entry at its initial value.
        if (!q->FieldByName("data_validade_suframa")->IsNull())
            e.validadeSuframa = q->FieldByName("data_validade_suframa")->Value().toDate();
        e.aliquotaSuframa = num("aliquota_suframa");
        // The maxima are stored before the page's visibility is decided, so they are up to date
        // even when the page is hidden.
        promocional_ate = Maximo(q->FieldByName("desconto_promocional_ate")->Value());
        especial_ate = Maximo(q->FieldByName("desconto_especial_ate")->Value());
        financeiro_ate = Maximo(q->FieldByName("desconto_financeiro_ate")->Value());
    } else {
        // Without a row the maxima go back to 0; otherwise those of the client read before would
        // stay in force.
        promocional_ate = especial_ate = financeiro_ate = 0;
    }
    const TDescontos d = DecideDescontos(e);
    TabSheet1->SetTabVisible(d.abaVisivel);
    // With the page hidden, neither the controls nor the header's discounts are touched.
    if (!d.abaVisivel) return;
    const struct {
        // Refers into d and copies nothing, so this table must not outlive d.
        const TDesconto& desconto;
        ui::TControl* rotulo;
        ui::TControl* edit;
        ui::TControl* porcento;
        const char* coluna;
    } grupos[] = {
        {d.promocional, Label14, DBEdit2, Label19, "DESCONTO_PROMOCIONAL"},
        {d.financeiro, Label16, DBEdit8, Label22, "DESCONTO_DUPLICATA"},
        {d.especial, Label15, DBEdit7, Label21, "DESCONTO_ESPECIAL"},
    };
    for (const auto& g : grupos) {
        Aplica(g.rotulo, g.desconto.rotulo);
        Aplica(g.edit, g.desconto.edit);
        Aplica(g.porcento, g.desconto.porcento);
        // No decided value means the header keeps its discount.
        if (!g.desconto.valor) continue;
        // -1 stands for null, so that null and 0 differ: a null discount with a decided 0 is
        // written as 0, while 5 against a decided 5 is skipped.
        const double atual = Campo(g.coluna).isNull() ? -1 : Campo(g.coluna).toFloat();
        if (atual == *g.desconto.valor) continue;  // nothing changes: the header stays as it is
        // Called only when something will be written, so merely viewing an order does not put it
        // in edit. Several discounts may change in one pass, which means it can be called with the
        // header already in edit.
        PoeEmEdicao();
        MainTable->FieldByName(g.coluna)->SetAsFloat(*g.desconto.valor);
    }
    if (d.notaSuframa) Label34->SetVisible(*d.notaSuframa);
}

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
    // For another country code vIndiceDolar keeps the value it had.
    if (Texto(RetornaConfigTorqa(QStringLiteral("codigo_pais_empresa"))) != QStringLiteral("5860")) return;
    base::Variant empresa;
    // The company open in the order list takes precedence; the order's own is used when there is
    // no list or its query has no row.
    if (TF_DigitacaoPedido* l = Lista(); l && l->Q_Empresa.Active() && !l->Q_Empresa.IsEmpty())
        empresa = l->Q_Empresa.FieldByName("codigo_empresa")->Value();
    else
        empresa = Campo("CODIGO_EMPRESA");
    auto q = NovaQuery();
    q->SQL.SetText(kSqlIndiceDolar);
    q->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetAsString(Texto(Campo("NUMERO_TABELA")));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsString(Texto(empresa));
    q->Open();
    // 0 means that the price table has no index for this company.
    vIndiceDolar = q->IsEmpty() ? 0 : q->FieldByName("CODIGO_INDICE")->AsFloat();
}

// Searches in order of precedence: the client's species for this payment condition, then the one
// of the last order in the same category and company, then the general parameter.
double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente,
                                                             double codigoCategoria, double sequencialCondicaoPagamento) {
    double resultado = 0;
    auto especies = NovaQuery();
    especies->SQL.SetText(kSqlEspecieCobrancaCliente);
    especies->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(codigoCliente);
    especies->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetAsFloat(sequencialCondicaoPagamento);
    especies->Open();
    if (!especies->IsEmpty()) {
        resultado = especies->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat();
    } else {
        // Asked only when the client has no species of its own, which saves the second query in
        // the other case.
        auto ultimo = NovaQuery();
        ultimo->SQL.SetText(kSqlEspecieCobrancaUltimoPedido);
        ultimo->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(codigoCliente);
        ultimo->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetAsFloat(codigoCategoria);
        ultimo->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
        ultimo->Open();
        if (!ultimo->IsEmpty()) resultado = ultimo->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat();
    }
    // 0 counts as not found whichever query gave it. If the client's row holds 0, the last order
    // is not consulted and the parameter decides.
    if (resultado == 0) resultado = Parametro("id_especie_cobranca_padrao").toFloat();
    return resultado;
}
