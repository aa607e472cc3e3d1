#pragma once

#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace pcp::framework {

class ReportLayout;

// Draws every page of `layout` on `device` (a printer or a PDF writer), each
// page filling a sheet of the layout's paper from its corner.
void paintReport(const ReportLayout& layout, QPagedPaintDevice& device);

// Sets the printer to the layout's paper, orientation and full-page drawing,
// so that the print dialog offers them and the pages land where designed.
void preparePrinter(const ReportLayout& layout, QPrinter& printer);

// Writes the pages to a PDF file; throws std::runtime_error when the file
// cannot be written.
void writeReportPdf(const ReportLayout& layout, const QString& path, const QString& title);

} // namespace pcp::framework
