// The printed list of accounting inconsistencies: straight to the printer, with the company
// and period lines and the whole error texts.
#include "ErpFixture.h"

#include "module/framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/base/Clock.h"
#include "platform/report/Output.h"

#include <QPrinter>

using frameworktest::ErpTest;

namespace {

class ListaInconsistencias : public ErpTest {
protected:
    void inconsistencia(const QString& chave, const QString& descricao) {
        ora::Binds b;
        b.set("CHAVE", base::Variant::FromText(chave));
        b.set("DESCRICAO", base::Variant::FromText(descricao));
        exec("INSERT INTO TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
             "DESCRICAO_ERRO) VALUES (1, SYSDATE, :CHAVE, 'NF', '123', :DESCRICAO)",
             b);
    }
};

TEST_F(ListaInconsistencias, PrintsStraightToThePrinter) {
    session->setServerClock([] { return base::EncodeDate(2024, 6, 10) + 0.5; });
    base::PinnedClock relogio(base::EncodeDate(2024, 6, 11) + 0.25);
    exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Matriz')");
    const QString longa = QStringLiteral("Conta contábil não encontrada para o evento de venda. ").repeated(12);
    inconsistencia("NF 123", longa);
    for (int i = 0; i < 60; ++i) inconsistencia(QStringLiteral("NF %1").arg(200 + i), QStringLiteral("Sem centro de custo"));

    int escolhas = 0;
    std::optional<report::PreparedReport> impresso;
    report::OutputServices s;
    s.choosePrinter = [&](QPrinter&, int, int&, int&, QWidget*) { return ++escolhas, true; };
    s.print = [&](const report::PreparedReport& r, QPrinter&, int, int) { impresso = r; };
    report::ScopedOutputServices servicos(s);

    TF_ProcessarContabilizacaoInconsistencia form;
    form.Q_Inconsistencia.Open();
    form.B_Imprime->Click();
    EXPECT_EQ(escolhas, 0);  // no print dialog
    ASSERT_TRUE(impresso);
    ASSERT_GE(impresso->pageCount(), 2);

    const report::PreparedPage& p1 = impresso->pages[0];
    EXPECT_TRUE(p1.findText("Relação Inconsistências Contabilização"));
    EXPECT_EQ(p1.textOf("ppEmpresa")->text, "FRIGORÍFICO MATRIZ");
    EXPECT_EQ(p1.textOf("ppPeriodo")->text, "10/06/2024 a 10/06/2024");
    QStringList titulos;
    for (const char* c : {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"})
        titulos << p1.textOf(QStringLiteral("ppTitulo_") + c)->text;
    EXPECT_EQ(titulos, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    EXPECT_EQ(p1.textOf("ppDATA")->text, "10/06/2024");

    // The whole error text, wrapped inside its column, the next row below its last line.
    const auto linhas = p1.textsOf("ppDESCRICAO_ERRO");
    ASSERT_GT(linhas.size(), 3u);
    QStringList partes;
    double fim = 0;
    for (const auto* l : linhas) {
        if (l->box.top() > linhas[0]->box.top() + 200) break;
        partes << l->text;
        fim = l->box.bottom();
        EXPECT_LE(l->box.right(), report::MmToUnits(200) + 0.01);
    }
    EXPECT_EQ(partes.join(' ').simplified(), longa.simplified());
    EXPECT_GE(p1.textsOf("ppCHAVE")[1]->box.top(), fim);

    EXPECT_EQ(p1.textOf("ppEmissao")->text, "11/06/2024");
    EXPECT_EQ(p1.textOf("ppLabelPagina")->text, "Pag.:");
    EXPECT_EQ(impresso->pages.back().textOf("ppPagina")->text, QString::number(impresso->pageCount()));
    EXPECT_TRUE(impresso->pages.back().findText("Período:"));  // the header on every page
}

}  // namespace
