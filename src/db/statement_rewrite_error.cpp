/*
 * Builds the what() text as reason, colon and offending text, such as "unknown field: FOO", and
 * keeps both parts separately for callers that word their own message.
 */
#include "statement_rewrite_error.h"

namespace pcp::db {

namespace {

const char* describe(StatementRewriteError::Reason reason)
{
    switch (reason) {
    case StatementRewriteError::Reason::UnknownField: return "unknown field";
    case StatementRewriteError::Reason::UnknownOperator: return "unknown operator";
    case StatementRewriteError::Reason::UnknownConnector: return "unknown connector";
    case StatementRewriteError::Reason::InvalidNumber: return "invalid number";
    case StatementRewriteError::Reason::InvalidDate: return "invalid date";
    }
    // Only a value outside the enumeration gets here; without a default label, compilers can warn
    // about a reason that has no case.
    return "refused";
}

} // namespace

StatementRewriteError::StatementRewriteError(Reason reason, const QString& offendingText)
    : std::runtime_error(std::string(describe(reason)) + ": " + offendingText.toStdString()),
      reason_(reason), offendingText_(offendingText)
{
}

} // namespace pcp::db
