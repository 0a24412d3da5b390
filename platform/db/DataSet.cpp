#include "platform/db/DataSet.h"

#include "platform/db/DataSource.h"
#include "platform/db/FilterExpression.h"

#include <algorithm>

namespace db {

using base::Exception;

namespace {
// True when a fetched value already has the type its field holds (nothing to convert).
bool fitsField(const Variant& v, TFieldType t) {
    switch (v.type()) {
    case Variant::Type::Null: return true;
    case Variant::Type::Float: return t == TFieldType::ftFloat;
    case Variant::Type::Text: return t == TFieldType::ftString || t == TFieldType::ftMemo;
    case Variant::Type::Date: return t == TFieldType::ftDateTime || t == TFieldType::ftDate;
    case Variant::Type::Blob: return t == TFieldType::ftBlob;
    case Variant::Type::Integer: return t == TFieldType::ftInteger;
    case Variant::Type::Boolean: return t == TFieldType::ftBoolean;
    }
    return false;
}
}  // namespace

TDataSet::TDataSet() = default;

TDataSet::~TDataSet() {
    for (TDataSource* ds : dataSources_) ds->DataSetGone();
}

// ---------------------------------------------------------------- opening

void TDataSet::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(this);
    doOpen(false);
    if (AfterOpen) AfterOpen(this);
    if (AfterScroll) AfterScroll(this);
}

void TDataSet::doOpen(bool keepPosition) {
    TBookmark keep = keepPosition ? GetBookmark() : 0;
    int keepRecNo = keepPosition ? RecNo() : 0;
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Variant>> data;
    InternalOpen(columns, data);
    applyDefaultsForFieldDefs(columns, data);

    // Keep field objects (and their display settings and events) across re-opens when the
    // columns are the same; rebuild otherwise.
    bool same = fields_.size() == columns.size();
    for (size_t i = 0; same && i < columns.size(); ++i)
        same = fields_[i]->FieldName().compare(columns[i].name, Qt::CaseInsensitive) == 0 &&
               fields_[i]->DataType() == columns[i].type;
    if (!same) {
        fields_.clear();
        for (size_t i = 0; i < columns.size(); ++i) {
            auto f = std::make_unique<TField>(this, columns[i].name, columns[i].type, columns[i].size, int(i));
            for (const TFieldDef& def : fieldDefs_)
                if (def.Name.compare(columns[i].name, Qt::CaseInsensitive) == 0) {
                    if (!def.DisplayLabel.isEmpty()) f->DisplayLabel = def.DisplayLabel;
                    f->DisplayFormat = def.DisplayFormat;
                }
            fields_.push_back(std::move(f));
        }
    }
    rows_.clear();
    store_.clear();
    rows_.reserve(data.size());
    for (auto& values : data) {
        for (size_t i = 0; i < values.size() && i < fields_.size(); ++i)
            if (!fitsField(values[i], fields_[i]->DataType())) values[i] = fields_[i]->Coerce(values[i]);
        Row& r = store_.emplace_back();
        r.values = std::move(values);
        r.id = nextId_++;
        rows_.push_back(&r);
    }
    buffer_.clear();
    modified_ = false;
    state_ = TDataSetState::dsBrowse;
    rebuildVisible();
    cur_ = visible_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = visible_.empty();
    if (keepPosition && keepRecNo > 0 && !visible_.empty()) {
        (void)keep;
        cur_ = std::min(keepRecNo, int(visible_.size())) - 1;
        bof_ = cur_ == 0;
        eof_ = false;
    }
    NotifyStateChange();
    NotifyDataChange();
}

