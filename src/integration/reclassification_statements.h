#pragma once

#include <QString>

namespace pcp::integration::reclassification {

// The header of the order's document of type :TIPO ("OP" or "EP"); no row
// when the order has no such reclassification. Takes :ID_TABELA_PCP.
QString header();
// Its items, origin and destination products with the quantity and weight
// moved, rows whose origin is the destination left out.
QString items();

} // namespace pcp::integration::reclassification
