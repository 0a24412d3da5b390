#include "module/framework/LangDispatcher.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <QAbstractButton>
#include <QGroupBox>

#include <algorithm>

// ------------------------------------------------------------------ TsiLangDispatcher

TsiLangDispatcher::TsiLangDispatcher(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

TsiLangDispatcher::~TsiLangDispatcher() {
    // The forms may outlive the data module (LibExit frees it last but one); they keep
    // their current texts.
    for (TsiLang* l : std::vector<TsiLang*>(langs_)) l->SetLangDispatcher(nullptr);
}

QStringList TsiLangDispatcher::LangNames() const {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

QString TsiLangDispatcher::ActiveLanguageName() const { return LangNames().value(active_ - 1); }

bool TsiLangDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > NumLanguages) return false;
    active_ = language;
    for (TsiLang* l : std::vector<TsiLang*>(langs_)) l->Apply(language);
    return true;
}

QString TsiLangDispatcher::TextOf(const TsiTexts& texts, int language) {
    if (language < 1 || language > NumLanguages) language = 1;
    const QString& t = texts[std::size_t(language - 1)];
    return t.isEmpty() ? texts[0] : t;
}

QString TsiLangDispatcher::Text(const TsiTexts& texts) const { return TextOf(texts, active_); }

void TsiLangDispatcher::Attach(TsiLang* lang) {
    if (std::find(langs_.begin(), langs_.end(), lang) == langs_.end()) langs_.push_back(lang);
}

void TsiLangDispatcher::Detach(TsiLang* lang) {
    langs_.erase(std::remove(langs_.begin(), langs_.end(), lang), langs_.end());
}

// ------------------------------------------------------------------ TsiLang

TsiLang::TsiLang(ui::TForm* form) : form_(form) {}

TsiLang::~TsiLang() {
    if (dispatcher_) dispatcher_->Detach(this);
}

void TsiLang::SetLangDispatcher(TsiLangDispatcher* dispatcher) {
    if (dispatcher_ == dispatcher) return;
    if (dispatcher_) dispatcher_->Detach(this);
    dispatcher_ = dispatcher;
    if (dispatcher_) {
        dispatcher_->Attach(this);
        Apply(dispatcher_->ActiveLanguage());
    }
}

void TsiLang::AddCaption(const QString& component, const TsiTexts& texts) {
    entries_.push_back({component, Property::Caption, texts});
    if (active_ != 1) applyEntry(entries_.back(), active_);
}

void TsiLang::AddHint(const QString& component, const TsiTexts& texts) {
    entries_.push_back({component, Property::Hint, texts});
    if (active_ != 1) applyEntry(entries_.back(), active_);
}

void TsiLang::AddMessage(const QString& id, const TsiTexts& texts) { messages_.push_back({id, texts}); }

QString TsiLang::GetTextOrDefault(const QString& id) const {
    for (const Message& m : messages_)
        if (m.id == id) return TsiLangDispatcher::TextOf(m.texts, active_);
    return id;
}

void TsiLang::Apply(int language) {
    active_ = language;
    for (const Entry& e : entries_) applyEntry(e, language);
}

void TsiLang::applyEntry(const Entry& e, int language) {
    if (!form_) return;
    const QString text = TsiLangDispatcher::TextOf(e.texts, language);
    QObject* target = form_;
    if (!e.component.isEmpty()) {
        ui::TComponent* c = form_->FindComponent(e.component);
        if (!c) return;  // not created (yet); applied again on the next switch
        target = c->Object();
    }
    if (e.property == Property::Hint) {
        if (auto* item = dynamic_cast<ui::TMenuItem*>(target))
            item->SetHint(text);
        else if (auto* control = dynamic_cast<ui::TControl*>(target))
            control->SetHint(text);
        return;
    }
    // The first class that matches decides where a caption goes.
    if (auto* form = dynamic_cast<ui::TForm*>(target))
        form->SetCaption(text);
    else if (auto* label = dynamic_cast<ui::TLabel*>(target))
        label->SetCaption(text);
    else if (auto* panel = dynamic_cast<ui::TPanel*>(target))
        panel->SetCaption(text);
    else if (auto* sheet = dynamic_cast<ui::TTabSheet*>(target))
        sheet->SetCaption(text);
    else if (auto* item = dynamic_cast<ui::TMenuItem*>(target))
        item->SetCaption(text);
    else if (auto* button = dynamic_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* group = dynamic_cast<QGroupBox*>(target))
        group->setTitle(text);
    else
        target->setProperty("text", text);
}