void TDataSet::applyDefaultsForFieldDefs(std::vector<ColumnInfo>& columns, const std::vector<std::vector<Variant>>& rows) {
    for (size_t i = 0; i < columns.size(); ++i) {
        ColumnInfo& c = columns[i];
        for (const TFieldDef& def : fieldDefs_)
            if (def.Name.compare(c.name, Qt::CaseInsensitive) == 0 && def.DataType != TFieldType::ftUnknown) {
                c.type = def.DataType;
                if (def.Size) c.size = def.Size;
            }
        if (c.type != TFieldType::ftUnknown) continue;
        // Inference from the first non-null value, the fallback for expression columns.
        for (const auto& r : rows) {
            if (i >= r.size() || r[i].isNull()) continue;
            switch (r[i].type()) {
            case Variant::Type::Integer:
            case Variant::Type::Float: c.type = TFieldType::ftFloat; break;
            case Variant::Type::Date: c.type = TFieldType::ftDateTime; break;
            case Variant::Type::Blob: c.type = TFieldType::ftBlob; break;
            case Variant::Type::Boolean: c.type = TFieldType::ftBoolean; break;
            default: c.type = TFieldType::ftString; break;
            }
            break;
        }
        if (c.type == TFieldType::ftUnknown) c.type = TFieldType::ftString;
    }
}

void TDataSet::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(this);
    InternalClose();
    state_ = TDataSetState::dsInactive;
    rows_.clear();
    store_.clear();
    visible_.clear();
    buffer_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    modified_ = false;
    NotifyStateChange();
    NotifyDataChange();
    if (AfterClose) AfterClose(this);
}

void TDataSet::Refresh() {
    CheckActive();
    CheckBrowseMode();
    if (BeforeRefresh) BeforeRefresh(this);
    doOpen(true);
    if (AfterRefresh) AfterRefresh(this);
}

void TDataSet::CheckActive() const {
    if (!Active()) throw Exception(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) {
        if (modified_) Post();
        else Cancel();
    }
}

// ---------------------------------------------------------------- fields

