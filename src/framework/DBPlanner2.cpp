/*
 * Draws a period of whole weeks as a grid of day columns and lanes and turns mouse input into
 * selection and moves. The source's items go through reload() into layout_, which answers which
 * item is in which cell; painting and hit testing both ask it. The scroll bars count columns and
 * lanes, not pixels, so their values are the first visible cell. Selection and drag state hold
 * item keys, not indexes, and so survive a reload. A drop only calls itemMove; the picture changes
 * when the source reports new items.
 */
#include "DBPlanner2.h"

#include "planner_painting.h"

#include "module/handler_guard.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace pcp::framework {
namespace {

// Sunday comes first because QDate::dayOfWeek() runs from 1 for Monday to 7 for Sunday and is used
// modulo 7: Sunday gives 7 % 7 = 0. The texts are only marked here; retranslate() looks them up.
const char* const dayNameTexts[] = {
    QT_TRANSLATE_NOOP("pcp::framework::DBPlanner2", "Domingo"),
    QT_TRANSLATE_NOOP("pcp::framework::DBPlanner2", "Segunda"),
    QT_TRANSLATE_NOOP("pcp::framework::DBPlanner2", "Terça"),
    QT_TRANSLATE_NOOP("pcp::framework::DBPlanner2", "Quarta"),
    QT_TRANSLATE_NOOP("pcp::framework::DBPlanner2", "Quinta"),
    QT_TRANSLATE_NOOP("pcp::framework::DBPlanner2", "Sexta"),
    QT_TRANSLATE_NOOP("pcp::framework::DBPlanner2", "Sábado"),
};

constexpr int columnWidth = 132;
constexpr int laneHeight = 70;
constexpr int headerHeight = 40;
constexpr int defaultLaneCount = 100;

} // namespace

DBPlanner2::DBPlanner2(QWidget* parent)
    : QAbstractScrollArea(parent), month_(QDate::currentDate().month()), year_(QDate::currentDate().year())
{
    setObjectName(QStringLiteral("DBPlanner2"));
    QPalette white = viewport()->palette();
    white.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(white);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    // Gives the layout its lane count before updatePeriod(), which sets the days and passes the
    // current lane count on unchanged.
    layout_.setPeriod({}, 0, defaultLaneCount);
    retranslate();
    updatePeriod();
}

DBPlanner2::~DBPlanner2() = default;

void DBPlanner2::setItemSource(PlannerDaySource* source)
{
    if (source_ == source)
        return;
    // Without this, changes in the former source would go on reloading the planner. The source is
    // not owned, and a destroyed one reads as null through the QPointer.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_)
        connect(source_, &PlannerDaySource::itemsChanged, this, &DBPlanner2::reload);
    reload();
}

void DBPlanner2::setWeekCount(int weeks)
{
    weekCount_ = std::max(weeks, 1);
    updatePeriod();
}

void DBPlanner2::setLaneCount(int lanes)
{
    layout_.setPeriod(layout_.firstDay(), layout_.dayCount(), std::max(lanes, 1));
    updateScrollBars();
    viewport()->update();
}

void DBPlanner2::setMonthAndYear(int month, int year)
{
    month_ = month;
    year_ = year;
    updatePeriod();
}

void DBPlanner2::updatePeriod()
{
    const QDate first(year_, month_, 1);
    // Goes back to the Monday of the week holding the 1st. For May 2024 the 1st is a Wednesday,
    // day 3, so 1 - 3 = -2 days gives Monday 29 April; 12 weeks from there make 84 columns.
    layout_.setPeriod(first.addDays(1 - first.dayOfWeek()), weekCount_ * 7, layout_.laneCount());
    updateScrollBars();
    viewport()->update();
}

int DBPlanner2::firstVisibleColumn() const
{
    return horizontalScrollBar()->value();
}

void DBPlanner2::setFirstVisibleColumn(int column)
{
    horizontalScrollBar()->setValue(column);
}

int DBPlanner2::firstVisibleLane() const
{
    return verticalScrollBar()->value();
}

