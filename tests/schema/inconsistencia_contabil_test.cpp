/*
 * Checks how accounting inconsistencies survive the rollback of the posting that found them. The
 * failing posting carries them as a JSON list in its error text; once the transaction is rolled
 * back, grava_inconsistencia reads that text and writes the rows, and zera_inconsistencia removes
 * them. A second session shows that the rows belong to the session that recorded them.
 */
#include "db/database_error.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::DatabaseError;
using pcp::db::Session;

namespace {

// The sort fixes the order of the joined text whatever the order of insertion. With no rows
// string_agg gives NULL, which reads as an empty string.
const char* const inconsistencyList =
    "SELECT string_agg(concat_ws('|', codigo_empresa, to_char(data, 'DD/MM/YYYY'), chave, especie, documento,"
    " descricao_erro), ';' ORDER BY data, especie) FROM valto_fis.inconsistencia_contabilizacao";

class InconsistenciaContabilTest : public ::testing::Test {
protected:
    // Takes the session as a parameter so that the same query can run on a second connection.
    QString list(Session& s) { return s.execute(QLatin1String(inconsistencyList)).value(0, 0).toString(); }

    // A posting that fails the way postings report their inconsistencies.
    QString failedPosting()
    {
        session->startTransaction();
        try {
            // The row inserted before the exception is there to be undone. The list is passed
            // through the % placeholder, so it reaches the message unaltered.
            session->execute(QStringLiteral(
                "DO $$ BEGIN"
                " INSERT INTO valto_fis.inconsistencia_contabilizacao (chave) VALUES ('desfeita');"
                " RAISE EXCEPTION 'CTB_ONLINE: %', '[{\"codigo_empresa\": 1, \"data\": \"2024-05-31\", \"chave\": \"OP 77\","
                " \"especie\": \"PRD\", \"documento\": \"77\", \"descricao_erro\": \"Conta contábil não informada\"},"
                " {\"codigo_empresa\": 1, \"data\": \"2024-05-30\", \"chave\": \"OP 78\", \"especie\": \"CNS\","
                " \"documento\": \"78\", \"descricao_erro\": \"Objeto de custo inativo\"}]'; END $$"));
        } catch (const DatabaseError& error) {
            // PostgreSQL refuses further commands in a failed transaction until it is rolled back,
            // so this must come before the session is used again.
            session->rollback();
            return error.message();
        }
        session->rollback();
        ADD_FAILURE() << "the posting did not fail";
        return {};
    }

    pcp::test::TestDatabase database;
    // Declared after the database because it needs its connection string, and so closed before the
    // database goes away.
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(InconsistenciaContabilTest, RecordsTheListCarriedByTheFailedPostingForItsSessionAndClearsIt)
{
    const QString error = failedPosting();
    ASSERT_TRUE(error.contains(QStringLiteral("CTB_ONLINE")));
    EXPECT_EQ(list(*session), QString()) << "the failure undid what the posting wrote";

    // The text is bound as a parameter, so its quotes need no escaping. The list names 31/05
    // first, but the query sorts by date and OP 78 of 30/05 leads.
    session->execute(QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia($1)"), {error});
    EXPECT_EQ(list(*session), QStringLiteral("1|30/05/2024|OP 78|CNS|78|Objeto de custo inativo;"
                                             "1|31/05/2024|OP 77|PRD|77|Conta contábil não informada"));
    // Opened while the first session still holds its two rows; otherwise an empty list would prove
    // nothing.
    const auto other = Session::open(database.conninfo());
    EXPECT_EQ(list(*other), QString());

    session->execute(QStringLiteral("SELECT pkg_inconsistencia_contabil.zera_inconsistencia()"));
    EXPECT_EQ(list(*session), QString());
}

TEST_F(InconsistenciaContabilTest, AnErrorWithoutAListRecordsNothing)
{
    // The text has the usual prefix but no JSON after it. The call must neither throw nor write a
    // row.
    session->execute(QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia($1)"),
                     {QStringLiteral("CTB_ONLINE: lançamento recusado")});
    EXPECT_EQ(list(*session), QString());
}

} // namespace
