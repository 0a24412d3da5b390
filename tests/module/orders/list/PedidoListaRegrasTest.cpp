// The order list's rules without widgets or database: the search conditions at the template's
// markers, the period's dates, the situation filter, the refusals of "&Altera", the defaults
// of a new order, the delivery-date limit and the audit switch.
#include "module/orders/list/PedidoListaRegras.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

using namespace pedidos;
using base::EncodeDate;
using base::TDateTime;
using base::Variant;

namespace {

QString dia(TDateTime d) { return base::ToQDate(d).toString(QStringLiteral("dd/MM/yyyy")); }

const QString kModelo = QStringLiteral(
    "SELECT * FROM (SELECT 1 FROM PEDIDO WHERE 1 = 1 /*FILTRO_DATA*/ /*FILTRO_PEDIDO*/ /*FILTRO_ROMANEIO*/ "
    "UNION ALL SELECT 1 FROM PEDIDO WHERE 1 = 1 /*FILTRO_DATA*/ /*FILTRO_PEDIDO*/ /*FILTRO_ROMANEIO*/) "
    "WHERE 1 = 1 /*FILTRO*/ /*FILTRO_SITUACAO*/");

}  // namespace

TEST(PedidoListaRegras, PeriodDatesOnPinnedDays) {
    struct Caso {
        const char* nome;
        TDateTime hoje;
        TPeriodo periodo;
        const char* inicio;
        const char* fim;
    };
    const TDateTime segunda = EncodeDate(2026, 3, 16);   // a Monday
    const TDateTime domingo = EncodeDate(2026, 3, 22);   // the Sunday of that week
    const TDateTime primeiro = EncodeDate(2026, 3, 1);   // a Sunday, first of the month
    const TDateTime anoNovo = EncodeDate(2026, 1, 1);    // a Thursday
    const Caso casos[] = {
        {"today", segunda, TPeriodo::Hoje, "16/03/2026", "16/03/2026"},
        {"yesterday over a month", primeiro, TPeriodo::Ontem, "28/02/2026", "28/02/2026"},
        {"this week on its Monday", segunda, TPeriodo::EstaSemana, "16/03/2026", "16/03/2026"},
        {"this week on its Sunday", domingo, TPeriodo::EstaSemana, "16/03/2026", "22/03/2026"},
        {"last week on a Monday", segunda, TPeriodo::SemanaPassada, "09/03/2026", "15/03/2026"},
        {"last week on a Sunday", domingo, TPeriodo::SemanaPassada, "09/03/2026", "15/03/2026"},
        {"this month on its first day", primeiro, TPeriodo::EsteMes, "01/03/2026", "01/03/2026"},
        {"last month on the first", primeiro, TPeriodo::MesPassado, "01/02/2026", "28/02/2026"},
        {"last month on 1 January", anoNovo, TPeriodo::MesPassado, "01/12/2025", "31/12/2025"},
        {"last week on 1 January", anoNovo, TPeriodo::SemanaPassada, "22/12/2025", "28/12/2025"},
        {"yesterday on 1 January", anoNovo, TPeriodo::Ontem, "31/12/2025", "31/12/2025"},
    };
    for (const Caso& c : casos) {
        // the time of day never counts
        const TIntervaloDatas d = DatasDoPeriodo(c.periodo, c.hoje + 0.75, 0, 0);
        EXPECT_EQ(dia(d.Inicio), QString::fromLatin1(c.inicio)) << c.nome;
        EXPECT_EQ(dia(d.Fim), QString::fromLatin1(c.fim)) << c.nome;
    }
    const TIntervaloDatas p =
        DatasDoPeriodo(TPeriodo::Personalizado, segunda, EncodeDate(2025, 5, 2), EncodeDate(2025, 6, 3));
    EXPECT_EQ(dia(p.Inicio), "02/05/2025");
    EXPECT_EQ(dia(p.Fim), "03/06/2025");
}

