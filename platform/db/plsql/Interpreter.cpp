#include "platform/db/plsql/Interpreter.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Rounding.h"
#include "platform/db/engine/StackDepth.h"
#include "platform/db/plsql/Parser.h"
#include "platform/db/plsql/Transactions.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>
#include <exception>
#include <optional>

namespace plsql {

using base::EDatabaseError;
using ora::Binds;
using ora::ExecResult;
using ora::ServerRoutine;
using ora::Session;

namespace {

QString oraPrefix(int code) { return QStringLiteral("ORA-%1").arg(code, 5, 10, QLatin1Char('0')); }

QString predefinedMessage(int code) {
    switch (code) {
    case 1: return QStringLiteral("ORA-00001: unique constraint (.) violated");
    case 1403: return QStringLiteral("ORA-01403: no data found");
    case 1422: return QStringLiteral("ORA-01422: exact fetch returns more than requested number of rows");
    case 1476: return QStringLiteral("ORA-01476: divisor is equal to zero");
    case 1722: return QStringLiteral("ORA-01722: invalid number");
    case 6502: return QStringLiteral("ORA-06502: PL/SQL: numeric or value error");
    case 6592: return QStringLiteral("ORA-06592: CASE not found while executing CASE statement");
    default: return oraPrefix(code) + QLatin1Char(':');
    }
}

// The ORA number of a database error: the one it carries, else the one its text begins with.
int codeOf(const EDatabaseError& e) {
    if (e.oraCode()) return e.oraCode();
    static const QRegularExpression re(QStringLiteral("^ORA-(\\d+)"));
    const auto m = re.match(e.Message());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A user-defined exception on its way to a handler. Unhandled it reaches the caller as
// ORA-06510 (or as the code its EXCEPTION_INIT gave it).
class UserException : public EDatabaseError {
public:
    UserException(const QString& message, const QString& statement, int code, int slot)
        : EDatabaseError(message, statement, code), slot_(slot) {}
    int slot() const { return slot_; }

private:
    int slot_;
};

struct ActiveError {
    int code = 0;
    int userSlot = -1;  // a user exception without EXCEPTION_INIT
    QString message;
    std::exception_ptr exception;
};

struct Record {
    std::vector<QString> names;  // upper-case
    std::vector<Variant> values;
};

enum class Flow { Next, Exit, Continue, Return };

class Runtime {
public:
    Runtime(Session& s, const Program& p, Binds& b, BlockSavepoint* sp)
        : s_(s), p_(p), binds_(b), sp_(sp), vars_(p.variables.size()), records_(p.variables.size()) {}

    void runRoot() { execBlock(p_.root); }
    int64_t lastRowcount() const { return lastDmlRowcount_; }
    int position() const { return pos_; }  // offset of the statement running (or that failed)

private:
    Session& s_;
    const Program& p_;
    Binds& binds_;
    BlockSavepoint* sp_;
    std::vector<Variant> vars_;
    std::vector<Record> records_;
    std::optional<int64_t> rowcount_;  // SQL%ROWCOUNT; none before the first statement
    int64_t lastDmlRowcount_ = 0;
    std::vector<ActiveError> errors_;  // innermost handler last
    int pos_ = 0;

    // ---- errors -------------------------------------------------------------------------
    [[noreturn]] void fail(int code, const QString& message) const { throw EDatabaseError(message, p_.text, code); }
    [[noreturn]] void valueError(const QString& detail) const {
        fail(6502, QStringLiteral("ORA-06502: PL/SQL: numeric or value error") +
                       (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
    }
    [[noreturn]] void compileError(const QString& pls) const {
        fail(6550, QStringLiteral("ORA-06550: %1").arg(pls));
    }

    // A text value holds at most 32,767 bytes: checked before a longer one is built. `units` is
    // its length in UTF-16 units; `bytes` gives its UTF-8 length when the units cannot tell.
    template <typename Bytes>
    void checkLength(qsizetype units, Bytes bytes) const {
        if (units * 3 <= kMaxTextBytes) return;
        if (units > kMaxTextBytes || bytes() > kMaxTextBytes) valueError(QStringLiteral("character string buffer too small"));
    }
    static constexpr qsizetype kMaxTextBytes = 32767;

    // The parser bounds the nesting of a block; a thread with a small stack may still run out
    // (a block run from a trigger inside another block's statement): STORAGE_ERROR, no crash.
    void checkStack() const {
        if (ora::stackExhausted()) fail(6500, QStringLiteral("ORA-06500: PL/SQL: storage error (nesting too deep for the stack)"));
    }

    // ---- the database -------------------------------------------------------------------
    ExecResult runSql(const SqlText& sql) {
        Binds b = binds_;
        for (const auto& [name, ref] : sql.binds) b.set(name, read(ref));
        return s_.execute(sql.text, b);
    }
    // An expression of the database's own, with the block's variables bound
    Variant evaluate(const SqlText& sql) {
        Binds b = binds_;
        for (const auto& [name, ref] : sql.binds) b.set(name, read(ref));
        return s_.evaluate(sql.text, b);
    }
    // An expression of the database's own over values: ":PLSQL_A1", ... are the values given
    Variant scalar(const QString& expression, std::initializer_list<Variant> args) {
        Binds b;
        int n = 0;
        for (const Variant& v : args) b.set(QStringLiteral("PLSQL_A%1").arg(++n), v);
        return s_.evaluate(expression, b);
    }

    // ---- values -------------------------------------------------------------------------
    static Variant number(double d) {
        if (std::isnan(d) || std::isinf(d)) return Variant::FromFloat(d);
        if (d == std::trunc(d) && std::fabs(d) < 9.0e15) return Variant::FromInt(int64_t(d));
        // NUMBER is decimal: keep 15 significant digits so that 0.1 + 0.2 is 0.3
        return Variant::FromFloat(QString::number(d, 'g', 15).toDouble());
    }
    static double dbl(const Variant& v) { return v.type() == Variant::Type::Integer ? double(v.rawInt()) : v.rawFloat(); }

    Variant textToNumber(const QString& text) const {
        const QString nls = s_.state().nlsNumericCharacters;
        const QChar dec = nls.isEmpty() ? QLatin1Char('.') : nls[0];
        QString t = text.trimmed();
        if (dec != QLatin1Char('.')) {
            if (t.contains(QLatin1Char('.'))) valueError(QStringLiteral("character to number conversion error"));
            t.replace(dec, QLatin1Char('.'));
        }
        static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
        if (!re.match(t).hasMatch()) valueError(QStringLiteral("character to number conversion error"));
        return number(t.toDouble());
    }

    Variant toNumber(const Variant& v) const {
        switch (v.type()) {
        case Variant::Type::Null:
        case Variant::Type::Integer:
        case Variant::Type::Float: return v;
        case Variant::Type::Text: return textToNumber(v.rawText());
        default: valueError(QString());
        }
    }

    Variant toText(const Variant& v) {
        switch (v.type()) {
        case Variant::Type::Null: return v;
        case Variant::Type::Text: return v.rawText().isEmpty() ? Variant() : v;
        case Variant::Type::Integer: return Variant::FromText(QString::number(v.rawInt()));
        case Variant::Type::Float:
            if (v.rawFloat() == std::trunc(v.rawFloat()) && std::fabs(v.rawFloat()) < 9.0e15)
                return Variant::FromText(QString::number(int64_t(v.rawFloat())));
            return scalar(QStringLiteral("TO_CHAR(:PLSQL_A1)"), {v});
        case Variant::Type::Date: return scalar(QStringLiteral("TO_CHAR(:PLSQL_A1)"), {v});
        case Variant::Type::Blob: return Variant::FromText(QString::fromUtf8(v.rawBlob()));
        case Variant::Type::Boolean: break;
        }
        valueError(QString());
    }

    Variant convert(const Variant& in, const TypeSpec& t) {
        Variant v = in;
        if (v.type() == Variant::Type::Text && v.rawText().isEmpty()) v = Variant();
        if (v.isNull()) return v;
        using K = TypeSpec::Kind;
        switch (t.kind) {
        case K::Any: return v;
        case K::Number: {
            Variant n = toNumber(v);
            if (t.scale < 0 && t.precision == 0) return n;
            double d = dbl(n);
            if (t.scale >= 0) d = base::RoundHalfAwayFromZero(d, t.scale);
            if (t.precision > 0 && std::fabs(d) >= std::pow(10.0, t.precision - std::max(t.scale, 0)))
                valueError(QStringLiteral("number precision too large"));
            return number(d);
        }
        case K::Integer: return number(base::RoundHalfAwayFromZero(dbl(toNumber(v)), 0));
        case K::Text: {
            Variant s = toText(v);
            if (t.length > 0 && !s.isNull() && ora::characterLength(s.rawText()) > t.length)
                valueError(QStringLiteral("character string buffer too small"));
            if (!s.isNull()) checkLength(s.rawText().size(), [&] { return s.rawText().toUtf8().size(); });
            return s;
        }
        case K::Date:
            if (v.type() == Variant::Type::Date) return v;
            if (v.type() == Variant::Type::Text) return scalar(QStringLiteral("TO_DATE(:PLSQL_A1)"), {v});
            valueError(QString());
        case K::Boolean:
            if (v.type() == Variant::Type::Boolean) return v;
            valueError(QString());
        case K::Blob:
            if (v.type() == Variant::Type::Blob) return v;
            if (v.type() == Variant::Type::Text) return Variant::FromBlob(v.rawText().toUtf8());
            valueError(QString());
        case K::Record:
        case K::Exception: break;
        }
        valueError(QString());
    }

    Variant read(const Ref& r) {
        switch (r.kind) {
        case Ref::Kind::Var: return vars_[size_t(r.slot)];
        case Ref::Kind::Bind: return binds_.get(r.name);
        case Ref::Kind::Field: {
            const Record& rec = records_[size_t(r.slot)];
            for (size_t k = 0; k < rec.names.size(); ++k)
                if (rec.names[k] == r.name) return rec.values[k];
            compileError(QStringLiteral("PLS-00302: component '%1' must be declared").arg(r.name));
        }
        }
        return {};
    }

    void assignSlot(int slot, const Variant& value) {
        const Slot& sl = p_.variables[size_t(slot)];
        Variant v = convert(value, sl.type);
        if (v.isNull() && sl.notNull) valueError(QString());
        vars_[size_t(slot)] = std::move(v);
    }

    void write(const Ref& r, const Variant& value) {
        switch (r.kind) {
        case Ref::Kind::Var: assignSlot(r.slot, value); return;
        case Ref::Kind::Bind: binds_.set(r.name, value); return;
        case Ref::Kind::Field: {
            Record& rec = records_[size_t(r.slot)];
            Variant v = value;
            if (v.type() == Variant::Type::Text && v.rawText().isEmpty()) v = Variant();
            for (size_t k = 0; k < rec.names.size(); ++k)
                if (rec.names[k] == r.name) { rec.values[k] = v; return; }
            compileError(QStringLiteral("PLS-00302: component '%1' must be declared").arg(r.name));
        }
        }
    }

    void setRecordFields(int slot, const ora::ResultSet& rs) {
        Record& rec = records_[size_t(slot)];
        rec.names.clear();
        for (const auto& c : rs.columns) rec.names.push_back(c.name.toUpper());
        rec.values.assign(rec.names.size(), Variant());
    }

    // ---- expressions --------------------------------------------------------------------
    static Variant boolean(std::optional<bool> b) { return b ? Variant::FromBool(*b) : Variant(); }

    std::optional<bool> truth(const Expr& e) {
        Variant v = eval(e);
        if (v.isNull()) return std::nullopt;
        if (v.type() != Variant::Type::Boolean)
            compileError(QStringLiteral("PLS-00382: expression is of wrong type"));
        return v.rawBool();
    }

    // Three-valued comparison; types the interpreter cannot compare itself (a date with a
    // text, LIKE) are compared by the database.
    std::optional<bool> compare(const QString& op, const Variant& a, const Variant& b) {
        if (a.isNull() || b.isNull()) return std::nullopt;
        using T = Variant::Type;
        int c = 0;
        const bool aNum = a.isNumeric(), bNum = b.isNumeric();
        if (op == QLatin1String("LIKE")) {
            return sqlCompare(op, a, b);
        } else if ((aNum || a.type() == T::Text) && (bNum || b.type() == T::Text) && (aNum || bNum)) {
            const double x = dbl(aNum ? a : toNumber(a)), y = dbl(bNum ? b : toNumber(b));
            c = x < y ? -1 : x > y ? 1 : 0;
        } else if (a.type() == T::Text && b.type() == T::Text) {
            c = QString::compare(a.rawText(), b.rawText(), Qt::CaseSensitive);
        } else if (a.type() == T::Date && b.type() == T::Date) {
            const double x = a.toDate(), y = b.toDate();
            c = x < y ? -1 : x > y ? 1 : 0;
        } else if (a.type() == T::Boolean && b.type() == T::Boolean) {
            if (op != QLatin1String("=") && op != QLatin1String("<>"))
                compileError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(op));
            c = a.rawBool() == b.rawBool() ? 0 : 1;
        } else if (a.type() == T::Boolean || b.type() == T::Boolean) {
            compileError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(op));
        } else {
            return sqlCompare(op, a, b);
        }
        if (op == QLatin1String("=")) return c == 0;
        if (op == QLatin1String("<>")) return c != 0;
        if (op == QLatin1String("<")) return c < 0;
        if (op == QLatin1String(">")) return c > 0;
        if (op == QLatin1String("<=")) return c <= 0;
        return c >= 0;
    }
    std::optional<bool> sqlCompare(const QString& op, const Variant& a, const Variant& b) {
        const QString test = QStringLiteral(":PLSQL_A1 %1 :PLSQL_A2").arg(op);
        Variant r = scalar(QStringLiteral("CASE WHEN %1 THEN 1 WHEN NOT (%1) THEN 0 END").arg(test), {a, b});
        if (r.isNull()) return std::nullopt;
        return r.toInt() != 0;
    }

    // A day computed by date arithmetic: outside the years a DATE holds it is an error.
    Variant dateValue(double day) const {
        static const double first = base::EncodeDate(1, 1, 1), end = base::EncodeDate(9999, 12, 31) + 1;
        if (!(day >= first && day < end)) fail(1841, QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"));
        return Variant::FromDate(day);
    }

    Variant arith(const QString& op, const Variant& a0, const Variant& b0) {
        if (a0.isNull() || b0.isNull()) return {};
        using T = Variant::Type;
        if (a0.type() == T::Boolean || b0.type() == T::Boolean)
            compileError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(op));
        const bool aDate = a0.type() == T::Date, bDate = b0.type() == T::Date;
        if (aDate || bDate) {
            if (aDate && bDate && op == QLatin1String("-")) return number(a0.toDate() - b0.toDate());
            if (aDate && !bDate && (op == QLatin1String("+") || op == QLatin1String("-"))) {
                const double n = dbl(toNumber(b0));
                return dateValue(op == QLatin1String("+") ? a0.toDate() + n : a0.toDate() - n);
            }
            if (bDate && !aDate && op == QLatin1String("+")) return dateValue(b0.toDate() + dbl(toNumber(a0)));
            compileError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(op));
        }
        const Variant a = toNumber(a0), b = toNumber(b0);
        if (a.type() == T::Integer && b.type() == T::Integer && op != QLatin1String("/") && op != QLatin1String("**")) {
            int64_t r = 0;
            const int64_t x = a.rawInt(), y = b.rawInt();
            const bool overflow = op == QLatin1String("+")   ? __builtin_add_overflow(x, y, &r)
                                  : op == QLatin1String("-") ? __builtin_sub_overflow(x, y, &r)
                                                             : __builtin_mul_overflow(x, y, &r);
            if (!overflow) return Variant::FromInt(r);
        }
        const double x = dbl(a), y = dbl(b);
        if (op == QLatin1String("+")) return number(x + y);
        if (op == QLatin1String("-")) return number(x - y);
        if (op == QLatin1String("*")) return number(x * y);
        if (op == QLatin1String("**")) return number(std::pow(x, y));
        if (y == 0) fail(1476, predefinedMessage(1476));
        return number(x / y);
    }

    Variant callFunction(const Expr& e) {
        if (e.op == QLatin1String("NVL") && e.args.size() == 2) {
            Variant v = eval(*e.args[0]);
            return v.isNull() ? eval(*e.args[1]) : v;
        }
        const ServerRoutine* r = s_.findRoutine(e.op);
        if (r && !r->isFunction)
            compileError(QStringLiteral("PLS-00222: no function with name '%1' exists in this scope").arg(e.op));
        std::vector<Variant> args;
        args.reserve(e.args.size());
        for (const auto& a : e.args) args.push_back(eval(*a));
        if (r && !r->isTableFunction) {
            if (args.size() != r->params.size())
                compileError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(e.op));
            return s_.callRoutine(e.op, args);
        }
        Binds b;
        for (size_t k = 0; k < args.size(); ++k) b.set(QStringLiteral("PLSQL_A%1").arg(k + 1), args[k]);
        return s_.evaluate(e.sql.text, b);
    }

