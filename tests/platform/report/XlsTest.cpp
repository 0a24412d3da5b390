// XLS export, written by our writer and read back by an independent reader (Python's xlrd
// from Debian's python3-xlrd, through xls_dump.py).
#include "platform/base/Exceptions.h"
#include "platform/report/Xls.h"
#include "tests/platform/report/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;
using namespace report_test;

namespace {

const char* const kPython = "/usr/bin/python3";

QJsonObject readBack(const QString& file, bool summary = false) {
    QProcess p;
    QStringList args{QStringLiteral(XLS_DUMP_SCRIPT), file};
    if (summary) args << QStringLiteral("--summary");
    p.start(QString::fromLatin1(kPython), args);
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        ADD_FAILURE() << "xlrd could not read " << file.toStdString() << ": "
                      << p.readAllStandardError().toStdString() << " (apt package python3-xlrd)";
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// "row,col type value [format]" for each cell of a sheet.
QStringList cells(const QJsonObject& sheet) {
    QStringList out;
    for (const QJsonValue& v : sheet.value(QStringLiteral("cells")).toArray()) {
        const QJsonArray c = v.toArray();
        QString value = c[3].isString() ? c[3].toString() : QString::number(c[3].toDouble(), 'g', 15);
        QString line = QStringLiteral("%1,%2 %3 %4").arg(c[0].toInt()).arg(c[1].toInt()).arg(c[2].toString(), value);
        if (c[4].toString() != QLatin1String("General")) line += QStringLiteral(" [") + c[4].toString() + QLatin1Char(']');
        if (c[5].toBool()) line += QStringLiteral(" bold");
        out << line;
    }
    return out;
}

TEST(Xls, EveryTypeWithNullsAccentsAndTextOutsideLatin1) {
    MemoryDataSet ds({{"NOME"}, {"QTD", db::TFieldType::ftInteger}, {"VALOR", db::TFieldType::ftFloat},
                      {"EMISSAO", db::TFieldType::ftDate}, {"ATIVO", db::TFieldType::ftBoolean}},
                     {{T("Açougue São João"), I(3), F(1234.5), D(46097), Variant::FromBool(true)},
                      {T("Пельмени 餃子"), Variant(), Variant(), Variant(), Variant::FromBool(false)},
                      {Variant(), I(-7), F(0.125), D(10), Variant()}});
    ds.Open();
    ds.FieldByName("VALOR")->DisplayFormat = QStringLiteral(",0.00");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pedidos.xls"));
    std::vector<SpreadsheetColumn> cols{{"NOME", "Cliente", true, {}},
                                        {"QTD", "Qtde", true, {}},
                                        {"VALOR", "Valor", true, {}},
                                        {"EMISSAO", "Emissão", true, {}},
                                        {"ATIVO", "Ativo", true, {}},
                                        {"NOME", "Oculta", false, {}}};
    EXPECT_EQ(WriteXls(ds, cols, file), 3);
    const QJsonObject book = readBack(file);
    EXPECT_EQ(book.value("codepage").toInt(), 1200);
    const QJsonArray sheets = book.value("sheets").toArray();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].toObject().value("name").toString(), "Planilha1");
    EXPECT_EQ(cells(sheets[0].toObject()),
              (QStringList{"0,0 text Cliente bold", "0,1 text Qtde bold", "0,2 text Valor bold",
                           "0,3 text Emissão bold", "0,4 text Ativo bold",
                           "1,0 text Açougue São João", "1,1 number 3 [0]", "1,2 number 1234.5 [#,##0.00]",
                           "1,3 date 46097 [dd/mm/yyyy]", "1,4 boolean 1",
                           "2,0 text Пельмени 餃子", "2,4 boolean 0",
                           "3,1 number -7 [0]", "3,2 number 0.125 [#,##0.00]",
                           "3,3 text 09/01/1900"}));  // before 1 March 1900: as text
}

