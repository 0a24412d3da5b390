// The automatic listing of a grid: which columns it keeps, where they go, when the page turns
// to landscape, and what the prepared pages hold.
#include "ErpFixture.h"
#include "ReportsFixture.h"

#include "module/framework/U_Listagem5.h"
#include "platform/base/Clock.h"
#include "platform/report/Output.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

using namespace reportstest;
using report::MmToUnits;
using report::TRAlignment;
using report::TROrientation;

namespace {

constexpr double kMargem = 37.7952755906;  // 10 mm in report units

struct Coluna {
    const char* campo;
    int largura;
    bool visivel = true;
};

std::unique_ptr<TelaGrade> telaTexto(const std::vector<Coluna>& colunas) {
    std::vector<Campo> campos;
    for (const char* nome : {"A", "B", "C", "D"}) campos.push_back({QString::fromLatin1(nome)});
    auto tela = std::make_unique<TelaGrade>(campos, std::vector<std::vector<Variant>>{{T("a"), T("b"), T("c"), T("d")}});
    for (const Coluna& c : colunas) {
        ui::TColumn* col = tela->grid->AddColumn(QString::fromLatin1(c.campo), QString::fromLatin1(c.campo), c.largura);
        col->Visible = c.visivel;
    }
    return tela;
}

QStringList camposListados(const TF_Listagem5& l) {
    QStringList out;
    for (int i = 0; i < l.DetailBand1->ComponentCount(); ++i)
        out << static_cast<report::TRDBText*>(l.DetailBand1->Components(i))->DataField;
    return out;
}

TEST(Listagem, ColumnsKeptAndPageTurns) {
    struct Caso {
        const char* nome;
        TTipoGrade tipo;
        std::vector<Coluna> colunas;
        QStringList listadas;
        std::vector<double> esquerdas;
        bool paisagem;
    };
    // The band is 718.1 units wide in portrait (190 mm) and 1046.9 in landscape (277 mm).
    const Caso casos[] = {
        {"all fit in portrait", TTipoGrade::tgDBGrid, {{"A", 100}, {"B", 200}, {"C", 150}}, {"A", "B", "C"}, {1, 111, 321}, false},
        {"the first that does not fit turns the page", TTipoGrade::tgDBGrid, {{"A", 300}, {"B", 300}, {"C", 200}},
         {"A", "B", "C"}, {1, 311, 621}, true},
        {"too wide even in landscape is left out, a narrower one after it still fits", TTipoGrade::tgDBGrid,
         {{"A", 500}, {"B", 600}, {"C", 300}, {"D", 600}}, {"A", "C"}, {1, 511}, true},
        {"ending on the band's edge fits", TTipoGrade::tgDBGrid, {{"A", 717}}, {"A"}, {1}, false},
        {"one unit past it turns", TTipoGrade::tgDBGrid, {{"A", 718}}, {"A"}, {1}, true},
        {"not even the first fits", TTipoGrade::tgDBGrid, {{"A", 1100}, {"B", 50}}, {"B"}, {1}, true},
        {"a banded view lists its visible columns", TTipoGrade::tgBandedView,
         {{"A", 100}, {"B", 100, false}, {"C", 100}}, {"A", "C"}, {1, 111}, false},
        {"a table view lists hidden columns too", TTipoGrade::tgTableView,
         {{"A", 100}, {"B", 100, false}, {"C", 100}}, {"A", "B", "C"}, {1, 111, 221}, false},
        {"a plain grid lists every column", TTipoGrade::tgDBGrid, {{"A", 100}, {"B", 100, false}}, {"A", "B"},
         {1, 111}, false},
    };
    const TF_Listagem5 padrao;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto tela = telaTexto(c.colunas);
        TF_Listagem5 l;
        l.CriaRelatorio(tela->grid, c.tipo);
        EXPECT_EQ(camposListados(l), c.listadas);
        ASSERT_EQ(l.ColumnHeaderBand1->ComponentCount(), int(c.esquerdas.size()));
        for (size_t i = 0; i < c.esquerdas.size(); ++i) {
            EXPECT_DOUBLE_EQ(l.ColumnHeaderBand1->Components(int(i))->Left, c.esquerdas[i]);
            EXPECT_DOUBLE_EQ(l.DetailBand1->Components(int(i))->Left, c.esquerdas[i]);
            EXPECT_DOUBLE_EQ(l.DetailBand1->Components(int(i))->Width, l.ColumnHeaderBand1->Components(int(i))->Width);
        }
        EXPECT_EQ(l.Page.Orientation == TROrientation::poLandscape, c.paisagem);
        // The date and page items of the footer move once, with the page.
        const double desloca = c.paisagem ? 328 : 0;
        EXPECT_DOUBLE_EQ(l.QRLabel5->Left, padrao.QRLabel5->Left + desloca);
        EXPECT_DOUBLE_EQ(l.QRSysData1->Left, padrao.QRSysData1->Left + desloca);
        EXPECT_DOUBLE_EQ(l.QRLabel6->Left, padrao.QRLabel6->Left + desloca);
        EXPECT_DOUBLE_EQ(l.QRSysData2->Left, padrao.QRSysData2->Left + desloca);
        EXPECT_DOUBLE_EQ(l.QRLabel4->Left, padrao.QRLabel4->Left);
    }
}