TEST(PedidoListaRegras, SearchConditionByFieldAndOperator) {
    struct Caso {
        TCampoPesquisa campo;
        TOperador operador;
        const char* texto;
        const char* marcador;
        const char* condicao;
        Variant valor;
    };
    const Caso casos[] = {
        {TCampoPesquisa::NumeroPedido, TOperador::Igual, " 123 ", "/*FILTRO_PEDIDO*/",
         " AND PEDIDO.NUMERO_PEDIDO = :VALOR_PESQUISA", Variant::FromText("123")},
        {TCampoPesquisa::NumeroPedido, TOperador::Contendo, "12", "/*FILTRO_PEDIDO*/",
         " AND PEDIDO.NUMERO_PEDIDO LIKE :VALOR_PESQUISA", Variant::FromText("%12%")},
        {TCampoPesquisa::Romaneio, TOperador::Iniciado, "7", "/*FILTRO_ROMANEIO*/",
         " AND ROMANEIO.SEQUENCIAL_ROMANEIO LIKE :VALOR_PESQUISA", Variant::FromText("7%")},
        {TCampoPesquisa::Cliente, TOperador::MaiorIgual, "40", "/*FILTRO*/", " AND CODIGO_CLIENTE >= :VALOR_PESQUISA",
         Variant::FromFloat(40)},
        {TCampoPesquisa::Categoria, TOperador::Diferente, "3", "/*FILTRO*/",
         " AND SEQUENCIAL_CATEGORIA_PEDIDO <> :VALOR_PESQUISA", Variant::FromFloat(3)},
        {TCampoPesquisa::CnpjCpfCliente, TOperador::Finalizado, "0001-91", "/*FILTRO*/",
         " AND CGC_CLIENTE LIKE :VALOR_PESQUISA", Variant::FromText("%0001-91")},
        {TCampoPesquisa::CnpjCpfCliente, TOperador::Igual, "ABC", "/*FILTRO*/", " AND CGC_CLIENTE = :VALOR_PESQUISA",
         Variant::FromText("ABC")},
        // the team keeps only its digits and compares as a number
        {TCampoPesquisa::EquipeVenda, TOperador::Igual, "EQ-0042", "/*FILTRO*/",
         " AND CODIGO_EQUIPE_VENDA = :VALOR_PESQUISA", Variant::FromFloat(42)},
        {TCampoPesquisa::RegiaoVenda, TOperador::Menor, "5", "/*FILTRO*/",
         " AND SEQUENCIAL_REGIAO_VENDA < :VALOR_PESQUISA", Variant::FromFloat(5)},
    };
    for (const Caso& c : casos) {
        const TCondicaoPesquisa r = CondicaoPesquisa(c.campo, c.operador, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.Marcador, QString::fromLatin1(c.marcador)) << c.texto;
        EXPECT_EQ(r.Condicao, QString::fromLatin1(c.condicao)) << c.texto;
        EXPECT_EQ(r.Valor, c.valor) << c.texto;
    }
}

TEST(PedidoListaRegras, TextsANumberComparisonCannotReadAreRefusedWithTheField) {
    struct Caso {
        TCampoPesquisa campo;
        TOperador operador;
        const char* texto;
    };
    const Caso casos[] = {
        {TCampoPesquisa::NumeroPedido, TOperador::Igual, "12A"},
        {TCampoPesquisa::Cliente, TOperador::Maior, "JOAO"},
        {TCampoPesquisa::RegiaoVenda, TOperador::Igual, "1'; DROP TABLE X"},
        {TCampoPesquisa::EquipeVenda, TOperador::Igual, "EQUIPE"},
    };
    for (const Caso& c : casos) {
        try {
            CondicaoPesquisa(c.campo, c.operador, QString::fromUtf8(c.texto));
            ADD_FAILURE() << c.texto << " was accepted";
        } catch (const base::EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(ItensCampoPesquisa().at(static_cast<int>(c.campo)))) << e.Message().toStdString();
        }
    }
    // the LIKE operators compare text: any text goes, as a bound value
    EXPECT_EQ(CondicaoPesquisa(TCampoPesquisa::Cliente, TOperador::Contendo, "JO'AO").Valor,
              Variant::FromText("%JO'AO%"));
}

