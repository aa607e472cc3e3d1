/*
 * Runs nextval through scratchValue with the trimmed name cast to regclass, and gives a server
 * error and a NULL answer the same message.
 */
#include "proximo_sequencial.h"

#include "database_error.h"
#include "scratch_query.h"

namespace pcp::db {

qint64 ProximoSequencial(Session& session, const QString& sequenceName)
{
    const QString missing = QStringLiteral("Sequence ") + sequenceName + QStringLiteral(" não existe!");
    QVariant next;
    try {
        next = scratchValue(session, QStringLiteral("SELECT nextval(CAST(:SEQUENCIA AS regclass)) AS sequencial"),
                            {{QStringLiteral("SEQUENCIA"), sequenceName.trimmed()}});
    } catch (const DatabaseError& error) {
        // The state and the lost-connection flag are carried over, so callers can still tell the
        // causes apart.
        throw DatabaseError(missing, error.sqlState(), error.constraintName(), error.connectionLost());
    }
    // An empty name is bound as NULL, and nextval(NULL) answers NULL.
    if (next.isNull())
        throw DatabaseError(missing);
    return next.toLongLong();
}

} // namespace pcp::db
