/*
 * Holds a dataset's rows as an untouched query result under a layer of changes, so edits can be
 * read, listed for writing, kept or undone. A slot per visible row points at its result row and,
 * once altered, at a change; reads fall through from current values to baseline to result. Inserts
 * and deletes also log a move, which cancel() undoes. commit() turns current values into the
 * baseline. Both end in compact(), which renumbers changes, so Pending entries taken earlier no
 * longer apply.
 */
#include "dataset_row_cache.h"

#include <algorithm>

namespace pcp::db {

void DatasetRowCache::reset(const Result& result, int fieldCount)
{
    result_ = result;
    resultColumns_ = result.columnCount();
    fieldCount_ = fieldCount;
    const int rows = result.rowCount();
    slots_.resize(rows);
    for (int row = 0; row < rows; ++row)
        slots_[row] = Slot{row, -1};
    changes_.clear();
    moves_.clear();
    // Rows read use their result row number as bookmark, so new ones start past them: with 3 rows
    // read, the first insert gets 3.
    nextBookmark_ = rows;
    blankBookmark_ = -1;
}

QVariant DatasetRowCache::asReadValue(qint32 source, const Change* change, int field) const
{
    if (change && !change->baseline.empty())
        return change->baseline[field];
    // Fields from resultColumns_ on are not in the result and stay null until a change stores
    // them.
    if (source >= 0 && field < resultColumns_)
        return result_.value(source, field);
    return {};
}

QVariant DatasetRowCache::storedValue(const Slot& slot, int field) const
{
    if (slot.change < 0) {
        if (slot.source >= 0 && field < resultColumns_)
            return result_.value(slot.source, field);
        return {};
    }
    const Change& change = changes_[slot.change];
    if (!change.current.empty())
        return change.current[field];
    return asReadValue(slot.source, &change, field);
}

QVariant DatasetRowCache::value(int row, int field) const
{
    return storedValue(slots_[row], field);
}

QVariant DatasetRowCache::oldValue(int row, int field) const
{
    const Slot& slot = slots_[row];
    return asReadValue(slot.source, slot.change < 0 ? nullptr : &changes_[slot.change], field);
}

std::vector<QVariant> DatasetRowCache::values(int row) const
{
    std::vector<QVariant> all(fieldCount_);
    for (int field = 0; field < fieldCount_; ++field)
        all[field] = storedValue(slots_[row], field);
    return all;
}

UpdateStatus DatasetRowCache::status(int row) const
{
    const Slot& slot = slots_[row];
    return slot.change < 0 ? UpdateStatus::Unmodified : changes_[slot.change].status;
}

Bookmark DatasetRowCache::bookmark(int row) const
{
    const Slot& slot = slots_[row];
    if (slot.change >= 0)
        return changes_[slot.change].bookmark;
    return slot.source >= 0 ? slot.source : blankBookmark_;
}

int DatasetRowCache::rowOfBookmark(Bookmark wanted) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (bookmark(row) == wanted)
            return row;
    }
    return -1;
}

void DatasetRowCache::insertBlank(int row)
{
    // One member holds the blank row's bookmark until postInsert() copies it into a change, so
    // only one blank row can exist at a time.
    blankBookmark_ = nextBookmark_++;
    slots_.insert(slots_.begin() + row, Slot{-1, -1});
}

void DatasetRowCache::removeBlank(int row)
{
    slots_.erase(slots_.begin() + row);
}

DatasetRowCache::Change& DatasetRowCache::changeOf(int row)
{
    Slot& slot = slots_[row];
    if (slot.change < 0) {
        changes_.emplace_back(slot.source, slot.source);
        slot.change = qint32(changes_.size() - 1);
    }
    return changes_[slot.change];
}

void DatasetRowCache::markPending(Change& change, UpdateStatus status)
{
    // A row modified and later deleted keeps the sequence it got when it first became pending.
    if (change.status == UpdateStatus::Unmodified)
        change.sequence = nextSequence_++;
    change.status = status;
}

