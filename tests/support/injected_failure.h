#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace pcp::test {

inline QString qualifiedTable(const char* table)
{
    const QString name = QLatin1String(table);
    return name.contains(QLatin1Char('.')) ? name : QStringLiteral("valto_pcp.") + name;
}

// The statements that make `event` on `table` (in valto_pcp unless it names
// its schema) fail from then on:
// raising "falha injetada", or with `kill` by ending the connection that
// runs it first. Dropping the trigger fail_here on that table ends it.
inline QStringList injectedFailure(const char* table, const char* event, bool kill)
{
    return {QStringLiteral("create or replace function public.fail_here() returns trigger language plpgsql as $$ begin"
                           " if tg_argv[0] = 'kill' then perform pg_terminate_backend(pg_backend_pid()); end if;"
                           " raise exception 'falha injetada'; end $$"),
            QStringLiteral("create trigger fail_here before %1 on %2 for each statement"
                           " execute function public.fail_here('%3')")
                .arg(QLatin1String(event), qualifiedTable(table), QLatin1String(kill ? "kill" : "raise"))};
}

} // namespace pcp::test
