/*
 * Works out page measures in report units: portrait A4 is 210 mm, about 793.7 units wide, and 10
 * mm margins leave bands about 718.1.
 */
#include "report_definition.h"

#include <QPageSize>

namespace pcp::framework {

QPageLayout ReportDefinition::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, marginsMm, QPageLayout::Millimeter);
}

QSizeF ReportDefinition::pageSize() const
{
    return pageLayout().fullRect(QPageLayout::Millimeter).size() * reportUnitsPerMm;
}

double ReportDefinition::bandWidth() const
{
    return pageSize().width() - (marginsMm.left() + marginsMm.right()) * reportUnitsPerMm;
}

} // namespace pcp::framework
