#pragma once
// TDataSet: an in-memory cursor over rows with the classic states (inactive, browse, edit,
// insert), navigation, events, filters, bookmarks and cached updates. TQuery fills it from
// the database; the layer above (grids, data-aware controls) sees only this interface.
#include "platform/base/Exceptions.h"
#include "platform/db/Fields.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace db {

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

using TBookmark = int64_t;  // 0: none

class TDataSource;
class TDataSet;
class TUpdateSQL;
class FilterExpression;

using TDataSetNotifyEvent = std::function<void(TDataSet*)>;

class EDatabaseError;

class TDataSet {
public:
    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    QString Name;  // component name

    // --- state and opening
    TDataSetState State() const { return state_; }
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void Open();
    void Close();
    void SetActive(bool active) { active ? Open() : Close(); }
    // Re-reads the rows, keeping the current position when it still exists.
    void Refresh();

    // --- fields
    int FieldCount() const { return int(fields_.size()); }
    TField* Fields(int index) const { return fields_.at(index).get(); }
    TField* FieldByName(const QString& name) const;  // throws "Field 'X' not found" (no case)
    TField* FindField(const QString& name) const;
    // Field names written in code ("VALOR"): looked up without building a QString.
    TField* FieldByName(const char* name) const;
    TField* FindField(const char* name) const;
    QStringList FieldNames() const;
    std::vector<TFieldDef>& FieldDefs() { return fieldDefs_; }  // persistent definitions

    // --- navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const;  // 1-based, 0 when empty
    void SetRecNo(int recNo);
    // Finds the first record whose fields (names separated by ';') equal the values.
    bool Locate(const QString& keyFields, const std::vector<Variant>& values, TLocateOptions options = 0);
    bool Locate(const QString& keyField, const Variant& value, TLocateOptions options = 0) {
        return Locate(keyField, std::vector<Variant>{value}, options);
    }
    // The value of a field in visible row `recNo` (1-based) without moving the cursor, as
    // lists and grids read rows; the edit buffer is not consulted.
    Variant RowValue(int recNo, int fieldIndex) const;
    TBookmark RowBookmark(int recNo) const;
    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark bookmark);  // throws when the record no longer exists
    bool BookmarkValid(TBookmark bookmark) const;

    // --- editing
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return modified_; }

    // --- controls
    void DisableControls() { ++disableCount_; }
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // --- filters: "IMPRESSO = 0", "A = 'X' AND (B > 1 OR C IS NULL)"
    QString Filter;
    bool Filtered = false;
    void SetFilter(const QString& filter);
    void SetFiltered(bool filtered);
    std::function<void(TDataSet*, bool& accept)> OnFilterRecord;

    // --- cached updates
    bool CachedUpdates = false;
    TUpdateSQL* UpdateObject = nullptr;
    bool UpdatesPending() const;
    // Writes inserted, modified and deleted rows in record order through UpdateObject,
    // inside the caller's transaction. On failure the rows stay pending.
    void ApplyUpdates();
    void CommitUpdates();   // the applied rows become the new originals
    void CancelUpdates();   // every pending change is undone
    void RevertRecord();    // undoes the pending change of the current row
    TUpdateStatus UpdateStatus() const;

    // --- events (an exception in a Before event cancels that step)
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit, BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh;

    // --- data sources linked to this data set (controls, detail queries)
    void AttachDataSource(TDataSource* ds);
    void DetachDataSource(TDataSource* ds);

    // --- used by fields and by subclasses
    Variant CurrentValue(int fieldIndex) const;
    Variant CurrentOldValue(int fieldIndex) const;
    bool CurrentBlobModified(int fieldIndex) const;
    void WriteFieldValue(int fieldIndex, const Variant& value);  // state checked by TField

protected:
    struct Row {
        std::vector<Variant> values;
        // The values as fetched or last applied; empty while they equal `values` (most rows
        // are only read, so they carry no second copy).
        std::vector<Variant> original;
        std::vector<bool> blobModified;  // empty: no blob written
        TUpdateStatus status = TUpdateStatus::usUnmodified;
        TBookmark id = 0;
        const std::vector<Variant>& originals() const { return original.empty() ? values : original; }
        bool blobWritten(size_t i) const { return i < blobModified.size() && blobModified[i]; }
        void keepOriginals() { if (original.empty()) original = values; }
        void originalsAreCurrent() { original.clear(); blobModified.clear(); }
    };
    struct ColumnInfo {
        QString name;
        TFieldType type = TFieldType::ftUnknown;
        int size = 0;
    };

    // Subclasses fetch the rows (TQuery runs its SQL); called by Open and Refresh.
    virtual void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) = 0;
    // Writes one cached change (TQuery: through the update object). Default: in memory only.
    virtual void ApplyRow(TUpdateKind kind, const std::vector<Variant>& values, const std::vector<Variant>& original);
    // Post/Delete of a data set without cached updates: written at once.
    virtual bool WritesImmediately() const { return false; }
    virtual void InternalClose() {}

    void NotifyDataChange(const TField* field = nullptr);
    void NotifyStateChange();
    void SetStateValue(TDataSetState s);
    void CheckActive() const;
    void CheckBrowseMode();  // posts an edit in progress (classic behaviour before navigation)

private:
    void rebuildVisible();
    bool rowPassesFilter(const Row& row, const FilterExpression* expr);
    void scrollTo(int visibleIndex);
    Row* currentRow() const;
    void applyDefaultsForFieldDefs(std::vector<ColumnInfo>& columns, const std::vector<std::vector<Variant>>& rows);
    void doOpen(bool keepPosition);

    TDataSetState state_ = TDataSetState::dsInactive;
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<TFieldDef> fieldDefs_;
    std::deque<Row> store_;                       // the rows' storage: stable addresses
    std::vector<Row*> rows_;                      // all rows in order, deleted ones included
    std::vector<Row*> visible_;                   // rows shown (not deleted, filter passed)
    int cur_ = -1;                                // index into visible_
    bool eof_ = true, bof_ = true;
    std::vector<Variant> buffer_;                 // edit/insert buffer
    std::vector<bool> bufferBlobModified_;
    bool modified_ = false;
    int insertAt_ = -1;                           // visible index where an inserted row goes
    TBookmark nextId_ = 1;
    int disableCount_ = 0;
    bool pendingDataChange_ = false;
    std::vector<TDataSource*> dataSources_;
    Row* filterRow_ = nullptr;                    // row being judged by OnFilterRecord
};

}  // namespace db
