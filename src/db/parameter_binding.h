#pragma once

#include <QByteArray>
#include <QVariantList>
#include <vector>

namespace pcp::db {

// Statement values in the arrays PQexecParams / PQsendQueryParams take. All
// are sent untyped (oid 0) so the server infers each type from its use:
// - a null QVariant and an empty string are NULL;
// - booleans are "1"/"0", which both boolean and smallint columns accept;
// - whole doubles are written as integers, so they compare with integer
//   columns; others with the shortest text that reads back the same value;
// - Decimal as its exact text;
// - date-times as "yyyy-MM-dd hh:mm:ss[.zzz]" from their own digits (wall
//   clock, never converted), dates as "yyyy-MM-dd", with " BC" before Christ;
// - QByteArray travels in binary format (bytea), everything else as UTF-8 text.
class ParameterBinding {
public:
    explicit ParameterBinding(const QVariantList& values);

    int count() const { return static_cast<int>(values_.size()); }
    const char* const* values() const { return values_.data(); }
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }

private:
    std::vector<QByteArray> storage_;
    std::vector<const char*> values_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

} // namespace pcp::db
