// The order detail's rules without widgets or database: editability, item commands,
// situation colours, the header-complete step, the minimum value, the close query, the
// observation widths, the forecast after closing and Truncar.
#include "module/orders/editor/DetalheRegras.h"

#include <gtest/gtest.h>

using namespace detalhe;

namespace {

TEST(DetalheRegras, EditabilityByOriginStateAndRelations) {
    struct Caso {
        const char* nome;
        TEstadoPedido e;
        bool editavel;
        TTrava tela;
        const char* caption;     // nullptr: left as it is
        int fechar;              // -1 left, 0 disabled, 1 enabled
        bool grade;              // items grid enabled again after the lock
        bool denegada;           // memo of the order and B_Grava
        int exibeMensagem;       // -1 left
    };
    auto e = [](const char* origem, bool fechado, const char* condicao) {
        TEstadoPedido x;
        x.origem = QString::fromLatin1(origem);
        x.fechado = fechado;
        x.condicao = QString::fromLatin1(condicao);
        return x;
    };
    auto com = [](TEstadoPedido x, auto f) {
        f(x);
        return x;
    };
    const Caso casos[] = {
        {"open CA", e("CA", false, "ABERTO"), true, TTrava::Destrava, "&Fechar", -1, false, false, -1},
        {"open BO", e("BO", false, "ABERTO"), true, TTrava::Destrava, "&Fechar", -1, false, false, -1},
        {"another origin", e("CO", false, "ABERTO"), false, TTrava::Trava, nullptr, -1, false, false, -1},
        {"re-invoiced CA keeps its controls", com(e("CA", false, "ABERTO"), [](auto& x) { x.refaturado = true; }),
         false, TTrava::Nenhuma, nullptr, 1, false, false, 0},
        {"re-invoiced BO", com(e("BO", false, "ABERTO"), [](auto& x) { x.refaturado = true; }), true,
         TTrava::Destrava, "&Fechar", -1, false, false, -1},
        {"closed", e("CA", true, "ABERTO"), false, TTrava::Trava, "&Reabrir", 1, true, false, 0},
        {"closed and invoiced", e("CA", true, "FATURADO"), false, TTrava::Trava, "&Reabrir", 0, true, false, 0},
        {"invoiced, never closed: locked as closed", e("CA", false, "FATURADO"), false, TTrava::Trava, "&Fechar", 0,
         true, false, 0},
        {"cancelled", e("CA", true, "CANCELADO"), false, TTrava::Trava, "&Reabrir", 0, true, false, 0},
        {"cancelled chain parent reopens", com(e("CA", true, "CANCELADO"), [](auto& x) { x.distribuicaoRede = true; }),
         false, TTrava::Trava, "&Reabrir", 1, true, false, 0},
        {"closed with a denied invoice", com(e("CA", true, "FATURADO"), [](auto& x) { x.notaDenegada = true; }), false,
         TTrava::Trava, "&Reabrir", 0, true, true, 1},
        {"derived open order", com(e("CA", false, "ABERTO"), [](auto& x) { x.derivado = true; }), true,
         TTrava::Nenhuma, "&Fechar", 0, false, false, -1},
        {"open transfer order is only viewed", com(e("CA", false, "ABERTO"), [](auto& x) { x.transferencia = true; }),
         false, TTrava::Trava, "&Fechar", 0, true, false, 0},
        {"closed transfer order may ask to reopen", com(e("CA", true, "ABERTO"), [](auto& x) { x.transferencia = true; }),
         false, TTrava::Trava, "&Reabrir", 1, true, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TEditabilidade r = DecideEditabilidade(c.e);
        EXPECT_EQ(r.editavel, c.editavel);
        EXPECT_EQ(r.tela, c.tela);
        EXPECT_EQ(r.captionFechar.value_or(QStringLiteral("-")), c.caption ? QString::fromLatin1(c.caption) : QStringLiteral("-"));
        EXPECT_EQ(r.fecharHabilitado ? int(*r.fecharHabilitado) : -1, c.fechar);
        EXPECT_EQ(r.gradeItensHabilitada, c.grade);
        EXPECT_EQ(r.observacaoPedidoEGrava, c.denegada);
        EXPECT_EQ(r.exibeMensagem ? int(*r.exibeMensagem) : -1, c.exibeMensagem);
        if (!r.editavel) {
            EXPECT_TRUE(r.sairHabilitado);
        }
    }
}

TEST(DetalheRegras, EditableOrderFieldsFollowItsRows) {
    TEstadoPedido e;
    e.origem = QStringLiteral("CA");
    e.condicao = QStringLiteral("ABERTO");
    e.inserindo = true;
    e.semItens = true;
    TEditabilidade r = DecideEditabilidade(e);
    EXPECT_EQ(r.secaoHabilitada, true);
    EXPECT_EQ(r.tabelaPrecoHabilitada, true);
    EXPECT_EQ(r.distribuicaoHabilitada, true);  // client not read yet
    e.inserindo = false;
    e.semItens = false;  // a price table with an item stays
    e.clienteAberto = true;
    e.clienteRede = false;
    r = DecideEditabilidade(e);
    EXPECT_EQ(r.secaoHabilitada, false);
    EXPECT_EQ(r.tabelaPrecoHabilitada, false);
    EXPECT_EQ(r.distribuicaoHabilitada, false);
    e.derivado = true;
    e.clienteRede = true;
    r = DecideEditabilidade(e);
    EXPECT_EQ(r.distribuicaoHabilitada, false);
    EXPECT_TRUE(r.dataEntregaDerivado);

    // species: one of the client's own, or a derived order, locks it; the parameter decides otherwise
    EXPECT_FALSE(EspecieHabilitada(1, false, 0));
    EXPECT_TRUE(EspecieHabilitada(2, false, 0));
    EXPECT_FALSE(EspecieHabilitada(2, false, 1));
    EXPECT_FALSE(EspecieHabilitada(0, true, 0));
}

TEST(DetalheRegras, ItemCommandSwitches) {
    struct Caso {
        const char* forma;
        const char* origem;
        const char* situacao;
        const char* condicao;
        bool lacreNulo;
        double modo;
        bool refaturado;
        double expedido;
        int adiciona, altera, exclui;  // -1 unchanged
    };
    const Caso casos[] = {
        {"R", "BO", "Aprovado", "ABERTO", true, 0, false, 0, 0, 1, 1},
        {"R", "BO", "Faturado", "ABERTO", false, 0, false, 0, 0, -1, 0},
        {"R", "CA", "Aprovado", "ABERTO", true, 0, false, 0, 1, 1, 1},
        {"R", "CA", "Aprovado", "ABERTO", true, 0, false, 2, 1, 1, 0},     // shipped item
        {"R", "XX", "Aprovado", "ABERTO", false, 1, false, 0, 1, 1, 1},    // shipping mode
        {"R", "XX", "Aprovado", "ABERTO", false, 1, true, 0, 0, -1, 0},
        {"N", "CA", "Aprovado", "FATURADO", true, 0, false, 0, 0, -1, 0},
        {"N", "CA", "Aprovado", "ABERTO", true, 0, true, 0, 0, -1, 0},      // re-invoiced outside BO
        {"N", "CA", "Aprovado", "ABERTO", true, 0, false, 0, 1, 1, 1},
        {"N", "CA", "Aprovado", "ABERTO", true, 0, false, 1, 1, 1, 0},
        {"N", "BO", "Aprovado", "ABERTO", true, 0, true, 0, 0, 1, 1},
        {"N", "CO", "Aprovado", "ABERTO", true, 0, false, 0, 0, -1, 0},
    };
    for (const Caso& c : casos) {
        TEntradaComandosItem e;
        e.formaFaturamento = QString::fromLatin1(c.forma);
        e.origem = QString::fromLatin1(c.origem);
        e.situacaoPed = QString::fromLatin1(c.situacao);
        e.condicao = QString::fromLatin1(c.condicao);
        e.numeroLacreNulo = c.lacreNulo;
        e.modoEmbarque = c.modo;
        e.refaturado = c.refaturado;
        e.expedidoItem = c.expedido;
        const TComandosItem r = ComandosItem(e);
        const auto v = [](const std::optional<bool>& o) { return o ? int(*o) : -1; };
        EXPECT_EQ(v(r.adiciona), c.adiciona) << c.forma << c.origem << c.condicao << c.expedido;
        EXPECT_EQ(v(r.altera), c.altera) << c.forma << c.origem << c.condicao << c.expedido;
        EXPECT_EQ(v(r.exclui), c.exclui) << c.forma << c.origem << c.condicao << c.expedido;
    }
    TEntradaComandosItem c;
    c.calculoFaturamento = QStringLiteral("METODO_C");
    c.origem = QStringLiteral("CA");
    const TComandosItem r = ComandosItem(c);
    EXPECT_FALSE(r.adiciona || r.altera || r.exclui);
}

TEST(DetalheRegras, SituationColours) {
    const std::pair<const char*, ui::TColor> casos[] = {
        {"Pendente", 0xFF901E},  {"Incompleto", 0x0000FF}, {"Em Expedição", 0x71B33C}, {"Expedido", 0x008000},
        {"Aprovado", 0xFF0000},  {"Cancelado", 0x8C008C},  {"Faturado", 0x808080},    {"Reprovado", 0x286FFF},
    };
    for (const auto& [s, cor] : casos) EXPECT_EQ(CorSituacao(QString::fromUtf8(s)), cor) << s;
    EXPECT_FALSE(CorSituacao(QStringLiteral("Outro")));
    EXPECT_FALSE(CorSituacao(QString()));
}

TEST(DetalheRegras, HeaderCompleteOnlyWhileInsertingWithEveryFlag) {
    TFlagsCabecalho f{true, true, true, true, true, true, true, true, true};
    EXPECT_TRUE(CabecalhoCompleto(true, f));
    EXPECT_FALSE(CabecalhoCompleto(false, f));
    bool TFlagsCabecalho::*flags[] = {&TFlagsCabecalho::Agente_OK,         &TFlagsCabecalho::Cliente_OK,
                                      &TFlagsCabecalho::Categoria_OK,      &TFlagsCabecalho::DataEntrega_OK,
                                      &TFlagsCabecalho::TabelaPreco_OK,    &TFlagsCabecalho::CondicaoPagamento_OK,
                                      &TFlagsCabecalho::EspeciePagamento_OK, &TFlagsCabecalho::NotaDevolucao_Ok,
                                      &TFlagsCabecalho::QuantidadePrevista_OK};
    for (auto flag : flags) {
        TFlagsCabecalho g = f;
        g.*flag = false;
        EXPECT_FALSE(CabecalhoCompleto(true, g));
    }
}

TEST(DetalheRegras, MinimumOrderValue) {
    struct Caso {
        const char* nome;
        int especieCliente;
        int expedidos;
        bool linha;
        bool itens;
        double total, minimo;
        bool gravando;
        TResultadoMinimo r;
    };
    const Caso casos[] = {
        {"equal passes", 0, 0, true, true, 1000.00, 1000.00, true, TResultadoMinimo::Atende},
        {"a cent below", 0, 0, true, true, 999.99, 1000.00, true, TResultadoMinimo::Abaixo},
        {"a cent below, only leaving", 0, 0, true, true, 999.99, 1000.00, false, TResultadoMinimo::Atende},
        {"binary noise is no cent", 0, 0, true, true, 0.1 + 0.2, 0.30, true, TResultadoMinimo::Atende},
        {"a shipped item of quantity 0", 0, 1, true, true, 10, 1000, true, TResultadoMinimo::Atende},
        {"client with its own species", 1, 0, true, true, 10, 1000, true, TResultadoMinimo::NaoAvaliado},
        {"no species row", 0, 0, false, true, 10, 1000, true, TResultadoMinimo::NaoAvaliado},
        {"no items", 0, 0, true, false, 0, 1000, true, TResultadoMinimo::NaoAvaliado},
    };
    for (const Caso& c : casos) {
        TEntradaMinimo e;
        e.especiePagamentoCliente = c.especieCliente;
        e.qtdItemExpedido = c.expedidos;
        e.temLinhaEspecie = c.linha;
        e.temItens = c.itens;
        e.total = c.total;
        e.minimo = c.minimo;
        e.gravandoOuFechando = c.gravando;
        EXPECT_EQ(AvaliaPedidoMinimo(e), c.r) << c.nome;
    }
}

TEST(DetalheRegras, CloseQuerySteps) {
    TPassosFechamento p = PassosFechamento(true, QStringLiteral("BO"), true);
    EXPECT_TRUE(p.respondeComPermiteFechar);
    EXPECT_FALSE(p.validaMinimo || p.validaPedidoCliente || p.perguntaPrecoZerado);
    p = PassosFechamento(false, QStringLiteral("CA"), true);
    EXPECT_TRUE(p.validaMinimo && p.validaPedidoCliente);
    EXPECT_FALSE(p.perguntaPrecoZerado);
    EXPECT_TRUE(PassosFechamento(false, QStringLiteral("BO"), true).perguntaPrecoZerado);
    EXPECT_FALSE(PassosFechamento(false, QStringLiteral("BO"), false).perguntaPrecoZerado);
}

TEST(DetalheRegras, ObservationWidthsForecastAndTruncar) {
    EXPECT_EQ(LarguraObservacao(1001, 0, 0), 500);
    EXPECT_EQ(LarguraObservacao(1001, 1, 1), 250);
    EXPECT_EQ(LarguraObservacao(900, 1, 0), 300);

    EXPECT_EQ(PrevisaoFechamento(100.5), 100);
    EXPECT_EQ(PrevisaoFechamento(101.5), 102);
    EXPECT_EQ(PrevisaoFechamento(99.4), 99);

    const std::pair<double, double> truncar[] = {
        {2.345, 2.35}, {2.344, 2.34}, {7, 7}, {1.005, 1.01}, {0.125, 0.13}, {2.3449, 2.34}, {-2.345, -2.34},
    };
    for (const auto& [v, r] : truncar) EXPECT_DOUBLE_EQ(Truncar(v), r) << v;
}

}  // namespace
