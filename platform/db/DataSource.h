#pragma once
// TDataSource: the link between a data set and what shows or follows it (data-aware
// controls, detail queries).
#include "platform/db/DataSet.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace db {

class TDataSource {
public:
    TDataSource() = default;
    explicit TDataSource(TDataSet* ds) { SetDataSet(ds); }
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    QString Name;
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* ds);
    TDataSetState State() const;
    bool Enabled = true;

    // Field is nullptr when the whole record changed (scroll, open, cancel).
    std::function<void(TDataSource*, const TField*)> OnDataChange;
    std::function<void(TDataSource*)> OnStateChange;
    std::function<void(TDataSource*)> OnUpdateData;

    // Internal listeners (controls, detail data sets) in addition to the published events.
    using Listener = std::function<void(TDataSource*, const TField*)>;
    int AddDataChangeListener(Listener l);
    int AddStateChangeListener(std::function<void(TDataSource*)> l);
    // Asked before the data set posts: controls write pending text into their fields.
    int AddUpdateDataListener(std::function<void(TDataSource*)> l);
    // Told when this data source is destroyed (its listeners are gone with it).
    int AddDestroyListener(std::function<void(TDataSource*)> l);
    // Told when one row came into the visible rows (a posted insert) or left them (a delete),
    // with its 1-based position and bookmark, before the data change that follows: a control
    // that keeps the rows (a grid) updates that row alone. Not told while controls are
    // disabled; the data change at EnableControls stands for everything then.
    enum class TRowChange { Inserted, Deleted };
    using RowListener = std::function<void(TDataSource*, TRowChange, int recNo, TBookmark bookmark)>;
    int AddRowListener(RowListener l);
    void RemoveListener(int id);

    void DataChanged(const TField* field);  // called by the data set
    void StateChanged();
    void UpdateData();
    void RowChanged(TRowChange change, int recNo, TBookmark bookmark);
    void DataSetGone() { dataSet_ = nullptr; }

private:
    TDataSet* dataSet_ = nullptr;
    // Listeners may come and go while a notification runs (a control closing its form):
    // one removed then is only marked (id 0) and its callable kept until no notification
    // runs, one added then is not called by it. No copy per notification: it runs for every
    // field a loop writes.
    template <class F>
    using Listeners = std::vector<std::pair<int, std::unique_ptr<F>>>;
    template <class F, class... Args>
    void notify(Listeners<F>& listeners, Args... args);
    void compact();
    int notifying_ = 0;
    bool removedWhileNotifying_ = false;
    Listeners<Listener> dataListeners_;
    Listeners<std::function<void(TDataSource*)>> stateListeners_;
    Listeners<std::function<void(TDataSource*)>> updateListeners_;
    Listeners<std::function<void(TDataSource*)>> destroyListeners_;
    Listeners<RowListener> rowListeners_;
    int nextId_ = 1;
};

}  // namespace db
