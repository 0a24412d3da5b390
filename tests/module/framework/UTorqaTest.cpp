// The shared database routines on a real ERP database: the statements they build, what they
// bind, what they return, and the messages they show.
#include "ErpFixture.h"

#include "module/framework/U_TORQA.h"
#include "platform/base/Exceptions.h"
#include "platform/db/Query.h"

#include <QBuffer>
#include <QImage>

using base::Variant;
using frameworktest::ErpTest;

namespace {

class UTorqa : public ErpTest {
protected:
    // Picks the logged statements that begin with the given text, ignoring case and leading white
    // space. They are returned unchanged and in log order, so a test can compare the exact SQL,
    // line breaks included.
    QStringList statementsLike(const QString& start) const {
        QStringList out;
        for (const QString& s : log)
            if (s.trimmed().startsWith(start, Qt::CaseInsensitive)) out << s;
        return out;
    }
};

TEST_F(UTorqa, SessionLookups) {
    EXPECT_EQ(RetornaUsuario(), "ADMIN");
    EXPECT_EQ(RetornaCodigoUsuario(), session->uid());
    exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Frigorífico Três Irmãos')");
    // The current company is session state kept by the package, so it is set there and read back
    // through RetornaEmpresa.
    exec("BEGIN TORQA.PKG_TORQA.SET_EMPRESA(3); END;");
    EXPECT_EQ(RetornaEmpresa(), Variant::FromInt(3));
    // The name comes back in capitals, accented letters included. Zero and negative codes stand
    // for all companies, while a positive code without a row gives an empty text.
    EXPECT_EQ(RetornaNomeEmpresa(3), "FRIGORÍFICO TRÊS IRMÃOS");
    EXPECT_EQ(RetornaNomeEmpresa(0), "<Todas>");
    EXPECT_EQ(RetornaNomeEmpresa(-1), "<Todas>");
    EXPECT_EQ(RetornaNomeEmpresa(99), "");

    const base::TDateTime server = base::EncodeDate(2024, 5, 17) + base::EncodeTime(14, 30, 5);
    // A fixed clock makes the server time predictable, so the result can be compared exactly.
    session->setServerClock([server] { return server; });
    EXPECT_DOUBLE_EQ(DataHoraServidor(), server);
}

TEST_F(UTorqa, RetornaCampoBuildsOneOrTwoLinesAndBindsTheKeyAsText) {
    exec("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (7, 12.5, 'meio')");
    // Both rows hold 12.5, so the key alone is ambiguous and only the extra condition CHAVE = 8
    // can lead to 'outro'.
    exec("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (8, 12.5, 'outro')");

    log.clear();
    // 12.5 travels as "12,5" and the session's NLS reads it back as the number.
    EXPECT_EQ(RetornaCampo("TORQA.CLAUSULA_IN", "CARACTER", "NUMERO", "CHAVE = 8", Variant::FromFloat(12.5)),
              Variant::FromText("outro"));
    // The extra condition stands in parentheses, so an OR inside it could not widen the search
    // beyond the key.
    EXPECT_EQ(statementsLike("SELECT CARACTER"),
              QStringList{"SELECT CARACTER FROM TORQA.CLAUSULA_IN WHERE NUMERO = :1\nAND (CHAVE = 8)"});

    log.clear();
    // With an empty condition the second line is left out altogether. The number comes back as a
    // float even though it is whole.
    EXPECT_EQ(RetornaCampo("TORQA.CLAUSULA_IN", "CHAVE", "CARACTER", "", Variant::FromText("meio")),
              Variant::FromFloat(7));
    EXPECT_EQ(statementsLike("SELECT CHAVE"), QStringList{"SELECT CHAVE FROM TORQA.CLAUSULA_IN WHERE CARACTER = :1"});

    // No matching row gives a null value, not an exception.
    EXPECT_TRUE(RetornaCampo("TORQA.CLAUSULA_IN", "CHAVE", "CARACTER", "", Variant::FromText("nada")).isNull());
    // Names are checked before they reach the SQL text.
    EXPECT_THROW(RetornaCampo("TORQA.CLAUSULA_IN WHERE 1=1 --", "CHAVE", "CARACTER", "", Variant::FromText("x")),
                 base::Exception);
}

TEST_F(UTorqa, RetornaRegistroGivesOneTextParameterPerColumn) {
    exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF) VALUES (4, 'Matriz', NULL, 'GO')");
    // The column list is one comma-separated text; the blanks after the commas do not end up in
    // the parameter names.
    auto r = RetornaRegistro("TORQA_FIS.EMPRESA", "RAZAO_SOCIAL, CIDADE, UF", "CODIGO_EMPRESA", "",
                             Variant::FromInt(4));
    // Fatal, because the lines below dereference the result; a key without a row returns an empty
    // one, as the last check shows.
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Count(), 3);
    EXPECT_EQ(r->Items(0)->Name, "RAZAO_SOCIAL");
    EXPECT_EQ(r->ParamByName("RAZAO_SOCIAL")->Value(), Variant::FromText("Matriz"));
    EXPECT_EQ(r->ParamByName("CIDADE")->Value(), Variant::FromText(""));  // null column: empty text
    EXPECT_EQ(r->ParamByName("UF")->ParamType, db::TParamType::ptInputOutput);
    EXPECT_FALSE(RetornaRegistro("TORQA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "", Variant::FromInt(5)));
}

TEST_F(UTorqa, ConfigurationAndSequences) {
    // The table may already hold a row, and the first lookup has to find none.
    exec("DELETE TORQA.CONFIG_TORQA");
    EXPECT_TRUE(RetornaConfigTorqa("CALCULO_FATURAMENTO").isNull());
    exec("INSERT INTO TORQA.CONFIG_TORQA (ID_CONFIG_TORQA, CALCULO_FATURAMENTO) VALUES (1, 'METODO_C')");
    // The column name is accepted in lower case.
    EXPECT_EQ(RetornaConfigTorqa("calculo_faturamento"), Variant::FromText("METODO_C"));

    // Blanks around the name are ignored. Both calls draw from the same sequence, so the second
    // value is one higher.
    const double first = ProximoSequencial("  TORQA.SQ_PREFERENCIA_USUARIO ");
    EXPECT_EQ(ProximoSequencial("TORQA.SQ_PREFERENCIA_USUARIO"), first + 1);
    // A missing sequence and a name carrying a second statement end in the same message, which
    // repeats the name as given.
    for (const QString& bad : {QStringLiteral("TORQA.SQ_NAO_HA"), QStringLiteral("DUAL; DELETE TORQA.LOG_TORQA")}) {
        try {
            ProximoSequencial(bad);
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), "Sequence " + bad + " não existe!");
        }
    }
}

