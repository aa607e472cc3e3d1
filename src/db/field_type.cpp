/*
 * Turns the type oid of a server column into the value kind that decides how its values are
 * converted and shown.
 */
#include "field_type.h"

namespace pcp::db {

namespace {
// Built-in type oids; they are fixed by the server's catalogue.
constexpr Oid boolOid = 16;
constexpr Oid byteaOid = 17;
constexpr Oid int8Oid = 20;
constexpr Oid int2Oid = 21;
constexpr Oid int4Oid = 23;
constexpr Oid float4Oid = 700;
constexpr Oid float8Oid = 701;
constexpr Oid dateOid = 1082;
constexpr Oid timestampOid = 1114;
constexpr Oid timestamptzOid = 1184;
constexpr Oid numericOid = 1700;
} // namespace

FieldType fieldTypeForOid(Oid type)
{
    switch (type) {
    case int2Oid:
    case int4Oid:
    case int8Oid:
        return FieldType::Integer;
    // Exact and floating-point columns share one kind, so toFieldType makes a Decimal for either.
    case numericOid:
    case float4Oid:
    case float8Oid:
        return FieldType::Numeric;
    case timestampOid:
    case timestamptzOid:
        return FieldType::DateTime;
    case dateOid:
        return FieldType::Date;
    case byteaOid:
        return FieldType::Bytes;
    case boolOid:
        return FieldType::Boolean;
    default:
        // Oids without a case above, such as those of varchar, json and arrays, end here.
        return FieldType::Text;
    }
}

} // namespace pcp::db
