// The built erp-host program: exit status, standard output and standard error as scripts
// see them.
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

namespace {

struct ProcessResult {
    int code = -1;
    QString out, err;
};

class ErpHostProcess : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), dir.filePath(QStringLiteral("settings.ini")));
        env.remove(QStringLiteral("ERP_DATABASE_ROLEPASSWORD"));
        env.remove(QStringLiteral("ERP_DATABASE_HOSTUSER"));
        env.remove(QStringLiteral("DISPLAY"));
        return env;
    }

    ProcessResult run(const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(ERP_HOST_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        ProcessResult r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QTemporaryDir dir;
};

TEST_F(ErpHostProcess, ExitStatusAndStreamsFollowTheOutcome) {
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    const ProcessResult init = run({QStringLiteral("init-db"), db, QStringLiteral("--demo")});
    ASSERT_EQ(init.code, 0) << init.err.toStdString();

    const ProcessResult ok = run({QStringLiteral("sql"), QStringLiteral("--db"), db,
                        QStringLiteral("SELECT RAZAO_SOCIAL FROM TORQA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QStringLiteral("RAZAO_SOCIAL\nFrigorífico Vale do Capim S.A.\n"));
    EXPECT_TRUE(ok.err.isEmpty());

    const ProcessResult bad = run({QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("SELECT * FROM TORQA.NADA")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("ORA-00942"))) << bad.err.toStdString();

    const ProcessResult login = run({QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("--user"),
                           QStringLiteral("SUPERVISOR"), QStringLiteral("--password"), QStringLiteral("errada"),
                           QStringLiteral("SELECT 1 FROM DUAL")});
    EXPECT_EQ(login.code, 1);
    EXPECT_TRUE(login.err.contains(QStringLiteral("ORA-01017"))) << login.err.toStdString();

    const ProcessResult missing = run({QStringLiteral("sql"), QStringLiteral("--db"), dir.filePath(QStringLiteral("x.db")),
                             QStringLiteral("SELECT 1 FROM DUAL")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_FALSE(missing.err.isEmpty());

    const ProcessResult usage = run({});
    EXPECT_EQ(usage.code, 2);
    EXPECT_TRUE(usage.err.contains(QStringLiteral("init-db")));
}

TEST_F(ErpHostProcess, TheProgramLoadsTheModuleAndHandsItTheSession) {
    const QString db = dir.filePath(QStringLiteral("erp.db"));
    ASSERT_EQ(run({QStringLiteral("init-db"), db}).code, 0);

    const ProcessResult exports = run({QStringLiteral("exports")});
    EXPECT_EQ(exports.code, 0) << exports.err.toStdString();
    EXPECT_TRUE(exports.out.contains(QStringLiteral("41 de 41 exportações encontradas")));

    const ProcessResult session = run({QStringLiteral("session"), QStringLiteral("--db"), db});
    EXPECT_EQ(session.code, 0) << session.err.toStdString();
    EXPECT_TRUE(session.out.contains(QStringLiteral("Idioma ativo: 1 (Portuguese)"))) << session.out.toStdString();
    EXPECT_TRUE(session.out.contains(QStringLiteral("LibExit: concluído")));

    // A form shows with the session its show handlers read: without --db, a usage error.
    const QString png = dir.filePath(QStringLiteral("erro.png"));
    const ProcessResult noDb = run({QStringLiteral("screenshot"), QStringLiteral("TF_Erro"), QStringLiteral("--out"), png});
    EXPECT_EQ(noDb.code, 2);
    EXPECT_TRUE(noDb.err.contains(QStringLiteral("erp-host: falta --db ARQUIVO\n"))) << noDb.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(png));
}

// Every form of the module renders and the command returns, also when the form's show handler
// raises (the error form is then reported, not waited for).
TEST_F(ErpHostProcess, ScreenshotRendersEveryFormOfTheModule) {
    const QString db = dir.filePath(QStringLiteral("erp.db"));
    ASSERT_EQ(run({QStringLiteral("init-db"), db}).code, 0);
    const QStringList forms{QStringLiteral("F_PesquisaGlobal"),   QStringLiteral("F_PesquisaGlobal2"),
                            QStringLiteral("F_PesquisaGlobal5"),  QStringLiteral("F_PesquisaGlobalXE"),
                            QStringLiteral("F_Erro"),             QStringLiteral("F_DigitacaoPedido")};
    // The forms the module has are all in the list above.
    const ProcessResult unknown = run({QStringLiteral("screenshot"), QStringLiteral("F_Nada"), QStringLiteral("--db"), db,
                                       QStringLiteral("--out"), dir.filePath(QStringLiteral("nada.png"))});
    EXPECT_EQ(unknown.code, 1);
    const QString listed = unknown.err.section(QStringLiteral("(abertos: "), 1);
    for (const QString& entry : listed.split(QStringLiteral(", ")))
        EXPECT_TRUE(forms.contains(entry.section(QLatin1Char(' '), 0, 0))) << entry.toStdString();

    for (const QString& form : forms) {
        SCOPED_TRACE(form.toStdString());
        const QString png = dir.filePath(form + QStringLiteral(".png"));
        const ProcessResult shot =
            run({QStringLiteral("screenshot"), form, QStringLiteral("--db"), db, QStringLiteral("--out"), png});
        EXPECT_EQ(shot.code, 0) << shot.err.toStdString();
        EXPECT_TRUE(shot.out.contains(QStringLiteral("Imagem de ") + form)) << shot.out.toStdString();
        EXPECT_GT(QImage(png).width(), 100);
    }
    // The older lookup has no statement when it is shown on its own: its error is reported.
    const ProcessResult old = run({QStringLiteral("screenshot"), QStringLiteral("F_PesquisaGlobal"), QStringLiteral("--db"),
                                   db, QStringLiteral("--out"), dir.filePath(QStringLiteral("old.png"))});
    EXPECT_TRUE(old.out.startsWith(QStringLiteral("Formulário modal: F_Erro (TF_Erro)"))) << old.out.toStdString();
}

// init-db killed while it builds (a power cut, kill -9): no half-made database is left under
// the target's name for later commands to accept, and a second init-db builds it.
TEST_F(ErpHostProcess, AnInterruptedInitDbLeavesNoDatabaseUnderItsName) {
    const QString db = dir.filePath(QStringLiteral("erp.db"));
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(QStringLiteral(ERP_HOST_PATH), {QStringLiteral("init-db"), db, QStringLiteral("--demo"), QStringLiteral("--clients"),
                                            QStringLiteral("20000")});
    ASSERT_TRUE(p.waitForStarted());
    // Building has begun once a database file (under any name) is in the folder.
    const auto building = [&] {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (!name.startsWith(QLatin1String("settings.ini"))) return true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (!building() && p.state() == QProcess::Running && clock.elapsed() < 60000) QThread::msleep(1);
    QThread::msleep(20);
    ASSERT_EQ(p.state(), QProcess::Running) << "init-db ended before it could be interrupted";
    ::kill(pid_t(p.processId()), SIGKILL);
    ASSERT_TRUE(p.waitForFinished());

    EXPECT_FALSE(QFileInfo::exists(db));
    const ProcessResult init = run({QStringLiteral("init-db"), db});
    EXPECT_EQ(init.code, 0) << init.err.toStdString();
    const ProcessResult sql = run({QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("SELECT COUNT(*) N FROM TORQA.CONFIG_TORQA")});
    EXPECT_EQ(sql.code, 0) << sql.err.toStdString();
    EXPECT_EQ(sql.out, QStringLiteral("N\n1\n"));
}

}  // namespace

namespace {

// The demo company's card order through `erp-host cartao`, with the demo's checkout API pointed
// at the local HTTPS peer (tests/peers/checkout): a link is created, read, voided and deleted.
TEST_F(ErpHostProcess, CartaoRunsTheDemoCardOrderAgainstTheCheckoutPeer) {
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral("python3"), {QStringLiteral(CHECKOUT_PEER_DIR "/server.py")});
    ASSERT_TRUE(peer.waitForStarted(10000));
    QByteArray line;
    while (!line.contains('\n') && peer.waitForReadyRead(20000)) line += peer.readAllStandardOutput();
    ASSERT_TRUE(line.startsWith("listening ")) << line.toStdString();
    const QString url = QStringLiteral("https://127.0.0.1:%1/api").arg(line.mid(10).trimmed().toInt());

    const QString db = dir.filePath(QStringLiteral("demo.db"));
    ASSERT_EQ(run({QStringLiteral("init-db"), db, QStringLiteral("--demo")}).code, 0);
    const QString pedido =
        run({QStringLiteral("sql"), QStringLiteral("--db"), db,
             QStringLiteral("SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM TORQA_VEN.PEDIDO P, TORQA_FIN.ESPECIE_COBRANCA E "
                            "WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CT' "
                            "AND E.TIPO_INTEGRACAO_API = 1 AND P.ID_LINK IS NULL")})
            .out.split('\n')
            .value(1);
    ASSERT_FALSE(pedido.isEmpty());
    ASSERT_EQ(run({QStringLiteral("sql"), QStringLiteral("--db"), db,
                   QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET URL = '%1', USUARIO = 'cliente', SENHA = 'segredo'").arg(url)})
                  .code,
              0);

    auto cartao = [&](const char* operacao) {
        QProcess p;
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("ERP_SERVICES_CAFILE"), QStringLiteral(CHECKOUT_PEER_DIR "/certs/ca.pem"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ERP_HOST_PATH),
                {QStringLiteral("cartao"), QString::fromLatin1(operacao), QStringLiteral("--pedido"), pedido, QStringLiteral("--db"), db});
        EXPECT_TRUE(p.waitForFinished(120000));
        ProcessResult r;
        r.code = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    };
    const ProcessResult criar = cartao("CriarLinkPagamento");
    ASSERT_EQ(criar.code, 0) << criar.out.toStdString() << criar.err.toStdString();
    EXPECT_TRUE(criar.out.startsWith(QStringLiteral("Resultado: OK\n")));
    EXPECT_TRUE(criar.out.contains(QStringLiteral("ID_LINK=lnk-2 URL_LINK=https://cielo.test/lnk-2 ORDER_NUMBER_LINK= SITUACAO=E CARTAO_SITUACAO=P")))
        << criar.out.toStdString();
    EXPECT_TRUE(criar.out.contains(QStringLiteral("NOME_RECURSO=CriarLinkPagamento IDENTIFICADOR=INCLUSÃO"))) << criar.out.toStdString();
    EXPECT_FALSE(criar.out.contains(QStringLiteral("segredo")) || criar.err.contains(QStringLiteral("segredo")));

    // Cancelling the card order: the payment's order number, the void, the link's deletion.
    for (const char* op : {"ConsultarPagamentoIDLink", "CancelarTransacao", "ExcluirLinkPagamento"}) {
        const ProcessResult r = cartao(op);
        EXPECT_EQ(r.code, 0) << op << r.out.toStdString() << r.err.toStdString();
    }
    const ProcessResult fim = cartao("ConsultarLinkPagamento");
    EXPECT_EQ(fim.code, 1);
    EXPECT_TRUE(fim.out.startsWith(QStringLiteral("Resultado: ID Link Checkout Cielo não localizado, Verifique.\n")));
    EXPECT_TRUE(fim.out.contains(QStringLiteral("ID_LINK= URL_LINK= ORDER_NUMBER_LINK=ord-lnk-2 SITUACAO=A CARTAO_SITUACAO=C")))
        << fim.out.toStdString();
    peer.kill();
    peer.waitForFinished(5000);
}

}  // namespace

namespace {

// `erp-host registry` on the demo company against a loopback manager: the result, the order
// and shipping letters, the reason and the fields; the password never appears.
TEST_F(ErpHostProcess, RegistryAsksTheCompanysManager) {
    nettest::LocalHttpServer peer([](const nettest::SeenRequest&) {
        nettest::Reply r;
        r.body = "<retConsCad><infCons><cStat>111</cStat><xMotivo>ok</xMotivo><infCad><IE>1</IE><cSit>1</cSit>"
                 "<xNome>A &amp; B</xNome><UF>SP</UF></infCad></infCons></retConsCad>";
        return r;
    });
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    ASSERT_EQ(run({QStringLiteral("init-db"), db, QStringLiteral("--demo")}).code, 0);
    ASSERT_EQ(run({QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("DELETE FROM TORQA_NFE.PARAMETROS")}).code, 0);
    ASSERT_EQ(run({QStringLiteral("sql"), QStringLiteral("--db"), db,
                   QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                                  "EDOC_USUARIO, EDOC_SENHA) VALUES (1, '127.0.0.1', %1, 'g', 'u', 'segredo123')")
                       .arg(peer.port())})
                  .code,
              0);
    const QStringList consulta{QStringLiteral("registry"), QStringLiteral("--db"), db,   QStringLiteral("--company"),
                               QStringLiteral("1"),        QStringLiteral("--cnpj"), QStringLiteral("12.345.678/0001-95"),
                               QStringLiteral("--uf"),     QStringLiteral("SP")};
    // credentials over plain http only when the installation allows it
    const ProcessResult recusada = run(consulta);
    EXPECT_EQ(recusada.code, 0) << recusada.err.toStdString();
    EXPECT_TRUE(recusada.out.startsWith(QStringLiteral("Resultado: 2\nPedido: N\nExpedição: NAO CONSULTADO (N)\n")))
        << recusada.out.toStdString();
    EXPECT_TRUE(peer.requests().empty());

    QFile settings(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("\n[Network]\nAllowBasicOverHttp=1\n");
    settings.close();
    const ProcessResult r = run(consulta);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Resultado: 0\nPedido: H\nExpedição: HABILITADO (H)\ncStat: 111\nMotivo: ok\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nNome: A & B\n")));
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_FALSE(r.out.contains(QStringLiteral("segredo123")) || r.err.contains(QStringLiteral("segredo123")));
    EXPECT_EQ(run({QStringLiteral("registry"), QStringLiteral("--db"), db}).code, 2);
}

}  // namespace
