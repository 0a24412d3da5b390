#pragma once
// A fresh ERP database for one test: the schema, the reference rows and the server packages,
// nothing else. Tests add the few rows their case needs.
//
//   InMemory   a named in-memory database, shared by the sessions the test opens (one per
//              user, trusted), created by a trusted `owner` session.
//   OnFile     as `erp-host init-db` creates it: a file in the test's folder with an
//              owner-only settings file of its own (ERP_SETTINGS_FILE points at it while the
//              object lives), and the host's connection after the ERP client's connect steps.
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>

#include <memory>

namespace testsupport {

class FreshErpDatabase {
public:
    static FreshErpDatabase InMemory(const QString& owner = QStringLiteral("ADMIN"));
    static FreshErpDatabase OnFile(const QString& folder, double company = 1);

    FreshErpDatabase(FreshErpDatabase&&) noexcept;
    FreshErpDatabase& operator=(FreshErpDatabase&&) noexcept;
    ~FreshErpDatabase();

    // The session that created the database (OnFile: the host's connection).
    ora::Session& session() const { return *session_; }
    std::unique_ptr<ora::Session> takeSession() { return std::move(session_); }
    // Another trusted session on the same database, as `user`.
    std::unique_ptr<ora::Session> open(const QString& user) const;

    const QString& file() const { return file_; }                  // database file or URI
    const QString& settingsPath() const { return settingsPath_; }  // OnFile only

    // The first column of the first row; Null without rows.
    base::Variant scalar(const QString& sql) const;

private:
    FreshErpDatabase() = default;
    QString file_;
    QString settingsPath_;
    std::unique_ptr<ora::Session> session_;
};

}  // namespace testsupport
