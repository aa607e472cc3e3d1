#pragma once

#include <QVariantMap>

namespace pcp::db {

class Dataset;

// Closes `query`, sets each of `parameters` and opens it again.
void reopen(Dataset& query, const QVariantMap& parameters);

} // namespace pcp::db
