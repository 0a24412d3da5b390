// The order list's side of the load lists: "&Gerar Romaneio" hands the listed orders to the
// screen the company uses, one freight modality per list, and the overdue-customer check with
// a supervisor's consent proved by a second connection.
#include "RomaneioFixture.h"

#include "module/framework/U_Login_Confirmacao.h"
#include "module/orders/list/RomaneioMensagens.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"

using namespace romaneio;

namespace {

class RomaneioLista : public romaneiotest::RomaneioTest {
protected:
    void SetUp() override {
        RomaneioTest::SetUp();
        exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')");
        exec("INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')");
        exec("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 1");
    }
    TF_DigitacaoPedido& tela() {
        if (!form) {
            form = new TF_DigitacaoPedido();
            F_DigitacaoPedido = form;
            form->Show();
            form->ComboPeriodo->SetItemIndex(static_cast<int>(pedidos::TPeriodo::Personalizado));
            form->ComboPeriodoChange(form);
            form->Data->SetDate(base::EncodeDate(2026, 1, 1));
            form->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
        }
        return *form;
    }
    TF_DigitacaoPedido* form = nullptr;
};

TEST_F(RomaneioLista, GerarRomaneioHandsTheListedOrdersToTheCompanysScreen) {
    for (int utiliza : {0, 1}) {
        SCOPED_TRACE(utiliza ? "with loading order" : "plain");
        exec("DELETE FROM TORQA_VEN.PARAMETROS");
        exec(QString("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_ORDEM_CARREGAMENTO) "
                     "VALUES (1, %1)")
                 .arg(utiliza));
        exec("DELETE FROM TORQA_VEN.ITEM_PEDIDO");
        exec("DELETE FROM TORQA_VEN.PEDIDO");
        pedidos({1, 2});
        pedido(3, "DATA_EMISSAO = TO_DATE('16/03/2025', 'DD/MM/YYYY')");  // not listed
        TF_DigitacaoPedido& t = tela();
        t.Q_Parametros.Close();
        t.vFiltro_digitacao_pedido = "R";
        try {
            t.B_Localiza->Click();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << " after " << (log.isEmpty() ? QString() : log.last()).toStdString();
        }
        ASSERT_EQ(t.MainTable.RecordCount(), 2);
        QString classe;
        QStringList oferecidos;
        modal.Expect([&](ui::TForm& f) {
            auto& a = dynamic_cast<TF_AdicionaPedidoRomaneio&>(f);
            classe = a.ClassName();
            oferecidos = candidatos(a);
            EXPECT_EQ(a.Q_PedidosRegiao.SQL.Text().contains(kFiltroPedidosListados), utiliza == 0);
        });
        t.B_Carregamento->SetEnabled(true);
        log.clear();
        try {
            t.B_Carregamento->Click();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << " after " << (log.isEmpty() ? QString() : log.last()).toStdString();
        }
        EXPECT_EQ(classe, utiliza ? "TF_AdicionaPedidoRomaneioCarregamento" : "TF_AdicionaPedidoRomaneio");
        // The plain screen offers the listed orders whatever their date; the twin the period's.
        EXPECT_EQ(oferecidos.join(" ").toStdString(), "1 2");
        EXPECT_EQ(count("TORQA.CLAUSULA_IN WHERE CHAVE = 2"), 2);
    }
}

TEST_F(RomaneioLista, GerarRomaneioNeedsThePermission) {
    exec("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 0");
    TF_DigitacaoPedido& t = tela();
    t.B_Carregamento->SetEnabled(true);
    dialogs.ExpectMessage(kMsgSemPermissaoGerar);
    EXPECT_THROW(t.B_CarregamentoClick(&t), base::EAbort);
    EXPECT_EQ(modal.Shown().size(), 0);
}

TEST_F(RomaneioLista, OneFreightModalityPerList) {
    exec("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, VALIDAR_TIPO_FRETE_ROMANEIO) VALUES (1, 1)");
    romaneio(1, {{11, 1}, {12, 2}});
    romaneio(2, {{21, 1}, {22, 2}});
    exec("UPDATE TORQA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 2 WHERE SEQUENCIAL_PEDIDO = 22");
    exec("INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (3, 1)");
    TF_DigitacaoPedido& t = tela();
    EXPECT_TRUE(t.ValidaTipoFretePedidoRomaneio(1));
    EXPECT_TRUE(t.ValidaTipoFretePedidoRomaneio(3));  // no orders
    dialogs.ExpectMessage(kMsgModalidadesFrete);
    EXPECT_FALSE(t.ValidaTipoFretePedidoRomaneio(2));
    exec("UPDATE TORQA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 0");
    t.Q_Parametros.Close();
    EXPECT_TRUE(t.ValidaTipoFretePedidoRomaneio(2));
}

TEST_F(RomaneioLista, OverdueCustomerNeedsASupervisor) {
    dm->Database1.Params.Assign({"SERVER NAME=" + file, "USER NAME=ADMIN", "PASSWORD=" + passwordOf("ADMIN")});
    exec("CREATE USER SUPERV IDENTIFIED BY chefe123");
    exec("CREATE USER OUTRO IDENTIFIED BY outra456");
    exec("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO) "
         "VALUES (2, 'Supervisor', 'SUPERV', 1)");
    exec("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO) "
         "VALUES (3, 'Outro', 'OUTRO', 0)");
    exec("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, VALIDA_CLIENTE_DEV_ROMANEIO) VALUES (1, 1)");
    exec("INSERT INTO TORQA_FIN.MOTIVO_DEVOLUCAO (ID_MOTIVO_DEVOLUCAO, DESCRICAO) VALUES (1, 'Sem fundos')");
    const QString pergunta = kMsgClienteInadimplente.arg("10", "Cliente Um Ltda", "10/01/2026");
    struct Caso {
        const char* nome;
        const char* titulos;     // what the customer owes
        int resposta;            // to the question (0: not asked)
        const char* usuario;     // typed in the login (null: cancelled)
        const char* senha;
        bool erroPermissao;
        bool esperado;
        const char* quem;        // usuarioInclusaoRomaneio afterwards ("" = the connected user)
    };
    const Caso casos[] = {
        {"nothing overdue", "", 0, nullptr, nullptr, false, true, ""},
        {"overdue in another company", "outra", 0, nullptr, nullptr, false, true, ""},
        {"parameter off", "desligado", 0, nullptr, nullptr, false, true, ""},
        {"No to the question", "vencido", ui::IDNO, nullptr, nullptr, false, false, nullptr},
        {"login cancelled", "vencido", ui::IDYES, nullptr, nullptr, false, false, nullptr},
        {"a user without the permission", "vencido", ui::IDYES, "OUTRO", "outra456", true, false, nullptr},
        {"a supervisor", "vencido", ui::IDYES, "SUPERV", "chefe123", false, true, "SUPERV"},
        {"a returned cheque", "cheque", ui::IDNO, nullptr, nullptr, false, false, nullptr},
    };
    TF_DigitacaoPedido& t = tela();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM TORQA_FIN.TITULO_RECEBER");
        exec("DELETE FROM TORQA_FIN.MOVIMENTO_CHEQUE_PRE");
        exec("DELETE FROM TORQA_FIN.CHEQUE_PRE");
        exec(QString("UPDATE TORQA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = %1")
                 .arg(QString(c.titulos) == "desligado" ? 0 : 1));
        const QString t1 = c.titulos;
        if (t1 == "vencido" || t1 == "outra" || t1 == "desligado")
            exec(QString("INSERT INTO TORQA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
                         "ID_ESPECIE_COBRANCA, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) VALUES (1, %1, 10, 1, 'T1', "
                         "TO_DATE('10/01/2026', 'DD/MM/YYYY'), 100)")
                     .arg(t1 == "outra" ? 2 : 1));
        if (t1 == "cheque") {
            exec("INSERT INTO TORQA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, CODIGO_CLIENTE, NUMERO_CHEQUE, DATA_VENCIMENTO, VALOR, "
                 "CODIGO_EMPRESA_LOCAL) VALUES (1, 10, '555', TO_DATE('10/01/2026', 'DD/MM/YYYY'), 50, 1)");
            exec("INSERT INTO TORQA_FIN.MOVIMENTO_CHEQUE_PRE (ID_MOVIMENTO_CHEQUE, ID_CHEQUE_PRE, ID_MOTIVO_DEVOLUCAO, TIPO) "
                 "VALUES (1, 1, 1, '2')");
        }
        t.usuarioInclusaoRomaneio = "antes";
        if (c.resposta) dialogs.Answer(c.resposta, pergunta);
        if (c.resposta == ui::IDYES)
            modal.Expect("F_Login_Confirmacao", [&](ui::TForm& form) {
                auto& login = dynamic_cast<TF_Login_Confirmacao&>(form);
                if (!c.usuario) {
                    login.B_Cancela->Click();
                    return;
                }
                login.Usuario->SetText(QString::fromLatin1(c.usuario));
                login.Senha->SetText(QString::fromLatin1(c.senha));
                login.B_OK->Click();
            });
        if (c.erroPermissao) dialogs.ExpectMessage(kMsgSemPermissaoInadimplente);
        EXPECT_EQ(t.validaClienteInadimplenteRomaneio(10, 1), c.esperado);
        if (c.quem)
            EXPECT_EQ(t.usuarioInclusaoRomaneio, QString(c.quem).isEmpty() ? usuario : QString::fromLatin1(c.quem));
        else
            EXPECT_EQ(t.usuarioInclusaoRomaneio, "antes");
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(modal.Pending(), 0);
    }
}

}  // namespace
