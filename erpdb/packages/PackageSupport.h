#pragma once
// Small helpers the server packages share: declaring routines and raising errors the way
// the database does.
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"

#include <QString>

namespace erpdb::packages {

using base::Variant;

// An application error as RAISE_APPLICATION_ERROR gives it: "ORA-20001: text".
[[noreturn]] void raiseApplicationError(int code, const QString& text);

// A procedure of the given parameter modes / a function of `arity` IN parameters.
ora::ServerRoutine procedure(std::vector<ora::ParamMode> modes,
                             std::function<void(ora::Session&, std::vector<Variant>&)> body);
ora::ServerRoutine function(int arity, std::function<Variant(ora::Session&, std::vector<Variant>&)> body);

// The argument at `index`, Null when the caller passed fewer.
Variant arg(const std::vector<Variant>& args, size_t index);

// Named binds for the statements a package runs: {{"NAME", value}, ...}.
using NamedBinds = std::initializer_list<std::pair<const char*, Variant>>;

// Runs a query of the package; the rows.
ora::ResultSet query(ora::Session& s, const QString& sql, NamedBinds binds = {});
// The first column of the first row; Null when there is no row.
Variant scalar(ora::Session& s, const QString& sql, NamedBinds binds = {});
// Runs DML of the package; the rows it touched.
int64_t execute(ora::Session& s, const QString& sql, NamedBinds binds = {});
// A number argument as a double, 0 for Null.
double num(const Variant& v);

}  // namespace erpdb::packages
