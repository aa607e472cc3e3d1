#pragma once

#include <QString>

namespace pcp::editors {

// The text a raw-material line shows for its slaughter lot, as a scalar
// subquery on the lot whose id is the SQL expression `lot`: " Fornecedor: ",
// the cattle farmer's code, "-" and name, then "Procedência: " and the
// slaughter destination's abbreviation when it has one; null without a lot.
QString slaughterLotDescription(const QString& lot);

} // namespace pcp::editors
