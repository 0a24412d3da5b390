// The supervisor login confirmation against the database's real users (a second connection
// as the typed user), the permission of the user who confirmed, and the reason dialog.
#include "ErpFixture.h"

#include "module/framework/U_Login_Confirmacao.h"
#include "module/framework/U_MotivoSintegra.h"

#include <QTest>

using frameworktest::ErpTest;

namespace {

// Seeds two database users and a staff row for each, with the permission column set to 1 for
// SUPERV and 0 for OUTRO. No row is inserted for ADMIN, the logged-in user, so a test can tell a
// valid login from a granted permission.
class Login : public ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        dm->Database1.Params.Assign({"SERVER NAME=" + file, "USER NAME=ADMIN", "PASSWORD=" + passwordOf("ADMIN")});
        exec("CREATE USER SUPERV IDENTIFIED BY chefe123");
        exec("CREATE USER OUTRO IDENTIFIED BY outra456");
        exec("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO) "
             "VALUES (1, 'Supervisor', 'SUPERV', 1)");
        exec("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO) "
             "VALUES (2, 'Outro', 'OUTRO', 0)");
        // The CREATE USER text above contains chefe123, which the password test below forbids in
        // the log. Clearing here leaves only what runs after the setup to be checked.
        log.clear();
    }

    // The supervisor types over the user name, goes to the password and presses Enter.
    static void confirma(TF_Login_Confirmacao& f, const QString& usuario, const QString& senha) {
        // Null and empty differ here: a null name leaves the edit as the dialog filled it, while a
        // non-null one replaces the text. Without selectAll the keys would be added to the name
        // already offered.
        if (!usuario.isNull()) {
            f.Usuario->setFocus();
            f.Usuario->selectAll();
            QTest::keyClicks(f.Usuario, usuario);
        }
        // A real click moves the focus from the user name to the password, as a person would do
        // it. The selection that follows makes the new password replace whatever an earlier
        // attempt left there.
        QTest::mouseClick(f.Senha, Qt::LeftButton);
        f.Senha->selectAll();
        QTest::keyClicks(f.Senha, senha);
        QTest::keyClick(f.Senha, Qt::Key_Return);
    }
};

