// XLSX export, written and read back from the package's XML.
#include "platform/base/Exceptions.h"
#include "platform/report/Spreadsheet.h"
#include "tests/platform/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

using namespace report;
using namespace report_test;

namespace {

QByteArray unzipEntry(const QString& file, const QString& entry) {
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty()) {
        ADD_FAILURE() << "unzip is not installed (apt package unzip)";
        return {};
    }
    QProcess p;
    p.start(unzip, {"-p", file, entry});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "unzip failed for " << entry.toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

struct Cell {
    QString type;    // t attribute: "inlineStr", "s", "b" or empty for numbers
    QString value;   // the number, or the text
    QString format;  // the number format of its style ("General" when none)
};

// The cells of the first sheet by reference ("A1"), with their number formats resolved.
struct Sheet {
    std::map<QString, Cell> cells;
    std::vector<double> columnWidths;
    QString name;
};

Sheet readBack(const QString& file) {
    Sheet sheet;
    // Styles: cellXfs index -> numFmtId -> format code.
    std::map<int, QString> codes = {{0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {14, "mm-dd-yy"}};
    std::vector<int> xfs;
    QXmlStreamReader styles(unzipEntry(file, "xl/styles.xml"));
    bool inCellXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement() && styles.name() == u"numFmt")
            codes[styles.attributes().value("numFmtId").toInt()] = styles.attributes().value("formatCode").toString();
        if (styles.isStartElement() && styles.name() == u"cellXfs") inCellXfs = true;
        if (styles.isEndElement() && styles.name() == u"cellXfs") inCellXfs = false;
        if (inCellXfs && styles.isStartElement() && styles.name() == u"xf")
            xfs.push_back(styles.attributes().value("numFmtId").toInt());
    }
    QXmlStreamReader wb(unzipEntry(file, "xl/workbook.xml"));
    while (!wb.atEnd())
        if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet")
            sheet.name = wb.attributes().value("name").toString();

    QXmlStreamReader xml(unzipEntry(file, "xl/worksheets/sheet1.xml"));
    QString ref;
    Cell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"col")
            sheet.columnWidths.push_back(xml.attributes().value("width").toDouble());
        if (xml.isStartElement() && xml.name() == u"c") {
            ref = xml.attributes().value("r").toString();
            cell = Cell{xml.attributes().value("t").toString(), {}, "General"};
            const int s = xml.attributes().value("s").toInt();
            if (s >= 0 && s < int(xfs.size())) cell.format = codes[xfs[size_t(s)]];
        }
        if (xml.isStartElement() && (xml.name() == u"v" || xml.name() == u"t")) cell.value = xml.readElementText();
        if (xml.isEndElement() && xml.name() == u"c") sheet.cells[ref] = cell;
    }
    return sheet;
}

MemoryDataSet orders() {
    return MemoryDataSet({{"PEDIDO", db::TFieldType::ftInteger},
                      {"CLIENTE"},
                      {"VALOR", db::TFieldType::ftFloat},
                      {"EMISSAO", db::TFieldType::ftDate},
                      {"ALTERADO", db::TFieldType::ftDateTime},
                      {"INTERNO"}},
                     {{I(1001), T("Açougue São João"), F(1234.5), D(base::EncodeDate(2024, 3, 5)),
                       D(base::EncodeDate(2024, 3, 5) + base::EncodeTime(12, 0, 0)), T("x")},
                      {I(1002), T("Mercado <B&C>"), Variant(), D(base::EncodeDate(2024, 3, 6)), Variant(), T("y")}});
}

}  // namespace

TEST(Spreadsheet, XlsxHasHeaderRowAndTypedCells) {
    MemoryDataSet ds = orders();
    ds.Open();
    ds.FieldByName("CLIENTE")->DisplayLabel = "Cliente";
    ds.FieldByName("VALOR")->DisplayFormat = "###,##0.00";
    ds.Last();
    std::vector<SpreadsheetColumn> cols = ColumnsOf(ds);
    cols[5].Visible = false;  // INTERNO
    cols[0].Caption = "Pedido";

    QTemporaryDir dir;
    const QString file = dir.filePath("pedidos.xlsx");
    EXPECT_EQ(WriteXlsx(ds, cols, file, "Relatório"), 2);
    EXPECT_EQ(ds.RecNo(), 2);  // the caller's record
    EXPECT_FALSE(ds.ControlsDisabled());

    const Sheet s = readBack(file);
    EXPECT_EQ(s.name, "Relatório");
    const std::vector<std::pair<QString, QString>> header = {
        {"A1", "Pedido"}, {"B1", "Cliente"}, {"C1", "VALOR"}, {"D1", "EMISSAO"}, {"E1", "ALTERADO"}};
    for (const auto& [ref, text] : header) {
        ASSERT_TRUE(s.cells.count(ref)) << ref.toStdString();
        EXPECT_EQ(s.cells.at(ref).value, text) << ref.toStdString();
        EXPECT_NE(s.cells.at(ref).type, "") << "headers are text";
    }
    EXPECT_FALSE(s.cells.count("F1"));  // the hidden column is left out

    struct Expect {
        const char* ref;
        bool number;
        const char* value;
        const char* format;
    };
    const Expect cells[] = {
        {"A2", true, "1001", "0"},
        {"B2", false, "Açougue São João", "General"},
        {"C2", true, "1234.5", "#,##0.00"},
        {"D2", true, "45356", "dd/mm/yyyy"},  // 05/03/2024 as a serial date
        {"E2", true, "45356.5", "dd/mm/yyyy hh:mm:ss"},
        {"B3", false, "Mercado <B&C>", "General"},
        {"D3", true, "45357", "dd/mm/yyyy"},
    };
    for (const Expect& e : cells) {
        SCOPED_TRACE(e.ref);
        ASSERT_TRUE(s.cells.count(e.ref));
        const Cell& c = s.cells.at(e.ref);
        EXPECT_EQ(c.type.isEmpty(), e.number);
        EXPECT_EQ(c.value, QString::fromUtf8(e.value));
        EXPECT_EQ(c.format, QString::fromUtf8(e.format));
    }
    EXPECT_FALSE(s.cells.count("C3"));  // null: no cell
    EXPECT_FALSE(s.cells.count("E3"));
    ASSERT_EQ(s.columnWidths.size(), 5u);
    EXPECT_GE(s.columnWidths[1], QString("Açougue São João").size());
}

