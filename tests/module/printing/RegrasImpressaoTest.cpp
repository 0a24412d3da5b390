// The rules shared by the guide and certificate layouts: DIVERSOS, line breaks, document type,
// batch marking against the database, the edible check with its silent stop, and the data-set
// semantics the layouts rely on.
#include "module/printing/common/RegrasImpressao.h"
#include "module/printing/common/TextoImpressao.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Scripted.h"
#include "tests/module/printing/PrintingFixture.h"

#include <gtest/gtest.h>

using hostforms::TF_CertificadoInspecao;
using printing::testing::PrintingDatabase;

namespace {

struct Linha {
    const char* consignatario;
    const char* destino;
};

// A report query over literal rows, in order.
void abreRelatorio(db::TQuery& q, const std::vector<Linha>& linhas) {
    QStringList parts;
    int n = 0;
    for (const Linha& l : linhas)
        parts << QStringLiteral("SELECT '%1' CONSIGNATARIO, '%2' DESTINO, %3 N FROM DUAL")
                     .arg(QString::fromUtf8(l.consignatario), QString::fromUtf8(l.destino))
                     .arg(++n);
    q.SQL.SetText(QStringLiteral("SELECT * FROM (") + parts.join(QStringLiteral(" UNION ALL ")) +
                  QStringLiteral(") ORDER BY N"));
    q.Open();
}

}  // namespace

// ---------------------------------------------------------------- DIVERSOS

struct DiversosCase {
    const char* nome;
    bool metodoC;
    std::vector<Linha> linhas;
    int quantidadeRegistros;
    bool jaDefinido;  // the document's decision was taken before (Diversos clear)
    bool esperado;
};

class DiversosRule : public PrintingDatabase, public ::testing::WithParamInterface<DiversosCase> {};

