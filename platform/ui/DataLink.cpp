#include "platform/ui/DataLink.h"

namespace ui {

using db::TDataSetState;

TFieldDataLink::TFieldDataLink(std::function<void()> onChange, std::function<void()> onState)
    : onChange_(std::move(onChange)), onState_(std::move(onState)), alive_(std::make_shared<bool>(true)) {}

TFieldDataLink::~TFieldDataLink() { *alive_ = false; }

void TFieldDataLink::SetDataSource(db::TDataSource* ds) {
    if (ds == dataSource_) return;
    if (dataSource_) {
        dataSource_->RemoveListener(dataListener_);
        dataSource_->RemoveListener(stateListener_);
    }
    dataSource_ = ds;
    dataListener_ = stateListener_ = 0;
    if (ds) {
        std::weak_ptr<bool> alive = alive_;
        dataListener_ = ds->AddDataChangeListener([this, alive](db::TDataSource*, const db::TField* field) {
            auto a = alive.lock();
            if (!a || !*a || inEdit_ || ReadingRows()) return;
            // A link without a field (grids, lists) follows every field of the record.
            if (field && !fieldName_.isEmpty() && field != Field()) return;
            if (onChange_) onChange_();
        });
        stateListener_ = ds->AddStateChangeListener([this, alive](db::TDataSource*) {
            auto a = alive.lock();
            if (!a || !*a || inEdit_ || ReadingRows()) return;
            if (onState_) onState_();
        });
    }
    if (onState_) onState_();
    if (onChange_) onChange_();
}

void TFieldDataLink::SetFieldName(const QString& name) {
    fieldName_ = name;
    if (onState_) onState_();
    if (onChange_) onChange_();
}

bool TFieldDataLink::Active() const {
    db::TDataSet* ds = DataSet();
    return ds && ds->Active();
}

db::TField* TFieldDataLink::Field() const {
    if (!Active() || fieldName_.isEmpty()) return nullptr;
    return DataSet()->FindField(fieldName_);
}

bool TFieldDataLink::Editing() const {
    db::TDataSet* ds = DataSet();
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

bool TFieldDataLink::CanModify() const {
    db::TField* f = Field();
    return f && !f->ReadOnly && dataSource_->Enabled;
}

bool TFieldDataLink::Edit() {
    if (!CanModify()) return false;
    if (Editing()) return true;
    inEdit_ = true;
    try {
        DataSet()->Edit();
    } catch (...) {
        inEdit_ = false;
        throw;
    }
    inEdit_ = false;
    return Editing();
}

// ------------------------------------------------------------------ rows

static int readingDepth = 0;

bool ReadingRows() { return readingDepth > 0; }

DataSetRows ReadRows(db::TDataSet* ds) {
    DataSetRows rows;
    if (!ds || !ds->Active() || ds->State() != TDataSetState::dsBrowse) return rows;
    int keep = ds->RecNo();
    auto beforeScroll = std::move(ds->BeforeScroll);
    auto afterScroll = std::move(ds->AfterScroll);
    ds->BeforeScroll = nullptr;
    ds->AfterScroll = nullptr;
    ++readingDepth;
    ds->DisableControls();
    auto restore = [&] {
        if (keep > 0) ds->SetRecNo(keep);
        ds->EnableControls();
        --readingDepth;
        ds->BeforeScroll = std::move(beforeScroll);
        ds->AfterScroll = std::move(afterScroll);
    };
    try {
        int n = ds->FieldCount();
        rows.bookmarks.reserve(ds->RecordCount());
        rows.values.reserve(ds->RecordCount());
        for (ds->First(); !ds->Eof(); ds->Next()) {
            rows.bookmarks.push_back(ds->GetBookmark());
            std::vector<base::Variant> v;
            v.reserve(n);
            for (int i = 0; i < n; ++i) v.push_back(ds->CurrentValue(i));
            rows.values.push_back(std::move(v));
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return rows;
}

}  // namespace ui
