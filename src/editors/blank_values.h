#pragma once

#include <QVariant>

namespace pcp::editors {

// No value, or only blanks.
inline bool blank(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// No value, blanks or zero: a code or date the user did not give.
inline bool zeroOrNull(const QVariant& value)
{
    return blank(value) || (value.canConvert<double>() && value.toString().trimmed() == QLatin1String("0"));
}

} // namespace pcp::editors
