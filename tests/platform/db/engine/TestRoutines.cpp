// Server routines (ServerRegistry) called from SQL, table functions, the PL/SQL hook and the
// interpreter's entry points (evaluate, callRoutine).
#include "EngineFixture.h"

using namespace enginetest;
using base::Variant;

namespace {

// Fills the process-wide registry with the routines the tests below reach from SQL or through
// callRoutine. The fixture calls this before every test, while the registry outlives each fixture,
// so the static flag turns later calls into no-ops.
void registerTestRoutines() {
    static bool done = false;
    if (done) return;
    done = true;
    ora::ServerRegistry& r = ora::ServerRegistry::global();
    ora::ServerRoutine dobro;
    dobro.isFunction = true;
    dobro.params = {ora::ParamMode::In};
    // A null argument gives a null result instead of being converted to a number first.
    dobro.call = [](ora::Session&, std::vector<Variant>& a) { return a[0].isNull() ? Variant() : Variant::FromFloat(a[0].toFloat() * 2); };
    r.add("TORQA.PKG_TESTE.DOBRO", dobro);

    ora::ServerRoutine empresa;
    empresa.isFunction = true;
    // Reads the calling session's state at call time, so a change of company between two
    // statements shows in the second one.
    empresa.call = [](ora::Session& s, std::vector<Variant>&) { return Variant::FromFloat(s.state().company); };
    r.add("TORQA.PKG_TESTE.GET_EMPRESA", empresa);

    ora::ServerRoutine setEmpresa;
    setEmpresa.params = {ora::ParamMode::In};
    // A procedure: isFunction keeps its default and the returned Variant is empty. The effect is
    // the write to the calling session's state.
    setEmpresa.call = [](ora::Session& s, std::vector<Variant>& a) {
        s.state().company = a[0].toFloat();
        return Variant();
    };
    r.add("TORQA.PKG_TESTE.SET_EMPRESA", setEmpresa);

    // a function that reads the database itself (re-entrant execute)
    ora::ServerRoutine nome;
    nome.isFunction = true;
    nome.params = {ora::ParamMode::In};
    nome.call = [](ora::Session& s, std::vector<Variant>& a) {
        ora::Binds b;
        b.set("C", a[0]);
        // Runs on the same session while the outer SELECT that called the function is still
        // executing. It has its own Binds, so the outer statement's values are untouched. An
        // unknown code gives null, not an error.
        auto rs = s.execute("SELECT NOME FROM TORQA.CLIENTE WHERE CODIGO = :C", b).resultSet;
        return rs.rows.empty() ? Variant() : rs.rows[0][0];
    };
    r.add("TORQA_VEN.NOME_CLIENTE", nome);

    ora::ServerRoutine vencimento;
    vencimento.isFunction = true;
    vencimento.returnType = Variant::Type::Date;
    vencimento.params = {ora::ParamMode::In, ora::ParamMode::In};
    vencimento.call = [](ora::Session&, std::vector<Variant>& a) {
        // Checks from inside the routine that the date arrives typed as a date, both from a bind
        // and from SYSDATE. A date passed on as a plain number would fail the running test here.
        EXPECT_EQ(a[1].type(), Variant::Type::Date);
        return Variant::FromDate(a[1].toDate() + a[0].toFloat());
    };
    r.add("TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO", vencimento);

    ora::ServerRoutine falha;
    falha.isFunction = true;
    falha.call = [](ora::Session& s, std::vector<Variant>&) -> Variant {
        // Writes a row before raising, so that a test can tell whether the nested statement's
        // write is undone along with the calling statement.
        s.execute("INSERT INTO TORQA.CLIENTE (CODIGO, NOME) VALUES (99, 'ESCRITO ANTES DA FALHA')");
        throw ora::oraError(20001, "Cliente bloqueado");
    };
    r.add("TORQA.PKG_TESTE.FALHA", falha);

    ora::ServerRoutine divide;  // procedure with OUT parameters
    divide.params = {ora::ParamMode::In, ora::ParamMode::In, ora::ParamMode::Out, ora::ParamMode::Out};
    // The vector has one slot per parameter, and OUT results are written in place: 17 and 5 put
    // floor(3.4) = 3 in slot 2 and the remainder 2 in slot 3.
    divide.call = [](ora::Session&, std::vector<Variant>& a) {
        a[2] = Variant::FromFloat(std::floor(a[0].toFloat() / a[1].toFloat()));
        a[3] = Variant::FromFloat(std::fmod(a[0].toFloat(), a[1].toFloat()));
        return Variant();
    };
    r.add("TORQA.PKG_TESTE.DIVIDE", divide);

    ora::ServerRoutine parcelas;  // table function
    parcelas.isFunction = true;
    parcelas.isTableFunction = true;
    parcelas.params = {ora::ParamMode::In, ora::ParamMode::In};
    // The column list appears here and again in the ResultSet built by the call; keep the two in
    // step when adding a column.
    parcelas.tableColumns = {{"PARCELA", "NUMBER", Variant::Type::Float}, {"VENCIMENTO", "DATE", Variant::Type::Date}};
    parcelas.table = [](ora::Session&, const std::vector<Variant>& a) {
        ora::ResultSet rs;
        rs.columns = {{"PARCELA", "NUMBER", Variant::Type::Float}, {"VENCIMENTO", "DATE", Variant::Type::Date}};
        // Instalments count from 1 and fall 30 days apart, not on the same day of each month: from
        // 15 March they fall on 14 April and 14 May. A count of zero or less gives no rows.
        for (int k = 1; k <= a[0].toInt(); ++k)
            rs.rows.push_back({Variant::FromFloat(k), Variant::FromDate(a[1].toDate() + 30 * k)});
        return rs;
    };
    r.add("TORQA_FIN.PKG_FINANCEIRO.PARCELAS", parcelas);
}

class Routines : public EngineTest {
protected:
    void SetUp() override {
        registerTestRoutines();
        EngineTest::SetUp();
        run("CREATE TABLE TORQA.CLIENTE (CODIGO NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40))");
        run("INSERT INTO TORQA.CLIENTE VALUES (1, 'ANA')");
    }
};

TEST_F(Routines, FunctionsOfPackagesInSql) {
    EXPECT_EQ(rows("SELECT TORQA.PKG_TESTE.DOBRO(21) X FROM DUAL"), "42");
    // The argument is an expression over the row: codigo is 1, so the call gets 2 and returns 4.
    EXPECT_EQ(rows("select torqa.pkg_teste.dobro(codigo + 1) from torqa.cliente"), "4");
    // A function without parameters is called without parentheses and in mixed case. A new session
    // is expected to start with company 1.
    EXPECT_EQ(rows("SELECT NVL(torqa.pkg_teste.get_EMPRESA, 0) EMPRESA FROM DUAL"), "1");
    // Set behind SQL's back, so a result remembered from the previous query would show up as 1.
    db->state().company = 3;
    EXPECT_EQ(rows("SELECT TORQA.PKG_TESTE.Get_Empresa EMPRESA FROM DUAL"), "3");
    EXPECT_EQ(rows("SELECT torqa_ven.nome_cliente(1) FROM DUAL"), "'ANA'");
    EXPECT_EQ(rows("SELECT torqa_ven.nome_cliente(CODIGO) || '!' FROM TORQA.CLIENTE"), "'ANA!'");
}

TEST_F(Routines, DateArgumentsAndResultsStayDates) {
    ora::Binds b;
    b.set("DATA", Variant::FromDate(base::EncodeDate(2024, 1, 10)));
    b.set("EMP", Variant::FromInt(1));
    EXPECT_EQ(rows("select torqa_fin.pkg_financeiro.vencimento(:EMP, :DATA) data from dual", b), "D:2024-01-11");
    // The fixture's clock stands at 15 March 2024, 10:30, so two days later is 17/03.
    EXPECT_EQ(rows("SELECT TO_CHAR(TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO(2, SYSDATE), 'DD/MM') FROM DUAL"), "'17/03'");
}

TEST_F(Routines, ARoutinesErrorKeepsItsCodeAndUndoesItsWrites) {
    try {
        db->execute("SELECT TORQA.PKG_TESTE.FALHA FROM DUAL");
        FAIL();
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "ORA-20001: Cliente bloqueado");
        EXPECT_EQ(e.oraCode(), 20001);
    }
    // The row with code 99 is gone and 'ANA' is what remains.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA.CLIENTE"), "1");
}

