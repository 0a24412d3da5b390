#pragma once
// The link of a data-aware control to one field of a data set through a TDataSource, and the
// reading of a data set's rows for lists and grids.
#include "platform/db/DataSource.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class TFieldDataLink {
public:
    // `onChange` runs when the record or this field changed (not for changes the link made by
    // putting the data set into edit state); `onState` when the data set's state changed.
    TFieldDataLink(std::function<void()> onChange, std::function<void()> onState = nullptr);
    ~TFieldDataLink();
    TFieldDataLink(const TFieldDataLink&) = delete;
    TFieldDataLink& operator=(const TFieldDataLink&) = delete;

    db::TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(db::TDataSource* ds);
    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);

    db::TDataSet* DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }
    bool Active() const;
    // The field of the current data set, or nullptr (no data set, closed, no such field).
    db::TField* Field() const;
    bool Editing() const;
    bool CanModify() const;
    // Puts the data set into edit state when it is browsing; false when it cannot be edited.
    bool Edit();

private:
    std::function<void()> onChange_;
    std::function<void()> onState_;
    db::TDataSource* dataSource_ = nullptr;
    QString fieldName_;
    // Listeners stay behind in a data source that outlives the control; the flag makes them
    // do nothing once the control is gone (the data source has no notice of its own death to
    // tell us when removing them is safe).
    std::shared_ptr<bool> alive_;
    int dataListener_ = 0;
    int stateListener_ = 0;
    bool inEdit_ = false;
};

// Every visible row of a data set, read without leaving a trace: the scroll events are
// silenced, the controls disabled, and the current record restored. Only in browse state (in
// edit or insert state moving would post the record).
struct DataSetRows {
    std::vector<db::TBookmark> bookmarks;
    std::vector<std::vector<base::Variant>> values;  // by row, then field index
};
DataSetRows ReadRows(db::TDataSet* dataSet);
// True while ReadRows moves through a data set (its notifications mean nothing then).
bool ReadingRows();

}  // namespace ui
