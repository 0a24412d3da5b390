// The lookup dialog as a user drives it: searching with each operator and letter-case mode (the
// text always bound), picking a row with Enter, a double click or a single match, cancelling,
// sorting by a title, and ROWID kept out of sight.
#include "ErpFixture.h"

#include "module/framework/C_PesquisaGlobal.h"
#include "module/framework/C_PesquisaGlobal2.h"
#include "module/framework/C_PesquisaGlobal5.h"

#include <QHeaderView>
#include <QTest>

using frameworktest::ErpTest;

namespace {

// QTest types ASCII only: other characters go as key events carrying their text.
void digita(QWidget* w, const QString& texto) {
    // Works one character at a time, so a name such as João mixes both ways of sending keys in the
    // right order.
    for (QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClicks(w, QString(c));
        } else {
            // The key code says nothing about the character; the edit inserts the text carried by
            // the press event.
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The quoted aliases become the titles and field names, accents and letter case included, so the
// tests look rows up by "Código". Open takes field numbers counted from 1 in this column order.
const QString kSql = QStringLiteral("SELECT CODIGO \"Código\", NOME \"Nome\" FROM TORQA_VEN.PESQ_TESTE");

// Fills a small table with names that differ in letter case, accents and an apostrophe, and keeps
// one lookup form per test, which may be opened several times.
class Pesquisa : public ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        exec("CREATE TABLE TORQA_VEN.PESQ_TESTE (CODIGO NUMBER(10), NOME VARCHAR2(40))");
        // The code is the position plus one: 1 Ana Paula, 2 ANA, 3 mariana, 4 Bruno, 5 João, 6
        // D'Ávila. The expected lists below are made of these codes.
        const char* nomes[] = {"Ana Paula", "ANA", "mariana", "Bruno", "João", "D'Ávila"};
        for (int i = 0; i < 6; ++i) {
            // Binding lets D'Ávila go in without escaping its apostrophe, and keeps the names out
            // of the statement text that the log check reads.
            ora::Binds b;
            b.set("C", base::Variant::FromInt(i + 1));
            b.set("N", base::Variant::FromText(QString::fromUtf8(nomes[i])));
            exec("INSERT INTO TORQA_VEN.PESQ_TESTE VALUES (:C, :N)", b);
        }
        form = new TF_PesquisaGlobal5();
        ui::Application()->AdoptForm(form);
    }

    // Returns the codes in the order the grid shows them, so the same helper checks both which
    // rows were found and how they are sorted.
    QList<int> linhas() const {
        QList<int> l;
        for (int r = 0; r < form->DBGrid1->RowCount(); ++r) l << int(form->DBGrid1->RowValue(r, "Código").toInt());
        return l;
    }

    // The user types the text, chooses the letter case and presses Enter.
    void pesquisa(const QString& texto, TRadioButton* caixa) {
        // The letter case is chosen first because the click may move the focus; the search edit
        // then gets it back before any typing. Selecting all replaces the text of an earlier
        // search.
        QTest::mouseClick(caixa, Qt::LeftButton);
        form->Word_Search->setFocus();
        form->Word_Search->selectAll();
        digita(form->Word_Search, texto);
        QTest::keyClick(form->Word_Search, Qt::Key_Return);
    }

    TF_PesquisaGlobal5* form = nullptr;
};

TEST_F(Pesquisa, SearchesWithEachOperatorAndLetterCase) {
    struct Caso {
        int operador;  // 1-based: Iniciado, Finalizado, Contendo, =, <, <=, >, >=, <>
        int caixa;     // 0 capitals, 1 small letters, 2 as typed
        QString texto;
        QList<int> encontrados;  // one row: returned at once
    };
    // Capitals and small letters ignore case on both sides, so "ana" finds 1, 2 and 3, while as
    // typed it finds only mariana. The text " an " is trimmed, or it would match nothing.
    // Comparisons as typed put capitals before small letters: up to "ANA" there is only code 2,
    // because "Ana Paula" sorts after it.
    const Caso casos[] = {
        {3, 0, "ana", {1, 2, 3}},  {3, 1, "ANA", {1, 2, 3}},   {3, 2, "ana", {3}},       {1, 0, " an ", {1, 2}},
        {1, 2, "An", {1}},         {2, 2, "a", {1, 3, 6}},     {4, 0, "ana", {2}},       {4, 0, "joão", {5}},
        {4, 1, "JOÃO", {5}},       {4, 2, "D'Ávila", {6}},     {5, 2, "B", {1, 2}},      {6, 2, "ANA", {2}},
        {7, 2, "Bruno", {3, 5, 6}}, {8, 2, "João", {3, 5}},    {9, 1, "ana", {1, 3, 4, 5, 6}},
        {3, 0, "xyz", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.operador).arg(c.caixa).arg(c.texto).toStdString());
        TRadioButton* caixas[] = {form->RadioMaiuscula, form->RadioMinuscula, form->RadioIdentico};
        // Stays empty when the dialog closes by itself; the single match is then checked through
        // the value that Open returns.
        QList<int> vistos;
        modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
            EXPECT_EQ(form->ComboBox2->Text(), form->ComboBox2->Items().at(c.operador - 1));
            pesquisa(c.texto, caixas[c.caixa]);
            // With exactly one match, the Return key inside pesquisa has already closed the form.
            // Otherwise the rows are read and Esc ends the dialog, which makes Open return null.
            if (form->isVisible()) {
                vistos = linhas();
                QTest::keyClick(form->DBGrid1->View(), Qt::Key_Escape);
            }
        });
        // The numbers are the field to return, the field to search and the operator, all counted
        // from 1: here the code is returned and the name is searched.
        const base::Variant r = form->Open(kSql, 1, 2, c.operador, pgWordSearch);
        if (c.encontrados.size() == 1) {
            EXPECT_EQ(r.toInt(), c.encontrados.front());
        } else {
            EXPECT_TRUE(r.isNull());
            EXPECT_EQ(vistos, c.encontrados);
        }
    }
    // Both texts reached the database as search values, so finding either in the log would mean
    // that it had been written into a statement.
    for (const QString& s : log) {
        EXPECT_FALSE(s.contains("Ávila")) << s.toStdString();
        EXPECT_FALSE(s.contains("JOÃO")) << s.toStdString();
    }
}