    Variant eval(const Expr& e) {
        checkStack();
        using K = Expr::Kind;
        switch (e.kind) {
        case K::Literal: return e.value;
        case K::Read: return read(e.ref);
        case K::Neg: {
            Variant v = eval(*e.args[0]);
            if (v.isNull()) return v;
            if (v.type() == Variant::Type::Integer && v.rawInt() != INT64_MIN) return Variant::FromInt(-v.rawInt());
            return number(-dbl(toNumber(v)));
        }
        case K::Not: {
            auto b = truth(*e.args[0]);
            return b ? Variant::FromBool(!*b) : Variant();
        }
        case K::Arith: return arith(e.op, eval(*e.args[0]), eval(*e.args[1]));
        case K::Concat: {
            Variant a = toText(eval(*e.args[0])), b = toText(eval(*e.args[1]));
            if (a.isNull()) return b;
            if (b.isNull()) return a;
            checkLength(a.rawText().size() + b.rawText().size(), [&] { return a.rawText().toUtf8().size() + b.rawText().toUtf8().size(); });
            return Variant::FromText(a.rawText() + b.rawText());
        }
        case K::Compare: return boolean(compare(e.op, eval(*e.args[0]), eval(*e.args[1])));
        case K::And: {
            auto a = truth(*e.args[0]);
            if (a && !*a) return Variant::FromBool(false);
            auto b = truth(*e.args[1]);
            if (b && !*b) return Variant::FromBool(false);
            return (a && b) ? Variant::FromBool(true) : Variant();
        }
        case K::Or: {
            auto a = truth(*e.args[0]);
            if (a && *a) return Variant::FromBool(true);
            auto b = truth(*e.args[1]);
            if (b && *b) return Variant::FromBool(true);
            return (a && b) ? Variant::FromBool(false) : Variant();
        }
        case K::IsNull: return Variant::FromBool(eval(*e.args[0]).isNull() != e.negated);
        case K::Between: {
            Variant v = eval(*e.args[0]);
            auto lo = compare(QStringLiteral(">="), v, eval(*e.args[1]));
            auto hi = compare(QStringLiteral("<="), v, eval(*e.args[2]));
            std::optional<bool> r;
            if ((lo && !*lo) || (hi && !*hi)) r = false;
            else if (lo && hi) r = true;
            if (r && e.negated) r = !*r;
            return boolean(r);
        }
        case K::InList: {
            Variant v = eval(*e.args[0]);
            std::optional<bool> r = false;
            for (size_t k = 1; k < e.args.size(); ++k) {
                auto c = compare(QStringLiteral("="), v, eval(*e.args[k]));
                if (c && *c) { r = true; break; }
                if (!c) r.reset();
            }
            if (r && e.negated) r = !*r;
            return boolean(r);
        }
        case K::Call: return callFunction(e);
        case K::Sql: return evaluate(e.sql);
        case K::SqlAttr:
            if (e.op == QLatin1String("ISOPEN")) return Variant::FromBool(false);
            if (!rowcount_) return {};
            if (e.op == QLatin1String("ROWCOUNT")) return Variant::FromInt(*rowcount_);
            return Variant::FromBool((*rowcount_ > 0) == (e.op == QLatin1String("FOUND")));
        case K::SqlCode:
            if (errors_.empty()) return Variant::FromInt(0);
            if (errors_.back().userSlot >= 0) return Variant::FromInt(1);
            if (errors_.back().code == 1403) return Variant::FromInt(100);
            return Variant::FromInt(-errors_.back().code);
        case K::SqlErrm:
            if (errors_.empty()) return Variant::FromText(QStringLiteral("ORA-0000: normal, successful completion"));
            if (errors_.back().userSlot >= 0) return Variant::FromText(QStringLiteral("User-Defined Exception"));
            return Variant::FromText(errors_.back().message);
        }
        return {};
    }

