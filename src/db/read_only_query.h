#pragma once

#include "result.h"

#include <QString>
#include <QVariantMap>
#include <chrono>

namespace pcp::db {

class Session;

// Runs a statement that comes from configuration rather than from the program
// (a layout's data query, say) so that it can neither write nor hang: read
// only, cancelled after `timeout`, and undone whatever it did, inside the
// caller's transaction or outside one. Throws DatabaseError when it fails.
Result readOnlyQuery(Session& session, const QString& sql, const QVariantMap& parameters,
                     std::chrono::milliseconds timeout);

} // namespace pcp::db
