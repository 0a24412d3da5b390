#include "tests/platform/print/GoldenFile.h"

#include "platform/print/Dump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace printtest {

namespace {

bool updateRequested() {
    const char* v = std::getenv("UPDATE_GOLDEN");
    return v && std::strcmp(v, "1") == 0;
}

bool writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = text.toUtf8();
    return f.write(bytes) == bytes.size();
}

}  // namespace

::testing::AssertionResult MatchesGoldenFile(const QString& actual, const QString& goldenPath) {
    QFile f(goldenPath);
    const bool exists = f.exists();
    QString expected;
    if (exists) {
        if (!f.open(QIODevice::ReadOnly))
            return ::testing::AssertionFailure() << "cannot read golden file " << goldenPath.toStdString();
        expected = QString::fromUtf8(f.readAll());
    }
    if (exists && expected == actual) return ::testing::AssertionSuccess();

    if (updateRequested()) {
        if (!writeFile(goldenPath, actual))
            return ::testing::AssertionFailure() << "cannot write golden file " << goldenPath.toStdString();
        return ::testing::AssertionSuccess() << "golden file written: " << goldenPath.toStdString();
    }
    if (!exists) {
        return ::testing::AssertionFailure()
               << "golden file missing: " << goldenPath.toStdString()
               << " (run with UPDATE_GOLDEN=1 to write it, then review it)\n--- actual ---\n"
               << actual.toStdString();
    }

    const QStringList exp = expected.split(QLatin1Char('\n'));
    const QStringList act = actual.split(QLatin1Char('\n'));
    qsizetype first = 0;
    while (first < exp.size() && first < act.size() && exp[first] == act[first]) ++first;
    qsizetype differing = 0;
    for (qsizetype i = 0; i < std::max(exp.size(), act.size()); ++i) {
        if (i >= exp.size() || i >= act.size() || exp[i] != act[i]) ++differing;
    }
    const QString actualPath = QDir::current().absoluteFilePath(QFileInfo(goldenPath).fileName() + QStringLiteral(".actual"));
    writeFile(actualPath, actual);
    auto lineAt = [](const QStringList& l, qsizetype i) {
        return i < l.size() ? l[i].toStdString() : std::string("<end of text>");
    };
    return ::testing::AssertionFailure()
           << "differs from golden file " << goldenPath.toStdString() << " at line " << first + 1 << " ("
           << differing << " differing lines)\n  expected: " << lineAt(exp, first)
           << "\n  actual:   " << lineAt(act, first) << "\nactual text written to " << actualPath.toStdString()
           << " (UPDATE_GOLDEN=1 rewrites the golden file)";
}

::testing::AssertionResult MatchesGoldenDump(const print::Job& job, const QString& goldenPath) {
    return MatchesGoldenFile(print::CanonicalDump(job), goldenPath);
}

}  // namespace printtest
