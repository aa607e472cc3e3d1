/*
 * Sends a laid-out report to a printer or a PDF file. Both outputs go through `paintReport`, which
 * scales report units to the device's pixels and leaves the drawing to the layout.
 * `preparePrinter` draws nothing and belongs before the print dialog.
 */
#include "report_output.h"

#include "report_layout.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>

namespace pcp::framework {
namespace {

// The paper of the layout with no margins: the pages carry their own.
QPageLayout fullSheet(const ReportLayout& layout)
{
    return QPageLayout(layout.pageLayout.pageSize(), layout.pageLayout.orientation(), QMarginsF());
}

} // namespace

void paintReport(const ReportLayout& layout, QPagedPaintDevice& device)
{
    // Set before painting begins, so that the first page has it too.
    device.setPageLayout(fullSheet(layout));
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("The report cannot be drawn on its output device");
    // With no margins the device width is the full sheet: A4 at 1200 dpi is about 9921 pixels over
    // 793.7 units, a scale of 12.5.
    const double scale = device.width() / layout.pageSize().width();
    for (int page = 0; page < layout.pageCount(); ++page) {
        // Beginning to paint opens the first page, so a new one is needed only between pages.
        if (page > 0)
            device.newPage();
        // Without the reset the scale would multiply from page to page.
        painter.resetTransform();
        painter.scale(scale, scale);
        layout.paintPage(painter, page);
    }
    painter.end();
}

void preparePrinter(const ReportLayout& layout, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(fullSheet(layout));
}

void writeReportPdf(const ReportLayout& layout, const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("VALTO - Sistemas Corporativos"));
    paintReport(layout, writer);
}

} // namespace pcp::framework
