#pragma once

#include <QString>
#include <stdexcept>

namespace pcp::db {

// A rewriting refused because part of the user's request is not acceptable;
// the statement is left as it was. Dialogs turn the reason into their own
// message.
class StatementRewriteError : public std::runtime_error {
public:
    enum class Reason { UnknownField, UnknownOperator, UnknownConnector, InvalidNumber, InvalidDate };

    StatementRewriteError(Reason reason, const QString& offendingText);

    Reason reason() const { return reason_; }
    QString offendingText() const { return offendingText_; }

private:
    Reason reason_;
    QString offendingText_;
};

} // namespace pcp::db