// Runs the rule the way a layout does: the document's values from the first row, then after
// every printed row the query moves on and the rule runs.
TEST_P(DiversosRule, DecidesOnceFromTheRowAfterTheFirst) {
    const DiversosCase& c = GetParam();
    setBillingMethod(c.metodoC ? QStringLiteral("METODO_C") : QStringLiteral("METODO_O"));
    TF_CertificadoInspecao form;
    abreRelatorio(*form.Q_Relatorio, c.linhas);
    form.QuantidadeRegistros = c.quantidadeRegistros;
    form.DiversosDefinido = c.jaDefinido;
    if (!c.metodoC) {
        form.ConsignatarioInicial = QString::fromUtf8(c.linhas.front().consignatario);
        form.DestinoInicial = QString::fromUtf8(c.linhas.front().destino);
    }
    db::TQuery& q = *form.Q_Relatorio;
    q.First();
    const QString consignatarioDocumento = q.FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    const QString destinoDocumento = q.FieldByName(QStringLiteral("DESTINO"))->AsString();
    while (!q.Eof()) {
        q.Next();
        form.ConsignatarioDocumento = consignatarioDocumento;
        form.DestinoDocumento = destinoDocumento;
        form.VerificaDiversos();
    }
    EXPECT_EQ(form.Diversos, c.esperado);
    EXPECT_TRUE(form.DiversosDefinido);
    // After the last row the current values are the last row's.
    EXPECT_EQ(form.ConsignatarioAtual, QString::fromUtf8(c.linhas.back().consignatario));
    EXPECT_EQ(form.DestinoAtual, QString::fromUtf8(c.linhas.back().destino));
    EXPECT_EQ(form.ConsignatarioInicial, consignatarioDocumento);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiversosRule,
    ::testing::Values(
        DiversosCase{"ConsigneeDiffersDestinationSame", false, {{"A", "X"}, {"B", "X"}}, 5, false, false},
        DiversosCase{"BothDiffer", false, {{"A", "X"}, {"B", "Y"}}, 5, false, true},
        DiversosCase{"BothDifferOneRecord", false, {{"A", "X"}, {"B", "Y"}}, 1, false, false},
        DiversosCase{"BothDifferTwoRecords", false, {{"A", "X"}, {"B", "Y"}}, 2, false, true},
        DiversosCase{"DestinationDiffersConsigneeSame", false, {{"A", "X"}, {"A", "Y"}}, 5, false, false},
        DiversosCase{"CaseCounts", false, {{"A", "X"}, {"a", "x"}}, 5, false, true},
        DiversosCase{"DecidedOnTheSecondRowOnly", false, {{"A", "X"}, {"A", "X"}, {"B", "Y"}}, 3, false, false},
        DiversosCase{"StickyAfterTheSecondRow", false, {{"A", "X"}, {"B", "Y"}, {"A", "X"}}, 3, false, true},
        DiversosCase{"AlreadyDecided", false, {{"A", "X"}, {"B", "Y"}}, 5, true, false},
        DiversosCase{"SingleRowComparesWithItself", false, {{"A", "X"}}, 5, false, false},
        DiversosCase{"MetodoCTakesTheLayoutsValues", true, {{"A", "X"}, {"B", "Y"}}, 5, false, true},
        DiversosCase{"MetodoCSameValues", true, {{"A", "X"}, {"A", "X"}}, 5, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PrintingDatabase, DiversosUnderMetodoCFollowsTheDocumentValuesOnEveryCall) {
    setBillingMethod(QStringLiteral("METODO_C"));
    TF_CertificadoInspecao form;
    abreRelatorio(*form.Q_Relatorio, {{"A", "X"}, {"B", "Y"}, {"C", "Z"}});
    form.QuantidadeRegistros = 3;
    form.Q_Relatorio->First();
    form.Q_Relatorio->Next();
    form.ConsignatarioDocumento = QStringLiteral("A");
    form.DestinoDocumento = QStringLiteral("X");
    form.VerificaDiversos();
    EXPECT_TRUE(form.Diversos);
    form.Q_Relatorio->Next();
    form.ConsignatarioDocumento = QStringLiteral("C");
    form.DestinoDocumento = QStringLiteral("Z");
    form.VerificaDiversos();
    EXPECT_EQ(form.ConsignatarioInicial, QStringLiteral("C"));
    EXPECT_EQ(form.DestinoInicial, QStringLiteral("Z"));
    EXPECT_TRUE(form.Diversos) << "the decision of the first call stands";
}

// ---------------------------------------------------------------- small rules

TEST(RemoveQuebraLinha, EachBreakBecomesOneBlankOnBothForms) {
    TF_CertificadoInspecao form;
    hostforms::TF_CertificadoInspecaoAvulsa avulsa;
    const QString texto = QStringLiteral("ab\r\ncd");
    EXPECT_EQ(form.RemoveQuebraLinha(texto), QStringLiteral("ab  cd"));
    EXPECT_EQ(avulsa.RemoveQuebraLinha(QStringLiteral("\nx\r")), QStringLiteral(" x "));
    EXPECT_EQ(avulsa.RemoveQuebraLinha(QStringLiteral("a\tb")), QStringLiteral("a\tb"));
}

TEST(TipoDocumento, GuideOnlyForTheFirstItem) {
    TF_CertificadoInspecao form;
    const std::pair<int, const char*> cases[] = {{0, "G"}, {1, "C"}, {2, "C"}};
    for (const auto& [index, tipo] : cases) {
        form.AdrockRadioGroup1->SetItemIndex(index);
        EXPECT_EQ(printing::TipoDocumento(form), QString::fromLatin1(tipo)) << "item " << index;
    }
}

TEST(TextoImpressao, AlignmentAndRuns) {
    using namespace printing;
    EXPECT_EQ(AlinhaDireita(QStringLiteral("12345"), 10), QStringLiteral("     12345"));
    EXPECT_EQ(AlinhaDireita(QStringLiteral(" 7"), 4), QStringLiteral("  7"));
    EXPECT_EQ(AlinhaDireita(QStringLiteral(" 123456 "), 4), QStringLiteral("123456"));
    EXPECT_EQ(ReplicaCaracter(QLatin1Char('*'), -1), QString());
    EXPECT_EQ(ReplicaTexto(QStringLiteral("X"), 3), QStringLiteral("XXX"));
    EXPECT_EQ(RemoveEspacos(QStringLiteral("   ")), QString());
    EXPECT_EQ(Trim(QStringLiteral("\r\n a \t")), QStringLiteral("a"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
    const TPartesDataHora p = DecompoeDataHora(base::EncodeDate(2019, 12, 31) + base::EncodeTime(23, 59, 59, 999));
    EXPECT_EQ(p.Ano, 2019);
    EXPECT_EQ(p.Dia, 31);
    EXPECT_EQ(p.MiliSegundo, 999);
}

// ---------------------------------------------------------------- data-set semantics

// The layouts read the report query after moving past its last row, and footers read an
// empty query: both must behave as the classic data set does.
TEST_F(PrintingDatabase, QueriesKeepTheLastRowAfterTheEndAndReadEmptyAsBlank) {
    TF_CertificadoInspecao form;
    abreRelatorio(*form.Q_Relatorio, {{"A", "X"}, {"B", "Y"}});
    db::TQuery& q = *form.Q_Relatorio;
    q.First();
    q.Next();
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString(), QStringLiteral("B"));

    q.Close();
    q.SQL.SetText(QStringLiteral("SELECT 'A' NOTAS, 1.5 PESO FROM DUAL WHERE 1 = 0"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTAS"))->AsString(), QString());
    EXPECT_EQ(q.FieldByName(QStringLiteral("PESO"))->AsFloat(), 0.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("PESO"))->AsInteger(), 0);
}

// ---------------------------------------------------------------- batch marking

class BatchMarking : public PrintingDatabase {
protected:
    void SetUp() override {
        PrintingDatabase::SetUp();
        company(1, 1234);
        company(2, 2345);
        product(1, QStringLiteral("PICANHA"), 1);
        product(2, QStringLiteral("SEBO"), 0);
        order(10, 1);
        item(100, 10, 1);
        item(101, 10, 2);
        order(11, 1);
        item(110, 11, 1);
        order(12, 2);
        item(120, 12, 1);
        batch(1, 100, 1, QStringLiteral("1234"));
        batch(2, 100, 1, QStringLiteral("9999"));  // bought from another plant
        batch(3, 101, 2, QStringLiteral("1234"));
        batch(4, 110, 1, QStringLiteral("1234"));  // an order not chosen
        batch(5, 120, 1, QStringLiteral("2345"));
        batch(6, 120, 1, QStringLiteral("1234"));  // not the SIF of order 12's company
        exec(QStringLiteral("UPDATE TORQA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = 'G', NUMERO_DOCUMENTO = 5 "
                            "WHERE ID_LOTE_ENTRADA = 3"));
        chooseOrders({10, 12});
        chooseOrders({11}, 1);
    }

    QString marks() {
        QStringList out;
        const ora::ExecResult r = session().execute(QStringLiteral(
            "SELECT ID_LOTE_ENTRADA, NVL(TIPO_DOCUMENTO, '-') || NVL(TO_CHAR(NUMERO_DOCUMENTO), '') "
            "FROM TORQA_PCP.LOTE_ENTRADA ORDER BY ID_LOTE_ENTRADA"));
        for (const auto& row : r.resultSet.rows)
            out << row[0].toString() + QLatin1Char(':') + row[1].toString();
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(BatchMarking, DocumentMarksTheOwnPlantsBatchesOfTheChosenOrders) {
    TF_CertificadoInspecao form;
    form.AdrockRadioGroup1->SetItemIndex(2);  // "Certificado Adicional"
    form.NumeroDocumento = 77;
    printing::MarcaLotesDocumento(form, printing::TipoDocumento(form), form.NumeroDocumento);
    EXPECT_EQ(marks(), QStringLiteral("1:C77 2:- 3:C77 4:- 5:C77 6:-"));
}

TEST_F(BatchMarking, ItemMarksOneProductOfOneOrderAndAMarkerChangesNothing) {
    TF_CertificadoInspecao form;
    printing::MarcaLotesItem(form, 10, 2, QStringLiteral("G"), 78, {8274, 8274});
    EXPECT_EQ(marks(), QStringLiteral("1:- 2:- 3:G78 4:- 5:- 6:-"));
    printing::MarcaLotesItem(form, 10, 1, QStringLiteral("C"), 79, {6111, 0});
    EXPECT_EQ(marks(), QStringLiteral("1:C79 2:- 3:G78 4:- 5:- 6:-"));
}

TEST_F(BatchMarking, BlockLinesCarryTheMarkers) {
    const QStringList lines = printing::BlocoMarcaLotes(false, {6111, 0}).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(1), QStringLiteral("FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA"));
    EXPECT_EQ(lines.value(14), QStringLiteral("UPDATE TORQA_PCP.LOTE_ENTRADA"));
    const QStringList item = printing::BlocoMarcaLotes(true, {8273, 8273}).split(QLatin1Char('\n'));
    EXPECT_EQ(item.value(15), QStringLiteral("UPDATE /*PRG# 8273*/ TORQA_PCP.LOTE_ENTRADA"));
    EXPECT_EQ(item.size(), 21);
}

TEST_F(BatchMarking, DatabaseErrorReachesTheCaller) {
    exec(QStringLiteral("DROP TABLE TORQA_PCP.LOTE_ENTRADA"));
    TF_CertificadoInspecao form;
    EXPECT_THROW(printing::MarcaLotesDocumento(form, QStringLiteral("G"), 1), base::EDatabaseError);
}

// ---------------------------------------------------------------- edible check

class EdibleCheck : public PrintingDatabase {
protected:
    void SetUp() override {
        PrintingDatabase::SetUp();
        company(1, 1234);
        product(1, QStringLiteral("PICANHA"), 1);
        product(2, QStringLiteral("SEBO"), 0);
        product(3, QStringLiteral("OSSO"), 0);
        order(10, 1);
        order(11, 1);
        order(12, 1);
        invoice(1, 10, {1});
        invoice(2, 11, {2, 3});
        dialogs.OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    }
    ui::ScriptedDialogs dialogs;
};

TEST_F(EdibleCheck, FirstValueOfTheDocumentsInvoices) {
    TF_CertificadoInspecao form;
    chooseOrders({11});
    EXPECT_EQ(printing::VerificaComestivel(form, printing::EscopoComestivel::Documento, 8641), 0);
    exec(QStringLiteral("DELETE TORQA.CLAUSULA_IN"));
    chooseOrders({10, 12});
    EXPECT_EQ(printing::VerificaComestivel(form, printing::EscopoComestivel::Documento), 1);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(EdibleCheck, NoInvoicedProductShowsTheMessageOnceAndAbortsSilently) {
    TF_CertificadoInspecao form;
    chooseOrders({12});
    dialogs.ExpectMessage(QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_THROW(printing::VerificaComestivel(form, printing::EscopoComestivel::Documento, 8637), base::EAbort);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].type, ui::mtError);
    EXPECT_EQ(dialogs.Messages()[0].buttons, ui::mbOK);
}

TEST_F(EdibleCheck, PerOrderScopeReadsTheReportQuerysCurrentOrder) {
    TF_CertificadoInspecao form;
    form.Q_Relatorio->SQL.SetText(QStringLiteral("SELECT 12 SEQUENCIAL_PEDIDO FROM DUAL UNION ALL SELECT 10 FROM DUAL"));
    form.Q_Relatorio->Open();
    dialogs.ExpectMessage(QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_THROW(printing::VerificaComestivel(form, printing::EscopoComestivel::PedidoAtual), base::EAbort);
    form.Q_Relatorio->Next();
    EXPECT_EQ(printing::VerificaComestivel(form, printing::EscopoComestivel::PedidoAtual), 1);
    EXPECT_EQ(printing::SqlComestivel(printing::EscopoComestivel::Documento, 8936).split(QLatin1Char('\n')).value(0),
              QStringLiteral("SELECT /*PRG#8936*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL "));
}
