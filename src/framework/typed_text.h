#pragma once

#include "db/field_type.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace pcp::framework {

// The text an edit holds while the user changes a value: numbers with the
// pt-BR decimal comma and no thousands separators, dates as "dd/MM/yyyy".
QString editText(const QVariant& value, db::FieldType type);

// The value of typed text for a field of `type`: empty text is null (but for
// text fields); nullopt when the text is not, or not yet, such a value.
std::optional<QVariant> valueFromTypedText(const QString& text, db::FieldType type);

} // namespace pcp::framework
