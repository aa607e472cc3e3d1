#pragma once

#include "json_value.h"

#include <QStringList>

namespace pcp::db {
class Result;
}

namespace pcp::integration {

// One row as a JSON object, members named after the lower-cased columns and
// typed by the column: numbers (integer and numeric columns) as JSON numbers,
// a numeric one with the very digits the server gave; date-times as
// "yyyy-MM-dd hh:mm:ss", dates as "yyyy-MM-dd", other values as strings, NULL
// as JSON null. Columns named in `skipped` are left out.
JsonValue rowObject(const db::Result& rows, int row, const QStringList& skipped = {});

// Every row, in order.
JsonValue rowArray(const db::Result& rows, const QStringList& skipped = {});

} // namespace pcp::integration
