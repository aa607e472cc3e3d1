/*
 * Shows one page of a laid-out report through a canvas widget inside the scroll area. The canvas
 * holds references to the view's layout pointer, page number and scale, so a change to one of them
 * shows after an update() and nothing is handed over. Turning the page only repaints, while a new
 * layout or zoom also recomputes the scale and resizes the canvas, from which the scroll bars take
 * their ranges.
 */
#include "report_view.h"

#include "report_layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace pcp::framework {
namespace {

const char* const statusText = QT_TRANSLATE_NOOP("pcp::framework::ReportView", "Página %1 de %2");

constexpr int deskMargin = 10; // grey border around the page, in screen pixels
constexpr int scrollStep = 20;

// The current page drawn at the view's scale.
class PageCanvas : public QWidget {
public:
    PageCanvas(const ReportLayout*& layout, const int& page, const double& scale)
        : layout_(layout)
        , page_(page)
        , scale_(scale)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Page 0 stands for nothing to show, and the bare desk remains.
        if (!layout_ || page_ < 1)
            return;
        const QSizeF size = layout_->pageSize() * scale_;
        const QRectF sheet(deskMargin, deskMargin, size.width(), size.height());
        painter.fillRect(sheet.translated(3, 3), QColor(90, 90, 90));
        painter.fillRect(sheet, Qt::white);
        // The translation comes before the scaling, or the margin would be scaled too. From here
        // on the painter works in report units from the sheet's corner, and paintPage counts pages
        // from 0.
        painter.translate(sheet.topLeft());
        painter.scale(scale_, scale_);
        layout_->paintPage(painter, page_ - 1);
    }

private:
    const ReportLayout*& layout_;
    const int& page_;
    const double& scale_;
};

} // namespace

ReportView::ReportView(QWidget* parent)
    : QScrollArea(parent)
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(new PageCanvas(layout_, currentPage_, scale_));
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
}

void ReportView::setReportLayout(const ReportLayout* layout)
{
    layout_ = layout;
    // Going through 0 makes page 1 count as a change even when the previous layout was on page 1
    // as well; otherwise setCurrentPage would return early without its signals.
    currentPage_ = 0;
    setCurrentPage(1);
    applyZoom();
}

int ReportView::pageCount() const
{
    return layout_ ? layout_->pageCount() : 0;
}

void ReportView::setCurrentPage(int page)
{
    // With 5 pages, 0 becomes 1 and 6 becomes 5. Zero pages are handled apart because std::clamp
    // needs an upper bound no lower than 1 here.
    const int bounded = pageCount() == 0 ? 0 : std::clamp(page, 1, pageCount());
    if (bounded == currentPage_)
        return;
    currentPage_ = bounded;
    widget()->update();
    emit currentPageChanged(currentPage_);
    emit statusChanged(status());
}

void ReportView::setZoom(Zoom zoom, int percent)
{
    zoom_ = zoom;
    percent_ = percent;
    applyZoom();
}

void ReportView::applyZoom()
{
    const QSizeF page = layout_ ? layout_->pageSize() : QSizeF(1, 1);
    // The extra 3 pixels are for the sheet's shadow. A viewport 823 pixels wide leaves 800, so a
    // page of 1600 units gets scale 0.5 at page width.
    const QSizeF room = QSizeF(viewport()->size()) - QSizeF(2 * deskMargin + 3, 2 * deskMargin + 3);
    switch (zoom_) {
    case Zoom::PageWidth:
        scale_ = room.width() / page.width();
        break;
    case Zoom::WholePage:
        scale_ = std::min(room.width() / page.width(), room.height() / page.height());
        break;
    case Zoom::Percent:
        scale_ = percent_ / 100.0;
        break;
    }
    // A viewport smaller than the margins gives a negative room; the floor keeps the scale
    // positive.
    scale_ = std::max(scale_, 0.01);
    const QSizeF canvas = page * scale_ + QSizeF(2 * deskMargin + 3, 2 * deskMargin + 3);
    widget()->resize(canvas.toSize());
    widget()->update();
}

void ReportView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A percentage does not depend on the viewport's size, so only the fitting zooms are worked
    // out again.
    if (zoom_ != Zoom::Percent)
        applyZoom();
}

void ReportView::scrollVertically(int steps)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void ReportView::scrollHorizontally(int steps)
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

bool ReportView::atTop() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->minimum();
}

bool ReportView::atBottom() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void ReportView::showTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportView::showBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QString ReportView::status() const
{
    return QCoreApplication::translate("pcp::framework::ReportView", statusText).arg(currentPage_).arg(pageCount());
}

void ReportView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit statusChanged(status());
    QScrollArea::changeEvent(event);
}

} // namespace pcp::framework
