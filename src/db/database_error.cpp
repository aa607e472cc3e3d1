/*
 * Turns a libpq failure into an exception carrying the message, the SQLSTATE, the constraint name
 * and whether the connection was lost.
 */
#include "database_error.h"

namespace pcp::db {

DatabaseError::DatabaseError(const QString& message, const QString& sqlState,
                             const QString& constraintName, bool connectionLost)
    : std::runtime_error(message.toStdString()),
      message_(message),
      sqlState_(sqlState),
      constraintName_(constraintName),
      connectionLost_(connectionLost)
{
}

DatabaseError DatabaseError::fromResult(const PGresult* result, const PGconn* connection)
{
    // Read from the connection and not from the result, since a statement may fail on a healthy
    // connection.
    const bool lost = PQstatus(connection) == CONNECTION_BAD;
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    // Failures raised by libpq itself (lost socket, protocol trouble) have no
    // primary field; their whole text is the message.
    const QString message = primary ? QString::fromUtf8(primary)
                                    : QString::fromUtf8(result && *PQresultErrorMessage(result)
                                                            ? PQresultErrorMessage(result)
                                                            : PQerrorMessage(connection))
                                          .trimmed();
    if (!result)
        return DatabaseError(message, {}, {}, lost);
    // libpq returns null for a field the failure does not have, for instance the constraint name
    // of a syntax error, and the QString conversions turn that into an empty string.
    return DatabaseError(message, QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)),
                         QString::fromUtf8(PQresultErrorField(result, PG_DIAG_CONSTRAINT_NAME)), lost);
}

} // namespace pcp::db
