#pragma once

#include "db/decimal.h"
#include "db/field_type.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

namespace pcp::order {

// A format mask a label layout gives that this formatter cannot read.
class LabelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One field of a label layout, as stored with it.
struct LabelField {
    // 'V' takes `content` as the name of a column of the layout's data query;
    // anything else prints `content` itself.
    bool column = false;
    QString content;
    QString format;
    // Null or not positive: the field prints nothing.
    std::optional<int> width;
};

// The text of `field` on a label: the constant, or `value` of the data query's
// column of type `type`, padded with blanks to the field's width or cut to it.
// Numbers follow the mask with the comma as decimal and the point as group
// separator, without surrounding blanks; an empty number mask gives the plain
// number, an empty date mask "DD/MM/YYYY". A null or empty value gives an
// empty text, unpadded, and so does a column of a type a label cannot show
// (nullopt: the field gives no text at all). Throws LabelFormatError for a
// mask it cannot read.
std::optional<QString> labelFieldText(const LabelField& field, const QVariant& value, db::FieldType type);

// A number as the mask lays it out: '9' a digit, '0' a digit that shows also
// as a leading zero, 'D' the decimal comma, 'G' the group point, '.' and ','
// themselves; a leading "FM" drops trailing zeros of '9' decimals. A number
// wider than the mask fills it with '#'.
QString formatLabelNumber(const db::Decimal& number, const QString& mask);

// A wall-clock date and time by a mask of YYYY, YY, MM, DD, HH24, HH12 or HH,
// MI, SS, text in double quotes and punctuation, case-insensitive.
QString formatLabelDate(const QDateTime& wallClock, const QString& mask);

} // namespace pcp::order
