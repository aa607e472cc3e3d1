#pragma once

#include <libpq-fe.h>

namespace pcp::db {

// The value kinds a column can carry to the screens.
enum class FieldType { Text, Integer, Numeric, DateTime, Date, Bytes, Boolean };

// Maps a server type oid to the kind of value it produces; unknown types read as text.
FieldType fieldTypeForOid(Oid type);

} // namespace pcp::db
