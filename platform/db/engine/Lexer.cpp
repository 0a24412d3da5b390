#include "platform/db/engine/Lexer.h"

#include "platform/base/Exceptions.h"

namespace ora {

bool Token::is(const char* keywordOrOp) const {
    if (kind == TokenKind::Identifier) return text.compare(QLatin1String(keywordOrOp), Qt::CaseInsensitive) == 0;
    if (kind == TokenKind::Operator) return text == QLatin1String(keywordOrOp);
    return false;
}

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// msg: "ORA-nnnnn: text"
[[noreturn]] void fail(const char* msg) { throw base::EDatabaseError(QString::fromLatin1(msg), QString(), QByteArray(msg + 4, 5).toInt()); }

}  // namespace

std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    const int n = s.size();
    int i = 0;
    auto push = [&](TokenKind k, QString text, int start) {
        out.push_back(Token{k, std::move(text), start, i - start});
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            while (i < n && s[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            int end = s.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) fail("ORA-01742: comment not terminated properly");
            i = end + 2;
            continue;
        }
        const int start = i;
        // q'[...]' alternative quoting and N'...' national literals
        if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n && s[i + 1] == QLatin1Char('\'')) {
            QChar open = s[i + 2];
            QChar close = open;
            if (open == QLatin1Char('[')) close = QLatin1Char(']');
            else if (open == QLatin1Char('(')) close = QLatin1Char(')');
            else if (open == QLatin1Char('{')) close = QLatin1Char('}');
            else if (open == QLatin1Char('<')) close = QLatin1Char('>');
            int j = i + 3;
            while (j + 1 < n && !(s[j] == close && s[j + 1] == QLatin1Char('\''))) ++j;
            if (j + 1 >= n) fail("ORA-01756: quoted string not properly terminated");
            QString value = s.mid(i + 3, j - (i + 3));
            i = j + 2;
            push(TokenKind::String, value, start);
            continue;
        }
        if ((c == QLatin1Char('n') || c == QLatin1Char('N')) && i + 1 < n && s[i + 1] == QLatin1Char('\'')) ++i;
        if (s[i] == QLatin1Char('\'')) {
            QString value;
            ++i;
            for (;;) {
                if (i >= n) fail("ORA-01756: quoted string not properly terminated");
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) { value += QLatin1Char('\''); i += 2; continue; }
                    ++i;
                    break;
                }
                value += s[i++];
            }
            push(TokenKind::String, value, start);
            continue;
        }
        if (c == QLatin1Char('"')) {
            int end = s.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) fail("ORA-01740: missing double quote in identifier");
            QString value = s.mid(i + 1, end - i - 1);
            if (value.contains(QChar(0))) fail("ORA-00911: invalid character");
            i = end + 1;
            push(TokenKind::QuotedIdentifier, value, start);
            continue;
        }
        if (isIdentStart(c)) {
            while (i < n && isIdentPart(s[i])) ++i;
            push(TokenKind::Identifier, s.mid(start, i - start), start);
            continue;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && s[i].isDigit()) ++i;
            // "1..10" in a FOR loop: the dots belong to the range operator
            if (i < n && s[i] == QLatin1Char('.') && !(i + 1 < n && s[i + 1] == QLatin1Char('.'))) {
                ++i;
                while (i < n && s[i].isDigit()) ++i;
            }
            if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
                int j = i + 1;
                if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit()) ++i;
                }
            }
            push(TokenKind::Number, s.mid(start, i - start), start);
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && (isIdentPart(s[i + 1]))) {
            ++i;
            while (i < n && isIdentPart(s[i])) ++i;
            push(TokenKind::Bind, s.mid(start + 1, i - start - 1), start);
            continue;
        }
        static const char* const twoChar[] = {"||", ":=", "=>", "<=", ">=", "<>", "!=", "^=", "~=", "..", "**"};
        bool matched = false;
        if (i + 1 < n) {
            for (const char* op : twoChar) {
                if (s[i] == QLatin1Char(op[0]) && s[i + 1] == QLatin1Char(op[1])) {
                    i += 2;
                    push(TokenKind::Operator, QString::fromLatin1(op), start);
                    matched = true;
                    break;
                }
            }
        }
        if (matched) continue;
        if (c.isNull()) fail("ORA-00911: invalid character");
        ++i;
        push(TokenKind::Operator, QString(c), start);
    }
    out.push_back(Token{TokenKind::End, QString(), n, 0});
    return out;
}

}  // namespace ora