    // ---- statements ---------------------------------------------------------------------
    Flow execList(const StmtList& list) {
        for (const auto& s : list) {
            Flow f = exec(*s);
            if (f != Flow::Next) return f;
        }
        return Flow::Next;
    }

    Flow execBlock(const Block& b) {
        // declarations run outside the block's own handlers
        for (const Decl& d : b.decls) {
            const Slot& sl = p_.variables[size_t(d.slot)];
            if (sl.type.kind == TypeSpec::Kind::Record) {
                records_[size_t(d.slot)] = Record();
                continue;
            }
            vars_[size_t(d.slot)] = Variant();
            if (d.init) assignSlot(d.slot, eval(*d.init));
        }
        if (!b.hasExceptionSection) return execList(b.body);
        try {
            return execList(b.body);
        } catch (const EDatabaseError& e) {
            ActiveError err;
            err.exception = std::current_exception();
            err.message = e.Message();
            err.code = codeOf(e);
            if (auto* u = dynamic_cast<const UserException*>(&e)) {
                if (!p_.variables[size_t(u->slot())].oraCode) err.userSlot = u->slot();
            }
            for (const Handler& h : b.handlers) {
                if (!handles(h, err)) continue;
                errors_.push_back(err);
                Flow f;
                try {
                    f = execList(h.body);
                } catch (...) {
                    errors_.pop_back();
                    throw;
                }
                errors_.pop_back();
                return f;
            }
            throw;
        }
    }

