#pragma once
// Data-aware controls: each shows one field of the current record of a data set (through a
// TDataSource and a DataField) and writes it back. Typing puts the data set into edit state;
// the typed value reaches the field when the user leaves the control (before the control's
// OnExit runs), or when code clears the form's ActiveControl. Check boxes and lookup combos
// write at once.
#include "platform/ui/Controls.h"
#include "platform/ui/DataLink.h"

namespace ui {

class TDBEdit : public TEdit {
public:
    TDBEdit(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBEdit"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::TField* Field() const { return link_.Field(); }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool ro);
    // The text differs from the field (typed, not yet written).
    bool Modified() const { return modified_; }

    void UpdateData() override;
    // Puts the field's value back into the control, dropping what was typed.
    void Reset();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void applyState();
    TFieldDataLink link_;
    bool readOnly_ = false;
    bool modified_ = false;
    bool loading_ = false;
};

class TDBMemo : public TMemo {
public:
    TDBMemo(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBMemo"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::TField* Field() const { return link_.Field(); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool ro);
    bool Modified() const { return modified_; }

    void UpdateData() override;

private:
    void load();
    void applyState();
    TFieldDataLink link_;
    bool readOnly_ = false;
    bool modified_ = false;
    bool loading_ = false;
};

class TDBCheckBox : public TCheckBox {
public:
    TDBCheckBox(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TDBCheckBox"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::TField* Field() const { return link_.Field(); }
    bool ReadOnly = false;

    // The texts stored for ticked and not ticked ("S"/"N", "1"/"0"); several accepted values
    // may be given separated by ";" (the first is written). A boolean field ignores them.
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    void Reload() { load(); }

private:
    void load();
    void userToggled();
    TFieldDataLink link_;
};

// The field's display text, read-only.
class TDBText : public TLabel {
public:
    TDBText(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBText"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }

private:
    void load();
    TFieldDataLink link_;
};

// A choice from the rows of another data set (ListSource): shows ListField, stores KeyField
// into DataField.
class TDBLookupComboBox : public TWinControlT<QComboBox> {
public:
    TDBLookupComboBox(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBLookupComboBox"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::TDataSource* ListSource() const { return list_.DataSource(); }
    void SetListSource(db::TDataSource* ds);
    QString KeyField() const { return keyField_; }
    void SetKeyField(const QString& name);
    QString ListField() const { return listField_; }
    void SetListField(const QString& name);
    bool ReadOnly = false;

    // Without a DataField the combo is a plain key chooser: the user's choice (or
    // SetKeyValue) is its key, kept while the list is read again.
    base::Variant KeyValue() const;
    void SetKeyValue(const base::Variant& key);  // selects the row; writes nothing
    QString Text() const { return currentText(); }
    // Reads the list rows again (after the list's data set changed in place).
    void RefreshList();

private:
    void loadList();
    void load();
    void userSelected(int index);
    TFieldDataLink link_;
    TFieldDataLink list_;
    QString keyField_;
    QString listField_;
    base::Variant chosenKey_;  // the key of an unbound combo (no DataField)
    std::vector<base::Variant> keys_;
    bool loading_ = false;
};

class TDBDateEdit : public TDateEdit {
public:
    TDBDateEdit(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBDateEdit"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::TField* Field() const { return link_.Field(); }
    bool Modified() const { return modified_; }

    void UpdateData() override;

private:
    void load();
    TFieldDataLink link_;
    bool modified_ = false;
    bool loading_ = false;
};

}  // namespace ui