TEST(Listagem, AlignmentByFieldTypeAndGridKind) {
    const std::vector<Campo> campos = {{"INTEIRO", db::TFieldType::ftInteger}, {"REAL", db::TFieldType::ftFloat},
                                       {"TEXTO", db::TFieldType::ftString},    {"MOMENTO", db::TFieldType::ftDateTime},
                                       {"DIA", db::TFieldType::ftDate}};
    struct Caso {
        TTipoGrade tipo;
        std::vector<bool> direita;  // per field, in order
    };
    const Caso casos[] = {{TTipoGrade::tgDBGrid, {true, true, false, false, false}},
                          {TTipoGrade::tgTableView, {true, true, true, true, false}},
                          {TTipoGrade::tgBandedView, {true, true, true, true, false}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.tipo));
        TelaGrade tela(campos, {});
        for (const Campo& f : campos) tela.grid->AddColumn(f.nome, {}, 60);
        TF_Listagem5 l;
        l.CriaRelatorio(tela.grid, c.tipo);
        for (size_t i = 0; i < campos.size(); ++i) {
            const auto esperado = c.direita[i] ? TRAlignment::taRightJustify : TRAlignment::taLeftJustify;
            EXPECT_EQ(static_cast<report::TRLabel*>(l.ColumnHeaderBand1->Components(int(i)))->Alignment, esperado)
                << campos[i].nome.toStdString();
            EXPECT_EQ(static_cast<report::TRDBText*>(l.DetailBand1->Components(int(i)))->Alignment, esperado)
                << campos[i].nome.toStdString();
        }
    }
}

TEST(Listagem, AGridWithoutDataOrColumnsLeavesTheListingEmpty) {
    ui::TForm form;
    auto* semDados = new ui::TDBGrid(&form, QStringLiteral("SemDados"));
    semDados->AddColumn(QStringLiteral("A"));
    TF_Listagem5 l;
    l.CriaRelatorio(semDados);
    EXPECT_EQ(l.DataSet, nullptr);
    EXPECT_EQ(l.DetailBand1->ComponentCount(), 0);

    TelaGrade semColunas({{"A"}}, {});
    l.CriaRelatorio(semColunas.grid);
    EXPECT_EQ(l.DetailBand1->ComponentCount(), 0);
}

// A listing of orders as the browse screen prints it.
struct Pedidos {
    Pedidos(int linhas, std::vector<int> larguras = {70, 250, 80, 100}) : tela(campos(), dados(linhas)) {
        tela.grid->AddColumn(QStringLiteral("NUMERO"), QStringLiteral("Pedido"), larguras[0]);
        tela.grid->AddColumn(QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), larguras[1]);
        tela.grid->AddColumn(QStringLiteral("EMISSAO"), QString(), larguras[2]);  // the field's label
        tela.grid->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), larguras[3])->DisplayFormat =
            QStringLiteral("###,##0.00");
        tela.dados.FieldByName("EMISSAO")->DisplayLabel = QStringLiteral("Emissão");
        listagem.CriaRelatorio(tela.grid);
        listagem.QRLabel1->Caption = QStringLiteral("Listagem Pedidos");
    }
    static std::vector<Campo> campos() {
        return {{"NUMERO", db::TFieldType::ftInteger}, {"CLIENTE"}, {"EMISSAO", db::TFieldType::ftDate},
                {"VALOR", db::TFieldType::ftFloat}};
    }
    static std::vector<std::vector<Variant>> dados(int n) {
        std::vector<std::vector<Variant>> r;
        for (int i = 1; i <= n; ++i)
            r.push_back({I(1000 + i), T(QStringLiteral("Frigorífico Cliente %1").arg(i)),
                         D(base::EncodeDate(2024, 6, i % 28 + 1)), F(1234.5 * i)});
        return r;
    }
    TelaGrade tela;
    TF_Listagem5 listagem;
};

