#pragma once

#include <QString>

namespace pcp::db {
class Session;
}

namespace pcp::consumption {

// What a consumption finish or reopening acts on: an order, or one ending
// record of it (`ending` not 0).
struct ConsumptionTarget {
    qint64 order = 0;
    qint64 ending = 0;
};

// Marks the consumption finished (the server's day and the login) on the
// ending record, and on the order too when the record ends the production
// ('F') or there is no record. One transaction; the rows are locked and read
// first, so of two workstations finishing at once the second is refused.
// Returns the refusal (nothing written), empty when done.
QString finishConsumption(db::Session& session, const ConsumptionTarget& target);

// Undoes the finish likewise, refused once the ending record (or, without
// one, the order) was closed, as stored at that moment.
QString reopenConsumption(db::Session& session, const ConsumptionTarget& target);

} // namespace pcp::consumption
