#pragma once

#include <QString>

namespace pcp::db {

// `name` as a quoted SQL identifier: wrapped in double quotes with embedded
// double quotes doubled, so any text names exactly one column.
QString quoteIdentifier(const QString& name);

} // namespace pcp::db
