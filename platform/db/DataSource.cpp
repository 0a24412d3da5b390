#include "platform/db/DataSource.h"

#include <algorithm>

namespace db {

template <class F, class... Args>
void TDataSource::notify(Listeners<F>& listeners, Args... args) {
    struct Depth {
        TDataSource* ds;
        explicit Depth(TDataSource* d) : ds(d) { ++ds->notifying_; }
        ~Depth() {
            if (--ds->notifying_ == 0 && ds->removedWhileNotifying_) ds->compact();
        }
    } depth(this);
    // By index: the vector may grow while a listener runs; each callable stays where it is.
    const size_t n = listeners.size();
    for (size_t i = 0; i < n; ++i) {
        if (listeners[i].first == 0) continue;
        F* l = listeners[i].second.get();
        (*l)(this, args...);
    }
}

void TDataSource::compact() {
    removedWhileNotifying_ = false;
    auto gone = [](const auto& p) { return p.first == 0; };
    auto erase = [&](auto& v) { v.erase(std::remove_if(v.begin(), v.end(), gone), v.end()); };
    erase(dataListeners_);
    erase(stateListeners_);
    erase(updateListeners_);
    erase(destroyListeners_);
    erase(rowListeners_);
}

TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->DetachDataSource(this);
    notify(destroyListeners_);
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
    dataListeners_.emplace_back(nextId_, std::make_unique<std::remove_reference_t<decltype(l)>>(std::move(l)));
    return nextId_++;
}

int TDataSource::AddStateChangeListener(std::function<void(TDataSource*)> l) {
    stateListeners_.emplace_back(nextId_, std::make_unique<std::remove_reference_t<decltype(l)>>(std::move(l)));
    return nextId_++;
}

int TDataSource::AddUpdateDataListener(std::function<void(TDataSource*)> l) {
    updateListeners_.emplace_back(nextId_, std::make_unique<std::remove_reference_t<decltype(l)>>(std::move(l)));
    return nextId_++;
}

int TDataSource::AddDestroyListener(std::function<void(TDataSource*)> l) {
    destroyListeners_.emplace_back(nextId_, std::make_unique<std::remove_reference_t<decltype(l)>>(std::move(l)));
    return nextId_++;
}

int TDataSource::AddRowListener(RowListener l) {
    rowListeners_.emplace_back(nextId_, std::make_unique<std::remove_reference_t<decltype(l)>>(std::move(l)));
    return nextId_++;
}

void TDataSource::RowChanged(TRowChange change, int recNo, TBookmark bookmark) {
    if (!Enabled) return;
    notify(rowListeners_, change, recNo, bookmark);
}

void TDataSource::UpdateData() {
    notify(updateListeners_);
    if (OnUpdateData) OnUpdateData(this);
}

void TDataSource::RemoveListener(int id) {
    if (id == 0) return;
    auto mark = [id](auto& v) {
        for (auto& p : v)
            if (p.first == id) p.first = 0;
    };
    mark(updateListeners_);
    mark(destroyListeners_);
    mark(dataListeners_);
    mark(stateListeners_);
    mark(rowListeners_);
    if (notifying_ > 0) removedWhileNotifying_ = true;
    else compact();
}

void TDataSource::DataChanged(const TField* field) {
    if (!Enabled) return;
    notify(dataListeners_, field);
    if (OnDataChange) OnDataChange(this, field);
}

void TDataSource::StateChanged() {
    if (!Enabled) return;
    notify(stateListeners_);
    if (OnStateChange) OnStateChange(this);
}

}  // namespace db