TEST(Listagem, PreparedPagesHoldTheGridAsPrinted) {
    base::PinnedClock relogio(base::EncodeDate(2024, 6, 10) + 14.5 / 24);
    Pedidos p(3);
    const report::PreparedReport& r = p.listagem.Prepare();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.orientation, QPageLayout::Portrait);
    const report::PreparedPage& pg = r.pages[0];

    const report::TextItem* titulo = pg.findText("Listagem Pedidos");
    ASSERT_TRUE(titulo);
    EXPECT_NEAR(titulo->box.right(), MmToUnits(200), 0.01);  // against the right margin
    EXPECT_EQ(titulo->alignment, TRAlignment::taRightJustify);

    struct Esperado {
        const char* campo;
        const char* titulo;
        double esquerda;
        const char* primeiro;
        TRAlignment alinhamento;
    };
    const Esperado colunas[] = {{"NUMERO", "Pedido", 1, "1001", TRAlignment::taRightJustify},
                                {"CLIENTE", "Cliente", 81, "Frigorífico Cliente 1", TRAlignment::taLeftJustify},
                                {"EMISSAO", "Emissão", 341, "02/06/2024", TRAlignment::taLeftJustify},
                                {"VALOR", "Valor", 431, "1.234,50", TRAlignment::taRightJustify}};
    for (const Esperado& c : colunas) {
        SCOPED_TRACE(c.campo);
        const report::TextItem* cab = pg.textOf(QStringLiteral("QRLabel_") + c.campo);
        ASSERT_TRUE(cab);
        EXPECT_EQ(cab->text, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(cab->font.Bold);
        EXPECT_NEAR(cab->box.left(), kMargem + c.esquerda, 0.01);
        const auto detalhes = pg.textsOf(QStringLiteral("QRDBText_") + c.campo);
        ASSERT_EQ(detalhes.size(), 3u);
        EXPECT_EQ(detalhes[0]->text, QString::fromUtf8(c.primeiro));
        EXPECT_NEAR(detalhes[0]->box.left(), cab->box.left(), 0.01);
        EXPECT_EQ(detalhes[0]->alignment, c.alinhamento);
        EXPECT_LT(cab->box.bottom(), detalhes[0]->box.top());
        EXPECT_LT(detalhes[0]->box.top(), detalhes[1]->box.top());
    }
    EXPECT_EQ(pg.textOf("QRDBText_VALOR")->text, "1.234,50");
    EXPECT_EQ(pg.textsOf("QRDBText_VALOR")[2]->text, "3.703,50");

    // Footer: product, moment of printing and page, on the bottom margin.
    EXPECT_EQ(pg.textOf("QRLabel5")->text, "Emissão:");
    EXPECT_EQ(pg.textOf("QRSysData1")->text, "10/06/2024 14:30:00");
    EXPECT_EQ(pg.textOf("QRSysData2")->text, "1");
    EXPECT_NEAR(pg.textOf("QRSysData2")->box.right(), MmToUnits(200), 0.01);
    EXPECT_GT(pg.textOf("QRSysData2")->box.top(), MmToUnits(270));
    // The listing leaves out the lines of the base.
    EXPECT_TRUE(pg.itemsOf<report::LineItem>().empty());
}

TEST(Listagem, LandscapePagesAndTheFooterOnTheWiderBand) {
    Pedidos p(70, {70, 400, 150, 200});  // the last column ends at 841: landscape
    const report::PreparedReport& r = p.listagem.Prepare();
    EXPECT_EQ(r.orientation, QPageLayout::Landscape);
    EXPECT_GT(r.paperSize.width(), r.paperSize.height());
    ASSERT_GE(r.pageCount(), 2);
    for (int i = 0; i < r.pageCount(); ++i) {
        const report::PreparedPage& pg = r.pages[size_t(i)];
        EXPECT_EQ(pg.textOf("QRSysData2")->text, QString::number(i + 1));
        EXPECT_NEAR(pg.textOf("QRSysData2")->box.right(), MmToUnits(287), 0.01);
        EXPECT_NEAR(pg.textOf("QRLabel5")->box.left(), kMargem + 400 + 328, 0.01);
        EXPECT_NEAR(pg.findText("Listagem Pedidos")->box.right(), MmToUnits(287), 0.01);
        EXPECT_EQ(pg.textOf("QRLabel_VALOR")->text, "Valor");  // the column header on every page
    }
    // Every row once, in order.
    QStringList numeros;
    for (const auto& pg : r.pages)
        for (const auto* t : pg.textsOf("QRDBText_NUMERO")) numeros << t->text;
    ASSERT_EQ(numeros.size(), 70);
    EXPECT_EQ(numeros.front(), "1001");
    EXPECT_EQ(numeros.back(), "1070");
}

TEST(Listagem, AnEmptyDataSetPrintsTheHeadersOnly) {
    Pedidos p(0);
    const report::PreparedReport& r = p.listagem.Prepare();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.pages[0].textOf("QRLabel_CLIENTE")->text, "Cliente");
    EXPECT_TRUE(r.pages[0].textsOf("QRDBText_CLIENTE").empty());
    EXPECT_EQ(r.pages[0].textOf("QRSysData2")->text, "1");
}

