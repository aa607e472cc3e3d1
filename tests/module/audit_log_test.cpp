/*
 * Exercises GravaLogAuditoria against a real database: when it writes a row, what the row holds,
 * and how it keeps apart from the caller's transaction. Three things decide whether a row is
 * written: the audit flag in the module, the setting in config_valto and the user name that the
 * database reports. The fixture has a helper or setter for each, and the tests count the result
 * over a connection of their own. SetUp switches the flag on but adds no configuration row, so a
 * test that expects a row calls configure("0") first.
 */
#include "module/TDataModule_Library.h"
#include "module/audit_log.h"

#include "db/session.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace pcp::module;

namespace {

const QString observation = QStringLiteral("(Encerramento) - Ordem de Produção: 1234");
const QString action = QStringLiteral("UPDATE");
const QString screen = QStringLiteral("F_ProgramacaoOrdemProducao");

class AuditLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        dataModule.bindHostSession(db.connection());
        setAuditFlag(true);
    }
    // The flag is set through a free function and not held by the fixture, so it is put back for
    // the tests that follow.
    void TearDown() override { setAuditFlag(false); }

    // Leaves the table with one row, or with none when the pointer is null. The text "null" is
    // different: it stores a row whose setting is SQL NULL.
    void configure(const char* ativaLogAuditoria)
    {
        check.exec(QStringLiteral("delete from valto.config_valto"));
        if (ativaLogAuditoria)
            check.exec(QStringLiteral("insert into valto.config_valto (ativa_log_auditoria) values (%1)")
                           .arg(QString::fromLatin1(ativaLogAuditoria)));
    }

    void loginSeenAs(const QString& user)
    {
        // Replaces the database's own function, so the login changes for the code under test
        // without a second account. Each test has its own database, so the replacement ends with
        // it.
        check.exec(QStringLiteral("create or replace function valto.usuario() returns text language sql"
                                  " as $$ select '%1'::text $$").arg(user));
    }

    // The count runs on the check connection, which doesn't see rows that another connection has
    // not yet committed.
    int committedRows() const { return check.scalar(QStringLiteral("select count(*) from valto.log_valto")).toInt(); }

    pcp::test::TestDatabase db;
    pcp::test::CheckConnection check{db};
    TDataModule_Library dataModule{QString()};
};

} // namespace

TEST_F(AuditLog, WrittenOnlyWhenSwitchedOnByZeroForAnotherUserAfterAnEntryGridScreen)
{
    // Each case after the first changes one condition of the first, so a wrong count points at the
    // condition that was ignored.
    const struct {
        const char* name;
        const char* ativaLogAuditoria; // null: no configuration row
        bool entryGridCreated;
        QString user;
        int rows;
    } cases[] = {
        {"0 switches it on", "0", true, QStringLiteral("PLANEJADOR"), 1},
        {"1 switches it off", "1", true, QStringLiteral("PLANEJADOR"), 0},
        {"unset is off", "null", true, QStringLiteral("PLANEJADOR"), 0},
        {"no configuration row", nullptr, true, QStringLiteral("PLANEJADOR"), 0},
        {"the schema owner is never logged", "0", true, QStringLiteral("VALTO"), 0},
        {"no entry-grid screen yet", "0", false, QStringLiteral("PLANEJADOR"), 0},
    };
    for (const auto& c : cases) {
        // Without this the row written by the first case would be counted in the later ones.
        check.exec(QStringLiteral("truncate valto.log_valto"));
        configure(c.ativaLogAuditoria);
        loginSeenAs(c.user);
        setAuditFlag(c.entryGridCreated);
        GravaLogAuditoria(observation, action, screen);
        EXPECT_EQ(committedRows(), c.rows) << c.name;
    }
}

TEST_F(AuditLog, RowNamesTheLoginTheServerClockTheScreenAndTheAction)
{
    configure("0");
    // A fixed clock makes the date in the row predictable and shows that it comes from the server
    // function, not from the local machine.
    check.exec(QStringLiteral("create or replace function valto.sysdate() returns timestamp(0) without time zone"
                              " language sql as $$ select timestamp '2026-12-15 10:00:00' $$"));
    GravaLogAuditoria(observation, action, screen);
    EXPECT_EQ(check.scalar(QStringLiteral("select concat_ws('|', usuario, data, form, action, observacao) from valto.log_valto")),
              QStringLiteral("%1|2026-12-15 10:00:00|F_ProgramacaoOrdemProducao|UPDATE|%2")
                  .arg(check.scalar(QStringLiteral("select upper(session_user)")), observation));
}

