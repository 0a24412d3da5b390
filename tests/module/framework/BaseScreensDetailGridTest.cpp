// The record-editor base as a user drives it: typing, leaving fields, the toolbar buttons and
// their keys, the closing question, the read-only view of a user without update rights, and
// the save and delete transactions against a trigger that refuses the row.
#include "BaseScreensFixture.h"

#include "module/framework/C_DetailGrid5.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QTest>

#include <memory>

using frameworktest::BaseScreensTest;

namespace {

// A small client editor as the module's editors are built on the base.
class F_ClienteTeste : public TF_DetailGrid5 {
public:
    explicit F_ClienteTeste(db::TDataSource& ds) : TF_DetailGrid5(nullptr, QStringLiteral("F_ClienteTeste")) {
        resize(520, 360);
        Nome = new ui::TDBEdit(this, QStringLiteral("Nome"));
        Nome->SetBounds(10, 60, 200, 24);
        Nome->SetDataSource(&ds);
        Nome->SetDataField(QStringLiteral("NOME"));
        Valor = new ui::TDBEdit(this, QStringLiteral("Valor"));
        Valor->SetBounds(10, 90, 100, 24);
        Valor->SetDataSource(&ds);
        Valor->SetDataField(QStringLiteral("VALOR"));
        Obs = new ui::TDBMemo(this, QStringLiteral("Obs"));
        Obs->SetBounds(10, 120, 200, 60);
        Obs->SetDataSource(&ds);
        Obs->SetDataField(QStringLiteral("OBS"));
        Historico = new ui::TDBGrid(this, QStringLiteral("Historico"));
        Historico->SetBounds(10, 190, 300, 120);
        Historico->AddColumn(QStringLiteral("NOME"));
        Historico->SetDataSource(&ds);
        Historico->PopupMenu = PopupMenu2;
        B_Extra = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Extra"), QStringLiteral("E&xtra"));
        FirstTabField = Nome;
        // The descendant's show handler prepares each record it is shown with.
        OnShow = [this](ui::TObject* s) {
            FormShow(s);
            ++shows;
        };
        OnCommit = [this](int operacao) { commits << operacao; };
    }
    ui::TDBEdit* Nome;
    ui::TDBEdit* Valor;
    ui::TDBMemo* Obs;
    ui::TDBGrid* Historico;
    ui::TSpeedButton* B_Extra;
    int shows = 0;
    QList<int> commits;
};

class DetailGrid5 : public BaseScreensTest {
protected:
    void SetUp() override {
        BaseScreensTest::SetUp();
        q.Name = QStringLiteral("Q_Cliente");
        q.SQL.Add(QStringLiteral("SELECT ID, NOME, VALOR, OBS FROM TORQA_VEN.CLIENTE_TESTE ORDER BY ID"));
        q.CachedUpdates = true;
        upd.InsertSQL.Add(QStringLiteral("INSERT INTO TORQA_VEN.CLIENTE_TESTE (ID, NOME, VALOR, OBS) "
                                         "VALUES (TORQA_VEN.SQ_CLIENTE_TESTE.NEXTVAL, :NOME, :VALOR, :OBS)"));
        upd.ModifySQL.Add(QStringLiteral("UPDATE TORQA_VEN.CLIENTE_TESTE SET NOME = :NOME, VALOR = :VALOR, OBS = :OBS "
                                         "WHERE ID = :OLD_ID"));
        upd.DeleteSQL.Add(QStringLiteral("DELETE FROM TORQA_VEN.CLIENTE_TESTE WHERE ID = :OLD_ID"));
        q.UpdateObject = &upd;
        q.Open();
        editor = std::make_unique<F_ClienteTeste>(ds);
    }
    void TearDown() override {
        editor.reset();
        BaseScreensTest::TearDown();
    }

    db::TDatabase& database() { return dm->Database1; }