    static bool handles(const Handler& h, const ActiveError& err) {
        if (h.others) return true;
        if (err.userSlot >= 0) return std::find(h.userExceptions.begin(), h.userExceptions.end(), err.userSlot) != h.userExceptions.end();
        return err.code && std::find(h.codes.begin(), h.codes.end(), err.code) != h.codes.end();
    }

    Flow loopBody(const StmtList& body, bool& stop) {
        Flow f = execList(body);
        stop = f == Flow::Exit || f == Flow::Return;
        return f == Flow::Return ? Flow::Return : Flow::Next;
    }

    Flow exec(const Stmt& s) {
        checkStack();
        using K = Stmt::Kind;
        pos_ = s.pos;
        switch (s.kind) {
        case K::Null: return Flow::Next;
        case K::Assign: write(s.target, eval(*s.expr)); return Flow::Next;
        case K::If:
            for (const auto& [cond, body] : s.branches) {
                auto t = truth(*cond);
                if (t && *t) return execList(body);
            }
            return execList(s.elseBody);
        case K::Loop:
            for (;;) {
                bool stop = false;
                Flow f = loopBody(s.body, stop);
                if (stop) return f;
            }
        case K::While:
            for (;;) {
                auto t = truth(*s.expr);
                if (!t || !*t) return Flow::Next;
                bool stop = false;
                Flow f = loopBody(s.body, stop);
                if (stop) return f;
            }
        case K::ForRange: {
            Variant lo = toNumber(eval(*s.lo)), hi = toNumber(eval(*s.hi));
            if (lo.isNull() || hi.isNull()) valueError(QString());
            // the index is a PLS_INTEGER: bounds outside its range overflow before the loop runs
            const auto bound = [&](const Variant& v) {
                const double r = base::RoundHalfAwayFromZero(dbl(v), 0);
                if (!(r >= -2147483648.0 && r <= 2147483647.0)) fail(1426, QStringLiteral("ORA-01426: numeric overflow"));
                return int64_t(r);
            };
            const int64_t a = bound(lo);
            const int64_t b = bound(hi);
            for (int64_t k = 0; k <= b - a; ++k) {
                vars_[size_t(s.slot)] = Variant::FromInt(s.reverse ? b - k : a + k);
                bool stop = false;
                Flow f = loopBody(s.body, stop);
                if (stop) return f;
            }
            return Flow::Next;
        }
        case K::ForQuery: {
            // the rows are read first: the loop's own DML must not disturb the cursor, and
            // Oracle's cursor sees the data as of its opening
            ExecResult r = runSql(s.sql);
            setRecordFields(s.slot, r.resultSet);
            for (size_t row = 0; row < r.resultSet.rows.size(); ++row) {
                records_[size_t(s.slot)].values = r.resultSet.rows[row];
                bool stop = false;
                Flow f = loopBody(s.body, stop);
                if (stop) return f;
            }
            return Flow::Next;
        }
        case K::Exit:
        case K::Continue: {
            if (s.expr) {
                auto t = truth(*s.expr);
                if (!t || !*t) return Flow::Next;
            }
            return s.kind == K::Exit ? Flow::Exit : Flow::Continue;
        }
        case K::Return: return Flow::Return;
        case K::Raise: raise(s); break;
        case K::RaiseAppError: {
            const Variant code = toNumber(eval(*s.args[0]));
            // checked as a number: a code beyond int64_t must not be converted unchecked
            const double c = code.isNull() ? 0 : std::trunc(dbl(code));
            if (!(c >= -20999 && c <= -20000))
                fail(21000, QStringLiteral("ORA-21000: error number argument to raise_application_error of %1 is out of range")
                                .arg(code.isNull() ? QStringLiteral("NULL") : QString::number(dbl(code), 'g', 15)));
            const int64_t n = int64_t(c);
            const Variant text = toText(eval(*s.args[1]));
            QString message = oraPrefix(int(-n)) + QStringLiteral(": ") + (text.isNull() ? QString() : text.rawText());
            throw EDatabaseError(message.left(2048), p_.text, int(-n));
        }
        case K::Call: callProcedure(s); return Flow::Next;
        case K::Sql: {
            ExecResult r = runSql(s.sql);
            rowcount_ = r.rowsAffected;
            lastDmlRowcount_ = r.rowsAffected;
            return Flow::Next;
        }
        case K::SelectInto: selectInto(s); return Flow::Next;
        case K::Commit: sp_->commitAll(); return Flow::Next;
        case K::Rollback: sp_->rollbackAll(); return Flow::Next;
        case K::Block: return execBlock(*s.block);
        }
        return Flow::Next;
    }