TEST_F(AuditLog, RowSurvivesTheCallersRollback)
{
    configure("0");
    auto& session = dataModule.Database1();
    session.startTransaction();
    session.execute(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (5, 'Gama')"));
    GravaLogAuditoria(observation, action, screen);
    EXPECT_TRUE(session.inTransaction()) << "the caller's transaction is still the caller's";
    session.rollback();

    EXPECT_EQ(committedRows(), 1);
    // The caller's company is gone while the audit row stayed, so the two were written in separate
    // transactions.
    EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto_fis.empresa")), QStringLiteral("0"));
}

TEST_F(AuditLog, RowsShareOneConnectionForTheModulesLifeWhichIsOpenedAgainWhenLost)
{
    configure("0");
    // The module's connections to this database other than the shared session.
    const auto ownConnections = [&] {
        // Leaves out the check connection, which runs this query, and the shared session. What
        // remains is a comma-separated list of process ids, so one id without a comma means one
        // connection.
        return check.scalar(QStringLiteral("select string_agg(pid::text, ',') from pg_stat_activity"
                                           " where datname = current_database() and backend_type = 'client backend'"
                                           "   and pid not in (pg_backend_pid(), %1)")
                                .arg(PQbackendPID(dataModule.Database1().handle())));
    };
    GravaLogAuditoria(observation, action, screen);
    const QString first = ownConnections();
    ASSERT_FALSE(first.isEmpty()) << "the audit connection stays open";
    GravaLogAuditoria(observation, action, screen);
    GravaLogAuditoria(observation, action, screen);
    EXPECT_EQ(ownConnections(), first);
    EXPECT_EQ(committedRows(), 3);

    // With the timeout of 10000 ms the server waits for the process to end before it answers. The
    // next write therefore meets a connection that is already dead, and the old id no longer shows
    // up in the list.
    check.exec(QStringLiteral("select pg_terminate_backend(%1, 10000)").arg(first));
    GravaLogAuditoria(observation, action, screen);
    EXPECT_EQ(committedRows(), 4) << "a lost connection is replaced";
    EXPECT_NE(ownConnections(), first);
    EXPECT_FALSE(ownConnections().contains(QLatin1Char(',')));
}

TEST_F(AuditLog, FailuresNeverReachTheCallerNorItsTransaction)
{
    // The two cases fail at different stages: the first when the row is inserted, since the
    // observation is longer than 4 characters, the second when the setting is read.
    const struct {
        const char* name;
        const char* breakage;
        const char* repair;
    } cases[] = {
        {"insert refused", "alter table valto.log_valto add constraint curta check (length(observacao) < 5)",
         "alter table valto.log_valto drop constraint curta"},
        {"configuration unreadable", "alter table valto.config_valto rename column ativa_log_auditoria to outra",
         "alter table valto.config_valto rename column outra to ativa_log_auditoria"},
    };
    configure("0");
    auto& session = dataModule.Database1();
    for (const auto& c : cases) {
        // Each pass commits companies 5 and 6, so the previous pass's rows must go before the same
        // codes are inserted again.
        check.exec(QStringLiteral("delete from valto_fis.empresa"));
        check.exec(QString::fromLatin1(c.breakage));

        session.startTransaction();
        session.execute(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (5, 'Gama')"));
        EXPECT_NO_THROW(GravaLogAuditoria(observation, action, screen)) << c.name;
        // PostgreSQL rejects every statement in a transaction after one has failed. That this
        // insert works and both companies are committed shows that the audit failure took place
        // outside the caller's transaction.
        session.execute(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (6, 'Delta')"));
        EXPECT_NO_THROW(session.commit()) << c.name;

        EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto_fis.empresa")), QStringLiteral("2")) << c.name;
        EXPECT_EQ(committedRows(), 0) << c.name;
        // The schema is restored so that the next case meets its own failure alone.
        check.exec(QString::fromLatin1(c.repair));
    }
}
