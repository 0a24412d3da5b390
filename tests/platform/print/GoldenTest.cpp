// The golden-file helper, and a golden page of a form-like job.
#include "tests/platform/print/GoldenFile.h"

#include "platform/print/TextPrinter.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace print;

namespace {

// The environment variable set for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.isEmpty()) unsetenv(name_);
        else setenv(name_, old_.constData(), 1);
    }

private:
    const char* name_;
    QByteArray old_;
};

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TEST(GoldenFile, MissingFileFailsUnlessAnUpdateIsAsked) {
    ScopedEnv noUpdate("UPDATE_GOLDEN", "0");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/page.txt"));
    const auto missing = printtest::MatchesGoldenFile(QStringLiteral("abc\n"), path);
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("golden file missing"), std::string::npos);
    EXPECT_FALSE(QFile::exists(path));

    {
        ScopedEnv update("UPDATE_GOLDEN", "1");
        EXPECT_TRUE(printtest::MatchesGoldenFile(QStringLiteral("abc\n"), path));
    }
    EXPECT_EQ(readAll(path), QStringLiteral("abc\n"));
    EXPECT_TRUE(printtest::MatchesGoldenFile(QStringLiteral("abc\n"), path));
}

TEST(GoldenFile, DifferenceNamesTheFirstDifferingLine) {
    ScopedEnv noUpdate("UPDATE_GOLDEN", "0");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("one\ntwo\nthree\n");
    }
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto result = printtest::MatchesGoldenFile(QStringLiteral("one\n2\nthree\n"), path);
    QDir::setCurrent(oldCwd);
    EXPECT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("at line 2 (1 differing lines)"), std::string::npos) << message;
    EXPECT_NE(message.find("expected: two"), std::string::npos) << message;
    EXPECT_NE(message.find("actual:   2"), std::string::npos) << message;
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("page.txt.actual"))), QStringLiteral("one\n2\nthree\n"));
    // The golden file itself is left alone.
    EXPECT_EQ(readAll(path), QStringLiteral("one\ntwo\nthree\n"));
}

// A guide-like page of the 136-column form: items, a row of asterisks in the normal pitch,
// voided observation lines, a footer with a year past the last column, and a second page.
TEST(GoldenPages, FormLikeJob) {
    TRDprint p;
    p.TamanhoQteLinhas = 44;
    p.TamanhoQteColunas = 136;
    p.FonteTamanhoPadrao = S17cpp;
    p.Acentuacao = SemAcento;
    p.Abrir();
    const struct {
        const char* descricao;
        const char* peso;
        const char* volume;
        const char* natureza;
    } items[] = {
        {"CARNE BOVINA CONGELADA - DIANTEIRO", "      1.234,500", "    10,00", "CAIXAS"},
        {"MIÚDOS BOVINOS - FÍGADO", "        250,000", "     5,00", "CAIXAS"},
        {"SEBO INDUSTRIAL (NÃO COMESTÍVEL)", "      3.000,000", "     1,00", "BAG"},
    };
    int line = 12;
    for (const auto& it : items) {
        p.ImpF(line, 5, QString::fromUtf8(it.descricao), {comp17});
        p.ImpF(line, 76, QString::fromUtf8(it.peso), {comp17});
        p.ImpF(line, 96, QString::fromUtf8(it.volume), {comp17});
        p.ImpF(line, 115, QString::fromUtf8(it.natureza), {comp17});
        ++line;
    }
    p.ImpF(line++, 5, QString(74, QLatin1Char('*')), {normal});
    p.ImpF(line++, 5, QStringLiteral("OBS:Temperatura de -18ºC, lacre nº 4471").leftJustified(126, QLatin1Char('X')), {comp17});
    p.ImpF(line++, 5, QString(126, QLatin1Char('X')), {comp17});
    p.ImpF(27, 18, QStringLiteral("000123"), {comp17});
    p.ImpF(27, 76, QStringLiteral("      4.484,500"), {comp17});
    p.ImpF(31, 28, QStringLiteral("CARIMBO OFICIAL"), {comp17});
    p.ImpF(39, 72, QStringLiteral("SÃO PAULO - SP"), {comp17});
    p.ImpF(39, 98, QStringLiteral("07"), {normal});
    p.ImpF(39, 110, QStringLiteral("março"), {normal});
    p.ImpF(39, 150, QStringLiteral("2025"), {normal});
    p.Novapagina();
    p.ImpF(12, 5, QStringLiteral("CONTINUAÇÃO"), {negrito, comp17});
    p.Fechar();

    EXPECT_TRUE(printtest::MatchesGoldenDump(p.RecordedJob(), QStringLiteral(PRINT_TEST_DATA "/form_like_job.txt")));
}
