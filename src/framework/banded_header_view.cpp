/*
 * Paints a grid's column header as a row of bands above a row of titles. The two share one
 * measure, bandRowHeight(), which is 0 when no band is visible: sizeHint() reserves that height,
 * paintSection() keeps below it, paintEvent() fills it and the mouse handlers ignore it. Band
 * extents are worked out from the sections at each paint, so nothing has to be stored when a
 * column is resized or hidden.
 */
#include "banded_header_view.h"

#include "grid_style.h"

#include <QMouseEvent>
#include <QPainter>

namespace pcp::framework {
namespace {

// Between a title and its cell's borders.
constexpr int textMargin = 3;

} // namespace

BandedHeaderView::BandedHeaderView(SectionOfField sectionOfField, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , sectionOfField_(std::move(sectionOfField))
{
    // A band is painted as one rectangle from its leftmost to its rightmost column, so a foreign
    // column moved in between would be covered by it.
    setSectionsMovable(false);
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void BandedHeaderView::setBands(const QList<GridBand>& bands)
{
    bands_ = bands;
    updateGeometry();
    viewport()->update();
}

// Matches by caption: bands with the same caption switch together, and an unknown caption changes
// nothing.
void BandedHeaderView::setBandVisible(const QString& caption, bool visible)
{
    for (GridBand& band : bands_) {
        if (band.caption == caption)
            band.visible = visible;
    }
    viewport()->update();
}

int BandedHeaderView::bandRowHeight() const
{
    return hasVisibleBands() ? fontMetrics().height() + 8 : 0;
}

bool BandedHeaderView::hasVisibleBands() const
{
    return std::any_of(bands_.begin(), bands_.end(), [](const GridBand& band) { return band.visible; });
}

QSize BandedHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // With a font height of 16 the title row takes 24, and the whole header 48 with bands or 24
    // without.
    size.setHeight(fontMetrics().height() + 8 + bandRowHeight());
    return size;
}

int BandedHeaderView::titleWidth(const QString& title) const
{
    // Leaves 2 pixels more than paintCell() needs: a text 50 wide gives 58, of which paintCell()
    // offers 52 before it elides.
    return fontMetrics().horizontalAdvance(title) + 2 * textMargin + 2;
}

void BandedHeaderView::paintCell(QPainter* painter, const QRect& rect, const QString& text) const
{
    painter->fillRect(rect, gridStyle::header());
    painter->setPen(QColor(255, 255, 255));
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->setPen(gridStyle::header().darker(150));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(Qt::black);
    painter->drawText(rect.adjusted(textMargin, 0, -textMargin, 0), Qt::AlignCenter | Qt::TextSingleLine,
                      fontMetrics().elidedText(text, Qt::ElideRight, rect.width() - 2 * textMargin));
}

void BandedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QRect titleRect = rect;
    // Moves only the top edge, so the title cell keeps its bottom and shrinks by the band row.
    titleRect.setTop(rect.top() + bandRowHeight());
    painter->save();
    paintCell(painter, titleRect, model() ? model()->headerData(logicalIndex, orientation()).toString() : QString());
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        const int size = titleRect.height() / 4;
        // Centre of the arrow, set so that its right corner stays 4 pixels inside the cell. A
        // title row 24 high gives size 6: the arrow is 12 wide and reaches 3 above and below this
        // point. As y grows downwards, the ascending arrow has its apex at -3.
        const QPoint tip(titleRect.right() - size - 4, titleRect.center().y());
        QPolygon arrow;
        if (sortIndicatorOrder() == Qt::AscendingOrder)
            arrow << tip + QPoint(-size, size / 2) << tip + QPoint(size, size / 2) << tip + QPoint(0, -size / 2);
        else
            arrow << tip + QPoint(-size, -size / 2) << tip + QPoint(size, -size / 2) << tip + QPoint(0, size / 2);
        painter->setBrush(Qt::black);
        painter->drawPolygon(arrow);
    }
    painter->restore();
}

void BandedHeaderView::paintEvent(QPaintEvent* event)
{
    // The sections go first; the band row is then painted over the top strip they left free.
    QHeaderView::paintEvent(event);
    const int height = bandRowHeight();
    if (height == 0)
        return;
    QPainter painter(viewport());
    painter.fillRect(QRect(0, 0, viewport()->width(), height), gridStyle::header());
    for (const GridBand& band : bands_) {
        if (!band.visible)
            continue;
        // Start values that leave left above right, so a band with no shown column fails the test
        // below and is not painted. Columns at 100 and 160, 60 and 40 wide, give a band from 100
        // to 200.
        int left = INT_MAX;
        int right = INT_MIN;
        for (const QString& field : band.fieldNames) {
            const int section = sectionOfField_(field);
            if (section < 0 || isSectionHidden(section))
                continue;
            const int position = sectionViewportPosition(section);
            left = std::min(left, position);
            right = std::max(right, position + sectionSize(section));
        }
        if (left < right)
            paintCell(&painter, QRect(left, 0, right - left, height), band.caption);
    }
}

void BandedHeaderView::mousePressEvent(QMouseEvent* event)
{
    // Kept from the base class, which would otherwise take the press for the column underneath and
    // start a sort or a resize.
    if (event->position().y() < bandRowHeight())
        return;
    QHeaderView::mousePressEvent(event);
}

void BandedHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->position().y() < bandRowHeight())
        return;
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace pcp::framework