    db::TQuery q;
    db::TUpdateSQL upd;
    db::TDataSource ds{&q};
    std::unique_ptr<F_ClienteTeste> editor;
};

TEST_F(DetailGrid5, GravaSavesTheTypedRecordInOneTransactionAndCloses) {
    bool inTransactionAtCommit = false;
    editor->OnCommit = [&](int operacao) {
        editor->commits << operacao;
        inTransactionAtCommit = database().InTransaction();
        // The applied row is visible to the transaction before the commit.
        EXPECT_EQ(nomeNoBanco(1), "Açougue Silva e Filhos");
    };
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        EXPECT_EQ(form.ActiveControl(), editor->Nome);  // FirstTabField
        typeInto(editor->Nome, "Açougue Silva e Filhos");
        QTest::keyClick(editor->Nome, Qt::Key_S, Qt::ControlModifier);  // Grava1 clicks B_Grava
    });
    editor->AlteraRegistro(q);

    EXPECT_EQ(modal.Shown(), QStringList{"F_ClienteTeste"});
    EXPECT_EQ(editor->commits, QList<int>{0});
    EXPECT_TRUE(inTransactionAtCommit);
    EXPECT_FALSE(database().InTransaction());
    EXPECT_EQ(nomeNoBanco(1), "Açougue Silva e Filhos");
    EXPECT_EQ(q.State(), db::TDataSetState::dsBrowse);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_TRUE(shownErrors.isEmpty());
}

TEST_F(DetailGrid5, ASaveRefusedByTheTriggerKeepsTheEditorOpenAndCanBeCorrected) {
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        typeInto(editor->Valor, "-5");
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);

        EXPECT_EQ(shownErrors, QStringList{"ORA-20001: Valor não pode ser negativo"});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        EXPECT_EQ(q.State(), db::TDataSetState::dsEdit);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), -5);
        EXPECT_FALSE(database().InTransaction());
        EXPECT_TRUE(editor->commits.isEmpty());
        EXPECT_EQ(value("SELECT VALOR FROM TORQA_VEN.CLIENTE_TESTE WHERE ID = 1").toFloat(), 10);

        typeInto(editor->Valor, "15,5");
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);
    });
    editor->AlteraRegistro(q);
    EXPECT_EQ(editor->commits, QList<int>{0});
    EXPECT_DOUBLE_EQ(value("SELECT VALOR FROM TORQA_VEN.CLIENTE_TESTE WHERE ID = 1").toFloat(), 15.5);
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(DetailGrid5, ClosingAsksOnlyWhenTheRecordReallyChanged) {
    struct Case {
        const char* name;
        std::function<void(F_ClienteTeste&)> type;
        bool asks;
    };
    const Case cases[] = {
        {"nothing typed", [](F_ClienteTeste&) {}, false},
        {"a value typed and typed back",
         [](F_ClienteTeste& e) {
             typeInto(e.Nome, "Outro nome");
             typeInto(e.Valor, "11");
             typeInto(e.Nome, "Açougue Silva");
             typeInto(e.Valor, "10");
         },
         false},
        {"the name changed and not left", [](F_ClienteTeste& e) { typeInto(e.Nome, "Açougue Silva Ltda"); }, true},
        {"the memo changed", [](F_ClienteTeste& e) { typeInto(e.Obs, "entrega à tarde"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        q.First();
        modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
            c.type(*editor);
            if (c.asks) {
                // Cancel keeps the editor open; No closes it and drops the changes.
                dialogs.Answer(ui::mrCancel, "Dados alterados. Deseja gravar o registro?");
                QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
                EXPECT_TRUE(form.isVisible());
                EXPECT_EQ(q.State(), db::TDataSetState::dsEdit);
                dialogs.Answer(ui::mrNo, "Dados alterados. Deseja gravar o registro?");
            }
            QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(form.isVisible());
        });
        const size_t before = dialogs.Messages().size();
        editor->AlteraRegistro(q);
        EXPECT_EQ(dialogs.Messages().size() - before, c.asks ? 2u : 0u);
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(q.State(), db::TDataSetState::dsBrowse);
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_EQ(nomeNoBanco(1), "Açougue Silva");
        EXPECT_EQ(q.FieldByName("OBS")->AsString(), "entrega cedo");
    }
    EXPECT_TRUE(editor->commits.isEmpty());
}

TEST_F(DetailGrid5, ClosingWithYesWhenTheSaveFailsShowsTheErrorAndKeepsEditing) {
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        typeInto(editor->Valor, "-1");
        dialogs.Answer(ui::mrYes, "Deseja gravar");
        QTest::keyClick(editor->Valor, Qt::Key_Escape);
        EXPECT_EQ(shownErrors, QStringList{"ORA-20001: Valor não pode ser negativo"});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        EXPECT_EQ(q.State(), db::TDataSetState::dsEdit);
        EXPECT_EQ(editor->Valor->Text(), "-1");
        EXPECT_FALSE(database().InTransaction());

        dialogs.Answer(ui::mrNo, "Deseja gravar");
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    });
    editor->AlteraRegistro(q);
    EXPECT_EQ(q.State(), db::TDataSetState::dsBrowse);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(value("SELECT VALOR FROM TORQA_VEN.CLIENTE_TESTE WHERE ID = 1").toFloat(), 10);
}

