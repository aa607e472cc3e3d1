/*
 * Decides whether the current row holds something to save by walking its fields and stopping at
 * the first changed one.
 */
#include "record_changed.h"

#include "db/dataset.h"
#include "db/field_value.h"

namespace pcp::module {
namespace {

bool fieldChanged(const db::Field& field, db::DatasetState state)
{
    // Bytes are tested before the state, so they are compared with the old value even in an
    // insert.
    if (field.type() == db::FieldType::Bytes)
        return field.value().toByteArray() != field.oldValue().toByteArray();
    if (state == db::DatasetState::Insert)
        return !field.isNull();
    // "1.50" as read and 1.5 as set are the same number.
    if (field.type() == db::FieldType::Numeric)
        return !db::sameFieldValue(field.value(), field.oldValue());
    // As text, a null and an empty string are equal, so clearing a field that was already null is
    // no change.
    return field.value().toString() != field.oldValue().toString();
}

} // namespace

bool RegistroAlterado(db::Dataset* dataset)
{
    if (!dataset || !dataset->isActive() || dataset->isEmpty())
        return false;
    const db::DatasetState state = dataset->state();
    if (state != db::DatasetState::Edit && state != db::DatasetState::Insert)
        return false;
    for (int index = 0; index < dataset->fieldCount(); ++index) {
        const db::Field& field = dataset->field(index);
        if (field.kind() != db::FieldKind::Calculated && fieldChanged(field, state))
            return true;
    }
    return false;
}

} // namespace pcp::module