TField* TDataSet::FindField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField* TDataSet::FindField(const char* name) const {
    const QLatin1String n(name);
    for (const auto& f : fields_)
        if (f->FieldName().size() == n.size() && f->FieldName().compare(n, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField* TDataSet::FieldByName(const char* name) const {
    if (TField* f = FindField(name)) return f;
    return FieldByName(QString::fromLatin1(name));
}

TField* TDataSet::FieldByName(const QString& name) const {
    TField* f = FindField(name);
    if (!f) throw Exception(QStringLiteral("%1: Field '%2' not found").arg(Name.isEmpty() ? QStringLiteral("DataSet") : Name, name));
    return f;
}

QStringList TDataSet::FieldNames() const {
    QStringList out;
    for (const auto& f : fields_) out << f->FieldName();
    return out;
}

TDataSet::Row* TDataSet::currentRow() const {
    if (cur_ < 0 || cur_ >= int(visible_.size())) return nullptr;
    return visible_[cur_];
}

Variant TDataSet::CurrentValue(int i) const {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return buffer_.at(i);
    if (filterRow_) return filterRow_->values.at(i);
    Row* r = currentRow();
    return r ? r->values.at(i) : Variant();
}

Variant TDataSet::CurrentOldValue(int i) const {
    if (state_ == TDataSetState::dsInsert) return Variant();
    Row* r = currentRow();
    return r ? r->originals().at(i) : Variant();
}

bool TDataSet::CurrentBlobModified(int i) const {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return bufferBlobModified_.at(i);
    Row* r = currentRow();
    return r ? r->blobWritten(size_t(i)) : false;
}

void TDataSet::WriteFieldValue(int i, const Variant& value) {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw Exception(QStringLiteral("%1: Dataset not in edit or insert mode").arg(Name.isEmpty() ? QStringLiteral("DataSet") : Name));
    TField* f = fields_.at(i).get();
    Variant previous = buffer_[i];
    buffer_[i] = value;
    if (f->OnValidate) {
        try {
            f->OnValidate(f);
        } catch (...) {
            buffer_[i] = previous;
            throw;
        }
    }
    if (f->DataType() == TFieldType::ftBlob || f->DataType() == TFieldType::ftMemo) bufferBlobModified_[i] = true;
    modified_ = true;
    if (f->OnChange) f->OnChange(f);
    NotifyDataChange(f);
}

// ---------------------------------------------------------------- navigation

bool TDataSet::IsEmpty() const { return visible_.empty() && state_ != TDataSetState::dsInsert; }
int TDataSet::RecordCount() const { return int(visible_.size()); }
int TDataSet::RecNo() const { return cur_ < 0 ? 0 : cur_ + 1; }

void TDataSet::scrollTo(int index) {
    if (BeforeScroll) BeforeScroll(this);
    cur_ = index;
    NotifyDataChange();
    if (AfterScroll) AfterScroll(this);
}

void TDataSet::First() {
    CheckBrowseMode();
    if (!visible_.empty()) scrollTo(0);
    bof_ = true;
    eof_ = visible_.empty();
}

void TDataSet::Last() {
    CheckBrowseMode();
    if (!visible_.empty()) scrollTo(int(visible_.size()) - 1);
    eof_ = true;
    bof_ = visible_.empty();
}

void TDataSet::Next() {
    CheckBrowseMode();
    if (visible_.empty() || cur_ + 1 >= int(visible_.size())) {
        eof_ = true;
        return;
    }
    scrollTo(cur_ + 1);
    bof_ = false;
    eof_ = false;
}

void TDataSet::Prior() {
    CheckBrowseMode();
    if (visible_.empty() || cur_ <= 0) {
        bof_ = true;
        return;
    }
    scrollTo(cur_ - 1);
    bof_ = false;
    eof_ = false;
}

int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    if (visible_.empty() || distance == 0) return 0;
    int target = std::clamp(cur_ + distance, 0, int(visible_.size()) - 1);
    int moved = target - cur_;
    if (moved) scrollTo(target);
    eof_ = distance > 0 && moved < distance;
    bof_ = distance < 0 && moved > distance;
    return moved;
}

void TDataSet::SetRecNo(int recNo) {
    CheckBrowseMode();
    if (recNo < 1 || recNo > int(visible_.size())) return;
    scrollTo(recNo - 1);
    bof_ = eof_ = false;
}

static bool matches(const Variant& fieldValue, const Variant& wanted, TLocateOptions options) {
    if (fieldValue.isNull() || wanted.isNull()) return fieldValue.isNull() && wanted.isNull();
    if (fieldValue.type() == Variant::Type::Text || wanted.type() == Variant::Type::Text) {
        QString a = fieldValue.toString(), b = wanted.toString();
        Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (options & loPartialKey) return a.startsWith(b, cs);
        return a.compare(b, cs) == 0;
    }
    if (fieldValue.isNumeric() || fieldValue.type() == Variant::Type::Date) {
        try {
            return fieldValue.toFloat() == wanted.toFloat();
        } catch (const base::EConvertError&) {
            return false;
        }
    }
    return fieldValue == wanted;
}

bool TDataSet::Locate(const QString& keyFields, const std::vector<Variant>& values, TLocateOptions options) {
    CheckBrowseMode();
    QStringList names = keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != int(values.size()))
        throw Exception(QStringLiteral("Locate: %1 fields and %2 values").arg(names.size()).arg(values.size()));
    std::vector<int> idx;
    for (const QString& n : names) idx.push_back(FieldByName(n.trimmed())->Index());
    for (int r = 0; r < int(visible_.size()); ++r) {
        bool ok = true;
        for (size_t k = 0; ok && k < idx.size(); ++k) ok = matches(visible_[r]->values[idx[k]], values[k], options);
        if (ok) {
            scrollTo(r);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

Variant TDataSet::RowValue(int recNo, int fieldIndex) const {
    if (recNo < 1 || recNo > int(visible_.size())) throw Exception(QStringLiteral("Record %1 out of range").arg(recNo));
    return visible_[recNo - 1]->values.at(fieldIndex);
}

TBookmark TDataSet::RowBookmark(int recNo) const {
    if (recNo < 1 || recNo > int(visible_.size())) return 0;
    return visible_[recNo - 1]->id;
}

TBookmark TDataSet::GetBookmark() const {
    Row* r = currentRow();
    return r ? r->id : 0;
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
    return std::any_of(visible_.begin(), visible_.end(), [&](Row* r) { return r->id == bookmark; });
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    CheckBrowseMode();
    for (int i = 0; i < int(visible_.size()); ++i)
        if (visible_[i]->id == bookmark) {
            scrollTo(i);
            bof_ = eof_ = false;
            return;
        }
    throw Exception(QStringLiteral("Record not found"));
}

// ---------------------------------------------------------------- editing

void TDataSet::Edit() {
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return;
    if (visible_.empty()) {
        Insert();
        return;
    }
    if (BeforeEdit) BeforeEdit(this);
    Row* r = currentRow();
    buffer_ = r->values;
    bufferBlobModified_.assign(fields_.size(), false);
    for (size_t i = 0; i < r->blobModified.size(); ++i) bufferBlobModified_[i] = r->blobModified[i];
    modified_ = false;
    SetStateValue(TDataSetState::dsEdit);
    NotifyDataChange();
    if (AfterEdit) AfterEdit(this);
}

void TDataSet::Insert() {
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(this);
    insertAt_ = cur_ < 0 ? 0 : cur_;
    buffer_.assign(fields_.size(), Variant());
    bufferBlobModified_.assign(fields_.size(), false);
    SetStateValue(TDataSetState::dsInsert);
    try {
        if (OnNewRecord) OnNewRecord(this);
    } catch (...) {
        buffer_.clear();
        SetStateValue(TDataSetState::dsBrowse);
        throw;
    }
    modified_ = false;
    NotifyDataChange();
    if (AfterInsert) AfterInsert(this);
}

void TDataSet::Append() {
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(this);
    insertAt_ = int(visible_.size());
    buffer_.assign(fields_.size(), Variant());
    bufferBlobModified_.assign(fields_.size(), false);
    SetStateValue(TDataSetState::dsInsert);
    try {
        if (OnNewRecord) OnNewRecord(this);
    } catch (...) {
        buffer_.clear();
        SetStateValue(TDataSetState::dsBrowse);
        throw;
    }
    modified_ = false;
    NotifyDataChange();
    if (AfterInsert) AfterInsert(this);
}

void TDataSet::Post() {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
    // Controls write what the user typed but has not left yet, so it is not lost.
    {
        auto copy = dataSources_;
        for (TDataSource* ds : copy) ds->UpdateData();
    }
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
    if (BeforePost) BeforePost(this);
    for (const auto& f : fields_)
        if (f->Required && buffer_[f->Index()].isNull())
            throw Exception(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel));
    if (state_ == TDataSetState::dsInsert) {
        Row row;
        row.values = buffer_;
        row.original.assign(fields_.size(), Variant());
        row.blobModified = bufferBlobModified_;
        row.status = TUpdateStatus::usInserted;
        if (!CachedUpdates && WritesImmediately()) ApplyRow(TUpdateKind::ukInsert, row.values, row.original);
        if (!CachedUpdates) {
            row.originalsAreCurrent();
            row.status = TUpdateStatus::usUnmodified;
        }
        row.id = nextId_++;
        Row* raw = &store_.emplace_back(std::move(row));
        // place the row among all rows just before the visible row it was inserted at
        Row* before = insertAt_ < int(visible_.size()) ? visible_[insertAt_] : nullptr;
        if (before) rows_.insert(std::find(rows_.begin(), rows_.end(), before), raw);
        else rows_.push_back(raw);
        if (Filtered) {
            rebuildVisible();
            auto pos = std::find(visible_.begin(), visible_.end(), raw);
            cur_ = pos == visible_.end() ? (visible_.empty() ? -1 : int(visible_.size()) - 1) : int(pos - visible_.begin());
        } else {
            // appending is the common case: no pass over the other rows
            visible_.insert(visible_.begin() + std::min<size_t>(size_t(insertAt_), visible_.size()), raw);
            cur_ = std::min(insertAt_, int(visible_.size()) - 1);
        }
    } else {
        Row* r = currentRow();
        if (!CachedUpdates && WritesImmediately()) ApplyRow(TUpdateKind::ukModify, buffer_, r->originals());
        if (CachedUpdates) r->keepOriginals();
        r->values = buffer_;
        r->blobModified = bufferBlobModified_;
        if (!CachedUpdates) r->originalsAreCurrent();
        else if (r->status == TUpdateStatus::usUnmodified) r->status = TUpdateStatus::usModified;
        if (Filtered) {
            rebuildVisible();
            auto pos = std::find(visible_.begin(), visible_.end(), r);
            if (pos != visible_.end()) cur_ = int(pos - visible_.begin());
            else cur_ = std::min(cur_, int(visible_.size()) - 1);
        }
    }
    buffer_.clear();
    modified_ = false;
    bof_ = eof_ = false;
    SetStateValue(TDataSetState::dsBrowse);
    NotifyDataChange();
    if (AfterPost) AfterPost(this);
}

void TDataSet::Cancel() {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
    if (BeforeCancel) BeforeCancel(this);
    buffer_.clear();
    modified_ = false;
    SetStateValue(TDataSetState::dsBrowse);
    NotifyDataChange();
    if (AfterCancel) AfterCancel(this);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (visible_.empty()) throw Exception(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (state_ == TDataSetState::dsEdit) Cancel();
    if (BeforeDelete) BeforeDelete(this);
    Row* r = currentRow();
    if (!CachedUpdates && WritesImmediately()) ApplyRow(TUpdateKind::ukDelete, r->values, r->originals());
    if (CachedUpdates && r->status != TUpdateStatus::usInserted) {
        r->status = TUpdateStatus::usDeleted;
    } else {
        rows_.erase(std::find(rows_.begin(), rows_.end(), r));
    }
    rebuildVisible();
    if (cur_ >= int(visible_.size())) cur_ = int(visible_.size()) - 1;
    eof_ = visible_.empty();
    bof_ = visible_.empty() || cur_ == 0;
    NotifyDataChange();
    if (AfterDelete) AfterDelete(this);
    if (AfterScroll) AfterScroll(this);
}

// ---------------------------------------------------------------- cached updates

bool TDataSet::UpdatesPending() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const Row* r) { return r->status != TUpdateStatus::usUnmodified; });
}

void TDataSet::ApplyUpdates() {
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
    for (const auto& r : rows_) {
        switch (r->status) {
        case TUpdateStatus::usUnmodified: break;
        case TUpdateStatus::usModified: ApplyRow(TUpdateKind::ukModify, r->values, r->originals()); break;
        case TUpdateStatus::usInserted: ApplyRow(TUpdateKind::ukInsert, r->values, r->originals()); break;
        case TUpdateStatus::usDeleted: ApplyRow(TUpdateKind::ukDelete, r->values, r->originals()); break;
        }
    }
}

void TDataSet::CommitUpdates() {
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row* r) { return r->status == TUpdateStatus::usDeleted; }),
                rows_.end());
    for (auto& r : rows_) {
        r->status = TUpdateStatus::usUnmodified;
        r->originalsAreCurrent();
    }
    TBookmark keep = GetBookmark();
    rebuildVisible();
    cur_ = -1;
    for (int i = 0; i < int(visible_.size()); ++i)
        if (visible_[i]->id == keep) cur_ = i;
    if (cur_ < 0 && !visible_.empty()) cur_ = 0;
}

