/*
 * Ties a radio group to one dataset field in both directions: load() selects the button whose
 * entry in Values equals the stored text, clicked() writes the chosen button's entry, and loading_
 * keeps the first from acting as the second.
 */
#include "module/orders/editor/ProdutoControles.h"

#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"

namespace produto {

TDBRadioGroup::TDBRadioGroup(QWidget* parent, const QString& name, const QString& caption)
    : ui::TRadioGroup(parent, name, caption), link_([this] { load(); }) {
    OnClick = [this](ui::TObject*) { clicked(); };
}

void TDBRadioGroup::load() {
    db::TField* f = link_.Field();
    const QString valor = f && !f->IsNull() ? f->AsString() : QString();
    loading_ = true;
    SetItemIndex(int(Values.indexOf(valor)));
    loading_ = false;
}

void TDBRadioGroup::clicked() {
    if (loading_) return;
    const int i = ItemIndex();
    db::TField* f = link_.Field();
    if (f && i >= 0 && i < Values.size()) {
        // A refused edit shows the stored choice again before aborting, so OnChange does not run.
        if (ReadOnly || !link_.Edit()) {
            load();
            throw base::EAbort();
        }
        if (f->AsString() != Values[i]) f->SetAsString(Values[i]);
    }
    if (OnChange) OnChange(this);
}

}  // namespace produto