TEST(Spreadsheet, EmptyDataSetWritesOnlyTheHeader) {
    MemoryDataSet ds({{"A"}, {"B", db::TFieldType::ftFloat}}, {});
    QTemporaryDir dir;
    EXPECT_EQ(WriteXlsx(ds, {}, dir.filePath("vazio.xlsx")), 0);  // no list: every field
    const Sheet s = readBack(dir.filePath("vazio.xlsx"));
    EXPECT_EQ(s.name, "Planilha1");
    EXPECT_EQ(s.cells.size(), 2u);
    EXPECT_EQ(s.cells.at("B1").value, "B");
}

TEST(Spreadsheet, ErrorsNameTheProblem) {
    MemoryDataSet ds = orders();
    QTemporaryDir dir;
    struct Case {
        const char* name;
        std::vector<SpreadsheetColumn> columns;
        QString file;
        QString sheet;
        const char* message;
    };
    const Case cases[] = {
        {"unknown field", {{"NOPE", "", true, ""}}, dir.filePath("a.xlsx"), "Planilha1", "NOPE"},
        {"sheet name with a slash", ColumnsOf(ds), dir.filePath("b.xlsx"), "a/b", "sheet name"},
        {"sheet name too long", ColumnsOf(ds), dir.filePath("c.xlsx"), QString(32, 'x'), "sheet name"},
        {"folder that does not exist", ColumnsOf(ds), "/nonexistent-dir/x.xlsx", "Planilha1", "/nonexistent-dir/x.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            WriteXlsx(ds, c.columns, c.file, c.sheet);
            ADD_FAILURE() << "expected an error";
        } catch (const base::Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << e.Message().toStdString();
        }
    }
}

TEST(Spreadsheet, NumberAndDateFormatsFromClassicMasks) {
    const std::vector<std::pair<QString, QString>> numbers = {
        {"###,##0.00", "#,##0.00"},
        {",0.000", "#,##0.000"},
        {"#,##0", "#,##0"},
        {"0.00", "0.00"},
        {"00", "00"},
        {"#.##", "#.##"},
        {"'R$ '#,##0.00", "\"R$ \"#,##0.00"},
        {"#,##0.00;(#,##0.00)", "#,##0.00;\"(\"#,##0.00\")\""},
        {"0.00E+00", "0.00E+00"},
        {"", ""},
    };
    for (const auto& [mask, excel] : numbers) EXPECT_EQ(SpreadsheetNumberFormat(mask), excel) << mask.toStdString();
    const std::vector<std::pair<QString, QString>> dates = {
        {"dd/mm/yyyy", "dd/mm/yyyy"},
        {"dd/mm/yyyy hh:nn:ss", "dd/mm/yyyy hh:mm:ss"},
        {"hh:nn", "hh:mm"},
        {"dd 'de' mmmm", "dd \"de\" mmmm"},
        {"hh:nn am/pm", "hh:mm AM/PM"},
    };
    for (const auto& [mask, excel] : dates) EXPECT_EQ(SpreadsheetDateFormat(mask), excel) << mask.toStdString();
}

// A failed export leaves no partial file beside the name, and a former file as it was.
TEST(Spreadsheet, AFailedXlsxLeavesTheFormerFile) {
    MemoryDataSet ds({{"A"}}, {{T("x")}});
    QTemporaryDir dir;
    const QString file = dir.filePath("antigo.xlsx");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("former");
    }
    EXPECT_THROW(WriteXlsx(ds, {}, file, QStringLiteral("bad[name]")), base::Exception);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "former");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"antigo.xlsx"});
}