TEST_F(DetailGrid5, ExcluiRegistroAsksWhenToldAndDeletesInOneTransaction) {
    struct Case {
        const char* name;
        int id;
        bool pergunta;
        int retorno;
        int answer;  // 0: no question expected
        bool deleted;
    };
    const Case cases[] = {
        {"no question, Retorno 7", 3, false, ui::mrNo, 0, false},
        {"asked, answered No", 3, true, ui::mrYes, ui::mrNo, false},
        {"asked, answered Yes", 3, true, ui::mrNo, ui::mrYes, true},
        {"no question, Retorno 6", 1, false, ui::mrYes, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor->commits.clear();
        ASSERT_TRUE(q.Locate("ID", base::Variant::FromInt(c.id)));
        const size_t before = dialogs.Messages().size();
        if (c.answer) dialogs.Answer(c.answer, "Deseja excluir registro?");
        editor->ExcluiRegistro(q, c.pergunta, c.retorno);
        EXPECT_EQ(dialogs.Messages().size() - before, c.answer ? 1u : 0u);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CLIENTE_TESTE WHERE ID = %1").arg(c.id)), c.deleted ? 0 : 1);
        EXPECT_EQ(editor->commits, c.deleted ? QList<int>{1} : QList<int>{});
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_FALSE(database().InTransaction());
    }
}

TEST_F(DetailGrid5, ADeleteRefusedByTheTriggerIsRolledBackAndTheRecordComesBack) {
    ASSERT_TRUE(q.Locate("ID", base::Variant::FromInt(2)));
    const int rows = q.RecordCount();
    try {
        editor->ExcluiRegistro(q, false, ui::mrYes);
        ADD_FAILURE() << "the delete should have failed";
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.Message().section(QLatin1Char('\n'), 0, 0), "ORA-20001: Cliente com pedidos não pode ser excluído");
    }
    EXPECT_FALSE(database().InTransaction());
    EXPECT_TRUE(editor->commits.isEmpty());
    EXPECT_EQ(count("TORQA_VEN.CLIENTE_TESTE"), 3);
    // The cached delete was cancelled: the record is back in the query, nothing pending.
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), rows);
    EXPECT_TRUE(q.Locate("ID", base::Variant::FromInt(2)));
}

