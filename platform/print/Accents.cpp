#include "platform/print/Accents.h"

#include <QHash>

namespace print {

namespace {

struct Spelling {
    char32_t cp;
    const char* oneForOne;  // SemAcento; nullptr: no single-letter form
    const char* plain;      // Transliterate
};

// Characters whose plain form the Unicode decomposition does not give (or gives badly).
constexpr Spelling kSpellings[] = {
    {U'º', "o", "o"},       {U'ª', "a", "a"},       {U'°', "o", "o"},
    {U'\u2013', "-", "-"},  {U'\u2014', "-", "-"},  {U'\u2212', "-", "-"},
    {U'\u2018', "'", "'"},  {U'\u2019', "'", "'"},  {U'\u201A', "'", "'"},
    {U'\u201C', "\"", "\""}, {U'\u201D', "\"", "\""}, {U'\u201E', "\"", "\""},
    {U'\u00A0', " ", " "},  {U'ø', "o", "o"},       {U'Ø', "O", "O"},
    {U'đ', "d", "d"},       {U'Đ', "D", "D"},       {U'ł', "l", "l"},
    {U'Ł', "L", "L"},       {U'×', "x", "x"},       {U'·', ".", "."},
    {U'«', "<", "<<"},      {U'»', ">", ">>"},      {U'¿', "?", "?"},
    {U'¡', "!", "!"},       {U'µ', "u", "u"},
    {U'æ', nullptr, "ae"},  {U'Æ', nullptr, "AE"},  {U'œ', nullptr, "oe"},
    {U'Œ', nullptr, "OE"},  {U'ß', nullptr, "ss"},  {U'þ', nullptr, "th"},
    {U'Þ', nullptr, "TH"},  {U'ð', nullptr, "d"},   {U'Ð', nullptr, "D"},
    {U'€', nullptr, "EUR"}, {U'½', nullptr, "1/2"}, {U'¼', nullptr, "1/4"},
    {U'¾', nullptr, "3/4"}, {U'…', nullptr, "..."}, {U'©', nullptr, "(C)"},
    {U'®', nullptr, "(R)"}, {U'±', nullptr, "+/-"}, {U'÷', nullptr, "/"},
    {U'¢', nullptr, "c"},
};

const QHash<char32_t, const Spelling*>& spellings() {
    static const QHash<char32_t, const Spelling*> table = [] {
        QHash<char32_t, const Spelling*> t;
        for (const Spelling& s : kSpellings) t.insert(s.cp, &s);
        return t;
    }();
    return table;
}

bool isMark(char32_t cp) {
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The compatibility decomposition without its marks, when that is plain ASCII.
QString plainDecomposition(char32_t cp) {
    const QString decomposed = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
    QString out;
    for (char32_t c : decomposed.toUcs4()) {
        if (isMark(c)) continue;
        if (c >= 0x80) return {};
        out += QChar(char16_t(c));
    }
    return out;
}

}  // namespace

QString ApplyAccents(const QString& text, TAcentuacao mode) {
    if (mode == ComAcento) return text;
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) { ascii = false; break; }
    }
    if (ascii) return text;

    QString out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4()) {
        if (cp < 0x80) { out += QChar(char16_t(cp)); continue; }
        if (isMark(cp)) continue;
        if (const Spelling* s = spellings().value(cp, nullptr)) {
            const char* form = mode == SemAcento ? s->oneForOne : s->plain;
            out += form ? QLatin1String(form) : QLatin1String("?");
            continue;
        }
        const QString plain = plainDecomposition(cp);
        if (plain.isEmpty() || (mode == SemAcento && plain.size() != 1))
            out += QLatin1Char('?');
        else
            out += plain;
    }
    return out;
}

}  // namespace print
