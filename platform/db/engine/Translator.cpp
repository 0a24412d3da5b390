// Oracle SQL -> SQLite SQL. A recursive-descent reader that writes the SQLite text as it
// goes and keeps the static kind of every expression (number, text, date), which decides
// the conversions Oracle makes implicitly (a text bound where a number or date is compared
// or stored, a date concatenated to text) and the type of each result column.
//
// Names: tables are "SCHEMA.NAME" in the file and always get an alias (their own name when
// the statement gives none), so PEDIDO.COLUNA works for an unaliased TORQA_VEN.PEDIDO.
// Identifiers are written double-quoted (SQLite's keywords are not Oracle's).
#include "platform/db/engine/Internal.h"
#include "platform/db/engine/Lexer.h"
#include "platform/db/engine/StackDepth.h"

#include "platform/base/Exceptions.h"

#include <functional>

namespace ora {

namespace {

// Inner quotes are doubled, so A"B becomes "A""B", which SQLite reads back as one name. The
// catalogue's "SCHEMA.NAME" also passes through here as a single identifier: the dot stays inside
// the quotes, so SQLite sees a table whose name contains a dot and not a database prefix.
QString quoteIdent(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Serves both the literals of the statement and the texts written to the ORA$ tables. An
// apostrophe is doubled, so D'AGUA becomes 'D''AGUA'. An empty text gives '' here; the rule that
// Oracle's '' is NULL is applied by parsePrimary, before this is called.
QString quoteText(const QString& text) {
    if (text.contains(QChar(0))) {
        // SQLite's reader ends a literal at a NUL: such a text goes as its UTF-8 bytes
        return QStringLiteral("CAST(X'") + QString::fromLatin1(text.toUtf8().toHex()) + QStringLiteral("' AS TEXT)");
    }
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Words that end an expression or cannot be an alias.
bool isReserved(const QString& u) {
    // Asked before an unquoted identifier is taken as an alias. Without it FROM T WHERE ... would
    // read WHERE as the alias of T, and the condition after it would be a syntax error. A new
    // clause word that may follow a table or a select item has to be added here before its reader
    // can see it. Quoted identifiers skip this test, so "ORDER" in quotes can still be an alias.
    static const std::set<QString> words = {
        QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("HAVING"),
        QStringLiteral("ORDER"), QStringLiteral("UNION"), QStringLiteral("MINUS"), QStringLiteral("INTERSECT"),
        QStringLiteral("EXCEPT"), QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("FULL"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"),
        QStringLiteral("ON"), QStringLiteral("USING"), QStringLiteral("CONNECT"), QStringLiteral("START"),
        QStringLiteral("FOR"), QStringLiteral("INTO"), QStringLiteral("VALUES"), QStringLiteral("SET"),
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("IS"),
        QStringLiteral("IN"), QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("AS"),
        QStringLiteral("SELECT"), QStringLiteral("WHEN"), QStringLiteral("THEN"), QStringLiteral("ELSE"),
        QStringLiteral("END"), QStringLiteral("OUTER"), QStringLiteral("ASC"), QStringLiteral("DESC"),
        QStringLiteral("NULLS"), QStringLiteral("WITH"), QStringLiteral("MERGE"), QStringLiteral("RETURNING"),
        QStringLiteral("LOG"), QStringLiteral("MODEL"), QStringLiteral("PIVOT"), QStringLiteral("WINDOW"),
        QStringLiteral("FETCH"), QStringLiteral("OFFSET"), QStringLiteral("LIMIT")};
    return words.count(u) > 0;
}

// One column as the rest of the statement sees it: the name it is found by and the static kind
// that decides conversions. It serves the columns of tables, of derived tables and of select lists
// alike, so the output of a sub-query can become the columns of a source without translation.
struct SourceCol {
    QString name;
    Ty ty;
};

// One element of a FROM clause, or the target of an UPDATE, DELETE or MERGE. Column references are
// resolved against the list of these in a Scope.
struct Source {
    bool isDual = false;
    QString alias;      // upper-case
    QString qualified;  // table "SCHEMA.NAME" (empty for derived)
    // When false the column list proves nothing: a name that is not found may still exist, so
    // columnRef writes it as given and leaves the decision to SQLite. When true, a name that is
    // not found is refused with ORA-00904.
    bool columnsKnown = false;
    std::vector<SourceCol> columns;
    // The first match wins and case is ignored, so a quoted lower-case name also finds an
    // upper-case column. The pointer goes into `columns` and holds only while that vector is
    // unchanged.
    const SourceCol* find(const QString& name) const {
        for (const auto& c : columns)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
        return nullptr;
    }
};

// The names visible to one query block. `parent` leads to the enclosing block, which is what makes
// correlated sub-queries resolve. Scopes live on the stack of the parse methods, so a parent
// outlives the blocks nested in it and no ownership is involved.
struct Scope {
    Scope* parent = nullptr;
    std::vector<Source> sources;
    std::vector<SourceCol> selectItems;  // for ORDER BY by alias
    // Compares exactly and case-sensitively, unlike Source::find. That works because identifier()
    // upper-cases unquoted names before they become aliases or are looked up. The innermost block
    // is searched first, so an alias in a sub-query hides the same alias outside.
    const Source* findAlias(const QString& alias) const {
        for (const Scope* s = this; s; s = s->parent)
            for (const auto& src : s->sources)
                if (src.alias == alias) return &src;
        return nullptr;
    }
};

// The result of every expression reader: SQLite text ready to be pasted, the static kind, and
// flags telling how the text came about. Callers wrap `sql` to convert it and must then correct
// `ty` and the flags, because later steps decide from those and do not look at the text.
struct X {
    QString sql;
    Ty ty;
    // Set while the text is the bare parameter, possibly in parentheses. The conversions clear it
    // once they have wrapped the parameter, so a later step does not wrap it again. An expression
    // such as :X + 1 can keep the bind's kind in `ty` with this flag off.
    bool isBind = false;
    bool isTextLiteral = false;
    bool isNumberLiteral = false;
    // True for the keyword NULL and for the empty string literal, which Oracle treats alike. The
    // kind then stays unset, so the conversions leave it alone and the first branch or member with
    // a known kind decides the kind of a CASE or UNION column.
    bool isNull = false;
    bool isRownum = false;
    bool isColumn = false;  // a plain column reference: its name names the result column
    bool isSubquery = false;  // a scalar sub-query
    QString name;  // default column name in a select list
};

struct QueryOut {
    QString sql;
    std::vector<SourceCol> items;  // output columns, when known
    // Goes false as soon as a * covers a source with unknown columns. `items` is then incomplete,
    // so callers must not count it or report column types from it; insert() skips its column count
    // check and select() gives no types.
    bool itemsKnown = true;
};

// A WITH member that later FROM clauses can name. Only its name and column kinds are kept, since
// its text has already gone into the WITH prefix of the query that declares it.
struct Cte {
    QString name;
    std::vector<SourceCol> items;
    bool known = true;
};

// Reads one statement once, from left to right, with `i_` as the shared cursor. Most methods
// expect the cursor on their first token and leave it just past their last one. Facts about the
// whole statement (binds, tables, temporary use, writes) pile up in members while parsing and
// run() copies them to the Translation at the end, so an object serves a single statement.
class Translator {
public:
    Translator(const QString& text, TranslateContext& ctx) : text_(text), ctx_(ctx) {
        // The token list closes with an End token, and the cursor code depends on it: peek() stops
        // there and atEnd() tests for it. That is why a final ';' is the last token but one, and
        // why it is cut out while End stays.
        toks_ = tokenize(text);
        // A trailing ';' is accepted (scripts keep it).
        if (toks_.size() >= 2 && toks_[toks_.size() - 2].is(";")) toks_.erase(toks_.end() - 2);
    }

    Translation run();

private:
    // ---- tokens ----
    const Token& cur() const { return toks_[i_]; }
    // Clamped to the last token, so looking ahead near the end of the text yields End and not a
    // read past the vector. peek(3) on the last word of a statement is therefore allowed.
    const Token& peek(int n = 1) const {
        size_t k = std::min(i_ + size_t(n), toks_.size() - 1);
        return toks_[k];
    }
    bool at(const char* w) const { return cur().is(w); }
    bool atEnd() const { return cur().kind == TokenKind::End; }
    // Clauses read past unchecked (storage, comments): up to the end of this statement; a
    // second statement after ';' is left for the end-of-statement check (ORA-00933).
    void skipClauses() {
        while (!atEnd() && !at(";")) ++i_;
    }
    // The basic step of the parser: it moves the cursor only on a match. Chains such as
    // accept("A") || accept("B") depend on this, because a failed attempt leaves the token for the
    // next one.
    bool accept(const char* w) {
        if (at(w)) { ++i_; return true; }
        return false;
    }
    void expect(const char* w) {
        if (!accept(w)) syntax(QStringLiteral("missing ") + QString::fromLatin1(w));
    }
    // Does not return, so callers use it as the last statement of a branch. The error depends on
    // where the cursor is: ORA-00921 at the end of the text, otherwise ORA-00933 naming the
    // current token. A caller that has looked ahead should put `i_` back first if the message is
    // to name the right place.
    [[noreturn]] void syntax(const QString& detail = {}) const {
        if (atEnd()) throwOra(921, QStringLiteral("unexpected end of SQL command"));
        QString near = cur().kind == TokenKind::String ? quoteText(cur().text) : cur().text;
        Q_UNUSED(detail);
        throwOra(933, QStringLiteral("SQL command not properly ended (near \"%1\")").arg(near));
    }
    [[noreturn]] void unsupported(const QString& what) const {
        throwOra(900, QStringLiteral("invalid SQL statement: %1 is not supported").arg(what));
    }
    // Unquoted names are folded to upper case and quoted ones kept as written, as Oracle does.
    // Comparisons of aliases and catalogue names further on count on this folding. Keywords are
    // not refused here: the caller must have ruled them out where they matter.
    QString identifier() {
        const Token& t = cur();
        if (t.kind == TokenKind::Identifier) { ++i_; return t.text.toUpper(); }
        if (t.kind == TokenKind::QuotedIdentifier) { ++i_; return t.text; }
        throwOra(904, QStringLiteral("invalid identifier (near \"%1\")").arg(t.text));
    }
    bool atIdentifier() const {
        return cur().kind == TokenKind::Identifier || cur().kind == TokenKind::QuotedIdentifier;
    }
    // Empty for anything but an unquoted identifier. A quoted "FROM" is thus not mistaken for the
    // keyword, and messages built from this are blank when the token is a symbol or a number.
    QString upper() const { return cur().kind == TokenKind::Identifier ? cur().text.toUpper() : QString(); }

    // ---- binds ----
    QString bindRef(const QString& name, bool collection = false) {
        // Parameters are numbered by name, not by occurrence: :A, :B, :a gives ?1, ?2, ?1, and
        // `binds_` holds A, B. Because SQLite takes the number from the text, pieces may be read
        // or pasted in another order than written, as the select core and the outer joins do,
        // without upsetting the binding.
        const QString n = name.toUpper();
        // Both uses are recorded and compared in run(), once the whole text has been read. A name
        // may be used as a collection several times, or as a value several times, but not as both.
        if (collection) collectionBinds_.insert(n);
        else scalarBinds_.insert(n);
        for (size_t k = 0; k < binds_.size(); ++k)
            if (binds_[k] == n) return QStringLiteral("?%1").arg(k + 1);
        binds_.push_back(n);
        return QStringLiteral("?%1").arg(binds_.size());
    }

    // ---- names ----
    QString defaultSchema() const {
        // The schema taken for a name without a prefix. A user that is not itself one of the known
        // schemas falls back to TORQA.
        const QString u = ctx_.user.toUpper();
        return knownSchemas().contains(u) ? u : QStringLiteral("TORQA");
    }
    // Reads [schema.]name; returns "SCHEMA.NAME" of a table/view, or throws ORA-00942.
    QString tableName(QString* bare);

    // ---- queries ----
    QueryOut parseQuery(Scope* outer);
    // `inCompound` tells that a set operator came before this member. `consumedOrder` is set when
    // the member has read an ORDER BY, which in a compound without parentheses belongs to the
    // whole, so no further member may follow.
    QueryOut parseQueryTerm(Scope* outer, bool inCompound, bool* consumedOrder);
    QueryOut parseSelectCore(Scope* outer, bool inCompound, bool* consumedOrder);
    // One comma-separated element of a FROM clause: its text, as offsets into the clause. One
    // without ANSI joins holds one source, the k-th element the k-th source.
    struct FromPart {
        // Offsets into the text being built, with the separating commas left outside. They stay
        // right because text is only appended while the clause is read. outerJoinFrom cuts the
        // clause apart by them and puts it together again in another order.
        qsizetype start = 0, end = 0;
        bool ansi = false;  // holds JOIN ... ON / USING
    };
    void parseFrom(Scope& scope, QString& out, std::vector<FromPart>* parts = nullptr);
    void parseFromItem(Scope& scope, QString& out);
    QString parseOrderBy(Scope& scope);
    QString parseOrderItems(Scope& scope);

    // ---- expressions ----
    X parseExpr(Scope& s) {
        // Every parenthesis, argument and sub-expression comes through here, so this one guard
        // covers most of the recursion. The inner levels, from parseOr down to parsePrimary, do
        // not count by themselves; NOT and the unary sign, which call themselves directly, have
        // guards of their own.
        Nesting n(*this);
        return parseOr(s);
    }
    X parseOr(Scope& s);
    X parseAnd(Scope& s);
    X parseNot(Scope& s);
    X parseComparison(Scope& s);
    X parseAdditive(Scope& s);
    X parseMultiplicative(Scope& s);
    X parseUnary(Scope& s);
    X parsePrimary(Scope& s);
    X parseNamed(Scope& s);
    X parseFunction(Scope& s, const QStringList& parts);
    struct BuiltinCall;
    struct Builtin;
    static const QHash<QString, Builtin>& builtins();
    X routineCall(const QString& qualified, const ServerRoutine& rt, const std::vector<X>& args, const QString& columnName);
    X parseCast(Scope& s, const QString& name);
    X parseExtract(Scope& s, const QString& name);
    X parseTrim(Scope& s, const QString& name);
    X parseListagg(Scope& s, const QString& name);
    X parseAggregate(Scope& s, const QString& name);
    X parseAnalytic(Scope& s, const QString& name);
    X parseAggregateOrAnalytic(Scope& s, const QString& name, bool aggregate);
    X parseWindow(Scope& s, X fn, bool distinct = false);
    std::vector<X> parseArgs(Scope& s);
    QString parseSubqueryInParens(Scope& s, QueryOut* out = nullptr);
    X columnRef(Scope& s, const QStringList& parts);
    QString conditionSql(Scope& s);  // a condition

    // ---- Oracle's outer joins: column(+) in the WHERE clause ----
    // The WHERE clause of the query block being read: which of its sources the condition being
    // read references, with and without (+).
    struct OuterJoinScan {
        // Holds the address of the block's scope, whose `sources` must not grow while the scan is
        // active: noteSource and markOuterJoin identify a source by its address in that vector.
        // The FROM clause is complete before the scan starts, which keeps this true.
        const Scope* scope = nullptr;
        std::vector<unsigned char> plain, marked;  // by source
        // Grows over the whole clause and is not reset between conditions. Readers take its value
        // before and after a piece and compare: a difference means that a (+) was read in between.
        int marks = 0;                             // (+) read in the clause so far
    };
    // A WHERE condition that joins an optional source (the one marked (+)) to the others.
    struct OuterJoinCondition {
        // An index into the block's sources, as are the drivers. With FROM A, B and A.ID =
        // B.ID(+), optional is 1 and drivers holds 0. For B.TIPO(+) = 'X' the drivers are empty.
        size_t optional = 0;
        std::vector<size_t> drivers;  // the other sources it references
        QString sql;
    };
    // Null outside a WHERE clause that may hold (+), which makes markOuterJoin refuse the operator
    // in select lists, GROUP BY and the like. Each select core clears it on entry and restores it
    // at its end, so a sub-query cannot mark a source of the block around it.
    OuterJoinScan* outerScan_ = nullptr;
    // Changes nothing but the error: a (+) inside ON gives ORA-25156 and not the general
    // ORA-30563.
    bool inJoinOn_ = false;                 // reading the ON condition of an ANSI join
    // The link between columnRef and a (+) that follows the column. columnRef clears it first, so
    // after a call it is either the source just resolved or null; it has to be read before another
    // column is.
    const Source* lastSource_ = nullptr;    // the source of the column columnRef resolved last
    void noteSource(const Source* src);
    void markOuterJoin();
    int outerMarks() const { return outerScan_ ? outerScan_->marks : 0; }
    QString outerJoinFrom(const Scope& scope, const QString& from, const std::vector<FromPart>& parts,
                          const std::vector<OuterJoinCondition>& joins, QStringList& filters, std::vector<size_t>& order);

    // ---- conversions ----
    static X toNumber(X e);
    static X toDate(X e);
    static QString asText(const X& e);
    static void compareConvert(X& a, X& b);
    QString storeValue(const ColumnDef& c, const X& e);
    // Belongs to the select core being read, which saves and restores it around nested ones. A
    // ROWNUM limit needs it: LIMIT cuts the result rows, whereas Oracle's condition cuts the input
    // rows, and for an aggregate the two differ.
    bool isAggregateQuery_ = false;
    bool dualRead_ = false;  // the current core reads DUAL's column (or *)

    // ---- statements ----
    Translation select();
    Translation insert();
    Translation update();
    Translation deleteStmt();
    Translation merge();
    Translation create();
    Translation drop();
    Translation alter();
    Translation createTable(bool temporary);
    Translation createIndex(bool unique);
    Translation createSequence();
    Translation createView(bool orReplace);
    Translation createTrigger(bool orReplace);
    Translation command(Translation::Command c, QStringList args = {});
    // Statements that change the schema, the users or the grants pass through this before their
    // text is built. It looks at the context handed in by the caller and at nothing in the
    // statement, and throws ORA-01031 when the flag is off.
    void requireTrusted() const {
        if (!ctx_.trusted) throwOra(1031, QStringLiteral("insufficient privileges"));
    }
    QString insertDefaults(const TableDef& t, const QStringList& given, QStringList& cols, Scope& s);
    QString defaultExpr(const ColumnDef& c, Scope& s);
    X translateFragment(const QString& oracleExpr, Scope& s);

    // ---- row triggers ----
    bool rowTriggers(const QString& table, int events) const { return ctx_.catalog->hasTriggers(table, events); }
    QString rowWriteSql(const TableDef& t, int event);
    std::vector<int> rowSourceColumns(const TableDef& t, const QStringList& quotedCols, QStringList& constDefaults) const;
    int triggerEvents(const QString& table, const QString& except) const;
    QString triggerName();

    // ---- nesting ----
    // Every recursive entry (expression, query, NOT, unary sign) counts one level; deeper
    // input is refused before it can exhaust the stack.
    int depth_ = 0;
    // Constructing one enters a level and destroying it leaves the level, also when an exception
    // passes. It has to be a named local: a temporary would leave the level at once.
    struct Nesting {
        Translator& t;
        explicit Nesting(Translator& tr) : t(tr) {
            // Two limits apply together, a count of levels and what is left of the stack, since
            // the frames of a level vary in size. Either one ends the parse with ORA-00036.
            if (++t.depth_ > kMaxSqlNesting || stackExhausted()) {
                // The destructor does not run for an object whose constructor throws, so the count
                // is taken back by hand.
                --t.depth_;
                throwOra(36, QStringLiteral("maximum number of recursive SQL levels (%1) exceeded: the statement nests too deeply").arg(kMaxSqlNesting));
            }
        }
        ~Nesting() { --t.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    };

    // The statement as written, kept beside the tokens for the places that store Oracle text
    // unchanged: column defaults, WHEN conditions, trigger bodies and added columns. They cut it
    // by the `pos` and `len` of tokens, which fits only tokens made from this very text.
    QString text_;
    TranslateContext& ctx_;
    std::vector<Token> toks_;
    size_t i_ = 0;
    // In order of first reading; element k is parameter ?k+1. The caller gets this list as
    // bindNames and needs it to find the value for each number.
    std::vector<QString> binds_;
    std::set<QString> collectionBinds_, scalarBinds_;  // names read by TABLE(:NAME) / as values
    // Used as a stack. parseQuery pushes its WITH members and cuts back to the former size at its
    // end, and lookups run from the back, so an inner member hides an outer one of the same name.
    std::vector<Cte> ctes_;
    // Set when the statement names a temporary table whose rows go at COMMIT. Tables that keep
    // their rows leave it alone.
    bool touchesTemporary_ = false;
    // Set when a server routine or a table function is called, or when triggers take part: their
    // code is not visible here, so it has to be assumed that it writes. Even a plain SELECT can
    // therefore carry it.
    bool mayWrite_ = false;
    bool advancesSequence_ = false;
    bool usesSysdate_ = false;
    std::vector<QString> tables_;  // every table and view named
    // Keeps the names in order of first use and without repeats. Both tableName and parseFromItem
    // report here, so a new way of naming a table has to call it too.
    void noteTable(const QString& q) {
        if (std::find(tables_.begin(), tables_.end(), q) == tables_.end()) tables_.push_back(q);
    }
};

// ---------------------------------------------------------------------------------------
// conversions

X Translator::toNumber(X e) {
    // A number literal is let through even though its text may be signed. A dynamic kind that is
    // no longer a plain bind, such as :X + 1, also passes unchanged, as do unknown kinds; only a
    // bare bind or a text is wrapped in ora_num().
    if (e.ty.kind == Kind::Number || e.isNull || e.isNumberLiteral) return e;
    if (e.isBind || e.ty.kind == Kind::Text) {
        e.sql = QStringLiteral("ora_num(") + e.sql + QLatin1Char(')');
        e.ty = Ty::of(Kind::Number);
        e.isBind = false;
    }
    return e;
}

X Translator::toDate(X e) {
    if (e.ty.kind == Kind::Date || e.isNull) return e;
    // Works as toNumber does, for dates: '01/02/2020' becomes ora_date('01/02/2020') with kind
    // Date. Once the kind is Date a second call returns at the top, so applying it twice adds
    // nothing.
    if (e.isBind || e.ty.kind == Kind::Text) {
        e.sql = QStringLiteral("ora_date(") + e.sql + QLatin1Char(')');
        e.ty = Ty::of(Kind::Date);
        e.isBind = false;
    }
    return e;
}

// An expression used where Oracle wants text: dates and numbers become text the Oracle way.
QString Translator::asText(const X& e) {
    // Each kind gets the function that knows how Oracle writes it. Text, and whatever else falls
    // to the default, is returned as it is. The kind of `e` is not changed, so a caller that keeps
    // the expression must set it to Text itself.
    switch (e.ty.kind) {
    case Kind::Date: return QStringLiteral("ora_dtext(") + e.sql + QLatin1Char(')');
    case Kind::Number: return QStringLiteral("ora_ntext(") + e.sql + QLatin1Char(')');
    // The kind of a bind is known only when the statement runs. The SQL therefore carries the
    // bind's name as well as its value, for instance ora_btext(?1, 'VALOR'), so that ora_btext can
    // ask how that name was bound.
    case Kind::Bind: return QStringLiteral("ora_btext(") + e.sql + QStringLiteral(", ") + quoteText(e.ty.bind) + QLatin1Char(')');
    case Kind::Unknown: return QStringLiteral("ora_text(") + e.sql + QLatin1Char(')');
    default: return e.sql;
    }
}

// Applies Oracle's rule that text gives way to numbers and dates in a comparison. With a number
// column and '5' the literal becomes ora_num('5'); with a text column and 5 it is the column that
// is wrapped. Two texts, or two binds, stay as they are. Both arguments are changed, so callers
// that need an operand again pass a copy.
void Translator::compareConvert(X& a, X& b) {
    auto conv = [](X& target, const X& other) {
        if (other.ty.kind == Kind::Number) target = toNumber(target);
        else if (other.ty.kind == Kind::Date) target = toDate(target);
        else if (other.ty.kind == Kind::Text && target.isBind) {
            // a number bound against a text column compares as Oracle writes the number
            // (SQLite would compare 12.0 as '12.0')
            target.sql = asText(target);
            target.ty = Ty::of(Kind::Text);
            target.isBind = false;
        }
    };
    // The second call sees the result of the first. That does no harm: once `a` has taken the kind
    // of `b`, the two agree and `b` is left alone.
    if (a.isBind || a.ty.kind == Kind::Text) conv(a, b);
    if (b.isBind || b.ty.kind == Kind::Text) conv(b, a);
}

// Writes a value the way the column would hold it in Oracle. The same routine serves INSERT,
// UPDATE, MERGE, column defaults and the row statements of triggers, so a change in storage rules
// made here reaches them all.
QString Translator::storeValue(const ColumnDef& c, const X& e) {
    if (e.isNull) return QStringLiteral("NULL");
    switch (c.kind) {
    case Kind::Number:
        // A plain NUMBER column has neither precision nor scale (both -1), so a numeric expression
        // needs no further work. With NUMBER(10,2), or with a value of another kind, ora_stn gets
        // the limits and does the conversion while the statement runs.
        if (e.ty.kind == Kind::Number && c.scale < 0 && c.precision < 0) return e.sql;
        return QStringLiteral("ora_stn(%1, %2, %3)").arg(e.sql).arg(c.precision).arg(c.scale);
    case Kind::Date:
        // An expression already known to be a date is stored directly. Everything else, binds
        // included, is converted by ora_std at run time.
        if (e.ty.kind == Kind::Date) return e.sql;
        return QStringLiteral("ora_std(") + e.sql + QLatin1Char(')');
    case Kind::Text: {
        QString t = e.ty.kind == Kind::Text ? e.sql : asText(e);
        // The column name goes along with the length so that ora_sts has what it needs to report a
        // value that is too long. A length that is not positive means there is no limit to check.
        if (c.length > 0) return QStringLiteral("ora_sts(%1, %2, %3)").arg(t).arg(c.length).arg(quoteText(c.name));
        return t;
    }
    default:
        return e.sql;
    }
}

// ---------------------------------------------------------------------------------------
// names

QString Translator::tableName(QString* bare) {
    // Gives the full catalogue name and, through `bare`, the name without schema, which the
    // callers use as the default alias. That is how PEDIDO.COLUNA works in a statement that names
    // TORQA_VEN.PEDIDO. The statement's own schema may be empty; the catalogue then resolves with
    // the default one.
    QString a = identifier();
    QString schema, name;
    if (accept(".")) {
        schema = a;
        name = identifier();
    } else {
        name = a;
    }
    if (at("@")) unsupported(QStringLiteral("a database link"));
    if (bare) *bare = name;
    QString q = ctx_.catalog->resolveTable(schema, name, defaultSchema());
    if (q.isEmpty()) throwOra(942, QStringLiteral("table or view does not exist"));
    // Looked up again by the full name because resolveTable returns only a name. The definition
    // can be null, and the temporary check is then left out.
    if (const TableDef* t = ctx_.catalog->table(q); t && t->type == TableDef::Type::Temporary && t->deleteRowsOnCommit)
        touchesTemporary_ = true;
    noteTable(q);
    return q;
}

// ---------------------------------------------------------------------------------------
// queries

QueryOut Translator::parseQuery(Scope* outer) {
    Nesting nesting(*this);
    QString with;
    // Remembers how many WITH members the enclosing queries have declared, so that exactly this
    // query's own can be removed at the end.
    size_t ctesBefore = ctes_.size();
    if (accept("WITH")) {
        with = QStringLiteral("WITH ");
        bool first = true;
        do {
            if (!first) with += QStringLiteral(", ");
            first = false;
            QString name = identifier();
            QStringList colNames;
            if (accept("(")) {
                do colNames << identifier(); while (accept(","));
                expect(")");
            }
            expect("AS");
            expect("(");
            // Each member is read with a fresh scope, so it sees the enclosing query but not the
            // FROM clause of the main one. It is pushed to `ctes_` only after it has been read:
            // later members can name it, while inside itself the name still refers to an outer
            // member or a table.
            Scope s;
            s.parent = outer;
            QueryOut q = parseQuery(&s);
            expect(")");
            Cte c;
            c.name = name;
            c.items = q.items;
            c.known = q.itemsKnown;
            // The column list of WITH V (A, B) renames the outputs from the left. Only the names
            // change; the kinds found in the member's select list stay, so comparisons with those
            // columns still convert properly.
            for (int k = 0; k < colNames.size() && k < int(c.items.size()); ++k) c.items[size_t(k)].name = colNames[k];
            ctes_.push_back(c);
            with += quoteIdent(name);
            if (!colNames.isEmpty()) {
                QStringList q2;
                for (const auto& n : colNames) q2 << quoteIdent(n);
                with += QLatin1Char('(') + q2.join(QStringLiteral(", ")) + QLatin1Char(')');
            }
            with += QStringLiteral(" AS (") + q.sql + QLatin1Char(')');
        } while (accept(","));
        with += QLatin1Char(' ');
    }
    // Becomes true when a select core has read an ORDER BY. Such a clause ends the compound, so no
    // set operator is looked for after it. In SELECT ... UNION SELECT ... ORDER BY 1 the last
    // member reads the clause, and since its text comes last SQLite applies it to the whole.
    bool consumedOrder = false;
    QueryOut first = parseQueryTerm(outer, false, &consumedOrder);
    QueryOut result = first;
    bool compound = false;
    while (!consumedOrder && (at("UNION") || at("MINUS") || at("INTERSECT") || at("EXCEPT"))) {
        QString op;
        // MINUS has no counterpart by that name in SQLite and is written EXCEPT. The operators are
        // applied in the order read, without extra grouping, because both dialects give them equal
        // rank.
        if (accept("UNION")) op = accept("ALL") ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
        else if (accept("MINUS") || accept("EXCEPT")) op = QStringLiteral(" EXCEPT ");
        else { ++i_; op = QStringLiteral(" INTERSECT "); }
        if (!compound) {
            // a member that needed wrapping was wrapped by parseQueryTerm
            compound = true;
        }
        QueryOut next = parseQueryTerm(outer, true, &consumedOrder);
        result.sql += op + next.sql;
        if (!next.itemsKnown) result.itemsKnown = false;
        // Oracle takes the kind of the first member's columns; a Null-typed first member takes the next.
        for (size_t k = 0; k < result.items.size() && k < next.items.size(); ++k)
            if (!result.items[k].ty.known()) result.items[k].ty = next.items[k].ty;
    }
    // Reached when the last member stood in parentheses, because a bare one would have read the
    // ORDER BY itself. There is no FROM to look names up in at this point, so the select items of
    // the compound are the names an ORDER BY can use.
    if (compound && !consumedOrder && at("ORDER")) {
        Scope s;
        s.parent = outer;
        s.selectItems = result.items;
        result.sql += parseOrderBy(s);
    }
    if (!with.isEmpty()) {
        // CTE names stay visible only inside this query
        result.sql = with + result.sql;
    }
    ctes_.erase(ctes_.begin() + long(ctesBefore), ctes_.end());
    return result;
}

QueryOut Translator::parseQueryTerm(Scope* outer, bool inCompound, bool* consumedOrder) {
    // SQLite takes no parentheses around a member of a compound, so the query is turned into
    // SELECT * FROM (...). That also keeps an inner ORDER BY or LIMIT with the member it was
    // written for. `consumedOrder` is left alone, since such an ORDER BY belongs to the inside.
    if (at("(")) {
        // ( query ) as a member of a compound or as the whole statement
        size_t save = i_;
        ++i_;
        if (at("SELECT") || at("WITH") || at("(")) {
            QueryOut q = parseQuery(outer);
            expect(")");
            q.sql = QStringLiteral("SELECT * FROM (") + q.sql + QLatin1Char(')');
            return q;
        }
        // Steps back so that the error names the parenthesis and not the token behind it.
        i_ = save;
        syntax();
    }
    if (!at("SELECT")) syntax();
    return parseSelectCore(outer, inCompound, consumedOrder);
}

QueryOut Translator::parseSelectCore(Scope* outer, bool inCompound, bool* consumedOrder) {
    expect("SELECT");
    // These members describe the block being read, and a block can begin in the middle of another
    // one's expression. They are saved here and put back just before the return. An exception
    // skips that, but it also ends the translation.
    const bool savedAggregate = isAggregateQuery_;
    const bool savedDualRead = dualRead_;
    OuterJoinScan* const savedScan = outerScan_;
    const bool savedOn = inJoinOn_;
    outerScan_ = nullptr;  // (+) belongs to this block's own WHERE clause
    inJoinOn_ = false;
    isAggregateQuery_ = false;
    QString head = QStringLiteral("SELECT ");
    if (accept("DISTINCT") || accept("UNIQUE")) head += QStringLiteral("DISTINCT ");
    else accept("ALL");

    // Find this core's FROM (paren depth 0) and read it first: the select list needs its names.
    const size_t listStart = i_;
    // Depth keeps the FROM of EXTRACT(YEAR FROM D), or of a sub-query in the select list, from
    // being taken for this block's own. A closing parenthesis at depth 0 ends the block when it is
    // itself a sub-query. Nothing is consumed: only `k` moves.
    int depth = 0;
    size_t k = i_;
    for (; k < toks_.size(); ++k) {
        const Token& t = toks_[k];
        if (t.kind == TokenKind::End) break;
        if (t.is("(")) ++depth;
        else if (t.is(")")) { if (depth == 0) break; --depth; }
        else if (depth == 0 && (t.is("FROM") || t.is("UNION") || t.is("MINUS") || t.is("INTERSECT"))) break;
        else if (depth == 0 && t.is("INTO")) throwOra(905, QStringLiteral("missing keyword (SELECT ... INTO runs only in PL/SQL)"));
    }
    if (k >= toks_.size() || !toks_[k].is("FROM"))
        throwOra(923, QStringLiteral("FROM keyword not found where expected"));

    Scope scope;
    scope.parent = outer;
    // From here the cursor jumps: first the FROM clause, then back to the select list, then on to
    // whatever follows FROM. Binds are numbered in that reading order, so with :A in the list and
    // :B in a derived table, B is ?1 and A is ?2.
    i_ = k + 1;
    QString from;
    std::vector<FromPart> fromParts;
    parseFrom(scope, from, &fromParts);
    const size_t afterFrom = i_;
    // A lone DUAL is left out (SELECT without FROM is cheaper and gives the same one row),
    // unless the statement reads its column.
    const bool loneDual = scope.sources.size() == 1 && scope.sources[0].isDual &&
                          (scope.sources[0].alias == QLatin1String("DUAL"));
    // Starts false and turns true when a DUAL column or a bare * is read. The decision to leave
    // DUAL out falls at the end, because ORDER BY and the other clauses may still read the column.
    dualRead_ = false;

    // select list
    i_ = listStart;
    QueryOut out;
    QStringList items;
    std::vector<int> starItems;  // positions of a bare * in `items`
    bool rownumInList = false;
    for (;;) {
        if (at("*")) {
            ++i_;
            // The position is kept because outer joins may reorder the sources. In that case the *
            // is replaced further down by a list such as "A".*, "B".*, in the order of the FROM
            // clause.
            starItems.push_back(int(items.size()));
            items << QStringLiteral("*");
            dualRead_ = true;
            // The kinds of the columns follow the order in which the sources are written, which is
            // also the column order Oracle gives. The result column types depend on this order
            // matching the text that is finally sent.
            for (const auto& src : scope.sources) {
                if (!src.columnsKnown) out.itemsKnown = false;
                for (const auto& c : src.columns) out.items.push_back(c);
            }
        } else if (atIdentifier() && peek().is(".") && peek(2).is("*")) {
            QString alias = identifier();
            i_ += 2;
            const Source* src = scope.findAlias(alias);
            if (!src) {
                // SCHEMA.TABLE.* is written with the table's own alias
                throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(alias));
            }
            items << quoteIdent(alias) + QStringLiteral(".*");
            if (!src->columnsKnown) out.itemsKnown = false;
            for (const auto& c : src->columns) out.items.push_back(c);
        } else if (atIdentifier() && peek().is(".") && peek(2).kind != TokenKind::End && peek(3).is(".") && peek(4).is("*")) {
            // SCHEMA.TABLE.*
            i_ += 2;
            QString alias = identifier();
            i_ += 2;
            const Source* src = scope.findAlias(alias);
            if (!src) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(alias));
            items << quoteIdent(alias) + QStringLiteral(".*");
            if (!src->columnsKnown) out.itemsKnown = false;
            for (const auto& c : src->columns) out.items.push_back(c);
        } else {
            const size_t exprStart = i_;
            X e = parseExpr(scope);
            if (!e.isColumn) {
                // Oracle names an unaliased expression by its text, upper-case, without blanks
                QString text;
                // Rebuilds the text from the tokens the expression has just consumed, so blanks
                // and comments vanish by themselves: nvl( a, 0 ) + 1 is named NVL(A,0)+1. A plain
                // column keeps the name columnRef gave it, and the result is cut to 128
                // characters.
                for (size_t k = exprStart; k < i_; ++k) {
                    const Token& t = toks_[k];
                    if (t.kind == TokenKind::String) text += quoteText(t.text);
                    else if (t.kind == TokenKind::Identifier) text += t.text.toUpper();
                    else if (t.kind == TokenKind::Bind) text += QLatin1Char(':') + t.text.toUpper();
                    else if (t.kind == TokenKind::QuotedIdentifier) text += QLatin1Char('"') + t.text + QLatin1Char('"');
                    else text += t.text;
                }
                e.name = text.left(128);
            }
            if (e.isRownum) rownumInList = true;
            QString alias;
            // AS makes the alias certain, so any identifier is accepted after it. Without AS an
            // unquoted word counts as an alias only if it is not reserved, otherwise FROM would be
            // swallowed here.
            if (accept("AS")) alias = identifier();
            else if (cur().kind == TokenKind::QuotedIdentifier) alias = identifier();
            else if (cur().kind == TokenKind::Identifier && !isReserved(upper())) alias = identifier();
            if (alias.isEmpty()) alias = e.name;
            QString sql = e.sql;
            if (e.ty.kind == Kind::Unknown && e.isNull) sql = QStringLiteral("NULL");
            // The alias is written even when the statement gives none. SQLite does not promise a
            // column name without AS, and code that reads the result by column name needs
            // Oracle's.
            items << sql + QStringLiteral(" AS ") + quoteIdent(alias);
            out.items.push_back({alias, e.ty});
        }
        if (!accept(",")) break;
    }
    Q_UNUSED(rownumInList);
    // The list has to end exactly at the FROM found by the search. Any token left between them
    // means that an item was not understood to its end, and it is reported here before the cursor
    // jumps past the FROM clause.
    if (!at("FROM")) syntax();
    i_ = afterFrom;

    QString sql;  // from WHERE on; the head is put in front at the end

    // WHERE, with ROWNUM limits taken out as LIMIT and (+) conditions taken out as joins
    QString limit;
    std::vector<OuterJoinCondition> outerJoins;
    if (accept("WHERE")) {
        QStringList conj;
        OuterJoinScan scan;
        scan.scope = &scope;
        // Active from here until it is cleared after the last condition. In between, each column
        // that is resolved reports its source and each (+) reports its mark.
        outerScan_ = &scan;
        for (;;) {
            // ROWNUM <= n | ROWNUM < n | ROWNUM = 1 | n >= ROWNUM
            auto isLimitValue = [](const Token& t) { return t.kind == TokenKind::Number || t.kind == TokenKind::Bind; };
            // The limit forms are taken only when the condition ends right after the value. ROWNUM
            // <= 5 + 1 must not be cut to LIMIT 5, so it goes down the general path instead.
            auto endsConj = [&](size_t p) {
                const Token& t = toks_[std::min(p, toks_.size() - 1)];
                return t.kind == TokenKind::End || t.is("AND") || t.is("GROUP") || t.is("ORDER") || t.is(")") ||
                       t.is("UNION") || t.is("MINUS") || t.is("INTERSECT") || t.is("HAVING") || t.is("FOR");
            };
            // A bind is written as ora_num(?n), so a limit that was bound as text still counts as
            // a number. A literal goes in as written.
            auto val = [&](const Token& t) {
                return t.kind == TokenKind::Bind ? QStringLiteral("ora_num(") + bindRef(t.text) + QLatin1Char(')') : t.text;
            };
            if (at("ROWNUM") && (peek().is("<=") || peek().is("<") || peek().is("=")) && isLimitValue(peek(2)) && endsConj(i_ + 3)) {
                QString op = peek().text;
                QString v = val(peek(2));
                i_ += 3;
                // ROWNUM < 11 becomes (11) - 1, that is ten rows. ROWNUM = 1 gives one row, while
                // equality with any other value gives none, because in Oracle the first row has to
                // qualify before a second can be numbered.
                if (op == QLatin1String("<=")) limit = v;
                else if (op == QLatin1String("<")) limit = QStringLiteral("(%1) - 1").arg(v);
                else limit = QStringLiteral("CASE WHEN (%1) = 1 THEN 1 ELSE 0 END").arg(v);
            } else if (isLimitValue(cur()) && (peek().is(">=") || peek().is(">")) && peek(2).is("ROWNUM") && endsConj(i_ + 3)) {
                QString op = peek().text;
                QString v = val(cur());
                i_ += 3;
                limit = op == QLatin1String(">=") ? v : QStringLiteral("(%1) - 1").arg(v);
            } else {
                // Cleared for each condition, since the drivers and the optional source are
                // properties of one condition. Only the mark counter runs on.
                scan.plain.assign(scope.sources.size(), 0);
                scan.marked.assign(scope.sources.size(), 0);
                const int marks = scan.marks;
                // One term at a time is read, below the level of AND, so that each can be sorted
                // on its own into a filter or a join condition. Reading the whole clause as a
                // single expression would hide which conditions carry a (+).
                X c = parseNot(scope);
                if (scan.marks == marks) {
                    conj << c.sql;
                } else {
                    // a join condition of the one source it marks (+)
                    OuterJoinCondition j;
                    j.sql = c.sql;
                    int optional = -1;
                    for (size_t k = 0; k < scope.sources.size(); ++k) {
                        // A source read as B.ID(+) is set both in `plain` and in `marked`, because
                        // columnRef reports it before the operator is seen. That is why the
                        // drivers below are those that are plain and not marked.
                        if (!scan.marked[k]) continue;
                        if (optional >= 0) throwOra(1468, QStringLiteral("a predicate may reference only one outer-joined table"));
                        optional = int(k);
                    }
                    j.optional = size_t(optional);
                    for (size_t k = 0; k < scope.sources.size(); ++k)
                        if (scan.plain[k] && !scan.marked[k]) j.drivers.push_back(k);
                    outerJoins.push_back(std::move(j));
                }
            }
            if (!accept("AND")) break;
        }
        if (at("OR")) {
            // AND binds tighter: what was read so far is the first operand of the OR
            if (!limit.isEmpty() || (conj.isEmpty() && outerJoins.empty())) unsupported(QStringLiteral("ROWNUM inside OR"));
            if (!outerJoins.empty()) throwOra(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
            // For A = 1 AND B = 2 OR C = 3 the terms read so far become one operand, giving ((A =
            // 1 AND B = 2) OR C = 3). Without the inner parentheses' grouping the later join of
            // `conj` with AND could change the meaning.
            QString where = QLatin1Char('(') + conj.join(QStringLiteral(" AND ")) + QLatin1Char(')');
            while (accept("OR")) where = QLatin1Char('(') + where + QStringLiteral(" OR ") + parseAnd(scope).sql + QLatin1Char(')');
            conj = QStringList{where};
        }
        outerScan_ = nullptr;
        if (!outerJoins.empty()) {
            std::vector<size_t> order;
            // Replaces the FROM text with one that uses LEFT JOIN. Conditions that turn out not to
            // join anything are appended to `conj`, so the WHERE text has to be put together after
            // this call.
            from = outerJoinFrom(scope, from, fromParts, outerJoins, conj, order);
            // a bare * keeps Oracle's column order: the sources as the FROM clause lists them
            bool moved = false, aliased = true;
            // With FROM B, A where B is optional, the joins are written as A LEFT JOIN B and order
            // is 1, 0. A bare * would then give A's columns first, so it is spelled out from the
            // sources, which still stand in the order of the statement.
            for (size_t k = 0; k < order.size(); ++k) moved = moved || order[k] != k;
            QStringList all;
            for (const auto& src : scope.sources) {
                aliased = aliased && !src.alias.isEmpty();
                all << quoteIdent(src.alias) + QStringLiteral(".*");
            }
            if (moved && aliased)
                for (int k : starItems) items[k] = all.join(QStringLiteral(", "));
        }
        const QString where = conj.join(QStringLiteral(" AND "));
        if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    }
    if (at("CONNECT") || at("START")) unsupported(QStringLiteral("CONNECT BY"));
    bool grouped = false;
    if (accept("GROUP")) {
        expect("BY");
        if (at("ROLLUP") || at("CUBE") || at("GROUPING")) unsupported(upper());
        QStringList g;
        do g << parseExpr(scope).sql; while (accept(","));
        sql += QStringLiteral(" GROUP BY ") + g.join(QStringLiteral(", "));
        grouped = true;
    }
    if (accept("HAVING")) {
        sql += QStringLiteral(" HAVING ") + parseExpr(scope).sql;
        grouped = true;
    }
    // LIMIT would cut the groups after they are formed, while Oracle numbers the rows before
    // grouping. The two give different results, so the combination is refused and not
    // approximated. `limit` is tested here, after GROUP BY and HAVING, when it is known whether
    // the query groups.
    if (!limit.isEmpty() && (grouped || isAggregateQuery_))
        unsupported(QStringLiteral("ROWNUM in the WHERE clause of a grouped query"));
    if (at("ORDER")) {
        // Makes the aliases of the select list visible to ORDER BY. They are set only now because
        // WHERE and GROUP BY are not allowed to use them, and columnRef would otherwise have found
        // them there.
        scope.selectItems = out.items;
        sql += parseOrderBy(scope);
        if (consumedOrder) *consumedOrder = true;
    }
    if (accept("FOR")) {
        // FOR UPDATE [OF cols] [NOWAIT | WAIT n | SKIP LOCKED]: one writer at a time here anyway
        expect("UPDATE");
        if (accept("OF")) {
            do { identifier(); if (accept(".")) identifier(); } while (accept(","));
        }
        if (accept("WAIT")) ++i_;
        else if (accept("SKIP")) expect("LOCKED");
        else accept("NOWAIT");
    }
    QString full = head + items.join(QStringLiteral(", "));
    if (!(loneDual && !dualRead_)) full += QStringLiteral(" FROM ") + from;
    full += sql;
    if (!limit.isEmpty()) {
        full += QStringLiteral(" LIMIT ") + limit;
        // a member of UNION/MINUS/INTERSECT cannot carry its own LIMIT in SQLite
        if (inCompound || at("UNION") || at("MINUS") || at("INTERSECT") || at("EXCEPT"))
            full = QStringLiteral("SELECT * FROM (") + full + QLatin1Char(')');
    }
    isAggregateQuery_ = savedAggregate;
    dualRead_ = savedDualRead;
    outerScan_ = savedScan;
    inJoinOn_ = savedOn;
    out.sql = full;
    return out;
}

QString Translator::parseOrderBy(Scope& scope) {
    expect("ORDER");
    accept("SIBLINGS");
    expect("BY");
    return QStringLiteral(" ORDER BY ") + parseOrderItems(scope);
}

QString Translator::parseOrderItems(Scope& scope) {
    QStringList parts;
    do {
        QString e;
        // A number counts as a column position only when it stands alone: ORDER BY 2 DESC is a
        // position, ORDER BY 2 * X an expression. The position is passed on as it is, since both
        // dialects count the select items from 1.
        if (cur().kind == TokenKind::Number && (peek().is(",") || peek().is("ASC") || peek().is("DESC") || peek().is("NULLS") ||
                                                 peek().is(")") || peek().kind == TokenKind::End || peek().is("FOR"))) {
            e = cur().text;  // position
            ++i_;
        } else {
            // a select-list alias first (SQLite resolves it too, but the kind comes from the list)
            e = parseExpr(scope).sql;
        }
        bool desc = false;
        if (accept("DESC")) desc = true;
        else accept("ASC");
        // Oracle puts NULLs last when ascending and first when descending, and SQLite does the
        // opposite. The placement is therefore written on each item, with an explicit NULLS FIRST
        // or LAST taking precedence over this default.
        QString nulls = desc ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
        if (accept("NULLS")) {
            if (accept("FIRST")) nulls = QStringLiteral(" NULLS FIRST");
            else { expect("LAST"); nulls = QStringLiteral(" NULLS LAST"); }
        }
        parts << e + (desc ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) + nulls;
    } while (accept(","));
    return parts.join(QStringLiteral(", "));
}

// Appends the clause to `out` and adds the sources to `scope` in the order they are written. The
// part lambdas do nothing when no list is asked for. A comma closes a part and a JOIN extends the
// current one, so each part is what stood between two commas.
void Translator::parseFrom(Scope& scope, QString& out, std::vector<FromPart>* parts) {
    auto startPart = [&] {
        if (!parts) return;
        FromPart part;
        part.start = out.size();
        parts->push_back(part);
    };
    auto endPart = [&] {
        if (parts) parts->back().end = out.size();
    };
    startPart();
    parseFromItem(scope, out);
    for (;;) {
        if (accept(",")) {
            endPart();
            out += QStringLiteral(", ");
            startPart();
            parseFromItem(scope, out);
            continue;
        }
        QString join;
        if (at("JOIN")) { ++i_; join = QStringLiteral(" JOIN "); }
        else if (at("INNER") && peek().is("JOIN")) { i_ += 2; join = QStringLiteral(" JOIN "); }
        else if ((at("LEFT") || at("RIGHT") || at("FULL")) &&
                 (peek().is("JOIN") || (peek().is("OUTER") && peek(2).is("JOIN")))) {
            QString side = upper();
            ++i_;
            accept("OUTER");
            expect("JOIN");
            join = QLatin1Char(' ') + side + QStringLiteral(" JOIN ");
        } else if (at("CROSS") && peek().is("JOIN")) { i_ += 2; join = QStringLiteral(" CROSS JOIN "); }
        else if (at("NATURAL")) {
            ++i_;
            QString side;
            if (at("LEFT") || at("INNER")) { side = upper() == QLatin1String("LEFT") ? QStringLiteral("LEFT ") : QString(); ++i_; accept("OUTER"); }
            expect("JOIN");
            join = QStringLiteral(" NATURAL ") + side + QStringLiteral("JOIN ");
        } else break;
        // Only noted here. Whether it matters is decided in outerJoinFrom, which refuses (+)
        // beside such a part, and that is not known until the WHERE clause has been read.
        if (parts) parts->back().ansi = true;
        out += join;
        parseFromItem(scope, out);
        if (accept("ON")) {
            // Saved and restored because an ON condition can hold a sub-query with joins of its
            // own.
            const bool savedOn = inJoinOn_;
            inJoinOn_ = true;
            out += QStringLiteral(" ON ") + parseExpr(scope).sql;
            inJoinOn_ = savedOn;
        } else if (accept("USING")) {
            expect("(");
            QStringList cols;
            do cols << quoteIdent(identifier()); while (accept(","));
            expect(")");
            out += QStringLiteral(" USING (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    }
    endPart();
}

void Translator::parseFromItem(Scope& scope, QString& out) {
    Source src;
    if (at("(")) {
        ++i_;
        if (!(at("SELECT") || at("WITH") || at("("))) syntax();
        Scope sub;
        // For FROM T, (SELECT ... WHERE X = T.ID) the inner T.ID must not find the sibling T.
        // Enclosing queries stay visible, so a derived table inside a correlated sub-query still
        // resolves outer names.
        sub.parent = scope.parent;  // a derived table does not see its siblings (no LATERAL)
        QueryOut q = parseQuery(&sub);
        expect(")");
        src.columnsKnown = q.itemsKnown;
        src.columns = q.items;
        out += QLatin1Char('(') + q.sql + QLatin1Char(')');
    } else if (at("TABLE") && peek().is("(") && peek(2).kind == TokenKind::Bind && peek(3).is(")")) {
        // TABLE(:NAME): a collection of numbers bound whole, one row per element
        const QString name = peek(2).text;
        i_ += 4;
        // The bind is registered as a collection, and run() reports an error if the same name is
        // also read as a plain value. The source has one number column with Oracle's name,
        // COLUMN_VALUE.
        out += QStringLiteral("%1(%2)").arg(quoteIdent(numberListModuleName()), bindRef(name, true));
        src.columnsKnown = true;
        src.columns.push_back({QStringLiteral("COLUMN_VALUE"), Ty::of(Kind::Number)});
    } else if (at("TABLE") && peek().is("(")) {
        i_ += 2;
        QStringList parts;
        parts << identifier();
        while (accept(".")) parts << identifier();
        const QString written = parts.join(QLatin1Char('.'));
        QString qualified;
        // Reads TABLE(name(args)) and looks the function up in the registry. A routine that exists
        // but is not a table function is refused with the same ORA-00904 as an unknown name.
        const ServerRoutine* r = ServerRegistry::global().resolve(written, &qualified);
        if (!r || !r->isTableFunction)
            throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(parts.join(QStringLiteral("\".\""))));
        std::vector<X> args;
        if (accept("(")) {
            if (!at(")")) {
                do args.push_back(parseExpr(scope)); while (accept(","));
            }
            expect(")");
        }
        expect(")");
        if (!ctx_.tableFunction) unsupported(QStringLiteral("TABLE()"));
        std::vector<Column> cols;
        // Asks the context for the virtual table module behind the function and for its columns.
        // Their declared types supply the kinds, so columns of a table function take part in
        // conversions like those of a table.
        QString module = ctx_.tableFunction(qualified, &cols);
        QStringList a;
        for (const auto& x : args) a << x.sql;
        // missing trailing arguments are Null
        while (a.size() < int(r->params.size())) a << QStringLiteral("NULL");
        out += quoteIdent(module) + QLatin1Char('(') + a.join(QStringLiteral(", ")) + QLatin1Char(')');
        src.columnsKnown = true;
        for (const auto& c : cols) src.columns.push_back({c.name, Ty::of(kindOfDeclType(c.declType))});
        mayWrite_ = true;
    } else {
        // table, view, CTE or DUAL
        QString first = identifier();
        QString schema, name;
        if (accept(".")) { schema = first; name = identifier(); }
        else name = first;
        if (at("@")) unsupported(QStringLiteral("a database link"));
        const Cte* cte = nullptr;
        // A name with a schema cannot mean a WITH member. Without one the innermost member wins
        // over DUAL and over a table of the same name, and its columns are the ones found when it
        // was read.
        if (schema.isEmpty())
            for (auto it = ctes_.rbegin(); it != ctes_.rend(); ++it)
                if (it->name.compare(name, Qt::CaseInsensitive) == 0) { cte = &*it; break; }
        if (cte) {
            out += quoteIdent(cte->name);
            src.columns = cte->items;
            src.columnsKnown = cte->known;
            src.alias = name;
        } else if (name == QLatin1String("DUAL") && (schema.isEmpty() || schema == QLatin1String("SYS"))) {
            out += QStringLiteral("(SELECT 'X' AS \"DUMMY\")");
            src.isDual = true;
            src.columns = {{QStringLiteral("DUMMY"), Ty::of(Kind::Text)}};
            src.columnsKnown = true;
            src.alias = QStringLiteral("DUAL");
            // a lone DUAL is dropped below (SELECT without FROM is cheaper)
        } else {
            QString q = ctx_.catalog->resolveTable(schema, name, defaultSchema());
            if (q.isEmpty()) throwOra(942, QStringLiteral("table or view does not exist"));
            const TableDef* t = ctx_.catalog->table(q);
            if (t && t->type == TableDef::Type::Temporary && t->deleteRowsOnCommit) touchesTemporary_ = true;
            noteTable(q);
            out += quoteIdent(q);
            src.qualified = q;
            src.alias = name;
            // Without a definition the columns stay unknown, and unresolved names are then passed
            // on to SQLite.
            if (t) {
                src.columnsKnown = true;
                for (const auto& c : t->columns) src.columns.push_back({c.name, Ty::of(c.kind)});
            }
        }
    }
    // alias
    QString alias;
    if (accept("AS")) alias = identifier();
    else if (cur().kind == TokenKind::QuotedIdentifier) alias = identifier();
    else if (cur().kind == TokenKind::Identifier && !isReserved(upper()) && !at("PARTITION")) alias = identifier();
    // A given alias replaces the default, so after FROM PEDIDO P the prefix PEDIDO no longer
    // resolves, as in Oracle. A derived table or TABLE(...) without an alias keeps an empty one,
    // and its columns can be reached only without a prefix.
    if (!alias.isEmpty()) src.alias = alias;
    if (!src.alias.isEmpty()) out += QStringLiteral(" AS ") + quoteIdent(src.alias);
    scope.sources.push_back(std::move(src));
}

// ---------------------------------------------------------------------------------------
// Oracle's outer joins
//
// A WHERE condition with column(+) joins the source of that column (the optional one) to the
// sources its other columns name (its driver). Every such condition on one optional source
// becomes the ON condition of one LEFT JOIN, comparisons with constants included; a condition
// on the optional source without (+) stays a filter, as in Oracle. Refused as Oracle refuses
// them: (+) under OR or IN, on two sources in one condition, a source outer-joined to two
// others, two sources outer-joined to each other, (+) beside ANSI joins.

void Translator::noteSource(const Source* src) {
    // Set before the scan is tested, since markOuterJoin needs it to choose its error even outside
    // a WHERE clause. A source that belongs to an enclosing block is not found in the loop and
    // leaves no trace in the flags: for this block it is a constant.
    lastSource_ = src;
    if (!outerScan_) return;
    const auto& sources = outerScan_->scope->sources;
    for (size_t k = 0; k < sources.size(); ++k)
        if (&sources[k] == src) { outerScan_->plain[k] = 1; return; }
}

void Translator::markOuterJoin() {
    if (!outerScan_) {
        if (inJoinOn_) throwOra(25156, QStringLiteral("old style outer join (+) cannot be used with ANSI joins"));
        throwOra(30563, QStringLiteral("outer join operator (+) is not allowed here"));
    }
    const auto& sources = outerScan_->scope->sources;
    for (size_t k = 0; k < sources.size(); ++k)
        if (&sources[k] == lastSource_) {
            outerScan_->marked[k] = 1;
            ++outerScan_->marks;
            return;
        }
    if (lastSource_) throwOra(1705, QStringLiteral("an outer join cannot be specified on a correlation column"));
    unsupported(QStringLiteral("(+) on a column whose table is not known"));
}

// The FROM clause with the optional sources as LEFT JOINs. Sources keep their FROM order but
// an optional one waits for its driver. `filters` gets the conditions that stay in WHERE;
// `order` the sources in the order written.
QString Translator::outerJoinFrom(const Scope& scope, const QString& from, const std::vector<FromPart>& parts,
                                  const std::vector<OuterJoinCondition>& joins, QStringList& filters, std::vector<size_t>& order) {
    for (const FromPart& part : parts)
        if (part.ansi) throwOra(25156, QStringLiteral("old style outer join (+) cannot be used with ANSI joins"));
    const size_t n = scope.sources.size();
    // A driver entry is one of three things: kInner for a source without (+), kNoDriver for one
    // whose (+) conditions only compare with constants, or the index of the source it is joined
    // to. An entry can move from the first towards the last while the conditions are gone through,
    // but not back.
    constexpr int kInner = -2, kNoDriver = -1;
    std::vector<int> driver(n, kInner);
    std::vector<QStringList> on(n);
    for (const OuterJoinCondition& j : joins) {
        int& d = driver[j.optional];
        if (d == kInner) d = kNoDriver;
        for (size_t other : j.drivers) {
            // Two conditions on the same pair are accepted and both end up in the ON clause. A.X =
            // C.X(+) AND B.Y = C.Y(+) gives C two different drivers and is refused.
            if (d >= 0 && d != int(other)) throwOra(1417, QStringLiteral("a table may be outer joined to at most one other table"));
            d = int(other);
        }
        on[j.optional] << j.sql;
    }
    // Catches pairs that point at each other, A to B and B to A. Longer circles pass this test and
    // are found below, when no source can be placed any more.
    for (size_t k = 0; k < n; ++k)
        if (driver[k] >= 0 && driver[size_t(driver[k])] == int(k))
            throwOra(1416, QStringLiteral("two tables cannot be outer-joined to each other"));

    std::vector<bool> placed(n, false);
    QString out;
    // Says whether a source can be written next: its driver must already stand to its left,
    // because an ON condition cannot name a table that comes later. A source with constant
    // conditions only needs something in front of it to be joined to.
    auto ready = [&](size_t k) {
        if (driver[k] == kInner) return true;
        if (driver[k] == kNoDriver) return !order.empty();  // joined to what comes before it
        return bool(placed[size_t(driver[k])]);
    };
    // Each round places one source and takes the first that is ready in FROM order. For FROM B, A,
    // C with A.ID = B.ID(+), B has to wait, A is placed first, and then B comes before C: A LEFT
    // JOIN B ON ..., C.
    while (order.size() < n) {
        size_t next = n;
        for (size_t k = 0; k < n && next == n; ++k)
            if (!placed[k] && ready(k)) next = k;
        if (next == n) {
            // nothing to join to: a source with only constant (+) conditions is read as if it
            // had none; otherwise the optional sources wait for each other
            for (size_t k = 0; k < n && next == n; ++k)
                if (!placed[k] && driver[k] == kNoDriver) next = k;
            if (next == n) throwOra(1416, QStringLiteral("two tables cannot be outer-joined to each other"));
            // Its (+) conditions become ordinary filters, so FROM B WHERE B.X(+) = 1 is read as
            // WHERE B.X = 1. The source then starts the clause and the others can be placed after
            // it.
            driver[next] = kInner;
            filters << on[next];
        }
        const FromPart& part = parts[next];
        const QString text = from.mid(part.start, part.end - part.start);
        if (driver[next] == kInner) out += (order.empty() ? QString() : QStringLiteral(", ")) + text;
        else out += QStringLiteral(" LEFT JOIN ") + text + QStringLiteral(" ON ") + on[next].join(QStringLiteral(" AND "));
        placed[next] = true;
        order.push_back(next);
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// expressions

X Translator::parseOr(Scope& s) {
    // Compared after all the operands are read. With a single operand the method returns before
    // the check, because a (+) that is not under an OR is allowed.
    const int marks = outerMarks();
    X a = parseAnd(s);
    if (!at("OR")) return a;
    while (accept("OR")) {
        X b = parseAnd(s);
        // Parentheses are written around each step, so the text keeps its meaning wherever it is
        // pasted. The result is given the kind Number, as SQLite's truth values are 0 and 1. A
        // lone operand comes back untouched, with its bind and literal flags, which the
        // comparisons above it need.
        a.sql = QLatin1Char('(') + a.sql + QStringLiteral(" OR ") + b.sql + QLatin1Char(')');
        a.ty = Ty::of(Kind::Number);
        a.name.clear();
        a.isBind = a.isTextLiteral = a.isNumberLiteral = false;
    }
    if (outerMarks() != marks) throwOra(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
    return a;
}

X Translator::parseAnd(Scope& s) {
    X a = parseNot(s);
    while (accept("AND")) {
        X b = parseNot(s);
        a.sql = QLatin1Char('(') + a.sql + QStringLiteral(" AND ") + b.sql + QLatin1Char(')');
        a.ty = Ty::of(Kind::Number);
        a.isBind = a.isTextLiteral = a.isNumberLiteral = false;
    }
    return a;
}

X Translator::parseNot(Scope& s) {
    if (accept("NOT")) {
        // NOT calls itself without passing through parseExpr, so a long run of NOT NOT NOT would
        // not be counted without this.
        Nesting nesting(*this);
        X a = parseNot(s);
        // Wrapped as a whole so that NOT applies to the complete comparison, however the text is
        // combined afterwards.
        a.sql = QStringLiteral("(NOT ") + a.sql + QLatin1Char(')');
        a.isBind = a.isTextLiteral = a.isNumberLiteral = false;
        return a;
    }
    return parseComparison(s);
}

X Translator::parseComparison(Scope& s) {
    if (accept("EXISTS")) {
        X r;
        // The sub-query comes back already in parentheses. Its select list is not looked at, since
        // only the presence of rows counts.
        r.sql = QStringLiteral("EXISTS ") + parseSubqueryInParens(s);
        r.ty = Ty::of(Kind::Number);
        return r;
    }
    // Read here because in Oracle it is a condition and not a value. The function table also has
    // an entry for the name, which raises a syntax error when it appears where a value is
    // expected.
    if (at("REGEXP_LIKE") && peek().is("(")) {
        i_ += 2;
        X a = parseExpr(s);
        expect(",");
        X p = parseExpr(s);
        QString flags = QStringLiteral("NULL");
        if (accept(",")) flags = parseExpr(s).sql;
        expect(")");
        X r;
        r.sql = QStringLiteral("ora_regexp_like(%1, %2, %3)").arg(asText(a), p.sql, flags);
        r.ty = Ty::of(Kind::Number);
        return r;
    }
    // Taken before the left operand, so that a (+) on either side of the operator is seen by the
    // checks below.
    const int marks = outerMarks();
    X a = parseAdditive(s);
    auto result = [](const QString& sql) {
        X r;
        r.sql = sql;
        r.ty = Ty::of(Kind::Number);
        return r;
    };
    static const char* const ops[] = {"=", "<>", "!=", "^=", "~=", "<", ">", "<=", ">="};
    for (const char* op : ops) {
        if (at(op)) {
            ++i_;
            QString o = QString::fromLatin1(op);
            // The spellings of "not equal" are reduced to one, which also lets the ALL test below
            // compare with a single form.
            if (o == QLatin1String("!=") || o == QLatin1String("^=") || o == QLatin1String("~=")) o = QStringLiteral("<>");
            if (at("ANY") || at("SOME") || at("ALL")) {
                QString q = upper();
                ++i_;
                QString sub = parseSubqueryInParens(s);
                // SQLite has no ANY or ALL. Two forms have an exact equivalent and are rewritten:
                // = ANY and = SOME as IN, <> ALL as NOT IN. The others are refused.
                if ((q != QLatin1String("ALL") && o == QLatin1String("=")))
                    return result(QLatin1Char('(') + a.sql + QStringLiteral(" IN ") + sub + QLatin1Char(')'));
                if (q == QLatin1String("ALL") && o == QLatin1String("<>"))
                    return result(QLatin1Char('(') + a.sql + QStringLiteral(" NOT IN ") + sub + QLatin1Char(')'));
                unsupported(QStringLiteral("%1 %2 (subquery)").arg(o, q));
            }
            X b = parseAdditive(s);
            // Oracle does not allow a scalar sub-query on the other side of an outer-joined
            // column. Only a direct sub-query operand carries the flag.
            if ((a.isSubquery || b.isSubquery) && outerMarks() != marks)
                throwOra(1799, QStringLiteral("a column may not be outer-joined to a subquery"));
            // Must come before the text is put together, as it changes both operands. Without it
            // SQLite would compare a number with a text by storage class and find them different
            // even when they look alike.
            compareConvert(a, b);
            return result(QLatin1Char('(') + a.sql + QLatin1Char(' ') + o + QLatin1Char(' ') + b.sql + QLatin1Char(')'));
        }
    }
    if (at("IS")) {
        ++i_;
        bool neg = accept("NOT");
        expect("NULL");
        return result(QLatin1Char('(') + a.sql + (neg ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)")));
    }
    bool neg = false;
    if (at("NOT") && (peek().is("LIKE") || peek().is("IN") || peek().is("BETWEEN"))) { ++i_; neg = true; }
    const QString notSql = neg ? QStringLiteral(" NOT") : QString();
    if (accept("LIKE")) {
        X p = parseAdditive(s);
        // LIKE works on text, so a number or a date on the left is first written the way Oracle
        // prints it. The pattern goes in as given.
        QString sql = QLatin1Char('(') + asText(a) + notSql + QStringLiteral(" LIKE ") + p.sql;
        if (accept("ESCAPE")) sql += QStringLiteral(" ESCAPE ") + parseAdditive(s).sql;
        return result(sql + QLatin1Char(')'));
    }
    if (accept("BETWEEN")) {
        X lo = parseAdditive(s);
        expect("AND");
        X hi = parseAdditive(s);
        X a2 = a;
        compareConvert(a2, lo);
        compareConvert(a, hi);
        return result(QLatin1Char('(') + a.sql + notSql + QStringLiteral(" BETWEEN ") + lo.sql + QStringLiteral(" AND ") + hi.sql + QLatin1Char(')'));
    }
    if (accept("IN")) {
        if (!at("(")) syntax();
        // Checks the left operand before the list is read; the test after the list catches a (+)
        // on one of the values.
        if (outerMarks() != marks) throwOra(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
        if (peek().is("SELECT") || peek().is("WITH")) {
            QString sub = parseSubqueryInParens(s);
            return result(QLatin1Char('(') + a.sql + notSql + QStringLiteral(" IN ") + sub + QLatin1Char(')'));
        }
        expect("(");
        QStringList items;
        do {
            X v = parseExpr(s);
            X a2 = a;
            compareConvert(a2, v);
            items << v.sql;
        } while (accept(","));
        expect(")");
        if (outerMarks() != marks) throwOra(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
        return result(QLatin1Char('(') + a.sql + notSql + QStringLiteral(" IN (") + items.join(QStringLiteral(", ")) + QStringLiteral("))"));
    }
    if (neg) syntax();
    return a;
}

X Translator::parseAdditive(Scope& s) {
    // Reads a chain of +, - and || from left to right. The operands of || are collected first, so
    // A || B || C becomes one ora_concat(A, B, C) and not nested calls.
    X a = parseMultiplicative(s);
    std::vector<X> concat;  // operands of a || chain
    for (;;) {
        if (at("||")) {
            ++i_;
            if (concat.empty()) concat.push_back(a);
            concat.push_back(parseMultiplicative(s));
            continue;
        }
        if (!(at("+") || at("-"))) break;
        if (!concat.empty()) {
            // Oracle: || and +/- share a level, left to right
            QStringList parts;
            // A + or - after a || takes the concatenation so far as its left operand. The text is
            // closed here and then converted to a number like any other text operand.
            for (const auto& c : concat) parts << asText(c);
            a = X();
            a.sql = QStringLiteral("ora_concat(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
            a.ty = Ty::of(Kind::Text);
            concat.clear();
        }
        const bool plus = cur().is("+");
        ++i_;
        X b = parseMultiplicative(s);
        X r;
        Kind ka = a.ty.kind, kb = b.ty.kind;
        // The kind of the result follows Oracle: the difference of two dates is a number of days,
        // and a date with a number is a date. When a bind is involved and no date, the bind's own
        // kind is kept, because its value may turn out to be a date at run time.
        if (ka == Kind::Date && kb == Kind::Date) r.ty = Ty::of(plus ? Kind::Unknown : Kind::Number);
        else if (ka == Kind::Date || kb == Kind::Date) r.ty = Ty::of(Kind::Date);
        else if (ka == Kind::Bind) r.ty = a.ty;
        else if (kb == Kind::Bind && plus) r.ty = b.ty;
        else r.ty = Ty::of(Kind::Number);
        if (a.ty.kind == Kind::Text) a = toNumber(a);
        if (b.ty.kind == Kind::Text) b = toNumber(b);
        if (r.ty.kind == Kind::Date && (ka == Kind::Date) != (kb == Kind::Date))
            // date +/- days: checked against the years a DATE holds
            r.sql = ka == Kind::Date ? QStringLiteral("ora_dateadd(%1, %2, %3)").arg(a.sql, b.sql, plus ? QStringLiteral("1") : QStringLiteral("-1"))
                                     : QStringLiteral("ora_dateadd(%1, %2, 1)").arg(b.sql, a.sql);
        else
            r.sql = QLatin1Char('(') + a.sql + (plus ? QStringLiteral(" + ") : QStringLiteral(" - ")) + b.sql + QLatin1Char(')');
        a = r;
    }
    if (!concat.empty()) {
        QStringList parts;
        // The end of the chain is the usual place where it is closed. asText is applied to each
        // operand, so dates and numbers are written in Oracle's form before they are joined.
        for (const auto& c : concat) parts << asText(c);
        X r;
        r.sql = QStringLiteral("ora_concat(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
        r.ty = Ty::of(Kind::Text);
        return r;
    }
    return a;
}

X Translator::parseMultiplicative(Scope& s) {
    X a = parseUnary(s);
    for (;;) {
        if (at("*")) {
            ++i_;
            X b = parseUnary(s);
            X r;
            r.ty = Ty::of(Kind::Number);
            // Both operands are converted at the time of writing, so text factors and bare binds
            // pass through ora_num. The result is a fresh expression without flags, which also
            // stops it from being named like a column.
            r.sql = QLatin1Char('(') + toNumber(a).sql + QStringLiteral(" * ") + toNumber(b).sql + QLatin1Char(')');
            a = r;
        } else if (at("/")) {
            ++i_;
            X b = parseUnary(s);
            X r;
            r.ty = Ty::of(Kind::Number);
            // never integer division; x/0 is ORA-01476
            r.sql = QStringLiteral("ora_div(") + toNumber(a).sql + QStringLiteral(", ") + toNumber(b).sql + QLatin1Char(')');
            a = r;
        } else if (at("**")) {
            ++i_;
            X b = parseUnary(s);
            X r;
            r.ty = Ty::of(Kind::Number);
            r.sql = QStringLiteral("ora_power(") + a.sql + QStringLiteral(", ") + b.sql + QLatin1Char(')');
            a = r;
        } else {
            break;
        }
    }
    return a;
}

X Translator::parseUnary(Scope& s) {
    if (at("-") || at("+")) {
        // A run of signs recurses without parseExpr, so it needs a guard of its own.
        Nesting nesting(*this);
        const bool minus = at("-");
        ++i_;
        if (!minus) return parseUnary(s);
        X a = parseUnary(s);
        // The sign is put into the literal and the flag stays on, so -5 is still a number literal
        // to the conversions.
        if (a.isNumberLiteral) {
            // "- -1" must not become "--1", a comment to SQLite
            a.sql = (a.sql.startsWith(QLatin1Char('-')) ? QStringLiteral("- ") : QStringLiteral("-")) + a.sql;
            a.name = QLatin1Char('-') + a.name;
            return a;
        }
        a.sql = QStringLiteral("(- ") + toNumber(a).sql + QLatin1Char(')');
        a.isColumn = false;
        if (a.ty.kind != Kind::Bind) a.ty = Ty::of(Kind::Number);
        a.isBind = false;
        return a;
    }
    if (at("PRIOR")) unsupported(QStringLiteral("CONNECT BY"));
    return parsePrimary(s);
}

QString Translator::parseSubqueryInParens(Scope& s, QueryOut* outQ) {
    expect("(");
    Scope sub;
    // The block around the sub-query becomes its parent, which makes correlated references work.
    // Compare parseFromItem, where a derived table skips its own block.
    sub.parent = &s;
    QueryOut q = parseQuery(&sub);
    expect(")");
    if (outQ) *outQ = q;
    return QLatin1Char('(') + q.sql + QLatin1Char(')');
}

X Translator::parsePrimary(Scope& s) {
    const Token& t = cur();
    X r;
    switch (t.kind) {
    case TokenKind::Number:
        ++i_;
        r.sql = t.text;
        // Turns .5 into 0.5 in the SQL text. The name keeps what was written, since it may become
        // the column title.
        if (r.sql.startsWith(QLatin1Char('.'))) r.sql.prepend(QLatin1Char('0'));
        r.ty = Ty::of(Kind::Number);
        r.isNumberLiteral = true;
        r.name = t.text;
        return r;
    case TokenKind::String:
        ++i_;
        r.name = QLatin1Char('\'') + t.text + QLatin1Char('\'');
        // From here on the literal is indistinguishable from NULL, apart from its name. A
        // comparison with '' is therefore not true for any row, as in Oracle.
        if (t.text.isEmpty()) {  // '' is NULL
            r.sql = QStringLiteral("NULL");
            r.isNull = true;
            return r;
        }
        r.sql = quoteText(t.text);
        r.ty = Ty::of(Kind::Text);
        r.isTextLiteral = true;
        return r;
    case TokenKind::Bind:
        ++i_;
        r.sql = bindRef(t.text);
        // The kind is a reference to the bind and not to a type: what the value is becomes known
        // at execution. Functions such as ora_btext and ora_to_char_bind get the name from this to
        // look it up.
        r.ty = Ty::ofBind(t.text.toUpper());
        r.isBind = true;
        r.name = QLatin1Char(':') + t.text.toUpper();
        return r;
    case TokenKind::Operator:
        if (t.is("(")) {
            if (peek().is("SELECT") || peek().is("WITH")) {
                QueryOut q;
                r.sql = parseSubqueryInParens(s, &q);
                // A scalar sub-query has the kind of its single column, so comparing it with a
                // text literal converts the literal. With more columns, or unknown ones, the kind
                // stays open.
                if (q.itemsKnown && q.items.size() == 1) r.ty = q.items[0].ty;
                r.name = QStringLiteral("(SUBQUERY)");
                r.isSubquery = true;
                return r;
            }
            ++i_;
            X a = parseExpr(s);
            // The first element has been read as an expression before the comma shows that it is a
            // row value. The result has no kind, and its elements are not converted on comparison.
            if (at(",")) {
                // row value (a, b) IN (...)
                QStringList parts{a.sql};
                while (accept(",")) parts << parseExpr(s).sql;
                expect(")");
                r.sql = QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
                return r;
            }
            expect(")");
            // The flags for binds and literals survive the parentheses, so (:X) is still converted
            // like :X. Only the column flag is dropped, because Oracle titles (A) by its text and
            // not as A.
            a.sql = QLatin1Char('(') + a.sql + QLatin1Char(')');
            a.name = QLatin1Char('(') + a.name + QLatin1Char(')');
            a.isColumn = false;
            return a;
        }
        syntax();
    case TokenKind::Identifier:
    case TokenKind::QuotedIdentifier:
        return parseNamed(s);
    case TokenKind::End:
        syntax();
    }
    syntax();
}

std::vector<X> Translator::parseArgs(Scope& s) {
    std::vector<X> args;
    expect("(");
    // An empty list is recognised before any expression is read, so F() yields no arguments and
    // not a syntax error.
    if (accept(")")) return args;
    do args.push_back(parseExpr(s)); while (accept(","));
    expect(")");
    return args;
}

X Translator::parseNamed(Scope& s) {
    const Token& t = cur();
    const QString u = t.kind == TokenKind::Identifier ? t.text.toUpper() : QString();
    X r;
    // These words are special only when they stand alone. With a dot or a parenthesis behind them
    // they are a prefix or a function name. Quoted names are excluded too, so "USER" in quotes is
    // an ordinary column.
    if (t.kind == TokenKind::Identifier && !peek().is(".") && !peek().is("(")) {
        if (u == QLatin1String("NULL")) { ++i_; r.sql = QStringLiteral("NULL"); r.isNull = true; r.name = u; return r; }
        if (u == QLatin1String("SYSDATE") || u == QLatin1String("CURRENT_DATE") || u == QLatin1String("SYSTIMESTAMP") ||
            u == QLatin1String("CURRENT_TIMESTAMP") || u == QLatin1String("LOCALTIMESTAMP")) {
            ++i_;
            usesSysdate_ = true;
            r.sql = QStringLiteral("ora_sysdate()");
            r.ty = Ty::of(Kind::Date);
            r.name = u;
            return r;
        }
        if (u == QLatin1String("USER")) { ++i_; r.sql = QStringLiteral("ora_user()"); r.ty = Ty::of(Kind::Text); r.name = u; return r; }
        if (u == QLatin1String("UID")) { ++i_; r.sql = QStringLiteral("ora_uid()"); r.ty = Ty::of(Kind::Number); r.name = u; return r; }
        if (u == QLatin1String("ROWNUM")) {
            ++i_;
            // ROWNUM in an expression becomes a row number over the result. Simple limits in WHERE
            // do not arrive here: parseSelectCore has taken them out as LIMIT.
            r.sql = QStringLiteral("ROW_NUMBER() OVER ()");
            r.ty = Ty::of(Kind::Number);
            r.name = u;
            r.isRownum = true;
            return r;
        }
        if (u == QLatin1String("LEVEL")) unsupported(QStringLiteral("CONNECT BY (LEVEL)"));
        if (u == QLatin1String("CASE")) {
            ++i_;
            QString sql = QStringLiteral("(CASE");
            std::optional<X> subject;
            // A CASE with a subject is kept in its short form, CASE x WHEN v THEN ..., and not
            // rewritten as comparisons.
            if (!at("WHEN")) subject = parseExpr(s), sql += QLatin1Char(' ') + subject->sql;
            Ty ty;
            while (accept("WHEN")) {
                X w = parseExpr(s);
                if (subject) { X a = *subject; compareConvert(a, w); }
                expect("THEN");
                X v = parseExpr(s);
                // The first branch with a known kind decides for the whole expression. In CASE
                // WHEN A THEN NULL ELSE 1 END the NULL decides nothing and the ELSE makes it a
                // Number.
                if (!ty.known()) ty = v.ty;
                sql += QStringLiteral(" WHEN ") + w.sql + QStringLiteral(" THEN ") + v.sql;
            }
            if (accept("ELSE")) {
                X v = parseExpr(s);
                if (!ty.known()) ty = v.ty;
                sql += QStringLiteral(" ELSE ") + v.sql;
            }
            expect("END");
            r.sql = sql + QStringLiteral(" END)");
            r.ty = ty;
            r.name = QStringLiteral("CASE");
            return r;
        }
        if (u == QLatin1String("DATE") && peek().kind == TokenKind::String) {
            ++i_;
            QString v = cur().text;
            ++i_;
            Nls n;
            // Computed while translating, so the SQL carries the date as the engine's number and a
            // malformed literal is reported before anything runs. A day without a time has no
            // fraction, hence no decimals are written.
            double d = parseDate(v, QStringLiteral("YYYY-MM-DD"), n);
            r.sql = QString::number(d, 'f', 0);
            r.ty = Ty::of(Kind::Date);
            r.name = QStringLiteral("DATE'") + v + QLatin1Char('\'');
            return r;
        }
        if (u == QLatin1String("TIMESTAMP") && peek().kind == TokenKind::String) {
            ++i_;
            QString v = cur().text;
            ++i_;
            Nls n;
            double d = parseDate(v, QStringLiteral("YYYY-MM-DD HH24:MI:SS"), n);
            // Seventeen significant digits bring a double back unchanged, so the time of day is
            // not rounded on its way through the text.
            r.sql = QString::number(d, 'g', 17);
            r.ty = Ty::of(Kind::Date);
            r.name = QStringLiteral("TIMESTAMP'") + v + QLatin1Char('\'');
            return r;
        }
        if (u == QLatin1String("TRUE") || u == QLatin1String("FALSE")) {
            ++i_;
            r.sql = u == QLatin1String("TRUE") ? QStringLiteral("1") : QStringLiteral("0");
            r.ty = Ty::of(Kind::Number);
            r.name = u;
            return r;
        }
    }
    // dotted name
    QStringList parts;
    parts << identifier();
    // A dot is consumed only when a name follows it. In T.* the dot stays for the select list
    // reader.
    while (at(".") && (peek().kind == TokenKind::Identifier || peek().kind == TokenKind::QuotedIdentifier)) {
        ++i_;
        parts << identifier();
    }
    // The parenthesis of COLUNA(+) must not be read as a function call, so its three tokens are
    // tested first. A name followed by any other parenthesis is a call.
    if (at("(") && !(peek().is("+") && peek(2).is(")"))) return parseFunction(s, parts);
    X x = columnRef(s, parts);
    if (at("(") && peek().is("+") && peek(2).is(")")) {
        i_ += 3;
        // Comes directly after columnRef, because the mark goes to the source which that call left
        // in lastSource_.
        markOuterJoin();
    }
    return x;
}

X Translator::columnRef(Scope& s, const QStringList& parts) {
    // Cleared first, so a reference that resolves to a sequence, a function or a select alias
    // leaves null behind and a (+) after it is refused.
    lastSource_ = nullptr;
    X r;
    r.name = parts.last();
    r.isColumn = true;
    const QString last = parts.last().toUpper();
    // Handles NEXTVAL and CURRVAL for names with and without a schema. Taking a new value is noted
    // in advancesSequence_, because then even a query changes something; reading the current value
    // is not.
    auto sequence = [&](const QString& schema, const QString& name) -> X {
        QString q = ctx_.catalog->resolveSequence(schema, name, defaultSchema());
        if (q.isEmpty()) throwOra(2289, QStringLiteral("sequence does not exist"));
        X x;
        x.sql = (last == QLatin1String("NEXTVAL") ? QStringLiteral("ora_nextval(") : QStringLiteral("ora_currval(")) + quoteText(q) + QLatin1Char(')');
        x.ty = Ty::of(Kind::Number);
        x.name = last;
        if (last == QLatin1String("NEXTVAL")) advancesSequence_ = true;
        return x;
    };
    // Oracle lets a function without arguments be called without parentheses, so a name that is no
    // column is tried as one. The lambda answers "not mine" with nullopt so the caller can go on,
    // but a routine that needs arguments or is a procedure ends with ORA-00904.
    auto routine = [&](const QString& written) -> std::optional<X> {
        QString qualified;
        const ServerRoutine* rt = ServerRegistry::global().resolve(written, &qualified);
        if (!rt) return std::nullopt;
        if (!rt->isFunction || !rt->params.empty())
            throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(QString(written).replace(QLatin1Char('.'), QStringLiteral("\".\""))));
        X x;
        x.sql = QStringLiteral("ora_call(") + quoteText(qualified) + QStringLiteral(", '')");
        x.ty = Ty::of(kindOfDeclType(QString()));
        if (rt->returnType == Variant::Type::Date) x.ty = Ty::of(Kind::Date);
        else if (rt->returnType == Variant::Type::Text) x.ty = Ty::of(Kind::Text);
        else if (rt->returnType == Variant::Type::Float || rt->returnType == Variant::Type::Integer) x.ty = Ty::of(Kind::Number);
        else x.ty = Ty();
        x.name = parts.last().toUpper();
        // Set although it looks like a plain name in the statement: the routine runs code that may
        // write.
        mayWrite_ = true;
        return x;
    };
    auto invalid = [&]() -> X {
        QStringList q;
        for (const auto& p : parts) q << p.toUpper();
        throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(q.join(QStringLiteral("\".\""))));
    };
    if (parts.size() == 1) {
        const QString n = parts[0];
        // a column of a source in scope, innermost first
        for (const Scope* sc = &s; sc; sc = sc->parent) {
            for (const auto& src : sc->sources)
                if (const SourceCol* c = src.find(n)) {
                    noteSource(&src);
                    if (src.isDual) dualRead_ = true;
                    r.sql = quoteIdent(n);
                    r.ty = c->ty;
                    return r;
                }
            for (const auto& it : sc->selectItems)
                if (it.name.compare(n, Qt::CaseInsensitive) == 0) {
                    r.sql = quoteIdent(n);
                    r.ty = it.ty;
                    return r;
                }
        }
        if (n.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) { r.sql = QStringLiteral("rowid"); return r; }
        // a column of a source whose columns are unknown, or an error SQLite reports
        bool anyUnknown = false;
        // One source with unknown columns anywhere in the chain is enough to make "not found"
        // uncertain. The name is then written as it is, without a kind. Only when all columns are
        // known is it tried as a function and otherwise refused.
        for (const Scope* sc = &s; sc; sc = sc->parent)
            for (const auto& src : sc->sources)
                if (!src.columnsKnown) anyUnknown = true;
        if (!anyUnknown) {
            if (auto x = routine(n)) return *x;
            invalid();
        }
        r.sql = quoteIdent(n);
        return r;
    }
    if (parts.size() == 2) {
        const QString a = parts[0].toUpper(), b = parts[1];
        // An alias goes before a sequence or a package of the same name. Only when no source
        // matches is A.NEXTVAL read as a sequence and A.B as a routine.
        if (const Source* src = s.findAlias(parts[0])) {
            noteSource(src);
            if (src->isDual) dualRead_ = true;
            if (b.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) { r.sql = quoteIdent(src->alias) + QStringLiteral(".rowid"); return r; }
            r.sql = quoteIdent(src->alias) + QLatin1Char('.') + quoteIdent(b);
            // A known source without that column is an error at once. With an unknown one the
            // reference goes out without a kind and SQLite checks it.
            if (const SourceCol* c = src->find(b)) r.ty = c->ty;
            else if (src->columnsKnown) invalid();
            return r;
        }
        if (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL")) return sequence(QString(), a);
        if (auto x = routine(parts.join(QLatin1Char('.')))) return *x;
        invalid();
    }
    if (parts.size() == 3) {
        // SCHEMA.TABLE.COLUMN (through the table's alias), SCHEMA.SEQ.NEXTVAL, SCHEMA.PKG.FUNCTION
        const QString schema = parts[0].toUpper(), mid = parts[1];
        // The prefix SCHEMA.TABLE fits a source only if its full name agrees, so a table of
        // another schema with the same short name is not taken by mistake. A source that was given
        // another alias is not found by this form.
        if (const Source* src = s.findAlias(mid); src && !src->qualified.isEmpty() &&
            src->qualified.compare(schema + QLatin1Char('.') + mid, Qt::CaseInsensitive) == 0) {
            noteSource(src);
            r.sql = quoteIdent(src->alias) + QLatin1Char('.') + quoteIdent(parts[2]);
            if (const SourceCol* c = src->find(parts[2])) r.ty = c->ty;
            else if (src->columnsKnown) invalid();
            return r;
        }
        if (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL")) return sequence(schema, mid.toUpper());
        if (auto x = routine(parts.join(QLatin1Char('.')))) return *x;
        invalid();
    }
    return invalid();
}

X Translator::parseWindow(Scope& s, X fn, bool distinct) {
    // Without OVER the function is returned unchanged, so aggregates can pass through here in
    // either role.
    if (!accept("OVER")) return fn;
    expect("(");
    QString w = QStringLiteral(" OVER (");
    if (accept("PARTITION")) {
        expect("BY");
        QStringList p;
        do p << parseExpr(s).sql; while (accept(","));
        w += QStringLiteral("PARTITION BY ") + p.join(QStringLiteral(", "));
    }
    // an aggregate of distinct values runs over the whole partition
    if (distinct && (at("ORDER") || at("ROWS") || at("RANGE"))) throwOra(30487, QStringLiteral("ORDER BY not allowed here"));
    if (accept("ORDER")) {
        expect("BY");
        w += QStringLiteral(" ORDER BY ") + parseOrderItems(s);
    }
    if (at("ROWS") || at("RANGE")) {
        // frame: copied word for word (same grammar in both dialects)
        int depth = 0;
        // Copies up to the parenthesis that closes OVER; inner parentheses are counted so that one
        // of them does not end the frame. The words go in without translation, so a bind or a
        // function in the frame is not handled here.
        while (!atEnd() && !(depth == 0 && at(")"))) {
            if (at("(")) ++depth;
            if (at(")")) --depth;
            const Token& t = cur();
            w += QLatin1Char(' ') + (t.kind == TokenKind::Identifier ? t.text.toUpper() : t.text);
            ++i_;
        }
    }
    expect(")");
    fn.sql += w + QLatin1Char(')');
    fn.name += QStringLiteral("OVER(...)");
    return fn;
}

// ---------------------------------------------------------------------------------------
// built-in functions
//
// One table, by name: the arity and value kind of each function and the routine that writes
// its SQLite form. Functions with syntax of their own (CAST(x AS t), TRIM(LEADING ...),
// LISTAGG ... WITHIN GROUP, aggregates and window functions) read their arguments themselves.

struct Translator::BuiltinCall {
    // What a builder routine gets to work with: the arguments already translated, the kind from
    // the table, and helpers that write argument k as text, number or date. The references point
    // at locals of parseFunction, so the object must not outlive the call.
    const QString& name;  // upper-case, as called
    std::vector<X>& a;
    Kind kind;            // the table's kind of the value
    Translator& t;

    QString text(size_t k) const { return asText(a[k]); }
    QString num(size_t k) const { return toNumber(a[k]).sql; }
    QString dat(size_t k) const { return toDate(a[k]).sql; }
    QString sqlOf(size_t k) const { return a[k].sql; }
    // argument k written by `conv`, or `absent` when the call does not give it
    QString opt(size_t k, QString (BuiltinCall::*conv)(size_t) const, const char* absent) const {
        // `conv` is a pointer to one of the helpers above, which lets a table row say in one word
        // how an optional argument is to be written. The default is finished SQL text, for
        // instance "' '" with its quotes.
        return k < a.size() ? (this->*conv)(k) : QString::fromLatin1(absent);
    }
    X mk(const QString& sql, Ty ty) const {
        X x;
        x.sql = sql;
        x.ty = ty;
        x.name = name + QStringLiteral("(...)");
        return x;
    }
    X mk(const QString& sql) const { return mk(sql, Ty::of(kind)); }
    // fn(a0, a1, ...) with the arguments as they are
    X call(const QString& fn, const std::vector<X>& args) const {
        QStringList parts;
        for (const auto& x : args) parts << x.sql;
        return mk(fn + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
};

struct Translator::Builtin {
    // One row of the function table. Exactly one of `build` and `parse` is set: `build` gets
    // arguments that have been read and counted, `parse` starts at the opening parenthesis and
    // does everything itself. The argument limits concern only the first sort.
    int minArgs = 0;
    int maxArgs = -1;           // -1: no upper bound
    Kind kind = Kind::Unknown;  // kind of the value; Unknown: it depends on the arguments
    X (*build)(BuiltinCall&) = nullptr;
    X (Translator::*parse)(Scope&, const QString& name) = nullptr;  // functions with their own syntax
};

const QHash<QString, Translator::Builtin>& Translator::builtins() {
    using C = BuiltinCall;
    using T = Ty;
    // Filled once, at the first call, and shared by all translators afterwards. The lambdas in it
    // capture nothing, so they can be stored as plain function pointers and hold no state between
    // calls.
    static const QHash<QString, Builtin> table = [] {
        QHash<QString, Builtin> b;
        auto args = [&](const char* name, int lo, int hi, Kind kind, X (*build)(C&)) {
            b.insert(QString::fromLatin1(name), Builtin{lo, hi, kind, build, nullptr});
        };
        auto syntax = [&](const char* name, X (Translator::*parse)(Scope&, const QString&)) {
            // Placeholder limits and kind, since parseFunction hands over before it would look at
            // them.
            b.insert(QString::fromLatin1(name), Builtin{0, -1, Kind::Unknown, nullptr, parse});
        };

        // own syntax
        syntax("CAST", &Translator::parseCast);
        syntax("EXTRACT", &Translator::parseExtract);
        syntax("TRIM", &Translator::parseTrim);
        syntax("LISTAGG", &Translator::parseListagg);
        for (const char* n : {"COUNT", "SUM", "MIN", "MAX", "AVG"}) syntax(n, &Translator::parseAggregate);
        for (const char* n : {"ROW_NUMBER", "RANK", "DENSE_RANK", "LAG", "LEAD", "FIRST_VALUE", "LAST_VALUE", "NTILE",
                              "PERCENT_RANK", "CUME_DIST", "NTH_VALUE"})
            syntax(n, &Translator::parseAnalytic);

        // NULL handling and comparison
        args("NVL", 2, 2, Kind::Unknown, [](C& c) {
            // The second argument follows the kind of the first: in NVL(QTD, '0') the text becomes
            // ora_num('0'), so the column does not mix numbers and texts. If the first has no
            // known kind, the second supplies the kind of the result.
            X second = c.a[1];
            if (c.a[0].ty.kind == Kind::Number) second = toNumber(second);
            else if (c.a[0].ty.kind == Kind::Date) second = toDate(second);
            return c.mk(QStringLiteral("coalesce(%1, %2)").arg(c.a[0].sql, second.sql), c.a[0].ty.known() ? c.a[0].ty : c.a[1].ty);
        });
        args("NVL2", 3, 3, Kind::Unknown, [](C& c) {
            return c.mk(QStringLiteral("(CASE WHEN %1 IS NOT NULL THEN %2 ELSE %3 END)").arg(c.a[0].sql, c.a[1].sql, c.a[2].sql),
                        c.a[1].ty.known() ? c.a[1].ty : c.a[2].ty);
        });
        args("COALESCE", 2, -1, Kind::Unknown, [](C& c) {
            Ty ty;
            for (const auto& x : c.a)
                if (!ty.known()) ty = x.ty;
            X x = c.call(QStringLiteral("coalesce"), c.a);
            x.ty = ty;
            return x;
        });
        args("NULLIF", 2, 2, Kind::Unknown, [](C& c) {
            X x = c.a[0], y = c.a[1];
            compareConvert(x, y);
            return c.mk(QStringLiteral("nullif(%1, %2)").arg(x.sql, y.sql), c.a[0].ty);
        });
        args("DECODE", 3, -1, Kind::Unknown, [](C& c) {
            QString sql = QStringLiteral("(CASE");
            Ty ty;
            size_t k = 1;
            // Goes through the pairs of search and result. With DECODE(X, 1, 'A', 2, 'B', 'C') the
            // loop takes k = 1 and 3 and stops at 5, where one argument is left as the ELSE. With
            // an odd number of arguments nothing is left, and CASE gives NULL.
            for (; k + 1 < c.a.size(); k += 2) {
                // A fresh copy of the subject for each pair, because compareConvert changes both
                // sides and the search values may differ in kind.
                X subj = c.a[0], search = c.a[k];
                compareConvert(subj, search);
                // NULL matches NULL in DECODE
                sql += QStringLiteral(" WHEN %1 IS %2 THEN %3").arg(subj.sql, search.sql, c.a[k + 1].sql);
                if (!ty.known()) ty = c.a[k + 1].ty;
            }
            if (k < c.a.size()) {
                sql += QStringLiteral(" ELSE ") + c.a[k].sql;
                if (!ty.known()) ty = c.a[k].ty;
            }
            return c.mk(sql + QStringLiteral(" END)"), ty);
        });
        auto extreme = [](C& c) {
            // SQLite's max and min with a single argument are aggregates over rows. The argument
            // itself is returned, which is also the right answer.
            if (c.a.size() == 1) return c.a[0];
            std::vector<X> v = c.a;
            // The values are brought to the kind of the first argument, as Oracle does, before
            // SQLite compares them. The first is copied each time so that it stays as written.
            for (size_t k = 1; k < v.size(); ++k) { X first = v[0]; compareConvert(first, v[k]); }
            X x = c.call(c.name == QLatin1String("GREATEST") ? QStringLiteral("max") : QStringLiteral("min"), v);
            x.ty = c.a[0].ty;
            return x;
        };
        args("GREATEST", 1, -1, Kind::Unknown, extreme);
        args("LEAST", 1, -1, Kind::Unknown, extreme);

        // numbers and dates
        auto truncRound = [](C& c) {
            const bool trunc = c.name == QLatin1String("TRUNC");
            // TRUNC and ROUND exist for dates and for numbers. A date argument settles it, and so
            // does a text format behind an argument that is not a number: TRUNC(:D, 'MM') is a
            // date, while TRUNC(:D) goes to the numeric function and keeps the bind's kind.
            const bool dateForm = c.a[0].ty.kind == Kind::Date ||
                                  (c.a.size() == 2 && c.a[1].ty.kind == Kind::Text && c.a[0].ty.kind != Kind::Number);
            if (dateForm)
                return c.mk(QStringLiteral("%1(%2, %3)").arg(trunc ? QStringLiteral("ora_trunc_date") : QStringLiteral("ora_round_date"),
                                                              c.dat(0), c.a.size() == 2 ? c.a[1].sql : QStringLiteral("NULL")),
                            T::of(Kind::Date));
            return c.mk(QStringLiteral("%1(%2, %3)").arg(trunc ? QStringLiteral("ora_trunc") : QStringLiteral("ora_round"), c.num(0),
                                                          c.opt(1, &C::num, "0")),
                        c.a[0].ty.kind == Kind::Bind ? c.a[0].ty : T::of(Kind::Number));
        };
        args("TRUNC", 1, 2, Kind::Unknown, truncRound);
        args("ROUND", 1, 2, Kind::Unknown, truncRound);
        auto numeric = [](C& c) {
            std::vector<X> v;
            for (const auto& x : c.a) v.push_back(toNumber(x));
            // The SQLite name is derived from the Oracle one, MOD giving ora_mod, so a function
            // added with this builder needs an engine function of the matching name.
            return c.call(QStringLiteral("ora_") + c.name.toLower(), v);
        };
        args("ABS", 1, 1, Kind::Number, numeric);
        args("MOD", 2, 2, Kind::Number, numeric);
        args("SIGN", 1, 1, Kind::Number, numeric);
        args("FLOOR", 1, 1, Kind::Number, numeric);
        args("CEIL", 1, 1, Kind::Number, numeric);
        args("POWER", 2, 2, Kind::Number, numeric);
        args("SQRT", 1, 1, Kind::Number, numeric);
        args("EXP", 1, 1, Kind::Number, numeric);
        args("LN", 1, 1, Kind::Number, numeric);
        args("LOG", 2, 2, Kind::Number, numeric);
        args("REMAINDER", 2, 2, Kind::Number, numeric);
        args("ADD_MONTHS", 2, 2, Kind::Date, [](C& c) { return c.mk(QStringLiteral("ora_add_months(%1, %2)").arg(c.dat(0), c.num(1))); });
        args("LAST_DAY", 1, 1, Kind::Date, [](C& c) { return c.mk(QStringLiteral("ora_last_day(%1)").arg(c.dat(0))); });
        args("MONTHS_BETWEEN", 2, 2, Kind::Number,
             [](C& c) { return c.mk(QStringLiteral("ora_months_between(%1, %2)").arg(c.dat(0), c.dat(1))); });
        args("NEXT_DAY", 2, 2, Kind::Date, [](C& c) { return c.mk(QStringLiteral("ora_next_day(%1, %2)").arg(c.dat(0), c.text(1))); });

        // conversions
        args("TO_CHAR", 1, 3, Kind::Text, [](C& c) {
            const QString fmt = c.opt(1, &C::sqlOf, "NULL");
            const X& v = c.a[0];
            // with NLS parameters a number (or a text read as one) takes the call's characters
            if (c.a.size() == 3 && (v.ty.kind == Kind::Number || v.ty.kind == Kind::Text)) {
                const QString n = v.ty.kind == Kind::Number ? v.sql : QStringLiteral("ora_num(%1)").arg(v.sql);
                return c.mk(QStringLiteral("ora_to_char_num_nls(%1, %2, %3)").arg(n, fmt, c.text(2)));
            }
            // The kind chooses the function, since a date and a number share nothing in how they
            // are formatted. A bind passes its name, so its runtime type decides. Text without a
            // format is returned unchanged; with one it is first read as a number.
            switch (v.ty.kind) {
            case Kind::Date: return c.mk(QStringLiteral("ora_to_char_date(%1, %2)").arg(v.sql, fmt));
            case Kind::Number: return c.mk(QStringLiteral("ora_to_char_num(%1, %2)").arg(v.sql, fmt));
            case Kind::Text: return c.mk(c.a.size() >= 2 ? QStringLiteral("ora_to_char_num(ora_num(%1), %2)").arg(v.sql, fmt) : v.sql);
            case Kind::Bind: return c.mk(QStringLiteral("ora_to_char_bind(%1, %2, %3)").arg(v.sql, fmt, quoteText(v.ty.bind)));
            default: return c.mk(QStringLiteral("ora_to_char(%1, %2)").arg(v.sql, fmt));
            }
        });
        args("TO_DATE", 1, 3, Kind::Date, [](C& c) {
            // A date without a format needs no conversion. With a format the call is made even for
            // a date.
            if (c.a[0].ty.kind == Kind::Date && c.a.size() == 1) return c.a[0];
            return c.mk(QStringLiteral("ora_to_date(%1, %2)").arg(c.a[0].sql, c.opt(1, &C::sqlOf, "NULL")));
        });
        args("TO_NUMBER", 1, 3, Kind::Number,
             [](C& c) { return c.mk(QStringLiteral("ora_to_number(%1, %2)").arg(c.a[0].sql, c.opt(1, &C::sqlOf, "NULL"))); });

        // text
        auto substr = [](C& c) {
            // An absent length is passed as NULL, so ora_substr can tell "to the end" from any
            // number. Position and length are converted to numbers, and the subject to text,
            // before the call.
            return c.mk(QStringLiteral("ora_substr(%1, %2, %3)").arg(c.text(0), c.num(1), c.opt(2, &C::num, "NULL")));
        };
        args("SUBSTR", 2, 3, Kind::Text, substr);
        args("SUBSTRB", 2, 3, Kind::Text, substr);
        args("INSTR", 2, 4, Kind::Number, [](C& c) {
            return c.mk(QStringLiteral("ora_instr(%1, %2, %3, %4)").arg(c.text(0), c.text(1), c.opt(2, &C::num, "1"), c.opt(3, &C::num, "1")));
        });
        auto length = [](C& c) { return c.mk(QStringLiteral("ora_length(%1)").arg(c.text(0))); };
        args("LENGTH", 1, 1, Kind::Number, length);
        args("LENGTHB", 1, 1, Kind::Number, length);
        auto pad = [](C& c) {
            return c.mk(QStringLiteral("ora_%1(%2, %3, %4)").arg(c.name.toLower(), c.text(0), c.num(1), c.opt(2, &C::text, "' '")));
        };
        args("LPAD", 2, 3, Kind::Text, pad);
        args("RPAD", 2, 3, Kind::Text, pad);
        auto letterCase = [](C& c) { return c.mk(QStringLiteral("ora_%1(%2)").arg(c.name.toLower(), c.text(0))); };
        args("UPPER", 1, 1, Kind::Text, letterCase);
        args("LOWER", 1, 1, Kind::Text, letterCase);
        args("INITCAP", 1, 1, Kind::Text, letterCase);
        auto sideTrim = [](C& c) {
            // The last argument names the side: L for leading, T for trailing. parseTrim calls the
            // same function and adds B for both, so the three functions share one implementation.
            return c.mk(QStringLiteral("ora_trim(%1, %2, '%3')")
                            .arg(c.text(0), c.opt(1, &C::text, "' '"), c.name == QLatin1String("LTRIM") ? QStringLiteral("L") : QStringLiteral("T")));
        };
        args("LTRIM", 1, 2, Kind::Text, sideTrim);
        args("RTRIM", 1, 2, Kind::Text, sideTrim);
        args("REPLACE", 2, 3, Kind::Text,
             [](C& c) { return c.mk(QStringLiteral("ora_replace(%1, %2, %3)").arg(c.text(0), c.text(1), c.opt(2, &C::text, "NULL"))); });
        args("TRANSLATE", 3, 3, Kind::Text,
             [](C& c) { return c.mk(QStringLiteral("ora_translate(%1, %2, %3)").arg(c.text(0), c.text(1), c.text(2))); });
        args("CONCAT", 2, 2, Kind::Text, [](C& c) { return c.mk(QStringLiteral("ora_concat(%1, %2)").arg(c.text(0), c.text(1))); });
        args("CHR", 1, 1, Kind::Text, [](C& c) { return c.mk(QStringLiteral("ora_chr(%1)").arg(c.num(0))); });
        args("ASCII", 1, 1, Kind::Number, [](C& c) { return c.mk(QStringLiteral("ora_ascii(%1)").arg(c.text(0))); });
        args("REGEXP_REPLACE", 2, 6, Kind::Text, [](C& c) {
            return c.mk(QStringLiteral("ora_regexp_replace(%1, %2, %3, %4, %5, %6)")
                            .arg(c.text(0), c.a[1].sql, c.opt(2, &C::text, "NULL"), c.opt(3, &C::num, "1"), c.opt(4, &C::num, "0"),
                                 c.opt(5, &C::sqlOf, "NULL")));
        });
        args("REGEXP_SUBSTR", 2, 5, Kind::Text, [](C& c) {
            return c.mk(QStringLiteral("ora_regexp_substr(%1, %2, %3, %4, %5)")
                            .arg(c.text(0), c.a[1].sql, c.opt(2, &C::num, "1"), c.opt(3, &C::num, "1"), c.opt(4, &C::sqlOf, "NULL")));
        });
        // a condition, read by the comparison level: here it stands where a value is expected
        args("REGEXP_LIKE", 0, -1, Kind::Unknown, [](C& c) -> X { c.t.syntax(); });

        // the rest
        args("SYS_GUID", 0, -1, Kind::Text, [](C& c) { return c.mk(QStringLiteral("ora_sys_guid()")); });
        args("SYS_CONTEXT", 2, 3, Kind::Text, [](C& c) {
            return c.mk(QStringLiteral("ora_sys_context(%1, %2, %3)").arg(c.text(0), c.text(1), c.opt(2, &C::num, "256")));
        });
        auto notHere = [](C& c) -> X { c.t.unsupported(c.name); };
        args("DUMP", 0, -1, Kind::Unknown, notHere);
        args("VSIZE", 0, -1, Kind::Unknown, notHere);
        auto emptyLob = [](C& c) { return c.mk(QStringLiteral("NULL")); };
        args("EMPTY_BLOB", 0, -1, Kind::Unknown, emptyLob);
        args("EMPTY_CLOB", 0, -1, Kind::Unknown, emptyLob);
        return b;
    }();
    return table;
}

// A call of a server routine (ServerRegistry): ora_call(name, hints, args...), where a hint
// tells a date argument ("D") or the bind whose runtime type decides ("@NAME").
X Translator::routineCall(const QString& qualified, const ServerRoutine& rt, const std::vector<X>& a, const QString& columnName) {
    // The hints form one text with an entry per argument, separated by commas. For a date, a
    // number and the bind X this is 'D,,@X'. An empty entry means that nothing needs to be said,
    // but it has to stay so that the positions agree with the arguments.
    QStringList hint, sqlArgs;
    for (const auto& x : a) {
        sqlArgs << x.sql;
        hint << (x.ty.kind == Kind::Date ? QStringLiteral("D") : x.isBind ? QStringLiteral("@") + x.ty.bind : QString());
    }
    X x;
    x.sql = QStringLiteral("ora_call(%1, %2%3)").arg(quoteText(qualified), quoteText(hint.join(QLatin1Char(','))),
                                                   sqlArgs.isEmpty() ? QString() : QStringLiteral(", ") + sqlArgs.join(QStringLiteral(", ")));
    // The declared return type gives the kind of the call, so its result can be compared and
    // stored with the usual conversions. Types outside these groups leave it unknown.
    x.ty = rt.returnType == Variant::Type::Date ? Ty::of(Kind::Date) : rt.returnType == Variant::Type::Text ? Ty::of(Kind::Text)
         : (rt.returnType == Variant::Type::Float || rt.returnType == Variant::Type::Integer) ? Ty::of(Kind::Number) : Ty();
    x.name = columnName;
    mayWrite_ = true;
    return x;
}

X Translator::parseFunction(Scope& s, const QStringList& partsIn) {
    QStringList parts;
    for (const auto& p : partsIn) parts << p.toUpper();
    const QString name = parts.join(QLatin1Char('.'));

    if (parts.size() == 1) {
        const auto& table = builtins();
        // The built-in functions come before the server routines, so a routine without a schema
        // cannot replace one of them. Called with its schema it can still be reached.
        if (auto it = table.constFind(name); it != table.constEnd()) {
            const Builtin& b = *it;
            if (b.parse) return (this->*b.parse)(s, name);
            std::vector<X> a = parseArgs(s);
            // This check protects the builders, which use c.a[0], c.a[1] and so on without looking
            // at the size. The minimum in the table must therefore cover every argument a builder
            // reads without opt().
            if (int(a.size()) < b.minArgs || (b.maxArgs >= 0 && int(a.size()) > b.maxArgs))
                throwOra(909, QStringLiteral("invalid number of arguments"));
            BuiltinCall call{name, a, b.kind, *this};
            return b.build(call);
        }
        // a server function without schema
        std::vector<X> a = parseArgs(s);
        QString qualified;
        if (const ServerRoutine* rt = ServerRegistry::global().resolve(name, &qualified))
            return routineCall(qualified, *rt, a, name + QStringLiteral("(...)"));
        throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(name));
    }

    // schema.function(...), schema.package.function(...)
    QString qualified;
    const ServerRoutine* rt = ServerRegistry::global().resolve(name, &qualified);
    if (!rt || !rt->isFunction) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(parts.join(QStringLiteral("\".\""))));
    std::vector<X> a = parseArgs(s);
    return routineCall(qualified, *rt, a, parts.last() + QStringLiteral("(...)"));
}

X Translator::parseCast(Scope& s, const QString& name) {
    expect("(");
    X a = parseExpr(s);
    expect("AS");
    QString type = identifier();
    if (accept("(")) { while (!atEnd() && !at(")")) ++i_; expect(")"); }
    if (type == QLatin1String("DOUBLE")) accept("PRECISION");
    expect(")");
    Kind k = kindOfDeclType(type);
    // toDate leaves an expression that is already a date unwrapped, so the prefix is tested and
    // ora_date() added where it is not yet there. The result thus has exactly one conversion
    // around it.
    if (k == Kind::Number) { a.sql = QStringLiteral("ora_to_number(") + a.sql + QStringLiteral(", NULL)"); a.ty = Ty::of(Kind::Number); }
    else if (k == Kind::Date) { a = toDate(a); a.ty = Ty::of(Kind::Date); if (!a.sql.startsWith(QLatin1String("ora_date("))) a.sql = QStringLiteral("ora_date(") + a.sql + QLatin1Char(')'); }
    else if (k == Kind::Text) { a.sql = asText(a); a.ty = Ty::of(Kind::Text); }
    // The cast value is no longer the bare bind or column. If the flags stayed, a comparison would
    // convert it a second time and the result column would take the name of the inner column.
    a.isBind = false;
    a.isColumn = false;
    a.name = name + QStringLiteral("(...)");
    return a;
}

X Translator::parseExtract(Scope& s, const QString& name) {
    expect("(");
    QString part = identifier();
    expect("FROM");
    X d = parseExpr(s);
    expect(")");
    X x;
    // The part, such as YEAR, goes in as a text literal. A text or bind as the second operand is
    // turned into a date first.
    x.sql = QStringLiteral("ora_extract(%1, %2)").arg(quoteText(part), toDate(d).sql);
    x.ty = Ty::of(Kind::Number);
    x.name = name + QStringLiteral("(...)");
    return x;
}

X Translator::parseTrim(Scope& s, const QString& name) {
    expect("(");
    QString mode = QStringLiteral("B");
    QString set = QStringLiteral("' '");
    X subject;
    bool explicitMode = false;
    if (at("LEADING") || at("TRAILING") || at("BOTH")) {
        // LEADING, TRAILING and BOTH become L, T and B by their first letter, which is what
        // ora_trim expects.
        mode = upper().left(1);
        ++i_;
        explicitMode = true;
    }
    // Tells TRIM(LEADING FROM X), with no characters given, from TRIM(LEADING '0' FROM X). In all
    // the other forms an expression comes first, and only a FROM behind it shows that it was the
    // set of characters and not the subject.
    if (explicitMode && accept("FROM")) {
        subject = parseExpr(s);
    } else {
        X first = parseExpr(s);
        if (accept("FROM")) {
            set = asText(first);
            subject = parseExpr(s);
        } else {
            subject = first;
        }
    }
    expect(")");
    X x;
    x.sql = QStringLiteral("ora_trim(%1, %2, '%3')").arg(asText(subject), set, mode);
    x.ty = Ty::of(Kind::Text);
    x.name = name + QStringLiteral("(...)");
    return x;
}

X Translator::parseListagg(Scope& s, const QString& name) {
    expect("(");
    X v = parseExpr(s);
    QString sep = QStringLiteral("NULL");
    if (accept(",")) sep = parseExpr(s).sql;
    expect(")");
    QString dirs;
    QStringList keys;
    if (accept("WITHIN")) {
        expect("GROUP");
        expect("(");
        expect("ORDER");
        expect("BY");
        // Each sort key becomes one more argument of the aggregate, with one letter per key for
        // its direction. ORDER BY A DESC, B gives 'DA' followed by A and B. The aggregate can then
        // sort by itself, whatever order the rows arrive in.
        do {
            keys << parseExpr(s).sql;
            if (accept("DESC")) dirs += QLatin1Char('D');
            else { accept("ASC"); dirs += QLatin1Char('A'); }
            if (accept("NULLS")) { if (!accept("FIRST")) expect("LAST"); }
        } while (accept(","));
        expect(")");
    }
    if (at("OVER")) unsupported(QStringLiteral("LISTAGG ... OVER"));
    X x;
    x.sql = QStringLiteral("ora_listagg(%1, %2, '%3'%4)").arg(asText(v), sep, dirs,
                                                             keys.isEmpty() ? QString() : QStringLiteral(", ") + keys.join(QStringLiteral(", ")));
    x.ty = Ty::of(Kind::Text);
    x.name = name + QStringLiteral("(...)");
    // Makes a ROWNUM limit in the same block an error, just as for the other aggregates.
    isAggregateQuery_ = true;
    return x;
}

X Translator::parseAggregate(Scope& s, const QString& name) { return parseAggregateOrAnalytic(s, name, true); }
X Translator::parseAnalytic(Scope& s, const QString& name) { return parseAggregateOrAnalytic(s, name, false); }

// Aggregates (an aggregate query, or a window function with OVER) and the functions that
// exist only over a window; SQLite has them all under the same names.
X Translator::parseAggregateOrAnalytic(Scope& s, const QString& name, bool aggregate) {
    expect("(");
    QString inner;
    // Counting, ranking and summing give numbers, so this holds unless the function returns one of
    // its arguments. For those the kind of the first argument is taken: MAX of a date column is a
    // date.
    Ty ty = Ty::of(Kind::Number);
    bool distinct = false;
    std::vector<X> args;
    if (accept("*")) inner = QStringLiteral("*");
    else if (!at(")")) {
        if (accept("DISTINCT") || accept("UNIQUE")) { inner = QStringLiteral("DISTINCT "); distinct = true; }
        else accept("ALL");
        // these give a value of their argument's kind
        const bool argumentKind = name == QLatin1String("MIN") || name == QLatin1String("MAX") || name == QLatin1String("LAG") ||
                                  name == QLatin1String("LEAD") || name == QLatin1String("FIRST_VALUE") ||
                                  name == QLatin1String("LAST_VALUE") || name == QLatin1String("NTH_VALUE");
        QStringList a;
        do {
            X x = parseExpr(s);
            if (args.empty() && argumentKind) ty = x.ty;
            a << x.sql;
            args.push_back(std::move(x));
        } while (accept(","));
        inner += a.join(QStringLiteral(", "));
    }
    expect(")");
    if (at("KEEP")) unsupported(QStringLiteral("KEEP (DENSE_RANK ...)"));
    X x;
    x.sql = name + QLatin1Char('(') + inner + QLatin1Char(')');
    x.ty = ty;
    x.name = name + QLatin1Char('(') + (inner == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral("...")) + QLatin1Char(')');
    if (inner == QLatin1String("*")) x.name = name + QStringLiteral("(*)");
    // With OVER the same name is a window function and leaves the query ungrouped. Only a plain
    // aggregate marks the block. Functions such as RANK have no plain form and are an error
    // without OVER.
    if (!at("OVER") && aggregate) isAggregateQuery_ = true;
    if (!at("OVER") && !aggregate) syntax();
    // Replaces the text built above, because SQLite refuses DISTINCT together with OVER.
    // MAX(DISTINCT X) OVER (...) equals MAX(X) OVER (...), while COUNT, SUM and AVG go to
    // ora_count_distinct and its relatives.
    if (distinct && at("OVER") && args.size() == 1) {
        // SQLite takes no DISTINCT over a window: MIN and MAX do not need it, the others have
        // window functions of their own
        if (name == QLatin1String("MIN") || name == QLatin1String("MAX"))
            x.sql = name + QLatin1Char('(') + args[0].sql + QLatin1Char(')');
        else if (name == QLatin1String("COUNT"))
            x.sql = QStringLiteral("ora_count_distinct(") + args[0].sql + QLatin1Char(')');
        else if (name == QLatin1String("SUM") || name == QLatin1String("AVG"))
            x.sql = QStringLiteral("ora_%1_distinct(").arg(name.toLower()) + toNumber(args[0]).sql + QLatin1Char(')');
    }
    return parseWindow(s, x, distinct);
}

// ---------------------------------------------------------------------------------------
// statements

Translation Translator::run() {
    // The entry point: the first word picks the reader, which must then consume everything up to
    // the end. The facts gathered in the members are copied over last, since they are complete
    // only after the whole text has been read.
    if (atEnd()) throwOra(900, QStringLiteral("invalid SQL statement"));
    Translation tr;
    if (at("SELECT") || at("WITH") || at("(")) tr = select();
    else if (at("INSERT")) tr = insert();
    else if (at("UPDATE")) tr = update();
    else if (at("DELETE")) tr = deleteStmt();
    else if (at("MERGE")) tr = merge();
    else if (at("CREATE")) tr = create();
    else if (at("DROP")) tr = drop();
    else if (at("ALTER")) tr = alter();
    else if (at("TRUNCATE")) {
        ++i_;
        expect("TABLE");
        requireTrusted();
        QString q = tableName(nullptr);
        tr.kind = Translation::Kind::Ddl;
        // SQLite has no TRUNCATE. It becomes a DELETE without a condition, but is reported as DDL,
        // as it is in Oracle. It does not go through the row plan of deleteStmt().
        tr.sql.push_back(QStringLiteral("DELETE FROM ") + quoteIdent(q));
    } else if (at("COMMIT")) {
        ++i_;
        accept("WORK");
        tr = command(Translation::Command::Commit);
    } else if (at("ROLLBACK")) {
        ++i_;
        accept("WORK");
        if (accept("TO")) {
            accept("SAVEPOINT");
            // The name travels as an argument of the command and no SQL text is made. Carrying out
            // the rollback is left to the caller, as with the other transaction commands.
            tr = command(Translation::Command::RollbackTo, {identifier()});
        } else {
            tr = command(Translation::Command::Rollback);
        }
    } else if (at("SAVEPOINT")) {
        ++i_;
        tr = command(Translation::Command::Savepoint, {identifier()});
    } else if (at("SET")) {
        ++i_;
        if (!accept("ROLE")) unsupported(QStringLiteral("SET ") + upper());
        if (accept("NONE")) tr = command(Translation::Command::SetRole, {});
        else {
            QString role = identifier();
            QString pw;
            bool hasPw = false;
            if (accept("IDENTIFIED")) {
                expect("BY");
                hasPw = true;
                pw = cur().kind == TokenKind::String ? cur().text : cur().text;
                ++i_;
            }
            // The arguments are the role, a 1 or 0 telling whether a password was given, and the
            // password. The flag separates an empty password from none at all. SET ROLE NONE is
            // the same command without arguments.
            tr = command(Translation::Command::SetRole, {role, hasPw ? QStringLiteral("1") : QStringLiteral("0"), pw});
        }
    } else if (at("GRANT")) {
        ++i_;
        requireTrusted();
        QStringList what;
        QString item;
        // A privilege may consist of several words, so words are joined with blanks until a comma:
        // CREATE TABLE, CONNECT gives two entries. The loop stops at ON, which marks an object
        // privilege, or at TO, which marks a system privilege or a role.
        while (!atEnd() && !at("TO") && !at("ON")) {
            if (at(",")) { what << item; item.clear(); }
            else item += (item.isEmpty() ? QString() : QStringLiteral(" ")) + upper();
            ++i_;
        }
        if (!item.isEmpty()) what << item;
        if (accept("ON")) {
            // object privileges: recorded nowhere; every user of the file may use every object
            while (!atEnd() && !at("TO") && !at(";")) ++i_;
            expect("TO");
            skipClauses();
            tr = command(Translation::Command::NoOp);
        } else {
            expect("TO");
            QStringList grantees;
            do grantees << identifier(); while (accept(","));
            if (accept("WITH")) { ++i_; expect("OPTION"); }
            tr = command(Translation::Command::Grant, {what.join(QLatin1Char(',')), grantees.join(QLatin1Char(','))});
        }
    } else if (at("REVOKE")) {
        unsupported(QStringLiteral("REVOKE"));
    } else if (at("COMMENT")) {
        ++i_;
        expect("ON");
        skipClauses();
        tr = command(Translation::Command::NoOp);
        tr.kind = Translation::Kind::Command;
    } else if (at("LOCK")) {
        // LOCK TABLE t IN ... MODE [NOWAIT]: the file has one writer at a time anyway
        ++i_;
        expect("TABLE");
        tableName(nullptr);
        skipClauses();
        tr = command(Translation::Command::NoOp);
    } else if (at("BEGIN") || at("DECLARE")) {
        throwOra(6550, QStringLiteral("PL/SQL blocks need the PL/SQL interpreter"));
    } else {
        throwOra(900, QStringLiteral("invalid SQL statement"));
    }
    // A reader stops where its grammar ends and does not check what comes next. This test turns
    // leftovers, for instance a second statement after ';', into ORA-00933 so that they are not
    // silently dropped.
    if (!atEnd()) syntax();
    // Can be judged only now, as the two uses may stand far apart. The names that pass are handed
    // to the caller, which has to bind them as whole lists.
    for (const QString& n : collectionBinds_) {
        if (scalarBinds_.count(n))
            throwOra(932, QStringLiteral("inconsistent datatypes: :%1 is read both as a collection and as a value").arg(n));
        tr.collectionBinds.push_back(n);
    }
    tr.bindNames = binds_;
    tr.touchesTemporary = touchesTemporary_;
    tr.usesSysdate = usesSysdate_;
    tr.tables = tables_;
    if (tr.kind == Translation::Kind::Dml) tr.mayWrite = mayWrite_;
    if (tr.kind == Translation::Kind::Query) tr.mayWrite = mayWrite_;
    tr.advancesSequence = advancesSequence_;
    return tr;
}

Translation Translator::command(Translation::Command c, QStringList args) {
    Translation tr;
    tr.kind = Translation::Kind::Command;
    tr.command = c;
    tr.args = std::move(args);
    return tr;
}

Translation Translator::select() {
    Translation tr;
    tr.kind = Translation::Kind::Query;
    QueryOut q = parseQuery(nullptr);
    QString sql = q.sql;
    tr.sql.push_back(sql);
    // Types are reported for all columns or for none. A partial list would be attached to the
    // wrong columns, since the caller matches it by position.
    if (q.itemsKnown)
        for (const auto& it : q.items) tr.columnTypes.push_back(it.ty);
    return tr;
}

QString Translator::defaultExpr(const ColumnDef& c, Scope& s) {
    X x = translateFragment(c.defaultSql, s);
    return storeValue(c, x);
}

X Translator::translateFragment(const QString& oracleExpr, Scope& s) {
    // Defaults are kept as Oracle text; read them with the same machinery.
    auto savedToks = std::move(toks_);
    size_t savedI = i_;
    // The token list and the cursor are exchanged, while binds, flags and WITH members stay
    // shared: a default that uses SYSDATE or a sequence marks the whole statement. `text_` still
    // holds the statement, so nothing reached from here may cut text by token positions.
    toks_ = tokenize(oracleExpr);
    i_ = 0;
    X x = parseExpr(s);
    toks_ = std::move(savedToks);
    i_ = savedI;
    return x;
}

// Adds to `cols` and returns the values in the same order, so the caller must append both or
// neither. Only defaults kept as Oracle text come in here, such as SYSDATE or a sequence; constant
// ones are part of the SQLite table and apply by themselves.
QString Translator::insertDefaults(const TableDef& t, const QStringList& given, QStringList& cols, Scope& s) {
    QStringList vals;
    for (const auto& c : t.columns) {
        // A column that the statement names is left out even when its value is NULL: in Oracle a
        // given NULL is not replaced by the default.
        if (c.defaultSql.isEmpty() || given.contains(c.name)) continue;
        cols << quoteIdent(c.name);
        vals << defaultExpr(c, s);
    }
    return vals.join(QStringLiteral(", "));
}

Translation Translator::insert() {
    expect("INSERT");
    if (at("ALL") || at("FIRST")) unsupported(QStringLiteral("multi-table INSERT"));
    expect("INTO");
    QString q = tableName(nullptr);
    const TableDef* t = ctx_.catalog->table(q);
    if (!t) throwOra(942, QStringLiteral("table or view does not exist"));
    if (cur().kind == TokenKind::Identifier && !at("VALUES") && !at("SELECT") && !at("WITH")) identifier();  // alias
    QStringList given;
    std::vector<const ColumnDef*> targets;
    // A parenthesis can open the column list or a sub-query, and the word behind it decides.
    if (at("(") && !(peek().is("SELECT") || peek().is("WITH"))) {
        ++i_;
        do {
            QString c = identifier();
            if (accept(".")) c = identifier();  // alias.column
            const ColumnDef* cd = t->column(c);
            if (!cd) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
            if (given.contains(cd->name)) throwOra(957, QStringLiteral("duplicate column name"));
            given << cd->name;
            targets.push_back(cd);
        } while (accept(","));
        expect(")");
    } else {
        // Without a list the values go to all columns in table order. `targets` is then as long as
        // the table, and fewer values are refused with ORA-00947 instead of being filled up.
        for (const auto& c : t->columns) { given << c.name; targets.push_back(&c); }
    }
    // Has no sources, so a column name inside VALUES does not resolve. For INSERT ... SELECT it is
    // the outer scope of the query, which brings its own sources.
    Scope s;
    Translation tr;
    tr.kind = Translation::Kind::Dml;
    tr.dmlVerb = QStringLiteral("INSERT");
    tr.targetTable = q;
    QStringList cols;
    for (const auto& g : given) cols << quoteIdent(g);
    if (accept("VALUES")) {
        expect("(");
        QStringList vals;
        size_t k = 0;
        do {
            X v = parseExpr(s);
            // Tested before the target is used, so an extra value is reported and not read past
            // the end of the vector.
            if (k >= targets.size()) throwOra(913, QStringLiteral("too many values"));
            vals << storeValue(*targets[k], v);
            ++k;
        } while (accept(","));
        expect(")");
        if (k < targets.size()) throwOra(947, QStringLiteral("not enough values"));
        // Has to run before the column names are joined, since it lengthens `cols`. An empty
        // result means that it has added nothing.
        QString extra = insertDefaults(*t, given, cols, s);
        if (!extra.isEmpty()) vals << extra;
        // With triggers the insert is split in two: the first statement delivers the new row, the
        // second writes it, and the triggers can run in between. `sourceColumns` tells which table
        // column each delivered value belongs to.
        if (rowTriggers(q, TrgInsert)) {
            RowPlan plan;
            plan.event = TrgInsert;
            plan.singleRow = true;
            QStringList constDefaults;
            plan.sourceColumns = rowSourceColumns(*t, cols, constDefaults);
            // The order has to be the one rowSourceColumns describes: the named columns, then the
            // added defaults, then SQLite's constant defaults.
            tr.sql.push_back(QStringLiteral("SELECT ") + (vals + constDefaults).join(QStringLiteral(", ")));
            tr.sql.push_back(rowWriteSql(*t, TrgInsert));
            tr.rowPlan = std::move(plan);
        } else {
            tr.sql.push_back(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(q), cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
            tr.singleRowInsert = true;
        }
    } else if (at("SELECT") || at("WITH") || at("(")) {
        QueryOut sub = parseQuery(&s);
        if (sub.itemsKnown && sub.items.size() != targets.size())
            throwOra(sub.items.size() > targets.size() ? 913 : 947, sub.items.size() > targets.size() ? QStringLiteral("too many values") : QStringLiteral("not enough values"));
        QString extra = insertDefaults(*t, given, cols, s);
        QString sql = sub.sql;
        if (rowTriggers(q, TrgInsert)) {
            RowPlan plan;
            plan.event = TrgInsert;
            QStringList constDefaults;
            plan.sourceColumns = rowSourceColumns(*t, cols, constDefaults);
            // The defaults taken from Oracle text go before the constant ones, because `cols`
            // already held them when the source columns were numbered.
            if (!extra.isEmpty()) constDefaults.prepend(extra);
            if (!constDefaults.isEmpty()) sql = QStringLiteral("SELECT *, %1 FROM (%2)").arg(constDefaults.join(QStringLiteral(", ")), sub.sql);
            tr.sql.push_back(sql);
            tr.sql.push_back(rowWriteSql(*t, TrgInsert));
            tr.rowPlan = std::move(plan);
        } else {
            // The defaults are attached to each row of the query by wrapping it, which works for
            // any shape of query, compounds and WITH included. The column list was extended in the
            // same order.
            if (!extra.isEmpty()) sql = QStringLiteral("SELECT *, %1 FROM (%2)").arg(extra, sub.sql);
            tr.sql.push_back(QStringLiteral("INSERT INTO %1 (%2) %3").arg(quoteIdent(q), cols.join(QStringLiteral(", ")), sql));
        }
    } else {
        syntax();
    }
    if (at("RETURNING")) unsupported(QStringLiteral("RETURNING"));
    if (tr.rowPlan) mayWrite_ = true;  // triggers may write anything: the statement gets its savepoint
    return tr;
}

Translation Translator::update() {
    expect("UPDATE");
    QString bare;
    QString q = tableName(&bare);
    const TableDef* t = ctx_.catalog->table(q);
    if (!t) throwOra(942, QStringLiteral("table or view does not exist"));
    QString alias = bare;
    if (cur().kind == TokenKind::Identifier && !at("SET")) alias = identifier();
    Scope s;
    Source src;
    src.alias = alias;
    src.qualified = q;
    // An UPDATE resolves names against one source made by hand from the definition, so both COLUNA
    // and ALIAS.COLUNA are found, with kinds for the conversions.
    src.columnsKnown = true;
    for (const auto& c : t->columns) src.columns.push_back({c.name, Ty::of(c.kind)});
    s.sources.push_back(src);
    expect("SET");
    QStringList sets;
    std::vector<std::pair<const ColumnDef*, QString>> setValues;  // for a row plan
    bool tupleSet = false;
    QStringList assigned;  // a column set twice is Oracle's ORA-00957
    // Called for both forms of SET, so a column given once in a tuple and once singly is also
    // noticed. The catalogue's spelling is compared, not the one in the statement.
    auto assign = [&](const ColumnDef* cd) {
        if (assigned.contains(cd->name)) throwOra(957, QStringLiteral("duplicate column name"));
        assigned << cd->name;
    };
    do {
        if (accept("(")) {
            // Remembered because one sub-query then supplies several values, and these are not in
            // `setValues`. The row plan for triggers needs a value for each column and refuses the
            // statement.
            tupleSet = true;
            QStringList cols;
            do {
                QString c = identifier();
                if (accept(".")) c = identifier();
                const ColumnDef* cd = t->column(c);
                if (!cd) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
                assign(cd);
                cols << quoteIdent(c);
            } while (accept(","));
            expect(")");
            expect("=");
            QString sub = parseSubqueryInParens(s);
            sets << QLatin1Char('(') + cols.join(QStringLiteral(", ")) + QStringLiteral(") = ") + sub;
        } else {
            QString c = identifier();
            if (accept(".")) c = identifier();
            const ColumnDef* cd = t->column(c);
            if (!cd) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
            assign(cd);
            expect("=");
            if (accept("DEFAULT")) {
                // SET COL = DEFAULT uses the default kept as Oracle text, with the same conversion
                // as an INSERT. Without one, NULL is written.
                const QString v = cd->defaultSql.isEmpty() ? QStringLiteral("NULL") : defaultExpr(*cd, s);
                sets << quoteIdent(cd->name) + QStringLiteral(" = ") + v;
                setValues.emplace_back(cd, v);
                continue;
            }
            X v = parseExpr(s);
            const QString stored = storeValue(*cd, v);
            // Each value is kept twice: in `sets` for the direct UPDATE and in `setValues` for the
            // version with triggers. Which of them is needed is settled after the WHERE clause.
            sets << quoteIdent(cd->name) + QStringLiteral(" = ") + stored;
            setValues.emplace_back(cd, stored);
        }
    } while (accept(","));
    QString where;
    if (accept("WHERE")) where = QStringLiteral(" WHERE ") + parseExpr(s).sql;
    if (at("RETURNING")) unsupported(QStringLiteral("RETURNING"));
    Translation tr;
    tr.kind = Translation::Kind::Dml;
    tr.dmlVerb = QStringLiteral("UPDATE");
    tr.targetTable = q;
    if (rowTriggers(q, TrgUpdate)) {
        if (tupleSet) unsupported(QStringLiteral("UPDATE ... SET (columns) = (subquery) on a table with triggers"));
        RowPlan plan;
        plan.event = TrgUpdate;
        // Each row the query returns holds the rowid, then the old values of all columns in table
        // order, then the new values of the SET list. The executor depends on this layout, which
        // deleteStmt() follows without the last part.
        QStringList select{quoteIdent(alias) + QStringLiteral(".rowid")};
        for (const auto& c : t->columns) select << quoteIdent(alias) + QLatin1Char('.') + quoteIdent(c.name);
        for (const auto& [cd, v] : setValues) {
            select << v;
            // The difference of the pointers is the column's index in the table, which works
            // because `cd` points into that same vector.
            plan.sourceColumns.push_back(int(cd - t->columns.data()));
            plan.setColumns << cd->name;
        }
        tr.sql.push_back(QStringLiteral("SELECT %1 FROM %2 AS %3").arg(select.join(QStringLiteral(", ")), quoteIdent(q), quoteIdent(alias)) + where);
        tr.sql.push_back(rowWriteSql(*t, TrgUpdate));
        tr.rowPlan = std::move(plan);
        mayWrite_ = true;
        return tr;
    }
    tr.sql.push_back(QStringLiteral("UPDATE %1 AS %2 SET %3").arg(quoteIdent(q), quoteIdent(alias), sets.join(QStringLiteral(", "))) + where);
    return tr;
}

Translation Translator::deleteStmt() {
    expect("DELETE");
    accept("FROM");
    QString bare;
    QString q = tableName(&bare);
    const TableDef* t = ctx_.catalog->table(q);
    QString alias = bare;
    if (cur().kind == TokenKind::Identifier && !at("WHERE") && !at("RETURNING")) alias = identifier();
    Scope s;
    Source src;
    src.alias = alias;
    src.qualified = q;
    // The definition may be absent, unlike in update(): a DELETE needs no column list. Names are
    // then passed to SQLite unchecked, and the branch with triggers is skipped.
    if (t) {
        src.columnsKnown = true;
        for (const auto& c : t->columns) src.columns.push_back({c.name, Ty::of(c.kind)});
    }
    s.sources.push_back(src);
    QString where;
    if (accept("WHERE")) where = QStringLiteral(" WHERE ") + parseExpr(s).sql;
    if (at("RETURNING")) unsupported(QStringLiteral("RETURNING"));
    Translation tr;
    tr.kind = Translation::Kind::Dml;
    tr.dmlVerb = QStringLiteral("DELETE");
    tr.targetTable = q;
    if (t && rowTriggers(q, TrgDelete)) {
        RowPlan plan;
        plan.event = TrgDelete;
        // The rowid finds the row again when it is deleted, and the column values behind it are
        // what the triggers see as :OLD.
        QStringList select{quoteIdent(alias) + QStringLiteral(".rowid")};
        for (const auto& c : t->columns) select << quoteIdent(alias) + QLatin1Char('.') + quoteIdent(c.name);
        tr.sql.push_back(QStringLiteral("SELECT %1 FROM %2 AS %3").arg(select.join(QStringLiteral(", ")), quoteIdent(q), quoteIdent(alias)) + where);
        tr.sql.push_back(rowWriteSql(*t, TrgDelete));
        tr.rowPlan = std::move(plan);
        mayWrite_ = true;
        return tr;
    }
    tr.sql.push_back(QStringLiteral("DELETE FROM %1 AS %2").arg(quoteIdent(q), quoteIdent(alias)) + where);
    return tr;
}

// MERGE runs as an UPDATE ... FROM of the matched rows followed by an INSERT ... SELECT of
// the unmatched ones (the ON columns cannot change in the update, as in Oracle).
Translation Translator::merge() {
    expect("MERGE");
    expect("INTO");
    QString bare;
    QString q = tableName(&bare);
    const TableDef* t = ctx_.catalog->table(q);
    if (!t) throwOra(942, QStringLiteral("table or view does not exist"));
    if (rowTriggers(q, TrgInsert | TrgUpdate)) unsupported(QStringLiteral("MERGE into a table with triggers"));
    QString alias = bare;
    if (cur().kind == TokenKind::Identifier && !at("USING")) alias = identifier();
    expect("USING");
    Scope s;
    QString source;
    parseFromItem(s, source);  // the source (table or subquery) with its alias
    // A copy and not a reference, since adding the target below may move the elements of the
    // vector.
    const Source srcSource = s.sources.back();
    Source target;
    target.alias = alias;
    target.qualified = q;
    target.columnsKnown = true;
    for (const auto& c : t->columns) target.columns.push_back({c.name, Ty::of(c.kind)});
    // The target comes second, so a column name without a prefix that exists on both sides is
    // taken from the source.
    s.sources.push_back(target);
    expect("ON");
    // Kept as text because it is used twice, as the WHERE of the update and, negated, inside NOT
    // EXISTS for the insert.
    QString on = parseExpr(s).sql;
    QString updateSql, insertSql;
    while (accept("WHEN")) {
        if (accept("MATCHED")) {
            expect("THEN");
            expect("UPDATE");
            expect("SET");
            QStringList sets;
            do {
                QString c = identifier();
                if (accept(".")) c = identifier();
                const ColumnDef* cd = t->column(c);
                if (!cd) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
                expect("=");
                X v = parseExpr(s);
                sets << quoteIdent(cd->name) + QStringLiteral(" = ") + storeValue(*cd, v);
            } while (accept(","));
            QString where = on;
            // Both conditions are put in parentheses before they are joined, so an OR in either of
            // them stays within its own part.
            if (accept("WHERE")) where = QLatin1Char('(') + on + QStringLiteral(") AND (") + parseExpr(s).sql + QLatin1Char(')');
            if (at("DELETE")) unsupported(QStringLiteral("MERGE ... DELETE WHERE"));
            updateSql = QStringLiteral("UPDATE %1 AS %2 SET %3 FROM %4 WHERE %5")
                            .arg(quoteIdent(q), quoteIdent(alias), sets.join(QStringLiteral(", ")), source, where);
        } else {
            expect("NOT");
            expect("MATCHED");
            expect("THEN");
            expect("INSERT");
            QStringList given;
            std::vector<const ColumnDef*> targets;
            if (accept("(")) {
                do {
                    QString c = identifier();
                    if (accept(".")) c = identifier();
                    const ColumnDef* cd = t->column(c);
                    if (!cd) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
                    given << cd->name;
                    targets.push_back(cd);
                } while (accept(","));
                expect(")");
            } else {
                for (const auto& c : t->columns) { given << c.name; targets.push_back(&c); }
            }
            expect("VALUES");
            expect("(");
            // the values see only the source
            Scope vs;
            vs.sources.push_back(srcSource);
            QStringList vals;
            size_t k = 0;
            do {
                X v = parseExpr(vs);
                if (k >= targets.size()) throwOra(913, QStringLiteral("too many values"));
                vals << storeValue(*targets[k], v);
                ++k;
            } while (accept(","));
            expect(")");
            if (k < targets.size()) throwOra(947, QStringLiteral("not enough values"));
            QStringList cols;
            for (const auto& g : given) cols << quoteIdent(g);
            QString extra = insertDefaults(*t, given, cols, vs);
            if (!extra.isEmpty()) vals << extra;
            // Picks the source rows without a partner in the target. The alias of the target is
            // repeated inside the sub-query, so the ON text fits there without change.
            QString where = QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 AS %2 WHERE %3)").arg(quoteIdent(q), quoteIdent(alias), on);
            if (accept("WHERE")) where += QStringLiteral(" AND (") + parseExpr(vs).sql + QLatin1Char(')');
            insertSql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5")
                            .arg(quoteIdent(q), cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")), source, where);
        }
    }
    if (updateSql.isEmpty() && insertSql.isEmpty()) syntax();
    Translation tr;
    tr.kind = Translation::Kind::Dml;
    tr.dmlVerb = QStringLiteral("MERGE");
    tr.targetTable = q;
    // The order matters. If the insert ran first, its new rows would match the ON condition and
    // the update would change them as well.
    if (!updateSql.isEmpty()) tr.sql.push_back(updateSql);
    if (!insertSql.isEmpty()) tr.sql.push_back(insertSql);
    return tr;
}

// ---------------------------------------------------------------------------------------
// DDL

namespace {

// Oracle type -> (declared type kept in SQLite, kind, length, precision, scale)
struct TypeInfo {
    QString decl;
    Kind kind = Kind::Unknown;
    int length = -1, precision = -1, scale = -1;
};

}  // namespace

Translation Translator::create() {
    expect("CREATE");
    bool orReplace = false;
    // OR REPLACE is remembered for views and triggers, whose readers get it as an argument. The
    // other kinds of object do not receive it.
    if (accept("OR")) { expect("REPLACE"); orReplace = true; }
    if (accept("FORCE") || (at("NO") && peek().is("FORCE") && (i_ += 2))) {}
    if (accept("GLOBAL")) {
        expect("TEMPORARY");
        expect("TABLE");
        requireTrusted();
        return createTable(true);
    }
    if (accept("TABLE")) { requireTrusted(); return createTable(false); }
    if (accept("UNIQUE")) { expect("INDEX"); requireTrusted(); return createIndex(true); }
    if (accept("INDEX")) { requireTrusted(); return createIndex(false); }
    if (accept("SEQUENCE")) { requireTrusted(); return createSequence(); }
    if (accept("VIEW")) { requireTrusted(); return createView(orReplace); }
    if (accept("TRIGGER")) { requireTrusted(); return createTrigger(orReplace); }
    if (accept("USER")) {
        requireTrusted();
        QString u = identifier();
        expect("IDENTIFIED");
        expect("BY");
        QString pw = cur().text;
        ++i_;
        skipClauses();  // DEFAULT TABLESPACE, QUOTA ...: storage of another kind
        // User and password go to the caller as arguments of a command, and no SQL text holding
        // them is made here.
        return command(Translation::Command::CreateUser, {u, pw});
    }
    if (accept("ROLE")) {
        requireTrusted();
        QString r = identifier();
        QString pw;
        if (accept("IDENTIFIED")) {
            expect("BY");
            pw = cur().text;
            if (pw.isEmpty()) throwOra(988, QStringLiteral("missing or invalid password(s)"));
            ++i_;
        } else {
            accept("NOT") && accept("IDENTIFIED");
        }
        return command(Translation::Command::CreateRole, {r, pw});
    }
    if (at("SYNONYM") || at("PUBLIC") || at("PACKAGE") || at("PROCEDURE") || at("FUNCTION") || at("TYPE"))
        unsupported(QStringLiteral("CREATE ") + upper());
    throwOra(901, QStringLiteral("invalid CREATE command"));
}

Translation Translator::createTable(bool temporary) {
    QString first = identifier();
    QString schema, name;
    if (accept(".")) { schema = first; name = identifier(); }
    else { schema = defaultSchema(); name = first; }
    if (!ctx_.catalog->isSchema(schema)) throwOra(1918, QStringLiteral("user '%1' does not exist").arg(schema));
    const QString q = schema + QLatin1Char('.') + name;
    // Tables, views and sequences share one set of names in a schema, so both are asked. The
    // schema is passed as the default too, which keeps the search in the schema the object is
    // created in.
    if (!ctx_.catalog->resolveTable(schema, name, schema).isEmpty() || !ctx_.catalog->resolveSequence(schema, name, schema).isEmpty())
        throwOra(955, QStringLiteral("name is already used by an existing object"));
    Translation tr;
    tr.kind = Translation::Kind::Ddl;
    if (accept("AS")) {
        if (temporary) unsupported(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE ... AS SELECT"));
        Scope s;
        QueryOut sub = parseQuery(&s);
        // The new table takes its columns from the query, so no defaults or constraints have to be
        // registered in the ORA$ tables.
        tr.sql.push_back(QStringLiteral("CREATE TABLE %1 AS %2").arg(quoteIdent(q), sub.sql));
        return tr;
    }
    expect("(");
    QStringList defs;
    QStringList catalogSql;
    // Records a named constraint so that it can be found again by its Oracle name. The schema is
    // put in front unless the name already has a dot, and the columns are kept as a
    // comma-separated text. Unnamed constraints are not recorded.
    auto constraintRow = [&](const QString& cname, const QString& type, const QStringList& cols) {
        catalogSql << QStringLiteral("INSERT INTO \"ORA$CONSTRAINT\" (NAME, TABLE_NAME, TYPE, COLUMNS) VALUES (%1, %2, %3, %4)")
                          .arg(quoteText(cname.contains(QLatin1Char('.')) ? cname : schema + QLatin1Char('.') + cname), quoteText(q), quoteText(type),
                               quoteText(cols.join(QLatin1Char(','))));
    };
    auto refTable = [&]() {
        QString a = identifier();
        QString rs, rn;
        if (accept(".")) { rs = a; rn = identifier(); }
        else rn = a;
        // A table may refer to itself, but it is not in the catalogue while it is being created.
        // When nothing is found, the full name is compared with the table being made, and only
        // that one is let through.
        QString rq = ctx_.catalog->resolveTable(rs, rn, schema);
        if (rq.isEmpty()) {
            if (rs.isEmpty()) rs = schema;
            if ((rs + QLatin1Char('.') + rn) != q) throwOra(942, QStringLiteral("table or view does not exist"));
            rq = q;
        }
        return rq;
    };
    auto referentialTail = [&](QString& out) {
        if (accept("ON")) {
            expect("DELETE");
            if (accept("CASCADE")) out += QStringLiteral(" ON DELETE CASCADE");
            else { expect("SET"); expect("NULL"); out += QStringLiteral(" ON DELETE SET NULL"); }
        }
    };
    auto skipState = [&]() {
        // ENABLE/DISABLE/VALIDATE/DEFERRABLE/USING INDEX ...: states of another engine
        for (;;) {
            if (accept("ENABLE") || accept("VALIDATE") || accept("NOVALIDATE") || accept("RELY") || accept("NORELY")) continue;
            if (accept("DEFERRABLE")) { if (accept("INITIALLY")) ++i_; continue; }
            // The other states change nothing about how SQLite checks the constraint and can be
            // dropped. A disabled one would wrongly be enforced, so it is refused.
            if (accept("DISABLE")) unsupported(QStringLiteral("a disabled constraint"));
            if (at("USING") && peek().is("INDEX")) {
                i_ += 2;
                // Skips the index description up to the comma or parenthesis that ends the
                // constraint. Nested parentheses are stepped over as a whole, since they may
                // contain commas of their own.
                while (!atEnd() && !at(",") && !at(")")) {
                    if (at("(")) { int depth = 0; do { if (at("(")) ++depth; if (at(")")) --depth; ++i_; } while (depth > 0 && !atEnd()); }
                    else ++i_;
                }
                continue;
            }
            break;
        }
    };
    std::vector<ColumnDef> columns;
    do {
        if (at("CONSTRAINT") || at("PRIMARY") || at("UNIQUE") || at("FOREIGN") || at("CHECK")) {
            QString cname;
            if (accept("CONSTRAINT")) cname = identifier();
            QString def = cname.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + quoteIdent(schema + QLatin1Char('.') + cname) + QLatin1Char(' ');
            auto colList = [&]() {
                QStringList cols;
                expect("(");
                do cols << identifier(); while (accept(","));
                expect(")");
                return cols;
            };
            auto quoted = [&](const QStringList& cols) {
                QStringList o;
                for (const auto& c : cols) o << quoteIdent(c);
                return o.join(QStringLiteral(", "));
            };
            if (accept("PRIMARY")) {
                expect("KEY");
                QStringList cols = colList();
                def += QStringLiteral("PRIMARY KEY (") + quoted(cols) + QLatin1Char(')');
                if (!cname.isEmpty()) constraintRow(cname, QStringLiteral("P"), cols);
                // Oracle makes key columns mandatory. The flag is set on columns that have already
                // been read, so a table constraint is expected after the columns it names.
                for (auto& c : columns) if (cols.contains(c.name)) c.notNull = true;
            } else if (accept("UNIQUE")) {
                QStringList cols = colList();
                def += QStringLiteral("UNIQUE (") + quoted(cols) + QLatin1Char(')');
                if (!cname.isEmpty()) constraintRow(cname, QStringLiteral("U"), cols);
            } else if (accept("FOREIGN")) {
                expect("KEY");
                QStringList cols = colList();
                expect("REFERENCES");
                QString rq = refTable();
                QString refCols;
                if (at("(")) refCols = QStringLiteral(" (") + quoted(colList()) + QLatin1Char(')');
                def += QStringLiteral("FOREIGN KEY (") + quoted(cols) + QStringLiteral(") REFERENCES ") + quoteIdent(rq) + refCols;
                referentialTail(def);
                if (!cname.isEmpty()) constraintRow(cname, QStringLiteral("R"), cols);
            } else {
                expect("CHECK");
                // The condition is read against the columns defined so far, which is what gives
                // them their kinds. A column that comes later in the text is not known here.
                Scope s;
                Source src;
                src.alias = name;
                src.columnsKnown = true;
                for (const auto& c : columns) src.columns.push_back({c.name, Ty::of(c.kind)});
                s.sources.push_back(src);
                expect("(");
                X c = parseExpr(s);
                expect(")");
                QString sqlc = c.sql;
                // The expression reader may write the column as "NAME"."COL", but in SQLite the
                // table is called "SCHEMA.NAME" and such a prefix would not resolve. It is
                // removed, which is possible because a CHECK sees only its own table.
                sqlc.replace(quoteIdent(name) + QLatin1Char('.'), QString());
                def += QStringLiteral("CHECK (") + sqlc + QLatin1Char(')');
                if (!cname.isEmpty()) constraintRow(cname, QStringLiteral("C"), {});
            }
            skipState();
            defs << def;
            continue;
        }
        // column
        ColumnDef col;
        col.name = identifier();
        QString typeName = identifier();
        if (typeName == QLatin1String("DOUBLE")) { expect("PRECISION"); typeName = QStringLiteral("FLOAT"); }
        if (typeName == QLatin1String("LONG") && at("RAW")) { ++i_; typeName = QStringLiteral("BLOB"); }
        QString args;
        int a1 = -1, a2 = -1;
        // Reads the numbers in parentheses: VARCHAR2(20 CHAR) gives 20, NUMBER(10,2) gives 10 and
        // 2. A * for the precision counts as 38. Where nothing is given, both stay at -1.
        if (accept("(")) {
            if (accept("*")) a1 = 38;
            else { a1 = cur().text.toInt(); ++i_; }
            accept("BYTE") || accept("CHAR");
            if (accept(",")) {
                bool neg = accept("-");
                a2 = cur().text.toInt() * (neg ? -1 : 1);
                ++i_;
            }
            expect(")");
        }
        QString decl = typeName;
        if (typeName == QLatin1String("INTEGER") || typeName == QLatin1String("INT") || typeName == QLatin1String("SMALLINT")) {
            decl = QStringLiteral("NUMBER(38)");  // INTEGER is NUMBER(38) (and must not become SQLite's rowid)
            a1 = 38;
            a2 = 0;
        } else if (typeName == QLatin1String("LONG")) {
            decl = QStringLiteral("LONG VARCHAR");
        } else if (a1 >= 0) {
            decl += QStringLiteral("(%1").arg(a1) + (a2 != -1 ? QStringLiteral(",%1)").arg(a2) : QStringLiteral(")"));
        }
        col.declType = decl;
        col.kind = kindOfDeclType(decl);
        static const std::set<QString> known = {
            QStringLiteral("NUMBER"), QStringLiteral("INTEGER"), QStringLiteral("INT"), QStringLiteral("SMALLINT"), QStringLiteral("FLOAT"),
            QStringLiteral("DECIMAL"), QStringLiteral("NUMERIC"), QStringLiteral("REAL"), QStringLiteral("BINARY_DOUBLE"), QStringLiteral("BINARY_FLOAT"),
            QStringLiteral("VARCHAR2"), QStringLiteral("VARCHAR"), QStringLiteral("NVARCHAR2"), QStringLiteral("CHAR"), QStringLiteral("NCHAR"),
            QStringLiteral("CLOB"), QStringLiteral("NCLOB"), QStringLiteral("LONG"), QStringLiteral("DATE"), QStringLiteral("TIMESTAMP"),
            QStringLiteral("BLOB"), QStringLiteral("RAW")};
        if (!known.count(typeName)) throwOra(902, QStringLiteral("invalid datatype"));
        if (col.kind == Kind::Text) col.length = a1;
        if (col.kind == Kind::Number) { col.precision = typeName == QLatin1String("FLOAT") ? -1 : a1; col.scale = a2 == -1 && a1 >= 0 && typeName != QLatin1String("FLOAT") ? 0 : a2; }
        if (typeName == QLatin1String("TIMESTAMP") && at("WITH")) unsupported(QStringLiteral("TIMESTAMP WITH TIME ZONE"));
        QString def = quoteIdent(col.name) + QLatin1Char(' ') + decl;
        // Collected apart from `def`, so the constraints follow the default and NOT NULL in the
        // SQLite text, whatever order the statement has them in.
        QString constraints;
        for (;;) {
            if (accept("DEFAULT")) {
                // constant defaults go to SQLite; others (SYSDATE, USER, seq.NEXTVAL) are added to each INSERT
                size_t start = i_;
                int depth = 0;
                // Finds the end of the default without understanding it: the first comma, closing
                // parenthesis or constraint word outside all parentheses. In DEFAULT NVL(A, 0) NOT
                // NULL the inner comma is passed over and NOT ends the text.
                while (!atEnd() && !(depth == 0 && (at(",") || at(")") || at("NOT") || at("NULL") || at("CONSTRAINT") ||
                                                      at("PRIMARY") || at("UNIQUE") || at("REFERENCES") || at("CHECK")))) {
                    if (at("(")) ++depth;
                    if (at(")")) --depth;
                    ++i_;
                }
                if (start == i_ && at("NULL")) { ++i_; continue; }
                // Cut from the statement, from the start of the first token to the end of the
                // last, so blanks and spelling stay as written. This is what goes to ORA$DEFAULT
                // and is translated again for each INSERT.
                QString text = text_.mid(toks_[start].pos, toks_[i_ - 1].pos + toks_[i_ - 1].len - toks_[start].pos);
                const bool neg = toks_[start].is("-");
                const size_t len = i_ - start;
                if (len == 1 && toks_[start].kind == TokenKind::Number) def += QStringLiteral(" DEFAULT ") + toks_[start].text;
                else if (len == 2 && neg && toks_[start + 1].kind == TokenKind::Number) def += QStringLiteral(" DEFAULT -") + toks_[start + 1].text;
                else if (len == 1 && toks_[start].kind == TokenKind::String) {
                    // An empty text as a default is NULL in Oracle, the same as having none, so
                    // nothing is written.
                    if (!toks_[start].text.isEmpty()) {
                        // A numeric column with DEFAULT '5' gets the number. SQLite would
                        // otherwise store what is written, without the conversion Oracle makes.
                        if (col.kind == Kind::Number) def += QStringLiteral(" DEFAULT ") + QString::number(textToNumber(toks_[start].text, Nls()), 'g', 17);
                        else def += QStringLiteral(" DEFAULT ") + quoteText(toks_[start].text);
                    }
                } else {
                    col.defaultSql = text;
                    // check it now: a bad default is an error of the CREATE
                    Scope s;
                    // The result is thrown away; only the errors count. The scope is empty, so a
                    // default that refers to a column fails here.
                    translateFragment(text, s);
                }
                continue;
            }
            if (accept("NOT")) { expect("NULL"); def += QStringLiteral(" NOT NULL"); col.notNull = true; skipState(); continue; }
            if (accept("NULL")) continue;
            QString cname;
            // A name applies to the constraint right behind it. If none follows, the name is left
            // over and the test at the end of the loop reports it.
            if (accept("CONSTRAINT")) cname = identifier();
            if (accept("PRIMARY")) {
                expect("KEY");
                constraints += QStringLiteral(" PRIMARY KEY");
                col.notNull = true;
                if (!cname.isEmpty()) constraintRow(cname, QStringLiteral("P"), {col.name});
                skipState();
                continue;
            }
            if (accept("UNIQUE")) {
                constraints += QStringLiteral(" UNIQUE");
                if (!cname.isEmpty()) constraintRow(cname, QStringLiteral("U"), {col.name});
                skipState();
                continue;
            }
            if (accept("REFERENCES")) {
                QString rq = refTable();
                constraints += QStringLiteral(" REFERENCES ") + quoteIdent(rq);
                if (accept("(")) { constraints += QStringLiteral(" (") + quoteIdent(identifier()) + QLatin1Char(')'); expect(")"); }
                referentialTail(constraints);
                if (!cname.isEmpty()) constraintRow(cname, QStringLiteral("R"), {col.name});
                skipState();
                continue;
            }
            if (accept("CHECK")) {
                Scope s;
                Source src;
                src.alias = name;
                src.columnsKnown = true;
                src.columns.push_back({col.name, Ty::of(col.kind)});
                s.sources.push_back(src);
                expect("(");
                X c = parseExpr(s);
                expect(")");
                constraints += QStringLiteral(" CHECK (") + c.sql + QLatin1Char(')');
                skipState();
                continue;
            }
            // Serves CONSTRAINT name NOT NULL. Without a name the earlier branch has already taken
            // the words.
            if (accept("NOT")) { expect("NULL"); constraints += QStringLiteral(" NOT NULL"); col.notNull = true; continue; }
            if (!cname.isEmpty()) syntax();
            break;
        }
        defs << def + constraints;
        // Only a default that SQLite cannot hold as a constant has text here. insertDefaults adds
        // it to the INSERT statements of the table.
        if (!col.defaultSql.isEmpty())
            catalogSql << QStringLiteral("INSERT INTO \"ORA$DEFAULT\" (TABLE_NAME, COLUMN_NAME, EXPR) VALUES (%1, %2, %3)")
                              .arg(quoteText(q), quoteText(col.name), quoteText(col.defaultSql));
        columns.push_back(col);
    } while (accept(","));
    expect(")");
    bool deleteRows = true;  // Oracle's default for temporary tables
    // physical attributes of another engine are accepted and have no meaning here
    for (;;) {
        if (accept("ON")) {
            expect("COMMIT");
            if (accept("PRESERVE")) deleteRows = false;
            else { expect("DELETE"); deleteRows = true; }
            expect("ROWS");
            if (!temporary) syntax();
            continue;
        }
        if (accept("TABLESPACE")) { identifier(); continue; }
        if (accept("PCTFREE") || accept("PCTUSED") || accept("INITRANS") || accept("MAXTRANS")) { ++i_; continue; }
        if (accept("STORAGE")) {
            int depth = 0;
            do { if (at("(")) ++depth; if (at(")")) --depth; ++i_; } while (depth > 0 && !atEnd());
            continue;
        }
        if (accept("LOGGING") || accept("NOLOGGING") || accept("COMPRESS") || accept("NOCOMPRESS") || accept("CACHE") ||
            accept("NOCACHE") || accept("MONITORING") || accept("NOMONITORING") || accept("NOPARALLEL")) continue;
        break;
    }
    const QString body = QLatin1Char('(') + defs.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (temporary) {
        // A temporary table exists in SQLite only for the connection that makes it. The definition
        // is therefore also stored in ORA$GTT, with a flag telling whether the rows go at COMMIT,
        // and the table is made for the present connection.
        tr.sql.push_back(QStringLiteral("INSERT INTO \"ORA$GTT\" (NAME, DDL, DELETE_ROWS) VALUES (%1, %2, %3)")
                             .arg(quoteText(q), quoteText(body), deleteRows ? QStringLiteral("1") : QStringLiteral("0")));
        tr.sql.push_back(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 %2").arg(quoteIdent(q), body));
    } else {
        tr.sql.push_back(QStringLiteral("CREATE TABLE %1 %2").arg(quoteIdent(q), body));
    }
    // Rows about constraints and defaults come after the CREATE, so they are not written when
    // SQLite refuses the table.
    for (const auto& c : catalogSql) tr.sql.push_back(c);
    return tr;
}

Translation Translator::createIndex(bool unique) {
    QString first = identifier();
    QString schema, name;
    if (accept(".")) { schema = first; name = identifier(); }
    else { schema = defaultSchema(); name = first; }
    expect("ON");
    QString bare;
    QString q = tableName(&bare);
    const TableDef* t = ctx_.catalog->table(q);
    Scope s;
    Source src;
    src.alias = bare;
    src.qualified = q;
    if (t) {
        src.columnsKnown = true;
        for (const auto& c : t->columns) src.columns.push_back({c.name, Ty::of(c.kind)});
    }
    s.sources.push_back(src);
    expect("(");
    QStringList parts, cols;
    do {
        X e = parseExpr(s);
        QString sqlE = e.sql;
        // An index expression in SQLite cannot carry a table prefix, so the one the expression
        // reader may have written is taken out.
        sqlE.replace(quoteIdent(bare) + QLatin1Char('.'), QString());
        if (accept("DESC")) sqlE += QStringLiteral(" DESC");
        else accept("ASC");
        parts << sqlE;
        cols << e.name.toUpper();
    } while (accept(","));
    expect(")");
    while (accept("TABLESPACE") || accept("COMPUTE") || accept("STATISTICS") || accept("LOGGING") || accept("NOLOGGING") ||
           accept("ONLINE")) {
        if (cur().kind == TokenKind::Identifier && !at("TABLESPACE") && !at("COMPUTE") && !at("LOGGING") && !at("NOLOGGING")) ++i_;
    }
    Translation tr;
    tr.kind = Translation::Kind::Ddl;
    const QString qi = schema + QLatin1Char('.') + name;
    const TableDef* td = ctx_.catalog->table(q);
    const bool temp = td && td->type == TableDef::Type::Temporary;
    // An index must live in the same database as its table. One on a temporary table is thus
    // created in temp, while the others need no prefix.
    tr.sql.push_back(QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
                         .arg(unique ? QStringLiteral("UNIQUE ") : QString(), temp ? QStringLiteral("temp.") : QString(), quoteIdent(qi),
                              quoteIdent(q), parts.join(QStringLiteral(", "))));
    // A unique index is recorded like a unique constraint, with type U, so its name and columns
    // can be looked up in the same place. DROP INDEX removes the row again.
    if (unique)
        tr.sql.push_back(QStringLiteral("INSERT INTO \"ORA$CONSTRAINT\" (NAME, TABLE_NAME, TYPE, COLUMNS) VALUES (%1, %2, 'U', %3)")
                             .arg(quoteText(qi), quoteText(q), quoteText(cols.join(QLatin1Char(',')))));
    return tr;
}

Translation Translator::createSequence() {
    QString first = identifier();
    QString schema, name;
    if (accept(".")) { schema = first; name = identifier(); }
    else { schema = defaultSchema(); name = first; }
    if (!ctx_.catalog->isSchema(schema)) throwOra(1918, QStringLiteral("user '%1' does not exist").arg(schema));
    if (!ctx_.catalog->resolveSequence(schema, name, schema).isEmpty() || !ctx_.catalog->resolveTable(schema, name, schema).isEmpty())
        throwOra(955, QStringLiteral("name is already used by an existing object"));
    // Left empty until START WITH is read, as its default depends on the other options, which may
    // come in any order.
    QString start, inc = QStringLiteral("1");
    QString minv = QStringLiteral("NULL"), maxv = QStringLiteral("NULL");
    bool cycle = false;
    auto number = [&]() {
        bool neg = accept("-");
        if (cur().kind != TokenKind::Number) syntax();
        QString v = (neg ? QStringLiteral("-") : QString()) + cur().text;
        ++i_;
        return v;
    };
    // The options may come in any order, and any other word is an error. Those about caching and
    // ordering are read and dropped, because they do not affect the values handed out.
    while (!atEnd()) {
        if (accept("START")) { expect("WITH"); start = number(); }
        else if (accept("INCREMENT")) { expect("BY"); inc = number(); }
        else if (accept("MINVALUE")) minv = number();
        else if (accept("MAXVALUE")) maxv = number();
        else if (accept("NOMINVALUE") || accept("NOMAXVALUE") || accept("NOCACHE") || accept("ORDER") || accept("NOORDER") || accept("NOCYCLE")) {}
        else if (accept("CACHE")) number();
        else if (accept("CYCLE")) cycle = true;
        else syntax();
    }
    // Without START WITH an ascending sequence begins at its minimum and a descending one at its
    // maximum, if given, and otherwise at 1. INCREMENT BY -1 MAXVALUE 100 thus starts at 100.
    if (start.isEmpty()) start = minv != QLatin1String("NULL") && inc.toDouble() > 0 ? minv : (inc.toDouble() < 0 && maxv != QLatin1String("NULL") ? maxv : QStringLiteral("1"));
    Translation tr;
    tr.kind = Translation::Kind::Ddl;
    // A sequence is a row and not an object of SQLite. VALUE stays NULL until the first number has
    // been taken, which keeps "not used yet" apart from "stands at the start value".
    tr.sql.push_back(QStringLiteral("INSERT INTO \"ORA$SEQUENCE\" (NAME, VALUE, INCREMENT, START_WITH, MIN_VALUE, MAX_VALUE, CYCLE) "
                                    "VALUES (%1, NULL, %2, %3, %4, %5, %6)")
                         .arg(quoteText(schema + QLatin1Char('.') + name), inc, start, minv, maxv, cycle ? QStringLiteral("1") : QStringLiteral("0")));
    return tr;
}

Translation Translator::createView(bool orReplace) {
    QString first = identifier();
    QString schema, name;
    if (accept(".")) { schema = first; name = identifier(); }
    else { schema = defaultSchema(); name = first; }
    if (!ctx_.catalog->isSchema(schema)) throwOra(1918, QStringLiteral("user '%1' does not exist").arg(schema));
    const QString q = schema + QLatin1Char('.') + name;
    QStringList colNames;
    if (accept("(")) {
        // Stored with quotes, ready for the CREATE text. The code below that needs the plain name
        // removes them again.
        do colNames << quoteIdent(identifier()); while (accept(","));
        expect(")");
    }
    expect("AS");
    Scope s;
    QueryOut sub = parseQuery(&s);
    if (accept("WITH")) {
        if (accept("READ")) expect("ONLY");
        else { expect("CHECK"); expect("OPTION"); }
    }
    Translation tr;
    tr.kind = Translation::Kind::Ddl;
    const TableDef* existing = ctx_.catalog->table(q);
    if (existing) {
        // OR REPLACE covers only another view. A table of that name is an error either way.
        if (!orReplace || existing->type != TableDef::Type::View) throwOra(955, QStringLiteral("name is already used by an existing object"));
        tr.sql.push_back(QStringLiteral("DROP VIEW ") + quoteIdent(q));
        // The column kinds of the old view go with it. If they stayed, the new rows would stand
        // beside old ones for the same view.
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$COLTYPE\" WHERE TABLE_NAME = ") + quoteText(q));
    }
    tr.sql.push_back(QStringLiteral("CREATE VIEW %1%2 AS %3")
                         .arg(quoteIdent(q), colNames.isEmpty() ? QString() : QStringLiteral(" (") + colNames.join(QStringLiteral(", ")) + QLatin1Char(')'),
                              sub.sql));
    // kinds of computed columns (a view of TO_DATE(...) still gives dates)
    if (sub.itemsKnown)
        for (size_t k = 0; k < sub.items.size(); ++k) {
            const Kind kd = sub.items[k].ty.kind;
            // Only kinds with a fixed name can be recorded. Columns of unknown kind, or of a kind
            // that depends on a bind, get no row.
            if (kd != Kind::Number && kd != Kind::Text && kd != Kind::Date && kd != Kind::Blob) continue;
            QString cn = k < size_t(colNames.size()) ? colNames[int(k)].mid(1, colNames[int(k)].size() - 2) : sub.items[k].name;
            // Indexed by the numeric value of Kind, so the order here has to follow the order of
            // that enumeration.
            static const char* const names[] = {"", "NUMBER", "VARCHAR2", "DATE", "BLOB"};
            tr.sql.push_back(QStringLiteral("INSERT INTO \"ORA$COLTYPE\" (TABLE_NAME, COLUMN_NAME, DECL) VALUES (%1, %2, '%3')")
                                 .arg(quoteText(q), quoteText(cn), QString::fromLatin1(names[int(kd)])));
        }
    return tr;
}

// ---------------------------------------------------------------------------------------
// row triggers

QString Translator::triggerName() {
    // Trigger names are not resolved through the catalogue, since a new trigger is not in it yet.
    // Without a schema the default one is put in front.
    QString first = identifier();
    if (accept(".")) return first + QLatin1Char('.') + identifier();
    return defaultSchema() + QLatin1Char('.') + first;
}

// The events of the table's row triggers, leaving one trigger out (the one being replaced or dropped).
int Translator::triggerEvents(const QString& table, const QString& except) const {
    // The result is a bit mask of INSERT, UPDATE and DELETE over all triggers of the table.
    // createTrigger leaves the old version out and adds the new events itself, and drop() leaves
    // out the one that goes.
    int events = 0;
    for (const TriggerDef* t : ctx_.catalog->triggersOn(table))
        if (t->name != except) events |= t->events;
    return events;
}

// Columns a row plan's INSERT source gives, by table column: those the statement names (with
// the defaults it adds), then those SQLite would fill with a constant default, whose texts go
// to `constDefaults` (the triggers see every default in :NEW, as in Oracle).
std::vector<int> Translator::rowSourceColumns(const TableDef& t, const QStringList& quotedCols, QStringList& constDefaults) const {
    std::vector<int> out;
    std::vector<bool> named(t.columns.size(), false);
    for (const QString& qc : quotedCols) {
        for (size_t k = 0; k < t.columns.size(); ++k) {
            // Compared in quoted form because the callers pass the names as they appear in the
            // SQL. The outer loop follows the statement, so the indexes come out in the order of
            // its values.
            if (quoteIdent(t.columns[k].name) == qc) {
                out.push_back(int(k));
                named[k] = true;
                break;
            }
        }
    }
    for (size_t k = 0; k < t.columns.size(); ++k) {
        // A column already named is left alone, even if it has a constant default as well. The
        // rest must be supplied explicitly because the row is written with a value for every
        // column, and SQLite would then no longer fill in defaults.
        if (named[k] || t.columns[k].constDefault.isEmpty()) continue;
        out.push_back(int(k));
        constDefaults << t.columns[k].constDefault;
    }
    return out;
}

// One row written by the row path: values are bound by column position and stored with the
// same conversions an INSERT or UPDATE of the statement's own values would get.
QString Translator::rowWriteSql(const TableDef& t, int event) {
    // Needs nothing but the rowid as its one parameter. The other two statements bind all the
    // columns first.
    if (event == TrgDelete) return QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoteIdent(t.qualified));
    QStringList cols, vals;
    for (size_t k = 0; k < t.columns.size(); ++k) {
        // Has no kind, so storeValue adds the full conversion for the column. A trigger may have
        // put a value of any type into :NEW, which makes this necessary.
        X v;
        v.sql = QStringLiteral("?%1").arg(k + 1);
        cols << quoteIdent(t.columns[k].name);
        vals << storeValue(t.columns[k], v);
    }
    if (event == TrgInsert)
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(t.qualified), cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")));
    QStringList sets;
    for (int k = 0; k < cols.size(); ++k) sets << cols[k] + QStringLiteral(" = ") + vals[k];
    // For a table with four columns the values are ?1 to ?4 and the rowid is ?5. All columns are
    // written, including those the statement did not set, because a BEFORE trigger may have
    // changed them.
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3").arg(quoteIdent(t.qualified), sets.join(QStringLiteral(", ")), QString::number(cols.size() + 1));
}

// CREATE [OR REPLACE] TRIGGER name {BEFORE|AFTER} event [OR event ...] ON table
//   [REFERENCING NEW AS n OLD AS o] FOR EACH ROW [ENABLE|DISABLE] [WHEN (condition)] block
// The definition goes to ORA$TRIGGER as written; the body is compiled (checked) first.
Translation Translator::createTrigger(bool orReplace) {
    // Reads the header with the cursor but keeps condition and body as source text. All checks are
    // made before any SQL is produced, so a trigger with an error leaves the one it should replace
    // untouched.
    const QString qn = triggerName();
    const QString schema = qn.left(qn.indexOf(QLatin1Char('.')));
    if (!ctx_.catalog->isSchema(schema)) throwOra(1918, QStringLiteral("user '%1' does not exist").arg(schema));
    bool before = true;
    if (accept("AFTER")) before = false;
    else if (at("INSTEAD")) unsupported(QStringLiteral("an INSTEAD OF trigger"));
    else if (at("FOR")) unsupported(QStringLiteral("a compound trigger"));
    else expect("BEFORE");
    // One bit per event; BEFORE INSERT OR UPDATE sets two. The columns after UPDATE OF are kept
    // separately and apply only to that event.
    int events = 0;
    QStringList updateColumns;
    do {
        if (accept("INSERT")) events |= TrgInsert;
        else if (accept("DELETE")) events |= TrgDelete;
        else if (accept("UPDATE")) {
            events |= TrgUpdate;
            if (accept("OF")) {
                do updateColumns << identifier(); while (accept(","));
            }
        } else {
            unsupported(QStringLiteral("a trigger on %1").arg(upper().isEmpty() ? cur().text : upper()));
        }
    } while (accept("OR"));
    expect("ON");
    if ((at("SCHEMA") || at("DATABASE")) && !peek().is(".")) unsupported(QStringLiteral("a system trigger"));
    const QString table = tableName(nullptr);
    const TableDef* t = ctx_.catalog->table(table);
    if (!t || t->type == TableDef::Type::View) unsupported(QStringLiteral("a trigger on a view"));
    if (t->type == TableDef::Type::Temporary) unsupported(QStringLiteral("a trigger on a global temporary table"));
    for (const QString& c : updateColumns)
        if (!t->column(c)) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
    // The names under which the text refers to the new and old row. They are stored with the
    // trigger, since the body keeps the names it was written with.
    QString newName = QStringLiteral("NEW"), oldName = QStringLiteral("OLD");
    if (accept("REFERENCING")) {
        for (;;) {
            if (accept("NEW")) { accept("AS"); newName = identifier(); }
            else if (accept("OLD")) { accept("AS"); oldName = identifier(); }
            else if (at("PARENT")) unsupported(QStringLiteral("REFERENCING PARENT"));
            else break;
        }
    }
    if (!(at("FOR") && peek().is("EACH")))
        unsupported(QStringLiteral("a statement-level trigger (only FOR EACH ROW triggers run here)"));
    i_ += 2;
    expect("ROW");
    if (at("FOLLOWS") || at("PRECEDES")) unsupported(upper());
    bool enabled = true;
    if (accept("DISABLE")) enabled = false;
    else accept("ENABLE");
    QString whenText;
    if (accept("WHEN")) {
        if (!at("(")) syntax();
        const size_t open = i_;
        int depth = 0;
        size_t close = open;
        // Looks for the parenthesis that closes the condition by counting. An empty pair, or an
        // end of text before the count returns to zero, is a syntax error.
        for (; toks_[close].kind != TokenKind::End; ++close) {
            if (toks_[close].is("(")) ++depth;
            else if (toks_[close].is(")") && --depth == 0) break;
        }
        if (toks_[close].kind == TokenKind::End || close == open + 1) syntax();
        // The outer parentheses are left out. The text is stored in this form, and whoever uses it
        // adds its own.
        whenText = text_.mid(toks_[open + 1].pos, toks_[close - 1].pos + toks_[close - 1].len - toks_[open + 1].pos);
        i_ = close + 1;
    }
    if (at("CALL")) unsupported(QStringLiteral("a CALL trigger body"));
    if (at("COMPOUND")) unsupported(QStringLiteral("a compound trigger"));
    if (!(at("DECLARE") || at("BEGIN"))) syntax();
    // Taken from the statement and not from the tokens, so comments and line breaks survive, as
    // does the last ';', which the constructor removed only from the token list.
    QString body = text_.mid(cur().pos);
    while (!body.isEmpty() && body.back().isSpace()) body.chop(1);
    // The body is not read with this grammar. Moving to the End token tells run() that nothing is
    // left over.
    i_ = toks_.size() - 1;

    // :NEW/:OLD names are checked as Oracle's compiler does
    std::vector<TriggerColumnRef> refs;
    const QString block = rewriteTriggerText(body, false, newName, oldName, &refs);
    auto where = [&](int pos) {
        int line = 1, col = 1;
        for (int k = 0; k < pos && k < body.size(); ++k) {
            if (body[k] == QLatin1Char('\n')) { ++line; col = 1; }
            else ++col;
        }
        return QStringLiteral("line %1, column %2:\n").arg(line).arg(col);
    };
    for (const auto& r : refs) {
        const QString ref = (r.isNew ? newName : oldName) + QLatin1Char('.') + r.column;
        if (!t->column(r.column)) throwOra(6550, where(r.pos) + QStringLiteral("PLS-00049: bad bind variable '%1'").arg(ref));
        // Reading is allowed in every trigger. Writing is limited to :NEW, and only before the row
        // is stored, because afterwards a change could no longer reach it.
        if (!r.assigned) continue;
        if (!r.isNew) throwOra(4085, QStringLiteral("cannot change the value of an OLD reference variable"));
        if (!before) throwOra(4084, QStringLiteral("cannot change NEW values for this trigger type"));
    }
    for (const auto& c : t->columns) {
        // Column names have to be usable as plain names behind :NEW and :OLD in the block, so a
        // table with blanks or other signs in a column name is refused as a whole, whether or not
        // the trigger uses that column.
        for (QChar ch : c.name)
            if (!(ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('$') || ch == QLatin1Char('#')))
                unsupported(QStringLiteral("a trigger on a table with the column name \"%1\"").arg(c.name));
    }
    if (!whenText.isEmpty()) {
        std::vector<TriggerColumnRef> whenRefs;
        const QString cond = rewriteTriggerText(whenText, true, newName, oldName, &whenRefs);
        for (const auto& r : whenRefs)
            if (!t->column(r.column))
                throwOra(904, QStringLiteral("\"%1\".\"%2\": invalid identifier").arg(r.isNew ? newName : oldName, r.column));
        // the condition must be one the engine reads
        TranslateContext sub = ctx_;
        translateStatement(QStringLiteral("SELECT CASE WHEN (%1) THEN 1 ELSE 0 END FROM DUAL").arg(cond), sub);
    }

    const TriggerDef* old = ctx_.catalog->trigger(qn);
    if (old && !orReplace) throwOra(4081, QStringLiteral("trigger '%1' already exists").arg(qn.mid(qn.indexOf(QLatin1Char('.')) + 1)));
    Translation tr;
    tr.kind = Translation::Kind::Ddl;
    tr.checkBlock = block;
    // Deleting first makes CREATE and OR REPLACE the same two statements. For a new trigger the
    // DELETE finds nothing.
    tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$TRIGGER\" WHERE NAME = ") + quoteText(qn));
    tr.sql.push_back(QStringLiteral("INSERT INTO \"ORA$TRIGGER\" (NAME, TABLE_NAME, BEFORE_ROW, EVENTS, UPDATE_COLUMNS, NEW_NAME, OLD_NAME, "
                                    "WHEN_TEXT, BODY, ENABLED) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
                         .arg(quoteText(qn), quoteText(table), before ? QStringLiteral("1") : QStringLiteral("0"), QString::number(events),
                              quoteText(updateColumns.join(QLatin1Char(','))), quoteText(newName), quoteText(oldName),
                              whenText.isEmpty() ? QStringLiteral("NULL") : quoteText(whenText), quoteText(body),
                              enabled ? QStringLiteral("1") : QStringLiteral("0")));
    // The guards of a table depend on all its triggers together. The events of the others are
    // combined with those of this one, so replacing a trigger does not lose the events of its
    // neighbours.
    for (const QString& g : guardStatements(table, triggerEvents(table, qn) | events)) tr.sql.push_back(g);
    // OR REPLACE can move a trigger to another table. The former table's guards are then made
    // again from the triggers that remain there.
    if (old && old->table != table)
        for (const QString& g : guardStatements(old->table, triggerEvents(old->table, qn))) tr.sql.push_back(g);
    return tr;
}

Translation Translator::drop() {
    expect("DROP");
    Translation tr;
    tr.kind = Translation::Kind::Ddl;
    if (accept("TABLE")) {
        requireTrusted();
        QString q = tableName(nullptr);
        const TableDef* t = ctx_.catalog->table(q);
        if (!t || t->type == TableDef::Type::View) throwOra(942, QStringLiteral("table or view does not exist"));
        if (accept("CASCADE")) expect("CONSTRAINTS");
        accept("PURGE");
        // A temporary table may not have been created in this connection, hence IF EXISTS; its
        // definition in ORA$GTT is what has to go. The prefixes temp and main make sure that the
        // right one of two equal names is dropped.
        if (t->type == TableDef::Type::Temporary) {
            tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$GTT\" WHERE NAME = ") + quoteText(q));
            tr.sql.push_back(QStringLiteral("DROP TABLE IF EXISTS temp.") + quoteIdent(q));
        } else {
            tr.sql.push_back(QStringLiteral("DROP TABLE main.") + quoteIdent(q));
        }
        // SQLite knows nothing of these rows and would leave them behind. A later table of the
        // same name would then inherit the defaults and triggers of the old one.
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$DEFAULT\" WHERE TABLE_NAME = ") + quoteText(q));
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$CONSTRAINT\" WHERE TABLE_NAME = ") + quoteText(q));
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$TRIGGER\" WHERE TABLE_NAME = ") + quoteText(q));
        return tr;
    }
    if (accept("TRIGGER")) {
        requireTrusted();
        const QString qn = triggerName();
        const TriggerDef* old = ctx_.catalog->trigger(qn);
        if (!old) throwOra(4080, QStringLiteral("trigger '%1' does not exist").arg(qn.mid(qn.indexOf(QLatin1Char('.')) + 1)));
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$TRIGGER\" WHERE NAME = ") + quoteText(qn));
        for (const QString& g : guardStatements(old->table, triggerEvents(old->table, qn))) tr.sql.push_back(g);
        return tr;
    }
    if (accept("VIEW")) {
        requireTrusted();
        QString q = tableName(nullptr);
        const TableDef* t = ctx_.catalog->table(q);
        if (!t || t->type != TableDef::Type::View) throwOra(942, QStringLiteral("table or view does not exist"));
        tr.sql.push_back(QStringLiteral("DROP VIEW ") + quoteIdent(q));
        // Removes the recorded column kinds along with the view, for the same reason as in
        // createView.
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$COLTYPE\" WHERE TABLE_NAME = ") + quoteText(q));
        return tr;
    }
    if (accept("SEQUENCE")) {
        requireTrusted();
        QString first = identifier();
        QString schema, name;
        if (accept(".")) { schema = first; name = identifier(); }
        else name = first;
        // Dropping resolves the name in the same way as NEXTVAL does, so without a schema it is
        // the sequence that statements were using which goes.
        QString q = ctx_.catalog->resolveSequence(schema, name, defaultSchema());
        if (q.isEmpty()) throwOra(2289, QStringLiteral("sequence does not exist"));
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$SEQUENCE\" WHERE NAME = ") + quoteText(q));
        return tr;
    }
    if (accept("INDEX")) {
        requireTrusted();
        QString first = identifier();
        QString schema, name;
        if (accept(".")) { schema = first; name = identifier(); }
        else { schema = defaultSchema(); name = first; }
        const QString qi = schema + QLatin1Char('.') + name;
        tr.sql.push_back(QStringLiteral("DROP INDEX ") + quoteIdent(qi));
        tr.sql.push_back(QStringLiteral("DELETE FROM \"ORA$CONSTRAINT\" WHERE NAME = ") + quoteText(qi));
        return tr;
    }
    if (accept("USER")) {
        requireTrusted();
        QString u = identifier();
        accept("CASCADE");
        return command(Translation::Command::DropUser, {u});
    }
    if (accept("ROLE")) {
        requireTrusted();
        return command(Translation::Command::DropRole, {identifier()});
    }
    unsupported(QStringLiteral("DROP ") + upper());
}

