#pragma once
// The parsed form of an anonymous PL/SQL block. Names are resolved when the block is
// parsed: every variable is a slot of the program, and every SQL text inside the block has
// its variables already turned into binds (":PLSQL_n"), so running a statement only fills
// values in. A parsed program is immutable and shared between runs (the parse cache).
#include "platform/base/Variant.h"

#include <QString>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace plsql {

using base::Variant;

struct TypeSpec {
    enum class Kind { Any, Number, Integer, Text, Date, Boolean, Blob, Record, Exception };
    Kind kind = Kind::Any;
    int length = 0;      // Text: the maximum characters (0: no limit)
    int precision = 0;   // Number(p,s): 0 when not given
    int scale = -1;      // Number(p,s): -1 when not given
};

// A variable, constant, loop index, loop record or user exception.
struct Slot {
    QString name;  // upper-case
    TypeSpec type;
    bool constant = false;
    bool notNull = false;
    int oraCode = 0;  // exceptions: the code given by PRAGMA EXCEPTION_INIT (positive), else 0
};

// A place the block reads or writes: a variable, a field of a record, or a bind of the caller.
struct Ref {
    enum class Kind { Var, Field, Bind };
    Kind kind = Kind::Var;
    int slot = -1;
    QString name;  // Field: the field (upper-case); Bind: the bind name (upper-case)
};

// SQL text with the block's own names turned into binds; the caller's binds stay as written.
struct SqlText {
    QString text;
    std::vector<std::pair<QString, Ref>> binds;  // generated bind name -> what it reads
};

struct Expr;
using ExprP = std::unique_ptr<Expr>;

struct Expr {
    enum class Kind {
        Literal,   // value
        Read,      // ref
        Neg,       // -args[0]
        Not,       // NOT args[0]
        Arith,     // args[0] op args[1], op one of + - * / **
        Concat,    // args[0] || args[1]
        Compare,   // args[0] op args[1], op one of = <> < > <= >=
        And,
        Or,
        IsNull,    // negated: IS NOT NULL
        Between,   // args[0] BETWEEN args[1] AND args[2]; negated
        InList,    // args[0] IN (args[1..]); negated
        Call,      // name(args): a server function, else the database's own function
        Sql,       // a fragment only the database evaluates (CASE, DATE '...', CAST ...)
        SqlAttr,   // SQL%FOUND / NOTFOUND / ROWCOUNT / ISOPEN: name
        SqlCode,
        SqlErrm,
    };
    Kind kind = Kind::Literal;
    Variant value;
    Ref ref;
    QString op;    // Arith/Compare operator; Call: the qualified name (upper-case); SqlAttr: the attribute
    bool negated = false;
    bool hasParens = false;  // Call: written with an argument list
    std::vector<ExprP> args;
    SqlText sql;   // Sql: the fragment; Call: "NAME(:PLSQL_A1, ...)" for the database's own function
    int pos = 0;   // offset in the block text
};

struct Stmt;
using StmtP = std::unique_ptr<Stmt>;
using StmtList = std::vector<StmtP>;

struct Block;

struct Stmt {
    enum class Kind {
        Null,
        Assign,         // target := expr
        If,             // branches, elseBody
        Loop,           // body
        While,          // expr, body
        ForRange,       // slot, lo, hi, reverse, body
        ForQuery,       // slot (record), sql, body
        Exit,           // expr (optional WHEN condition)
        Continue,       // expr (optional WHEN condition)
        Return,
        Raise,          // slot of a user exception, or predefinedCode, or a re-raise (neither)
        RaiseAppError,  // args: code, message
        Call,           // name, args
        Sql,            // DML and other statements run as they stand
        SelectInto,     // sql, into
        Commit,
        Rollback,
        Block,          // block
    };
    Kind kind = Kind::Null;
    int pos = 0;
    Ref target;
    ExprP expr;
    std::vector<std::pair<ExprP, StmtList>> branches;
    StmtList elseBody;
    StmtList body;
    int slot = -1;
    int predefinedCode = 0;
    ExprP lo, hi;
    bool reverse = false;
    SqlText sql;
    std::vector<Ref> into;
    QString name;
    std::vector<ExprP> args;
    std::unique_ptr<Block> block;
};

struct Decl {
    int slot = -1;
    ExprP init;  // may be null
};

struct Handler {
    bool others = false;
    std::vector<int> codes;  // predefined and EXCEPTION_INIT codes (positive ORA numbers)
    std::vector<int> userExceptions;  // slots of user exceptions
    StmtList body;
};

struct Block {
    std::vector<Decl> decls;
    StmtList body;
    std::vector<Handler> handlers;
    bool hasExceptionSection = false;
};

struct Program {
    QString text;
    std::vector<Slot> variables;
    Block root;
    // Its SQL translated and its routines found once (Oracle compiles a block before running
    // it, so a missing table is an error of the whole block, never one a handler can take).
    mutable std::atomic<bool> checked{false};
};

}  // namespace plsql
