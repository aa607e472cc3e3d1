/*
 * Assigns planner items to the cells of a day-by-lane grid. Both `setPeriod` and `place` end in
 * `placeAll`, which rebuilds the whole grid from the stored items, so the two may be called in
 * either order and as often as needed. The lookups read only what that last rebuild left behind.
 * Item indexes follow the order of the list handed to `place` and hold until the next call to it.
 */
#include "planner_layout.h"

#include <algorithm>

namespace pcp::framework {

void PlannerLayout::setPeriod(const QDate& firstDay, int dayCount, int laneCount)
{
    firstDay_ = firstDay;
    // Negative counts become zero, since `placeAll` casts both to size_t to size the grid.
    dayCount_ = std::max(dayCount, 0);
    laneCount_ = std::max(laneCount, 0);
    placeAll();
}

void PlannerLayout::place(std::vector<PlannerItem> items)
{
    items_ = std::move(items);
    placeAll();
}

int PlannerLayout::columnOfDay(const QDate& day) const
{
    if (!day.isValid() || !firstDay_.isValid())
        return -1;
    // With seven days from the 1st, the 1st gives column 0 and the 7th column 6; the 8th gives 7
    // and is outside.
    const qint64 column = firstDay_.daysTo(day);
    return column >= 0 && column < dayCount_ ? int(column) : -1;
}

int PlannerLayout::itemAt(int column, int lane) const
{
    if (column < 0 || column >= dayCount_ || lane < 0 || lane >= laneCount_)
        return -1;
    // Cells of one day lie together: with three lanes, column 2 and lane 1 is cell 2 * 3 + 1 = 7.
    return cells_[size_t(column) * size_t(laneCount_) + size_t(lane)];
}

int PlannerLayout::indexOfKey(const QVariant& key) const
{
    // When several items share a key, the first in the list is found.
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&key](const PlannerItem& item) { return item.key == key; });
    return found == items_.end() ? -1 : int(found - items_.begin());
}

void PlannerLayout::placeAll()
{
    cells_.assign(size_t(dayCount_) * size_t(laneCount_), -1);
    placedLanes_.assign(items_.size(), -1);
    std::vector<int> waiting; // items whose own lane was not theirs to take
    // Among items asking for the same cell, the earliest in the list gets it.
    for (size_t index = 0; index < items_.size(); ++index) {
        const PlannerItem& item = items_[index];
        const int column = columnOfDay(item.day);
        if (column < 0)
            continue;
        if (item.lane >= 0 && item.lane < laneCount_ && itemAt(column, item.lane) < 0) {
            cells_[size_t(column) * size_t(laneCount_) + size_t(item.lane)] = int(index);
            placedLanes_[index] = item.lane;
        } else {
            waiting.push_back(int(index));
        }
    }
    // Pushed-aside items come last, so they never take a lane another item
    // of the day asked for.
    for (int index : waiting) {
        // With three lanes, items asking for lanes 0, 0 and 1 of one day end up in 0, 2 and 1.
        // With two lanes the second item finds nothing free and keeps -1.
        const int column = columnOfDay(items_[size_t(index)].day);
        for (int lane = 0; lane < laneCount_; ++lane) {
            if (itemAt(column, lane) < 0) {
                cells_[size_t(column) * size_t(laneCount_) + size_t(lane)] = index;
                placedLanes_[size_t(index)] = lane;
                break;
            }
        }
    }
}

} // namespace pcp::framework
