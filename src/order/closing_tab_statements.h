#pragma once

#include <QStringList>

namespace pcp::order {

// The raw material weighed into the order's deboning, per process step,
// product and unit. Parameters :ID_TABELA_PCP.
QStringList consumedRawMaterialStatement();

// The order's weighed deboning output of products measured for yield (group
// 'P' or none): production and leftover boxes it produced, less leftover
// boxes its deboning took back in, plus the items entered by hand; one row
// of totals (weight, pieces, boxes). Parameters :ID_TABELA_PCP, :CODIGO_FAMILIA.
QStringList weighedOutputStatement();

} // namespace pcp::order
