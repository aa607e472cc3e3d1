/*
 * Checks that ProximoSequencial draws numbers on the session bound to the data module and that a
 * missing sequence raises a DatabaseError naming it as the caller wrote it.
 */
#include "module/TDataModule_Library.h"
#include "module/sequence_number.h"

#include "db/database_error.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace pcp::module;

TEST(SequenceNumber, NextValueOnTheSharedSessionMissingSequenceNamed)
{
    pcp::test::ensureApplication();
    pcp::test::TestDatabase db;
    TDataModule_Library dataModule{QString()};
    dataModule.bindHostSession(db.connection());

    const qint64 first = ProximoSequencial(QStringLiteral("VALTO_PCP.SQ_TABELA_PCP"));
    // Written in the other case on purpose: both spellings must advance the same sequence,
    // wherever it starts.
    EXPECT_EQ(ProximoSequencial(QStringLiteral("valto_pcp.sq_tabela_pcp")), first + 1);
    try {
        ProximoSequencial(QStringLiteral("VALTO_PCP.SQ_NAO_HA"));
        // Reached when nothing was thrown, which would otherwise pass unnoticed.
        ADD_FAILURE() << "a missing sequence gave a number";
    } catch (const pcp::db::DatabaseError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Sequence VALTO_PCP.SQ_NAO_HA não existe!"));
    }
}
