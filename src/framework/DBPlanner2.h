#pragma once

#include "planner_day_source.h"
#include "planner_layout.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <array>
#include <functional>

namespace pcp::framework {

// The week planner: one column per day over whole weeks, the day header band
// on top, lanes as rows; items from a day source, drawn in their day and lane.
// A click selects an item (Ctrl adds to the selection) and makes its row the
// dataset's current row; dragging an item to another day asks the move handler,
// and the item changes day only when the dataset does.
class DBPlanner2 : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit DBPlanner2(QWidget* parent = nullptr);
    ~DBPlanner2() override;

    PlannerDaySource* itemSource() const { return source_; }
    void setItemSource(PlannerDaySource* source);

    int weekCount() const { return weekCount_; }
    void setWeekCount(int weeks);
    int laneCount() const { return layout_.laneCount(); }
    void setLaneCount(int lanes);

    // The period begins on the Monday on or before the first day of the month.
    int month() const { return month_; }
    int year() const { return year_; }
    void setMonthAndYear(int month, int year);
    QDate firstDay() const { return layout_.firstDay(); }
    int dayCount() const { return layout_.dayCount(); }
    QDate dayOfColumn(int column) const { return layout_.dayOfColumn(column); }
    int columnOfDay(const QDate& day) const { return layout_.columnOfDay(day); }

    // Columns are counted from 0 at the first day of the period.
    int firstVisibleColumn() const;
    void setFirstVisibleColumn(int column);
    int firstVisibleLane() const;
    void setFirstVisibleLane(int lane);

    // Reads the items from the source again (it does so on every data change).
    void reload();
    const std::vector<PlannerItem>& items() const { return layout_.items(); }
    // Null when no item has the key.
    const PlannerItem* item(const QVariant& key) const;
    // The item in a cell; an invalid key when the cell is empty.
    QVariant itemKeyAt(int column, int lane) const;
    // Where a cell is in the viewport (it may lie outside the visible part).
    QRect cellRect(int column, int lane) const;

    // Keys of the selected items, in the order they were selected.
    QList<QVariant> selectedKeys() const { return selected_; }
    // Selects the item alone, as a click on it does.
    void selectItem(const QVariant& key) { select(key, false); }

    // A drop of an item on another day: gets the item's key and the target
    // day and changes the dataset; the item follows the dataset. Throwing
    // (EAbort after a message) refuses the move, and the item stays.
    std::function<void(const QVariant& key, const QDate& day)> itemMove;

signals:
    void itemSelected(const QVariant& key);
    void itemDoubleClicked(const QVariant& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void retranslate();
    void updatePeriod();
    void updateScrollBars();
    int columnAt(int x) const;
    int laneAt(int y) const;
    QVariant keyAt(const QPoint& position) const;
    void select(const QVariant& key, bool addToSelection);
    void drop(const QPoint& position);

    QPointer<PlannerDaySource> source_;
    PlannerLayout layout_;
    int weekCount_ = 12;
    int month_;
    int year_;
    std::array<QString, 7> dayNames_; // from Sunday
    QList<QVariant> selected_;

    QVariant pressedKey_;
    QPoint pressPosition_;
    bool dragging_ = false;
    int dragColumn_ = -1;
};

} // namespace pcp::framework
