#pragma once

#include "field_type.h"

#include <QString>
#include <QVariant>

namespace pcp::db {

// Converts a value given by code or a control to the kind a field holds, so
// that comparisons and the bound parameter do not depend on how it was given.
// An empty text is null for every kind but text. Throws DatabaseError with a
// Portuguese message when the text is not a value of that kind; numbers must
// be finite (no NaN or infinity, whether text, double or Decimal).
QVariant toFieldType(const QVariant& value, FieldType type, const QString& fieldName);

// A whole number, a floating-point number or a Decimal.
bool isNumberValue(const QVariant& value);

// Both null, or equal values (numbers compare by value: "1.50" equals "1.5").
bool sameFieldValue(const QVariant& a, const QVariant& b);

// The text a control shows for a value. Number formats: "," turns on thousands
// separators, each "0" after "." is a fixed decimal and each "#" an optional
// one (",0", ",0.000", "#,##0.00"); separators are pt-BR. Dates and date-times
// take a Qt date format, "dd/MM/yyyy" and "dd/MM/yyyy hh:mm:ss" by default.
QString displayText(const QVariant& value, FieldType type, const QString& format);

} // namespace pcp::db
