#include "platform/ui/DBControls.h"

#include "platform/ui/Application.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace ui {

using db::TFieldType;

namespace {
bool isTextField(const db::TField* f) {
    return f->DataType() == TFieldType::ftString || f->DataType() == TFieldType::ftMemo;
}

// Writes typed text into a field: an empty text empties a field that is not text.
void writeText(db::TField* f, const QString& text) {
    if (text.isEmpty() && !isTextField(f)) f->Clear();
    else f->SetAsString(text);
}

bool matchesValue(const QString& value, const QString& accepted) {
    for (const QString& v : accepted.split(QLatin1Char(';')))
        if (v.compare(value, Qt::CaseInsensitive) == 0) return true;
    return false;
}
}  // namespace

// ------------------------------------------------------------------ TDBEdit

TDBEdit::TDBEdit(QWidget* parent, const QString& name)
    : TEdit(parent, name), link_([this] { load(); }, [this] { applyState(); }, [this] { UpdateData(); }) {
    QObject::connect(this, &QLineEdit::textEdited, this, [this] {
        if (loading_ || modified_) return;
        bool ok = Dispatch(this, [this] {
            if (!link_.Edit()) throw base::EAbort();
        });
        if (!ok) {
            load();
            return;
        }
        modified_ = true;
    });
    applyState();
}

void TDBEdit::SetReadOnly(bool ro) {
    readOnly_ = ro;
    applyState();
}

void TDBEdit::applyState() {
    db::TField* f = link_.Field();
    QLineEdit::setReadOnly(readOnly_ || !link_.CanModify());
    if (f && f->DataType() == TFieldType::ftString && f->Size() > 0 && MaxLength() == 0) setMaxLength(f->Size());
}

void TDBEdit::load() {
    loading_ = true;
    db::TField* f = link_.Field();
    QString t;
    if (f) t = hasFocus() ? f->AsString() : f->DisplayText();
    if (t != text()) setText(t);
    setModified(false);
    modified_ = false;
    loading_ = false;
    applyState();
}

void TDBEdit::Reset() { load(); }

void TDBEdit::UpdateData() {
    if (!modified_) return;
    db::TField* f = link_.Field();
    if (!f) {
        modified_ = false;
        return;
    }
    if (!link_.Editing()) link_.Edit();
    writeText(f, text());
    load();
}

void TDBEdit::focusInEvent(QFocusEvent* event) {
    TEdit::focusInEvent(event);
    if (!modified_) load();
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
    TEdit::focusOutEvent(event);
    if (!modified_) load();
}

void TDBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && modified_) {
        Reset();
        selectAll();
        event->accept();
        return;
    }
    TEdit::keyPressEvent(event);
}

// ------------------------------------------------------------------ TDBMemo

TDBMemo::TDBMemo(QWidget* parent, const QString& name)
    : TMemo(parent, name), link_([this] { load(); }, [this] { applyState(); }, [this] { UpdateData(); }) {
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_ || modified_) return;
        bool ok = Dispatch(this, [this] {
            if (!link_.Edit()) throw base::EAbort();
        });
        if (!ok) {
            load();
            return;
        }
        modified_ = true;
    });
    applyState();
}

void TDBMemo::SetReadOnly(bool ro) {
    readOnly_ = ro;
    applyState();
}

void TDBMemo::applyState() { QPlainTextEdit::setReadOnly(readOnly_ || !link_.CanModify()); }

void TDBMemo::load() {
    loading_ = true;
    db::TField* f = link_.Field();
    QString t = f ? f->AsString() : QString();
    if (t != toPlainText()) setPlainText(t);
    modified_ = false;
    loading_ = false;
    applyState();
}

void TDBMemo::UpdateData() {
    if (!modified_) return;
    db::TField* f = link_.Field();
    if (!f) {
        modified_ = false;
        return;
    }
    if (!link_.Editing()) link_.Edit();
    writeText(f, toPlainText());
    load();
}

// ------------------------------------------------------------------ TDBCheckBox

TDBCheckBox::TDBCheckBox(QWidget* parent, const QString& name, const QString& caption)
    : TCheckBox(parent, name, caption), link_([this] { load(); }) {
    // The field is written before OnClick runs, so the handler sees the new value.
    QObject::disconnect(this, &QCheckBox::clicked, nullptr, nullptr);
    QObject::connect(this, &QCheckBox::clicked, this, [this] { userToggled(); });
}

void TDBCheckBox::load() {
    db::TField* f = link_.Field();
    bool checked = false;
    if (f && !f->IsNull()) {
        if (f->DataType() == TFieldType::ftBoolean) checked = f->AsBoolean();
        else checked = matchesValue(f->AsString(), ValueChecked);
    }
    const QSignalBlocker block(this);
    setChecked(checked);
}

