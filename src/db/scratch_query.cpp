/*
 * Passes a statement to the session; scratchValue then takes the top-left cell.
 */
#include "scratch_query.h"

namespace pcp::db {

Result scratchQuery(Session& session, const QString& sql, const QVariantMap& parameters)
{
    return session.executeNamed(sql, parameters);
}

QVariant scratchValue(Session& session, const QString& sql, const QVariantMap& parameters)
{
    const Result result = scratchQuery(session, sql, parameters);
    // Checked first because value() does not test its indexes.
    if (result.rowCount() == 0 || result.columnCount() == 0)
        return {};
    return result.value(0, 0);
}

} // namespace pcp::db