    [[noreturn]] void raise(const Stmt& s) {
        if (s.slot >= 0) {
            const Slot& sl = p_.variables[size_t(s.slot)];
            if (sl.oraCode) throw UserException(oraPrefix(sl.oraCode) + QStringLiteral(": "), p_.text, sl.oraCode, s.slot);
            throw UserException(QStringLiteral("ORA-06510: PL/SQL: unhandled user-defined exception"), p_.text, 6510, s.slot);
        }
        if (s.predefinedCode) fail(s.predefinedCode, predefinedMessage(s.predefinedCode));
        // RAISE; inside a handler: the exception being handled goes on
        std::rethrow_exception(errors_.back().exception);
    }

    void selectInto(const Stmt& s) {
        ExecResult r = runSql(s.sql);
        const auto& rows = r.resultSet.rows;
        if (rows.empty()) {
            rowcount_ = 0;
            fail(1403, predefinedMessage(1403));
        }
        if (rows.size() > 1) {
            rowcount_ = 1;
            fail(1422, predefinedMessage(1422));
        }
        rowcount_ = 1;
        if (s.into.size() == 1 && s.into[0].kind == Ref::Kind::Var &&
            p_.variables[size_t(s.into[0].slot)].type.kind == TypeSpec::Kind::Record) {
            setRecordFields(s.into[0].slot, r.resultSet);
            records_[size_t(s.into[0].slot)].values = rows[0];
            return;
        }
        const size_t n = r.resultSet.columns.size();
        if (s.into.size() > n) fail(947, QStringLiteral("ORA-00947: not enough values"));
        if (s.into.size() < n) fail(913, QStringLiteral("ORA-00913: too many values"));
        for (size_t k = 0; k < n; ++k) write(s.into[k], rows[0][k]);
    }

