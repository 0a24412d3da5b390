#include "platform/db/FilterExpression.h"

#include "platform/base/Exceptions.h"

#include <vector>

namespace db {

using base::Variant;

struct FilterExpression::Node {
    enum Kind { And, Or, Not, Compare, IsNull, IsNotNull } kind;
    std::unique_ptr<Node> left, right;
    QString field;
    QString op;
    Variant literal;
    bool literalIsField = false;
    QString otherField;
};

namespace {

struct Tok {
    enum K { Name, Str, Num, Op, LParen, RParen, End } k;
    QString text;
};

std::vector<Tok> lex(const QString& s) {
    std::vector<Tok> out;
    int i = 0, n = s.size();
    while (i < n) {
        QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        if (c == QLatin1Char('(')) { out.push_back({Tok::LParen, "("}); ++i; continue; }
        if (c == QLatin1Char(')')) { out.push_back({Tok::RParen, ")"}); ++i; continue; }
        if (c == QLatin1Char('\'')) {
            QString v;
            ++i;
            for (;;) {
                if (i >= n) throw base::Exception(QStringLiteral("Filtro inválido: texto sem fim em \"%1\"").arg(s));
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) { v += QLatin1Char('\''); i += 2; continue; }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            out.push_back({Tok::Str, v});
            continue;
        }
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && i + 1 < n && s[i + 1].isDigit())) {
            int j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.'))) ++j;
            out.push_back({Tok::Num, s.mid(i, j - i)});
            i = j;
            continue;
        }
        if (c == QLatin1Char('[')) {
            int j = s.indexOf(QLatin1Char(']'), i);
            if (j < 0) throw base::Exception(QStringLiteral("Filtro inválido: \"%1\"").arg(s));
            out.push_back({Tok::Name, s.mid(i + 1, j - i - 1)});
            i = j + 1;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_') || s[j] == QLatin1Char('.'))) ++j;
            out.push_back({Tok::Name, s.mid(i, j - i)});
            i = j;
            continue;
        }
        static const char* ops[] = {"<>", "<=", ">=", "!=", "=", "<", ">"};
        bool ok = false;
        for (const char* op : ops) {
            QLatin1String o(op);
            if (s.mid(i, o.size()) == o) {
                out.push_back({Tok::Op, QString(o)});
                i += o.size();
                ok = true;
                break;
            }
        }
        if (!ok) throw base::Exception(QStringLiteral("Filtro inválido: caractere '%1' em \"%2\"").arg(c).arg(s));
    }
    out.push_back({Tok::End, {}});
    return out;
}

class Parser {
public:
    Parser(const QString& text) : text_(text), toks_(lex(text)) {}
    std::unique_ptr<FilterExpression::Node> parse() {
        auto n = parseOr();
        if (toks_[pos_].k != Tok::End) fail();
        return n;
    }

private:
    using NodeP = std::unique_ptr<FilterExpression::Node>;
    [[noreturn]] void fail() { throw base::Exception(QStringLiteral("Filtro inválido: \"%1\"").arg(text_)); }
    bool kw(const char* w) {
        if (toks_[pos_].k == Tok::Name && toks_[pos_].text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) {
            ++pos_;
            return true;
        }
        return false;
    }
    NodeP parseOr() {
        NodeP l = parseAnd();
        while (kw("OR")) {
            auto n = std::make_unique<FilterExpression::Node>();
            n->kind = FilterExpression::Node::Or;
            n->left = std::move(l);
            n->right = parseAnd();
            l = std::move(n);
        }
        return l;
    }
    NodeP parseAnd() {
        NodeP l = parseNot();
        while (kw("AND")) {
            auto n = std::make_unique<FilterExpression::Node>();
            n->kind = FilterExpression::Node::And;
            n->left = std::move(l);
            n->right = parseNot();
            l = std::move(n);
        }
        return l;
    }
    NodeP parseNot() {
        if (kw("NOT")) {
            auto n = std::make_unique<FilterExpression::Node>();
            n->kind = FilterExpression::Node::Not;
            n->left = parseNot();
            return n;
        }
        return parsePrimary();
    }
    NodeP parsePrimary() {
        if (toks_[pos_].k == Tok::LParen) {
            ++pos_;
            NodeP n = parseOr();
            if (toks_[pos_].k != Tok::RParen) fail();
            ++pos_;
            return n;
        }
        if (toks_[pos_].k != Tok::Name) fail();
        auto n = std::make_unique<FilterExpression::Node>();
        n->field = toks_[pos_++].text;
        if (kw("IS")) {
            n->kind = kw("NOT") ? FilterExpression::Node::IsNotNull : FilterExpression::Node::IsNull;
            if (!kw("NULL")) fail();
            return n;
        }
        if (toks_[pos_].k != Tok::Op) fail();
        n->kind = FilterExpression::Node::Compare;
        n->op = toks_[pos_++].text;
        const Tok& v = toks_[pos_++];
        switch (v.k) {
        case Tok::Str: n->literal = Variant::FromText(v.text); break;
        case Tok::Num: n->literal = Variant::FromFloat(v.text.toDouble()); break;
        case Tok::Name:
            if (v.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) n->literal = Variant();
            else if (v.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) n->literal = Variant::FromBool(true);
            else if (v.text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) n->literal = Variant::FromBool(false);
            else { n->literalIsField = true; n->otherField = v.text; }
            break;
        default: fail();
        }
        return n;
    }

    QString text_;
    std::vector<Tok> toks_;
    size_t pos_ = 0;
};

int compareValues(const Variant& a, const Variant& b, bool& ok) {
    ok = true;
    if (a.type() == Variant::Type::Text && b.type() == Variant::Type::Text) return a.rawText().compare(b.rawText());
    try {
        double x = a.toFloat(), y = b.toFloat();
        return x < y ? -1 : (x > y ? 1 : 0);
    } catch (const base::EConvertError&) {
        int c = a.toString().compare(b.toString());
        return c;
    }
}

bool eval(const FilterExpression::Node& n, const std::function<Variant(const QString&)>& fv) {
    using N = FilterExpression::Node;
    switch (n.kind) {
    case N::And: return eval(*n.left, fv) && eval(*n.right, fv);
    case N::Or: return eval(*n.left, fv) || eval(*n.right, fv);
    case N::Not: return !eval(*n.left, fv);
    case N::IsNull: return fv(n.field).isNull();
    case N::IsNotNull: return !fv(n.field).isNull();
    case N::Compare: {
        Variant a = fv(n.field);
        Variant b = n.literalIsField ? fv(n.otherField) : n.literal;
        if (a.isNull() || b.isNull()) return false;
        bool ok;
        int c = compareValues(a, b, ok);
        if (n.op == QLatin1String("=")) return c == 0;
        if (n.op == QLatin1String("<>") || n.op == QLatin1String("!=")) return c != 0;
        if (n.op == QLatin1String("<")) return c < 0;
        if (n.op == QLatin1String("<=")) return c <= 0;
        if (n.op == QLatin1String(">")) return c > 0;
        if (n.op == QLatin1String(">=")) return c >= 0;
        return false;
    }
    }
    return false;
}

}  // namespace

FilterExpression::FilterExpression(const QString& text) : root_(Parser(text).parse()) {}
FilterExpression::~FilterExpression() = default;

bool FilterExpression::Evaluate(const std::function<Variant(const QString&)>& fieldValue) const {
    return eval(*root_, fieldValue);
}

}  // namespace db
