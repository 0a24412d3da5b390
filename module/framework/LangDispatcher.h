#pragma once
// The module's three interface languages. Each form keeps a TsiLang with its texts in every
// language (captions and hints of its components, and its messages) and binds it to the
// data module's dispatcher `siLangDispatcher_Main`; switching the dispatcher's active
// language re-labels every bound form at once.
//
// Languages are numbered from 1: 1 Portuguese, 2 Spanish, 3 English. A text left empty in a
// language falls back to the Portuguese one.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace ui {
class TForm;
}

class TsiLang;

// One text per language, in language order: {Portuguese, Spanish, English}.
using TsiTexts = std::array<QString, 3>;

class TsiLangDispatcher : public QObject {
    Q_OBJECT
    // Read by name through Qt's property system (the host shows the module's language).
    Q_PROPERTY(int ActiveLanguage READ ActiveLanguage WRITE SetActiveLanguage)
    Q_PROPERTY(QString ActiveLanguageName READ ActiveLanguageName)

public:
    static constexpr int NumLanguages = 3;

    explicit TsiLangDispatcher(QObject* owner, const QString& name = QStringLiteral("siLangDispatcher_Main"));
    ~TsiLangDispatcher() override;

    QStringList LangNames() const;  // "Portuguese", "Spanish", "English"
    int ActiveLanguage() const { return active_; }
    QString ActiveLanguageName() const;
    // 1 to NumLanguages; any other number leaves the language as it is and returns false.
    bool SetActiveLanguage(int language);

    // The text of the active language.
    QString Text(const TsiTexts& texts) const;
    static QString TextOf(const TsiTexts& texts, int language);

    // Used by TsiLang.
    void Attach(TsiLang* lang);
    void Detach(TsiLang* lang);

private:
    int active_ = 1;
    std::vector<TsiLang*> langs_;
};

// The translations of one form. Components are found by name when the texts are applied,
// so entries may be added before or after the components are created.
class TsiLang {
public:
    explicit TsiLang(ui::TForm* form);
    ~TsiLang();
    TsiLang(const TsiLang&) = delete;
    TsiLang& operator=(const TsiLang&) = delete;

    // Binds to a dispatcher (nullptr unbinds) and applies its active language.
    void SetLangDispatcher(TsiLangDispatcher* dispatcher);
    TsiLangDispatcher* LangDispatcher() const { return dispatcher_; }
    int ActiveLanguage() const { return active_; }

    // The caption (or text, or title) of a component; an empty name stands for the form.
    void AddCaption(const QString& component, const TsiTexts& texts);
    void AddHint(const QString& component, const TsiTexts& texts);
    void AddMessage(const QString& id, const TsiTexts& texts);

    // A message in the active language; the id itself when there is no such message.
    QString GetTextOrDefault(const QString& id) const;

    // Puts the texts of `language` on the form's components.
    void Apply(int language);

private:
    enum class Property { Caption, Hint };
    struct Entry {
        QString component;
        Property property;
        TsiTexts texts;
    };
    struct Message {
        QString id;
        TsiTexts texts;
    };
    void applyEntry(const Entry& e, int language);

    QPointer<ui::TForm> form_;
    TsiLangDispatcher* dispatcher_ = nullptr;
    int active_ = 1;
    std::vector<Entry> entries_;
    std::vector<Message> messages_;
};
