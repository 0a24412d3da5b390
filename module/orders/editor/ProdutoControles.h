#pragma once
// The item editor's data-aware radio group: one field of the item, each button standing for
// one stored value ("U"/"P", "L"/"B"). A click writes the field first, then runs OnChange; a
// change of the record or field only shows the stored value.
#include "platform/ui/Controls.h"
#include "platform/ui/DataLink.h"

namespace produto {

class TDBRadioGroup : public ui::TRadioGroup {
public:
    TDBRadioGroup(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TDBRadioGroup"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::TField* Field() const { return link_.Field(); }
    // The stored value of each item, in item order.
    QStringList Values;
    bool ReadOnly = false;
    // After a click has written the field.
    ui::TNotifyEvent OnChange;
    // Shows the field's value again.
    void Reload() { load(); }

private:
    void load();
    void clicked();
    ui::TFieldDataLink link_;
    bool loading_ = false;
};

}  // namespace produto
