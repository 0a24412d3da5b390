#include "tests/support/FreshErpDatabase.h"

#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "platform/base/Settings.h"

#include <QDir>

#include <atomic>

namespace testsupport {

FreshErpDatabase::FreshErpDatabase(FreshErpDatabase&&) noexcept = default;
FreshErpDatabase& FreshErpDatabase::operator=(FreshErpDatabase&&) noexcept = default;

FreshErpDatabase::~FreshErpDatabase() {
    if (!settingsPath_.isEmpty() && qEnvironmentVariable("ERP_SETTINGS_FILE") == settingsPath_)
        qunsetenv("ERP_SETTINGS_FILE");
}

FreshErpDatabase FreshErpDatabase::InMemory(const QString& owner) {
    erpdb::prepareEngine();
    static std::atomic<int> counter{0};
    FreshErpDatabase d;
    d.file_ = QStringLiteral("file:fresh_erp_%1?mode=memory&cache=shared").arg(++counter);
    d.session_ = d.open(owner);
    erpdb::createSchema(*d.session_);
    return d;
}

FreshErpDatabase FreshErpDatabase::OnFile(const QString& folder, double company) {
    FreshErpDatabase d;
    d.settingsPath_ = QDir(folder).filePath(QStringLiteral("settings.ini"));
    // Passwords are generated into this file; nothing from the machine's own settings.
    qputenv("ERP_SETTINGS_FILE", d.settingsPath_.toUtf8());
    qunsetenv("ERP_DATABASE_ROLEPASSWORD");
    qunsetenv("ERP_DATABASE_HOSTUSER");
    base::Settings settings(d.settingsPath_);
    erpdb::Credentials credentials(settings);
    d.file_ = QDir(folder).filePath(QStringLiteral("erp.db"));
    erpdb::initDatabase(d.file_, {}, credentials);
    erpdb::ConnectOptions connect;
    connect.file = d.file_;
    connect.company = company;
    d.session_ = erpdb::connect(connect, credentials);
    return d;
}

std::unique_ptr<ora::Session> FreshErpDatabase::open(const QString& user) const {
    ora::OpenOptions o;
    o.file = file_;
    o.user = user;
    o.trusted = true;
    return ora::Session::open(o);
}

base::Variant FreshErpDatabase::scalar(const QString& sql) const {
    const ora::ExecResult r = session_->execute(sql);
    if (r.resultSet.rows.empty() || r.resultSet.rows.front().empty()) return {};
    return r.resultSet.rows.front().front();
}

}  // namespace testsupport
