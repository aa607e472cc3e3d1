#pragma once

#include "result.h"

#include <QString>
#include <QVariantMap>
#include <chrono>

namespace pcp::db {

class Session;

// Runs a query that comes from configuration rather than from the program (a
// layout's data query, say) so that it can neither change anything nor hang:
// it must be a query, it may call no function that the server counts as
// having side effects (VOLATILE) other than those reading the clock, it runs
// read only and is cancelled after `timeout`, and whatever it did is undone,
// inside the caller's transaction or outside one. Throws DatabaseError when
// it is refused or fails.
Result readOnlyQuery(Session& session, const QString& sql, const QVariantMap& parameters,
                     std::chrono::milliseconds timeout);

} // namespace pcp::db