TEST_F(UTorqa, CategoriaPedidoAtivaTellsWhyNot) {
    exec("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (1, 'Venda', 1)");
    exec("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (2, 'Bonificação', 0)");
    log.clear();
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(log.isEmpty());  // 0 is taken without asking
    EXPECT_TRUE(CategoriaPedidoAtiva(1));

    // The answers are used in the order of the calls: 9 has no row and brings the first message, 2
    // exists with ATIVA = 0 and brings the second.
    dialogs.Answer(ui::IDOK, "Categoria não cadastrada!").Answer(ui::IDOK, "Atenção! Esta categoria está desativada!");
    EXPECT_FALSE(CategoriaPedidoAtiva(9));
    EXPECT_FALSE(CategoriaPedidoAtiva(2));
    // Fatal, because the checks below index both messages.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].caption, "Atenção");
    // The mask keeps only the icon bits, so the button flags do not matter. An unknown category is
    // a warning, a disabled one an error.
    EXPECT_EQ(dialogs.Messages()[0].flags & ui::MB_ICONMASK, ui::MB_ICONWARNING);
    EXPECT_EQ(dialogs.Messages()[1].flags & ui::MB_ICONMASK, ui::MB_ICONERROR);
}

// An unknown entity gives 0 and not an error, so a caller cannot tell it from one stored with
// ATIVA = 0.
TEST_F(UTorqa, EntidadeAtivaIsZeroWithoutARow) {
    exec("INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (10, 10, 'Cliente', 1)");
    EXPECT_EQ(EntidadeAtiva(10), 1);
    EXPECT_EQ(EntidadeAtiva(11), 0);
}

