#pragma once

#include "order_ending.h"

#include <QChar>
#include <QDate>
#include <optional>

namespace pcp::db {
class Session;
}

namespace pcp::order {

// The ending rows of an order on a line that ends orders in stages: 'E'
// month by month while the production goes on, 'F' finally. Each row is
// closed by the cost close before the next one is recorded; only the newest
// unclosed one may be deleted.

// Checks recording an ending row of `type` on `day`, the user's right to end
// orders first; none when it may be recorded.
std::optional<EndingRefusal> partialEndingRefusal(db::Session& session, qint64 idTabelaPcp, QChar type,
                                                  const QDate& day);

// Records the row (inside the caller's transaction), ties the order's untied
// deboning weighings to it and returns its id.
qint64 recordPartialEnding(db::Session& session, qint64 idTabelaPcp, QChar type, const QDate& day);

// On a line that ends in stages, every ending of the whole order records its
// final ('F') row in the ending's own transaction and has its inputs computed
// for that row; elsewhere it does nothing. A refusal shows its box and throws
// EAbort.
void recordFinalEnding(db::Session& session, EndingFacts& order, const QDate& day);

// What refuses deleting the ending row, the user's right to end orders first;
// none when it may go.
std::optional<EndingRefusal> endingDeletionRefusal(db::Session& session, qint64 idTabelaPcpEncerramento);

// Deletes the row with the inputs computed for it, untying the inputs
// entered by hand and the weighings tied to it (inside the caller's transaction).
void deletePartialEnding(db::Session& session, qint64 idTabelaPcpEncerramento);

} // namespace pcp::order