void DatasetRowCache::postInsert(int row, std::vector<QVariant> values)
{
    Change change(blankBookmark_, -1);
    change.current = std::move(values);
    markPending(change, UpdateStatus::Inserted);
    changes_.push_back(std::move(change));
    slots_[row].change = qint32(changes_.size() - 1);
    // Logged here and not in insertBlank(), so an abandoned blank row leaves nothing for cancel()
    // to undo.
    moves_.push_back(Move{true, row, slots_[row]});
}

void DatasetRowCache::postEdit(int row, std::vector<QVariant> values, bool persistentChange)
{
    Change& change = changeOf(row);
    change.current = std::move(values);
    // Without persistentChange the values are stored but nothing becomes pending. An inserted row
    // stays Inserted, so one insert writes its latest values.
    if (persistentChange && change.status == UpdateStatus::Unmodified)
        markPending(change, UpdateStatus::Modified);
}

void DatasetRowCache::remove(int row)
{
    // The slot is copied before the erase so cancel() can put the row back; its change stays in
    // changes_, where pending() still finds it.
    moves_.push_back(Move{false, row, slots_[row]});
    Change& change = changeOf(row);
    if (change.status == UpdateStatus::Inserted)
        change.status = UpdateStatus::Unmodified; // never written, so nothing to delete
    else
        markPending(change, UpdateStatus::Deleted);
    slots_.erase(slots_.begin() + row);
}

bool DatasetRowCache::updatesPending() const
{
    return std::any_of(changes_.begin(), changes_.end(), [](const Change& change) {
        return change.status != UpdateStatus::Unmodified;
    });
}

std::vector<DatasetRowCache::Pending> DatasetRowCache::pending() const
{
    std::vector<Pending> rows;
    for (int index = 0; index < int(changes_.size()); ++index) {
        switch (changes_[index].status) {
        case UpdateStatus::Unmodified:
            break;
        case UpdateStatus::Inserted:
            rows.push_back({UpdateKind::Insert, index});
            break;
        case UpdateStatus::Modified:
            rows.push_back({UpdateKind::Modify, index});
            break;
        case UpdateStatus::Deleted:
            rows.push_back({UpdateKind::Delete, index});
            break;
        }
    }
    // Order in changes_ can differ: an edit without persistentChange creates an entry that may
    // become pending after later ones.
    std::sort(rows.begin(), rows.end(), [this](const Pending& a, const Pending& b) {
        return changes_[a.change].sequence < changes_[b.change].sequence;
    });
    return rows;
}

QVariant DatasetRowCache::pendingValue(const Pending& pending, int field) const
{
    const Change& change = changes_[pending.change];
    // A deleted row has no slot any more, so one is rebuilt from its change.
    return storedValue(Slot{change.source, pending.change}, field);
}

QVariant DatasetRowCache::pendingOldValue(const Pending& pending, int field) const
{
    const Change& change = changes_[pending.change];
    return asReadValue(change.source, &change, field);
}

void DatasetRowCache::commit()
{
    for (Change& change : changes_) {
        if (!change.current.empty())
            change.baseline = std::move(change.current);
        change.current.clear();
        change.status = UpdateStatus::Unmodified;
    }
    moves_.clear();
    compact();
}

void DatasetRowCache::cancel()
{
    // A move's row number fits only the list as it was then, so the newest is undone first. With A
    // B, deleting A and inserting X at 0 gives X B; undoing erases X, then puts A back at 0.
    for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
        if (move->inserted)
            slots_.erase(slots_.begin() + move->row);
        else
            slots_.insert(slots_.begin() + move->row, move->slot);
    }
    moves_.clear();
    for (Change& change : changes_) {
        change.current.clear();
        change.status = UpdateStatus::Unmodified;
    }
    compact();
}

// Drops the changes no row refers to any more (deleted, or back to the values
// as read), so a long-lived list does not grow with every save.
void DatasetRowCache::compact()
{
    std::deque<Change> kept;
    for (Slot& slot : slots_) {
        if (slot.change < 0)
            continue;
        Change& change = changes_[slot.change];
        // The result alone can supply such a row. A committed insert has source -1 and a committed
        // edit has a baseline, so both keep their change.
        if (change.source >= 0 && change.baseline.empty()) {
            slot.change = -1;
        } else {
            kept.push_back(std::move(change));
            slot.change = qint32(kept.size() - 1);
        }
    }
    changes_ = std::move(kept);
}

} // namespace pcp::db
