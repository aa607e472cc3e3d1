#pragma once

#include <QtGlobal>

namespace pcp::consumption {

// Shows the input consumption of an order as stored: refused (a message, then
// EAbort) while the order is not ended or once it is closed; where its line
// ends orders in stages, the consumption of its ending record `ending` (0: its
// latest one, refused when it has none). Returns when the consumption screen
// closes.
void ExibeConsumoDaOrdem(qint64 order, qint64 ending = 0);

} // namespace pcp::consumption
