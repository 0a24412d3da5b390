#include "platform/ui/DataLink.h"

namespace ui {

using db::TDataSetState;

TFieldDataLink::TFieldDataLink(std::function<void()> onChange, std::function<void()> onState,
                               std::function<void()> onUpdateData)
    : onChange_(std::move(onChange)), onState_(std::move(onState)), onUpdateData_(std::move(onUpdateData)),
      alive_(std::make_shared<bool>(true)) {}

TFieldDataLink::~TFieldDataLink() {
    *alive_ = false;
    detach();
}

void TFieldDataLink::detach() {
    if (!dataSource_) return;
    for (int id : {dataListener_, stateListener_, updateListener_, destroyListener_, rowListener_})
        if (id) dataSource_->RemoveListener(id);
    dataListener_ = stateListener_ = updateListener_ = destroyListener_ = rowListener_ = 0;
    dataSource_ = nullptr;
}

void TFieldDataLink::SetDataSource(db::TDataSource* ds) {
    if (ds == dataSource_) return;
    detach();
    dataSource_ = ds;
    if (ds) {
        // The data source tells us when it goes away, so we never call into it afterwards.
        destroyListener_ = ds->AddDestroyListener([this](db::TDataSource*) {
            dataListener_ = stateListener_ = updateListener_ = destroyListener_ = rowListener_ = 0;
            dataSource_ = nullptr;
        });
        if (onUpdateData_) {
            std::weak_ptr<bool> alive = alive_;
            updateListener_ = ds->AddUpdateDataListener([this, alive](db::TDataSource*) {
                auto a = alive.lock();
                if (a && *a && !inEdit_) onUpdateData_();
            });
        }
        std::weak_ptr<bool> alive = alive_;
        dataListener_ = ds->AddDataChangeListener([this, alive](db::TDataSource*, const db::TField* field) {
            auto a = alive.lock();
            if (!a || !*a || inEdit_) return;
            // A link without a field (grids, lists) follows every field of the record.
            if (field && !fieldName_.isEmpty() && field != Field()) return;
            if (onChange_) onChange_();
        });
        if (onRow_)
            rowListener_ = ds->AddRowListener(
                [this, alive](db::TDataSource*, db::TDataSource::TRowChange change, int recNo, db::TBookmark bookmark) {
                    auto a = alive.lock();
                    if (a && *a && !inEdit_) onRow_(change, recNo, bookmark);
                });
        stateListener_ = ds->AddStateChangeListener([this, alive](db::TDataSource*) {
            auto a = alive.lock();
            if (!a || !*a || inEdit_) return;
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

DataSetRows ReadRows(db::TDataSet* ds) {
    DataSetRows rows;
    if (!ds || !ds->Active() || ds->State() != TDataSetState::dsBrowse) return rows;
    const int count = ds->RecordCount();
    const int n = ds->FieldCount();
    rows.bookmarks.reserve(count);
    rows.values.reserve(count);
    for (int r = 1; r <= count; ++r) {
        rows.bookmarks.push_back(ds->RowBookmark(r));
        std::vector<base::Variant> v;
        v.reserve(n);
        for (int i = 0; i < n; ++i) v.push_back(ds->RowValue(r, i));
        rows.values.push_back(std::move(v));
    }
    return rows;
}

DataSetRows ReadRows(db::TDataSet* ds, const std::vector<int>& fields) {
    DataSetRows rows;
    if (!ds || !ds->Active() || ds->State() != TDataSetState::dsBrowse) return rows;
    const int count = ds->RecordCount();
    rows.bookmarks.reserve(count);
    rows.values.reserve(count);
    for (int r = 1; r <= count; ++r) {
        rows.bookmarks.push_back(ds->RowBookmark(r));
        std::vector<base::Variant> v;
        v.reserve(fields.size());
        for (int i : fields) v.push_back(ds->RowValue(r, i));
        rows.values.push_back(std::move(v));
    }
    return rows;
}

}  // namespace ui
