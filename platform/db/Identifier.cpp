#include "platform/db/Identifier.h"

#include "platform/base/Exceptions.h"

namespace db {
namespace {

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

[[noreturn]] void invalidName(const QString& text) {
    throw base::Exception(QStringLiteral("Nome inválido para o comando SQL: \"%1\"").arg(text));
}

}  // namespace

bool IsIdentifier(QStringView text) {
    if (text.isEmpty() || text.size() > 30 || !isAsciiLetter(text.front())) return false;
    for (QChar c : text)
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('_') &&
            c != QLatin1Char('$') && c != QLatin1Char('#'))
            return false;
    return true;
}

bool IsQualifiedIdentifier(QStringView text, int maxParts) {
    int parts = 0;
    for (QStringView part : text.tokenize(QLatin1Char('.'))) {
        if (++parts > maxParts || !IsIdentifier(part)) return false;
    }
    return parts > 0;
}

void CheckIdentifier(const QString& text, int maxParts) {
    if (!IsQualifiedIdentifier(text, maxParts)) invalidName(text);
}

bool CanQuoteIdentifier(QStringView name) {
    if (name.trimmed().isEmpty()) return false;
    for (QChar c : name)
        if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

QString QuoteIdentifier(const QString& name) {
    if (!CanQuoteIdentifier(name)) invalidName(name);
    return QLatin1Char('"') + name + QLatin1Char('"');
}

}  // namespace db
