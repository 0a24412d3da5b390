// Saving an order through the order detail as a user does, on the demo company: the order
// list's header validation refuses a save with its message and writes nothing, and a category
// that checks the customer in the taxpayer registry asks the company's registry peer (HTTPS on
// loopback, trusted through the installation's extra CA) whatever it answers.
#include "DriveFixture.h"

#include "platform/base/Settings.h"
#include "tests/support/LocalHttpServer.h"

#include <QFile>

#include <memory>

namespace {

using drivetest::DriveOrderDetail;
using host::testing::CommandResult;

// Order 7 of the demo: customer 1014 (a company of SP, situation 3) of representative 504, category
// 1, price table 1 (number 100), payment condition 1.
const QString kPedido = QStringLiteral("SELECT * FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7");
const QString kItens = QStringLiteral("SELECT * FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7 "
                                      "ORDER BY SEQUENCIAL_ITEM_PEDIDO");

class DriveRegistry : public DriveOrderDetail {
protected:
    // Each case of a test starts from the demo as the fixture left it.
    void SetUp() override {
        DriveOrderDetail::SetUp();
        ASSERT_TRUE(QFile::copy(db, demo));
    }
    void recomeca() { ASSERT_TRUE(QFile::remove(db) && QFile::copy(demo, db)); }
    void exec(const QString& statement) {
        const CommandResult r = sql(statement);
        ASSERT_EQ(r.code, 0) << statement.toStdString() << "\n" << r.err.toStdString();
    }

    const QString demo = dir.filePath(QStringLiteral("demo.db"));
};

TEST_F(DriveRegistry, ARefusedSaveShowsItsMessageAndWritesNothing) {
    struct Caso {
        const char* script;
        const char* linha;     // the change the refusal needs
        const char* mensagem;  // as the dump shows it
    };
    const Caso casos[] = {
        {"cadastro_recusa_cliente.drive",
         "DELETE FROM TORQA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 1014 AND CODIGO_REPRESENTANTE = 504",
         "message:\terror\tErro\tEsse Cliente não é deste Representante!\n"},
        {"cadastro_recusa_tabela.drive",
         "UPDATE TORQA_VEN.OCORRENCIA_TABELA_PRECO SET SITUACAO = 'B' WHERE SEQUENCIAL_TABELA_PRECO = 1",
         "message:\terror\tErro\tNão é possível realizar esta operação com uma Tabela Bloqueada!\n"},
        {"cadastro_recusa_condicao.drive",
         "DELETE FROM TORQA_FIN.CONDICAO_SITUACAO WHERE SEQUENCIAL_SITUACAO_CLIENTE = 3 AND SEQUENCIAL_CONDICAO_PAGAMENTO = 1",
         "message:\terror\tErro\tEsta Condição de Pagamento não é autorizada para este Cliente!\n"},
        {"cadastro_recusa_categoria.drive",
         "DELETE FROM TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1 AND "
         "CODIGO_REPRESENTANTE = 504",
         "message:\tinformation\tInformação\tCategoria de Pedido inválida para o Agente ou não permitida para a "
         "empresa do  Pedido!\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.script);
        recomeca();
        exec(QString::fromUtf8(c.linha));
        const QString pedido = rows(kPedido);
        const QString itens = rows(kItens);
        const CommandResult r = drive(QString::fromLatin1(c.script));
        EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
        // the refusal is the only message after the question, and the detail is still open
        const qsizetype refusal = r.out.indexOf(QString::fromUtf8(c.mensagem));
        EXPECT_GT(refusal, r.out.indexOf(QStringLiteral("message:\tconfirmation\tConfirmação\tFechar o pedido?\n")))
            << r.out.toStdString();
        EXPECT_EQ(r.out.count(QStringLiteral("message:\t")), 2) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("modal:\tF_DigitacaoPedidoDetalhe\t"))) << r.out.toStdString();
        // nothing of the save reached the database: neither the header nor the observation
        EXPECT_EQ(rows(kPedido), pedido);
        EXPECT_EQ(rows(kItens), itens);
        EXPECT_FALSE(pedido.contains(QStringLiteral("portão 3")));
    }
}

