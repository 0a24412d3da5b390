#include "module/framework/Localizer.h"

#include "platform/base/Exceptions.h"

#include <QFile>

void TcxLocalizer::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw base::Exception(QStringLiteral("Não foi possível ler o arquivo de tradução %1: %2")
                                  .arg(fileName, file.errorString()));
    // Our own reader: section order is the language order, which QSettings would not keep.
    std::vector<Language> languages;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            languages.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || languages.empty()) continue;
        languages.back().texts[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    fileName_ = fileName;
    languages_ = std::move(languages);
    index_ = languages_.empty() ? -1 : 0;
}

QStringList TcxLocalizer::Languages() const {
    QStringList names;
    for (const Language& l : languages_) names << l.name;
    return names;
}

void TcxLocalizer::SetLanguageIndex(int index) {
    if (languages_.empty()) {
        index_ = -1;
        return;
    }
    index_ = qBound(0, index, int(languages_.size()) - 1);
}

QString TcxLocalizer::Translate(const QString& key, const QString& builtIn) const {
    if (!Active || index_ < 0) return builtIn;
    const auto& texts = languages_[std::size_t(index_)].texts;
    const auto it = texts.find(key);
    return it == texts.end() ? builtIn : it->second;
}
