#include "platform/base/Settings.h"

#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <ostream>

#include <sys/stat.h>

namespace base {

QString Secret::redact(const QString& text) const {
    if (text_.isEmpty()) return text;
    QString out = text;
    out.replace(text_, QStringLiteral("******"));
    return out;
}

void PrintTo(const Secret&, std::ostream* os) { *os << "Secret(******)"; }

namespace {

// "Database/RolePassword" -> {"Database", "RolePassword"}; a key without '/' has no section.
std::pair<QString, QString> splitKey(const QString& key) {
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return {QString(), key.trimmed()};
    return {key.left(slash).trimmed(), key.mid(slash + 1).trimmed()};
}

QString mapKey(const QString& section, const QString& name) {
    return (section.isEmpty() ? name : section + QLatin1Char('/') + name).toLower();
}

QString unquote(const QString& v) {
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) return v.mid(1, v.size() - 2);
    return v;
}

// A value the reader would change (blanks at the ends, surrounding quotes) is written quoted.
QString quoteIfNeeded(const QString& v) {
    if (v != v.trimmed() || unquote(v) != v) return QLatin1Char('"') + v + QLatin1Char('"');
    return v;
}

bool isSectionLine(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo de configurações %1: %2").arg(path, f.errorString()));
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

Settings::Settings() : Settings(defaultFilePath()) {}

Settings::Settings(const QString& filePath) : filePath_(filePath) { reload(); }

QString Settings::defaultFilePath() {
    const QString explicitPath = qEnvironmentVariable("ERP_SETTINGS_FILE");
    if (!explicitPath.isEmpty()) return explicitPath;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/erp-host/settings.ini");
}

QString Settings::environmentName(const QString& key) {
    QString name = QStringLiteral("ERP_") + key.toUpper();
    for (QChar& c : name) {
        const bool keep = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          c == QLatin1Char('_');
        if (!keep) c = QLatin1Char('_');  // '/' and anything a shell name cannot hold
    }
    return name;
}

void Settings::reload() {
    values_.clear();
    struct stat st {};
    if (::stat(QFile::encodeName(filePath_).constData(), &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)))
        throw Exception(QStringLiteral("O arquivo de configurações %1 pode ser alterado por outros usuários (modo %2); "
                                       "corrija com chmod go-w.")
                            .arg(filePath_, QString::number(st.st_mode & 07777, 8).rightJustified(4, QLatin1Char('0'))));
    QString section;
    for (const QString& line : readLines(filePath_)) {
        const QString t = line.trimmed();
        if (t.isEmpty() || isComment(t)) continue;
        if (isSectionLine(t)) {
            section = t.mid(1, t.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        values_[mapKey(section, t.left(eq).trimmed())] = unquote(t.mid(eq + 1).trimmed());
    }
}

QString Settings::fileValue(const QString& key, bool* found) const {
    const auto [section, name] = splitKey(key);
    auto it = values_.find(mapKey(section, name));
    *found = it != values_.end();
    return *found ? it->second : QString();
}

QString Settings::value(const QString& key, const QString& def) const {
    const QString env = environmentName(key);
    if (qEnvironmentVariableIsSet(env.toLatin1().constData())) return qEnvironmentVariable(env.toLatin1().constData());
    bool found = false;
    const QString v = fileValue(key, &found);
    return found ? v : def;
}

Secret Settings::secret(const QString& key) const { return Secret(value(key)); }

bool Settings::contains(const QString& key) const {
    bool found = false;
    fileValue(key, &found);
    return found || qEnvironmentVariableIsSet(environmentName(key).toLatin1().constData());
}

void Settings::setValue(const QString& key, const QString& value) { write(key, value, false); }

void Settings::setSecret(const QString& key, const Secret& value) { write(key, value.reveal(), true); }

void Settings::write(const QString& key, const QString& value, bool ownerOnly) {
    const auto [section, name] = splitKey(key);
    if (name.isEmpty() || name.contains(QLatin1Char('=')) || section.contains(QLatin1Char(']')))
        throw Exception(QStringLiteral("Nome de configuração inválido: %1").arg(key));
    // The value is not named in the message: it may be a password.
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        throw Exception(QStringLiteral("O valor da configuração %1 não pode ter mais de uma linha").arg(key));

    QStringList lines = readLines(filePath_);
    const QString entry = name + QLatin1Char('=') + quoteIfNeeded(value);

    // Find the section (the lines before the first header for a key without one) and the key.
    QString current;
    bool inSection = section.isEmpty();
    qsizetype sectionEnd = -1;  // index after the section's last non-blank line
    qsizetype keyLine = -1;
    if (inSection) sectionEnd = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (isSectionLine(t)) {
            current = t.mid(1, t.size() - 2).trimmed();
            inSection = current.compare(section, Qt::CaseInsensitive) == 0 && !section.isEmpty();
            if (inSection && sectionEnd < 0) sectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        if (!t.isEmpty()) sectionEnd = i + 1;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (!isComment(t) && eq > 0 && t.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) keyLine = i;
    }
    if (keyLine >= 0) {  // keeps the spelling the file already uses for the name
        const QString t = lines[keyLine].trimmed();
        lines[keyLine] = t.left(t.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + quoteIfNeeded(value);
    } else if (sectionEnd >= 0) {
        lines.insert(sectionEnd, entry);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }

    const QFileInfo info(filePath_);
    const bool creating = !info.exists();
    if (creating) {
        QDir dir = info.absoluteDir();
        if (!dir.exists()) {
            if (!QDir().mkpath(dir.absolutePath()))
                throw Exception(QStringLiteral("Não foi possível criar a pasta %1").arg(dir.absolutePath()));
            QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    QSaveFile out(filePath_);
    if (!out.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo de configurações %1: %2").arg(filePath_, out.errorString()));
    // A new file may hold secrets, and a file given one now does: only the owner reads it (an
    // existing file otherwise keeps its mode).
    if (creating || ownerOnly) out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(lines.join(QLatin1Char('\n')).toUtf8());
    out.write("\n");
    if (!out.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo de configurações %1: %2").arg(filePath_, out.errorString()));
    values_[mapKey(section, name)] = value;
}

}  // namespace base
