#pragma once

#include <QStringList>

namespace pcp::order {

// The raw material weighed into the order's deboning, per process step,
// product and unit. Parameters :ID_TABELA_PCP.
QStringList consumedRawMaterialStatement();

} // namespace pcp::order
