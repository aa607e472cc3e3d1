#include "record_changed.h"

#include "db/dataset.h"

namespace pcp::module {
namespace {

bool fieldChanged(const db::Field& field, db::DatasetState state)
{
    if (field.type() == db::FieldType::Bytes)
        return field.value().toByteArray() != field.oldValue().toByteArray();
    if (state == db::DatasetState::Insert)
        return !field.isNull();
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