TEST(PedidoListaRegras, SituationFilterForNoneOneSevenAndEight) {
    std::array<bool, kSituacoes> nenhuma{};
    std::array<bool, kSituacoes> todas;
    todas.fill(true);
    std::array<bool, kSituacoes> uma{};
    uma[static_cast<size_t>(TSituacao::EmExpedicao)] = true;
    std::array<bool, kSituacoes> sete = todas;
    sete[static_cast<size_t>(TSituacao::Reprovado)] = false;
    EXPECT_EQ(FiltroSituacoes(nenhuma), QString());
    EXPECT_EQ(FiltroSituacoes(todas), QString());
    EXPECT_EQ(FiltroSituacoes(uma), QStringLiteral(" AND (SITUACAO_PED IN ( 'Em Expedição' ) ) "));
    EXPECT_EQ(FiltroSituacoes(sete),
              QStringLiteral(" AND (SITUACAO_PED IN ( 'Incompleto','Pendente','Expedido','Em Expedição','Aprovado',"
                             "'Cancelado','Faturado' ) ) "));
}

TEST(PedidoListaRegras, TheSearchFillsTheMarkersItNeeds) {
    TPesquisa p;
    p.Hoje = EncodeDate(2026, 3, 16);
    p.Situacoes.fill(true);
    p.Situacoes[0] = false;

    // an order number: both branches get it, no period and no situations
    p.Campo = TCampoPesquisa::NumeroPedido;
    p.Texto = QStringLiteral("77");
    TComandoPesquisa c = MontaPesquisa(kModelo, p);
    EXPECT_EQ(c.Sql.count(QStringLiteral("PEDIDO.NUMERO_PEDIDO = :VALOR_PESQUISA")), 2);
    EXPECT_FALSE(c.Sql.contains(QStringLiteral("BETWEEN")));
    EXPECT_FALSE(c.Sql.contains(QStringLiteral("SITUACAO_PED IN")));
    ASSERT_EQ(c.Parametros.size(), 1u);
    EXPECT_EQ(c.Parametros[0].Nome, kParametroPesquisa);

    // the same field with an empty text: period and situations apply, no value
    p.Texto = QStringLiteral("   ");
    c = MontaPesquisa(kModelo, p);
    EXPECT_FALSE(c.Sql.contains(QStringLiteral(":VALOR_PESQUISA")));
    EXPECT_EQ(c.Sql.count(kCondicaoPeriodo), 2);
    EXPECT_TRUE(c.Sql.contains(QStringLiteral("SITUACAO_PED IN ( 'Pendente'")));
    QStringList nomes;
    for (const auto& par : c.Parametros) nomes << par.Nome;
    EXPECT_EQ(nomes, (QStringList{"TIPO_DATA", "DATA", "DATA_FINAL"}));

    // a client: its condition goes to the outer filter and the period still applies
    p.Campo = TCampoPesquisa::Cliente;
    p.Texto = QStringLiteral("9");
    p.TipoData = 1;
    c = MontaPesquisa(kModelo, p);
    EXPECT_EQ(c.Sql.count(QStringLiteral(" AND CODIGO_CLIENTE = :VALOR_PESQUISA")), 1);
    EXPECT_EQ(c.Sql.count(kCondicaoPeriodo), 2);
    EXPECT_EQ(c.Parametros[1].Valor, Variant::FromInt(1));

    // a bad value leaves nothing to run
    p.Texto = QStringLiteral("NOVE");
    EXPECT_THROW(MontaPesquisa(kModelo, p), base::EConvertError);
}

TEST(PedidoListaRegras, ChangeRefusals) {
    struct Caso {
        const char* nome;
        TPedidoAlterado pedido;
        TRecusaAlteracao esperado;
    };
    TPedidoAlterado base;
    base.Origem = QStringLiteral("CA");
    base.CondicaoPedido = QStringLiteral("ABERTO");
    base.Situacao = QStringLiteral("A");
    base.SituacaoPed = QStringLiteral("Aprovado");
    base.CatgNecessitaAprovacao = QStringLiteral("N");
    auto com = [&](auto muda) {
        TPedidoAlterado p = base;
        muda(p);
        return p;
    };
    const Caso casos[] = {
        {"an open order", base, TRecusaAlteracao::Nenhuma},
        {"load list expedited", com([](auto& p) { p.CondicaoPedido = "EXPEDIDO"; }), TRecusaAlteracao::PedidoExpedido},
        {"one item boarded", com([](auto& p) { p.ModoEmbarque = 1; }), TRecusaAlteracao::PedidoExpedido},
        {"expedited, user allowed", com([](auto& p) { p.ModoEmbarque = 1; p.AlterarPedidos = 1; }),
         TRecusaAlteracao::Nenhuma},
        {"approved category", com([](auto& p) { p.CatgNecessitaAprovacao = "S"; }), TRecusaAlteracao::PedidoAprovado},
        {"approved category, user allowed",
         com([](auto& p) { p.CatgNecessitaAprovacao = "S"; p.AlteraPedidoAprovado = 1; }), TRecusaAlteracao::Nenhuma},
        {"approval category, still incomplete",
         com([](auto& p) { p.CatgNecessitaAprovacao = "S"; p.SituacaoPed = "Incompleto"; }), TRecusaAlteracao::Nenhuma},
        {"expedited and approved: the expedition rule first",
         com([](auto& p) { p.CatgNecessitaAprovacao = "S"; p.ModoEmbarque = 2; p.AlteraPedidoAprovado = 1; }),
         TRecusaAlteracao::PedidoExpedido},
        {"opened from elsewhere", com([](auto& p) { p.Origem = "CO"; p.ModoEmbarque = 1; }), TRecusaAlteracao::Nenhuma},
    };
    for (const Caso& c : casos) EXPECT_EQ(RecusaAlteracao(c.pedido), c.esperado) << c.nome;
}

