#pragma once

#include <QString>
#include <QVariant>

namespace pcp::consumption {

// Why a consumption typed for an input cannot be stored: not a number,
// negative, or more than 13 whole digits or 5 decimals (what the input grids
// show). The message in the active language; empty when the value may be stored.
QString consumptionRefusal(const QVariant& value);

} // namespace pcp::consumption