// The registry peer answering "enabled", "not enabled" and not answering at all. The company's
// manager is the HTTPS peer on loopback; only category 2 checks the registry.
TEST_F(DriveRegistry, SavingUnderACategoryThatChecksTheRegistryKeepsWhatThePeerSaid) {
    const nettest::TestCertificates certs;
    base::Settings(settingsPath).setValue(QStringLiteral("Network/CaFile"), certs.caFile());
    const QString senha = QStringLiteral("s3nh4-d0-g3r3nt3");
    const auto resposta = [](const char* situacao) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad><infCons><cStat>111</cStat>"
                          "<xMotivo>Consulta cadastro processada</xMotivo><infCad><IE>407001234110</IE>"
                          "<CNPJ>05807013000190</CNPJ><UF>SP</UF><cSit>") +
               situacao +
               "</cSit><xNome>Cliente</xNome></infCad></infCons></retConsCad>";
    };
    struct Caso {
        const char* nome;
        const char* situacao;  // cSit of the answer; nullptr: nobody listens on the port
        const char* antes;     // the order's situation before the save
        const char* depois;
        const char* texto;      // txtSituacaoConsultaSefaz
        const char* habilitar;  // btnHabilitaPedido
    };
    const Caso casos[] = {
        {"enabled", "1", "N", "H", "HABILITADO", "disabled"},
        {"not enabled", "0", "N", "B", "NÃO HABILITADO - VENDA BLOQUEADA!", "disabled"},
        {"unreachable", nullptr, "H", "N", "Não foi possível consultar...", "enabled"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        recomeca();
        exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = "
                            "DECODE(SEQUENCIAL_CATEGORIA_PEDIDO, 2, 1, 0)"));
        const auto responde = [&](const nettest::SeenRequest&) {
            nettest::Reply r;
            r.body = resposta(c.situacao);
            r.headers = {{"Content-Type", "application/xml; charset=utf-8"}};
            return r;
        };
        auto peer = std::make_unique<nettest::LocalHttpServer>(responde, certs.server());
        const int porta = peer->port();
        if (!c.situacao) peer.reset();  // the port is free again: the connection is refused
        exec(QStringLiteral("DELETE FROM TORQA_NFE.PARAMETROS"));
        exec(QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                            "EDOC_USUARIO, EDOC_SENHA) VALUES (1, 'https://127.0.0.1', %1, 'vendas', 'gerente', '%2')")
                 .arg(porta)
                 .arg(senha));
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO_SINTEGRA = '%1' WHERE SEQUENCIAL_PEDIDO = 7")
                 .arg(QLatin1String(c.antes)));

        const CommandResult r = drive(QStringLiteral("cadastro_sefaz.drive"));
        EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
        if (peer) {
            ASSERT_EQ(peer->requests().size(), 1u);
            EXPECT_TRUE(peer->requests()[0].target.contains("CNPJConsCad=05807013000190&UF=SP"))
                << peer->requests()[0].target.toStdString();
            EXPECT_EQ(peer->failedHandshakes(), 0);
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO C, SITUACAO_SINTEGRA S FROM TORQA_VEN.PEDIDO "
                                      "WHERE SEQUENCIAL_PEDIDO = 7")),
                  QStringLiteral("C\tS\n2\t%1\n").arg(QLatin1String(c.depois)));
        // the detail opened again shows the situation kept
        for (const QString& linha : {QStringLiteral("gbConsultaSefaz\tTGroupBox\tenabled\tSituação Cliente Sefaz\n"),
                                     QStringLiteral("txtSituacaoConsultaSefaz\tTLabel\tenabled\t%1\n")
                                         .arg(QString::fromUtf8(c.texto)),
                                     QStringLiteral("btnHabilitaPedido\tTButton\t%1\tHabilitar Pedido\n")
                                         .arg(QLatin1String(c.habilitar))})
            EXPECT_TRUE(r.out.contains(linha)) << linha.toStdString() << "\n" << r.out.toStdString();
        // the manager's password goes to the peer only
        EXPECT_FALSE(r.out.contains(senha) || r.err.contains(senha));
    }
}

}  // namespace
