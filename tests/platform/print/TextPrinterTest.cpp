// The text printer component: what it records, the pitch of a font set, positions past the
// page, the page event and the job's life.
#include "platform/print/TextPrinter.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace print;

namespace {

// The loose-document form's printer as the host designs it.
void designAsForm(TRDprint& p) {
    p.TamanhoQteLinhas = 44;
    p.TamanhoQteColunas = 136;
    p.TamanhoQteLPP = Seis;
    p.FonteTamanhoPadrao = S17cpp;
}

}  // namespace

TEST(TextPrinter, RecordsEveryPlacementExactlyWithPageAndCallOrder) {
    TRDprint p;
    designAsForm(p);
    p.Abrir();
    p.ImpF(12, 5, QStringLiteral("  CARNE BOVINA   "), {comp17});
    p.Imp(12, 76, QStringLiteral("1.234,000"));
    p.Novapagina();
    p.ImpF(39, 98, QStringLiteral("07"), {negrito, normal}, 0x0000FF);
    p.ImpF(1, 1, QString(), {comp17});
    p.Fechar();

    const Job& job = p.RecordedJob();
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(p.PageCount(), 2);
    EXPECT_EQ(job.pages[0].number, 1);
    EXPECT_EQ(job.pages[1].number, 2);
    ASSERT_EQ(job.pages[0].placements.size(), 2u);
    ASSERT_EQ(job.pages[1].placements.size(), 2u);

    const Placement& a = job.pages[0].placements[0];
    EXPECT_EQ(a.line, 12);
    EXPECT_EQ(a.column, 5);
    EXPECT_EQ(a.text, QStringLiteral("  CARNE BOVINA   "));
    EXPECT_EQ(a.fonts, TFontes(comp17));
    EXPECT_FALSE(a.defaultFont);
    EXPECT_EQ(a.order, 1);

    const Placement& b = job.pages[0].placements[1];
    EXPECT_TRUE(b.defaultFont);
    EXPECT_TRUE(b.fonts.Empty());
    EXPECT_EQ(b.order, 2);

    const Placement& c = job.pages[1].placements[0];
    EXPECT_EQ(c.fonts, (TFontes{negrito, normal}));
    EXPECT_EQ(c.color, 0x0000FF);
    EXPECT_EQ(c.order, 3);
    // An empty text is a call like any other.
    EXPECT_EQ(job.pages[1].placements[1].text, QString());
    EXPECT_EQ(job.pages[1].placements[1].order, 4);
    EXPECT_TRUE(job.warnings.empty());
}

TEST(TextPrinter, FontSetBitsFollowTheComponentOrder) {
    EXPECT_EQ(TFontes(negrito).Bits(), 0x001);
    EXPECT_EQ(TFontes(normal).Bits(), 0x010);
    EXPECT_EQ(TFontes(comp17).Bits(), 0x040);
    EXPECT_EQ(TFontes(comp15).Bits(), 0x100);
    EXPECT_EQ((TFontes{expandido, comp20}).Bits(), 0x088);
    EXPECT_EQ((TFontes{sublinhado, negrito, comp12}).ToString(), QStringLiteral("negrito+sublinhado+comp12"));
    EXPECT_EQ(TFontes::FromBits(0xFFFF).Bits(), 0x1FF);
}

TEST(TextPrinter, PitchOfAFontSet) {
    struct Case {
        TFontes fonts;
        bool imp;
        TTamanhoFonte defaultPitch;
        double cpi;
    };
    const std::vector<Case> cases = {
        {{}, true, S17cpp, 17},
        {{}, true, S05cpp, 5},
        {{}, false, S12cpp, 12},  // an empty set prints in the default pitch
        {{normal}, false, S17cpp, 10},
        {{comp12}, false, S10cpp, 12},
        {{comp15}, false, S10cpp, 15},
        {{comp17}, false, S10cpp, 17},
        {{comp20}, false, S10cpp, 20},
        {{comp12, comp20}, false, S10cpp, 20},  // the narrowest wins
        {{normal, comp17}, false, S10cpp, 17},
        {{negrito, italico, sublinhado}, false, S15cpp, 15},
        {{expandido}, false, S17cpp, 8.5},
        {{expandido, normal}, false, S17cpp, 5},
        {{expandido, comp20}, false, S10cpp, 10},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CharactersPerInch(c.fonts, c.imp, c.defaultPitch), c.cpi)
            << c.fonts.ToString().toStdString() << " imp=" << c.imp << " default=" << c.defaultPitch;
    }
}

