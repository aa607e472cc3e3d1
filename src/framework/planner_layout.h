#pragma once

#include "planner_item.h"

#include <QDate>
#include <vector>

namespace pcp::framework {

// Puts items into the cells of a period: one column per day, one row per
// lane. An item takes its own lane when that cell is free; otherwise (its lane
// already taken, or outside the lanes) the first free lane of its day, so two
// items never hide each other. Items outside the period, or on a day whose
// lanes are all taken, are not placed.
class PlannerLayout {
public:
    void setPeriod(const QDate& firstDay, int dayCount, int laneCount);
    void place(std::vector<PlannerItem> items);

    const QDate& firstDay() const { return firstDay_; }
    int dayCount() const { return dayCount_; }
    int laneCount() const { return laneCount_; }
    QDate dayOfColumn(int column) const { return firstDay_.addDays(column); }
    // -1 when the day is outside the period.
    int columnOfDay(const QDate& day) const;

    const std::vector<PlannerItem>& items() const { return items_; }
    // Index into items(), -1 when the cell is empty or outside the period.
    int itemAt(int column, int lane) const;
    // Index of the item with the key, -1 when there is none.
    int indexOfKey(const QVariant& key) const;
    // The lane the item was placed in, -1 when it was not placed.
    int placedLane(int index) const { return placedLanes_[size_t(index)]; }

private:
    void placeAll();

    QDate firstDay_;
    int dayCount_ = 0;
    int laneCount_ = 0;
    std::vector<PlannerItem> items_;
    std::vector<int> placedLanes_;
    std::vector<int> cells_; // column * laneCount_ + lane -> item index
};

} // namespace pcp::framework
