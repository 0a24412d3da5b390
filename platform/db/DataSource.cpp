#include "platform/db/DataSource.h"

#include <algorithm>

namespace db {

TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->DetachDataSource(this);
    auto copy = destroyListeners_;
    for (auto& [id, l] : copy) l(this);
}

void TDataSource::SetDataSet(TDataSet* ds) {
    if (dataSet_ == ds) return;
    if (dataSet_) dataSet_->DetachDataSource(this);
    dataSet_ = ds;
    if (dataSet_) dataSet_->AttachDataSource(this);
    StateChanged();
    DataChanged(nullptr);
}

TDataSetState TDataSource::State() const {
    return dataSet_ ? dataSet_->State() : TDataSetState::dsInactive;
}

int TDataSource::AddDataChangeListener(Listener l) {
    dataListeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

int TDataSource::AddStateChangeListener(std::function<void(TDataSource*)> l) {
    stateListeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

int TDataSource::AddUpdateDataListener(std::function<void(TDataSource*)> l) {
    updateListeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

int TDataSource::AddDestroyListener(std::function<void(TDataSource*)> l) {
    destroyListeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

int TDataSource::AddRowListener(RowListener l) {
    rowListeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

void TDataSource::RowChanged(TRowChange change, int recNo, TBookmark bookmark) {
    if (!Enabled) return;
    auto copy = rowListeners_;
    for (auto& [id, l] : copy) l(this, change, recNo, bookmark);
}

void TDataSource::UpdateData() {
    auto copy = updateListeners_;
    for (auto& [id, l] : copy) l(this);
    if (OnUpdateData) OnUpdateData(this);
}

void TDataSource::RemoveListener(int id) {
    auto pred = [id](const auto& p) { return p.first == id; };
    updateListeners_.erase(std::remove_if(updateListeners_.begin(), updateListeners_.end(), pred), updateListeners_.end());
    destroyListeners_.erase(std::remove_if(destroyListeners_.begin(), destroyListeners_.end(), pred), destroyListeners_.end());
    dataListeners_.erase(std::remove_if(dataListeners_.begin(), dataListeners_.end(), pred), dataListeners_.end());
    stateListeners_.erase(std::remove_if(stateListeners_.begin(), stateListeners_.end(), pred), stateListeners_.end());
    rowListeners_.erase(std::remove_if(rowListeners_.begin(), rowListeners_.end(), pred), rowListeners_.end());
}

void TDataSource::DataChanged(const TField* field) {
    if (!Enabled) return;
    auto copy = dataListeners_;
    for (auto& [id, l] : copy) l(this, field);
    if (OnDataChange) OnDataChange(this, field);
}

void TDataSource::StateChanged() {
    if (!Enabled) return;
    auto copy = stateListeners_;
    for (auto& [id, l] : copy) l(this);
    if (OnStateChange) OnStateChange(this);
}

}  // namespace db