TEST(TextPrinter, PositionsPastThePageAreKeptAndReported) {
    struct Case {
        int line, column;
        QString text;
        TFontes fonts;
        std::vector<WarningKind> expected;
    };
    const QString seven = QStringLiteral("ABCDEFG");
    const std::vector<Case> cases = {
        {1, 1, seven, {comp17}, {}},
        {44, 130, seven, {comp17}, {}},  // ends exactly on column 136
        {44, 130, seven + QLatin1Char('H'), {comp17}, {WarningKind::TextPastLastColumn}},
        // 5 characters at 10 cpi on a 17 cpi page take 8.5 columns: 130 + 8.5 - 1 > 136
        {20, 130, QStringLiteral("12345"), {normal}, {WarningKind::TextPastLastColumn}},
        {20, 128, QStringLiteral("12345"), {normal}, {}},
        {45, 10, seven, {comp17}, {WarningKind::LinePastLast}},
        {0, 10, seven, {comp17}, {WarningKind::LineBeforeFirst}},
        {34, 150, QStringLiteral("2025"), {normal}, {WarningKind::ColumnPastLast}},
        {34, 137, QString(), {comp17}, {WarningKind::ColumnPastLast}},
        {10, -3, seven, {comp17}, {WarningKind::ColumnBeforeFirst}},
        {50, 140, seven, {comp17}, {WarningKind::LinePastLast, WarningKind::ColumnPastLast}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("line %1 column %2 text %3").arg(c.line).arg(c.column).arg(c.text).toStdString());
        TRDprint p;
        designAsForm(p);
        p.Abrir();
        p.ImpF(c.line, c.column, c.text, c.fonts);
        p.Fechar();
        ASSERT_EQ(p.RecordedJob().pages[0].placements.size(), 1u);  // never dropped
        EXPECT_EQ(p.RecordedJob().pages[0].placements[0].text, c.text);
        std::vector<WarningKind> kinds;
        for (const PrintWarning& w : p.Warnings()) {
            kinds.push_back(w.kind);
            EXPECT_EQ(w.page, 1);
            EXPECT_EQ(w.line, c.line);
            EXPECT_EQ(w.column, c.column);
            EXPECT_EQ(w.text, c.text);
        }
        EXPECT_EQ(kinds, c.expected);
    }
}

TEST(TextPrinter, WarningMessagesNameThePlace) {
    TRDprint p;
    designAsForm(p);
    p.Abrir();
    p.Novapagina();
    p.ImpF(34, 150, QStringLiteral("2025"), {normal});
    p.ImpF(45, 1, QStringLiteral("X"), {comp17});
    ASSERT_EQ(p.Warnings().size(), 2u);
    EXPECT_EQ(p.Warnings()[0].message(), QStringLiteral("page 2, line 34, column 150: column past the last column (136)"));
    EXPECT_EQ(p.Warnings()[1].message(), QStringLiteral("page 2, line 45, column 1: line past the last line (44)"));
}

TEST(TextPrinter, NewPageEventRunsForEveryPageAndWritesOnTheNewPage) {
    TRDprint p;
    designAsForm(p);
    std::vector<int> pages;
    p.OnNewPage = [&](TRDprint* sender, int pagina) {
        EXPECT_EQ(sender, &p);
        pages.push_back(pagina);
        sender->ImpF(1, 1, QStringLiteral("CABECALHO %1").arg(pagina), {comp17});
    };
    p.Abrir();
    p.ImpF(12, 5, QStringLiteral("ITEM 1"), {comp17});
    p.Novapagina();
    p.ImpF(12, 5, QStringLiteral("ITEM 2"), {comp17});
    p.Novapagina();
    p.Fechar();

    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    const Job& job = p.RecordedJob();
    ASSERT_EQ(job.pages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(job.pages[size_t(i)].placements.empty());
        EXPECT_EQ(job.pages[size_t(i)].placements[0].text, QStringLiteral("CABECALHO %1").arg(i + 1));
    }
    EXPECT_EQ(job.pages[2].placements.size(), 1u);  // the trailing page has only its header
}