TEST(Listagem, ThePrintButtonPreviewsTheListing) {
    Pedidos p(40);
    p.tela.dados.Locate("NUMERO", Variant::FromInt(1020));
    std::shared_ptr<const report::PreparedReport> mostrado;
    report::OutputServices s;
    s.runPreview = [&](QDialog& d) {
        if (const report::PreparedReport* r = dynamic_cast<report::TReportPreview&>(d).Viewer()->Report())
            mostrado = std::make_shared<report::PreparedReport>(*r);
    };
    report::ScopedOutputServices servicos(s);
    ImprimeGrid(p.tela.grid, TTipoGrade::tgDBGrid, QStringLiteral("Listagem Pedidos"));
    ASSERT_TRUE(mostrado);
    EXPECT_EQ(mostrado->title, "Visualização");
    EXPECT_TRUE(mostrado->pages[0].findText("Listagem Pedidos"));
    EXPECT_EQ(mostrado->pages[0].textOf("QRDBText_NUMERO")->text, "1001");
    EXPECT_EQ(p.tela.dados.FieldByName("NUMERO")->AsInteger(), 1020);  // the screen's row stays

    // A grid without data shows nothing.
    mostrado.reset();
    ui::TForm form;
    ImprimeGrid(new ui::TDBGrid(&form, QStringLiteral("Vazio")), TTipoGrade::tgDBGrid, QStringLiteral("X"));
    EXPECT_FALSE(mostrado);
}

TEST(Listagem, PdfReadsBackAsTheListing) {
    base::PinnedClock relogio(base::EncodeDate(2024, 6, 10) + 0.5);
    Pedidos p(70, {70, 400, 150, 200});
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("listagem.pdf");
    const int paginas = p.listagem.ExportToPdf(arquivo);
    ASSERT_GE(paginas, 2);
    const QString info = QString::fromUtf8(Ferramenta("pdfinfo", {arquivo}, "poppler-utils"));
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+842(\\.\\d+)? x 595(\\.\\d+)? pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1").arg(paginas))));
    const QStringList texto =
        QString::fromUtf8(Ferramenta("pdftotext", {"-layout", arquivo, "-"}, "poppler-utils")).split(QLatin1Char('\f'));
    ASSERT_GE(texto.size(), paginas);
    EXPECT_TRUE(texto[0].contains("Listagem Pedidos"));
    EXPECT_TRUE(texto[0].contains(QRegularExpression("Pedido\\s+Cliente\\s+Emissão\\s+Valor")));
    EXPECT_TRUE(texto[0].contains(QRegularExpression("1001\\s+Frigorífico Cliente 1\\s+02/06/2024\\s+1\\.234,50")));
    EXPECT_TRUE(texto[0].contains("Emissão: 10/06/2024 12:00:00"));
    EXPECT_TRUE(texto[paginas - 1].contains("1070"));
    EXPECT_TRUE(texto[paginas - 1].contains(QRegularExpression(QStringLiteral("Página:\\s+%1").arg(paginas))));
    if (const QByteArray keep = qgetenv("LISTAGEM_PDF"); !keep.isEmpty()) QFile::copy(arquivo, QString::fromUtf8(keep));
}

// ---------------------------------------------------------------- the company logo

class ListagemLogo : public frameworktest::ErpTest {
protected:
    void logotipo(const char* formato) {
        exec("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')");
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, formato);
        ora::Binds b;
        b.set("LOGO", Variant::FromBlob(bytes));
        exec("UPDATE TORQA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1", b);
    }
};

TEST_F(ListagemLogo, TheCompanyLogoHeadsEveryPage) {
    logotipo("BMP");
    Pedidos p(70);
    const report::PreparedReport& r = p.listagem.Prepare();
    ASSERT_GE(r.pageCount(), 2);
    for (const auto& pg : r.pages) {
        const auto imagens = pg.itemsOf<report::ImageItem>();
        ASSERT_EQ(imagens.size(), 1u);
        EXPECT_EQ(imagens[0]->image.size(), QSize(40, 20));
        EXPECT_NEAR(imagens[0]->target.width(), 120, 0.01);  // stretched over its box
    }
}

TEST_F(ListagemLogo, ABrokenLogoPrintsTheListingWithoutIt) {
    logotipo("PNG");
    Pedidos p(3);
    const report::PreparedReport& r = p.listagem.Prepare();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_TRUE(r.pages[0].itemsOf<report::ImageItem>().empty());
    EXPECT_TRUE(r.pages[0].findText("Listagem Pedidos"));
}

}  // namespace
