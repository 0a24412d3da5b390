// The browse-grid base as a user meets it: the toolbar and its shortcut menu follow the
// user's rights and whether there is a record, clicking titles sorts the query, Enter walks
// the controls and the grid's columns, and the print button lists the grid.
#include "BaseScreensFixture.h"

#include "module/framework/C_EntryGrid5.h"
#include "module/framework/C_FiltroGlobal2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/report/Output.h"
#include "platform/report/Preview.h"

#include <QHeaderView>
#include <QTest>

#include <memory>

using frameworktest::BaseScreensTest;

namespace {

// A browse screen as the module's lists are built on the base.
class F_ListaClientes : public TF_EntryGrid5 {
public:
    F_ListaClientes() : TF_EntryGrid5(nullptr, QStringLiteral("F_ListaClientes")) {
        Busca = new ui::TEdit(this, QStringLiteral("Busca"));
        Busca->SetBounds(10, 60, 160, 24);
        Nota = new ui::TMemo(this, QStringLiteral("Nota"));
        Nota->SetBounds(180, 60, 160, 40);
        DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetBounds(10, 110, 500, 200);
        DBGrid1->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"));
        DBGrid1->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
        DBGrid1->SetDataSource(&DS_MainTable);
        DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
        MainTable.SQL.Add(QStringLiteral("SELECT ID, NOME, VALOR FROM TORQA_VEN.CLIENTE_TESTE"));
        MainTable.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
        B_Novo->OnClick = [this](ui::TObject*) { log << "novo"; };
        B_Altera->OnClick = [this](ui::TObject* s) {
            B_AlteraClick(s);
            log << "altera";
        };
        B_Exclui->OnClick = [this](ui::TObject* s) {
            B_ExcluiClick(s);
            log << "exclui";
        };
    }
    ui::TEdit* Busca;
    ui::TMemo* Nota;
    ui::TDBGrid* DBGrid1;
    QStringList log;
};

class EntryGrid5 : public BaseScreensTest {
protected:
    void SetUp() override {
        BaseScreensTest::SetUp();
        exec("DROP TRIGGER TORQA_VEN.TG_CLIENTE_TESTE");  // lists empty the table freely
    }
    void TearDown() override {
        screen.reset();
        BaseScreensTest::TearDown();
    }
    void open() {
        screen = std::make_unique<F_ListaClientes>();
        screen->resize(640, 420);
        showActive(*screen);
    }
    QStringList sqlTail(int n) const {
        const QStringList& lines = screen->MainTable.SQL.Lines();
        return lines.mid(lines.size() - n);
    }

