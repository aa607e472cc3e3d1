#pragma once

#include <QStringList>
#include <QVariantMap>

namespace pcp::db {

// Statement lines after a rewriting, with the values of the parameters the
// rewriting added (names without the colon). The caller's own parameters keep
// their values; the added ones must be set before the statement is opened.
struct RewrittenStatement {
    QStringList lines;
    QVariantMap parameters;
};

} // namespace pcp::db
