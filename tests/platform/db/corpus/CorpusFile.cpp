#include "tests/platform/db/corpus/CorpusFile.h"

#include "platform/base/DateTime.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace corpus {

namespace {

[[noreturn]] void fail(int line, const QString& what) {
    throw FormatError(QStringLiteral("statements file, line %1: %2").arg(line).arg(what).toStdString());
}

base::Variant parseValue(int line, const QString& type, const QString& value) {
    bool ok = false;
    if (type == QLatin1String("int")) {
        const qlonglong v = value.toLongLong(&ok);
        if (ok) return base::Variant::FromInt(v);
    } else if (type == QLatin1String("float")) {
        const double v = value.toDouble(&ok);  // C locale: the file writes "12.5"
        if (ok) return base::Variant::FromFloat(v);
    } else if (type == QLatin1String("text")) {
        return base::Variant::FromText(value);
    } else if (type == QLatin1String("date")) {
        const QDate d = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) return base::Variant::FromDate(base::FromQDate(d));
    } else if (type == QLatin1String("datetime")) {
        const QDateTime dt = QDateTime::fromString(value, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (dt.isValid()) return base::Variant::FromDate(base::FromQDateTime(dt));
    } else if (type == QLatin1String("blob")) {
        const QByteArray bytes = QByteArray::fromHex(value.toLatin1());
        if (!bytes.isEmpty() || value.isEmpty()) return base::Variant::FromBlob(bytes);
    } else {
        fail(line, QStringLiteral("unknown bind type \"%1\"").arg(type));
    }
    fail(line, QStringLiteral("bad %1 value \"%2\"").arg(type, value));
}

// The statement with literals, quoted identifiers and comments blanked out (same length),
// so that the name scanners see only code.
QString codeOnly(const QString& sql) {
    QString out = sql;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != QLatin1Char('\n')) out[k] = QLatin1Char(' ');
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (c == QLatin1Char('\'') && j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            blank(i, j + 1);
            i = j + 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            if (end < 0) end = n;
            blank(i, end);
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

const QRegularExpression& qualifiedName() {
    // A name in one of the ERP's schemas, with one or two further parts.
    static const QRegularExpression re(
        QStringLiteral(R"((?<![\w$#.])(TORQA(?:_[A-Z]+)?)\s*\.\s*([A-Z_][\w$#]*)(?:\s*\.\s*([A-Z_][\w$#]*))?)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

struct NameUse {
    QStringList parts;  // upper-case
    QChar next;         // first non-blank character after the name (null at the end)
    bool statementStart = false;  // the name begins a PL/SQL statement
    bool afterInto = false;       // INSERT INTO / MERGE INTO: a table, even before "("
};

std::vector<NameUse> nameUses(const QString& sql) {
    const QString code = codeOnly(sql);
    std::vector<NameUse> uses;
    auto it = qualifiedName().globalMatch(code);
    static const QRegularExpression statementLead(QStringLiteral(R"((?:^|\bBEGIN|;|\bTHEN|\bELSE|\bLOOP)\s*$)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression intoLead(QStringLiteral(R"(\bINTO\s*$)"), QRegularExpression::CaseInsensitiveOption);
    while (it.hasNext()) {
        const auto m = it.next();
        NameUse use;
        for (int g = 1; g <= 3; ++g)
            if (m.capturedLength(g) > 0) use.parts << m.captured(g).toUpper();
        qsizetype k = m.capturedEnd(0);
        while (k < code.size() && code[k].isSpace()) ++k;
        use.next = k < code.size() ? code[k] : QChar();
        const QString before = code.left(m.capturedStart(0));
        use.statementStart = statementLead.match(before).hasMatch();
        use.afterInto = intoLead.match(before).hasMatch();
        uses.push_back(use);
    }
    return uses;
}

void addOnce(QStringList& list, const QString& name) {
    if (!list.contains(name)) list << name;
}

}  // namespace

std::vector<Entry> parse(const QString& text) {
    std::vector<Entry> entries;
    QSet<QString> ids;
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool inEntry = false;
    bool inText = false;
    QStringList body;
    Entry current;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString& line = lines[i];
        if (!inEntry) {
            if (line.startsWith(QLatin1String("--@ "))) {
                const QStringList head = line.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (head.size() != 2) fail(lineNo, QStringLiteral("expected \"--@ <id> <kind>\""));
                if (head[1] != QLatin1String("sql") && head[1] != QLatin1String("plsql"))
                    fail(lineNo, QStringLiteral("unknown kind \"%1\"").arg(head[1]));
                if (ids.contains(head[0])) fail(lineNo, QStringLiteral("duplicate id \"%1\"").arg(head[0]));
                ids.insert(head[0]);
                current = Entry{};
                current.id = head[0];
                current.kind = head[1];
                current.line = lineNo;
                body.clear();
                inEntry = true;
                inText = false;
            } else if (line.startsWith(QLatin1String("--@"))) {
                fail(lineNo, QStringLiteral("directive outside an entry"));
            } else if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("--"))) {
                fail(lineNo, QStringLiteral("text outside an entry"));
            }
            continue;
        }
        if (line == QLatin1String("--@end")) {
            if (body.isEmpty() || body.join(QString()).trimmed().isEmpty())
                fail(lineNo, QStringLiteral("entry \"%1\" has no text").arg(current.id));
            current.text = body.join(QLatin1Char('\n'));
            entries.push_back(current);
            inEntry = false;
            continue;
        }
        if (!inText && line.startsWith(QLatin1String("--@bind "))) {
            const QString rest = line.mid(8);
            const qsizetype s1 = rest.indexOf(QLatin1Char(' '));
            const qsizetype s2 = s1 < 0 ? -1 : rest.indexOf(QLatin1Char(' '), s1 + 1);
            if (s1 < 0) fail(lineNo, QStringLiteral("expected \"--@bind <:NAME> <type> <value>\""));
            QString name = rest.left(s1);
            const QString type = s2 < 0 ? rest.mid(s1 + 1) : rest.mid(s1 + 1, s2 - s1 - 1);
            const QString value = s2 < 0 ? QString() : rest.mid(s2 + 1);
            if (!name.startsWith(QLatin1Char(':')) || name.size() < 2)
                fail(lineNo, QStringLiteral("bind name must start with ':'"));
            if (type == QLatin1String("numbers")) {
                std::vector<base::Variant> elements;
                for (const QString& e : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    elements.push_back(parseValue(lineNo, QStringLiteral("float"), e));
                current.numberLists.emplace_back(name.mid(1).toUpper(), std::move(elements));
                continue;
            }
            current.binds.emplace_back(name.mid(1).toUpper(), parseValue(lineNo, type, value));
            continue;
        }
        if (!inText && line.startsWith(QLatin1String("--@norun"))) {
            current.noRunReason = line.mid(8).trimmed();
            if (current.noRunReason.isEmpty()) fail(lineNo, QStringLiteral("--@norun needs a reason"));
            continue;
        }
        if (!inText && line.startsWith(QLatin1String("--@expect "))) {
            static const QRegularExpression code(QStringLiteral(R"(^ORA-(\d{5})$)"));
            const auto m = code.match(line.mid(10).trimmed());
            if (!m.hasMatch()) fail(lineNo, QStringLiteral("expected \"--@expect ORA-nnnnn\""));
            current.expectedOraCode = m.captured(1).toInt();
            continue;
        }
        if (!inText && line.startsWith(QLatin1String("--@engine"))) {
            current.pendingEngine = line.mid(9).trimmed();
            if (current.pendingEngine.isEmpty()) fail(lineNo, QStringLiteral("--@engine needs the construct"));
            continue;
        }
        if (line.startsWith(QLatin1String("--@"))) fail(lineNo, QStringLiteral("unexpected directive"));
        inText = true;
        body << line;
    }
    if (inEntry) fail(lines.size(), QStringLiteral("entry \"%1\" lacks --@end").arg(current.id));
    return entries;
}

std::vector<Entry> load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FormatError(QStringLiteral("cannot read %1").arg(path).toStdString());
    return parse(QString::fromUtf8(file.readAll()));
}

QStringList bindNames(const QString& sql) {
    const QString code = codeOnly(sql);
    QStringList names;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (code[i] != QLatin1Char(':')) continue;
        if (i > 0 && code[i - 1] == QLatin1Char(':')) continue;                 // second colon of "::"
        if (i + 1 < n && (code[i + 1] == QLatin1Char(':') || code[i + 1] == QLatin1Char('='))) continue;
        qsizetype j = i + 1;
        while (j < n && (code[j].isLetterOrNumber() || code[j] == QLatin1Char('_') || code[j] == QLatin1Char('$') ||
                         code[j] == QLatin1Char('#')))
            ++j;
        if (j > i + 1) addOnce(names, code.mid(i + 1, j - i - 1).toUpper());
        i = j - 1;
    }
    return names;
}

QStringList tableNames(const QString& sql) {
    QStringList names;
    for (const NameUse& use : nameUses(sql)) {
        if (use.parts.size() != 2) continue;
        if (use.next == QLatin1Char('(') && !use.afterInto) continue;            // a function
        if (use.next == QLatin1Char(';') && use.statementStart) continue;         // a procedure call
        addOnce(names, use.parts.join(QLatin1Char('.')));
    }
    return names;
}

QStringList sequenceNames(const QString& sql) {
    QStringList names;
    for (const NameUse& use : nameUses(sql))
        if (use.parts.size() == 3 && (use.parts[2] == QLatin1String("NEXTVAL") || use.parts[2] == QLatin1String("CURRVAL")))
            addOnce(names, use.parts[0] + QLatin1Char('.') + use.parts[1]);
    return names;
}

QStringList routineNames(const QString& sql) {
    QStringList names;
    for (const NameUse& use : nameUses(sql)) {
        if (use.parts.size() == 3) {
            if (use.parts[2] == QLatin1String("NEXTVAL") || use.parts[2] == QLatin1String("CURRVAL")) continue;
            addOnce(names, use.parts.join(QLatin1Char('.')));
        } else if ((use.next == QLatin1Char('(') && !use.afterInto) || (use.next == QLatin1Char(';') && use.statementStart)) {
            addOnce(names, use.parts.join(QLatin1Char('.')));
        }
    }
    return names;
}

}  // namespace corpus
