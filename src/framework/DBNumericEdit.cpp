/*
 * Right-aligns the edit and formats its value with displayFormat_ and the field's type; while that
 * format is empty, DBEdit::displayTextOf() chooses the text.
 */
#include "DBNumericEdit.h"

#include "db/field_value.h"

namespace pcp::framework {

DBNumericEdit::DBNumericEdit(QWidget* parent) : DBEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DBNumericEdit::setDisplayFormat(const QString& format)
{
    displayFormat_ = format;
    refresh();
}

QString DBNumericEdit::displayTextOf(const db::Field& field) const
{
    if (displayFormat_.isEmpty())
        return DBEdit::displayTextOf(field);
    return db::displayText(field.value(), field.type(), displayFormat_);
}

} // namespace pcp::framework
