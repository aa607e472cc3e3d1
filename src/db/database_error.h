#pragma once

#include <QString>
#include <libpq-fe.h>
#include <stdexcept>

namespace pcp::db {

// Any failure reported by the server or by libpq. The message is the server's
// primary text (what the error dialog translates); the rest helps callers
// react to particular failures without parsing text.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& message, const QString& sqlState = {},
                  const QString& constraintName = {}, bool connectionLost = false);

    // The failure a statement reported; `result` may be null when libpq could
    // not even send it. A connection that broke on the way is flagged.
    static DatabaseError fromResult(const PGresult* result, const PGconn* connection);

    QString message() const { return message_; }
    QString sqlState() const { return sqlState_; }
    QString constraintName() const { return constraintName_; }
    bool connectionLost() const { return connectionLost_; }

private:
    QString message_;
    QString sqlState_;
    QString constraintName_;
    bool connectionLost_;
};

} // namespace pcp::db
