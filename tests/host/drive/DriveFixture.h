#pragma once
// The drive tests' fixtures: erp-host drive run as a separate process on a test database, with
// the test's own settings; the base screens' tables, or the demo company's order list and
// order detail.
#include "../HostFixture.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace drivetest {

using host::testing::CommandResult;

// The second person of the login confirmation; the script names the user, the password
// comes from the environment as the settings give it.
const QString kConferente = QStringLiteral("CONFERENTE");
const QString kConferenteSenha = QStringLiteral("conf2026");

class Drive : public host::testing::HostCommand {
protected:
    void SetUp() override {
        HostCommand::SetUp();
        prepare();
    }

    // A fresh ERP database in `db` with the tables of the test screens and the second user.
    void prepare() {
        ASSERT_EQ(run({"init-db", db}).code, 0);
        QFile schema(QStringLiteral(DRIVE_SCRIPTS_DIR "/drive_schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        for (const QString& part : QString::fromUtf8(schema.readAll()).split(QStringLiteral("\n/\n"))) {
            QStringList lines;
            for (const QString& l : part.split(QLatin1Char('\n')))
                if (!l.startsWith(QLatin1String("--"))) lines << l;
            const QString statement = lines.join(QLatin1Char('\n')).trimmed();
            if (statement.isEmpty()) continue;
            const CommandResult r = sql(statement);
            ASSERT_EQ(r.code, 0) << statement.toStdString() << "\n" << r.err.toStdString();
        }
        ASSERT_EQ(sql(QStringLiteral("CREATE USER %1 IDENTIFIED BY \"%2\"").arg(kConferente, kConferenteSenha)).code, 0);
        ASSERT_EQ(sql(QStringLiteral("GRANT TORQA_USER TO %1").arg(kConferente)).code, 0);
    }

    // Runs erp-host drive on a script (a file of this folder, or the text given on standard input).
    CommandResult drive(const QString& scriptFile, const QString& input = {}, const QStringList& extra = {}) {
        QStringList args{QStringLiteral("drive"), QStringLiteral("--db"), db};
        args << extra;
        args << (scriptFile.isEmpty() ? QStringLiteral("-") : QStringLiteral(DRIVE_SCRIPTS_DIR "/") + scriptFile);
        return host(args, input, true);
    }

    // Runs erp-host in its own process without a screen, on the test's settings and folder (where
    // relative paths of `file` go); `moduloTeste`: the test screens' module instead of the one the
    // host finds itself, as users run it (screenshots).
    CommandResult host(const QStringList& args, const QString& input = {}, bool moduloTeste = false) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), settingsPath);
        if (moduloTeste) env.insert(QStringLiteral("ERP_MODULE_PATH"), QStringLiteral(DRIVE_MODULE_PATH));
        env.insert(QStringLiteral("ERP_DATABASEUSERS_") + kConferente, kConferenteSenha);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("ERP_DATABASE_HOSTUSER"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ERP_HOST_PATH), args);
        if (!input.isEmpty()) p.write(input.toUtf8());
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        CommandResult r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QString rows(const QString& select) { return sql(select).out; }
};

// The order list of the module on the demo company.
class DriveOrderList : public Drive {
protected:
    void SetUp() override {
        HostCommand::SetUp();
        ASSERT_EQ(run({"init-db", db, "--demo", "--orders", "40"}).code, 0);
        // the host's user sees every order of the company (not only its own)
        ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, "
                                     "VISUALIZAR_PEDIDOS = 1 WHERE USERNAME = USER"))
                      .code,
                  0);
    }
};

// The order detail, opened from the order list on the demo company. Every order is seen by the
// host's user (no sales team in the way) and the user may reopen orders. Demo orders used: 7
// open, 10 closed, 1 invoiced, 31 open and put here on an open load list.
class DriveOrderDetail : public DriveOrderList {
protected:
    void SetUp() override {
        DriveOrderList::SetUp();
        ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, CODIGO_EQUIPE_VENDA = NULL")).code, 0);
        ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1 WHERE USERNAME = USER")).code, 0);
        // an open order already on an open load list
        ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = (SELECT MIN(SEQUENCIAL_ROMANEIO) "
                                     "FROM TORQA_VEN.ROMANEIO WHERE NVL(EXPEDIDO, 0) = 0) WHERE SEQUENCIAL_PEDIDO = 31"))
                      .code,
                  0);
    }
    QString pedido(int chave, const char* colunas) {
        return rows(QStringLiteral("SELECT %1 FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %2")
                        .arg(QString::fromLatin1(colunas))
                        .arg(chave));
    }
};

}  // namespace drivetest
