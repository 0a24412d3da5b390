#pragma once
// Settings and secrets of this installation (the database role's password, service
// credentials): read from an INI file and overridden by environment variables, never from
// source code.
//
//   file:  $ERP_SETTINGS_FILE, else $XDG_CONFIG_HOME/erp-host/settings.ini,
//          else ~/.config/erp-host/settings.ini
//   key "Database/RolePassword"  ->  [Database] RolePassword=...  ->  env ERP_DATABASE_ROLEPASSWORD
//
// A secret travels as base::Secret, which does not turn into text by accident: no implicit
// conversion, no stream output. Code that must put it in a message passes the message
// through redact() first.
#include <QString>

#include <iosfwd>
#include <map>

namespace base {

class Secret {
public:
    Secret() = default;
    explicit Secret(QString text) : text_(std::move(text)) {}

    // The clear text, for the one call that needs it (a login, an authorization header).
    const QString& reveal() const noexcept { return text_; }
    bool isEmpty() const noexcept { return text_.isEmpty(); }
    // `text` with every occurrence of the secret replaced by "******".
    QString redact(const QString& text) const;

    // Test failure messages print the mask, never the text.
    friend void PrintTo(const Secret&, std::ostream* os);

private:
    QString text_;
};

class Settings {
public:
    // The file named by the environment (see above).
    Settings();
    explicit Settings(const QString& filePath);

    static QString defaultFilePath();
    // "Database/RolePassword" -> "ERP_DATABASE_ROLEPASSWORD".
    static QString environmentName(const QString& key);

    const QString& filePath() const noexcept { return filePath_; }

    // The environment variable when it is set (even empty), else the file's value, else `def`.
    QString value(const QString& key, const QString& def = {}) const;
    Secret secret(const QString& key) const;
    bool contains(const QString& key) const;

    // Writes the value into the file (creating it, and its folder, readable only by the
    // owner), keeping the file's other lines and comments. Throws Exception on failure.
    void setValue(const QString& key, const QString& value);
    // The same for a secret; the file (a symbolic link's target) is made readable and writable
    // by its owner only, whatever its mode was.
    void setSecret(const QString& key, const Secret& value);

    // Reads the file again (after another process changed it). A file that other users may
    // change (group- or world-writable, a link's target included) is refused, as its values
    // decide where passwords go and which are accepted.
    void reload();

private:
    QString fileValue(const QString& key, bool* found) const;
    void write(const QString& key, const QString& value, bool ownerOnly);

    QString filePath_;
    std::map<QString, QString> values_;  // "section/name" in lower case -> value
};

}  // namespace base
