#pragma once

#include "db/title_ordering.h"

namespace pcp::db {
class Dataset;
}

namespace pcp::framework {

// Reopens `dataset` ordered by the clicked column's field, with the hourglass
// shown while the statement runs (and taken away again on an error).
void reopenOrderedByTitle(db::Dataset& dataset, const QString& fieldName, db::WhereMarkerRule rule,
                          db::SortDirection direction = db::SortDirection::Unspecified);

} // namespace pcp::framework
