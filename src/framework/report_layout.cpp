/*
 * Draws finished pages from items that already have their final place, text and font. No dataset
 * or report definition is needed any more, so a page can be painted repeatedly and in any order.
 */
#include "report_layout.h"

#include "report_item.h"

#include <QPainter>

namespace pcp::framework {

QSizeF ReportLayout::pageSize() const
{
    // Must agree with ReportDefinition::pageSize, by which the items were placed.
    return pageLayout.fullRect(QPageLayout::Millimeter).size() * reportUnitsPerMm;
}

namespace {

// Scaled to fit, keeping its proportions, centred in the box.
QRectF fittedRect(const QSizeF& imageSize, const QRectF& box)
{
    // An image of 200 by 100 in a box of 50 by 50 becomes 50 by 25, with 12.5 left free above and
    // below.
    const QSizeF size = imageSize.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

} // namespace

void ReportLayout::paintPage(QPainter& painter, int index) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pen is one report unit wide and scales with the painter; it also colours the texts.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Items are drawn in list order, later ones on top. An index outside the pages makes `at`
    // throw std::out_of_range.
    for (const PlacedItem& item : pages.at(index).items) {
        switch (item.kind) {
        case PlacedItem::Kind::Text:
            painter.setFont(item.font);
            painter.drawText(item.rect, item.textFlags, item.text);
            break;
        case PlacedItem::Kind::Image:
            painter.drawImage(fittedRect(item.image.size(), item.rect), item.image);
            break;
        case PlacedItem::Kind::Line:
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case PlacedItem::Kind::Box:
            painter.drawRect(item.rect);
            break;
        }
    }
    painter.restore();
}

} // namespace pcp::framework
