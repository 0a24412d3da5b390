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
#include <span>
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
    // Fields the screen keeps for itself (a tick in a list): with cached updates, a post that
    // changes only these leaves an unmodified row unmodified, so no update is applied for it.
    QStringList LocalFields;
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
    Variant CurrentValue(int fieldIndex) const { return CurrentValueRef(fieldIndex); }
    // The same without a copy: valid until the record or the state changes.
    const Variant& CurrentValueRef(int fieldIndex) const;
    Variant CurrentOldValue(int fieldIndex) const;
    bool CurrentBlobModified(int fieldIndex) const;
    void WriteFieldValue(int fieldIndex, Variant value);  // state checked by TField

protected:
    struct ColumnInfo {
        QString name;
        TFieldType type = TFieldType::ftUnknown;
        int size = 0;
    };

    // Subclasses fetch the rows (TQuery runs its SQL); called by Open and Refresh.
    virtual void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) = 0;
    // The same for a subclass that reads rows one at a time: it fills `columns` and hands
    // each row to FetchedRow as it is read, so the rows are stored once. The default runs
    // InternalOpen.
    virtual void InternalFetch(std::vector<ColumnInfo>& columns);
    void FetchedRow(const std::vector<Variant>& values);  // only during InternalFetch
    void FetchedRow(std::vector<Variant>&& values);
    void DiscardFetchedRows();  // a fetch that starts again
    // Writes one cached change (TQuery: through the update object). Default: in memory only.
    // `original` holds Null values for an inserted row.
    virtual void ApplyRow(TUpdateKind kind, std::span<const Variant> values, std::span<const Variant> original);
    // Post/Delete of a data set without cached updates: written at once.
    virtual bool WritesImmediately() const { return false; }
    virtual void InternalClose() {}

    void NotifyDataChange(const TField* field = nullptr);
    // One row came into (inserted) or left (deleted) the visible rows at 1-based `recNo`.
    void NotifyRowChange(bool inserted, int recNo, TBookmark bookmark);
    void NotifyStateChange();
    void SetStateValue(TDataSetState s);
    void CheckActive() const;
    void CheckBrowseMode();  // posts an edit in progress (classic behaviour before navigation)

private:
    // Insert (before the current row) and Append (after the last): the same steps.
    void BeginInsert(bool atEnd);
    // Values of the rows, a fixed number per row, in large blocks: fetching a row allocates
    // nothing of its own, and the addresses never move.
    class ValuePool {
    public:
        ValuePool() = default;
        ValuePool(ValuePool&& other) noexcept { swap(other); }
        ValuePool& operator=(ValuePool&& other) noexcept {
            ValuePool gone(std::move(*this));
            swap(other);
            return *this;
        }
        ~ValuePool() { Reset(0); }
        void Reset(size_t width);  // frees every row
        size_t Width() const { return width_; }
        // A new row: its first `n` values copied (moved) from `from`, the others Null.
        Variant* Add(const Variant* from = nullptr, size_t n = 0);
        Variant* AddMoved(Variant* from, size_t n);
    private:
        struct Block {
            Variant* data;
            size_t rows;      // rows constructed
            size_t capacity;  // rows
        };
        Variant* reserveRow();  // storage of the next row, not yet constructed
        void swap(ValuePool& other) noexcept {
            std::swap(width_, other.width_);
            blocks_.swap(other.blocks_);
        }
        size_t width_ = 0;
        std::vector<Block> blocks_;
    };
    // What a row keeps only while it differs from what was fetched or applied.
    struct RowChanges {
        // The values as fetched or last applied; empty for an inserted row (all Null).
        std::vector<Variant> original;
        std::vector<bool> blobModified;  // empty: no blob written
    };
    struct Row {
        Variant* values = nullptr;  // FieldCount() values in the pool
        std::unique_ptr<RowChanges> changes;
        TUpdateStatus status = TUpdateStatus::usUnmodified;
        TBookmark id = 0;
        bool blobWritten(size_t i) const {
            return changes && i < changes->blobModified.size() && changes->blobModified[i];
        }
        RowChanges& change() {
            if (!changes) changes = std::make_unique<RowChanges>();
            return *changes;
        }
    };
    struct Fetch;  // rows being read by InternalFetch

    std::span<const Variant> valuesOf(const Row& r) const { return {r.values, pool_.Width()}; }
    // The values as fetched or last applied (cached updates' :OLD_ values).
    std::span<const Variant> originalsOf(const Row& r) const;
    void keepOriginals(Row& r);
    void setBlobModified(Row& r, const std::vector<bool>& flags);
    void rebuildVisible();
    bool rowPassesFilter(const Row& row, const FilterExpression* expr);
    void scrollTo(int visibleIndex);
    Row* currentRow() const;
    void applyDefaultsForFieldDefs(std::vector<ColumnInfo>& columns, const Fetch& fetched);
    void doOpen(bool keepPosition);
    void rebuildFieldKeys();

    TDataSetState state_ = TDataSetState::dsInactive;
    std::vector<std::unique_ptr<TField>> fields_;
    // Per field, its name in upper case when it is plain ASCII (else empty): names written
    // in code are found without Unicode case folding.
    std::vector<QByteArray> fieldKeys_;
    std::vector<TFieldDef> fieldDefs_;
    ValuePool pool_;                              // the rows' values
    std::vector<Variant> nullRow_;                // FieldCount() Nulls: an inserted row's originals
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
    Fetch* fetch_ = nullptr;                      // set while InternalFetch runs
};

}  // namespace db
