/*
 * Draws the parts of the planner straight onto a painter, in rectangles the caller has already
 * worked out. Each function paints its background first and then the lines, frames and texts on
 * top, so the order of the calls inside matters. The header and column functions leave their pen,
 * and the header its font, set on the painter; the item function restores the painter's state.
 */
#include "planner_painting.h"

#include <QPainter>
#include <QPainterPath>

namespace pcp::framework {
namespace {

const QColor gridLine(208, 208, 208);
const QColor laneLine(232, 232, 232);
const QColor headerTop(246, 247, 249);
const QColor headerBottom(226, 230, 236);
const QColor weekendHeaderBottom(214, 219, 227);
const QColor weekendShade(244, 244, 244);
const QColor headerText(40, 48, 64);
const QColor selectionFrame(31, 78, 154);

constexpr int itemMargin = 3;
constexpr int textPadding = 4;
constexpr qreal itemRadius = 4;

bool isWeekend(const QDate& day)
{
    // Qt numbers the days from Monday = 1 to Sunday = 7, so this holds for 6 and 7. An invalid
    // date gives 0 and counts as a weekday.
    return day.dayOfWeek() >= Qt::Saturday;
}

} // namespace

void paintPlannerDayHeader(QPainter& painter, const QRect& rect, const QDate& day, const QString& dayName)
{
    QLinearGradient band(rect.topLeft(), rect.bottomLeft());
    band.setColorAt(0, headerTop);
    band.setColorAt(1, isWeekend(day) ? weekendHeaderBottom : headerBottom);
    painter.fillRect(rect, band);
    painter.setPen(gridLine.darker(115));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    const QRect textArea = rect.adjusted(2, 3, -2, -3);
    // The name takes the upper half and the date the rest, including the odd pixel: a header 33
    // high leaves 27 for text, split into 13 and 14.
    const int half = textArea.height() / 2;
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(headerText);
    painter.drawText(QRect(textArea.left(), textArea.top(), textArea.width(), half), Qt::AlignCenter, dayName);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(textArea.left(), textArea.top() + half, textArea.width(), textArea.height() - half),
                     Qt::AlignCenter, day.toString(QStringLiteral("dd/MM/yyyy")));
}

void paintPlannerDayColumn(QPainter& painter, const QRect& rect, const QDate& day, int laneTop, int laneHeight)
{
    // The shade goes down before the lines, which it would otherwise cover.
    if (isWeekend(day))
        painter.fillRect(rect, weekendShade);
    painter.setPen(laneLine);
    // Each line sits on the last pixel row of its lane: `laneTop` 40 and `laneHeight` 20 give 59,
    // 79 and so on. `laneHeight` must be above zero for the loop to advance.
    for (int y = laneTop + laneHeight - 1; y <= rect.bottom(); y += laneHeight)
        painter.drawLine(rect.left(), y, rect.right(), y);
    painter.setPen(gridLine);
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void paintPlannerItem(QPainter& painter, const QRect& cell, const PlannerItem& item, PlannerItemState state)
{
    // The half pixels put a one-pixel frame on pixel centres, so its straight sides stay sharp
    // under antialiasing. A cell of 100 by 20 at the origin gives a box of 93 by 14 at (3.5, 2.5).
    const QRectF box = QRectF(cell.adjusted(itemMargin, itemMargin - 1, -itemMargin, -itemMargin)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, itemRadius, itemRadius);

    // Opacity, font, pen and clip all change below and must not carry over to the next item.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (state == PlannerItemState::DragGhost)
        painter.setOpacity(0.6);
    painter.fillPath(outline, item.look.background);
    QPen frame(state == PlannerItemState::Selected ? selectionFrame : item.look.background.darker(140),
               state == PlannerItemState::Selected ? 2 : 1);
    if (state == PlannerItemState::DragGhost)
        frame.setStyle(Qt::DashLine);
    painter.setPen(frame);
    painter.drawPath(outline);

    QFont font = painter.font();
    font.setPointSize(item.look.pointSize);
    font.setBold(item.look.bold);
    painter.setFont(font);
    painter.setPen(item.look.fontColor);
    // The clip is set only after the frame is drawn, as it would cut into it; it keeps long text
    // inside the box.
    painter.setClipRect(box.adjusted(1, 1, -1, -1));
    painter.drawText(box.adjusted(textPadding, 2, -textPadding, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     item.text);
    painter.restore();
}

} // namespace pcp::framework
