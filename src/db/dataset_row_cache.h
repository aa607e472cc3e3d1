#pragma once

#include "result.h"
#include "update_statements.h"

#include <QVariant>
#include <deque>
#include <vector>

namespace pcp::db {

enum class UpdateStatus { Unmodified, Inserted, Modified, Deleted };

using Bookmark = qint64;

// The rows of a dataset and their cached updates. Rows as read stay in the
// libpq result and are converted on demand; only rows changed since the last
// settle keep values of their own. Values are vectors over every field of the
// dataset; the first ones are the result's columns.
class DatasetRowCache {
public:
    // A row waiting to be written: its kind and values for the update statement.
    struct Pending {
        UpdateKind kind;
        int change;
    };

    void reset(const Result& result, int fieldCount);

    int rowCount() const { return int(slots_.size()); }
    QVariant value(int row, int field) const;
    QVariant oldValue(int row, int field) const;
    std::vector<QVariant> values(int row) const;
    UpdateStatus status(int row) const;
    Bookmark bookmark(int row) const;
    int rowOfBookmark(Bookmark bookmark) const; // -1 when the row is gone

    // The row of an insert that was not posted yet: it holds no values.
    void insertBlank(int row);
    void removeBlank(int row);
    void postInsert(int row, std::vector<QVariant> values);
    // persistentChange: a column of the statement changed, so the row must be written.
    void postEdit(int row, std::vector<QVariant> values, bool persistentChange);
    void remove(int row);

    bool updatesPending() const;
    // In the order the rows first changed, so a row deleted and then inserted
    // again with the same key is written in that order.
    std::vector<Pending> pending() const;
    QVariant pendingValue(const Pending& pending, int field) const;
    QVariant pendingOldValue(const Pending& pending, int field) const;

    // Pending rows become unmodified with their current values as read; deleted rows vanish.
    void commit();
    // Back to the rows as read (or as last committed), in their old order.
    void cancel();

private:
    struct Slot {
        qint32 source; // row of the result, -1 for a row inserted here
        qint32 change; // index in changes_, -1 when the row is as read
    };
    struct Change {
        Change(Bookmark bookmark, qint32 source) : bookmark(bookmark), source(source) {}

        Bookmark bookmark;
        qint32 source;
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 sequence = 0;
        std::vector<QVariant> baseline; // values as last committed; empty: the result's
        std::vector<QVariant> current;  // empty: same as baseline
    };
    // Inserts and removals since the last settle, undone backwards by cancel().
    struct Move {
        bool inserted;
        int row;
        Slot slot;
    };

    QVariant storedValue(const Slot& slot, int field) const;
    QVariant asReadValue(qint32 source, const Change* change, int field) const;
    Change& changeOf(int row);
    void markPending(Change& change, UpdateStatus status);
    void compact();

    Result result_;
    int resultColumns_ = 0;
    int fieldCount_ = 0;
    std::vector<Slot> slots_;
    std::deque<Change> changes_;
    std::vector<Move> moves_;
    Bookmark nextBookmark_ = 0;
    Bookmark blankBookmark_ = -1;
    quint64 nextSequence_ = 1;
};

} // namespace pcp::db