TEST(PedidoListaRegras, NewOrderDefaults) {
    const TDateTime hoje = EncodeDate(2026, 3, 16) + 0.4;
    EXPECT_EQ(dia(DataEmissaoNovoPedido(hoje, EncodeDate(2026, 3, 17))), "17/03/2026");  // the period starts tomorrow
    EXPECT_EQ(dia(DataEmissaoNovoPedido(hoje, EncodeDate(2026, 3, 16))), "16/03/2026");
    EXPECT_EQ(dia(DataEmissaoNovoPedido(hoje, EncodeDate(2026, 1, 1))), "16/03/2026");
    EXPECT_EQ(SequenciaPedido(Variant()), "Torqa_Ven.SQ_Pedido");
    EXPECT_EQ(SequenciaPedido(Variant::FromText(QStringLiteral("  "))), "Torqa_Ven.SQ_Pedido");
    EXPECT_EQ(SequenciaPedido(Variant::FromText(QStringLiteral("TORQA_VEN.SQ_PEDIDO_2"))), "TORQA_VEN.SQ_PEDIDO_2");
}

TEST(PedidoListaRegras, DeliveryLimitInCalendarAndBusinessDays) {
    const TDateTime emissao = EncodeDate(2026, 3, 13);  // a Friday
    // the next business day: weekends move to Monday
    int chamadas = 0;
    auto diaUtil = [&](TDateTime d) {
        ++chamadas;
        const int dow = base::ToQDate(d).dayOfWeek();
        return dow == 6 ? d + 2 : dow == 7 ? d + 1 : d;
    };
    EXPECT_EQ(LimiteEntrega(emissao, 0, false, diaUtil), emissao);
    EXPECT_FALSE(EntregaForaDoLimite(emissao, emissao, LimiteEntrega(emissao, 0, false, diaUtil)));
    EXPECT_TRUE(EntregaForaDoLimite(emissao, emissao + 1, LimiteEntrega(emissao, 0, false, diaUtil)));
    EXPECT_EQ(dia(LimiteEntrega(emissao, 3, false, diaUtil)), "16/03/2026");
    EXPECT_EQ(LimiteEntrega(emissao, 0, true, diaUtil), emissao);
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(dia(LimiteEntrega(emissao, 3, true, diaUtil)), "18/03/2026");  // Mon, Tue, Wed
    EXPECT_EQ(chamadas, 3);
    EXPECT_TRUE(EntregaForaDoLimite(emissao, emissao - 1, emissao + 10));  // before the issue date
}

TEST(PedidoListaRegras, TheAuditRowIsWrittenOnlyWhenSwitchedOn) {
    EXPECT_TRUE(AuditoriaAtiva(Variant::FromFloat(1)));
    EXPECT_TRUE(AuditoriaAtiva(Variant::FromText(QStringLiteral("1"))));
    EXPECT_FALSE(AuditoriaAtiva(Variant::FromFloat(0)));
    EXPECT_FALSE(AuditoriaAtiva(Variant()));
    EXPECT_FALSE(AuditoriaAtiva(Variant::FromText(QStringLiteral("S"))));
}
