#pragma once
// The format settings the module formats and parses with. Defaults are pt-BR, fixed in the
// process (never read from the machine locale): decimal ",", thousands ".", "dd/mm/yyyy".
#include <QString>

#include <array>

namespace base {

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString CurrencyString = QStringLiteral("R$");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    // A two-digit year typed by a user falls in the 100 years starting this many years
    // before the current year (50: in 2025, "74" is 2074 and "75" is 1975). 0 means the
    // current century.
    int TwoDigitYearCenturyWindow = 50;
    // Index 0 is January / Sunday.
    std::array<QString, 12> ShortMonthNames{
        QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"), QStringLiteral("abr"),
        QStringLiteral("mai"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("ago"),
        QStringLiteral("set"), QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez")};
    std::array<QString, 12> LongMonthNames{
        QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"),
        QStringLiteral("abril"),   QStringLiteral("maio"),      QStringLiteral("junho"),
        QStringLiteral("julho"),   QStringLiteral("agosto"),    QStringLiteral("setembro"),
        QStringLiteral("outubro"), QStringLiteral("novembro"),  QStringLiteral("dezembro")};
    std::array<QString, 7> ShortDayNames{
        QStringLiteral("dom"), QStringLiteral("seg"), QStringLiteral("ter"), QStringLiteral("qua"),
        QStringLiteral("qui"), QStringLiteral("sex"), QStringLiteral("sáb")};
    std::array<QString, 7> LongDayNames{
        QStringLiteral("domingo"),      QStringLiteral("segunda-feira"), QStringLiteral("terça-feira"),
        QStringLiteral("quarta-feira"), QStringLiteral("quinta-feira"),  QStringLiteral("sexta-feira"),
        QStringLiteral("sábado")};
};

// The process-wide settings (the module's "FormatSettings" global).
FormatSettings& DefaultFormatSettings();

// Restores the pt-BR defaults (tests call it in their main).
void ResetDefaultFormatSettings();

}  // namespace base
