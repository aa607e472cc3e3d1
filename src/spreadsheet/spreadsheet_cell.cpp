/*
 * Decides from a value's type and content which kind of cell it becomes, so that both writers
 * branch on the same answer.
 */
#include "spreadsheet_cell.h"

#include "db/decimal.h"

#include <QDate>
#include <QDateTime>

namespace pcp::spreadsheet {

SpreadsheetCellKind spreadsheetCellKind(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return SpreadsheetCellKind::Empty;
    // Compared apart from the switch because the id of a custom type is assigned at run time and
    // cannot be a case label.
    if (value.metaType() == QMetaType::fromType<db::Decimal>())
        return SpreadsheetCellKind::Number;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return SpreadsheetCellKind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return SpreadsheetCellKind::Number;
    // A QDate or QDateTime can be non-null as a variant yet invalid, so validity is checked here
    // too.
    case QMetaType::QDate:
        return value.toDate().isValid() ? SpreadsheetCellKind::Date : SpreadsheetCellKind::Empty;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? SpreadsheetCellKind::DateTime : SpreadsheetCellKind::Empty;
    default:
        return value.toString().isEmpty() ? SpreadsheetCellKind::Empty : SpreadsheetCellKind::Text;
    }
}

} // namespace pcp::spreadsheet