TEST(TextPrinter, NovapaginaInsideThePageEventIsAnErrorAndTheEventStaysUsable) {
    TRDprint p;
    bool recurse = true;
    p.OnNewPage = [&](TRDprint* sender, int) {
        if (recurse) sender->Novapagina();
    };
    EXPECT_THROW(p.Abrir(), base::Exception);
    // The job opened before the event ran; the failure leaves it on page 1.
    EXPECT_TRUE(p.Aberto());
    EXPECT_EQ(p.PageCount(), 1);
    recurse = false;
    EXPECT_NO_THROW(p.Novapagina());
    EXPECT_EQ(p.PageCount(), 2);
}

TEST(TextPrinter, JobLifecycle) {
    TRDprint p;
    EXPECT_EQ(p.PaginaAtual(), 0);
    EXPECT_THROW(p.Imp(1, 1, QStringLiteral("x")), base::Exception);
    EXPECT_THROW(p.Novapagina(), base::Exception);
    EXPECT_NO_THROW(p.Fechar());

    p.Abrir();
    EXPECT_THROW(p.Abrir(), base::Exception);
    p.Imp(100, 1, QStringLiteral("x"));  // past the 66 default lines
    p.Novapagina();
    EXPECT_EQ(p.PaginaAtual(), 2);
    p.Fechar();
    EXPECT_FALSE(p.Aberto());
    EXPECT_THROW(p.Imp(1, 1, QStringLiteral("late")), base::Exception);
    // The closed job stays for the outputs ...
    EXPECT_EQ(p.PageCount(), 2);
    EXPECT_EQ(p.Warnings().size(), 1u);
    // ... until the next one starts from scratch.
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("y"));
    EXPECT_EQ(p.PageCount(), 1);
    EXPECT_TRUE(p.Warnings().empty());
    EXPECT_EQ(p.RecordedJob().pages[0].placements[0].order, 1);
}

TEST(TextPrinter, PageTakesTheGeometrySetBeforeItsFirstText) {
    TRDprint p;  // component defaults: 66 x 80, 6 lpi, 10 cpi
    p.Abrir();
    // A layout sets the geometry after the host opened the job.
    p.TamanhoQteLinhas = 57;
    p.TamanhoQteColunas = 155;
    p.TamanhoQteLPP = Oito;
    p.FonteTamanhoPadrao = S20cpp;
    p.ImpF(10, 150, QStringLiteral("ABC"), {comp20});
    // A change after the first text belongs to the next page.
    p.TamanhoQteColunas = 94;
    p.ImpF(11, 150, QStringLiteral("ABC"), {comp20});
    p.Novapagina();
    p.Fechar();

    const Job& job = p.RecordedJob();
    EXPECT_EQ(job.pages[0].geometry, (PageGeometry{57, 155, Oito, S20cpp}));
    EXPECT_EQ(job.pages[1].geometry, (PageGeometry{57, 94, Oito, S20cpp}));
    EXPECT_TRUE(p.Warnings().empty());
}

TEST(TextPrinter, AccentHandlingAppliesAsTheTextIsPlaced) {
    TRDprint p;
    p.Acentuacao = SemAcento;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("Certificado Sanitário Nº 1"));
    p.Acentuacao = ComAcento;
    p.Imp(2, 1, QStringLiteral("Guia de Trânsito"));
    p.Fechar();
    EXPECT_EQ(p.RecordedJob().pages[0].placements[0].text, QStringLiteral("Certificado Sanitario No 1"));
    EXPECT_EQ(p.RecordedJob().pages[0].placements[1].text, QStringLiteral("Guia de Trânsito"));
}

TEST(TextPrinter, IsAComponentOfItsForm) {
    QObject form;
    auto* p = new TRDprint(&form);
    p->setObjectName(QStringLiteral("RDprint1"));
    EXPECT_EQ(form.findChild<TRDprint*>(QStringLiteral("RDprint1")), p);
}