void TDataSet::CancelUpdates() {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Cancel();
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row* r) { return r->status == TUpdateStatus::usInserted; }),
                rows_.end());
    for (auto& r : rows_) {
        if (r->status != TUpdateStatus::usUnmodified && !r->original.empty()) r->values = r->original;
        r->status = TUpdateStatus::usUnmodified;
        r->originalsAreCurrent();
    }
    rebuildVisible();
    if (cur_ >= int(visible_.size())) cur_ = int(visible_.size()) - 1;
    if (cur_ < 0 && !visible_.empty()) cur_ = 0;
    eof_ = bof_ = visible_.empty();
    NotifyDataChange();
}

void TDataSet::RevertRecord() {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Cancel();
    Row* r = currentRow();
    if (!r) return;
    if (r->status == TUpdateStatus::usInserted) {
        rows_.erase(std::find(rows_.begin(), rows_.end(), r));
    } else {
        if (!r->original.empty()) r->values = r->original;
        r->status = TUpdateStatus::usUnmodified;
        r->originalsAreCurrent();
    }
    rebuildVisible();
    if (cur_ >= int(visible_.size())) cur_ = int(visible_.size()) - 1;
    NotifyDataChange();
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (state_ == TDataSetState::dsInsert) return TUpdateStatus::usInserted;
    Row* r = currentRow();
    return r ? r->status : TUpdateStatus::usUnmodified;
}

