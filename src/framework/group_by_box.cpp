/*
 * Paints the captions of a grid's grouping columns as a staircase of boxes, or a hint when there
 * are none. The setters store their text and schedule a repaint; the layout is worked out afresh
 * on each paint.
 */
#include "group_by_box.h"

#include "grid_style.h"

#include <QPainter>

namespace pcp::framework {

GroupByBox::GroupByBox(QWidget* parent)
    : QWidget(parent)
{
    setFont(gridStyle::font());
}

void GroupByBox::setCaptions(const QStringList& captions)
{
    captions_ = captions;
    update();
}

void GroupByBox::setHint(const QString& hint)
{
    hint_ = hint;
    update();
}

QSize GroupByBox::sizeHint() const
{
    return {200, fontMetrics().height() * 2 + 14};
}

void GroupByBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), gridStyle::groupByBox());
    painter.setPen(Qt::white);
    if (captions_.isEmpty()) {
        painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, hint_);
        return;
    }
    // One box per grouping column, each a step lower and to the right of the last.
    const int boxHeight = fontMetrics().height() + 6;
    int left = 8;
    int top = 4;
    for (const QString& caption : captions_) {
        const QRect box(left, top, fontMetrics().horizontalAdvance(caption) + 16, boxHeight);
        painter.fillRect(box, gridStyle::header());
        painter.setPen(gridStyle::header().darker(160));
        // A one-pixel outline extends one pixel past the rectangle given, so shrinking it keeps
        // the border on the fill.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, caption);
        left = box.right() + 10;
        // With a font height of 16, boxHeight is 22 and the hinted height 46: tops run 4, 15, 22,
        // 22.
        top = std::min(top + boxHeight / 2, height() - boxHeight - 2);
    }
}

} // namespace pcp::framework