void TDBCheckBox::userToggled() {
    bool ok = Dispatch(this, [this] {
        db::TField* f = link_.Field();
        if (ReadOnly || !f || !link_.Edit()) throw base::EAbort();
        if (f->DataType() == TFieldType::ftBoolean) f->SetAsBoolean(isChecked());
        else f->SetAsString((isChecked() ? ValueChecked : ValueUnchecked).split(QLatin1Char(';')).first());
    });
    if (!ok) {
        load();
        return;
    }
    Dispatch(this, [this] {
        if (OnClick) RunWithModalCheck([this] { OnClick(this); });
    });
}

// ------------------------------------------------------------------ TDBText

TDBText::TDBText(QWidget* parent, const QString& name) : TLabel(parent, name), link_([this] { load(); }) {}

void TDBText::load() {
    db::TField* f = link_.Field();
    setText(f ? f->DisplayText() : QString());
}

// ------------------------------------------------------------------ TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent, const QString& name)
    : TWinControlT(parent, name, clWindow), link_([this] { load(); }), list_([this] { loadList(); }) {
    setEditable(false);
    QObject::connect(this, &QComboBox::activated, this, [this](int index) { userSelected(index); });
}

void TDBLookupComboBox::SetListSource(db::TDataSource* ds) { list_.SetDataSource(ds); }
void TDBLookupComboBox::SetKeyField(const QString& name) {
    keyField_ = name;
    loadList();
}
void TDBLookupComboBox::SetListField(const QString& name) {
    listField_ = name;
    loadList();
}
void TDBLookupComboBox::RefreshList() { loadList(); }

void TDBLookupComboBox::loadList() {
    db::TDataSet* ds = list_.DataSet();
    loading_ = true;
    clear();
    keys_.clear();
    if (ds && ds->Active() && !keyField_.isEmpty() && ds->State() == db::TDataSetState::dsBrowse) {
        db::TField* key = ds->FindField(keyField_);
        db::TField* shown = ds->FindField(listField_.isEmpty() ? keyField_ : listField_);
        if (key && shown) {
            DataSetRows rows = ReadRows(ds);
            for (const auto& row : rows.values) {
                keys_.push_back(row[key->Index()]);
                addItem(row[shown->Index()].toString());
            }
        }
    }
    loading_ = false;
    load();
}

void TDBLookupComboBox::load() {
    if (loading_) return;
    db::TField* f = link_.Field();
    // Without a data field the combo keeps the key chosen last.
    const bool unbound = link_.FieldName().isEmpty();
    const base::Variant key = unbound ? chosenKey_ : f && !f->IsNull() ? f->Value() : base::Variant();
    int index = -1;
    if (!key.isNull())
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) {
                index = int(i);
                break;
            }
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

base::Variant TDBLookupComboBox::KeyValue() const {
    int i = currentIndex();
    return i >= 0 && i < int(keys_.size()) ? keys_[i] : base::Variant();
}

void TDBLookupComboBox::SetKeyValue(const base::Variant& key) {
    int index = -1;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) index = int(i);
    chosenKey_ = index >= 0 ? key : base::Variant();
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

void TDBLookupComboBox::userSelected(int index) {
    if (link_.FieldName().isEmpty()) {
        // Unbound: the choice is the combo's own key (a read-only one keeps the last).
        if (ReadOnly || index < 0 || index >= int(keys_.size())) {
            load();
            return;
        }
        chosenKey_ = keys_[index];
        Dispatch(this, [this] { Click(); });
        return;
    }
    bool ok = Dispatch(this, [this, index] {
        db::TField* f = link_.Field();
        if (ReadOnly || !f || index < 0 || index >= int(keys_.size()) || !link_.Edit()) throw base::EAbort();
        f->SetValue(keys_[index]);
    });
    if (!ok) {
        load();
        return;
    }
    Dispatch(this, [this] { Click(); });
}

// ------------------------------------------------------------------ TDBDateEdit

TDBDateEdit::TDBDateEdit(QWidget* parent, const QString& name)
    : TDateEdit(parent, name), link_([this] { load(); }, nullptr, [this] { UpdateData(); }) {
    QObject::connect(this, &QDateEdit::dateChanged, this, [this] {
        if (loading_ || settingByCode_ || modified_) return;
        bool ok = Dispatch(this, [this] {
            if (!link_.Edit()) throw base::EAbort();
        });
        if (!ok) {
            load();
            return;
        }
        modified_ = true;
    });
}

void TDBDateEdit::load() {
    loading_ = true;
    db::TField* f = link_.Field();
    SetDate(f && !f->IsNull() ? f->AsDateTime() : 0);
    modified_ = false;
    loading_ = false;
    setReadOnly(!link_.CanModify());
}

void TDBDateEdit::UpdateData() {
    if (!modified_) return;
    db::TField* f = link_.Field();
    if (!f) {
        modified_ = false;
        return;
    }
    if (!link_.Editing()) link_.Edit();
    if (IsNull()) f->Clear();
    else f->SetAsDateTime(Date());
    load();
}

}  // namespace ui