TEST_F(UTorqa, ScratchListsTakeEachValueInItsColumn) {
    const base::TDateTime day = base::EncodeDate(2024, 2, 29);
    const base::TDateTime moment = day + base::EncodeTime(10, 30, 15);
    InsereClausulaIn(5, Variant::FromInt(42));
    InsereClausulaIn(5, Variant::FromFloat(1234.5));
    InsereClausulaIn(5, Variant::FromDate(day));
    InsereClausulaIn(5, Variant::FromDate(moment));
    InsereClausulaIn(5, Variant::FromText("SP"));
    InsereClausulaIn(6, Variant::FromText("outra lista"));

    // Oracle sorts nulls last in ascending order, so the numbers come in rows 0 and 1, the dates
    // in rows 2 and 3, and the text in row 4.
    const ora::ExecResult r = exec("SELECT NUMERO, DATA, CARACTER FROM TORQA.CLAUSULA_IN WHERE CHAVE = 5 "
                                   "ORDER BY NUMERO, DATA, CARACTER");
    ASSERT_EQ(r.resultSet.rows.size(), 5u);
    EXPECT_EQ(r.resultSet.rows[0][0], Variant::FromFloat(42));
    EXPECT_EQ(r.resultSet.rows[1][0], Variant::FromFloat(1234.5));
    EXPECT_DOUBLE_EQ(r.resultSet.rows[2][1].toDate(), day);
    // One second is about 1.2e-5 of a day, so this tolerance forgives floating-point noise but not
    // a lost second.
    EXPECT_NEAR(r.resultSet.rows[3][1].toDate(), moment, 1e-7);
    EXPECT_EQ(r.resultSet.rows[4][2], Variant::FromText("SP"));

    // Null, boolean and blob values have no column to go to. They are refused without leaving a
    // row, so the count below is still 5.
    for (const Variant& bad : {Variant(), Variant::FromBool(true), Variant::FromBlob("x")}) {
        try {
            InsereClausulaIn(5, bad);
            ADD_FAILURE() << "accepted " << bad.debugString().toStdString();
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), "Tipo de dado inválido!");
        }
    }
    EXPECT_EQ(count("TORQA.CLAUSULA_IN WHERE CHAVE = 5"), 5);

    LimpaClausulaIn(5);
    EXPECT_EQ(count("TORQA.CLAUSULA_IN WHERE CHAVE = 5"), 0);
    // Lists share the table and are told apart by CHAVE; clearing one leaves the others alone.
    EXPECT_EQ(count("TORQA.CLAUSULA_IN WHERE CHAVE = 6"), 1);
}

TEST_F(UTorqa, LeParametrosSessaoTakesTheHostsRowsInOrderAndDeletesThem) {
    // The rows are inserted out of order on purpose: N_VALUE decides the sequence, so LANGUAGE (1)
    // comes before USER NAME (2).
    exec("INSERT INTO TORQA.TORQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*USER NAME', 'ABC', 2)");
    exec("INSERT INTO TORQA.TORQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '2', 1)");
    // The marker is removed wherever it occurs in the name, so this becomes XY, and the null value
    // leaves nothing after the equals sign.
    exec("INSERT INTO TORQA.TORQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*X*BDE*Y', NULL, 3)");
    exec("INSERT INTO TORQA.TORQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('PROGRAMA', 'host', 0)");
    // The marker is present but not at the start, so this row is neither returned nor deleted.
    exec("INSERT INTO TORQA.TORQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('X*BDE*', 'meio', 4)");

    EXPECT_EQ(LeParametrosSessao(), "LANGUAGE=2\nUSER NAME=ABC\nXY=");
    EXPECT_EQ(count("TORQA.TORQA_SESSION"), 2);  // only rows beginning with the marker go
    // The first call deleted what it read, so a second one finds nothing.
    EXPECT_EQ(LeParametrosSessao(), "");
    EXPECT_EQ(count("TORQA.TORQA_SESSION"), 2);
}

