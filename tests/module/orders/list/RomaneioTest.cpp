// The load-list assignment screens on a fresh ERP database: the candidates, the loading order
// of every way of adding and removing, two users taking the same order, removal of orders with
// lots, and the release with its checks.
#include "RomaneioFixture.h"

#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/list/RomaneioMensagens.h"
#include "module/orders/list/RomaneioSql.h"
#include "module/orders/list/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "module/orders/list/U_ExpedicaoLogin.h"
#include "module/orders/list/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "platform/base/Exceptions.h"

#include <map>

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

namespace {

// Chooses list `numero` in the choice dialog after answering No to a new list.
void escolhe(RomaneioTest& t, ui::ScriptedDialogs& dialogs, ui::ScriptedModalRunner& modal, int numero) {
    (void)t;
    dialogs.Answer(ui::mrNo, kMsgNovoRomaneio);
    modal.Expect("F_DigitacaoPedidoSelecionaRomaneio", [numero](ui::TForm& form) {
        auto& d = dynamic_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(form);
        d.NumEdit1->SetValue(numero);
        d.B_Sair->Click();
    });
}

}  // namespace

TEST_F(RomaneioTest, LoadingOrderOfEveryWayOfAdding) {
    struct Caso {
        const char* nome;
        bool carregamento;
        bool escolhida;  // the list is chosen in the dialog
        bool todos;      // ">>" instead of ">"
        const char* esperado;
    };
    // The chosen list 50 holds orders 21 to 24 numbered 1 to 4 (highest 4); 11, 12 and 13 are added.
    const Caso casos[] = {
        {"plain, new list, >", false, false, false, "11:1 12:2 13:3"},
        {"plain, new list, >>", false, false, true, "11:1 12:2 13:3"},
        {"plain, chosen list, >", false, true, false, "11:5 12:6 13:7 21:1 22:2 23:3 24:4"},
        {"plain, chosen list, >>", false, true, true, "11:5 12:6 13:7 21:1 22:2 23:3 24:4"},
        {"twin, new list, >", true, false, false, "11:1 12:2 13:3"},
        {"twin, new list, >>", true, false, true, "11:1 12:2 13:3"},
        {"twin, chosen list, >", true, true, false, "11:5 12:6 13:7 21:1 22:2 23:3 24:4"},
        {"twin, chosen list, >>", true, true, true, "11:5 12:6 13:7 21:1 22:2 23:3 24:4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        exec("DELETE FROM TORQA_VEN.ROMANEIO");
        pedidos({11, 12, 13});
        romaneio(50, {{21, 1}, {22, 2}, {23, 3}, {24, 4}});
        contexto.AlterarPedidos = c.escolhida ? 1 : 0;
        std::unique_ptr<TF_AdicionaPedidoRomaneio> f(c.carregamento ? new TF_AdicionaPedidoRomaneioCarregamento
                                                                      : new TF_AdicionaPedidoRomaneio);
        prepara(*f);
        if (c.escolhida) escolhe(*this, dialogs, modal, 50);
        if (c.todos) {
            f->b_Adiciona_Todos->Click();
        } else {
            seleciona(f->DBGrid1, {11, 12, 13});
            f->b_Adiciona->Click();
        }
        const int numero = f->sequencial_romaneio.toInt();
        EXPECT_EQ(ordens(numero).toStdString(), c.esperado);
        EXPECT_EQ(f->existe_romaneio, c.escolhida);
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(modal.Pending(), 0);
    }
}

TEST_F(RomaneioTest, LoadingOrderOnAListShown) {
    struct Caso {
        const char* nome;
        bool carregamento;
        bool todos;
        const char* esperado;
    };
    // A new list of 11, 12 and 13 is shown; then 14 and 15 are added.
    const Caso casos[] = {
        {"plain, >: the list is renumbered", false, false, "11:1 12:2 13:3 14:4 15:5"},
        {"plain, >>: each after the last row", false, true, "11:1 12:2 13:3 14:4 15:5"},
        {"twin, >: the added orders share the count", true, false, "11:1 12:2 13:3 14:5 15:5"},
        {"twin, >>: each after the last row", true, true, "11:1 12:2 13:3 14:4 15:5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        pedidos({11, 12, 13});
        std::unique_ptr<TF_AdicionaPedidoRomaneio> f(c.carregamento ? new TF_AdicionaPedidoRomaneioCarregamento
                                                                      : new TF_AdicionaPedidoRomaneio);
        prepara(*f);
        seleciona(f->DBGrid1, {11, 12, 13});
        f->b_Adiciona->Click();
        pedidos({14, 15});
        if (c.todos) {
            f->b_Adiciona_Todos->Click();
        } else {
            f->Q_Pedidos.Close();
            f->Q_Pedidos.Open();
            seleciona(f->DBGrid1, {14, 15});
            f->b_Adiciona->Click();
        }
        EXPECT_EQ(ordens(f->sequencial_romaneio.toInt()).toStdString(), c.esperado);
        EXPECT_EQ(f->Label4->Caption(), "5");
    }
}

TEST_F(RomaneioTest, RemovingRenumbersTheRestAndArrowsMoveOneOrder) {
    romaneio(50, {{21, 1}, {22, 2}, {23, 3}, {24, 4}});
    TF_AdicionaPedidoRomaneio f;
    prepara(f);
    f.sequencial_romaneio = "50";
    f.Q_Pedido_Romaneio.Close();
    f.Q_Pedido_Romaneio.ParamByName("CODIGO_EMPRESA")->SetAsFloat(1);
    f.Q_Pedido_Romaneio.ParamByName("ROMANEIO")->SetAsFloat(50);
    f.Q_Pedido_Romaneio.Open();
    seleciona(f.DBGrid2, {22});
    f.b_Remove->Click();
    EXPECT_EQ(ordens(50), "21:1 23:2 24:3");
    EXPECT_EQ(value("SELECT ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 22").toInt(), 0);
    EXPECT_TRUE(romaneioDe(22).isNull());
    EXPECT_EQ(f.Label4->Caption(), "3");

    ASSERT_TRUE(f.Q_Pedido_Romaneio.Locate("SEQUENCIAL_PEDIDO", base::Variant::FromFloat(24)));
    f.b_Sobe->Click();
    EXPECT_EQ(ordens(50), "21:1 23:3 24:2");
    EXPECT_EQ(f.Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 24);  // still current

    // The last orders off: the list of this user goes too.
    f.b_Remove_Todos->Click();
    EXPECT_EQ(count("TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 50"), 0);
    EXPECT_EQ(f.Label4->Caption(), "0");
    EXPECT_EQ(f.Label5->Caption(), "0.000");
    EXPECT_TRUE(f.B_Sair->Enabled());
    EXPECT_FALSE(f.b_enviar->Enabled());
}

TEST_F(RomaneioTest, TwoUsersTakingTheSameOrder) {
    pedidos({31, 32});
    std::unique_ptr<ora::Session> b = erp->open(QStringLiteral("VENDEDORB"));
    ora::Session* a = session.get();
    auto como = [this](ora::Session* s) { dm->Database1.SetHandle(s); };

    TF_AdicionaPedidoRomaneio fa;
    prepara(fa);
    como(b.get());
    TF_AdicionaPedidoRomaneio fb;
    prepara(fb);
    ASSERT_EQ(candidatos(fb), (QStringList{"31", "32"}));

    // A puts 31 on a new list.
    como(a);
    seleciona(fa.DBGrid1, {31});
    fa.b_Adiciona->Click();
    const int listaA = fa.sequencial_romaneio.toInt();
    ASSERT_EQ(ordens(listaA), "31:1");

    // B, still showing 31, adds 31 and 32: 31 is named and keeps A's list.
    como(b.get());
    seleciona(fb.DBGrid1, {31, 32});
    dialogs.ExpectMessage(kMsgPedidosJaIncluidos.arg("31"));
    fb.b_Adiciona->Click();
    const int listaB = fb.sequencial_romaneio.toInt();
    EXPECT_NE(listaA, listaB);
    EXPECT_EQ(ordens(listaA), "31:1");
    EXPECT_EQ(ordens(listaB), "32:1");
    EXPECT_EQ(value("SELECT USUARIO_INCLUSAO_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 31").toString(), usuario);
    EXPECT_EQ(value("SELECT USUARIO_INCLUSAO_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 32").toString(),
              "VENDEDORB");

    // Meanwhile shipping assigns lots to 31 (the other connection): A's "<<" leaves it on A's list.
    b->execute("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) "
               "VALUES (1, 31, 1)");
    como(a);
    fa.b_Remove_Todos->Click();
    EXPECT_EQ(romaneioDe(31).toInt(), listaA);
    EXPECT_EQ(count(QString("TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(listaA)), 1);
    como(a);
}

TEST_F(RomaneioTest, ClosingWithNoFreesOnlyOrdersWithoutLots) {
    pedidos({41, 42});
    TF_AdicionaPedidoRomaneio f;
    prepara(f);
    seleciona(f.DBGrid1, {41, 42});
    f.b_Adiciona->Click();
    const int numero = f.sequencial_romaneio.toInt();
    exec("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) VALUES (1, 41, 1)");
    f.ReposicionaRegistro();
    EXPECT_FALSE(f.b_Remove_Todos->Enabled());  // lots on the list
    dialogs.Answer(ui::mrNo, kMsgEnviarExpedicao);
    EXPECT_TRUE(f.CloseQuery());
    EXPECT_EQ(romaneioDe(41).toInt(), numero);
    EXPECT_TRUE(romaneioDe(42).isNull());
    EXPECT_EQ(count(QString("TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(numero)), 1);
}

TEST_F(RomaneioTest, AnEmptiedListWithLoadItemsStays) {
    for (bool carregamento : {false, true}) {
        SCOPED_TRACE(carregamento ? "twin" : "plain");
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        exec("DELETE FROM TORQA_VEN.ITEM_ROMANEIO");
        exec("DELETE FROM TORQA_VEN.ROMANEIO");
        romaneio(60, {{61, 1}});
        exec("INSERT INTO TORQA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, ORDEM) VALUES (60, 61, 1)");
        std::unique_ptr<TF_AdicionaPedidoRomaneio> f(carregamento ? new TF_AdicionaPedidoRomaneioCarregamento
                                                                    : new TF_AdicionaPedidoRomaneio);
        prepara(*f);
        f->sequencial_romaneio = "60";
        f->ReposicionaRegistro();
        f->b_Remove_Todos->Click();
        EXPECT_TRUE(romaneioDe(61).isNull());
        EXPECT_EQ(count("TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 60"), 1);
    }
}

namespace {

// The registry as the shipping check asks it: a result per CNPJ (0 when not listed).
class CadastroFalso : public TConsultaCadastro {
public:
    explicit CadastroFalso(std::map<QString, int> r) : resultados(std::move(r)) {}
    int ConsultaCNPJ(double, const QString& cnpj, const QString&) override {
        perguntados << cnpj;
        const auto it = resultados.find(cnpj);
        const int r = it == resultados.end() ? 0 : it->second;
        if (r == 99) throw base::Exception(QStringLiteral("falha de rede"));
        resposta = r == 2 ? QString() : QStringLiteral("<retConsCad>\n<cStat>%1</cStat>\n</retConsCad>").arg(r);
        return r;
    }
    QString XMLCadastro() const override { return resposta; }
    std::map<QString, int> resultados;
    QString resposta;
    static inline QStringList perguntados;
};

// The screen showing list `numero` as if reopened.
void mostra(TF_AdicionaPedidoRomaneio& f, int numero) {
    f.sequencial_romaneio = QString::number(numero);
    f.ReposicionaRegistro();
    f.b_enviar->SetEnabled(true);
}

}  // namespace

TEST_F(RomaneioTest, ReleaseReversesTheDeliveryOrderAndStoresTheObservation) {
    exec("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
    exec("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_ORDEM_ENTREGA) VALUES (1, 1)");
    romaneio(70, {{71, 1}, {72, 2}, {73, 3}, {74, 0}});
    exec("UPDATE TORQA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = NULL WHERE SEQUENCIAL_PEDIDO = 74");
    TF_AdicionaPedidoRomaneio f;
    prepara(f);
    mostra(f, 70);
    f.Edit1->SetText("Doca 3");
    f.b_enviar->Click();
    EXPECT_EQ(ordens(70), "71:4 72:3 73:2 74:1");
    EXPECT_EQ(value("SELECT EXPEDIDO FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 70").toInt(), 1);
    EXPECT_EQ(value("SELECT OBSERVACOES FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 70").toString(), "Doca 3");
    EXPECT_FALSE(f.Q_Pedido_Romaneio.Active());
    EXPECT_TRUE(f.Edit1->Text().isEmpty());
    EXPECT_EQ(f.gbRomaneio->Caption(), "Romaneio");
    EXPECT_EQ(f.Edit1->MaxLength(), 200);
}

TEST_F(RomaneioTest, ReleaseWithoutSalesParameters) {
    exec("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
    for (bool carregamento : {false, true}) {
        SCOPED_TRACE(carregamento ? "twin" : "plain");
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        exec("DELETE FROM TORQA_VEN.ROMANEIO");
        romaneio(70, {{71, 1}, {72, 2}});
        std::unique_ptr<TF_AdicionaPedidoRomaneio> f(carregamento ? new TF_AdicionaPedidoRomaneioCarregamento
                                                                    : new TF_AdicionaPedidoRomaneio);
        prepara(*f);
        mostra(*f, 70);
        if (!carregamento) dialogs.ExpectMessage(kMsgConfigurarOrdem);
        try {
            f->b_enviar->Click();
        } catch (const base::EAbort&) {
        }
        // An empty observation is stored null.
        EXPECT_EQ(value("SELECT NVL(EXPEDIDO, 0) FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 70").toInt(),
                  carregamento ? 1 : 0);
        EXPECT_TRUE(value("SELECT OBSERVACOES FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 70").isNull());
        EXPECT_EQ(f->Q_Pedido_Romaneio.Active(), !carregamento);  // a refused release keeps the list shown
        EXPECT_EQ(ordens(70), "71:1 72:2");
    }
}

TEST_F(RomaneioTest, ReleaseAsksTheRegistryForTheListsCustomers) {
    exec("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_ORDEM_ENTREGA) VALUES (1, 0)");
    struct Caso {
        const char* nome;
        int resultado;       // of the lookup
        int resposta;        // to the question on unchecked orders (0: not asked)
        bool liberado;
        const char* situacao;
    };
    const Caso casos[] = {
        {"enabled", 0, 0, true, "H"},
        {"nothing to ask", -1, 0, true, "H"},
        {"not enabled", 1, 0, false, "B"},
        {"unreachable, No", 2, ui::mrNo, false, "N"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        exec("DELETE FROM TORQA_VEN.ROMANEIO");
        exec("DELETE FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
        romaneio(70, {{71, 1}});
        const int r = c.resultado;
        CriaConsultaCadastro = [r] {
            return std::unique_ptr<TConsultaCadastro>(new CadastroFalso({{QStringLiteral("11222333000181"), r}}));
        };
        TF_AdicionaPedidoRomaneio f;
        prepara(f);
        mostra(f, 70);
        modal.Expect("F_ExpedicaoNovoConsultaClienteSefaz", [](ui::TForm&) {});
        if (c.resultado == 1) dialogs.ExpectMessage(kMsgClienteBloqueado.arg("70", "10"));
        if (c.resposta) dialogs.Answer(c.resposta, kMsgPedidosNaoConsultados);
        try {
            f.b_enviar->Click();
        } catch (const base::EAbort&) {
        }
        EXPECT_EQ(value("SELECT EXPEDIDO FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 70").toInt(), c.liberado ? 1 : 0);
        EXPECT_EQ(value("SELECT SITUACAO_SEFAZ_EXPEDICAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 71").toString(),
                  c.situacao);
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(modal.Pending(), 0);
    }
    CriaConsultaCadastro = nullptr;
}

TEST_F(RomaneioTest, ShippingCheckOfEveryKindOfCustomer) {
    struct Cliente {
        int codigo;
        const char* fantasia;
        const char* tipo;
        const char* cgc;
        int resultado;  // 99: the lookup raises
    };
    const Cliente clientes[] = {
        {11, "Bloqueado Sefaz", "J", "22000000000111", 1},  {12, "Isento", "J", "33000000000111", -1},
        {13, "Sem conexao", "J", "44000000000111", 2},      {14, "Pessoa Fisica", "F", "12345678901", 0},
        {15, "Ja bloqueado", "J", "55000000000111", 0},     {16, "Falha", "J", "66000000000111", 99},
    };
    std::map<QString, int> resultados{{"11222333000181", 0}};
    for (const Cliente& c : clientes) {
        exec(QString("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA, CGC, UF) "
                     "VALUES (%1, '%2', '%2', '%3', '%4', 'SC')")
                 .arg(c.codigo)
                 .arg(c.fantasia, c.tipo, c.cgc));
        resultados[c.cgc] = c.resultado;
    }
    exec("INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO, TIPO_MOTIVO) "
         "VALUES (900, 15, SYSDATE - 1, 'B', '3')");
    romaneio(80, {{81, 1}});
    for (int k = 0; k < 6; ++k) pedido(82 + k, QString("CODIGO_CLIENTE = %1, SEQUENCIAL_ROMANEIO = 80").arg(clientes[k].codigo));
    CadastroFalso::perguntados.clear();
    CriaConsultaCadastro = [resultados] { return std::unique_ptr<TConsultaCadastro>(new CadastroFalso(resultados)); };

    TF_ExpedicaoNovoConsultaClienteSefaz f;
    int linhasNaPrimeira = 0;
    modal.Expect("F_ExpedicaoNovoConsultaClienteSefaz", [&](ui::TForm& form) {
        linhasNaPrimeira = int(f.Linhas.size());
        // Back to the front after another window: nobody is asked again.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
    });
    f.gerenciaConsultaClienteSefaz(80);
    CriaConsultaCadastro = nullptr;

    const QStringList esperado{
        "+--------+-------------------------------+-----------------+------------+",
        "| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |",
        "+--------+-------------------------------+-----------------+------------+",
        "|      81|      10-Cliente Um            | HABILITADO      |     NÃO    |",
        "|      82|      11-Bloqueado Sefaz       | BLOQUEADO       |     SIM    |",
        "|      83|      12-Isento                | ISENTO          |     NÃO    |",
        "|      84|      13-Sem conexao           | NAO CONSULTADO  |     NÃO    |",
        "|      85|      14-Pessoa Fisica         | HABILITADO      |     NÃO    |",
        "|      86|      15-Ja bloqueado          | NAO CONSULTADO  |     SIM    |",
        "***ERRO NA CONSULTA A SEFAZ***",
        "+--------+-------------------------------+-----------------+------------+",
    };
    QStringList texto;
    QStringList cores;
    for (const auto& [linha, cor] : f.Linhas) {
        texto << linha;
        cores << (cor == QColor(255, 0, 0) ? "red" : cor == QColor(0, 128, 0) ? "green" : "black");
    }
    EXPECT_EQ(texto.join("\n").toStdString(), esperado.join("\n").toStdString());
    EXPECT_EQ(cores.join(" ").toStdString(),
              "black black black green red green black green red red black");
    EXPECT_EQ(linhasNaPrimeira, int(esperado.size()));
    EXPECT_EQ(f.redtResultado->toPlainText(), esperado.join("\n"));
    EXPECT_TRUE(f.bloqueado);
    EXPECT_EQ(f.sMsg, "11\r15");
    EXPECT_EQ(f.qtdeNaoConsultado, 2);  // the unreachable registry and the failed row
    // No lookup for the individual and the blocked customer; one block row for the one not enabled.
    EXPECT_EQ(CadastroFalso::perguntados.size(), 5);
    EXPECT_EQ(count("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = 11 AND TIPO = 'B' AND TIPO_MOTIVO = '7'"), 1);
    EXPECT_EQ(count("TORQA_FIN.OCORRENCIA_CLIENTE"), 4);
    EXPECT_EQ(count("TORQA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 13 AND ARQUIVO IS NULL AND NOME_ARQUIVO IS NULL "
                    "AND HISTORICO LIKE 'Não foi possível%'"),
              1);
    const char* situacoes[] = {"81:H", "82:B", "83:H", "84:N", "85:H", "86:", "87:"};
    for (const char* s : situacoes) {
        const QString p = QString::fromLatin1(s).section(':', 0, 0);
        EXPECT_EQ(p + ":" + value("SELECT SITUACAO_SEFAZ_EXPEDICAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " + p).toString(),
                  QString::fromLatin1(s));
    }
}

TEST_F(RomaneioTest, ShippingCheckSkipsWhatItNeedNotAsk) {
    romaneio(90, {{91, 1}, {92, 2}}, "LOCAL_EXPEDICAO", "'M'");
    exec("UPDATE TORQA_VEN.PEDIDO SET LOCAL_EXPEDICAO = 'L' WHERE SEQUENCIAL_PEDIDO = 92");
    CadastroFalso::perguntados.clear();
    CriaConsultaCadastro = [] { return std::unique_ptr<TConsultaCadastro>(new CadastroFalso({})); };
    {
        TF_ExpedicaoNovoConsultaClienteSefaz f;
        modal.Expect("F_ExpedicaoNovoConsultaClienteSefaz", [](ui::TForm&) {});
        f.gerenciaConsultaClienteSefaz(90);
        EXPECT_EQ(f.Linhas.size(), 5u);  // only the order shipped from here
        EXPECT_EQ(CadastroFalso::perguntados.size(), 1);
    }
    // Categories that ask nobody: no dialog at all.
    exec("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
    {
        TF_ExpedicaoNovoConsultaClienteSefaz f;
        f.gerenciaConsultaClienteSefaz(90);
        EXPECT_FALSE(f.bloqueado);
        EXPECT_EQ(f.qtdeNaoConsultado, 0);
        EXPECT_EQ(modal.Shown().size(), 1);
    }
    CriaConsultaCadastro = nullptr;
}

TEST_F(RomaneioTest, ReleaseOfUncheckedOrdersNeedsAUserWhoMayReleaseThem) {
    dm->Database1.Params.Assign({"SERVER NAME=" + file, "USER NAME=ADMIN", "PASSWORD=" + passwordOf("ADMIN")});
    exec("CREATE USER SUPERV IDENTIFIED BY chefe123");
    exec("CREATE USER OUTRO IDENTIFIED BY outra456");
    exec("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) "
         "VALUES (2, 'Supervisor', 'SUPERV', 1)");
    exec("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) "
         "VALUES (3, 'Outro', 'OUTRO', 0)");
    exec("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_ORDEM_ENTREGA) VALUES (1, 0)");
    struct Caso {
        const char* nome;
        const char* usuario;
        const char* senha;
        const char* mensagem;  // shown by the login; then it is cancelled
        bool liberado;
    };
    const Caso casos[] = {
        {"a supervisor who may", "SUPERV", "chefe123", nullptr, true},
        {"a user who may not", "OUTRO", "outra456", "Usuário sem permissão para Liberar Romaneio", false},
        {"a wrong password", "SUPERV", "errada", "Senha e usuário não combinam !", false},
    };
    CriaConsultaCadastro = [] {
        return std::unique_ptr<TConsultaCadastro>(new CadastroFalso({{QStringLiteral("11222333000181"), 2}}));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        exec("DELETE FROM TORQA_VEN.ROMANEIO");
        romaneio(70, {{71, 1}});
        TF_AdicionaPedidoRomaneio f;
        prepara(f);
        mostra(f, 70);
        modal.Expect("F_ExpedicaoNovoConsultaClienteSefaz", [](ui::TForm&) {});
        dialogs.Answer(ui::mrYes, kMsgPedidosNaoConsultados);
        QString confirmado;
        modal.Expect("F_ExpedicaoLogin", [&](ui::TForm& form) {
            auto& login = dynamic_cast<TF_ExpedicaoLogin&>(form);
            EXPECT_EQ(login.Usuario->Text(), usuario);
            login.Usuario->SetText(QString::fromLatin1(c.usuario));
            login.Senha->SetText(QString::fromLatin1(c.senha));
            if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            login.B_OK->Click();
            confirmado = login.Current_User;
            if (c.mensagem) login.B_Cancela->Click();
            EXPECT_FALSE(login.Database_Login.Connected());
        });
        try {
            f.b_enviar->Click();
        } catch (const base::EAbort&) {
        }
        EXPECT_EQ(value("SELECT EXPEDIDO FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 70").toInt(), c.liberado ? 1 : 0);
        EXPECT_EQ(confirmado, c.liberado ? QString::fromLatin1(c.usuario) : QString());
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(modal.Pending(), 0);
    }
    CriaConsultaCadastro = nullptr;
}

TEST_F(RomaneioTest, ChoiceDialogOffersOnlyQualifyingListsOfTheCompany) {
    exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Outra')");
    romaneio(101, {{1011, 1}});
    romaneio(102, {{1021, 1}});
    exec("UPDATE TORQA_VEN.ROMANEIO SET DATA = SYSDATE - 90, EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = 102");
    romaneio(103, {{1031, 1}});
    exec("UPDATE TORQA_VEN.ROMANEIO SET DATA = SYSDATE - 91 WHERE SEQUENCIAL_ROMANEIO = 103");
    romaneio(104, {{1041, 1}});
    exec("UPDATE TORQA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-1' WHERE SEQUENCIAL_ROMANEIO = 104");
    romaneio(105, {{1051, 1}});
    exec("UPDATE TORQA_VEN.ROMANEIO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_ROMANEIO = 105");
    romaneio(106, {{1061, 1}});
    exec("UPDATE TORQA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = 2 WHERE SEQUENCIAL_ROMANEIO = 106");  // not the user's region
    struct Caso {
        const char* nome;
        QString filtro;
        int numero;
        bool aceito;
    };
    const Caso casos[] = {
        {"an open list", "R", 101, true},
        {"released, unsealed, 90 days old", "R", 102, true},
        {"91 days old", "R", 103, false},
        {"sealed", "R", 104, false},
        {"another company", "R", 105, false},
        {"a region of other users", "R", 106, false},
        {"by team: its orders' team has the creator", "E", 106, true},
        {"nothing typed", "R", 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_AdicionaPedidoRomaneio tela;
        TF_DigitacaoPedidoSelecionaRomaneio d(&tela);
        d.vFiltroDigitacaoPedido = c.filtro;
        d.CodigoEmpresa = 1;
        modal.Expect("F_DigitacaoPedidoSelecionaRomaneio", [&](ui::TForm&) {
            d.NumEdit1->SetValue(c.numero);
            if (!c.aceito) dialogs.ExpectMessage(kMsgRomaneioNaoEncontrado);
            d.B_Sair->Click();
            if (!c.aceito) d.SpeedButton3->Click();
        });
        d.ShowModal();
        EXPECT_EQ(d.cancela, !c.aceito);
        EXPECT_EQ(tela.existe_romaneio, c.aceito);
        EXPECT_EQ(tela.sequencial_romaneio, c.aceito ? QString::number(c.numero) : QString());
    }
    // The close box cancels without a word.
    TF_AdicionaPedidoRomaneio tela;
    TF_DigitacaoPedidoSelecionaRomaneio d(&tela);
    modal.Expect("F_DigitacaoPedidoSelecionaRomaneio", [](ui::TForm& form) { form.Close(); });
    d.ShowModal();
    EXPECT_TRUE(d.cancela);
}

TEST_F(RomaneioTest, MarchantOrdersGoAlone) {
    // Customer 20 is its own pass-through representative 8: its orders are marchant orders.
    exec("INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES (3, 20, 'Marchant', 'Marchant')");
    exec("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, SEQUENCIAL_SITUACAO_CLIENTE) "
         "VALUES (20, 3, 'Marchant', 1)");
    exec("INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, ID_TIPO_COMISSAO) "
         "VALUES (8, 3, 'Marchant', 2)");
    struct Caso {
        const char* nome;
        bool carregamento;
        std::vector<int> selecionados;
        QString mensagem;
        const char* incluidos;  // orders on the new list
    };
    const Caso casos[] = {
        {"one marchant order alone", false, {51}, QString(), "51"},
        {"with others it is left out", false, {11, 51}, kMsgMarchantDeixados.arg("51, "), "11"},
        {"two marchant orders alone", false, {51, 52}, kMsgMarchantUmPorRomaneio, ""},
        {"twin: with others it is refused", true, {11, 51}, kMsgMarchantUmPorRomaneio, ""},
        {"twin: one marchant order alone", true, {51}, QString(), "51"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        exec("DELETE FROM TORQA_VEN.ROMANEIO");
        pedido(11);
        pedido(51, "CODIGO_CLIENTE = 20, CODIGO_REPRESENTANTE = 8");
        pedido(52, "CODIGO_CLIENTE = 20, CODIGO_REPRESENTANTE = 8");
        std::unique_ptr<TF_AdicionaPedidoRomaneio> f(c.carregamento ? new TF_AdicionaPedidoRomaneioCarregamento
                                                                      : new TF_AdicionaPedidoRomaneio);
        prepara(*f);
        f->DBGrid1->ClearSelection();
        for (int p : c.selecionados)
            for (int row = 0; row < f->DBGrid1->RowCount(); ++row)
                if (f->DBGrid1->RowValue(row, "SEQUENCIAL_PEDIDO").toInt() == p)
                    f->DBGrid1->View()->selectionModel()->select(f->DBGrid1->View()->model()->index(row, 0),
                                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!c.mensagem.isEmpty()) dialogs.ExpectMessage(c.mensagem);
        try {
            f->b_Adiciona->Click();
        } catch (const base::EAbort&) {
        }
        const ora::ExecResult r = session->execute(
            "SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL ORDER BY 1");
        QStringList on;
        for (const auto& row : r.resultSet.rows) on << row[0].toString();
        EXPECT_EQ(on.join(" ").toStdString(), c.incluidos);
        EXPECT_EQ(dialogs.Pending(), 0);
    }
}

TEST_F(RomaneioTest, ReopenedListOnTheTwinContinuesItsNumbering) {
    exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Outra')");
    romaneio(50, {{21, 1}, {22, 2}, {23, 3}, {24, 4}, {25, 5}});
    romaneio(51, {{26, 1}});
    exec("UPDATE TORQA_VEN.ROMANEIO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_ROMANEIO = 51");
    pedidos({11, 12, 13});
    TF_PesquisaGlobal5 pesquisa;
    TF_AdicionaPedidoRomaneioCarregamento f;
    prepara(f);
    EXPECT_TRUE(f.b_Romaneio->Enabled());
    QStringList oferecidos;
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
            oferecidos << pesquisa.Query.Fields(0)->AsString();
        ASSERT_TRUE(pesquisa.Query.Locate("Romaneio", base::Variant::FromFloat(50)));
        pesquisa.B_OK->Click();
    });
    f.b_Romaneio->Click();
    EXPECT_EQ(oferecidos, QStringList{"50"});  // not the other company's list
    EXPECT_TRUE(f.existe_romaneio);
    EXPECT_EQ(f.Label4->Caption(), "5");
    seleciona(f.DBGrid1, {11, 12, 13});
    f.b_Adiciona->Click();
    EXPECT_EQ(ordens(50), "11:6 12:7 13:8 21:1 22:2 23:3 24:4 25:5");
}

TEST_F(RomaneioTest, AddingAllOntoAListShownChecksTheCustomerAndSignsTheOrder) {
    pedidos({11, 12, 13});
    QStringList verificados;
    contexto.ValidaCliente = [&](double, double, QString& quem, base::TDateTime& quando) {
        verificados << "x";
        quem = "SUPERV";
        quando = base::EncodeDate(2026, 3, 17);
        return verificados.size() != 3;  // the third order's customer is refused
    };
    TF_AdicionaPedidoRomaneio f;
    prepara(f);
    seleciona(f.DBGrid1, {11});
    f.b_Adiciona->Click();
    f.b_Adiciona_Todos->Click();
    EXPECT_EQ(verificados.size(), 3);
    const int numero = f.sequencial_romaneio.toInt();
    EXPECT_EQ(ordens(numero), "11:1 12:2");
    EXPECT_TRUE(romaneioDe(13).isNull());
    EXPECT_EQ(value("SELECT ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 13").toInt(), 0);
    EXPECT_EQ(value("SELECT USUARIO_INCLUSAO_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 12").toString(), "SUPERV");
    EXPECT_FALSE(value("SELECT DATA_INCLUSAO_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 12").isNull());
}

TEST_F(RomaneioTest, RoutedListsAndCostObjectsStopTheStepBeforeAnyWrite) {
    // A list sent to the routing system, chosen by a user without the permission.
    exec("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS) VALUES (1, 2)");
    romaneio(50, {{21, 1}});
    exec("INSERT INTO TORQA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO) "
         "VALUES (1, 21, 'E')");
    pedidos({11});
    contexto.AlterarPedidos = 1;
    {
        TF_AdicionaPedidoRomaneio f;
        prepara(f);
        escolhe(*this, dialogs, modal, 50);
        dialogs.ExpectMessage(kMsgRomaneioIntegrado.arg("Roteirizador Visilog"));
        seleciona(f.DBGrid1, {11});
        EXPECT_THROW(f.b_AdicionaClick(&f), base::EAbort);
        EXPECT_TRUE(romaneioDe(11).isNull());
    }
    // The twin: an order whose category has another cost object than the new list.
    exec("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 8 WHERE SEQUENCIAL_PEDIDO = 11");
    pedidos({12});
    contexto.AlterarPedidos = 0;
    TF_AdicionaPedidoRomaneioCarregamento f;
    prepara(f);
    ASSERT_TRUE(f.Q_Pedidos.Locate("SEQUENCIAL_PEDIDO", base::Variant::FromFloat(12)));
    seleciona(f.DBGrid1, {12});
    f.b_Adiciona->Click();  // a new list from the current candidate's category: no cost object
    seleciona(f.DBGrid1, {11});
    dialogs.ExpectMessage(kMsgObjetoCusto.arg("11"));
    EXPECT_THROW(f.b_AdicionaClick(&f), base::EAbort);
    EXPECT_TRUE(romaneioDe(11).isNull());
    EXPECT_EQ(value("SELECT ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 11").toInt(), 0);
}