void DBPlanner2::setFirstVisibleLane(int lane)
{
    verticalScrollBar()->setValue(lane);
}

void DBPlanner2::updateScrollBars()
{
    // Only cells that fit whole are counted, so the last one can be scrolled fully into view. A
    // viewport 700 wide holds 700 / 132 = 5 columns, and 84 days then give a range of 0 to 79. At
    // least one cell is assumed, however small the window.
    const int wholeColumns = std::max(viewport()->width() / columnWidth, 1);
    const int wholeLanes = std::max((viewport()->height() - headerHeight) / laneHeight, 1);
    horizontalScrollBar()->setRange(0, std::max(layout_.dayCount() - wholeColumns, 0));
    horizontalScrollBar()->setPageStep(wholeColumns);
    verticalScrollBar()->setRange(0, std::max(layout_.laneCount() - wholeLanes, 0));
    verticalScrollBar()->setPageStep(wholeLanes);
}

void DBPlanner2::reload()
{
    layout_.place(source_ ? source_->items() : std::vector<PlannerItem>{});
    // Runs after place(), since it drops the selected keys that the new items no longer contain.
    selected_.removeIf([this](const QVariant& key) { return layout_.indexOfKey(key) < 0; });
    viewport()->update();
}

const PlannerItem* DBPlanner2::item(const QVariant& key) const
{
    const int index = layout_.indexOfKey(key);
    // Points into the layout's own items, so the pointer must not be kept across a reload().
    return index < 0 ? nullptr : &layout_.items()[size_t(index)];
}

QVariant DBPlanner2::itemKeyAt(int column, int lane) const
{
    const int index = layout_.itemAt(column, lane);
    return index < 0 ? QVariant() : layout_.items()[size_t(index)].key;
}

QRect DBPlanner2::cellRect(int column, int lane) const
{
    return QRect((column - firstVisibleColumn()) * columnWidth,
                 headerHeight + (lane - firstVisibleLane()) * laneHeight, columnWidth, laneHeight);
}

int DBPlanner2::columnAt(int x) const
{
    if (x < 0 || x >= viewport()->width())
        return -1;
    // With column 7 first in view, x = 300 gives 7 + 300 / 132 = 9. A position outside the
    // viewport or past the last day gives -1.
    const int column = firstVisibleColumn() + x / columnWidth;
    return column < layout_.dayCount() ? column : -1;
}

int DBPlanner2::laneAt(int y) const
{
    // The header band belongs to no lane, so a press on it hits no item.
    if (y < headerHeight || y >= viewport()->height())
        return -1;
    const int lane = firstVisibleLane() + (y - headerHeight) / laneHeight;
    return lane < layout_.laneCount() ? lane : -1;
}

QVariant DBPlanner2::keyAt(const QPoint& position) const
{
    return itemKeyAt(columnAt(position.x()), laneAt(position.y()));
}

void DBPlanner2::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int firstColumn = firstVisibleColumn();
    // The extra column covers the one cut off at the right edge; the minimum stops at the last
    // day. Lanes are bounded in the same way.
    const int lastColumn = std::min(firstColumn + viewport()->width() / columnWidth + 1, layout_.dayCount() - 1);
    const int firstLane = firstVisibleLane();
    const int lastLane = std::min(firstLane + (viewport()->height() - headerHeight) / laneHeight + 1,
                                  layout_.laneCount() - 1);
    const int laneAreaHeight = viewport()->height() - headerHeight;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const QDate day = layout_.dayOfColumn(column);
        const int x = (column - firstColumn) * columnWidth;
        paintPlannerDayColumn(painter, QRect(x, headerHeight, columnWidth, laneAreaHeight), day, headerHeight,
                              laneHeight);
        for (int lane = firstLane; lane <= lastLane; ++lane) {
            const int index = layout_.itemAt(column, lane);
            if (index < 0)
                continue;
            const PlannerItem& shown = layout_.items()[size_t(index)];
            paintPlannerItem(painter, cellRect(column, lane), shown,
                             selected_.contains(shown.key) ? PlannerItemState::Selected : PlannerItemState::Normal);
        }
        paintPlannerDayHeader(painter, QRect(x, 0, columnWidth, headerHeight), day, dayNames_[day.dayOfWeek() % 7]);
    }
    // Painted last so that the ghost lies over the other items. It keeps the item's own lane and
    // follows the pointer by column only; with the pointer outside the days there is no ghost.
    if (dragging_ && dragColumn_ >= 0) {
        const int index = layout_.indexOfKey(pressedKey_);
        if (index >= 0)
            paintPlannerItem(painter, cellRect(dragColumn_, layout_.placedLane(index)), layout_.items()[size_t(index)],
                             PlannerItemState::DragGhost);
    }
}