TEST_F(Pesquisa, EnterOrADoubleClickPicksTheRowAndEscCancels) {
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        EXPECT_TRUE(form->Word_Search->hasFocus());
        EXPECT_FALSE(form->B_Localiza->Enabled());
        pesquisa("ana", form->RadioMaiuscula);  // three rows: the grid gets the focus
        EXPECT_TRUE(form->DBGrid1->View()->hasFocus());
        // The grid starts on the first of the three rows, so one step down reaches ANA.
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Down);
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Return);
    });
    EXPECT_EQ(form->Open(kSql, 2, 2, 3, pgWordSearch).toString(), "ANA");

    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        // Three steps down from the first row reach code 4, the value expected from Open.
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Down);
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Down);
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Down);
        QAbstractItemView* v = form->DBGrid1->View();
        // visualRect answers in viewport coordinates, so the clicks have to go to the viewport and
        // not to the view itself.
        const QRect celula = v->visualRect(v->currentIndex());
        // A double click is a click and then the double click.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, celula.center());
    });
    EXPECT_EQ(form->Open(kSql, 1, 1, 1, pgSingle, "Código").toInt(), 4);
    // In the single mode the search panel is hidden. The form is already closed here, so isVisible
    // would be false in any case; isVisibleTo asks about the panel's own state.
    EXPECT_FALSE(form->Panel1->isVisibleTo(form));

    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) { QTest::keyClick(form->Word_Search, Qt::Key_Escape); });
    EXPECT_TRUE(form->Open(kSql, 1, 1, 1, pgWordSearch).isNull());
    EXPECT_FALSE(form->Query.Active());
}

TEST_F(Pesquisa, ATitleClickSortsAndKeepsTheSearch) {
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        pesquisa("a", form->RadioIdentico);  // Contendo: 1, 3, 6
        QHeaderView* titulos = form->DBGrid1->View()->horizontalHeader();
        // Header sections count from 0, so section 1 is "Nome". The click lands five pixels inside
        // its left edge, clear of the border used for resizing.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(1) + 5, titulos->height() / 2));
        // Capitals sort before small letters: Ana Paula, D'Ávila, mariana.
        EXPECT_EQ(linhas(), (QList<int>{1, 6, 3}));  // by "Nome"
        // Sorting must replace only the ORDER BY part. The WHERE part stays, still with the
        // parameter in place of the typed text, which is what keeps the search.
        EXPECT_EQ(form->Query.SQL.Lines().mid(form->Query.SQL.Count() - 4),
                  (QStringList{"/* Clausula WHERE */", "WHERE \"Nome\" LIKE :PESQUISA", "/* Clausula ORDER BY */",
                               "ORDER BY \"Nome\""}));
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Return);
    });
    EXPECT_EQ(form->Open(kSql, 1, 2, 3, pgWordSearch, "Código").toInt(), 1);
}

