#pragma once

#include "module/TDataModule_Library.h"

#include "db/session.h"

#include "test_database.h"

#include <QString>
#include <libpq-fe.h>

namespace pcp::test {

// Makes statements of the data module's session fail on purpose: a trigger
// raising, or ending the session's connection, as a test asks.
class FailureInjection {
public:
    FailureInjection(TestDatabase& db, module::TDataModule_Library& dataModule)
        : db_(db)
        , dataModule_(dataModule)
    {
    }

    // From now on `event` on `table` (in valto_pcp unless it names its schema)
    // fails: raising, or with `kill` by ending the session's connection.
    void failOn(const char* table, const char* event, bool kill)
    {
        db::Session& session = dataModule_.Database1();
        session.execute(QStringLiteral(
            "create or replace function public.fail_here() returns trigger language plpgsql as $$ begin"
            " if tg_argv[0] = 'kill' then perform pg_terminate_backend(pg_backend_pid()); end if;"
            " raise exception 'falha injetada'; end $$"));
        session.execute(QStringLiteral("create trigger fail_here before %1 on %2 for each statement"
                                       " execute function public.fail_here('%3')")
                            .arg(QLatin1String(event), qualified(table), QLatin1String(kill ? "kill" : "raise")));
    }

    // Drops the failure of failOn(); after a killed connection the data
    // module gets a new one, as the host hands over after losing one.
    void stopFailing(const char* table, bool killed)
    {
        CheckConnection(db_).exec(QStringLiteral("drop trigger fail_here on %1").arg(qualified(table)));
        if (killed)
            reconnect();
    }

private:
    // Gives the data module a new connection after its own was killed.
    void reconnect()
    {
        PGconn* lost = reconnection_;
        reconnection_ = db_.openConnection();
        dataModule_.bindHostSession(reconnection_);
        if (lost)
            PQfinish(lost);
    }

    static QString qualified(const char* table)
    {
        const QString name = QLatin1String(table);
        return name.contains(QLatin1Char('.')) ? name : QStringLiteral("valto_pcp.") + name;
    }

    TestDatabase& db_;
    module::TDataModule_Library& dataModule_;
    // The data module's connection after the last loss; the test's database
    // drops it with itself.
    PGconn* reconnection_ = nullptr;
};

} // namespace pcp::test
