#pragma once

#include "planner_item.h"

#include <QDate>
#include <QRect>
#include <QString>

class QPainter;

namespace pcp::framework {

// The looks of the week planner: a day header band, day columns with the
// weekend shaded, lane lines, and items as rounded boxes with their text.
enum class PlannerItemState { Normal, Selected, DragGhost };

void paintPlannerDayHeader(QPainter& painter, const QRect& rect, const QDate& day, const QString& dayName);
void paintPlannerDayColumn(QPainter& painter, const QRect& rect, const QDate& day, int laneTop, int laneHeight);
void paintPlannerItem(QPainter& painter, const QRect& cell, const PlannerItem& item, PlannerItemState state);

} // namespace pcp::framework
