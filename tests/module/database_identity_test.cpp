/*
 * Checks the free functions that report the login, the current company, its name and its logo.
 * They take no session argument, so the fixture first binds a data module to the test database,
 * and SetEmpresa on that module decides which company they see. A second connection, check,
 * prepares tables and reads results independently, which shows what is private to the module's
 * session and what has really been committed.
 */
#include "module/TDataModule_Library.h"
#include "module/database_identity.h"

#include "db/database_error.h"
#include "db/session.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace pcp::module;

namespace {

// Holds the database, a second connection for checking and the bound module. Each test starts with
// companies 1 and 2 and no company set.
class DatabaseIdentity : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        dataModule.bindHostSession(db.connection());
        check.exec(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values"
                                  " (1, 'Frigorífico Alfa Ltda'), (2, 'Beta Alimentos')"));
    }

    QString server(const QString& sql) { return check.scalar(sql); }

    // Declaration order matters: check is built from db, and members are destroyed in reverse, so
    // the database outlives both users of it.
    pcp::test::TestDatabase db;
    pcp::test::CheckConnection check{db};
    TDataModule_Library dataModule{QString()};
};

// Encodes a plain image of the given size in memory, so that a test can recognise the picture it
// stored by its dimensions alone.
QByteArray pngOf(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST_F(DatabaseIdentity, UserIsTheUpperCaseLoginAndItsRoleNumber)
{
    const QString login = server(QStringLiteral("select session_user"));
    EXPECT_EQ(UsuarioBanco(), login.toUpper());
    EXPECT_EQ(CodigoUsuarioBanco(), server(QStringLiteral("select oid from pg_roles where rolname = session_user")).toLongLong());
}

TEST_F(DatabaseIdentity, CompanyIsTheSessionsOwnZeroWhenUnset)
{
    EXPECT_EQ(EmpresaAtual(), 0);
    dataModule.SetEmpresa(2);
    EXPECT_EQ(EmpresaAtual(), 2);
    EXPECT_EQ(server(QStringLiteral("select coalesce(pkg_valto.get_empresa()::text, 'unset')")), QStringLiteral("unset"))
        << "the company belongs to the shared session only";
}

TEST_F(DatabaseIdentity, CompanyNameUpperCasedEmptyWhenUnknown)
{
    const struct {
        double code;
        QString name;
    } cases[] = {{1, QStringLiteral("FRIGORÍFICO ALFA LTDA")}, {2.0, QStringLiteral("BETA ALIMENTOS")}, {99, QString()}};
    for (const auto& c : cases)
        EXPECT_EQ(NomeEmpresa(c.code), c.name) << c.code;
}

TEST_F(DatabaseIdentity, AllCompaniesForZeroOrBelowWithoutAskingTheServer)
{
    // With the table renamed, a lookup in it must fail. The calls for 0 and -3 can therefore
    // succeed only if they return before querying.
    check.exec(QStringLiteral("alter table valto_fis.empresa rename to empresa_fora"));
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    EXPECT_THROW(NomeEmpresa(1), pcp::db::DatabaseError) << "a real code does ask the server";
}

TEST_F(DatabaseIdentity, LogoOfTheSessionsCompany)
{
    PGconn* connection = check.handle();
    const QByteArray png = pngOf(QSize(40, 12));
    const char* values[] = {png.constData()};
    // A PNG contains zero bytes, so the parameter is sent in binary format (1) with an explicit
    // length. As text it would end at the first zero.
    const int lengths[] = {int(png.size())};
    const int formats[] = {1};
    PQclear(PQexecParams(connection, "update valto_fis.empresa set logotipo = $1 where codigo_empresa = 2", 1, nullptr,
                         values, lengths, formats, 0));
    check.exec(QStringLiteral("update valto_fis.empresa set logotipo = 'not a picture' where codigo_empresa = 1"));

    EXPECT_TRUE(LogotipoEmpresa().isNull()) << "no company set";
    dataModule.SetEmpresa(2);
    EXPECT_EQ(LogotipoEmpresa().size(), QSize(40, 12));
    dataModule.SetEmpresa(1);
    EXPECT_TRUE(LogotipoEmpresa().isNull()) << "bytes that are no picture";
    dataModule.SetEmpresa(99);
    EXPECT_TRUE(LogotipoEmpresa().isNull()) << "no such company";
}

TEST_F(DatabaseIdentity, LogoFailureGivesNothingAndLeavesTheTransactionUsable)
{
    dataModule.SetEmpresa(2);
    // This runs before the transaction starts, because dropping a column needs an exclusive table
    // lock and would wait for a transaction that had already read the table.
    check.exec(QStringLiteral("alter table valto_fis.empresa drop column logotipo"));
    auto& session = dataModule.Database1();
    session.startTransaction();
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    // PostgreSQL rejects further statements in a transaction after an error, so this update works
    // only if the failed logo query was kept from aborting it.
    EXPECT_NO_THROW(session.execute(QStringLiteral("update valto_fis.empresa set uf = 'SC' where codigo_empresa = 2")));
    session.commit();
    // Read on the other connection, so the value is visible only because the commit went through.
    EXPECT_EQ(server(QStringLiteral("select uf from valto_fis.empresa where codigo_empresa = 2")), QStringLiteral("SC"));
}