Translation Translator::alter() {
    expect("ALTER");
    if (accept("USER")) {
        QString u = identifier();
        expect("IDENTIFIED");
        expect("BY");
        QString pw = cur().text;
        ++i_;
        if (accept("REPLACE")) ++i_;
        return command(Translation::Command::AlterUser, {u, pw});
    }
    if (accept("SESSION")) {
        expect("SET");
        // A flat list of name and value by turns, so the caller reads it in pairs. Several
        // settings may follow one SET, and the loop goes on until the statement ends.
        QStringList args;
        do {
            QString param = identifier();
            expect("=");
            if (cur().kind != TokenKind::String && cur().kind != TokenKind::Identifier) syntax();
            args << param << cur().text;
            ++i_;
        } while (!atEnd() && !at(";"));
        return command(Translation::Command::AlterSession, args);
    }
    if (accept("TRIGGER")) {
        requireTrusted();
        const QString qn = triggerName();
        const TriggerDef* old = ctx_.catalog->trigger(qn);
        if (!old) throwOra(4080, QStringLiteral("trigger '%1' does not exist").arg(qn.mid(qn.indexOf(QLatin1Char('.')) + 1)));
        Translation tr;
        tr.kind = Translation::Kind::Ddl;
        if (accept("COMPILE")) return command(Translation::Command::NoOp);
        const bool enable = accept("ENABLE");
        if (!enable) expect("DISABLE");
        tr.sql.push_back(QStringLiteral("UPDATE \"ORA$TRIGGER\" SET ENABLED = %1 WHERE NAME = %2").arg(enable ? 1 : 0).arg(quoteText(qn)));
        // the guards are made again so that every session reads the trigger list again
        for (const QString& g : guardStatements(old->table, triggerEvents(old->table, QString()))) tr.sql.push_back(g);
        return tr;
    }
    if (accept("TABLE")) {
        requireTrusted();
        QString q = tableName(nullptr);
        Translation tr;
        tr.kind = Translation::Kind::Ddl;
        if (at("ENABLE") || at("DISABLE")) {
            const bool enable = accept("ENABLE");
            if (!enable) expect("DISABLE");
            expect("ALL");
            expect("TRIGGERS");
            tr.sql.push_back(QStringLiteral("UPDATE \"ORA$TRIGGER\" SET ENABLED = %1 WHERE TABLE_NAME = %2").arg(enable ? 1 : 0).arg(quoteText(q)));
            for (const QString& g : guardStatements(q, triggerEvents(q, QString()))) tr.sql.push_back(g);
            return tr;
        }
        if (accept("ADD")) {
            // Oracle accepts one column without parentheses or several with them. The flag decides
            // what ends a column text: a comma in either case, and a closing parenthesis only when
            // one was opened.
            bool paren = accept("(");
            do {
                if (at("CONSTRAINT") || at("PRIMARY") || at("UNIQUE") || at("FOREIGN")) unsupported(QStringLiteral("ALTER TABLE ... ADD CONSTRAINT"));
                // reuse the column reader of CREATE TABLE on a one-column text
                size_t start = i_;
                int depth = 0;
                // Commas inside parentheses belong to a type such as NUMBER(10,2), so only one at
                // depth 0 separates two columns.
                while (!atEnd() && !(depth == 0 && (at(",") || (paren && at(")"))))) {
                    if (at("(")) ++depth;
                    if (at(")")) --depth;
                    ++i_;
                }
                QString colText = text_.mid(toks_[start].pos, toks_[i_ - 1].pos + toks_[i_ - 1].len - toks_[start].pos);
                // NAME TYPE [DEFAULT constant] [NOT NULL]: the same words in both dialects
                std::vector<Token> ct = tokenize(colText);
                // The smallest valid text gives a name, a type and the End token.
                if (ct.size() < 3) syntax();
                QString colName = ct[0].kind == TokenKind::QuotedIdentifier ? ct[0].text : ct[0].text.toUpper();
                // Everything after the name goes to SQLite as written. The positions come from
                // tokens of `colText` and therefore have to be applied to that text and not to the
                // whole statement.
                QString rest = colText.mid(ct[1].pos);
                tr.sql.push_back(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(quoteIdent(q), quoteIdent(colName), rest));
            } while (accept(","));
            if (paren) expect(")");
            return tr;
        }
        unsupported(QStringLiteral("ALTER TABLE ") + upper());
    }
    if (accept("SEQUENCE")) unsupported(QStringLiteral("ALTER SEQUENCE"));
    unsupported(QStringLiteral("ALTER ") + upper());
}

}  // namespace

Translation translateStatement(const QString& sql, TranslateContext& ctx) {
    // A new Translator for each statement, so no bind, flag or table name carries over from the
    // one before. createTrigger calls this function again for its WHEN condition, which is
    // separate for the same reason.
    Translator t(sql, ctx);
    return t.run();
}

}  // namespace ora
