// The filter builder: the conditions it writes for each operator and field type (values always
// bound, never in the SQL text), the split of a query's text at its markers, and the dialog as
// a user fills its criteria rows against a real table.
#include "ErpFixture.h"

#include "module/framework/C_FiltroGlobal2.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/db/Query.h"

#include <QTest>

using frameworktest::ErpTest;

namespace {

class Filtro : public ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        exec("CREATE TABLE TORQA_VEN.FILTRO_TESTE (CODIGO NUMBER(10), NOME VARCHAR2(40), EMISSAO DATE, "
             "VALOR NUMBER(12,2))");
        struct Linha {
            int codigo;
            const char* nome;
            const char* emissao;
            const char* valor;
        };
        for (const Linha& l : {Linha{1, "Ana", "05/01/2024", "10,5"}, Linha{2, "Bruno", "20/01/2024", "99"},
                               Linha{3, "D'Ávila", "10/02/2024", "150"}, Linha{4, nullptr, "01/03/2024", "7"},
                               Linha{5, "Mariana", "31/01/2024", "10,5"}}) {
            ora::Binds b;
            b.set("C", base::Variant::FromInt(l.codigo));
            b.set("N", l.nome ? base::Variant::FromText(QString::fromUtf8(l.nome)) : base::Variant());
            b.set("E", base::Variant::FromDate(base::StrToDate(QString::fromLatin1(l.emissao))));
            b.set("V", base::Variant::FromFloat(base::StrToFloat(QString::fromLatin1(l.valor))));
            exec("INSERT INTO TORQA_VEN.FILTRO_TESTE VALUES (:C, :N, :E, :V)", b);
        }
        tabela.SQL.Assign({"SELECT CODIGO, NOME, EMISSAO, VALOR", "  FROM TORQA_VEN.FILTRO_TESTE", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""});
        tabela.Open();
    }

    QList<int> codigos() {
        QList<int> l;
        for (tabela.First(); !tabela.Eof(); tabela.Next()) l << int(tabela.FieldByName("CODIGO")->AsInteger());
        return l;
    }

    // A criteria row as the browse screen hands it over (the previous filter).
    void criterio(TF_FiltroGlobal2& f, const TCriterioFiltro& c) {
        if (!f.Q_Criterio.Active()) f.Q_Criterio.Open();
        f.Q_Criterio.Append();
        f.Q_Criterio.FieldByName("CONECTOR")->SetAsString(c.Conector);
        f.Q_Criterio.FieldByName("CAMPO")->SetAsString(c.Campo);
        f.Q_Criterio.FieldByName("OPERADOR")->SetAsString(c.Operador);
        f.Q_Criterio.FieldByName("VALOR1")->SetAsString(c.Valor1);
        f.Q_Criterio.FieldByName("VALOR2")->SetAsString(c.Valor2);
        f.Q_Criterio.Post();
    }

    // The user picks an item of a drop-down list with the keys: Home, then down to it.
    static void escolhe(TDBComboBox* combo, const QString& item) {
        const int alvo = combo->findText(item);
        ASSERT_GE(alvo, 0) << item.toStdString();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < alvo; ++i) QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->Text(), item);
    }
    static void digita(ui::TDBEdit* edit, const QString& texto) {
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }

    // Runs the dialog on `tabela`; `usuario` plays the user, then OK is clicked.
    void filtra(TF_FiltroGlobal2& f, const std::function<void(TF_FiltroGlobal2&)>& usuario = nullptr) {
        modal.Expect("F_FiltroGlobal2", [&](ui::TForm&) {
            if (usuario) usuario(f);
            QTest::mouseClick(f.B_OK, Qt::LeftButton);
        });
        f.Filtro(tabela);
        EXPECT_EQ(modal.Pending(), 0);
    }

    db::TQuery tabela;
};

// ------------------------------------------------------------------ the conditions

