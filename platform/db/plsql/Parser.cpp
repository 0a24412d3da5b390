#include "platform/db/plsql/Parser.h"

#include "platform/base/Exceptions.h"
#include "platform/db/engine/Lexer.h"
#include "platform/db/engine/StackDepth.h"

#include <map>

namespace plsql {

using ora::Token;
using ora::TokenKind;

int predefinedExceptionCode(const QString& n) {
    static const std::map<QString, int> codes = {
        {QStringLiteral("NO_DATA_FOUND"), 1403},     {QStringLiteral("TOO_MANY_ROWS"), 1422},
        {QStringLiteral("DUP_VAL_ON_INDEX"), 1},     {QStringLiteral("ZERO_DIVIDE"), 1476},
        {QStringLiteral("VALUE_ERROR"), 6502},       {QStringLiteral("INVALID_NUMBER"), 1722},
        {QStringLiteral("INVALID_CURSOR"), 1001},    {QStringLiteral("CURSOR_ALREADY_OPEN"), 6511},
        {QStringLiteral("LOGIN_DENIED"), 1017},      {QStringLiteral("NOT_LOGGED_ON"), 1012},
        {QStringLiteral("PROGRAM_ERROR"), 6501},     {QStringLiteral("STORAGE_ERROR"), 6500},
        {QStringLiteral("TIMEOUT_ON_RESOURCE"), 51}, {QStringLiteral("CASE_NOT_FOUND"), 6592},
        {QStringLiteral("ROWTYPE_MISMATCH"), 6504},
    };
    auto it = codes.find(n);
    return it == codes.end() ? 0 : it->second;
}

bool isBlock(const QString& text) {
    int i = 0;
    const int n = text.size();
    // skip blanks and comments before the first word
    for (;;) {
        while (i < n && text[i].isSpace()) ++i;
        if (i + 1 < n && text[i] == QLatin1Char('-') && text[i + 1] == QLatin1Char('-')) {
            while (i < n && text[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (i + 1 < n && text[i] == QLatin1Char('/') && text[i + 1] == QLatin1Char('*')) {
            int end = text.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) return false;
            i = end + 2;
            continue;
        }
        break;
    }
    int j = i;
    while (j < n && (text[j].isLetter() || text[j] == QLatin1Char('_'))) ++j;
    const QString word = text.mid(i, j - i).toUpper();
    return word == QLatin1String("BEGIN") || word == QLatin1String("DECLARE");
}

namespace {

const char* const kStatementEnders[] = {"END", "ELSIF", "ELSE", "EXCEPTION", "WHEN"};

class Parser {
public:
    Parser(const QString& src, Program& prog) : src_(src), prog_(prog) {
        auto raw = ora::tokenize(src);
        // "::=" is ":=" whose colon the data-aware layer did not unescape
        t_.reserve(raw.size());
        for (size_t k = 0; k < raw.size(); ++k) {
            if (raw[k].kind == TokenKind::Operator && raw[k].text == QLatin1String(":") && k + 1 < raw.size() &&
                raw[k + 1].kind == TokenKind::Operator && raw[k + 1].text == QLatin1String(":=") &&
                raw[k + 1].pos == raw[k].pos + 1) {
                Token m = raw[k + 1];
                m.pos = raw[k].pos;
                m.len = 3;
                t_.push_back(m);
                ++k;
                continue;
            }
            t_.push_back(raw[k]);
        }
    }

    void run() {
        if (!(cur().is("DECLARE") || cur().is("BEGIN"))) syntaxError(cur(), QStringLiteral("BEGIN or DECLARE"));
        parseBlock(prog_.root);
        accept(";");
        accept("/");
        if (cur().kind != TokenKind::End) syntaxError(cur(), QStringLiteral("end-of-file"));
    }

private:
    const QString& src_;
    Program& prog_;
    std::vector<Token> t_;
    size_t i_ = 0;
    std::vector<std::map<QString, int>> scopes_;
    int handlerDepth_ = 0;
    int loopDepth_ = 0;
    // Nesting of blocks, statements and expressions: deeper input is refused before the
    // recursive reader (and the interpreter after it) can exhaust the stack.
    static constexpr int kMaxNesting = 250;
    int depth_ = 0;
    bool tooDeep_ = false;
    struct Nesting {
        Parser& p;
        Nesting(Parser& parser, const Token& at) : p(parser) {
            if (++p.depth_ > kMaxNesting || ora::stackExhausted()) {
                --p.depth_;
                p.tooDeep_ = true;
                p.compileError(at.pos, QStringLiteral("PLS-00123: program too large (nesting deeper than %1 levels)").arg(kMaxNesting));
            }
        }
        ~Nesting() { --p.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    };
    // Operands of one chain (a + b + c ...) make a tree as deep as the chain is long, which the
    // interpreter walks recursively: each one counts a level while the chain is read.
    struct Chain {
        Parser& p;
        int levels = 0;
        explicit Chain(Parser& parser) : p(parser) {}
        void add(const Token& at) {
            Nesting check(p, at);
            ++p.depth_;
            ++levels;
        }
        ~Chain() { p.depth_ -= levels; }
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
    };

    // ---- tokens -------------------------------------------------------------------------
    const Token& cur() const { return t_[i_]; }
    const Token& at(size_t k) const { return t_[std::min(k, t_.size() - 1)]; }
    bool isKw(size_t k, const char* kw) const { return at(k).kind == TokenKind::Identifier && at(k).is(kw); }
    bool isOp(size_t k, const char* op) const { return at(k).kind == TokenKind::Operator && at(k).is(op); }
    bool accept(const char* kwOrOp) {
        if (cur().is(kwOrOp)) { ++i_; return true; }
        return false;
    }
    void expect(const char* kwOrOp) {
        if (!accept(kwOrOp)) syntaxError(cur(), QString::fromLatin1(kwOrOp));
    }
    QString identifier(const char* what) {
        if (cur().kind != TokenKind::Identifier && cur().kind != TokenKind::QuotedIdentifier)
            syntaxError(cur(), QString::fromLatin1(what));
        QString n = cur().kind == TokenKind::Identifier ? cur().upper() : cur().text;
        ++i_;
        return n;
    }

    // ---- errors -------------------------------------------------------------------------
    [[noreturn]] void compileError(int pos, const QString& message) const {
        int line = 1, col = 1;
        for (int k = 0; k < pos && k < src_.size(); ++k) {
            if (src_[k] == QLatin1Char('\n')) { ++line; col = 1; }
            else ++col;
        }
        throw base::EDatabaseError(
            QStringLiteral("ORA-06550: line %1, column %2:\n%3").arg(line).arg(col).arg(message), src_, 6550);
    }
    [[noreturn]] void syntaxError(const Token& tok, const QString& expecting) const {
        const QString sym = tok.kind == TokenKind::End ? QStringLiteral("end-of-file")
                            : tok.kind == TokenKind::String ? QStringLiteral("'%1'").arg(tok.text)
                                                             : tok.text;
        compileError(tok.pos, QStringLiteral("PLS-00103: Encountered the symbol \"%1\" when expecting one of the following: %2")
                                  .arg(sym, expecting));
    }
    [[noreturn]] void unsupported(const Token& tok, const QString& what) const {
        compileError(tok.pos, QStringLiteral("unsupported PL/SQL construct: %1").arg(what));
    }
    [[noreturn]] void undeclared(const Token& tok, const QString& name) const {
        compileError(tok.pos, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
    }

    // ---- scopes -------------------------------------------------------------------------
    int lookup(const QString& upperName) const {
        for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
            auto f = it->find(upperName);
            if (f != it->end()) return f->second;
        }
        return -1;
    }
    int declare(const Token& at, const QString& name, TypeSpec type) {
        auto& scope = scopes_.back();
        if (scope.count(name))
            compileError(at.pos, QStringLiteral("PLS-00371: at most one declaration for '%1' is permitted").arg(name));
        Slot s;
        s.name = name;
        s.type = type;
        prog_.variables.push_back(s);
        const int slot = int(prog_.variables.size()) - 1;
        scope[name] = slot;
        return slot;
    }
    const Slot& slot(int k) const { return prog_.variables[size_t(k)]; }

    // ---- blocks -------------------------------------------------------------------------
    void parseBlock(Block& b) {
        scopes_.emplace_back();
        if (accept("DECLARE")) parseDeclarations(b);
        expect("BEGIN");
        parseStatements(b.body);
        if (cur().is("EXCEPTION")) {
            ++i_;
            b.hasExceptionSection = true;
            if (!cur().is("WHEN")) syntaxError(cur(), QStringLiteral("WHEN"));
            while (cur().is("WHEN")) b.handlers.push_back(parseHandler());
        }
        expect("END");
        if (cur().kind == TokenKind::Identifier && !cur().is("LOOP") && !cur().is("IF")) ++i_;  // END label
        scopes_.pop_back();
    }

    Handler parseHandler() {
        const Token& whenTok = cur();
        expect("WHEN");
        Handler h;
        do {
            const Token& nameTok = cur();
            const QString name = identifier("an exception name");
            if (name == QLatin1String("OTHERS")) {
                h.others = true;
                continue;
            }
            const int s = lookup(name);
            if (s >= 0 && slot(s).type.kind == TypeSpec::Kind::Exception) {
                if (slot(s).oraCode) h.codes.push_back(slot(s).oraCode);
                else h.userExceptions.push_back(s);
                continue;
            }
            const int code = predefinedExceptionCode(name);
            if (!code) undeclared(nameTok, name);
            h.codes.push_back(code);
        } while (accept("OR"));
        if (h.others && (!h.codes.empty() || !h.userExceptions.empty()))
            compileError(whenTok.pos, QStringLiteral("PLS-00404: OTHERS handler must be last and by itself"));
        expect("THEN");
        ++handlerDepth_;
        parseStatements(h.body);
        --handlerDepth_;
        return h;
    }

    void parseDeclarations(Block& b) {
        while (!cur().is("BEGIN")) {
            const Token& tok = cur();
            if (tok.kind == TokenKind::End) syntaxError(tok, QStringLiteral("BEGIN"));
            if (tok.is("PRAGMA")) {
                ++i_;
                if (!cur().is("EXCEPTION_INIT")) unsupported(cur(), QStringLiteral("PRAGMA ") + cur().upper());
                ++i_;
                expect("(");
                const Token& nameTok = cur();
                const QString name = identifier("an exception name");
                const int s = lookup(name);
                if (s < 0 || slot(s).type.kind != TypeSpec::Kind::Exception) undeclared(nameTok, name);
                expect(",");
                const bool neg = accept("-");
                if (cur().kind != TokenKind::Number) syntaxError(cur(), QStringLiteral("a number"));
                const int code = cur().text.toInt();
                ++i_;
                prog_.variables[size_t(s)].oraCode = neg ? code : -code;
                if (prog_.variables[size_t(s)].oraCode <= 0)
                    compileError(nameTok.pos, QStringLiteral("PLS-00701: illegal ORACLE error number %1 for PRAGMA EXCEPTION_INIT")
                                                  .arg(neg ? -code : code));
                expect(")");
                expect(";");
                continue;
            }
            for (const char* kw : {"CURSOR", "TYPE", "SUBTYPE", "PROCEDURE", "FUNCTION"})
                if (tok.is(kw)) unsupported(tok, QString::fromLatin1(kw) + QStringLiteral(" declaration"));
            const QString name = identifier("an identifier");
            if (accept("EXCEPTION")) {
                TypeSpec ex;
                ex.kind = TypeSpec::Kind::Exception;
                declare(tok, name, ex);
                expect(";");
                continue;
            }
            const bool constant = accept("CONSTANT");
            TypeSpec type = parseType();
            bool notNull = false;
            if (cur().is("NOT")) {
                ++i_;
                expect("NULL");
                notNull = true;
            }
            ExprP init;
            if (accept(":=") || accept("DEFAULT")) init = parseExpr();
            expect(";");
            if (constant && !init)
                compileError(tok.pos, QStringLiteral("PLS-00322: declaration of a constant '%1' must contain an initialization assignment").arg(name));
            if (notNull && !init)
                compileError(tok.pos, QStringLiteral("PLS-00218: a variable declared NOT NULL must have an initialization assignment"));
            const int s = declare(tok, name, type);
            prog_.variables[size_t(s)].constant = constant;
            prog_.variables[size_t(s)].notNull = notNull;
            b.decls.push_back(Decl{s, std::move(init)});
        }
    }

    int optionalLength() {
        if (!accept("(")) return 0;
        if (cur().kind != TokenKind::Number) syntaxError(cur(), QStringLiteral("a length"));
        const int n = cur().text.toInt();
        ++i_;
        if (cur().is("BYTE") || cur().is("CHAR")) ++i_;
        expect(")");
        return n;
    }

    TypeSpec parseType() {
        const Token& tok = cur();
        QStringList parts{identifier("a type")};
        while (isOp(i_, ".") && at(i_ + 1).kind == TokenKind::Identifier) {
            parts << at(i_ + 1).upper();
            i_ += 2;
        }
        TypeSpec ts;
        if (accept("%")) {
            if (accept("TYPE")) {
                // a variable's type is copied; a column's type is whatever the column holds
                const int s = parts.size() == 1 ? lookup(parts[0]) : -1;
                if (s >= 0) ts = slot(s).type;
                return ts;
            }
            if (accept("ROWTYPE")) {
                ts.kind = TypeSpec::Kind::Record;
                return ts;
            }
            syntaxError(cur(), QStringLiteral("TYPE ROWTYPE"));
        }
        if (parts.size() != 1) undeclared(tok, parts.join(QLatin1Char('.')));
        const QString n = parts[0];
        using K = TypeSpec::Kind;
        if (n == QLatin1String("NUMBER") || n == QLatin1String("NUMERIC") || n == QLatin1String("DECIMAL") ||
            n == QLatin1String("DEC")) {
            ts.kind = K::Number;
            if (accept("(")) {
                if (cur().is("*")) ++i_;
                else if (cur().kind == TokenKind::Number) { ts.precision = cur().text.toInt(); ++i_; }
                else syntaxError(cur(), QStringLiteral("a precision"));
                if (accept(",")) {
                    const bool neg = accept("-");
                    if (cur().kind != TokenKind::Number) syntaxError(cur(), QStringLiteral("a scale"));
                    ts.scale = neg ? -cur().text.toInt() : cur().text.toInt();
                    ++i_;
                } else if (ts.precision) {
                    ts.scale = 0;
                }
                expect(")");
            }
            return ts;
        }
        if (n == QLatin1String("FLOAT") || n == QLatin1String("REAL") || n == QLatin1String("BINARY_DOUBLE") ||
            n == QLatin1String("BINARY_FLOAT") || n == QLatin1String("DOUBLE")) {
            if (n == QLatin1String("DOUBLE")) expect("PRECISION");
            optionalLength();
            ts.kind = K::Number;
            return ts;
        }
        for (const char* in : {"INTEGER", "INT", "SMALLINT", "PLS_INTEGER", "BINARY_INTEGER", "NATURAL", "NATURALN",
                               "POSITIVE", "POSITIVEN", "SIMPLE_INTEGER"}) {
            if (n == QLatin1String(in)) {
                ts.kind = K::Integer;
                return ts;
            }
        }
        for (const char* tn : {"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR", "CHARACTER", "STRING"}) {
            if (n == QLatin1String(tn)) {
                ts.kind = K::Text;
                ts.length = optionalLength();
                return ts;
            }
        }
        if (n == QLatin1String("CLOB") || n == QLatin1String("NCLOB")) {
            ts.kind = K::Text;
            return ts;
        }
        if (n == QLatin1String("LONG")) {
            ts.kind = accept("RAW") ? K::Blob : K::Text;
            return ts;
        }
        if (n == QLatin1String("DATE")) {
            ts.kind = K::Date;
            return ts;
        }
        if (n == QLatin1String("TIMESTAMP")) {
            optionalLength();
            ts.kind = K::Date;
            return ts;
        }
        if (n == QLatin1String("BOOLEAN")) {
            ts.kind = K::Boolean;
            return ts;
        }
        if (n == QLatin1String("BLOB") || n == QLatin1String("RAW")) {
            optionalLength();
            ts.kind = K::Blob;
            return ts;
        }
        undeclared(tok, n);
    }

    // ---- statements ---------------------------------------------------------------------
    bool atStatementEnd() const {
        for (const char* kw : kStatementEnders)
            if (cur().is(kw)) return true;
        return cur().kind == TokenKind::End;
    }

    void parseStatements(StmtList& out) {
        while (!atStatementEnd()) out.push_back(parseStatement());
        if (out.empty()) syntaxError(cur(), QStringLiteral("a statement"));
    }

    StmtP make(Stmt::Kind k, const Token& tok) {
        auto s = std::make_unique<Stmt>();
        s->kind = k;
        s->pos = tok.pos;
        return s;
    }

    size_t findSemicolon(size_t from) const {
        int depth = 0;
        for (size_t k = from; k < t_.size(); ++k) {
            const Token& tk = t_[k];
            if (tk.kind == TokenKind::End) syntaxError(tk, QStringLiteral(";"));
            if (tk.kind != TokenKind::Operator) continue;
            if (tk.text == QLatin1String("(")) ++depth;
            else if (tk.text == QLatin1String(")")) --depth;
            else if (tk.text == QLatin1String(";") && depth <= 0) return k;
        }
        syntaxError(t_.back(), QStringLiteral(";"));
    }

    size_t matchingParen(size_t open) const {
        int depth = 0;
        for (size_t k = open; k < t_.size(); ++k) {
            if (t_[k].kind == TokenKind::End) break;
            if (isOp(k, "(")) ++depth;
            else if (isOp(k, ")") && --depth == 0) return k;
        }
        syntaxError(t_.back(), QStringLiteral(")"));
    }

    StmtP parseStatement() {
        const Token& tok = cur();
        Nesting nesting(*this, tok);
        using K = Stmt::Kind;
        if (tok.kind == TokenKind::Bind) return parseAssignOrCall();
        if (isOp(i_, "<") && isOp(i_ + 1, "<")) unsupported(tok, QStringLiteral("label"));
        if (tok.kind != TokenKind::Identifier) syntaxError(tok, QStringLiteral("a statement"));
        const QString u = tok.upper();
        if (u == QLatin1String("BEGIN") || u == QLatin1String("DECLARE")) {
            auto s = make(K::Block, tok);
            s->block = std::make_unique<Block>();
            parseBlock(*s->block);
            expect(";");
            return s;
        }
        if (u == QLatin1String("NULL") && isOp(i_ + 1, ";")) {
            i_ += 2;
            return make(K::Null, tok);
        }
        if (u == QLatin1String("IF")) return parseIf();
        if (u == QLatin1String("LOOP") || u == QLatin1String("WHILE")) {
            auto s = make(u == QLatin1String("LOOP") ? K::Loop : K::While, tok);
            if (s->kind == K::While) {
                ++i_;
                s->expr = parseExpr();
            }
            parseLoopBody(s->body);
            return s;
        }
        if (u == QLatin1String("FOR")) return parseFor();
        if (u == QLatin1String("EXIT") || u == QLatin1String("CONTINUE")) {
            auto s = make(u == QLatin1String("EXIT") ? K::Exit : K::Continue, tok);
            if (loopDepth_ == 0)
                compileError(tok.pos, QStringLiteral("PLS-00376: illegal EXIT/CONTINUE statement; it must appear inside a loop"));
            ++i_;
            if (cur().kind == TokenKind::Identifier && !cur().is("WHEN")) unsupported(cur(), u + QStringLiteral(" with a label"));
            if (accept("WHEN")) s->expr = parseExpr();
            expect(";");
            return s;
        }
        if (u == QLatin1String("RETURN")) {
            ++i_;
            if (!cur().is(";")) syntaxError(cur(), QStringLiteral(";"));
            ++i_;
            return make(K::Return, tok);
        }
        if (u == QLatin1String("RAISE")) {
            auto s = make(K::Raise, tok);
            ++i_;
            if (accept(";")) {
                if (handlerDepth_ == 0)
                    compileError(tok.pos, QStringLiteral("PLS-00367: a RAISE statement with no exception name must be inside an exception handler"));
                return s;
            }
            const Token& nameTok = cur();
            const QString name = identifier("an exception name");
            const int sl = lookup(name);
            if (sl >= 0 && slot(sl).type.kind == TypeSpec::Kind::Exception) s->slot = sl;
            else if (!(s->predefinedCode = predefinedExceptionCode(name))) undeclared(nameTok, name);
            expect(";");
            return s;
        }
        if (u == QLatin1String("COMMIT") || u == QLatin1String("ROLLBACK")) {
            auto s = make(u == QLatin1String("COMMIT") ? K::Commit : K::Rollback, tok);
            ++i_;
            accept("WORK");
            if (cur().is("TO")) unsupported(cur(), QStringLiteral("ROLLBACK TO SAVEPOINT"));
            if (!cur().is(";")) unsupported(cur(), u + QLatin1Char(' ') + cur().text);
            ++i_;
            return s;
        }
        if (u == QLatin1String("SELECT") || u == QLatin1String("WITH")) return parseSelectInto();
        if (u == QLatin1String("INSERT") || u == QLatin1String("UPDATE") || u == QLatin1String("DELETE") ||
            u == QLatin1String("MERGE")) {
            auto s = make(K::Sql, tok);
            const size_t semi = findSemicolon(i_);
            for (size_t k = i_; k < semi; ++k)
                if (isKw(k, "RETURNING") || isKw(k, "RETURN")) unsupported(at(k), QStringLiteral("RETURNING INTO"));
            s->sql = render({{i_, semi}}, QString(), QString());
            i_ = semi + 1;
            return s;
        }
        if (u == QLatin1String("EXECUTE")) unsupported(tok, QStringLiteral("EXECUTE IMMEDIATE"));
        for (const char* kw : {"OPEN", "FETCH", "CLOSE", "GOTO", "CASE", "SAVEPOINT", "FORALL", "PIPE", "LOCK", "SET"})
            if (u == QLatin1String(kw)) unsupported(tok, u + QStringLiteral(" statement"));
        if (u == QLatin1String("RAISE_APPLICATION_ERROR")) {
            auto s = make(K::RaiseAppError, tok);
            ++i_;
            expect("(");
            s->args.push_back(parseExpr());
            expect(",");
            s->args.push_back(parseExpr());
            if (accept(",")) parseExpr();  // keep-error-stack flag: there is no stack to keep
            expect(")");
            expect(";");
            return s;
        }
        return parseAssignOrCall();
    }

    void parseLoopBody(StmtList& body) {
        expect("LOOP");
        ++loopDepth_;
        parseStatements(body);
        --loopDepth_;
        expect("END");
        expect("LOOP");
        if (cur().kind == TokenKind::Identifier) ++i_;  // END LOOP label
        expect(";");
    }

    StmtP parseIf() {
        auto s = make(Stmt::Kind::If, cur());
        expect("IF");
        for (;;) {
            ExprP cond = parseExpr();
            expect("THEN");
            StmtList body;
            parseStatements(body);
            s->branches.emplace_back(std::move(cond), std::move(body));
            if (accept("ELSIF")) continue;
            if (accept("ELSE")) parseStatements(s->elseBody);
            break;
        }
        expect("END");
        expect("IF");
        expect(";");
        return s;
    }

    StmtP parseFor() {
        const Token& forTok = cur();
        ++i_;
        const Token& nameTok = cur();
        const QString name = identifier("a loop index");
        expect("IN");
        scopes_.emplace_back();
        StmtP s;
        if (isOp(i_, "(") && (isKw(i_ + 1, "SELECT") || isKw(i_ + 1, "WITH"))) {
            s = make(Stmt::Kind::ForQuery, forTok);
            const size_t close = matchingParen(i_);
            s->sql = render({{i_ + 1, close}}, QString(), QString());
            i_ = close + 1;
            TypeSpec rec;
            rec.kind = TypeSpec::Kind::Record;
            s->slot = declare(nameTok, name, rec);
            prog_.variables[size_t(s->slot)].constant = true;
        } else {
            if (cur().kind == TokenKind::Identifier && isKw(i_ + 1, "LOOP") && !cur().is("REVERSE"))
                unsupported(cur(), QStringLiteral("FOR loop over a declared cursor"));
            s = make(Stmt::Kind::ForRange, forTok);
            s->reverse = accept("REVERSE");
            s->lo = parseExpr();
            expect("..");
            s->hi = parseExpr();
            TypeSpec idx;
            idx.kind = TypeSpec::Kind::Integer;
            s->slot = declare(nameTok, name, idx);
            prog_.variables[size_t(s->slot)].constant = true;
        }
        parseLoopBody(s->body);
        scopes_.pop_back();
        return s;
    }

    StmtP parseSelectInto() {
        const Token& tok = cur();
        auto s = make(Stmt::Kind::SelectInto, tok);
        const size_t start = i_;
        const size_t semi = findSemicolon(i_);
        size_t into = 0;
        int depth = 0;
        for (size_t k = start; k < semi; ++k) {
            if (isOp(k, "(")) ++depth;
            else if (isOp(k, ")")) --depth;
            else if (depth == 0 && isKw(k, "BULK")) unsupported(at(k), QStringLiteral("BULK COLLECT"));
            else if (depth == 0 && isKw(k, "INTO")) { into = k; break; }
        }
        if (!into)
            compileError(tok.pos, QStringLiteral("PLS-00428: an INTO clause is expected in this SELECT statement"));
        i_ = into + 1;
        for (;;) {
            s->into.push_back(parseTarget(/*forSelectInto=*/true));
            if (!accept(",")) break;
        }
        if (!cur().is("FROM")) syntaxError(cur(), QStringLiteral("FROM"));
        s->sql = render({{start, into}, {i_, semi}}, QString(), QString());
        i_ = semi + 1;
        return s;
    }

    // A place to assign: a variable, rec.field or a bind of the caller.
    Ref parseTarget(bool forSelectInto) {
        const Token& tok = cur();
        Ref r;
        if (tok.kind == TokenKind::Bind) {
            r.kind = Ref::Kind::Bind;
            r.name = tok.upper();
            ++i_;
            return r;
        }
        const QString name = identifier("a variable");
        const int s = lookup(name);
        if (s < 0) undeclared(tok, name);
        const Slot& sl = slot(s);
        if (sl.type.kind == TypeSpec::Kind::Record && isOp(i_, ".")) {
            ++i_;
            r.kind = Ref::Kind::Field;
            r.slot = s;
            r.name = identifier("a field");
        } else {
            r.kind = Ref::Kind::Var;
            r.slot = s;
            if (sl.type.kind == TypeSpec::Kind::Exception || (sl.type.kind == TypeSpec::Kind::Record && !forSelectInto))
                compileError(tok.pos, QStringLiteral("PLS-00382: expression is of wrong type"));
        }
        if (sl.constant)
            compileError(tok.pos, QStringLiteral("PLS-00363: expression '%1' cannot be used as an assignment target").arg(name));
        return r;
    }

    StmtP parseAssignOrCall() {
        const Token& tok = cur();
        // assignment: target followed by :=
        size_t k = i_;
        if (at(k).kind == TokenKind::Bind) ++k;
        else {
            ++k;
            while (isOp(k, ".") && (at(k + 1).kind == TokenKind::Identifier || at(k + 1).kind == TokenKind::QuotedIdentifier)) k += 2;
        }
        if (isOp(k, ":=")) {
            auto s = make(Stmt::Kind::Assign, tok);
            s->target = parseTarget(false);
            expect(":=");
            s->expr = parseExpr();
            expect(";");
            return s;
        }
        if (tok.kind == TokenKind::Bind) syntaxError(at(k), QStringLiteral(":="));
        // procedure call
        auto s = make(Stmt::Kind::Call, tok);
        QStringList parts{identifier("a procedure name")};
        while (isOp(i_, ".")) {
            ++i_;
            parts << identifier("a name");
        }
        if (parts.size() == 1 && lookup(parts[0]) >= 0)
            compileError(tok.pos, QStringLiteral("PLS-00221: '%1' is not a procedure or is undefined").arg(parts[0]));
        s->name = parts.join(QLatin1Char('.'));
        if (accept("(")) {
            if (!accept(")")) {
                for (;;) {
                    if (cur().kind == TokenKind::Identifier && isOp(i_ + 1, "=>"))
                        unsupported(cur(), QStringLiteral("named parameter notation (=>)"));
                    s->args.push_back(parseExpr());
                    if (accept(")")) break;
                    expect(",");
                }
            }
        }
        if (!cur().is(";")) syntaxError(cur(), cur().kind == TokenKind::Identifier ? QStringLiteral(":= . ( ; ") : QStringLiteral(";"));
        ++i_;
        return s;
    }

    // ---- SQL text -----------------------------------------------------------------------
    // True for a token that can only be a column: the column list of INSERT INTO t (...) or
    // of MERGE's INSERT (...), and the target of SET col = ... (a variable of the same name
    // must not replace it; elsewhere a name of the block wins over a column, see below).
    bool columnOnly(size_t from, size_t k) const {
        if (isOp(k + 1, "=") && k > from && (isKw(k - 1, "SET") || isOp(k - 1, ",")) &&
            (isKw(from, "UPDATE") || isKw(from, "MERGE"))) {
            // inside SET: walk back over "col = expr," pairs at the same depth to the SET
            int depth = 0;
            for (size_t j = k; j-- > from;) {
                if (isOp(j, ")")) ++depth;
                else if (isOp(j, "(")) { if (--depth < 0) return false; }
                else if (depth == 0 && isKw(j, "SET")) return true;
                else if (depth == 0 && (isKw(j, "WHERE") || isKw(j, "ON") || isKw(j, "SELECT"))) return false;
            }
            return false;
        }
        // the innermost open parenthesis before k, and what precedes it
        int depth = 0;
        for (size_t j = k; j-- > from;) {
            if (isOp(j, ")")) ++depth;
            else if (isOp(j, "(") && depth-- == 0) {
                if (j > from && isKw(j - 1, "INSERT")) return true;  // MERGE ... THEN INSERT (cols)
                if (!isKw(from, "INSERT")) return false;
                // INSERT INTO schema.table [alias] (cols)
                auto ident = [&](size_t x) { return x >= from && at(x).kind == TokenKind::Identifier; };
                size_t n = j;
                if (n >= from + 2 && ident(n - 1) && ident(n - 2) && !isKw(n - 2, "INTO") && !isKw(n - 1, "VALUES") &&
                    !isKw(n - 1, "SELECT") && !isKw(n - 1, "WITH"))
                    --n;  // alias
                if (!(n >= from + 1 && ident(n - 1))) return false;
                --n;
                while (n >= from + 2 && isOp(n - 1, ".") && ident(n - 2)) n -= 2;
                return n >= from + 1 && isKw(n - 1, "INTO");
            }
        }
        return false;
    }

    // Copies source ranges [from, to) of tokens, turning the block's variables and record
    // fields into binds; comments and spacing between the tokens are kept. As in Oracle's
    // own SQL inside PL/SQL, a name is a column when it is written qualified or stands where
    // only a column can stand; otherwise a variable of that name is taken. (Oracle prefers a
    // table's column over a variable of the same name anywhere; the block's variables are
    // named apart from columns, V_..., by convention.)
    SqlText render(std::vector<std::pair<size_t, size_t>> ranges, const QString& prefix, const QString& suffix) {
        SqlText out;
        QString text = prefix;
        auto bindFor = [&](const Ref& r) {
            for (const auto& [name, ref] : out.binds)
                if (ref.kind == r.kind && ref.slot == r.slot && ref.name == r.name) return name;
            QString name = QStringLiteral("PLSQL_%1").arg(out.binds.size() + 1);
            out.binds.emplace_back(name, r);
            return name;
        };
        bool first = true;
        for (auto [from, to] : ranges) {
            if (from >= to) continue;
            if (!first) text += QLatin1Char(' ');
            first = false;
            int cursor = t_[from].pos;
            for (size_t k = from; k < to; ++k) {
                const Token& tk = t_[k];
                if (tk.kind != TokenKind::Identifier) continue;
                if (k > from && isOp(k - 1, ".")) continue;
                const int s = lookup(tk.upper());
                if (s >= 0 && columnOnly(from, k)) continue;
                if (s < 0) continue;
                const Slot& sl = slot(s);
                Ref r;
                size_t last = k;
                if (sl.type.kind == TypeSpec::Kind::Record) {
                    if (!(k + 2 < to && isOp(k + 1, ".") && at(k + 2).kind == TokenKind::Identifier)) continue;
                    r.kind = Ref::Kind::Field;
                    r.slot = s;
                    r.name = at(k + 2).upper();
                    last = k + 2;
                } else if (sl.type.kind == TypeSpec::Kind::Exception) {
                    continue;
                } else {
                    if (k + 1 < to && (isOp(k + 1, ".") || isOp(k + 1, "("))) continue;
                    r.kind = Ref::Kind::Var;
                    r.slot = s;
                }
                text += src_.mid(cursor, tk.pos - cursor);
                text += QLatin1Char(':') + bindFor(r);
                cursor = at(last).pos + at(last).len;
                k = last;
            }
            const Token& lastTok = t_[to - 1];
            text += src_.mid(cursor, lastTok.pos + lastTok.len - cursor);
        }
        text += suffix;
        out.text = text;
        return out;
    }

    // ---- expressions --------------------------------------------------------------------
    ExprP node(Expr::Kind k, int pos) {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        e->pos = pos;
        return e;
    }
    ExprP binary(Expr::Kind k, const QString& op, ExprP l, ExprP r, int pos) {
        auto e = node(k, pos);
        e->op = op;
        e->args.push_back(std::move(l));
        e->args.push_back(std::move(r));
        return e;
    }

    ExprP parseExpr() {
        Nesting nesting(*this, cur());
        Chain chain(*this);
        ExprP l = parseAnd();
        while (cur().is("OR")) {
            chain.add(cur());
            const int p = cur().pos;
            ++i_;
            l = binary(Expr::Kind::Or, QStringLiteral("OR"), std::move(l), parseAnd(), p);
        }
        return l;
    }
    ExprP parseAnd() {
        Chain chain(*this);
        ExprP l = parseNot();
        while (cur().is("AND")) {
            chain.add(cur());
            const int p = cur().pos;
            ++i_;
            l = binary(Expr::Kind::And, QStringLiteral("AND"), std::move(l), parseNot(), p);
        }
        return l;
    }
    ExprP parseNot() {
        if (cur().is("NOT")) {
            Nesting nesting(*this, cur());
            auto e = node(Expr::Kind::Not, cur().pos);
            ++i_;
            e->args.push_back(parseNot());
            return e;
        }
        return parseComparison();
    }
    ExprP parseComparison() {
        ExprP l = parseAdditive();
        const int p = cur().pos;
        if (cur().is("IS")) {
            ++i_;
            auto e = node(Expr::Kind::IsNull, p);
            e->negated = accept("NOT");
            expect("NULL");
            e->args.push_back(std::move(l));
            return e;
        }
        bool negated = false;
        if (cur().is("NOT") && (isKw(i_ + 1, "LIKE") || isKw(i_ + 1, "BETWEEN") || isKw(i_ + 1, "IN"))) {
            negated = true;
            ++i_;
        }
        if (accept("LIKE")) {
            if (cur().is("ESCAPE")) unsupported(cur(), QStringLiteral("LIKE ... ESCAPE"));
            auto e = binary(Expr::Kind::Compare, QStringLiteral("LIKE"), std::move(l), parseAdditive(), p);
            if (cur().is("ESCAPE")) unsupported(cur(), QStringLiteral("LIKE ... ESCAPE"));
            return wrapNot(std::move(e), negated);
        }
        if (accept("BETWEEN")) {
            auto e = node(Expr::Kind::Between, p);
            e->negated = negated;
            e->args.push_back(std::move(l));
            e->args.push_back(parseAdditive());
            expect("AND");
            e->args.push_back(parseAdditive());
            return e;
        }
        if (accept("IN")) {
            auto e = node(Expr::Kind::InList, p);
            e->negated = negated;
            e->args.push_back(std::move(l));
            expect("(");
            if (cur().is("SELECT")) unsupported(cur(), QStringLiteral("IN (subquery) in a PL/SQL expression"));
            for (;;) {
                e->args.push_back(parseAdditive());
                if (accept(")")) break;
                expect(",");
            }
            return e;
        }
        static const char* const ops[] = {"=", "<>", "!=", "^=", "~=", "<", ">", "<=", ">="};
        for (const char* op : ops) {
            if (isOp(i_, op)) {
                ++i_;
                QString o = QString::fromLatin1(op);
                if (o == QLatin1String("!=") || o == QLatin1String("^=") || o == QLatin1String("~=")) o = QStringLiteral("<>");
                return binary(Expr::Kind::Compare, o, std::move(l), parseAdditive(), p);
            }
        }
        return l;
    }
    ExprP wrapNot(ExprP e, bool negated) {
        if (!negated) return e;
        auto n = node(Expr::Kind::Not, e->pos);
        n->args.push_back(std::move(e));
        return n;
    }
    ExprP parseAdditive() {
        Chain chain(*this);
        ExprP l = parseMultiplicative();
        for (;;) {
            const int p = cur().pos;
            if (isOp(i_, "+") || isOp(i_, "-") || isOp(i_, "||")) chain.add(cur());
            if (isOp(i_, "+") || isOp(i_, "-")) {
                const QString op = cur().text;
                ++i_;
                l = binary(Expr::Kind::Arith, op, std::move(l), parseMultiplicative(), p);
            } else if (isOp(i_, "||")) {
                ++i_;
                l = binary(Expr::Kind::Concat, QStringLiteral("||"), std::move(l), parseMultiplicative(), p);
            } else {
                return l;
            }
        }
    }
    ExprP parseMultiplicative() {
        Chain chain(*this);
        ExprP l = parseUnary();
        while (isOp(i_, "*") || isOp(i_, "/")) {
            chain.add(cur());
            const int p = cur().pos;
            const QString op = cur().text;
            ++i_;
            l = binary(Expr::Kind::Arith, op, std::move(l), parseUnary(), p);
        }
        return l;
    }
    ExprP parseUnary() {
        if (isOp(i_, "-")) {
            Nesting nesting(*this, cur());
            auto e = node(Expr::Kind::Neg, cur().pos);
            ++i_;
            e->args.push_back(parseUnary());
            return e;
        }
        if (isOp(i_, "+")) {
            Nesting nesting(*this, cur());
            ++i_;
            return parseUnary();
        }
        ExprP l = parsePrimary();
        if (isOp(i_, "**")) {
            Nesting nesting(*this, cur());
            const int p = cur().pos;
            ++i_;
            l = binary(Expr::Kind::Arith, QStringLiteral("**"), std::move(l), parseUnary(), p);
        }
        return l;
    }

    ExprP sqlFragment(size_t from, size_t to, int pos) {
        auto e = node(Expr::Kind::Sql, pos);
        e->sql = render({{from, to}}, QString(), QString());
        i_ = to;
        return e;
    }

    ExprP parsePrimary() {
        const Token& tok = cur();
        switch (tok.kind) {
        case TokenKind::Number: {
            auto e = node(Expr::Kind::Literal, tok.pos);
            bool ok = false;
            const qlonglong v = tok.text.toLongLong(&ok);
            if (ok) e->value = Variant::FromInt(v);
            else e->value = Variant::FromFloat(tok.text.toDouble());
            ++i_;
            return e;
        }
        case TokenKind::String: {
            auto e = node(Expr::Kind::Literal, tok.pos);
            if (!tok.text.isEmpty()) e->value = Variant::FromText(tok.text);  // '' is NULL
            ++i_;
            return e;
        }
        case TokenKind::Bind: {
            auto e = node(Expr::Kind::Read, tok.pos);
            e->ref.kind = Ref::Kind::Bind;
            e->ref.name = tok.upper();
            ++i_;
            return e;
        }
        case TokenKind::Operator:
            if (tok.is("(")) {
                ++i_;
                ExprP e = parseExpr();
                expect(")");
                return e;
            }
            syntaxError(tok, QStringLiteral("( - + case mod new not null <an identifier> <a bind variable> <a number> <a string literal>"));
        case TokenKind::QuotedIdentifier:
        case TokenKind::Identifier:
            break;
        case TokenKind::End:
            syntaxError(tok, QStringLiteral("an expression"));
        }
        const QString u = tok.kind == TokenKind::Identifier ? tok.upper() : tok.text;
        if (tok.kind == TokenKind::Identifier) {
            static const char* const reserved[] = {"THEN", "ELSE", "ELSIF", "END", "LOOP", "BEGIN", "DECLARE", "EXCEPTION",
                                                   "WHEN", "IS", "AND", "OR", "IN", "INTO", "FROM", "WHERE", "SELECT"};
            for (const char* r : reserved)
                if (u == QLatin1String(r)) syntaxError(tok, QStringLiteral("an expression"));
            if (u == QLatin1String("NULL")) { ++i_; return node(Expr::Kind::Literal, tok.pos); }
            if (u == QLatin1String("TRUE") || u == QLatin1String("FALSE")) {
                auto e = node(Expr::Kind::Literal, tok.pos);
                e->value = Variant::FromBool(u == QLatin1String("TRUE"));
                ++i_;
                return e;
            }
            if (u == QLatin1String("SQL") && isOp(i_ + 1, "%")) {
                auto e = node(Expr::Kind::SqlAttr, tok.pos);
                i_ += 2;
                e->op = identifier("FOUND NOTFOUND ROWCOUNT ISOPEN");
                if (e->op != QLatin1String("FOUND") && e->op != QLatin1String("NOTFOUND") &&
                    e->op != QLatin1String("ROWCOUNT") && e->op != QLatin1String("ISOPEN"))
                    unsupported(tok, QStringLiteral("SQL%") + e->op);
                return e;
            }
            if (u == QLatin1String("SQLCODE") && lookup(u) < 0) { ++i_; return node(Expr::Kind::SqlCode, tok.pos); }
            if (u == QLatin1String("SQLERRM") && lookup(u) < 0) {
                if (isOp(i_ + 1, "(")) unsupported(tok, QStringLiteral("SQLERRM(code)"));
                ++i_;
                return node(Expr::Kind::SqlErrm, tok.pos);
            }
            if (u == QLatin1String("CASE")) {
                int depth = 0;
                size_t k = i_;
                for (; at(k).kind != TokenKind::End; ++k) {
                    if (isKw(k, "CASE")) ++depth;
                    else if (isKw(k, "END") && --depth == 0) break;
                }
                if (at(k).kind == TokenKind::End) syntaxError(at(k), QStringLiteral("END"));
                return sqlFragment(i_, k + 1, tok.pos);
            }
            if ((u == QLatin1String("DATE") || u == QLatin1String("TIMESTAMP")) && at(i_ + 1).kind == TokenKind::String)
                return sqlFragment(i_, i_ + 2, tok.pos);
            if (u == QLatin1String("INTERVAL")) unsupported(tok, QStringLiteral("INTERVAL literal"));
        }
        // a name: variable, record field, pseudo-column, function or sequence
        const size_t start = i_;
        QStringList parts{identifier("a name")};
        while (isOp(i_, ".") && (at(i_ + 1).kind == TokenKind::Identifier || at(i_ + 1).kind == TokenKind::QuotedIdentifier)) {
            ++i_;
            parts << identifier("a name");
        }
        if (isOp(i_, "%")) unsupported(cur(), parts.join(QLatin1Char('.')) + QStringLiteral("%") + at(i_ + 1).text);
        const int s = lookup(parts[0]);
        if (s >= 0 && !isOp(i_, "(")) {
            const Slot& sl = slot(s);
            auto e = node(Expr::Kind::Read, tok.pos);
            e->ref.slot = s;
            if (sl.type.kind == TypeSpec::Kind::Record) {
                if (parts.size() != 2) compileError(tok.pos, QStringLiteral("PLS-00382: expression is of wrong type"));
                e->ref.kind = Ref::Kind::Field;
                e->ref.name = parts[1];
                return e;
            }
            if (sl.type.kind == TypeSpec::Kind::Exception || parts.size() != 1)
                compileError(tok.pos, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(parts.join(QLatin1Char('.'))));
            e->ref.kind = Ref::Kind::Var;
            return e;
        }
        if (parts.size() == 1 && !isOp(i_, "(")) {
            static const char* const pseudo[] = {"SYSDATE", "SYSTIMESTAMP", "CURRENT_DATE", "USER", "UID"};
            for (const char* p : pseudo)
                if (parts[0] == QLatin1String(p)) return sqlFragment(start, i_, tok.pos);
            undeclared(tok, parts[0]);
        }
        auto e = node(Expr::Kind::Call, tok.pos);
        e->op = parts.join(QLatin1Char('.'));
        if (!isOp(i_, "(")) {
            e->sql.text = e->op;
            return e;
        }
        // arguments; what is not an expression (CAST(x AS t), TRIM(LEADING ...)) goes to the
        // database as it stands
        const size_t open = i_;
        const size_t close = matchingParen(open);
        e->hasParens = true;
        try {
            ++i_;
            if (!accept(")")) {
                for (;;) {
                    e->args.push_back(parseExpr());
                    if (accept(")")) break;
                    expect(",");
                }
            }
        } catch (const base::EDatabaseError&) {
            if (tooDeep_) throw;
            return sqlFragment(start, close + 1, tok.pos);
        }
        QStringList placeholders;
        for (size_t a = 0; a < e->args.size(); ++a) placeholders << QStringLiteral(":PLSQL_A%1").arg(a + 1);
        e->sql.text = QStringLiteral("%1(%2)").arg(e->op, placeholders.join(QStringLiteral(", ")));
        return e;
    }
};

}  // namespace

std::unique_ptr<Program> parse(const QString& text) {
    auto prog = std::make_unique<Program>();
    prog->text = text;
    Parser p(prog->text, *prog);
    p.run();
    return prog;
}

}  // namespace plsql
