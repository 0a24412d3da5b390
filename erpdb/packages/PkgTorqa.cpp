/*
 * Keeps the current company and program in the session state and answers whether the user is
 * denied an operation. The setters write that state; the three rights functions share one lookup
 * that takes the program from the state and the user from the session, so the program must be set
 * before they are asked. Rights are read from the table at each call and not cached.
 */
#include "erpdb/packages/PkgTorqa.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

namespace {

const QString kProgramVar = QStringLiteral("PKG_TORQA.PROGRAMA");

// Uses find rather than the index operator, so that asking for the program does not create an
// entry for it.
QString currentProgram(ora::Session& s) {
    auto it = s.state().packageVars.find(kProgramVar);
    return it == s.state().packageVars.end() ? QString() : it->second.toString();
}

// The rank of a rights row: lower is more specific.
int specificity(const QString& user, const QString& program) {
    // The user weighs 2 and the program 1, giving ranks 0 to 3. A row for the user on any program
    // (1) thus beats a row for any user on this program (2).
    return (user == QLatin1String("*") ? 2 : 0) + (program == QLatin1String("*") ? 1 : 0);
}

// The column name is put into the SQL text because a bind cannot name a column. Pass only fixed
// names from the code, as the three callers do.
Variant right(ora::Session& s, const char* column) {
    const QString program = currentProgram(s).trimmed().toUpper();
    ora::Binds binds;
    binds.set(QStringLiteral("USUARIO"), Variant::FromText(s.user().toUpper()));
    binds.set(QStringLiteral("PROGRAMA"), Variant::FromText(program.isEmpty() ? QStringLiteral("*") : program));
    const ora::ExecResult r = s.execute(
        QStringLiteral("SELECT UPPER(USERNAME) USERNAME, UPPER(PROGRAMA) PROGRAMA, %1 VALOR "
                       "FROM TORQA.PERMISSAO_PROGRAMA "
                       "WHERE UPPER(USERNAME) IN (:USUARIO, '*') AND UPPER(PROGRAMA) IN (:PROGRAMA, '*')")
            .arg(QLatin1String(column)),
        binds);
    // Starts one above the worst rank, 3, so that any row found replaces the default answer.
    int best = 4;
    Variant answer = Variant::FromInt(0);
    for (const auto& row : r.resultSet.rows) {
        const int rank = specificity(row[0].toString(), row[1].toString());
        if (rank < best) {
            best = rank;
            answer = row[2];
        }
    }
    return answer;
}

}  // namespace

void registerPkgTorqa(ora::ServerRegistry& registry) {
    const QString pkg = QStringLiteral("TORQA.PKG_TORQA.");
    registry.add(pkg + "SET_EMPRESA", procedure({ora::ParamMode::In}, [](ora::Session& s, std::vector<Variant>& a) {
                     const Variant company = arg(a, 0);
                     // Checked before the assignment, so a refused call leaves the former company
                     // current.
                     if (company.isNull())
                         raiseApplicationError(20000, QStringLiteral("Empresa não informada."));
                     s.state().company = company.toFloat();
                 }));
    registry.add(pkg + "GET_EMPRESA", function(0, [](ora::Session& s, std::vector<Variant>&) {
                     return Variant::FromFloat(s.state().company);
                 }));
    registry.add(pkg + "SET_PROGRAMA", procedure({ora::ParamMode::In}, [](ora::Session& s, std::vector<Variant>& a) {
                     // Stored as given; trimming and upper-casing happen only in the rights
                     // lookup, so GET_PROGRAMA returns the original spelling.
                     s.state().packageVars[kProgramVar] = arg(a, 0);
                 }));
    registry.add(pkg + "GET_PROGRAMA", function(0, [](ora::Session& s, std::vector<Variant>&) {
                     const QString p = currentProgram(s);
                     return p.isEmpty() ? Variant() : Variant::FromText(p);
                 }));
    registry.add(pkg + "GET_NO_INSERT",
                 function(0, [](ora::Session& s, std::vector<Variant>&) { return right(s, "NO_INSERT"); }));
    registry.add(pkg + "GET_NO_UPDATE",
                 function(0, [](ora::Session& s, std::vector<Variant>&) { return right(s, "NO_UPDATE"); }));
    registry.add(pkg + "GET_NO_DELETE",
                 function(0, [](ora::Session& s, std::vector<Variant>&) { return right(s, "NO_DELETE"); }));
}

}  // namespace erpdb::packages