void DBPlanner2::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DBPlanner2::scrollContentsBy(int, int)
{
    // A scroll step is a whole column or lane rather than a pixel, so the viewport is repainted
    // instead of shifted by the given distances.
    viewport()->update();
}

void DBPlanner2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

void DBPlanner2::retranslate()
{
    for (size_t day = 0; day < dayNames_.size(); ++day)
        dayNames_[day] = tr(dayNameTexts[day]);
}

void DBPlanner2::select(const QVariant& key, bool addToSelection)
{
    // Ctrl on a selected item takes it out and stops here: the dataset does not move and no
    // itemSelected is sent. It also keeps a key from entering the list twice.
    if (addToSelection && selected_.contains(key)) {
        selected_.removeAll(key);
        viewport()->update();
        return;
    }
    if (!addToSelection)
        selected_.clear();
    selected_.append(key);
    viewport()->update();
    // The dataset follows first, so a selection handler reads the item's row.
    module::runGuarded([this, key] {
        if (source_)
            source_->locate(key);
        emit itemSelected(key);
    });
}

void DBPlanner2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    const bool addToSelection = event->modifiers().testFlag(Qt::ControlModifier);
    pressedKey_ = keyAt(position);
    pressPosition_ = position;
    dragging_ = false;
    if (pressedKey_.isValid()) {
        select(pressedKey_, addToSelection);
    } else if (!addToSelection && !selected_.isEmpty()) {
        selected_.clear();
        viewport()->update();
    }
}

void DBPlanner2::mouseMoveEvent(QMouseEvent* event)
{
    // With no itemMove handler a drag cannot begin.
    if (!event->buttons().testFlag(Qt::LeftButton) || !pressedKey_.isValid() || !itemMove) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    // The distance matters only until the drag has begun; afterwards small movements, even back to
    // the start, still move the ghost.
    if (!dragging_ && (position - pressPosition_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    dragColumn_ = columnAt(position.x());
    viewport()->update();
}

void DBPlanner2::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // Must come before the resets below, because drop() finds the item by pressedKey_.
    if (dragging_)
        drop(event->position().toPoint());
    dragging_ = false;
    dragColumn_ = -1;
    pressedKey_ = QVariant();
    viewport()->update();
}

void DBPlanner2::drop(const QPoint& position)
{
    const int column = columnAt(position.x());
    const PlannerItem* dragged = item(pressedKey_);
    if (column < 0 || !dragged)
        return;
    const QDate target = layout_.dayOfColumn(column);
    // A drop in another lane of the same day is no move, so the handler is not called.
    if (target == dragged->day)
        return;
    // The handler gets its own copies of key and day: changing the dataset may reload the items
    // `dragged` points into, and later mouse events may replace pressedKey_.
    const QVariant key = pressedKey_;
    module::runGuarded([&] { itemMove(key, target); });
}

void DBPlanner2::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double click: it may start a drag as any press does.
    const QPoint position = event->position().toPoint();
    pressedKey_ = keyAt(position);
    pressPosition_ = position;
    dragging_ = false;
    if (!pressedKey_.isValid())
        return;
    // The first press has usually selected the item already, and selecting it again would repeat
    // itemSelected. A wider selection is narrowed to this item.
    if (selected_ != QList<QVariant>{pressedKey_})
        select(pressedKey_, false);
    module::runGuarded([this, key = pressedKey_] { emit itemDoubleClicked(key); });
}

} // namespace pcp::framework
