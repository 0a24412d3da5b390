#pragma once
// The format settings the module formats and parses with. Defaults are pt-BR, fixed in the
// process (never read from the machine locale): decimal ",", thousands ".", "dd/mm/yyyy".
#include <QString>

namespace base {

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString CurrencyString = QStringLiteral("R$");
};

// The process-wide settings (the module's "FormatSettings" global).
FormatSettings& DefaultFormatSettings();

// Restores the pt-BR defaults (tests call it in their main).
void ResetDefaultFormatSettings();

}  // namespace base
