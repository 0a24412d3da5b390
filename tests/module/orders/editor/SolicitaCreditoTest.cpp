// Credit-limit change requests on a fresh ERP database with scripted dialogs: the permission
// checked on every way in, a request saved from the list and from an order, bad input refused
// with nothing written, the save all-or-nothing, the editor going with its list, and what the
// editor shows of the request and the client.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito.h"
#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "platform/ui/Application.h"
#include "tests/module/framework/ErpFixture.h"

#include <QPointer>
#include <QTest>

#include <memory>

using base::Variant;
using Detalhe = TF_Solicita_Alteracao_Limite_Credito_Detalhe;
using Lista = TF_Solicita_Alteracao_Limite_Credito;

namespace {

const QString kSemPermissao = QStringLiteral("não possui permissão para Solicitar Crédito");
const QString kControleInativo = QStringLiteral("Ativar Controle de Análise de Crédito");

class SolicitaCredito : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        const char* linhas[] = {
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, ATIVAR_CONTROLE_ANALI_CREDITO) VALUES (1, 1)",
            "INSERT INTO TORQA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) VALUES (1, USER, 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (100, 10, 'Cliente', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA, CGC, "
            "LIMITE_PEDIDO) VALUES (10, 100, 'Açougue Central', 'Central', 'J', '12345678000195', 800)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, CGC_MATRIZ, LIMITE_PEDIDO) "
            "VALUES (20, 100, 'João da Silva', 'F', '12345678909', '12345678000195', 50)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        exec(QStringLiteral("BEGIN TORQA.PKG_TORQA.SET_EMPRESA(1); END;"));
    }
    void TearDown() override {
        lista.reset();
        ErpTest::TearDown();
    }
    void abreLista() {
        lista = std::make_unique<Lista>();
        lista->edtDataInicial->SetDate(base::DateOf(DataHoraServidor()) - 1);
        lista->Show();
    }
    QString solicitacoes() {
        const ora::ExecResult r = exec(QStringLiteral(
            "SELECT CODIGO_CLIENTE, VALOR_SOLICITADO, MOTIVO, SITUACAO, ORIGEM, DECODE(USUARIO, USER, 'eu', USUARIO) "
            "FROM TORQA_FIN.LIMITE_SOLICITACAO ORDER BY ID_LIMITE_SOLICITACAO"));
        QStringList out;
        for (const auto& row : r.resultSet.rows) {
            QStringList v;
            for (const auto& c : row) v << (c.isNull() ? QStringLiteral("null") : c.toString());
            out << v.join(QLatin1Char(' '));
        }
        return out.join(QLatin1String(" | "));
    }
    // Types a request into the editor and presses "Grava" as a user does.
    static void preenche(Detalhe& d, const QVariant& cliente, const QString& valor, const QString& motivo) {
        db::TQuery& m = *d.MainTable;
        if (!cliente.isNull()) m.FieldByName("CODIGO_CLIENTE")->SetAsFloat(cliente.toDouble());
        if (!valor.isEmpty()) m.FieldByName("VALOR_SOLICITADO")->SetAsFloat(valor.toDouble());
        m.FieldByName("MOTIVO")->SetAsString(motivo);
        ui::Dispatch(d.B_Grava, [&d] { d.B_Grava->Click(); });
    }
    std::unique_ptr<Lista> lista;
};

TEST_F(SolicitaCredito, EveryWayInChecksThePermissionWhateverTheButtonsShow) {
    struct Caso {
        const char* nome;
        const char* preparo;
        QString mensagem;
    } casos[] = {
        {"may not request", "UPDATE TORQA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 0", kSemPermissao},
        {"no permission row", "DELETE FROM TORQA_VEN.PERMISSAO_ANALISE_CREDITO", kControleInativo},
        {"control off", "UPDATE TORQA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 0", kControleInativo},
    };
    for (const Caso& c : casos) {
        exec(QString::fromLatin1(c.preparo));
        // the list closes as soon as it is shown
        dialogs.Answer(ui::mrOk, c.mensagem);
        abreLista();
        QTRY_VERIFY(!lista->isVisible());
        // an enabled button is no check: "Novo" asks again and opens nothing
        ASSERT_TRUE(lista->B_Novo->isEnabled());
        dialogs.Answer(ui::mrOk, c.mensagem);
        lista->B_Novo->Click();
        // nor does the order's way in
        dialogs.Answer(ui::mrOk, c.mensagem);
        AbreSolicitacaoCreditoCliente(10);
        EXPECT_EQ(dialogs.Pending(), 0) << c.nome;
        EXPECT_EQ(modal.Shown().size(), 0) << c.nome;
        EXPECT_EQ(solicitacoes(), QString()) << c.nome;
        exec(QStringLiteral("DELETE FROM TORQA_VEN.PERMISSAO_ANALISE_CREDITO"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) "
                            "VALUES (1, USER, 1)"));
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1"));
    }
}