TEST_F(Filtro, WritesOneBoundConditionPerCriterion) {
    using T = db::TFieldType;
    struct Valor {
        QString nome;
        T tipo;
        base::Variant valor;
    };
    auto texto = [](const char* t) { return base::Variant::FromText(QString::fromUtf8(t)); };
    auto numero = [](double v) { return base::Variant::FromFloat(v); };
    auto data = [](int a, int m, int d) { return base::Variant::FromDate(base::EncodeDate(a, m, d)); };
    struct Caso {
        const char* nome;
        std::vector<TCriterioFiltro> criterios;
        QStringList linhas;
        std::vector<Valor> valores;
    };
    const Caso casos[] = {
        {"text equal, then OR a number greater",
         {{"E", "NOME", "IGUAL", " Ana ", ""}, {"OU", "VALOR", "MAIOR", "10,5", ""}},
         {"  \"NOME\" = :FILTRO1", "OR  \"VALOR\" > :FILTRO2"},
         {{"FILTRO1", T::ftString, texto("Ana")}, {"FILTRO2", T::ftFloat, numero(10.5)}}},
        {"the first row's connector has no effect",
         {{"OU", "CODIGO", "DIFERENTE", "2", ""}, {"E", "CODIGO", "MENOR IGUAL", "4", ""}},
         {"  \"CODIGO\" <> :FILTRO1", "AND  \"CODIGO\" <= :FILTRO2"},
         {{"FILTRO1", T::ftFloat, numero(2)}, {"FILTRO2", T::ftFloat, numero(4)}}},
        {"between two dates",
         {{"E", "EMISSAO", "ENTRE", "01/01/2024", "31/01/2024"}},
         {"  \"EMISSAO\" BETWEEN :FILTRO1 AND :FILTRO2"},
         {{"FILTRO1", T::ftDateTime, data(2024, 1, 1)}, {"FILTRO2", T::ftDateTime, data(2024, 1, 31)}}},
        {"patterns bind the text with its signs, also on a number field",
         {{"E", "NOME", "INICIADO", "Ma", ""}, {"E", "NOME", "FINALIZADO", "na", ""}, {"OU", "CODIGO", "CONTENDO", "1", ""}},
         {"  \"NOME\" LIKE :FILTRO1", "AND  \"NOME\" LIKE :FILTRO2", "OR  \"CODIGO\" LIKE :FILTRO3"},
         {{"FILTRO1", T::ftString, texto("Ma%")}, {"FILTRO2", T::ftString, texto("%na")},
          {"FILTRO3", T::ftString, texto("%1%")}}},
        {"null needs no value", {{"E", "NOME", "NULO", "x", "y"}}, {"  \"NOME\" IS NULL "}, {}},
        {"a list binds each item, quotes are not part of them",
         {{"E", "CODIGO", "DENTRO", "1, 3 ,'5'", ""}, {"E", "NOME", "DENTRO", "'Ana', \"D'Ávila\", 'a,b'", ""}},
         {"  \"CODIGO\" IN (:FILTRO1, :FILTRO2, :FILTRO3)", "AND  \"NOME\" IN (:FILTRO4, :FILTRO5, :FILTRO6)"},
         {{"FILTRO1", T::ftFloat, numero(1)}, {"FILTRO2", T::ftFloat, numero(3)}, {"FILTRO3", T::ftFloat, numero(5)},
          {"FILTRO4", T::ftString, texto("Ana")}, {"FILTRO5", T::ftString, texto("D'Ávila")},
          {"FILTRO6", T::ftString, texto("a,b")}}},
        {"a field named in any case is written as the query names it",
         {{"E", "nome", "MAIOR IGUAL", "B", ""}, {"E", "emissao", "MENOR", "10/02/2024", ""}},
         {"  \"NOME\" >= :FILTRO1", "AND  \"EMISSAO\" < :FILTRO2"},
         {{"FILTRO1", T::ftString, texto("B")}, {"FILTRO2", T::ftDateTime, data(2024, 2, 10)}}},
        {"an apostrophe stays in the value", {{"E", "NOME", "IGUAL", "D'Ávila", ""}}, {"  \"NOME\" = :FILTRO1"},
         {{"FILTRO1", T::ftString, texto("D'Ávila")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TFiltroMontado f = MontaFiltro(c.criterios, tabela);
        EXPECT_EQ(f.Condicoes, c.linhas);
        ASSERT_EQ(f.Valores.size(), c.valores.size());
        for (size_t i = 0; i < c.valores.size(); ++i) {
            EXPECT_EQ(f.Valores[i].Nome, c.valores[i].nome);
            EXPECT_EQ(f.Valores[i].Tipo, c.valores[i].tipo) << i;
            EXPECT_EQ(f.Valores[i].Valor, c.valores[i].valor) << i;
        }
    }
}

TEST_F(Filtro, RefusesWhatCannotBeCompared) {
    struct Caso {
        const char* nome;
        TCriterioFiltro criterio;
        bool data;  // a date error (else a criterion error)
    };
    const Caso casos[] = {
        {"unknown field", {"E", "CODIGO\" OR 1=1 --", "IGUAL", "1", ""}, false},
        {"unknown operator", {"E", "CODIGO", "PARECIDO", "1", ""}, false},
        {"a number field with text", {"E", "CODIGO", "IGUAL", "1 OR 1=1", ""}, false},
        {"an empty list", {"E", "CODIGO", "DENTRO", " ", ""}, false},
        {"not a date", {"E", "EMISSAO", "IGUAL", "31/02/2024", ""}, true},
        {"an upper bound that is not a date", {"E", "EMISSAO", "ENTRE", "01/01/2024", "amanhã"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.data) EXPECT_THROW(MontaFiltro({c.criterio}, tabela), EDataInvalidaFiltro);
        else EXPECT_THROW(MontaFiltro({c.criterio}, tabela), ECriterioInvalido);
    }
}

TEST_F(Filtro, NamesItsParametersApartFromTheQuerysOwn) {
    const TFiltroMontado f = MontaFiltro({{"E", "CODIGO", "ENTRE", "1", "2"}}, tabela, {"filtro1", "FILTRO3"});
    EXPECT_EQ(f.Condicoes, QStringList{"  \"CODIGO\" BETWEEN :FILTRO2 AND :FILTRO4"});
}

TEST_F(Filtro, SplitsTheTextAtItsMarkers) {
    struct Caso {
        const char* nome;
        QStringList sql;
        QStringList base;
        QStringList ordem;
    };
    const Caso casos[] = {
        {"no markers", {"SELECT *", "FROM T"}, {"SELECT *", "FROM T"}, {}},
        {"previous filter and sort",
         {"SELECT *", "FROM T", "/* Clausula WHERE */", "WHERE ", "  \"A\" = :FILTRO1", "/* Clausula ORDER BY */",
          "ORDER BY \"A\""},
         {"SELECT *", "FROM T"},
         {"/* Clausula ORDER BY */", "ORDER BY \"A\""}},
        {"a marker on the first line counts as absent",
         {"/* Clausula WHERE */ /* Clausula ORDER BY */ SELECT *", "FROM T"},
         {"/* Clausula WHERE */ /* Clausula ORDER BY */ SELECT *", "FROM T"},
         {}},
        {"the last marker counts",
         {"SELECT *", "/* Clausula WHERE */", "FROM T", "/* Clausula WHERE */", "WHERE  \"A\" = :FILTRO1"},
         {"SELECT *", "/* Clausula WHERE */", "FROM T"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TTextoFiltro t = SeparaTextoFiltro(c.sql);
        EXPECT_EQ(t.Base, c.base);
        EXPECT_EQ(t.Ordem, c.ordem);
    }
}

// ------------------------------------------------------------------ the dialog

TEST_F(Filtro, AUserBuildsTwoCriteriaAndTheQueryShowsTheirRows) {
    TF_FiltroGlobal2 f;
    filtra(f, [&](TF_FiltroGlobal2& d) {
        EXPECT_EQ(d.DBComboBox1->Items(), (QStringList{"CODIGO", "NOME", "EMISSAO", "VALOR"}));
        QTest::mouseClick(d.DBNavigator1->BtnInsert, Qt::LeftButton);
        // A new row: "E", "IGUAL" and the query's first field.
        EXPECT_EQ(d.DBComboBox3->Text(), "E");
        EXPECT_EQ(d.DBComboBox2->Text(), "IGUAL");
        EXPECT_EQ(d.DBComboBox1->Text(), "CODIGO");
        escolhe(d.DBComboBox1, "NOME");
        escolhe(d.DBComboBox2, "CONTENDO");
        digita(d.DBEdit1, "ana");

        // The navigator inserts in front of the current row.
        QTest::mouseClick(d.DBNavigator1->BtnInsert, Qt::LeftButton);
        escolhe(d.DBComboBox1, "VALOR");
        escolhe(d.DBComboBox2, "MAIOR");
        digita(d.DBEdit1, "100");
        // The second row of the control grid: its connector becomes "OU".
        QTest::mouseClick(d.DBCtrlGrid1, Qt::LeftButton, {}, QPoint(300, d.DBCtrlGrid1->PanelHeight() + 5));
        EXPECT_EQ(d.Q_Criterio.RecNo(), 2);
        EXPECT_EQ(d.DBComboBox1->Text(), "NOME");
        EXPECT_EQ(d.DBCtrlGrid1->RowText(0, "VALOR1"), "100");
        escolhe(d.DBComboBox3, "OU");
    });
    EXPECT_TRUE(f.OK);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(tabela.SQL.Lines(),
              (QStringList{"SELECT CODIGO, NOME, EMISSAO, VALOR", "  FROM TORQA_VEN.FILTRO_TESTE", "/* Clausula WHERE */",
                           "WHERE ", "  \"VALOR\" > :FILTRO1", "OR  \"NOME\" LIKE :FILTRO2", "/* Clausula ORDER BY */",
                           "ORDER BY \"CODIGO\""}));
    EXPECT_EQ(codigos(), (QList<int>{3, 5}));  // VALOR > 100 or a name containing "ana"
    for (const QString& s : log) {
        EXPECT_FALSE(s.contains("'%ana%'")) << s.toStdString();
        EXPECT_FALSE(s.contains("100")) << s.toStdString();
    }
}

TEST_F(Filtro, AnApostropheIsFoundAsTypedAndNeverReachesTheText) {
    TF_FiltroGlobal2 f;
    criterio(f, {"E", "NOME", "IGUAL", "D'Ávila", ""});
    filtra(f);
    EXPECT_EQ(codigos(), QList<int>{3});
    for (const QString& s : log) EXPECT_FALSE(s.contains("Ávila")) << s.toStdString();
}

TEST_F(Filtro, BetweenTwoDatesComparesDates) {
    TF_FiltroGlobal2 f;
    criterio(f, {"E", "EMISSAO", "ENTRE", "01/01/2024", "31/01/2024"});
    filtra(f);
    EXPECT_EQ(codigos(), (QList<int>{1, 2, 5}));
}

TEST_F(Filtro, FilteringAgainReplacesTheFilterAndKeepsTheSortAndParameters) {
    tabela.Close();
    tabela.SQL.Assign({"SELECT * FROM (SELECT CODIGO, NOME, VALOR FROM TORQA_VEN.FILTRO_TESTE WHERE CODIGO >= :MINIMO)",
                       "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""});
    tabela.ParamByName("MINIMO")->SetAsInteger(2);
    tabela.Open();

    TF_FiltroGlobal2 f;
    criterio(f, {"E", "VALOR", "MENOR", "100", ""});
    filtra(f);
    EXPECT_EQ(codigos(), (QList<int>{2, 5, 4}));  // by name, nulls last; code 1 stays out

    f.Q_Criterio.First();
    f.Q_Criterio.Edit();
    f.Q_Criterio.FieldByName("OPERADOR")->SetAsString("MAIOR IGUAL");
    f.Q_Criterio.Post();
    filtra(f);
    EXPECT_EQ(tabela.SQL.Lines(),
              (QStringList{"SELECT * FROM (SELECT CODIGO, NOME, VALOR FROM TORQA_VEN.FILTRO_TESTE WHERE CODIGO >= :MINIMO)",
                           "/* Clausula WHERE */", "WHERE ", "  \"VALOR\" >= :FILTRO1", "/* Clausula ORDER BY */",
                           "ORDER BY \"NOME\""}));
    EXPECT_EQ(codigos(), QList<int>{3});
    EXPECT_EQ(tabela.ParamByName("MINIMO")->AsInteger(), 2);

    // Without criteria the filter goes, with its marker.
    f.Q_Criterio.First();
    f.Q_Criterio.Delete();
    filtra(f);
    EXPECT_EQ(tabela.SQL.Lines(),
              (QStringList{"SELECT * FROM (SELECT CODIGO, NOME, VALOR FROM TORQA_VEN.FILTRO_TESTE WHERE CODIGO >= :MINIMO)",
                           "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(codigos(), (QList<int>{2, 3, 5, 4}));
}

TEST_F(Filtro, AnInvalidDateOrARejectedCriterionLeavesTheQueryAsItWas) {
    struct Caso {
        TCriterioFiltro criterio;
        QString mensagem;
    };
    const Caso casos[] = {
        {{"E", "EMISSAO", "IGUAL", "2024-01-05", ""}, "Data Inválida!\nFormato válido : DD/MM/AAAA"},
        {{"E", "VALOR", "MAIOR", "muito", ""}, "Erro no Critério de Seleção!"},
        {{"E", "INEXISTENTE", "IGUAL", "1", ""}, "Erro no Critério de Seleção!"},
    };
    const QStringList antes = tabela.SQL.Lines();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        TF_FiltroGlobal2 f;
        criterio(f, c.criterio);
        dialogs.Answer(ui::mrOk, c.mensagem);
        filtra(f);
        EXPECT_FALSE(f.OK);
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(dialogs.Messages().back().type, ui::mtError);
        EXPECT_EQ(tabela.SQL.Lines(), antes);
        EXPECT_TRUE(tabela.Active());
        EXPECT_EQ(codigos().size(), 5);
    }
}

TEST_F(Filtro, ADatabaseRejectionShowsTheCriterionError) {
    // A grouped query cannot take a WHERE after its GROUP BY: only the database can tell.
    tabela.Close();
    tabela.SQL.Assign({"SELECT NOME, COUNT(*) QTDE FROM TORQA_VEN.FILTRO_TESTE GROUP BY NOME"});
    tabela.Open();
    TF_FiltroGlobal2 f;
    criterio(f, {"E", "QTDE", "MAIOR", "1", ""});
    dialogs.Answer(ui::mrOk, "Erro no Critério de Seleção!");
    filtra(f);
    EXPECT_FALSE(f.OK);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(tabela.SQL.Count(), 1);
}

TEST_F(Filtro, CancelChangesNothing) {
    TF_FiltroGlobal2 f;
    criterio(f, {"E", "CODIGO", "IGUAL", "1", ""});
    const QStringList antes = tabela.SQL.Lines();
    modal.Expect("F_FiltroGlobal2", [&](ui::TForm&) { QTest::mouseClick(f.B_Cancela, Qt::LeftButton); });
    f.Filtro(tabela);
    EXPECT_FALSE(f.OK);
    EXPECT_EQ(tabela.SQL.Lines(), antes);
    EXPECT_EQ(codigos().size(), 5);
}

TEST_F(Filtro, TheOperatorDecidesWhichValuesCanBeTyped) {
    TF_FiltroGlobal2 f;
    criterio(f, {"E", "EMISSAO", "ENTRE", "01/01/2024", "31/01/2024"});
    filtra(f, [&](TF_FiltroGlobal2& d) {
        escolhe(d.DBComboBox2, "MAIOR");  // not ENTRE: the upper bound goes
        EXPECT_EQ(d.Q_Criterio.FieldByName("VALOR1")->AsString(), "01/01/2024");
        EXPECT_TRUE(d.Q_Criterio.FieldByName("VALOR2")->IsNull());
        QTest::mouseClick(d.DBEdit2, Qt::LeftButton);
        QTest::keyClicks(d.DBEdit2, "05/05/2024");
        EXPECT_TRUE(d.DBEdit2->ReadOnly());
        EXPECT_TRUE(d.DBEdit2->text().isEmpty());

        escolhe(d.DBComboBox2, "NULO");  // both values go, none can be typed
        EXPECT_TRUE(d.Q_Criterio.FieldByName("VALOR1")->IsNull());
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        EXPECT_TRUE(d.DBEdit1->ReadOnly());

        escolhe(d.DBComboBox2, "ENTRE");  // both can be typed again
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        EXPECT_FALSE(d.DBEdit1->ReadOnly());
        QTest::mouseClick(d.DBEdit2, Qt::LeftButton);
        EXPECT_FALSE(d.DBEdit2->ReadOnly());
        escolhe(d.DBComboBox2, "NULO");
    });
    EXPECT_EQ(codigos(), QList<int>{});  // EMISSAO IS NULL
}

}  // namespace