void TDataSet::ApplyRow(TUpdateKind, const std::vector<Variant>&, const std::vector<Variant>&) {}

// ---------------------------------------------------------------- filters

void TDataSet::SetFilter(const QString& filter) {
    Filter = filter;
    if (Active() && Filtered) {
        rebuildVisible();
        cur_ = visible_.empty() ? -1 : 0;
        eof_ = bof_ = visible_.empty();
        NotifyDataChange();
    }
}

void TDataSet::SetFiltered(bool filtered) {
    Filtered = filtered;
    if (Active()) {
        CheckBrowseMode();
        rebuildVisible();
        cur_ = visible_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = visible_.empty();
        NotifyDataChange();
    }
}

bool TDataSet::rowPassesFilter(const Row& row, const FilterExpression* expr) {
    if (!Filtered) return true;
    filterRow_ = const_cast<Row*>(&row);
    struct Reset { Row*& r; ~Reset() { r = nullptr; } } reset{filterRow_};
    if (expr && !expr->Evaluate([&](const QString& name) { return row.values.at(FieldByName(name)->Index()); }))
        return false;
    if (OnFilterRecord) {
        bool accept = true;
        OnFilterRecord(this, accept);
        if (!accept) return false;
    }
    return true;
}

void TDataSet::rebuildVisible() {
    visible_.clear();
    std::unique_ptr<FilterExpression> expr;
    if (Filtered && !Filter.trimmed().isEmpty()) expr = std::make_unique<FilterExpression>(Filter);
    for (const auto& r : rows_) {
        if (r->status == TUpdateStatus::usDeleted) continue;
        if (!rowPassesFilter(*r, expr.get())) continue;
        visible_.push_back(r);
    }
}

// ---------------------------------------------------------------- notifications

void TDataSet::EnableControls() {
    if (disableCount_ > 0) --disableCount_;
    if (disableCount_ == 0) NotifyDataChange();
}

void TDataSet::AttachDataSource(TDataSource* ds) {
    if (std::find(dataSources_.begin(), dataSources_.end(), ds) == dataSources_.end()) dataSources_.push_back(ds);
}

void TDataSet::DetachDataSource(TDataSource* ds) {
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), ds), dataSources_.end());
}

void TDataSet::NotifyDataChange(const TField* field) {
    if (disableCount_ > 0) return;
    auto copy = dataSources_;
    for (TDataSource* ds : copy) ds->DataChanged(field);
}

void TDataSet::NotifyStateChange() {
    auto copy = dataSources_;
    for (TDataSource* ds : copy) ds->StateChanged();
}

void TDataSet::SetStateValue(TDataSetState s) {
    if (state_ == s) return;
    state_ = s;
    NotifyStateChange();
}

}  // namespace db
