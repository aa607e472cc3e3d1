#include "read_only_query.h"

#include "database_error.h"
#include "named_parameters.h"
#include "session.h"

namespace pcp::db {
namespace {

// Leaves runAtomically() by its undoing path.
struct UndoWork {};

// A read-only transaction still lets a statement take session advisory locks,
// signal other backends and the like, which outlive the undo; the server marks
// every such function VOLATILE. The functions a query calls, directly or
// through the views it reads, are named in the stored trees of its view and
// of those views (built-in functions never appear in pg_depend). The clock
// readers are volatile only because time passes.
const char* const volatileCalls = R"(
WITH RECURSIVE tree(action) AS (
        SELECT ev_action::text FROM pg_rewrite WHERE ev_class = 'pg_temp.pcp_read_only_probe'::regclass
    UNION
        SELECT r.ev_action::text
          FROM tree t
         CROSS JOIN LATERAL regexp_matches(t.action, ':relid (\d+)', 'g') AS m(found)
          JOIN pg_rewrite r ON r.ev_class = m.found[1]::oid AND r.ev_type = '1'),
called(oid) AS (
        SELECT m.found[2]::oid
          FROM tree t
         CROSS JOIN LATERAL regexp_matches(t.action, ':(funcid|opfuncid|aggfnoid|winfnoid) (\d+)', 'g') AS m(found)
    UNION
        SELECT o.oprcode
          FROM tree t
         CROSS JOIN LATERAL regexp_matches(t.action, ':opno (\d+)', 'g') AS m(found)
          JOIN pg_operator o ON o.oid = m.found[1]::oid)
SELECT string_agg(p.oid::regprocedure::text, ', ' ORDER BY p.proname)
  FROM called c
  JOIN pg_proc p ON p.oid = c.oid
  JOIN pg_namespace n ON n.oid = p.pronamespace
 WHERE p.provolatile = 'v'
   AND NOT (p.pronargs = 0 AND (n.nspname, p.proname) IN (('pg_catalog', 'clock_timestamp'),
                                                          ('pg_catalog', 'timeofday'), ('valto', 'sysdate'))))";

// Defining a view of the query checks that it is one query that writes
// nothing (no INSERT, no data-modifying WITH) and records what it calls.
void refuseStateChangingCalls(Session& session, const QString& sql)
{
    session.execute(QStringLiteral("CREATE TEMPORARY VIEW pcp_read_only_probe AS SELECT FROM (\n%1\n) AS query")
                        .arg(replaceNamedParameters(sql, QStringLiteral("NULL"))));
    const QString calls = session.execute(QString::fromLatin1(volatileCalls)).value(0, 0).toString();
    if (!calls.isEmpty())
        throw DatabaseError(
            QStringLiteral("A consulta chama funções que podem alterar o estado do servidor: %1.").arg(calls));
}

} // namespace

Result readOnlyQuery(Session& session, const QString& sql, const QVariantMap& parameters,
                     std::chrono::milliseconds timeout)
{
    Result rows;
    try {
        session.runAtomically([&] {
            // A local setting ends with the savepoint or transaction undone below.
            session.execute(QStringLiteral("select set_config('statement_timeout', $1, true)"),
                            {QString::number(timeout.count())});
            refuseStateChangingCalls(session, sql);
            session.makeBlockReadOnly();
            rows = session.executeNamed(sql, parameters);
            throw UndoWork{};
        });
    } catch (const UndoWork&) {
    }
    return rows;
}

} // namespace pcp::db
