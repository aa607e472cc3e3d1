#pragma once

#include "db/dataset.h"

#include <QVariant>

namespace pcp::order {

// The current row's value of `field`; null when the query is closed, empty or
// has no such column.
QVariant currentValue(db::Dataset& rows, const char* field);

// The same as a 0/1 flag (null reads 0).
inline int currentFlag(db::Dataset& rows, const char* field)
{
    return currentValue(rows, field).toInt();
}

inline bool blank(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

} // namespace pcp::order