TEST_F(Pesquisa, RowidIsNeitherShownNorSearchable) {
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        EXPECT_EQ(form->ComboBox1->Items(), (QStringList{"CODIGO", "NOME"}));
        EXPECT_EQ(form->ComboBox1->Text(), "CODIGO");
        // ROWID remains a grid column, only hidden, so the visible columns start at index 1. The
        // list of searchable fields leaves it out completely.
        ASSERT_EQ(form->DBGrid1->ColumnCount(), 3);
        EXPECT_FALSE(form->DBGrid1->Columns(0)->Visible);
        EXPECT_TRUE(form->DBGrid1->Columns(1)->Visible);
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Return);
    });
    // Field numbers still count ROWID: field 2 is CODIGO, which is why the combo starts on it, and
    // field 1 returns the hidden ROWID itself.
    const base::Variant r = form->Open("SELECT ROWID, CODIGO, NOME FROM TORQA_VEN.PESQ_TESTE", 1, 2, 3, pgWordSearch, "CODIGO");
    EXPECT_FALSE(r.isNull());
}

// Field number 1 must select the first column rather than count as no choice. The search for 5 has
// one match, so the dialog closes at once and returns field 2, the name.
TEST_F(Pesquisa, DefaultFieldOnePreselectsTheFirstColumn) {
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        EXPECT_EQ(form->ComboBox1->Text(), "Código");
        EXPECT_EQ(form->ComboBox2->Text(), "=");
        pesquisa("5", form->RadioIdentico);
    });
    EXPECT_EQ(form->Open(kSql, 2, 1, 4, pgWordSearch).toString(), "João");
}

// ------------------------------------------------------------------ the older lookups

TEST_F(Pesquisa, TheOlderWordSearchNeverPicksARowByItself) {
    auto* antigo = new TF_PesquisaGlobal2();
    ui::Application()->AdoptForm(antigo);
    modal.Expect("F_PesquisaGlobal2", [&](ui::TForm&) {
        // The operator list starts with Contendo here, so operator 1 means "contains", whereas
        // TF_PesquisaGlobal5 has it at 3.
        EXPECT_EQ(antigo->ComboBox2->Items().first(), "Contendo");
        EXPECT_EQ(antigo->B_Pesquisa->Caption(), "&Pesquisar");
        EXPECT_EQ(antigo->ComboBox1->Items(), (QStringList{"ROWID", "CODIGO", "NOME"}));
        antigo->Word_Search->setFocus();
        QTest::keyClicks(antigo->Word_Search, "bru");
        QTest::keyClick(antigo->Word_Search, Qt::Key_Return);
        // One row was found and the form is still open; the user has to press Enter on the row to
        // pick it.
        EXPECT_TRUE(antigo->isVisible());
        EXPECT_EQ(antigo->DBGrid1->RowCount(), 1);
        QTest::keyClick(antigo->DBGrid1->View(), Qt::Key_Return);
    });
    // ROWID counts as field 1 and is even searchable in this dialog, so 3 stands for NOME both as
    // the result and as the searched field.
    EXPECT_EQ(antigo->Open("SELECT ROWID, CODIGO, NOME FROM TORQA_VEN.PESQ_TESTE", 3, 3, 1, pgWordSearch).toString(),
              "Bruno");
}

TEST_F(Pesquisa, TheOldestLookupBindsItsWordSearchAndSortsByTitles) {
    auto* antigo = new TF_PesquisaGlobal();
    ui::Application()->AdoptForm(antigo);
    // This dialog gets its whole statement from the caller, who places the :WordSearch parameter.
    // The column is put in capitals here, so the typed text has to reach the parameter in capitals
    // too.
    antigo->Query.SQL.Assign({"SELECT CODIGO, NOME FROM TORQA_VEN.PESQ_TESTE", " WHERE UPPER(NOME) LIKE :WordSearch",
                              " ORDER BY CODIGO"});
    // Field 2 is NOME, which is why Open returns a name at the end.
    antigo->ResultField = 2;
    auto codigos = [&] {
        QList<int> l;
        for (int r = 0; r < antigo->DBGrid1->RowCount(); ++r) l << int(antigo->DBGrid1->RowValue(r, "CODIGO").toInt());
        return l;
    };
    auto titulo = [&](int coluna) {
        QHeaderView* h = antigo->DBGrid1->View()->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(coluna) + 5, h->height() / 2));
    };
    modal.Expect("F_PesquisaGlobal", [&](ui::TForm&) {
        EXPECT_EQ(codigos().size(), 6);  // shown with an empty search: everything
        // Item 1 searches from the start of the name: " ana " is trimmed and finds 1 and 2, but
        // not mariana, which only contains it.
        antigo->RadioGroup1->SetItemIndex(1);
        QTest::keyClicks(antigo->Edit1, " ana ");
        QTest::mouseClick(antigo->B_Pesquisa, Qt::LeftButton);
        EXPECT_EQ(codigos(), (QList<int>{1, 2}));
        // The first click on a title sorts upwards and the second one downwards. The statement
        // must end with the new clause each time, and the search found before must hold.
        titulo(1);
        EXPECT_TRUE(antigo->Query.SQL.Text().endsWith("ORDER BY \"NOME\" ASC /* ORDER ASC */"));
        EXPECT_EQ(codigos(), (QList<int>{2, 1}));  // "ANA" before "Ana Paula"
        titulo(1);
        EXPECT_TRUE(antigo->Query.SQL.Text().endsWith("ORDER BY \"NOME\" DESC /* ORDER DESC */"));
        EXPECT_EQ(codigos(), (QList<int>{1, 2}));
        QTest::keyClick(antigo->DBGrid1->View(), Qt::Key_Return);
    });
    // After the downward sort the first row is Ana Paula, and Enter picks it.
    EXPECT_EQ(antigo->Open().toString(), "Ana Paula");
    // The other fields of the picked row can still be read after closing, counted from 1. A number
    // beyond the two columns gives null instead of failing.
    EXPECT_EQ(antigo->GetResults(1).toInt(), 1);
    EXPECT_TRUE(antigo->GetResults(3).isNull());
}

}  // namespace

