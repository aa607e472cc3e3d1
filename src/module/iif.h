/*
 * Picks one of two values; both are evaluated before the call.
 */
#pragma once

#include <QVariant>

namespace pcp::module {

inline QVariant Iif(bool condition, const QVariant& whenTrue, const QVariant& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

} // namespace pcp::module
