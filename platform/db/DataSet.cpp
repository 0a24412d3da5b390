#include "platform/db/DataSet.h"

#include "platform/db/DataSource.h"
#include "platform/db/FilterExpression.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace db {

using base::Exception;

// Rows read by InternalFetch, kept apart until the fetch succeeds (a failed Refresh leaves
// the rows as they were).
struct TDataSet::Fetch {
    ValuePool pool;
    bool sized = false;  // the pool's width is set (by the columns or the first row)
    std::deque<Row> store;
    std::vector<Row*> rows;
    TBookmark nextId = 0;
    // Per column, a bit for each value type met: a column whose values all fit its field
    // is not read again after the fetch.
    std::vector<unsigned> seen;

    void size(size_t width) {
        pool.Reset(width);
        seen.assign(width, 0);
        sized = true;
    }
    void add(Variant* values) {
        for (size_t i = 0; i < seen.size(); ++i) seen[i] |= 1u << unsigned(values[i].type());
        Row& r = store.emplace_back();
        r.values = values;
        r.id = nextId++;
        rows.push_back(&r);
    }
};

void TDataSet::ValuePool::Reset(size_t width) {
    for (Block& b : blocks_) {
        std::destroy_n(b.data, b.rows * width_);
        ::operator delete(static_cast<void*>(b.data));
    }
    blocks_.clear();
    width_ = width;
}

Variant* TDataSet::ValuePool::reserveRow() {
    if (blocks_.empty() || blocks_.back().rows == blocks_.back().capacity) {
        // small sets stay small; large ones get blocks of up to 4096 rows
        const size_t capacity = blocks_.empty() ? 8 : std::min<size_t>(blocks_.back().capacity * 2, 4096);
        blocks_.reserve(blocks_.size() + 1);
        void* raw = ::operator new(sizeof(Variant) * capacity * std::max<size_t>(width_, 1));
        blocks_.push_back(Block{static_cast<Variant*>(raw), 0, capacity});
    }
    Block& b = blocks_.back();
    return b.data + b.rows * width_;
}

Variant* TDataSet::ValuePool::Add(const Variant* from, size_t n) {
    Variant* row = reserveRow();
    n = std::min(n, width_);
    std::uninitialized_copy_n(from, n, row);
    std::uninitialized_value_construct_n(row + n, width_ - n);
    ++blocks_.back().rows;
    return row;
}

Variant* TDataSet::ValuePool::AddMoved(Variant* from, size_t n) {
    Variant* row = reserveRow();
    n = std::min(n, width_);
    std::uninitialized_move_n(from, n, row);
    std::uninitialized_value_construct_n(row + n, width_ - n);
    ++blocks_.back().rows;
    return row;
}

