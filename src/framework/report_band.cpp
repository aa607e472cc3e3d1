/*
 * Appends and looks up a band's items; the returned references point into `items` and may dangle
 * once another item is added.
 */
#include "report_band.h"

#include <stdexcept>

namespace pcp::framework {

ReportItem& ReportBand::add(ReportItem item)
{
    items.push_back(std::move(item));
    return items.back();
}

ReportItem& ReportBand::item(const QString& name)
{
    // With duplicate names the first item added wins.
    for (ReportItem& candidate : items) {
        if (candidate.name == name)
            return candidate;
    }
    throw std::logic_error("The band has no item named " + name.toStdString());
}

} // namespace pcp::framework
