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
    // `onUpdateData` runs when the data set is about to post, so a control writes what was
    // typed but not yet left.
    TFieldDataLink(std::function<void()> onChange, std::function<void()> onState = nullptr,
                   std::function<void()> onUpdateData = nullptr);
    ~TFieldDataLink();
    TFieldDataLink(const TFieldDataLink&) = delete;
    TFieldDataLink& operator=(const TFieldDataLink&) = delete;

    // A control that keeps the data set's rows (a grid) follows single rows coming and going
    // (db::TDataSource::AddRowListener). Set before the data source.
    using RowChange = std::function<void(db::TDataSource::TRowChange change, int recNo, db::TBookmark bookmark)>;
    void SetOnRowChange(RowChange onRow) { onRow_ = std::move(onRow); }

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
    std::function<void()> onUpdateData_;
    RowChange onRow_;
    void detach();
    db::TDataSource* dataSource_ = nullptr;
    QString fieldName_;
    // Guards the listeners while a notification is running when the control goes away.
    std::shared_ptr<bool> alive_;
    int dataListener_ = 0;
    int stateListener_ = 0;
    int updateListener_ = 0;
    int destroyListener_ = 0;
    int rowListener_ = 0;
    bool inEdit_ = false;
};

// Every visible row of a data set, read without moving its cursor. Only in browse state (an
// inserted row is not among the rows until it is posted).
struct DataSetRows {
    std::vector<db::TBookmark> bookmarks;
    std::vector<std::vector<base::Variant>> values;  // by row, then field index
};
DataSetRows ReadRows(db::TDataSet* dataSet);
// Only the given fields, in that order: values[row][k] is field fields[k].
DataSetRows ReadRows(db::TDataSet* dataSet, const std::vector<int>& fields);

}  // namespace ui
