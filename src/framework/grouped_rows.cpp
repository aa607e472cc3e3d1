/*
 * Turns a dataset's rows into a sorted display order and a tree of groups. build() reduces each
 * grouping column to integer ranks, stable-sorts the row numbers by those ranks, then walks the
 * result once to open groups and count their rows. order_ and positions_ are inverse permutations,
 * while leafGroup_ and firstPosition go by display position, not dataset row. The result is a
 * snapshot, so changed rows show only after another build().
 */
#include "grouped_rows.h"

#include "db/dataset.h"
#include "db/decimal.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <algorithm>
#include <numeric>

namespace pcp::framework {
namespace {

// A grouping value reduced to what ordering and equality need, so that
// building groups hashes and compares plain numbers and texts.
struct GroupKey {
    // The enumerators' order is the sort order between kinds, so nulls come before numbers and
    // numbers before texts.
    enum Kind { Null, Number, Text } kind = Null;
    double number = 0;
    QString text;

    static GroupKey of(const QVariant& value)
    {
        GroupKey key;
        if (value.isNull())
            return key;
        // A custom type has no constant type id to use as a case label, so it is tested ahead of
        // the switch.
        if (value.metaType() == QMetaType::fromType<db::Decimal>()) {
            key.kind = Number;
            key.number = value.toDouble();
            return key;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Bool:
            key.kind = Number;
            key.number = value.toDouble();
            break;
        case QMetaType::QDate:
            key.kind = Number;
            key.number = double(value.toDate().toJulianDay());
            break;
        case QMetaType::QDateTime:
            key.kind = Number;
            // The time of day stays in the key, so two moments of one day are distinct values.
            key.number = double(value.toDateTime().toMSecsSinceEpoch());
            break;
        default:
            key.kind = Text;
            key.text = value.toString();
        }
        return key;
    }

    bool operator==(const GroupKey& other) const
    {
        return kind == other.kind && number == other.number && text == other.text;
    }
    bool operator<(const GroupKey& other) const
    {
        if (kind != other.kind)
            return kind < other.kind;
        if (kind == Number)
            return number < other.number;
        // Case decides only between texts that are otherwise equal. "ABC" and "abc" thus get
        // neighbouring ranks, in agreement with operator==, which tells them apart.
        return QString::compare(text, other.text, Qt::CaseInsensitive) < 0
               || (QString::compare(text, other.text, Qt::CaseInsensitive) == 0 && text < other.text);
    }
};

size_t qHash(const GroupKey& key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.kind), key.number, key.text);
}

// For each row, the rank of its value among the distinct values of the field.
std::vector<int> ranksOf(db::Dataset& dataset, int field)
{
    const int rows = dataset.recordCount();
    // Holds first-appearance numbers until the last loop turns them into ranks. Values B, A, B
    // give 0, 1, 0; sorting gives 1, 0; the ranks returned are 1, 0, 1.
    std::vector<int> distinctOfRow(rows);
    QHash<GroupKey, int> distinctIndex;
    std::vector<GroupKey> distinct;
    for (int row = 0; row < rows; ++row) {
        GroupKey key = GroupKey::of(dataset.valueAt(row, field));
        auto found = distinctIndex.constFind(key);
        if (found == distinctIndex.constEnd()) {
            found = distinctIndex.insert(key, int(distinct.size()));
            // The hash already holds its own copy of the key, so this one can be moved from.
            distinct.push_back(std::move(key));
        }
        distinctOfRow[row] = found.value();
    }
    std::vector<int> sorted(distinct.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::sort(sorted.begin(), sorted.end(), [&](int a, int b) { return distinct[a] < distinct[b]; });
    std::vector<int> rankOfDistinct(distinct.size());
    for (int rank = 0; rank < int(sorted.size()); ++rank)
        rankOfDistinct[sorted[rank]] = rank;
    for (int& value : distinctOfRow)
        value = rankOfDistinct[value];
    return distinctOfRow;
}

} // namespace

void GroupedRows::clear()
{
    levels_ = 0;
    order_.clear();
    positions_.clear();
    leafGroup_.clear();
    groups_.clear();
    top_.clear();
}

void GroupedRows::build(db::Dataset& dataset, const std::vector<int>& groupFields)
{
    clear();
    const int rows = dataset.recordCount();
    order_.resize(rows);
    std::iota(order_.begin(), order_.end(), 0);
    // The identity order is its own inverse, so the early return below leaves both vectors valid,
    // with levels_ at 0 for groupOfRow() to test.
    positions_ = order_;
    if (groupFields.empty() || rows == 0)
        return;

    levels_ = int(groupFields.size());
    std::vector<std::vector<int>> ranks;
    for (int field : groupFields)
        ranks.push_back(ranksOf(dataset, field));
    // Stability keeps rows with equal ranks in the dataset's order.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        for (const std::vector<int>& rank : ranks) {
            if (rank[a] != rank[b])
                return rank[a] < rank[b];
        }
        return false;
    });
    for (int position = 0; position < rows; ++position)
        positions_[order_[position]] = position;

    // One pass in display order: a group starts where its value or an outer one changes.
    leafGroup_.resize(rows);
    // The index of the group being filled at each level.
    std::vector<int> open(levels_, -1);
    for (int position = 0; position < rows; ++position) {
        const int row = order_[position];
        // Left at levels_, this means that the row continues every open group and the loop that
        // creates groups is skipped.
        int changedLevel = levels_;
        if (position == 0) {
            changedLevel = 0;
        } else {
            const int previous = order_[position - 1];
            for (int level = 0; level < levels_; ++level) {
                if (ranks[level][row] != ranks[level][previous]) {
                    changedLevel = level;
                    break;
                }
            }
        }
        // Inner levels restart even if their own value is unchanged: ranks (0, 1) followed by (1,
        // 1) open a new group at both levels.
        for (int level = changedLevel; level < levels_; ++level) {
            Group group;
            group.level = level;
            group.parent = level == 0 ? -1 : open[level - 1];
            group.firstPosition = position;
            const int index = int(groups_.size());
            // This reference may point into groups_, so it has to be used before the push_back
            // below, which can reallocate the vector.
            std::vector<int>& siblings = level == 0 ? top_ : groups_[group.parent].subgroups;
            group.rowInParent = int(siblings.size());
            siblings.push_back(index);
            groups_.push_back(std::move(group));
            open[level] = index;
        }
        // A row counts once at every level, so a parent's count is the sum of its subgroups'
        // counts.
        for (int level = 0; level < levels_; ++level)
            ++groups_[open[level]].rowCount;
        leafGroup_[position] = open[levels_ - 1];
    }
}

// Parents and subgroups need no comparison: groups are stored in the order they open, so levels
// and positions determine them.
bool GroupedRows::sameShape(const GroupedRows& other) const
{
    if (levels_ != other.levels_ || order_ != other.order_ || groups_.size() != other.groups_.size())
        return false;
    for (size_t index = 0; index < groups_.size(); ++index) {
        if (groups_[index].firstPosition != other.groups_[index].firstPosition
            || groups_[index].rowCount != other.groups_[index].rowCount
            || groups_[index].level != other.groups_[index].level)
            return false;
    }
    return true;
}

} // namespace pcp::framework