    void callProcedure(const Stmt& s) {
        const ServerRoutine* r = s_.findRoutine(s.name);
        if (!r) compileError(QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(s.name));
        if (r->isFunction) compileError(QStringLiteral("PLS-00221: '%1' is not a procedure or is undefined").arg(s.name));
        if (s.args.size() != r->params.size())
            compileError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(s.name));
        std::vector<Variant> args(s.args.size());
        for (size_t k = 0; k < args.size(); ++k) {
            const ora::ParamMode mode = r->params[k];
            const Expr& a = *s.args[k];
            if (mode != ora::ParamMode::In && a.kind != Expr::Kind::Read)
                compileError(QStringLiteral("PLS-00363: expression cannot be used as an assignment target"));
            if (mode != ora::ParamMode::Out) args[k] = eval(a);
        }
        s_.callRoutine(s.name, args);
        for (size_t k = 0; k < args.size(); ++k)
            if (r->params[k] != ora::ParamMode::In) write(s.args[k]->ref, args[k]);
    }
};

// ---- check without running ------------------------------------------------------------

class Checker {
public:
    explicit Checker(Session& s) : s_(s) {}

    void block(const Block& b) {
        for (const Decl& d : b.decls)
            if (d.init) expr(*d.init);
        list(b.body);
        for (const Handler& h : b.handlers) list(h.body);
    }

private:
    Session& s_;