namespace {
// True when a fetched value of type `vt` already has the type its field holds (nothing to
// convert).
bool fitsField(Variant::Type vt, TFieldType t) {
    switch (vt) {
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

// The value types (as bits) that fit a field of type `t`.
unsigned fittingTypes(TFieldType t) {
    unsigned bits = 0;
    for (Variant::Type vt : {Variant::Type::Null, Variant::Type::Integer, Variant::Type::Float, Variant::Type::Text,
                             Variant::Type::Date, Variant::Type::Blob, Variant::Type::Boolean})
        if (fitsField(vt, t)) bits |= 1u << unsigned(vt);
    return bits;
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

void TDataSet::InternalFetch(std::vector<ColumnInfo>& columns) {
    std::vector<std::vector<Variant>> rows;
    InternalOpen(columns, rows);
    fetch_->size(columns.size());
    fetch_->rows.reserve(rows.size());
    for (auto& r : rows) FetchedRow(std::move(r));
}

void TDataSet::FetchedRow(const std::vector<Variant>& values) {
    if (!fetch_) throw Exception(QStringLiteral("FetchedRow outside a fetch"));
    if (!fetch_->sized) fetch_->size(values.size());
    fetch_->add(fetch_->pool.Add(values.data(), values.size()));
}

void TDataSet::FetchedRow(std::vector<Variant>&& values) {
    if (!fetch_) throw Exception(QStringLiteral("FetchedRow outside a fetch"));
    if (!fetch_->sized) fetch_->size(values.size());
    fetch_->add(fetch_->pool.AddMoved(values.data(), values.size()));
}

void TDataSet::DiscardFetchedRows() {
    if (!fetch_) return;
    fetch_->rows.clear();
    fetch_->store.clear();
    fetch_->nextId = nextId_;
    if (fetch_->sized) fetch_->size(fetch_->pool.Width());
}

void TDataSet::doOpen(bool keepPosition) {
    TBookmark keep = keepPosition ? GetBookmark() : 0;
    int keepRecNo = keepPosition ? RecNo() : 0;
    std::vector<ColumnInfo> columns;
    Fetch fetched;
    fetched.nextId = nextId_;
    fetch_ = &fetched;
    try {
        InternalFetch(columns);
    } catch (...) {
        fetch_ = nullptr;
        throw;
    }
    fetch_ = nullptr;
    if (fetched.pool.Width() != columns.size() || !fetched.sized) {
        // no rows, or rows of another width than the columns: one value per column
        ValuePool fitted;
        fitted.Reset(columns.size());
        const size_t n = std::min(columns.size(), fetched.sized ? fetched.pool.Width() : 0);
        for (Row* r : fetched.rows) r->values = fitted.AddMoved(r->values, n);
        fetched.pool = std::move(fitted);
        fetched.seen.assign(columns.size(), ~0u);  // every value is looked at again
        fetched.sized = true;
    }
    applyDefaultsForFieldDefs(columns, fetched);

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
        rebuildFieldKeys();
    }
    const size_t width = fields_.size();
    for (size_t i = 0; i < width; ++i) {
        if (!(fetched.seen[i] & ~fittingTypes(fields_[i]->DataType()))) continue;
        for (Row* r : fetched.rows)
            if (!fitsField(r->values[i].type(), fields_[i]->DataType())) r->values[i] = fields_[i]->Coerce(r->values[i]);
    }
    rows_ = std::move(fetched.rows);
    store_ = std::move(fetched.store);
    pool_ = std::move(fetched.pool);
    nextId_ = fetched.nextId;
    nullRow_.assign(width, Variant());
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

void TDataSet::applyDefaultsForFieldDefs(std::vector<ColumnInfo>& columns, const Fetch& fetched) {
    for (size_t i = 0; i < columns.size(); ++i) {
        ColumnInfo& c = columns[i];
        for (const TFieldDef& def : fieldDefs_)
            if (def.Name.compare(c.name, Qt::CaseInsensitive) == 0 && def.DataType != TFieldType::ftUnknown) {
                c.type = def.DataType;
                if (def.Size) c.size = def.Size;
            }
        if (c.type != TFieldType::ftUnknown) continue;
        // Inference from the first non-null value, the fallback for expression columns.
        for (const Row* row : fetched.rows) {
            const Variant* r = row->values;
            if (r[i].isNull()) continue;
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
    pool_.Reset(0);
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

namespace {
// `name` (any case) equals `upper` (ASCII upper case), both `length` bytes.
bool equalsUpper(const char* name, const char* upper, size_t length) {
    if (std::memcmp(name, upper, length) == 0) return true;  // written as the field is named
    for (size_t i = 0; i < length; ++i) {
        const char c = (name[i] >= 'a' && name[i] <= 'z') ? char(name[i] - ('a' - 'A')) : name[i];
        if (c != upper[i]) return false;
    }
    return true;
}
}  // namespace

void TDataSet::rebuildFieldKeys() {
    fieldKeys_.clear();
    for (const auto& f : fields_) {
        const QString& n = f->FieldName();
        bool ascii = !n.isEmpty();
        for (QChar c : n) ascii = ascii && c.unicode() > 0 && c.unicode() < 0x80;
        fieldKeys_.push_back(ascii ? n.toUpper().toLatin1() : QByteArray());
    }
}

TField* TDataSet::FindField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->FieldName().size() == name.size() && f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField* TDataSet::FindField(const char* name) const {
    const size_t length = std::strlen(name);
    for (size_t k = 0; k < fields_.size(); ++k) {
        const QByteArray& key = fieldKeys_[k];
        if (key.isEmpty()) {
            // a name beyond ASCII: Unicode case folding
            const QString& fn = fields_[k]->FieldName();
            const QLatin1String n(name, qsizetype(length));
            if (fn.size() == n.size() && fn.compare(n, Qt::CaseInsensitive) == 0) return fields_[k].get();
            continue;
        }
        if (size_t(key.size()) == length && equalsUpper(name, key.constData(), length)) return fields_[k].get();
    }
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

namespace {
const Variant& checkedAt(std::span<const Variant> values, int i) {
    if (i < 0 || size_t(i) >= values.size()) throw std::out_of_range("field index out of range");
    return values[size_t(i)];
}
const Variant kNull;
}  // namespace

const Variant& TDataSet::CurrentValueRef(int i) const {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return buffer_.at(size_t(i));
    if (filterRow_) return checkedAt(valuesOf(*filterRow_), i);
    Row* r = currentRow();
    return r ? checkedAt(valuesOf(*r), i) : kNull;
}

Variant TDataSet::CurrentOldValue(int i) const {
    if (state_ == TDataSetState::dsInsert) return Variant();
    Row* r = currentRow();
    return r ? checkedAt(originalsOf(*r), i) : Variant();
}

std::span<const Variant> TDataSet::originalsOf(const Row& r) const {
    if (r.changes && !r.changes->original.empty()) return r.changes->original;
    if (r.status == TUpdateStatus::usInserted) return nullRow_;
    return valuesOf(r);
}

void TDataSet::keepOriginals(Row& r) {
    if (r.status == TUpdateStatus::usInserted) return;  // its originals stay Null
    if (r.changes && !r.changes->original.empty()) return;
    auto v = valuesOf(r);
    r.change().original.assign(v.begin(), v.end());
}

void TDataSet::setBlobModified(Row& r, const std::vector<bool>& flags) {
    if (std::find(flags.begin(), flags.end(), true) == flags.end()) {
        if (r.changes) r.changes->blobModified.clear();
        return;
    }
    r.change().blobModified = flags;
}

bool TDataSet::CurrentBlobModified(int i) const {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return bufferBlobModified_.at(i);
    Row* r = currentRow();
    return r ? r->blobWritten(size_t(i)) : false;
}

void TDataSet::WriteFieldValue(int i, Variant value) {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw Exception(QStringLiteral("%1: Dataset not in edit or insert mode").arg(Name.isEmpty() ? QStringLiteral("DataSet") : Name));
    TField* f = fields_.at(i).get();
    if (f->OnValidate) {
        Variant previous = std::move(buffer_[i]);
        buffer_[i] = std::move(value);
        try {
            f->OnValidate(f);
        } catch (...) {
            buffer_[i] = std::move(previous);
            throw;
        }
    } else {
        buffer_[i] = std::move(value);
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
    return checkedAt(valuesOf(*visible_[recNo - 1]), fieldIndex);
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
    auto v = valuesOf(*r);
    buffer_.assign(v.begin(), v.end());
    bufferBlobModified_.assign(fields_.size(), false);
    if (r->changes)
        for (size_t i = 0; i < r->changes->blobModified.size() && i < bufferBlobModified_.size(); ++i)
            bufferBlobModified_[i] = r->changes->blobModified[i];
    modified_ = false;
    SetStateValue(TDataSetState::dsEdit);
    NotifyDataChange();
    if (AfterEdit) AfterEdit(this);
}

void TDataSet::Insert() { BeginInsert(false); }

void TDataSet::Append() { BeginInsert(true); }

void TDataSet::BeginInsert(bool atEnd) {
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(this);
    // Read after BeforeInsert, which may move the cursor.
    insertAt_ = atEnd ? int(visible_.size()) : (cur_ < 0 ? 0 : cur_);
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
        const QVarLengthArray<TDataSource*, 4> copy(dataSources_.begin(), dataSources_.end());
        for (TDataSource* ds : copy) ds->UpdateData();
    }
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
    if (BeforePost) BeforePost(this);
    for (const auto& f : fields_)
        if (f->Required && buffer_[f->Index()].isNull())
            throw Exception(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel));
    int insertedRecNo = 0;  // where the posted row shows, when it does
    if (state_ == TDataSetState::dsInsert) {
        if (!CachedUpdates && WritesImmediately()) ApplyRow(TUpdateKind::ukInsert, buffer_, nullRow_);
        Row* raw = &store_.emplace_back();
        raw->values = pool_.AddMoved(buffer_.data(), buffer_.size());
        if (CachedUpdates) {
            raw->status = TUpdateStatus::usInserted;
            setBlobModified(*raw, bufferBlobModified_);
        }
        raw->id = nextId_++;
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
        if (cur_ >= 0 && visible_[size_t(cur_)] == raw) insertedRecNo = cur_ + 1;
    } else {
        Row* r = currentRow();
        // A row whose only change is in the screen's own fields stays as it was fetched:
        // there is nothing to write for it.
        bool onlyLocal = CachedUpdates && r->status == TUpdateStatus::usUnmodified && !LocalFields.isEmpty();
        for (size_t i = 0; onlyLocal && i < fields_.size(); ++i)
            if (!(buffer_[i] == r->values[i]) && !LocalFields.contains(fields_[i]->FieldName(), Qt::CaseInsensitive))
                onlyLocal = false;
        if (!CachedUpdates && WritesImmediately()) ApplyRow(TUpdateKind::ukModify, buffer_, originalsOf(*r));
        if (CachedUpdates && !onlyLocal) keepOriginals(*r);
        std::move(buffer_.begin(), buffer_.end(), r->values);
        if (!CachedUpdates) r->changes.reset();
        else if (onlyLocal) {
        } else {
            setBlobModified(*r, bufferBlobModified_);
            if (r->status == TUpdateStatus::usUnmodified) r->status = TUpdateStatus::usModified;
        }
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
    if (insertedRecNo > 0) NotifyRowChange(true, insertedRecNo, visible_[size_t(insertedRecNo - 1)]->id);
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
    const int deletedRecNo = cur_ + 1;
    const TBookmark deletedId = r->id;
    if (!CachedUpdates && WritesImmediately()) ApplyRow(TUpdateKind::ukDelete, valuesOf(*r), originalsOf(*r));
    if (CachedUpdates && r->status != TUpdateStatus::usInserted) {
        r->status = TUpdateStatus::usDeleted;
    } else {
        rows_.erase(std::find(rows_.begin(), rows_.end(), r));
    }
    rebuildVisible();
    if (cur_ >= int(visible_.size())) cur_ = int(visible_.size()) - 1;
    eof_ = visible_.empty();
    bof_ = visible_.empty() || cur_ == 0;
    NotifyRowChange(false, deletedRecNo, deletedId);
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
        case TUpdateStatus::usModified: ApplyRow(TUpdateKind::ukModify, valuesOf(*r), originalsOf(*r)); break;
        case TUpdateStatus::usInserted: ApplyRow(TUpdateKind::ukInsert, valuesOf(*r), originalsOf(*r)); break;
        case TUpdateStatus::usDeleted: ApplyRow(TUpdateKind::ukDelete, valuesOf(*r), originalsOf(*r)); break;
        }
    }
}

void TDataSet::CommitUpdates() {
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row* r) { return r->status == TUpdateStatus::usDeleted; }),
                rows_.end());
    for (auto& r : rows_) {
        r->status = TUpdateStatus::usUnmodified;
        r->changes.reset();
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
        if (r->status != TUpdateStatus::usUnmodified && r->changes && !r->changes->original.empty())
            std::move(r->changes->original.begin(), r->changes->original.end(), r->values);
        r->status = TUpdateStatus::usUnmodified;
        r->changes.reset();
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
        if (r->changes && !r->changes->original.empty())
            std::move(r->changes->original.begin(), r->changes->original.end(), r->values);
        r->status = TUpdateStatus::usUnmodified;
        r->changes.reset();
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

void TDataSet::ApplyRow(TUpdateKind, std::span<const Variant>, std::span<const Variant>) {}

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
    if (expr && !expr->Evaluate([&](const QString& name) { return checkedAt(valuesOf(row), FieldByName(name)->Index()); }))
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
    visible_.reserve(rows_.size());
    if (!Filtered) {
        for (Row* r : rows_)
            if (r->status != TUpdateStatus::usDeleted) visible_.push_back(r);
        return;
    }
    std::unique_ptr<FilterExpression> expr;
    if (!Filter.trimmed().isEmpty()) expr = std::make_unique<FilterExpression>(Filter);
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
    if (disableCount_ > 0 || dataSources_.empty()) return;
    const QVarLengthArray<TDataSource*, 4> copy(dataSources_.begin(), dataSources_.end());
    for (TDataSource* ds : copy) ds->DataChanged(field);
}

void TDataSet::NotifyRowChange(bool inserted, int recNo, TBookmark bookmark) {
    if (disableCount_ > 0 || dataSources_.empty()) return;
    const QVarLengthArray<TDataSource*, 4> copy(dataSources_.begin(), dataSources_.end());
    for (TDataSource* ds : copy)
        ds->RowChanged(inserted ? TDataSource::TRowChange::Inserted : TDataSource::TRowChange::Deleted, recNo, bookmark);
}

void TDataSet::NotifyStateChange() {
    if (dataSources_.empty()) return;
    const QVarLengthArray<TDataSource*, 4> copy(dataSources_.begin(), dataSources_.end());
    for (TDataSource* ds : copy) ds->StateChanged();
}

void TDataSet::SetStateValue(TDataSetState s) {
    if (state_ == s) return;
    state_ = s;
    NotifyStateChange();
}

}  // namespace db