TEST_F(Routines, TableFunctions) {
    ora::Binds b;
    b.set("N", Variant::FromInt(2));
    EXPECT_EQ(rows("SELECT P.PARCELA, P.VENCIMENTO FROM TABLE(TORQA_FIN.PKG_FINANCEIRO.PARCELAS(:N, SYSDATE)) P ORDER BY 1", b),
              "1, D:2024-04-14 10:30:00; 2, D:2024-05-14 10:30:00");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TABLE(torqa_fin.pkg_financeiro.parcelas(3, SYSDATE))"), "3");
    EXPECT_EQ(rows("SELECT C.NOME, P.PARCELA FROM TORQA.CLIENTE C CROSS JOIN TABLE(TORQA_FIN.PKG_FINANCEIRO.PARCELAS(1, SYSDATE)) P"), "'ANA', 1");
}

TEST_F(Routines, CallRoutineWritesOutArguments) {
    // The caller supplies null slots for the OUT parameters too, since the number of arguments
    // must match the declaration.
    std::vector<Variant> args{Variant::FromInt(17), Variant::FromInt(5), Variant(), Variant()};
    db->callRoutine("torqa.pkg_teste.divide", args);
    EXPECT_EQ(render(args[2]), "3");
    EXPECT_EQ(render(args[3]), "2");
    std::vector<Variant> one{Variant::FromInt(4)};
    db->callRoutine("PKG_TESTE.SET_EMPRESA", one);  // default schema TORQA
    EXPECT_EQ(db->state().company, 4);
    std::vector<Variant> none;
    try {
        // An unknown name is reported as a PL/SQL compilation error: code 6550, with PLS-00201 in
        // the text.
        db->callRoutine("TORQA.PKG_TESTE.NAO_EXISTE", none);
        FAIL();
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.oraCode(), 6550);
        EXPECT_TRUE(e.Message().contains("PLS-00201")) << e.Message().toStdString();
    }
    // Five arguments for a routine that declares four.
    std::vector<Variant> many(5);
    try {
        db->callRoutine("TORQA.PKG_TESTE.DIVIDE", many);
        FAIL();
    } catch (const base::EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("PLS-00306")) << e.Message().toStdString();
    }
}

