/*
 * Forwards a column's reads, writes and display format to the dataset by index, so a field keeps
 * no value of its own.
 */
#include "field.h"

#include "dataset.h"
#include "field_value.h"
#include "wall_clock.h"

namespace pcp::db {

Field::Field(Dataset& dataset, int index, const QString& name, FieldType type, FieldKind kind)
    : dataset_(dataset), index_(index), name_(name), type_(type), kind_(kind)
{
}

QVariant Field::value() const
{
    return dataset_.fieldValue(index_);
}

QVariant Field::oldValue() const
{
    return dataset_.fieldOldValue(index_);
}

QDateTime Field::asDateTime() const
{
    const QVariant current = value();
    // QVariant's own conversion would place a plain date at the start of the day in the
    // workstation's time zone.
    if (current.typeId() == QMetaType::QDate)
        return wallClock(current.toDate());
    return current.toDateTime();
}

void Field::setValue(const QVariant& value)
{
    dataset_.setFieldValue(index_, value);
}

QString Field::displayFormat() const
{
    return dataset_.fieldDisplayFormat(index_);
}

void Field::setDisplayFormat(const QString& format)
{
    dataset_.setFieldDisplayFormat(index_, format);
}

QString Field::displayText() const
{
    // The qualified name is needed because this method hides the free function.
    return pcp::db::displayText(value(), type_, displayFormat());
}

} // namespace pcp::db
