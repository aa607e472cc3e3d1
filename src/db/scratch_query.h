#pragma once

#include "result.h"
#include "session.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pcp::db {

// Database access outside a screen's own datasets: one statement with `:NAME`
// parameters on the shared session. Nothing outlives the call but the
// Result, which frees its rows with its last copy, also when the caller throws.
Result scratchQuery(Session& session, const QString& sql, const QVariantMap& parameters = {});

// The first column of the first row; a null QVariant when there is no row.
QVariant scratchValue(Session& session, const QString& sql, const QVariantMap& parameters = {});

} // namespace pcp::db
