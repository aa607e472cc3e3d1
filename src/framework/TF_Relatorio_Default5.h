#pragma once

#include "report_definition.h"

#include <QImage>
#include <functional>

namespace pcp::framework {

// The report page of the module's printed lists: A4 portrait, margins of
// 10 mm, a title on the right of the page header beside the company logo, and
// a footer with the maker, the print date and time and the page number.
class TF_Relatorio_Default5 : public ReportDefinition {
public:
    TF_Relatorio_Default5();

    // Supplies the company logo; asked once per run, before the first band.
    // Empty, or an empty image, prints no logo.
    std::function<QImage()> LogotipoEmpresa;

    ReportItem& QRLabel1() { return pageHeader.item(QStringLiteral("QRLabel1")); }
    ReportItem& QRImage1() { return pageHeader.item(QStringLiteral("QRImage1")); }

protected:
    // Moves the footer's print date and page number, labels and values, to
    // the right by `offset` units (for a page turned to landscape).
    void moveFooterRight(double offset);
};

} // namespace pcp::framework
