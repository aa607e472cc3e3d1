/*
 * Checks that ProximoSequencial draws from the sequence it is given by name, whatever the letter
 * case or the blanks around it, and that a name which is no sequence raises a DatabaseError
 * without spoiling the caller's open transaction.
 */
#include "db/database_error.h"
#include "db/proximo_sequencial.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::DatabaseError;
using pcp::db::ProximoSequencial;

namespace {

class ProximoSequencialTest : public ::testing::Test {
protected:
    ProximoSequencialTest()
        : database(pcp::test::TestDatabase::Contents::Empty),
          session(pcp::db::Session::adopt(database.connection()))
    {
        session->execute(QStringLiteral("CREATE SCHEMA valto_pcp"));
        session->execute(QStringLiteral("CREATE SEQUENCE valto_pcp.sq_tabela_pcp START 41"));
        // Serves two of the bad names below: as a relation that is not a sequence, and as the
        // table an injected DROP would remove.
        session->execute(QStringLiteral("CREATE TABLE victim (id integer)"));
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<pcp::db::Session> session;
};

TEST_F(ProximoSequencialTest, ReturnsTheNextValueOfTheNamedSequence)
{
    EXPECT_EQ(ProximoSequencial(*session, QStringLiteral("VALTO_PCP.SQ_TABELA_PCP")), 41);
    EXPECT_EQ(ProximoSequencial(*session, QStringLiteral("  valto_pcp.sq_tabela_pcp ")), 42);
}

TEST_F(ProximoSequencialTest, AMissingSequenceRaisesItsMessageAndLeavesTheTransactionUsable)
{
    session->startTransaction();
    for (const QString& name : {QStringLiteral("VALTO_PCP.SQ_NADA"), QStringLiteral(""),
                                QStringLiteral("victim; DROP TABLE victim"), QStringLiteral("victim")}) {
        SCOPED_TRACE(name.toStdString());
        try {
            ProximoSequencial(*session, name);
            FAIL() << "no error";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
        }
    }
    // Still 41: the four failures drew nothing. PostgreSQL refuses further statements in a failed
    // transaction, so getting a number here also shows that this one survived them.
    EXPECT_EQ(ProximoSequencial(*session, QStringLiteral("valto_pcp.sq_tabela_pcp")), 41);
    session->commit();
    EXPECT_NO_THROW(session->execute(QStringLiteral("SELECT id FROM victim")));
}

} // namespace
