#pragma once

#include "dataset_row_cache.h"
#include "update_statements.h"

#include <QString>
#include <QVariant>

namespace pcp::db {

class Dataset;

// A row about to be written by Dataset::applyUpdates(), as the skip handler sees it.
class PendingUpdate {
public:
    PendingUpdate(Dataset& dataset, const DatasetRowCache::Pending& pending)
        : dataset_(dataset), pending_(pending)
    {
    }

    UpdateKind kind() const { return pending_.kind; }
    // By field name, case-insensitively; the value to write and the value as read.
    QVariant value(const QString& fieldName) const;
    QVariant oldValue(const QString& fieldName) const;

private:
    Dataset& dataset_;
    DatasetRowCache::Pending pending_;
};

} // namespace pcp::db