TEST_F(DetailGrid5, AUserWithoutUpdateRightsGetsAReadOnlyViewUntilTheNextNovoRegistro) {
    setRights(0, 1, 0);
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        EXPECT_TRUE(editor->NO_Update);
        for (ui::TControl* b : {static_cast<ui::TControl*>(editor->B_Novo), static_cast<ui::TControl*>(editor->B_Grava),
                                static_cast<ui::TControl*>(editor->B_Extra)})
            EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        EXPECT_TRUE(editor->B_Sair->Enabled());
        for (ui::TMenuItem* m : {editor->Novo1, editor->Grava1, editor->Adiciona1, editor->Modifica1, editor->Exclui1})
            EXPECT_FALSE(m->Enabled()) << m->Name().toStdString();
        EXPECT_TRUE(editor->Sair1->Enabled());
        EXPECT_TRUE(editor->Historico->ReadOnly());
        EXPECT_FALSE(editor->OnShow);
        // The edits stay editable, but nothing saves: not Ctrl+S, not the closing question.
        typeInto(editor->Nome, "Tentativa");
        QTest::keyClick(editor->Nome, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(form.isVisible());
        QTest::keyClick(editor->Nome, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    });
    editor->AlteraRegistro(q);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(nomeNoBanco(1), "Açougue Silva");
    EXPECT_EQ(q.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(editor->shows, 1);

    // A second look at another record while still read-only keeps the original states.
    q.Next();
    modal.Expect("F_ClienteTeste", [&](ui::TForm&) { EXPECT_FALSE(editor->B_Novo->Enabled()); });
    editor->AlteraRegistro(q);
    EXPECT_EQ(editor->shows, 2);

    setRights(0, 0, 0);
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        for (ui::TControl* b : {static_cast<ui::TControl*>(editor->B_Novo), static_cast<ui::TControl*>(editor->B_Grava),
                                static_cast<ui::TControl*>(editor->B_Extra), static_cast<ui::TControl*>(editor->B_Sair)})
            EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
        for (ui::TMenuItem* m : {editor->Novo1, editor->Grava1, editor->Sair1, editor->Adiciona1, editor->Exclui1})
            EXPECT_TRUE(m->Enabled()) << m->Name().toStdString();
        EXPECT_FALSE(editor->Historico->ReadOnly());
        EXPECT_EQ(q.State(), db::TDataSetState::dsInsert);
        typeInto(editor->Nome, "Casa de Carnes Sul");
        typeInto(editor->Valor, "7");
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    editor->NovoRegistro(q);
    EXPECT_EQ(editor->shows, 3);
    EXPECT_EQ(count("TORQA_VEN.CLIENTE_TESTE WHERE NOME = 'Casa de Carnes Sul'"), 1);
}

TEST_F(DetailGrid5, NovoSavesTheRecordAndStartsAnotherInTheSameEditor) {
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        EXPECT_EQ(editor->shows, 1);
        typeInto(editor->Nome, "Primeiro");
        typeInto(editor->Valor, "1");
        QTest::mouseClick(editor->B_Novo, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(editor->shows, 2);  // the descendant prepared the new record
        EXPECT_EQ(q.State(), db::TDataSetState::dsInsert);
        EXPECT_EQ(count("TORQA_VEN.CLIENTE_TESTE WHERE NOME = 'Primeiro'"), 1);
        EXPECT_EQ(editor->Nome->Text(), "");
        typeInto(editor->Nome, "Segundo");
        typeInto(editor->Valor, "2");
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);
    });
    editor->NovoRegistro(q);
    EXPECT_EQ(editor->commits, (QList<int>{0, 0}));
    EXPECT_EQ(count("TORQA_VEN.CLIENTE_TESTE"), 5);
    EXPECT_EQ(count("TORQA_VEN.CLIENTE_TESTE WHERE NOME = 'Segundo' AND VALOR = 2"), 1);
}

TEST_F(DetailGrid5, TheExitOfTheFieldBeingTypedRunsOnceBeforeSavingAndCanStopIt) {
    QStringList exits;
    editor->Nome->OnExit = [&](ui::TObject* sender) {
        exits << sender->objectName() + ":" + q.FieldByName("NOME")->AsString();
        if (q.FieldByName("NOME")->AsString().isEmpty()) {
            ui::MessageDlg("Informe o nome do cliente.", ui::mtWarning, ui::mbOK);
            throw base::EAbort();
        }
    };
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        typeInto(editor->Nome, "");
        dialogs.ExpectMessage("Informe o nome do cliente.");
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.ActiveControl(), editor->Nome);
        EXPECT_TRUE(bool(editor->Nome->OnExit));
        EXPECT_TRUE(editor->commits.isEmpty());

        typeInto(editor->Nome, "Nome Novo");
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);
    });
    editor->AlteraRegistro(q);
    EXPECT_EQ(exits, (QStringList{"Nome:", "Nome:Nome Novo"}));
    EXPECT_EQ(nomeNoBanco(1), "Nome Novo");
}

TEST_F(DetailGrid5, ConsultaRegistroShowsTheRecordWithoutTheWaysToSave) {
    modal.Expect("F_ClienteTeste", [&](ui::TForm& form) {
        EXPECT_FALSE(editor->B_Grava->Enabled());
        EXPECT_FALSE(editor->B_Novo->Enabled());
        EXPECT_FALSE(editor->Grava1->Enabled());
        EXPECT_FALSE(editor->Novo1->Enabled());
        EXPECT_EQ(q.State(), db::TDataSetState::dsBrowse);
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    });
    editor->ConsultaRegistro(q);
    EXPECT_TRUE(editor->B_Grava->Enabled());
    EXPECT_TRUE(editor->B_Novo->Enabled());
    EXPECT_TRUE(editor->Grava1->Enabled());
    EXPECT_TRUE(editor->Novo1->Enabled());
    EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
