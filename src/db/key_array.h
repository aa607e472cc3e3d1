#pragma once

#include <QList>
#include <QString>

namespace pcp::db {

// Keys as one array parameter ("{1,2,3}", cast to bigint[] in the statement),
// so that a statement reads many rows by key in one round trip, in the
// order given (`unnest(... ) with ordinality`).
QString keyArray(const QList<qint64>& keys);

} // namespace pcp::db
