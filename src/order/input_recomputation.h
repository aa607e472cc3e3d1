#pragma once

#include <QVariant>

namespace pcp::db {
class Session;
}

namespace pcp::order {

// Recomputes the inputs of `order` from its items' technical sheets with one
// statement, so a failure leaves the previous rows as they were. `ending`
// while the order is being ended (produced quantities instead of planned
// ones). With `partialEndings` the computed rows belong to the order's newest
// ending and nothing is computed while it has none; otherwise they are the
// rows bound to no ending.
void recomputeOrderInputs(db::Session& session, const QVariant& order, bool ending, bool partialEndings);

} // namespace pcp::order