TEST_F(SolicitaCredito, ANewRequestFromTheListAndOneFromAnOrder) {
    abreLista();
    modal.Expect(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [this](ui::TForm& f) {
        auto& d = static_cast<Detalhe&>(f);
        EXPECT_EQ(d.DBT_Origem->text(), QStringLiteral("Manual"));
        preenche(d, 10, QStringLiteral("1500"), QStringLiteral("Mais compras"));
    });
    lista->B_Novo->Click();
    EXPECT_EQ(solicitacoes(), QStringLiteral("10 1500 Mais compras P MA eu"));
    EXPECT_EQ(lista->MainTable.RecordCount(), 1);
    // from an order: the client is the order's and cannot be changed; the origin is "PD"; the
    // order's category gives the tolerance
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, TOLERANCIA) "
                        "VALUES (2, 'Venda', 1, 10)"));
    exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET LIMITE_CREDITO = 1000 WHERE CODIGO_CLIENTE = 20"));
    modal.Expect(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [](ui::TForm& f) {
        auto& d = static_cast<Detalhe&>(f);
        EXPECT_FALSE(d.DBE_Codigo->isEnabled());
        EXPECT_FALSE(d.B_ProcuraCliente->isEnabled());
        EXPECT_EQ(d.DBT_RazaoSocial->text(), QStringLiteral("João da Silva"));
        // a natural person, and a client with a head office shows the chain's column
        EXPECT_EQ(d.LBL_CNPJ->Caption(), QStringLiteral("CPF "));
        EXPECT_EQ(d.LBL_RazaoSocial->Caption(), QStringLiteral("Nome "));
        EXPECT_EQ(d.MainTable->FieldByName("CGC")->EditMask, QStringLiteral("999.999.999-99;0;_"));
        EXPECT_TRUE(d.lblRede[0]->isVisibleTo(&d));
        EXPECT_EQ(d.lblCliente[0]->Caption(), QStringLiteral("50,00"));
        EXPECT_EQ(d.lblRede[0]->Caption(), QStringLiteral("800,00"));
        EXPECT_EQ(d.lblCliente[1]->Caption(), QStringLiteral("1.000,00"));
        EXPECT_EQ(d.lblCliente[2]->Caption(), QStringLiteral("100,00"));
        preenche(d, QVariant(), QStringLiteral("300"), QStringLiteral("Pedido acima"));
    });
    AbreSolicitacaoCreditoCliente(20, Variant::FromInt(2));
    EXPECT_EQ(solicitacoes(), QStringLiteral("10 1500 Mais compras P MA eu | 20 300 Pedido acima P PD eu"));
}

TEST_F(SolicitaCredito, BadInputIsRefusedWithTheTypedValuesKeptAndNothingWritten) {
    abreLista();
    struct Caso {
        const char* nome;
        QVariant cliente;
        QString valor;
        QString mensagem;
    } casos[] = {
        {"no such client", 99, QStringLiteral("100"), QStringLiteral("Cliente não Cadastrado no Sistema!")},
        {"no value", 10, QString(), QStringLiteral("Informe o Limite Solicitado!")},
        {"negative value", 10, QStringLiteral("-5"), QStringLiteral("Informe o Limite Solicitado!")},
    };
    for (const Caso& c : casos) {
        modal.Expect(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](ui::TForm& f) {
            auto& d = static_cast<Detalhe&>(f);
            dialogs.Answer(ui::mrOk, c.mensagem);
            preenche(d, c.cliente, c.valor, QStringLiteral("motivo"));
            EXPECT_TRUE(d.isVisible()) << c.nome;
            EXPECT_EQ(d.MainTable->State(), db::TDataSetState::dsInsert) << c.nome;
            EXPECT_EQ(d.MainTable->FieldByName("MOTIVO")->AsString(), QStringLiteral("motivo")) << c.nome;
            dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));  // leaves without saving
        });
        lista->B_Novo->Click();
        EXPECT_EQ(dialogs.Pending(), 0) << c.nome;
        EXPECT_EQ(solicitacoes(), QString()) << c.nome;
    }
}

TEST_F(SolicitaCredito, ARefusedSaveWritesNothingAndKeepsTheEditorOpen) {
    abreLista();
    exec(QStringLiteral("CREATE TRIGGER TORQA_FIN.TG_RECUSA BEFORE INSERT ON TORQA_FIN.LIMITE_SOLICITACAO FOR EACH ROW\n"
                        "BEGIN RAISE_APPLICATION_ERROR(-20001, 'recusado'); END;"));
    QStringList erros;
    ui::Application()->OnException = [&erros](ui::TObject*, const base::Exception& e) { erros << e.Message(); };
    modal.Expect(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](ui::TForm& f) {
        auto& d = static_cast<Detalhe&>(f);
        preenche(d, 10, QStringLiteral("100"), QStringLiteral("motivo"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.MainTable->FieldByName("VALOR_SOLICITADO")->AsFloat(), 100);
        dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));  // leaves without saving
    });
    lista->B_Novo->Click();
    ui::Application()->OnException = nullptr;
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(QStringLiteral("recusado")));
    EXPECT_EQ(solicitacoes(), QString());
}

TEST_F(SolicitaCredito, AnApprovedRequestIsOnlyShownAndTheEditorGoesWithItsList) {
    exec(QStringLiteral("INSERT INTO TORQA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, SITUACAO, "
                        "ORIGEM, VALOR_SOLICITADO) VALUES (1, 10, TRUNC(SYSDATE) + 0.99, 'A', 'TE', 700)"));
    abreLista();
    // the final date's requests count up to midnight
    ASSERT_EQ(lista->MainTable.RecordCount(), 1);
    modal.Expect(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [](ui::TForm& f) {
        auto& d = static_cast<Detalhe&>(f);
        EXPECT_FALSE(d.DBE_LimiteSolicitado->isEnabled());
        EXPECT_FALSE(d.DBM_Motivo->isEnabled());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_EQ(d.LBL_CNPJ->Caption(), QStringLiteral("CNPJ "));
        EXPECT_FALSE(d.lblRede[0]->isVisibleTo(&d));  // no head office
        EXPECT_EQ(d.DBT_Origem->text(), QStringLiteral("Telemarketing"));
    });
    lista->B_Altera->Click();
    QPointer<Detalhe> editor = lista->F_Solicita_Alteracao_Limite_Credito_Detalhe;
    ASSERT_TRUE(editor);
    lista.reset();
    EXPECT_TRUE(editor.isNull());
}

}  // namespace
