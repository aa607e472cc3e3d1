/*
 * Reads a field of the current row, checking for a closed or empty dataset before the column
 * lookup.
 */
#include "dataset_values.h"

#include "db/field.h"

namespace pcp::order {

QVariant currentValue(db::Dataset& rows, const char* field)
{
    if (!rows.isActive() || rows.isEmpty())
        return {};
    db::Field* found = rows.findField(QString::fromLatin1(field));
    return found ? found->value() : QVariant();
}

} // namespace pcp::order