    std::unique_ptr<F_ListaClientes> screen;
};

TEST_F(EntryGrid5, ButtonsAndTheirKeysFollowTheRightsAndTheCurrentRecord) {
    struct Case {
        const char* name;
        int noInsert, noUpdate, noDelete;
        bool empty;
        bool novo, altera, exclui;
    };
    const Case cases[] = {
        {"all rights, rows", 0, 0, 0, false, true, true, true},
        {"no insert", 1, 0, 0, false, false, true, true},
        {"no delete", 0, 0, 1, false, true, true, false},
        {"no update: the editor turns read-only instead", 0, 1, 0, false, true, true, true},
        {"no rows", 0, 0, 0, true, true, false, false},
        {"no rows, no delete", 0, 0, 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRights(c.noInsert, c.noUpdate, c.noDelete);
        if (c.empty) exec("DELETE FROM TORQA_VEN.CLIENTE_TESTE");
        open();
        EXPECT_EQ(screen->B_Novo->Enabled(), c.novo);
        EXPECT_EQ(screen->Novo1->Enabled(), c.novo);
        EXPECT_EQ(screen->B_Altera->Enabled(), c.altera);
        EXPECT_EQ(screen->Altera1->Enabled(), c.altera);
        EXPECT_EQ(screen->B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(screen->Exclui1->Enabled(), c.exclui);
        EXPECT_EQ(screen->B_Print->Enabled(), !c.empty);
        EXPECT_EQ(screen->Imprime1->Enabled(), !c.empty);
        EXPECT_FALSE(screen->B_Pesquisa_Principal->Visible());

        // The shortcut menu works from the grid as from anywhere in the screen.
        screen->SetActiveControl(screen->DBGrid1->View());
        QTest::keyClick(screen->DBGrid1->View(), Qt::Key_Insert);
        QTest::keyClick(screen->DBGrid1->View(), Qt::Key_Return, Qt::AltModifier);
        QTest::keyClick(screen->DBGrid1->View(), Qt::Key_Delete, Qt::ControlModifier);
        QStringList expected;
        if (c.novo) expected << "novo";
        if (c.altera) expected << "altera";
        if (c.exclui) expected << "exclui";
        EXPECT_EQ(screen->log, expected);
        screen.reset();
        exec("DELETE FROM TORQA_VEN.CLIENTE_TESTE");
        exec("INSERT INTO TORQA_VEN.CLIENTE_TESTE (ID, NOME, VALOR) VALUES (1, 'Açougue Silva', 10)");
    }
}

TEST_F(EntryGrid5, TheFirstRowEnablesEditDeleteAndPrintAgain) {
    exec("DELETE FROM TORQA_VEN.CLIENTE_TESTE");
    open();
    EXPECT_FALSE(screen->B_Altera->Enabled());
    EXPECT_FALSE(screen->Exclui1->Enabled());
    screen->MainTable.Append();
    screen->MainTable.FieldByName("ID")->SetAsInteger(7);
    screen->MainTable.FieldByName("NOME")->SetAsString("Novo cliente");
    screen->MainTable.Post();
    EXPECT_TRUE(screen->B_Altera->Enabled());
    EXPECT_TRUE(screen->Altera1->Enabled());
    EXPECT_TRUE(screen->B_Exclui->Enabled());
    EXPECT_TRUE(screen->Imprime1->Enabled());
    screen->MainTable.Delete();
    EXPECT_FALSE(screen->B_Altera->Enabled());
    EXPECT_FALSE(screen->Imprime1->Enabled());
}

TEST_F(EntryGrid5, ClickingTitlesSortsTheQueryWithOneOrderByLine) {
    open();
    QHeaderView* header = screen->DBGrid1->View()->horizontalHeader();
    auto clickTitle = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(section) + 5, 5));
    };
    auto nomes = [&] {
        QStringList l;
        for (int r = 0; r < screen->DBGrid1->RowCount(); ++r) l << screen->DBGrid1->RowValue(r, "NOME").toString();
        return l;
    };
    clickTitle(1);
    EXPECT_EQ(sqlTail(3), (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(nomes(), (QStringList{"Açougue Silva", "Bar do Zé", "Mercado Norte"}));
    clickTitle(2);
    EXPECT_EQ(sqlTail(2), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"VALOR\""}));
    EXPECT_EQ(screen->MainTable.SQL.Text().count("ORDER BY \"", Qt::CaseSensitive), 1);
    EXPECT_EQ(screen->MainTable.SQL.Text().count("/* Clausula WHERE */"), 1);
    EXPECT_EQ(nomes(), (QStringList{"Açougue Silva", "Mercado Norte", "Bar do Zé"}));
    EXPECT_TRUE(shownErrors.isEmpty());
}

TEST_F(EntryGrid5, EnterMovesOnEvenFromAMemoAndWalksTheGridColumns) {
    open();
    screen->KeyPreview = true;  // as the order list turns it on
    screen->SetActiveControl(screen->Busca);
    QTest::keyClick(screen->Busca, Qt::Key_Return);
    EXPECT_EQ(screen->ActiveControl(), screen->Nota);
    QTest::keyClick(screen->Nota, Qt::Key_Return);
    EXPECT_EQ(screen->Nota->Text(), "");
    EXPECT_EQ(screen->ActiveControl(), screen->DBGrid1);
    screen->DBGrid1->SetSelectedIndex(1);
    QTest::keyClick(screen->DBGrid1->View(), Qt::Key_Return);
    EXPECT_EQ(screen->DBGrid1->SelectedIndex(), 2);
    QTest::keyClick(screen->DBGrid1->View(), Qt::Key_Return);
    EXPECT_EQ(screen->DBGrid1->SelectedIndex(), 0);
}

