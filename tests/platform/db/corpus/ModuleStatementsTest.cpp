// Every statement the module writes is in the corpus, so the corpus test runs what the module
// runs. The module's sources are read as text: each string literal that starts a statement
// (SELECT, INSERT, UPDATE, DELETE, MERGE, WITH, BEGIN, DECLARE followed by more text) must
// stand in some corpus entry, white space folded; a "%1" of a formatted text stands for
// anything. A statement built around a spliced name ("SELECT " + campo + ...) starts with a
// lone keyword and is left to the entries that hold a representative value.
#include "tests/platform/db/corpus/CorpusFile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString folded(const QString& text) { return text.simplified(); }

// The C++ escapes a statement uses.
QString unescaped(const QString& literal) {
    QString out;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] != QLatin1Char('\\') || i + 1 == literal.size()) {
            out += literal[i];
            continue;
        }
        const QChar e = literal[++i];
        out += e == QLatin1Char('n') ? QChar(u'\n') : e == QLatin1Char('t') ? QChar(u'\t') : e;
    }
    return out;
}

// The pieces between "%1", "%2", ... must appear in this order.
bool standsIn(const QString& text, const QStringList& pieces) {
    qsizetype at = 0;
    for (const QString& piece : pieces) {
        const QString p = piece.trimmed();
        if (p.isEmpty()) continue;
        at = text.indexOf(p, at);
        if (at < 0) return false;
        at += p.size();
    }
    return true;
}

struct Statement {
    QString file;
    int line;
    QString text;
};

std::vector<Statement> moduleStatements() {
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression start(
        QStringLiteral(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|MERGE|WITH|BEGIN|DECLARE)\s+\S)"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<Statement> found;
    QDirIterator it(QStringLiteral(MODULE_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        int number = 0;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            ++number;
            if (line.trimmed().startsWith(QLatin1String("//"))) continue;
            for (auto m = literal.globalMatch(line); m.hasNext();) {
                const QString text = unescaped(m.next().captured(1));
                if (start.match(text).hasMatch()) found.push_back({path, number, text});
            }
        }
    }
    return found;
}

TEST(ModuleStatements, EveryStatementOfTheModuleIsInTheCorpus) {
    QStringList corpus;
    for (const corpus::Entry& e : corpus::load(QStringLiteral(CORPUS_FILE))) corpus << folded(e.text);
    const std::vector<Statement> statements = moduleStatements();
    ASSERT_GT(statements.size(), 20u) << "the module's sources were not found in " MODULE_SOURCE_DIR;
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const Statement& s : statements) {
        const QStringList pieces = folded(s.text).split(placeholder);
        const bool present = std::any_of(corpus.begin(), corpus.end(), [&](const QString& c) { return standsIn(c, pieces); });
        EXPECT_TRUE(present) << s.file.toStdString() << ":" << s.line << ": not in the corpus: " << s.text.toStdString();
    }
}

}  // namespace
