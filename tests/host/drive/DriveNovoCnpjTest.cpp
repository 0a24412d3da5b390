// The registry dialog driven by erp-host drive against a registry peer on loopback: the
// script asks without a state (another try), then for SP, and confirms the postal address.
#include "../HostFixture.h"
#include "tests/support/LocalHttpServer.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

using host::testing::CommandResult;
using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::SeenRequest;

class DriveNovoCnpj : public host::testing::HostCommand {
protected:
    CommandResult drive(const QString& scriptFile) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), settingsPath);
        env.insert(QStringLiteral("ERP_MODULE_PATH"), QStringLiteral(DRIVE_MODULE_PATH));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.remove(QStringLiteral("ERP_DATABASE_HOSTUSER"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ERP_HOST_PATH),
                {QStringLiteral("drive"), QStringLiteral("--db"), db, QStringLiteral(DRIVE_SCRIPTS_DIR "/") + scriptFile});
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        CommandResult r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
};

TEST_F(DriveNovoCnpj, EnabledCustomerWithThePostalAddressConfirmed) {
    LocalHttpServer peer([](const SeenRequest&) {
        Reply r;
        r.body = QStringLiteral("<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro processada</xMotivo>"
                                "<infCad><IE>900</IE><CNPJ>12345678000195</CNPJ><UF>SP</UF><cSit>1</cSit>"
                                "<xNome>Cliente SA</xNome><ender><xLgr>Rua A</xLgr><nro>10</nro><xBairro>Centro</xBairro>"
                                "<xMun>SAO PAULO</xMun><CEP>01001000</CEP></ender></infCad></infCons></retConsCad>")
                     .toUtf8();
        r.headers = {{"Content-Type", "application/xml; charset=utf-8"}};
        return r;
    });
    ASSERT_EQ(run({"init-db", db}).code, 0);
    base::Settings(settingsPath).setValue(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
    ASSERT_EQ(sql(QStringLiteral("DELETE FROM TORQA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")).code, 0);
    const CommandResult e = sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    if (!e.out.contains(QLatin1String("\n1\n"))) {
        ASSERT_EQ(sql(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
                                     "VALUES (1, 'Frigorífico', '11.222.333/0001-81')"))
                      .code,
                  0);
    }
    ASSERT_EQ(sql(QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                                 "EDOC_USUARIO, EDOC_SENHA) VALUES (1, '127.0.0.1', %1, 'g', 'usuario', 'senha')")
                      .arg(peer.port()))
                  .code,
              0);

    const CommandResult r = drive(QStringLiteral("novo_cnpj.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
    // the panel and its CEP in the dump; the password never shown
    EXPECT_TRUE(r.out.contains(QStringLiteral("L_cep\tTLabel\tenabled\t01001-000"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("senha")));
    // nothing was asked without a state; the one answer asked is kept a day
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA.CACHE_CADASTRO")).out, QStringLiteral("N\n1\n"));
}

}  // namespace
