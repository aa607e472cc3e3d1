#pragma once

#include <QString>

namespace pcp::db {
class StatementRewriteError;
}

namespace pcp::framework {

// What the filter and the lookups tell the user when a typed value or a
// criterion cannot become part of a statement: the date format for a date
// that does not read, a general criterion error for anything else.
QString rewriteRefusalMessage(const db::StatementRewriteError& refusal);
// The general one, also for a criterion the database rejects.
QString invalidCriterionMessage();

} // namespace pcp::framework
