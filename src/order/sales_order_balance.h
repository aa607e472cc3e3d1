#pragma once

#include <QStringList>

namespace pcp::order {

// Joins giving an item's sales-order balance: balanco.total_alocado (what the
// orders plan of the product for the sales order) and balanco.total_alocar
// (what the sales order asks for, per plant when its company distributes
// production among plants). Both 0 without a sales order. The statement must
// have the item as i, its order as t and the item's sales order (the item's,
// else the order's) as ov.
QStringList salesOrderBalanceJoins();

} // namespace pcp::order
