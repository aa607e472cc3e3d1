/*
 * Checks the scratch lists that hold the values of an SQL IN clause, kept as rows under a key in
 * valto.clausula_in. GravaClausulaIn adds one value and ApagaClausulaIn removes a whole key, both
 * working through the bound data module. Results are read back on the module's own session,
 * because another connection sees different rows in the same table; the check connection is used
 * to prove that separation.
 */
#include "module/TDataModule_Library.h"
#include "module/in_list_scratch.h"

#include "db/scratch_query.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace pcp::module;

namespace {

// The module must be bound in SetUp before a test touches a list, since the functions under test
// receive no session.
class InListScratch : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        dataModule.bindHostSession(db.connection());
    }

    // "column=value" of the list's row that holds a value.
    QString storedAs(qint64 key)
    {
        // Joining a label to a null column gives null, and concat_ws skips nulls. Only filled
        // columns appear, so a value stored in two columns would be noticed.
        return scratch(QStringLiteral("select concat_ws(',', 'numero=' || numero, 'data=' || data, 'caracter=' || caracter)"
                                      " from valto.clausula_in where chave = %1").arg(key));
    }

    QString scratch(const QString& sql)
    {
        return pcp::db::scratchValue(dataModule.Database1(), sql).toString();
    }

    pcp::test::TestDatabase db;
    pcp::test::CheckConnection check{db};
    TDataModule_Library dataModule{QString()};
};

} // namespace

TEST_F(InListScratch, ValueGoesToTheColumnOfItsKind)
{
    // The values probe the edges of each kind: 9000000000 does not fit in 32 bits, the uchar 200
    // must be kept as a number and not as a character, a plain date gets midnight, and the quotes
    // in the text must survive.
    const struct {
        QVariant value;
        const char* stored;
    } cases[] = {
        {QVariant(42), "numero=42"},
        {QVariant(qint64(9000000000)), "numero=9000000000"},
        {QVariant(uint(7)), "numero=7"},
        {QVariant::fromValue<uchar>(200), "numero=200"},
        {QVariant(2.5), "numero=2.5"},
        {QVariant(1.25f), "numero=1.25"},
        {QVariant(QDate(2026, 12, 15)), "data=2026-12-15 00:00:00"},
        {QVariant(QDateTime(QDate(2026, 12, 15), QTime(10, 30))), "data=2026-12-15 10:30:00"},
        {QVariant(QStringLiteral("Dianteiro 'A'")), "caracter=Dianteiro 'A'"},
    };
    // Incremented before each use, so the nine cases use keys 101 to 109 and storedAs finds
    // exactly one row.
    qint64 key = 100;
    for (const auto& c : cases) {
        GravaClausulaIn(++key, c.value);
        EXPECT_EQ(storedAs(key), QString::fromUtf8(c.stored)) << c.value.typeName();
    }
}

TEST_F(InListScratch, OtherKindsRefusedWithoutARow)
{
    // An invalid variant, a boolean, bytes and a time of day have no column to go to.
    const QVariant refused[] = {QVariant(), QVariant(true), QVariant(QByteArray("abc")), QVariant(QTime(10, 0))};
    for (const QVariant& value : refused) {
        try {
            GravaClausulaIn(1, value);
            ADD_FAILURE() << "accepted " << value.typeName();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Tipo de dado inválido!");
        }
    }
    EXPECT_EQ(scratch(QStringLiteral("select count(*) from valto.clausula_in")), QStringLiteral("0"));
}

TEST_F(InListScratch, ListsArePrivateToTheSessionAndRemovedByKey)
{
    for (int value : {10, 20, 30})
        GravaClausulaIn(1, value);
    GravaClausulaIn(2, QStringLiteral("X"));
    // The same key 1 is used on purpose in the other session, so that only the separation of
    // sessions can keep 99 out of the list.
    check.exec(QStringLiteral("insert into valto.clausula_in (chave, numero) values (1, 99)"));

    EXPECT_EQ(scratch(QStringLiteral("select string_agg(numero::text, ',' order by numero) from valto.clausula_in"
                                     " where chave = 1")),
              QStringLiteral("10,20,30"))
        << "another session's rows of the same key stay out";
    EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto.clausula_in")), QStringLiteral("1"));

    // Only key 2 may be left in this session, and the other session's key 1 must remain.
    ApagaClausulaIn(1);
    EXPECT_EQ(scratch(QStringLiteral("select string_agg(chave::text, ',') from valto.clausula_in")), QStringLiteral("2"));
    EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto.clausula_in")), QStringLiteral("1"))
        << "the other session's list is untouched";
}
