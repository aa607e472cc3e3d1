#include "framework/planner_layout.h"

#include <gtest/gtest.h>

using pcp::framework::PlannerItem;
using pcp::framework::PlannerLayout;

TEST(PlannerLayout, ItemsTakeTheirLaneOrTheFirstFreeOneOfTheirDayAndOnlyInsideThePeriod)
{
    const QDate monday(2025, 12, 1);
    struct Case {
        int key;
        QDate day;
        int lane;
        int expectedColumn; // -1: not placed
        int expectedLane;
    };
    const Case cases[] = {
        {1, monday, 0, 0, 0},
        {2, monday, 0, 0, 2},                 // its lane is taken: the first lane nobody asked for
        {3, monday, 1, 0, 1},                 // asked for after the clash, still gets its own lane
        {4, monday, 7, -1, -1},               // outside the lanes and the day is full
        {5, monday.addDays(-1), 0, -1, -1},   // before the period
        {6, monday.addDays(14), 0, -1, -1},   // after the last day
        {7, monday.addDays(13), 2, 13, 2},
        {8, monday.addDays(1), -1, 1, 0},     // no lane of its own
        {9, QDate(), 0, -1, -1},              // no day
    };
    std::vector<PlannerItem> items;
    for (const Case& item : cases)
        items.push_back({item.key, item.day, item.lane, QString::number(item.key), {}});

    PlannerLayout layout;
    layout.setPeriod(monday, 14, 3);
    layout.place(items);

    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.key);
        const int index = layout.indexOfKey(expected.key);
        ASSERT_GE(index, 0);
        EXPECT_EQ(layout.placedLane(index), expected.expectedLane);
        if (expected.expectedColumn >= 0) {
            EXPECT_EQ(layout.itemAt(expected.expectedColumn, expected.expectedLane), index);
        }
    }
    int placed = 0;
    for (int column = 0; column < layout.dayCount(); ++column)
        for (int lane = 0; lane < layout.laneCount(); ++lane)
            placed += layout.itemAt(column, lane) >= 0;
    EXPECT_EQ(placed, 5);
    EXPECT_EQ(layout.itemAt(14, 0), -1);
    EXPECT_EQ(layout.itemAt(0, 3), -1);
}