TEST_F(UTorqa, TextsOfQueries) {
    EXPECT_EQ(SubstituiTexto("a-b-c", "-", "+"), "a+b+c");
    // The replacement contains the searched text, so searching the result again would never end.
    EXPECT_EQ(SubstituiTexto("/* W */", "/* W */", "x /* W */"), "x /* W */");  // one pass
    EXPECT_EQ(SubstituiTexto("Abc abc", "abc", "x"), "Abc x");                 // with case
    // An empty search text leaves the input as it is.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");

    db::TQuery q;
    q.SQL.Add("SELECT * FROM T");
    q.SQL.Add("/* Clausula");
    q.SQL.Add("WHERE */ WHERE 1 = 1 /* Clausula WHERE */");
    // The marker split over the second and third lines does not count as a match; only the
    // complete one at the end of the third line is replaced.
    SubstituiTextoSQL(q, "/* Clausula WHERE */", "AND X = 1");
    EXPECT_EQ(q.SQL.Lines(), (QStringList{"SELECT * FROM T", "/* Clausula", "WHERE */ WHERE 1 = 1 AND X = 1"}));

    // The outer blanks and the line breaks disappear, while two blanks remain between the words.
    EXPECT_EQ(JuntaLinhas("  um \n\n dois\n"), "um  dois");
    EXPECT_EQ(JuntaLinhas("só"), "só");

    // The condition may be a boolean or a number, with 0 taken as false.
    EXPECT_EQ(EscolheValor(Variant::FromBool(true), Variant::FromInt(1), Variant::FromInt(2)), Variant::FromInt(1));
    EXPECT_EQ(EscolheValor(Variant::FromInt(0), Variant::FromInt(1), Variant::FromInt(2)), Variant::FromInt(2));
}

// A remainder of 0.5 or more adds one. For negative input the remainder is negative and never gets
// there, so -2.7 becomes -2, not -3.
TEST_F(UTorqa, ArredondaInteiroNeverRoundsANegativeRemainder) {
    struct Case {
        double in;
        int out;
    };
    const Case cases[] = {{2.5, 3}, {2.4999, 2}, {2.0, 2}, {-2.5, -2}, {-2.7, -2}, {0.5, 1}, {1234.5678, 1235}};
    for (const auto& c : cases) EXPECT_EQ(ArredondaInteiro(c.in), c.out) << c.in;
}

TEST_F(UTorqa, LogoOnlyWhenItIsABitmap) {
    EXPECT_FALSE(RetornaLogotipoEmpresa());  // no company row
    exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')");
    EXPECT_FALSE(RetornaLogotipoEmpresa());  // null logo

    // Encodes the same small picture in the given format in memory and stores it as the logo, so
    // the two calls differ only in format.
    auto store = [this](const char* format) {
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, format);
        ora::Binds b;
        b.set("LOGO", Variant::FromBlob(bytes));
        exec("UPDATE TORQA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1", b);
    };
    store("BMP");
    auto logo = RetornaLogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(8, 4));
    // A valid picture of the same size is still refused when it is not a bitmap, and the result is
    // empty, without an exception.
    store("PNG");
    EXPECT_FALSE(RetornaLogotipoEmpresa());
}

TEST_F(UTorqa, RegistroAlteradoComparesTexts) {
    exec("INSERT INTO TORQA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM) VALUES (1, 'ADMIN', 'F1')");
    db::TQuery q;
    // A null query, a closed one and one that is only browsing all count as unchanged.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    q.SQL.Add("SELECT ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA FROM TORQA.PREFERENCIA_USUARIO");
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));  // browsing

    q.Edit();
    q.FieldByName("FORM")->SetAsString("F2");
    EXPECT_TRUE(RegistroAlterado(&q));
    // The current text is compared with the stored one, so typing the old value back undoes the
    // change even though the field was written twice.
    q.FieldByName("FORM")->SetAsString("F1");  // typed back
    EXPECT_FALSE(RegistroAlterado(&q));
    // Blob fields take part in the comparison too; here the column goes from null to a value.
    q.FieldByName("PREFERENCIA")->SetAsBlob("[x]");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    // A new record counts as changed only once a field gets a value, so an untouched append can be
    // dropped without asking.
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("USERNAME")->SetAsString("VENDAS");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    // An open query without rows has no record to compare and must give false as well.
    db::TQuery empty;
    empty.SQL.Add("SELECT FORM FROM TORQA.PREFERENCIA_USUARIO WHERE 1 = 0");
    empty.Open();
    EXPECT_FALSE(RegistroAlterado(&empty));
}

TEST(UTorqaFiles, TemporaryFolderEndsWithASeparator) {
    // The closing separator lets a file name be appended directly.
    const QString dir = RetornaDiretorioTemporario();
    EXPECT_TRUE(dir.endsWith('/'));
}

}  // namespace