    void list(const StmtList& l) {
        for (const auto& st : l) stmt(*st);
    }
    void exprs(const std::vector<ExprP>& v) {
        for (const auto& e : v)
            if (e) expr(*e);
    }
    void expr(const Expr& e) {
        exprs(e.args);
        if (e.kind == Expr::Kind::Sql) checkExpression(e.sql.text);
        if (e.kind == Expr::Kind::Call && !(e.op == QLatin1String("NVL") && e.args.size() == 2)) {
            const ServerRoutine* r = s_.findRoutine(e.op);
            if (!r || r->isTableFunction) checkExpression(e.sql.text);
            else if (!r->isFunction) fail(QStringLiteral("PLS-00222: no function with name '%1' exists in this scope").arg(e.op));
            else if (r->params.size() != e.args.size())
                fail(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(e.op));
        }
    }
    void checkExpression(const QString& expression) {
        s_.check(QStringLiteral("SELECT %1 FROM DUAL").arg(expression));
    }
    [[noreturn]] void fail(const QString& pls) { throw EDatabaseError(QStringLiteral("ORA-06550: ") + pls, QString(), 6550); }

    void stmt(const Stmt& s) {
        if (s.expr) expr(*s.expr);
        if (s.lo) expr(*s.lo);
        if (s.hi) expr(*s.hi);
        for (const auto& [c, body] : s.branches) {
            expr(*c);
            list(body);
        }
        list(s.elseBody);
        list(s.body);
        if (s.block) block(*s.block);
        exprs(s.args);
        switch (s.kind) {
        case Stmt::Kind::Sql:
        case Stmt::Kind::SelectInto:
        case Stmt::Kind::ForQuery: s_.check(s.sql.text); break;
        case Stmt::Kind::Call: {
            const ServerRoutine* r = s_.findRoutine(s.name);
            if (!r) fail(QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(s.name));
            if (r->isFunction) fail(QStringLiteral("PLS-00221: '%1' is not a procedure or is undefined").arg(s.name));
            if (r->params.size() != s.args.size())
                fail(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(s.name));
            for (size_t k = 0; k < s.args.size(); ++k)
                if (r->params[k] != ora::ParamMode::In && s.args[k]->kind != Expr::Kind::Read)
                    fail(QStringLiteral("PLS-00363: expression cannot be used as an assignment target"));
            break;
        }
        default: break;
        }
    }
};

}  // namespace

namespace {

// A caller that binds ORA$ERROR_LINE (the engine, running a trigger's body) learns the line of
// the statement an unhandled error left from, for Oracle's "ORA-06512: at ..., line n".
void noteErrorLine(Binds& binds, const Program& program, int pos) {
    static const QString name = QStringLiteral("ORA$ERROR_LINE");
    if (binds.has(name)) binds.set(name, Variant::FromInt(1 + program.text.left(pos).count(QLatin1Char('\n'))));
}

}  // namespace

ExecResult run(Session& session, const Program& program, Binds& binds) {
    BlockSavepoint savepoint(session);
    Runtime rt(session, program, binds, &savepoint);
    try {
        rt.runRoot();
    } catch (const UserException& e) {
        savepoint.rollback();
        noteErrorLine(binds, program, rt.position());
        throw EDatabaseError(e.Message(), e.statement(), e.oraCode());
    } catch (...) {
        savepoint.rollback();
        noteErrorLine(binds, program, rt.position());
        throw;
    }
    savepoint.release();
    ExecResult result;
    result.rowsAffected = rt.lastRowcount();
    return result;
}

void check(Session& session, const Program& program) { Checker(session).block(program.root); }

}  // namespace plsql
