#pragma once

#include <QVariant>

namespace pcp::order {

// Why a consumption typed for an input cannot be stored: not a number,
// negative, or more than 13 whole digits or 5 decimals (what the input grids
// show). The text to translate; null when the value may be stored.
const char* consumptionRefusal(const QVariant& value);

} // namespace pcp::order
