// The load-list assignment screens on a fresh ERP database: the candidates, the loading order
// of every way of adding and removing, two users taking the same order, removal of orders with
// lots, and the release with its checks.
#include "RomaneioFixture.h"

#include "module/orders/list/RomaneioMensagens.h"
#include "module/orders/list/RomaneioSql.h"
#include "module/orders/list/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "module/orders/list/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "platform/base/Exceptions.h"

using namespace romaneio;
using romaneiotest::RomaneioTest;

namespace {

// The candidate statement of the plain screen by region, run as the screen runs it.
QStringList candidatosSql(RomaneioTest& t, const QString& sql, int filtrarData, int visualizaUsuario,
                          int regiao = 0) {
    (void)t;
    db::TQuery q;
    q.SQL.SetText(sql);
    if (auto* p = q.Params().FindParam(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))) p->SetAsFloat(regiao);
    if (auto* p = q.Params().FindParam(QStringLiteral("CODIGO_EQUIPE_VENDA"))) p->SetAsString(QStringLiteral("0"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(1);
    q.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(base::EncodeDate(2026, 3, 1));
    q.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(base::EncodeDate(2026, 3, 31));
    if (auto* p = q.Params().FindParam(QStringLiteral("FILTRAR_DATA"))) p->SetAsFloat(filtrarData);
    if (auto* p = q.Params().FindParam(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"))) p->SetAsFloat(visualizaUsuario);
    q.Open();
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) out << q.FieldByName("SEQUENCIAL_PEDIDO")->AsString();
    return out;
}

}  // namespace

TEST_F(RomaneioTest, CandidatesOfEachScreen) {
    pedido(1);                                                                   // a plain candidate
    pedido(2, "FECHADO = 0");                                            // not closed
    pedido(3, "SITUACAO = 'E'");                                         // typed
    pedido(4, "SITUACAO = 'C'");                                         // cancelled
    pedido(5, "SITUACAO_SINTEGRA = 'B'");                                // registry blocked
    pedido(6, "USUARIO_DIGITACAO = 'OUTRO'");                            // another typist
    pedido(7, "DATA_EMISSAO = TO_DATE('16/05/2026', 'DD/MM/YYYY')");     // out of the period
    pedido(8, "SEQUENCIAL_REGIAO_VENDA = 2");                            // another region
    pedido(10, "SEQUENCIAL_ROMANEIO = 99");                              // on a list
    exec("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
         "CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO, "
         "ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA, DATA_EMISSAO, USUARIO_DIGITACAO, FECHADO, SITUACAO) "
         "VALUES (9, 9, 1, 10, 7, 4, 5, 3, 1, 1, TO_DATE('16/03/2026', 'DD/MM/YYYY'), USER, 1, 'A')");  // no items

    const QString romaneio = SqlCandidatos(TTela::Romaneio, TModo::Regiao, false);
    const QString carregamento = SqlCandidatos(TTela::Carregamento, TModo::Regiao, false);
    struct Caso {
        const char* nome;
        QString sql;
        int filtrar, visualiza, regiao;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"plain screen", romaneio, 1, 0, 0, {"1", "6", "8"}},
        {"plain, only mine", romaneio, 1, 1, 0, {"1", "8"}},
        {"plain, region 1", romaneio, 1, 0, 1, {"1", "6"}},
        {"plain, orders handed over: no period", romaneio, 0, 0, 0, {"1", "6", "7", "8"}},
        {"twin: open and typed orders too", carregamento, 1, 0, 0, {"1", "2", "3", "6", "8"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(candidatosSql(*this, c.sql, c.filtrar, c.visualiza, c.regiao).join(" ").toStdString(),
                  c.esperado.join(" ").toStdString())
            << c.nome;
}

TEST_F(RomaneioTest, NewListByOneNumbersInDisplayOrder) {
    pedidos({11, 12, 13});
    TF_AdicionaPedidoRomaneio f;
    prepara(f);
    ASSERT_EQ(candidatos(f), (QStringList{"11", "12", "13"}));
    seleciona(f.DBGrid1, {12, 13});
    f.b_Adiciona->Click();
    ASSERT_FALSE(f.sequencial_romaneio.isEmpty());
    const int numero = f.sequencial_romaneio.toInt();
    EXPECT_EQ(ordens(numero), "12:1 13:2");
    EXPECT_EQ(f.Label4->Caption(), "2");
    EXPECT_EQ(f.Label5->Caption(), "40,000 KG");
    EXPECT_EQ(candidatos(f), QStringList{"11"});
    EXPECT_FALSE(f.B_Sair->Enabled());
    EXPECT_TRUE(f.b_enviar->Enabled());
    EXPECT_EQ(value(QString("SELECT USUARIO_VISTO FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(numero)).toString(),
              usuario);
    EXPECT_EQ(value("SELECT USUARIO_INCLUSAO_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 12").toString(), usuario);
}
