#pragma once
// TcxLocalizer: the translated built-in texts of the grids, read from the translation file
// beside the host program ("traducaodevexpress.ini").
//
// File layout (INI, UTF-8): one section per language, in file order; each key is the name of
// a built-in grid text and its value the translation. Lines starting with ';' or '#' are
// comments.
//
//   [Português (Brasil)]
//   sdxGridNoDataInfo=<Não há dados para exibir>
//   [English]
//   sdxGridNoDataInfo=<No data to display>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class TcxLocalizer {
public:
    // Reads the file; throws base::Exception when it exists but cannot be read.
    void LoadFromFile(const QString& fileName);
    const QString& FileName() const { return fileName_; }

    QStringList Languages() const;
    int LanguageCount() const { return int(languages_.size()); }
    // Counted from 0; -1 when none is chosen.
    int LanguageIndex() const { return index_; }
    void SetLanguageIndex(int index);

    bool Active = false;

    // The translation of a built-in text in the chosen language; `builtIn` when the
    // localizer is inactive or the language has no such key.
    QString Translate(const QString& key, const QString& builtIn) const;

private:
    struct Language {
        QString name;
        std::map<QString, QString> texts;
    };
    QString fileName_;
    std::vector<Language> languages_;
    int index_ = -1;
};
