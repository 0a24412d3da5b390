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

}  // namespace erpdb::packages
