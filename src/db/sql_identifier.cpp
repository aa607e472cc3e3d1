/*
 * Doubling comes before wrapping, so the outer quotes stay single: a"b becomes "a""b".
 */
#include "sql_identifier.h"

namespace pcp::db {

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace pcp::db
