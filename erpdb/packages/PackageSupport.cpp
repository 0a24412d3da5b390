#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

void raiseApplicationError(int code, const QString& text) {
    throw base::EDatabaseError(QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QLatin1Char('0')).arg(text), {},
                               code);
}

ora::ServerRoutine procedure(std::vector<ora::ParamMode> modes,
                             std::function<void(ora::Session&, std::vector<Variant>&)> body) {
    ora::ServerRoutine r;
    r.params = std::move(modes);
    r.isFunction = false;
    r.call = [body = std::move(body)](ora::Session& s, std::vector<Variant>& args) {
        body(s, args);
        return Variant();
    };
    return r;
}

ora::ServerRoutine function(int arity, std::function<Variant(ora::Session&, std::vector<Variant>&)> body) {
    ora::ServerRoutine r;
    r.params.assign(static_cast<size_t>(arity), ora::ParamMode::In);
    r.isFunction = true;
    r.call = std::move(body);
    return r;
}

Variant arg(const std::vector<Variant>& args, size_t index) {
    return index < args.size() ? args[index] : Variant();
}

namespace {
ora::Binds toBinds(NamedBinds binds) {
    ora::Binds b;
    for (const auto& [name, value] : binds) b.set(QString::fromLatin1(name), value);
    return b;
}
}  // namespace

ora::ResultSet query(ora::Session& s, const QString& sql, NamedBinds binds) {
    ora::Binds b = toBinds(binds);
    return s.execute(sql, b).resultSet;
}

Variant scalar(ora::Session& s, const QString& sql, NamedBinds binds) {
    const ora::ResultSet r = query(s, sql, binds);
    return r.rows.empty() || r.rows.front().empty() ? Variant() : r.rows.front().front();
}

int64_t execute(ora::Session& s, const QString& sql, NamedBinds binds) {
    ora::Binds b = toBinds(binds);
    return s.execute(sql, b).rowsAffected;
}

double num(const Variant& v) {
    return v.isNull() ? 0.0 : v.toFloat();
}

}  // namespace erpdb::packages
