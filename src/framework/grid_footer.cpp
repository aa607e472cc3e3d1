/*
 * Paints the line of column summaries beneath a grid. Texts come from the model and positions from
 * the header at each paint, so their signals need only schedule a repaint. The only state of its
 * own is the header offset. Model and header are held by reference and must live as long as the
 * footer can paint.
 */
#include "grid_footer.h"

#include "dataset_grid_model.h"
#include "grid_style.h"

#include <QHeaderView>
#include <QPainter>

namespace pcp::framework {

GridFooter::GridFooter(DatasetGridModel& model, QHeaderView& header, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , header_(header)
{
    setFont(gridStyle::font());
    auto repaint = [this] { update(); };
    connect(&model_, &DatasetGridModel::summariesChanged, this, repaint);
    connect(&model_, &QAbstractItemModel::modelReset, this, repaint);
    connect(&header_, &QHeaderView::sectionResized, this, repaint);
    connect(&header_, &QHeaderView::geometriesChanged, this, repaint);
    connect(&header_, &QHeaderView::sectionCountChanged, this, repaint);
}

void GridFooter::setHeaderOffset(int offset)
{
    headerOffset_ = offset;
    update();
}

QSize GridFooter::sizeHint() const
{
    // The 10 extra pixels are 2 above and 2 below the box, plus 6 inside it: a font height of 13
    // gives a footer of 23 and a box of 19.
    return {100, fontMetrics().height() + 10};
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), gridStyle::footer());
    painter.setPen(gridStyle::footer().darker(130));
    painter.drawLine(rect().topLeft(), rect().topRight());
    // Sections are logical indexes, which are also the model's column numbers, so a text stays
    // with its column if the header shows columns in another order.
    for (int section = 0; section < header_.count(); ++section) {
        if (header_.isSectionHidden(section))
            continue;
        const QString text = model_.footerText(section);
        if (text.isEmpty())
            continue;
        // The viewport position already includes scrolling: a section starting at 100 in a header
        // scrolled by 30, with an offset of 2, is drawn at 72.
        const QRect cell(headerOffset_ + header_.sectionViewportPosition(section), 2, header_.sectionSize(section),
                         height() - 4);
        // A sunken box per summarised cell, as footers of business grids show them.
        painter.setPen(gridStyle::footer().darker(150));
        painter.drawLine(cell.topLeft(), cell.topRight());
        painter.drawLine(cell.topLeft(), cell.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(3, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

} // namespace pcp::framework