TEST_F(Routines, EvaluateGivesTheExpressionsValueThroughTheCache) {
    ora::Binds b;
    b.set("V_DATA", Variant::FromDate(base::EncodeDate(2024, 2, 29)));
    b.set("V_N", Variant::FromFloat(2.5));
    EXPECT_EQ(render(db->evaluate("ADD_MONTHS(:V_DATA, 12)", b)), "D:2025-02-28");
    EXPECT_EQ(render(db->evaluate(":V_N * 2", b)), "5");
    EXPECT_EQ(render(db->evaluate(":V_DATA", b)), "D:2024-02-29");
    // Taken after ':V_N * 2' has run once. Evaluating the same text with another value must not
    // add an entry, because bind values are not part of what is cached.
    const int cached = db->cachedStatements();
    b.set("V_N", Variant::FromFloat(4));
    EXPECT_EQ(render(db->evaluate(":V_N * 2", b)), "8");
    EXPECT_EQ(db->cachedStatements(), cached);
}

TEST_F(Routines, BlocksGoToTheInstalledRunner) {
    QStringList seen;
    ora::setBlockRunner([&](ora::Session&, const QString& block, ora::Binds& binds, bool checkOnly) {
        // Records the first five characters after trimming. The third block therefore shows as '--
        // co': the runner is handed the text with its leading comment still in place.
        seen << (checkOnly ? "check:" : "run:") + block.trimmed().left(5);
        binds.set("OUT", Variant::FromInt(7));
        return ora::ExecResult{};
    });
    ora::Binds b;
    db->execute(" BEGIN TORQA.SET_NLS_PARAMETERS; END;", b);
    db->check("DECLARE X NUMBER; BEGIN NULL; END;");
    db->execute("-- comment\nbegin null; end;");
    // The lambda holds a reference to the local list, so it is removed before that list goes out
    // of scope. The last check also needs it gone: a block without a runner fails with ORA-06550.
    ora::setBlockRunner({});
    EXPECT_EQ(seen, (QStringList{"run:BEGIN", "check:DECLA", "run:-- co"}));
    // The runner works on the caller's Binds, so its OUT value comes back, under a name looked up
    // in any case. The 'I:' prefix marks an integer Variant.
    EXPECT_EQ(render(b.get("out")), "I:7");
    EXPECT_TRUE(error("BEGIN NULL; END;").startsWith("ORA-06550"));
}

TEST_F(Routines, CheckTranslatesWithoutRunning) {
    // The bind :C has no value here; check accepts that, whereas running such a statement raises
    // ORA-01008.
    db->check("DELETE TORQA.CLIENTE WHERE CODIGO = :C");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA.CLIENTE"), "1");
    EXPECT_THROW(db->check("SELECT * FROM TORQA.NAO_EXISTE"), base::EDatabaseError);
    EXPECT_THROW(db->check("SELEC 1 FROM DUAL"), base::EDatabaseError);
}

TEST_F(Routines, MissingBindsAreAnError) {
    ora::Binds b;
    EXPECT_EQ(error("SELECT * FROM TORQA.CLIENTE WHERE CODIGO = :C", b), "ORA-01008: not all variables bound");
}

}  // namespace