TEST(Xls, ASharedStringTablePastOneRecordSplitsAStringWithItsOptionByte) {
    std::vector<std::vector<Variant>> rows;
    // distinct strings of 1000 characters, some wide: the table runs over several records and
    // strings are cut at the record boundaries
    for (int i = 0; i < 40; ++i) {
        const QChar ch = i % 3 == 0 ? QChar(0x0416) : QChar(u'a' + i % 26);
        rows.push_back({Variant::FromText(QString::number(i) + QString(1000, ch))});
    }
    MemoryDataSet ds({{"TEXTO"}}, rows);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("longos.xls"));
    WriteXls(ds, {}, file);
    const QStringList got = cells(readBack(file).value("sheets").toArray()[0].toObject());
    ASSERT_EQ(got.size(), 41);
    for (int i = 0; i < 40; ++i) {
        const QChar ch = i % 3 == 0 ? QChar(0x0416) : QChar(u'a' + i % 26);
        EXPECT_EQ(got[i + 1], QStringLiteral("%1,0 text ").arg(i + 1) + QString::number(i) + QString(1000, ch)) << i;
    }
}

TEST(Xls, SeventyThousandRowsGoOnInASecondSheetWithTheHeader) {
    std::vector<Column> columns;
    for (int c = 0; c < 10; ++c) columns.push_back({QStringLiteral("C%1").arg(c), db::TFieldType::ftFloat});
    std::vector<std::vector<Variant>> rows(70000);
    for (int r = 0; r < 70000; ++r)
        for (int c = 0; c < 10; ++c) rows[size_t(r)].push_back(F(r * 10 + c));
    MemoryDataSet ds(columns, rows);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grande.xls"));
    EXPECT_EQ(WriteXls(ds, {}, file), 70000);
    EXPECT_GT(QFileInfo(file).size(), 109 * 128 * 512);  // more FAT than the header holds: DIFAT
    const QJsonArray sheets = readBack(file, true).value("sheets").toArray();
    ASSERT_EQ(sheets.size(), 2);
    const QJsonObject a = sheets[0].toObject(), b = sheets[1].toObject();
    EXPECT_EQ(a.value("name").toString(), "Planilha1");
    EXPECT_EQ(a.value("rows").toInt(), 65536);
    EXPECT_EQ(b.value("name").toString(), "Planilha2");
    EXPECT_EQ(b.value("rows").toInt(), 70000 - 65535 + 1);
    const QStringList last = cells(b);
    EXPECT_EQ(last.first(), "0,0 text C0 bold");
    EXPECT_EQ(last.last(), "4465,9 number 699999");
    EXPECT_EQ(cells(a)[10], "1,0 number 0");
}

TEST(Xls, ARowFilterWritesTheChosenRecordsWithoutGaps) {
    MemoryDataSet ds({{"NOME"}, {"QTD", db::TFieldType::ftInteger}},
                     {{T("Alfa"), I(1)}, {T("Beta"), I(2)}, {T("Gama"), I(3)}, {T("Delta"), I(4)}});
    ds.Open();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("filtrado.xls"));
    const SpreadsheetRowFilter pares = [](db::TDataSet& d) { return d.FieldByName("QTD")->Value().toInt() % 2 == 0; };
    EXPECT_EQ(WriteXls(ds, {}, file, QStringLiteral("Planilha1"), pares), 2);
    EXPECT_EQ(cells(readBack(file).value("sheets").toArray()[0].toObject()),
              (QStringList{"0,0 text NOME bold", "0,1 text QTD bold", "1,0 text Beta", "1,1 number 2 [0]",
                           "2,0 text Delta", "2,1 number 4 [0]"}));
}

TEST(Xls, ATinyFileAndTheRefusals) {
    MemoryDataSet ds({{"A"}}, {});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vazio.xls"));
    EXPECT_EQ(WriteXls(ds, {}, file), 0);
    EXPECT_EQ(QFileInfo(file).size(), 512 * (1 + 8 + 1 + 1));  // header, 4096 bytes of stream, directory, FAT
    EXPECT_EQ(cells(readBack(file).value("sheets").toArray()[0].toObject()), (QStringList{"0,0 text A bold"}));

    // more than 256 columns: refused before anything is written; a former file stays
    std::vector<Column> many;
    for (int c = 0; c < 257; ++c) many.push_back({QStringLiteral("C%1").arg(c)});
    MemoryDataSet wide(many, {});
    EXPECT_THROW(WriteXls(wide, {}, file), base::Exception);
    EXPECT_EQ(cells(readBack(file).value("sheets").toArray()[0].toObject()), (QStringList{"0,0 text A bold"}));
    // a column naming no field: nothing left behind
    const QString other = dir.filePath(QStringLiteral("outro.xls"));
    EXPECT_THROW(WriteXls(ds, {{"NAO_EXISTE", "", true, {}}}, other), base::Exception);
    EXPECT_FALSE(QFileInfo::exists(other));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"vazio.xls"}));
}

}  // namespace