TEST_F(EntryGrid5, PrintPreviewsAListingOfTheGridTitledAfterTheScreen) {
    open();
    std::shared_ptr<const report::PreparedReport> shown;
    report::OutputServices s;
    s.runPreview = [&](QDialog& d) {
        if (const report::PreparedReport* r = dynamic_cast<report::TReportPreview&>(d).Viewer()->Report())
            shown = std::make_shared<report::PreparedReport>(*r);
    };
    report::ScopedOutputServices services(s);
    QTest::keyClick(screen->Busca, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(shown) << "no grid set: nothing to list";
    screen->Grid = screen->DBGrid1;
    QTest::keyClick(screen->Busca, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->pages[0].findText(QStringLiteral("Listagem ") + screen->Caption()));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(EntryGrid5, KeptCriteriaAreCopiedRowByRow) {
    open();
    db::TQuery& kept = screen->Q_Criterio_Filtro2;
    ASSERT_TRUE(kept.Active());
    EXPECT_EQ(kept.FieldNames(), (QStringList{"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}));
    EXPECT_TRUE(kept.IsEmpty());
    const char* rows[][5] = {{"E", "NOME", "INICIADO", "Aç", ""}, {"OU", "VALOR", "ENTRE", "10", "20"}};
    for (const auto& r : rows) {
        kept.Append();
        for (int i = 0; i < 5; ++i) kept.Fields(i)->SetAsString(QString::fromUtf8(r[i]));
        kept.Post();
    }
    F_ListaClientes other;
    other.Q_Criterio_Filtro2.Open();
    other.Q_Criterio_Filtro2.Append();
    other.Q_Criterio_Filtro2.FieldByName("CAMPO")->SetAsString("ID");
    other.Q_Criterio_Filtro2.Post();
    CopiaCriterios(kept, other.Q_Criterio_Filtro2);
    db::TQuery& copy = other.Q_Criterio_Filtro2;
    ASSERT_EQ(copy.RecordCount(), 2);
    copy.First();
    EXPECT_EQ(copy.FieldByName("VALOR1")->AsString(), "Aç");
    copy.Next();
    EXPECT_EQ(copy.FieldByName("CONECTOR")->AsString(), "OU");
    EXPECT_EQ(copy.FieldByName("VALOR2")->AsString(), "20");
    // Closing the screen forgets them.
    screen->Close();
    EXPECT_FALSE(kept.Active());
}

TEST_F(EntryGrid5, TheFilterStartsFromTheKeptCriteriaAndOnlyOkReplacesThem) {
    open();
    auto addCriterion = [](db::TQuery& q, const char* campo, const char* operador, const char* valor) {
        q.Append();
        q.FieldByName("CONECTOR")->SetAsString("E");
        q.FieldByName("CAMPO")->SetAsString(campo);
        q.FieldByName("OPERADOR")->SetAsString(operador);
        q.FieldByName("VALOR1")->SetAsString(QString::fromUtf8(valor));
        q.Post();
    };
    modal.Expect("F_FiltroGlobal2", [&](ui::TForm& form) {
        auto& filtro = dynamic_cast<TF_FiltroGlobal2&>(form);
        EXPECT_TRUE(filtro.Q_Criterio.IsEmpty());
        addCriterion(filtro.Q_Criterio, "VALOR", "MAIOR", "15");
        QTest::mouseClick(filtro.B_OK, Qt::LeftButton);
    });
    QTest::keyClick(screen->DBGrid1->View(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(screen->MainTable.RecordCount(), 2);
    ASSERT_EQ(screen->Q_Criterio_Filtro2.RecordCount(), 1);
    EXPECT_EQ(screen->Q_Criterio_Filtro2.FieldByName("OPERADOR")->AsString(), "MAIOR");

    modal.Expect("F_FiltroGlobal2", [&](ui::TForm& form) {
        auto& filtro = dynamic_cast<TF_FiltroGlobal2&>(form);
        ASSERT_EQ(filtro.Q_Criterio.RecordCount(), 1);
        EXPECT_EQ(filtro.Q_Criterio.FieldByName("VALOR1")->AsString(), "15");
        addCriterion(filtro.Q_Criterio, "NOME", "INICIADO", "Bar");
        QTest::mouseClick(filtro.B_Cancela, Qt::LeftButton);
    });
    QTest::mouseClick(screen->B_Filtro, Qt::LeftButton);
    EXPECT_EQ(screen->MainTable.RecordCount(), 2);
    EXPECT_EQ(screen->Q_Criterio_Filtro2.RecordCount(), 1);
    EXPECT_TRUE(shownErrors.isEmpty());
    EXPECT_EQ(modal.Shown(), (QStringList{"F_FiltroGlobal2", "F_FiltroGlobal2"}));
}

}  // namespace
