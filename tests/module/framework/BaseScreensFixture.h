#pragma once
// The ERP database fixture for driving the base screens: the application's exceptions are
// recorded (what the error dialog would show), a table of clients with a trigger that refuses
// bad rows, and the user's rights set by rows of TORQA.PERMISSAO_PROGRAMA.
#include "ErpFixture.h"

#include "platform/ui/Form.h"

#include <QTest>

namespace frameworktest {

class BaseScreensTest : public ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        ui::Application()->OnException = [this](ui::TObject*, const base::Exception& e) {
            shownErrors << e.Message().section(QLatin1Char('\n'), 0, 0);
        };
        exec("CREATE TABLE TORQA_VEN.CLIENTE_TESTE (ID NUMBER(10) NOT NULL, NOME VARCHAR2(40), "
             "VALOR NUMBER(12,2), OBS CLOB, CONSTRAINT PK_CLIENTE_TESTE PRIMARY KEY (ID))");
        exec("INSERT INTO TORQA_VEN.CLIENTE_TESTE (ID, NOME, VALOR, OBS) VALUES (1, 'Açougue Silva', 10, 'entrega cedo')");
        exec("INSERT INTO TORQA_VEN.CLIENTE_TESTE (ID, NOME, VALOR, OBS) VALUES (2, 'Mercado Norte', 20, NULL)");
        exec("INSERT INTO TORQA_VEN.CLIENTE_TESTE (ID, NOME, VALOR, OBS) VALUES (3, 'Bar do Zé', 30, NULL)");
        exec("CREATE SEQUENCE TORQA_VEN.SQ_CLIENTE_TESTE START WITH 10");
        exec("CREATE OR REPLACE TRIGGER TORQA_VEN.TG_CLIENTE_TESTE\n"
             "BEFORE INSERT OR UPDATE OR DELETE ON TORQA_VEN.CLIENTE_TESTE\n"
             "FOR EACH ROW\n"
             "BEGIN\n"
             "  IF DELETING THEN\n"
             "    IF :OLD.ID = 2 THEN\n"
             "      RAISE_APPLICATION_ERROR(-20001, 'Cliente com pedidos não pode ser excluído');\n"
             "    END IF;\n"
             "  ELSIF :NEW.VALOR < 0 THEN\n"
             "    RAISE_APPLICATION_ERROR(-20001, 'Valor não pode ser negativo');\n"
             "  END IF;\n"
             "END;");
    }

    void TearDown() override {
        ui::Application()->OnException = nullptr;
        ErpTest::TearDown();
    }

    // The rights of every user on every program: 1 denies.
    void setRights(int noInsert, int noUpdate, int noDelete) {
        exec("DELETE FROM TORQA.PERMISSAO_PROGRAMA");
        exec(QStringLiteral("INSERT INTO TORQA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE, NO_DELETE) "
                            "VALUES ('*', '*', %1, %2, %3)")
                 .arg(noInsert)
                 .arg(noUpdate)
                 .arg(noDelete));
    }

    QString nomeNoBanco(int id) {
        return value(QStringLiteral("SELECT NOME FROM TORQA_VEN.CLIENTE_TESTE WHERE ID = %1").arg(id)).toString();
    }

    static void showActive(ui::TForm& form) {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Replaces the text of an edit as a user does: focus, select all, type.
    static void typeInto(QWidget* edit, const QString& text) {
        ui::TForm* form = ui::FormOf(edit);
        form->SetActiveControl(edit);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else typeKeys(edit, text);
    }

    // Types text key by key; letters outside ASCII go as key events carrying their text.
    static void typeKeys(QWidget* widget, const QString& text) {
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(widget, QString(c));
            } else {
                QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    QStringList shownErrors;
};

}  // namespace frameworktest