TEST_F(Login, TheTypedUserIsProvedByTheDatabase) {
    struct Caso {
        const char* nome;
        QString usuario;  // null: the name the dialog offers (the logged-in user)
        QString senha;
        bool aceito;
        QString confirmado;
        bool permite;
    };
    const QString admin = passwordOf("ADMIN");
    // Acceptance and permission vary separately. OUTRO with outra456 is accepted, yet has no
    // permission because its staff row holds 0; ADMIN is accepted and has none because it has no
    // row. The name and password are retyped in the other letter case to show that the dialog
    // adjusts both before it connects.
    const Caso casos[] = {
        {"the supervisor's own password", "SUPERV", "chefe123", true, "SUPERV", true},
        {"a password typed in capitals goes in lower case", "SUPERV", "CHEFE123", true, "SUPERV", true},
        {"a user name typed in small letters", "superv", "chefe123", true, "SUPERV", true},
        {"another user's password", "SUPERV", "outra456", false, "", false},
        {"a user without the permission", "OUTRO", "outra456", true, "OUTRO", false},
        {"the logged-in user without a staff row", QString(), admin, true, "ADMIN", false},
        {"a user the database does not know", "NINGUEM", "chefe123", false, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_Login_Confirmacao f;
        // The answer has to be queued before ShowModal, which does not return until the dialog
        // closes. Only refused logins get one, and the Pending check afterwards proves that the
        // warning was really raised.
        if (!c.aceito) dialogs.Answer(ui::mrOk, "Senha e usuário não combinam !");
        // The handler runs while the modal form is up, so it is registered before ShowModal.
        // Capturing the form and the case by reference works because both outlive that call.
        modal.Expect("F_Login_Confirmacao", [&](ui::TForm&) {
            EXPECT_EQ(f.Usuario->Text(), "ADMIN");
            confirma(f, c.usuario, c.senha);
            // An accepted login has already closed the dialog at the Return key, so nothing is
            // left to do. A refused one needs Esc, or ShowModal would not return; that is also
            // where its mrCancel comes from.
            if (!c.aceito) {
                // The dialog stays, with the focus in the password; then the user gives up.
                EXPECT_TRUE(f.isVisible());
                EXPECT_TRUE(f.Senha->hasFocus());
                EXPECT_FALSE(f.Database_Login.Connected());
                QTest::keyClick(f.Senha, Qt::Key_Escape);
            }
        });
        const ui::TModalResult r = f.ShowModal();
        EXPECT_EQ(modal.Pending(), 0);
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(f.conectou, c.aceito);
        EXPECT_EQ(r, c.aceito ? ui::mrOk : ui::mrCancel);
        EXPECT_EQ(f.current_user, c.confirmado);
        EXPECT_EQ(f.permiteClienteDevRomaneio(), c.permite);
        // The second connection and the password go with the dialog's closing.
        EXPECT_FALSE(f.Database_Login.Connected());
        EXPECT_TRUE(f.Database_Login.Params.Values("PASSWORD").isEmpty());
    }
    for (const QString& s : log) {
        EXPECT_FALSE(s.contains("chefe123")) << s.toStdString();
        EXPECT_FALSE(s.contains(admin)) << s.toStdString();
    }
}

// Asks the server itself who is connected, so a dialog that merely compared passwords, or reused
// the main session, would fail.
TEST_F(Login, TheSecondConnectionIsASessionOfTheTypedUser) {
    TF_Login_Confirmacao f;
    QString usuarioDaSegunda;
    // The query has to run inside this event, because the dialog drops its second connection on
    // closing and nothing could be asked of it after ShowModal.
    f.Database_Login.AfterConnect = [&](db::TDatabase* d) {
        EXPECT_NE(d->Handle(), session.get());
        usuarioDaSegunda = d->Handle()->execute("SELECT USER FROM DUAL").resultSet.rows.front().front().toString();
    };
    modal.Expect("F_Login_Confirmacao", [&](ui::TForm&) { confirma(f, "SUPERV", "chefe123"); });
    f.ShowModal();
    EXPECT_EQ(usuarioDaSegunda, "SUPERV");
    EXPECT_TRUE(f.conectou);
}

// Leaves through the Cancel button rather than Esc, and checks that the wrong password typed
// before it has no effect on the result.
TEST_F(Login, CancelAfterAFailedAttemptLeavesItUnconfirmed) {
    TF_Login_Confirmacao f;
    dialogs.Answer(ui::mrOk, "Senha e usuário não combinam !");
    modal.Expect("F_Login_Confirmacao", [&](ui::TForm&) {
        confirma(f, "SUPERV", "errada");
        QTest::mouseClick(f.B_Cancela, Qt::LeftButton);
    });
    EXPECT_EQ(f.ShowModal(), ui::mrCancel);
    EXPECT_FALSE(f.conectou);
    EXPECT_FALSE(f.permiteClienteDevRomaneio());
}

// ------------------------------------------------------------------ the reason dialog

class Motivo : public ErpTest {};

TEST_F(Motivo, OkNeedsAReasonAndCancelLeavesWithout) {
    struct Caso {
        const char* nome;
        QString motivo;
        int tecla;  // the key or button that confirms
        bool ok;
    };
    // These values are stored in Caso::tecla and chosen by the switch below; they are not Qt key
    // codes.
    enum { BotaoOk, Esc, Cancelar, FechaJanela };
    const Caso casos[] = {
        {"Ok with a reason", "Cliente regularizado na Sefaz", BotaoOk, true},
        {"Esc works like Ok", "Liberado pelo gerente", Esc, true},
        {"Cancelar with a blank memo", "", Cancelar, false},
        {"the close box", "qualquer", FechaJanela, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_MotivoSintegra f;
        // Each confirming case first tries a blank reason, so it needs exactly one scripted
        // warning. The cancelling cases queue none, since they leave without being asked for a
        // reason.
        if (c.ok) dialogs.Answer(ui::mrOk, "Informe um Motivo!");
        modal.Expect("F_MotivoSintegra", [&](ui::TForm&) {
            // The same gesture is used twice in the confirming cases: once on the blank memo,
            // where it must be refused, and once on the real reason.
            auto confirma = [&] {
                switch (c.tecla) {
                case BotaoOk: QTest::mouseClick(f.B_Sair, Qt::LeftButton); break;
                case Esc: QTest::keyClick(f.Memo1, Qt::Key_Escape); break;
                case Cancelar: QTest::mouseClick(f.SpeedButton1, Qt::LeftButton); break;
                case FechaJanela: f.close(); break;
                }
            };
            f.Memo1->setFocus();
            if (c.ok) {
                // A blank reason first: the warning, and the dialog stays.
                QTest::keyClicks(f.Memo1, "   ");
                confirma();
                EXPECT_TRUE(f.isVisible());
                EXPECT_FALSE(f.ok);
                // The three blanks are still in the memo after the refusal. Selecting them lets
                // the reason replace them; otherwise the text compared at the end would start with
                // blanks.
                f.Memo1->selectAll();
            }
            // The close box case types a reason and still ends with ok false, so a filled memo
            // alone does not confirm.
            QTest::keyClicks(f.Memo1, c.motivo);
            confirma();
        });
        f.ShowModal();
        EXPECT_EQ(modal.Pending(), 0);
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(f.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(f.Memo1->Text(), c.motivo);
            EXPECT_EQ(dialogs.Messages().back().type, ui::mtWarning);
        }
    }
}

}  // namespace