namespace {

// A list of the caller's own with a parameter: the value is bound, never part of the text.
const QString kSqlDoGrupo = QStringLiteral("SELECT CODIGO \"Código\", NOME \"Nome\" FROM TORQA_VEN.PESQ_TESTE "
                                           "WHERE CODIGO <= :LIMITE");

// The list is read three times: on opening, on searching and on sorting. The caller's limit of 4
// has to be bound in each, beside the dialog's own search value; D'Ávila, code 6, also contains an
// "a" and would show up if the limit were lost.
TEST_F(Pesquisa, TheCallersValuesAreBoundOnEveryReadingOfTheList) {
    QList<int> primeira, depoisDaBusca, depoisDoTitulo;
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        primeira = linhas();
        pesquisa("a", form->RadioIdentico);  // Contendo within the caller's rows: 1, 3
        depoisDaBusca = linhas();
        QHeaderView* titulos = form->DBGrid1->View()->horizontalHeader();
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(1) + 5, titulos->height() / 2));
        depoisDoTitulo = linhas();
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Escape);
    });
    EXPECT_TRUE(form->Open(TSqlPesquisa{kSqlDoGrupo, {{"LIMITE", base::Variant::FromInt(4)}}}, 1, 2, 3, pgWordSearch)
                    .isNull());
    EXPECT_EQ(primeira, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(depoisDaBusca, (QList<int>{1, 3}));
    EXPECT_EQ(depoisDoTitulo, (QList<int>{1, 3}));

    // a text value that would change the statement is only a value: it lists nothing
    QList<int> injetado{-1};
    // The list starts as {-1}, so finding it empty later proves that the handler ran and saw no
    // rows.
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        injetado = linhas();
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Escape);
    });
    form->Open(TSqlPesquisa{QStringLiteral("SELECT CODIGO \"Código\", NOME \"Nome\" FROM TORQA_VEN.PESQ_TESTE "
                                           "WHERE NOME = :NOME"),
                            {{"NOME", base::Variant::FromText(QStringLiteral("1' OR '1'='1"))}}},
               1, 2, 3, pgWordSearch);
    EXPECT_TRUE(injetado.isEmpty());

    // the next list without values gets none of the earlier ones
    QList<int> semValor{-1};
    modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
        semValor = linhas();
        QTest::keyClick(form->DBGrid1->View(), Qt::Key_Escape);
    });
    // The statement is the same but no value is given. A leftover limit of 4 would list four rows;
    // with LIMITE null the comparison is true for no row.
    form->Open(kSqlDoGrupo, 1, 2, 3, pgWordSearch);
    EXPECT_TRUE(semValor.isEmpty());
}

TEST_F(Pesquisa, AValueForANameTheListLacksIsRefusedBeforeShowing) {
    // OUTRO does not occur in the statement. PESQUISA is the parameter the dialog adds for its own
    // search, and a caller may not supply it either.
    for (const char* nome : {"OUTRO", "PESQUISA"}) {
        SCOPED_TRACE(nome);
        // No modal handler is registered, because the exception has to come out of Open before the
        // form is shown.
        EXPECT_THROW(form->Open(TSqlPesquisa{kSqlDoGrupo, {{nome, base::Variant::FromInt(1)}}}, 1, 2, 3, pgWordSearch),
                     base::Exception);
        EXPECT_EQ(modal.Pending(), 0);
    }
}

}  // namespace
