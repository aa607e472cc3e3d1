#include "read_only_query.h"

#include "session.h"

namespace pcp::db {
namespace {

// Leaves runAtomically() by its undoing path.
struct UndoWork {};

} // namespace

Result readOnlyQuery(Session& session, const QString& sql, const QVariantMap& parameters,
                     std::chrono::milliseconds timeout)
{
    Result rows;
    try {
        session.runAtomically([&] {
            // Local settings end with the savepoint or transaction undone below.
            session.execute(QStringLiteral("select set_config('transaction_read_only', 'on', true),"
                                           " set_config('statement_timeout', $1, true)"),
                            {QString::number(timeout.count())});
            rows = session.executeNamed(sql, parameters);
            throw UndoWork{};
        });
    } catch (const UndoWork&) {
    }
    return rows;
}

} // namespace pcp::db
