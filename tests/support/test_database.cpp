/*
 * Gives each test a database of its own by cloning inside the shared cluster, and drops it with
 * the object. Cluster-wide statements go through adminExec(), which uses a short-lived session on
 * the "postgres" database, while test statements run on sessions opened on the new database. A
 * CheckConnection should be declared after its TestDatabase, so that its session closes before the
 * database is dropped.
 */
#include "test_database.h"

#include "test_cluster.h"

#include <QAtomicInt>
#include <stdexcept>
#include <unistd.h>

namespace pcp::test {
namespace {

// Send one statement per call: CREATE DATABASE and DROP DATABASE cannot run in a transaction
// block, and several statements in one string form one. A statement that returns rows counts as a
// failure here.
void adminExec(const QString& sql)
{
    PGconn* admin = TestCluster::current().connect(QStringLiteral("postgres"));
    PGresult* result = PQexec(admin, sql.toUtf8().constData());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied now because libpq owns the text and PQfinish frees it.
    const std::string message = PQerrorMessage(admin);
    PQclear(result);
    PQfinish(admin);
    if (!ok)
        throw std::runtime_error(sql.toStdString() + ": " + message);
}

QString uniqueName()
{
    // The process id separates programs running in parallel, the counter the databases within one:
    // process 4711 gets test_4711_0, then test_4711_1.
    static QAtomicInt counter;
    return QStringLiteral("test_%1_%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

TestDatabase::TestDatabase(Contents contents)
    : name_(uniqueName())
{
    const QString source = contents == Contents::PlantSchema ? QLatin1String(TestCluster::templateName)
                                                             : QStringLiteral("template0");
    adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name_, source));
}

TestDatabase::~TestDatabase()
{
    if (connection_)
        PQfinish(connection_);
    try {
        // FORCE ends sessions a test left open, which would otherwise block the drop. Errors are
        // swallowed because a destructor must not throw.
        adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (const std::exception&) {
        // The cluster goes away at the end of the run anyway.
    }
}

QString TestDatabase::createPasswordLogin(const QString& password) const
{
    // Roles belong to the whole cluster, which tests share.
    adminExec(QStringLiteral("DO $$ BEGIN CREATE ROLE pcp_password_login NOLOGIN;"
                             " EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$"));
    const QString login = name_ + QStringLiteral("_login");
    PGconn* admin = TestCluster::current().connect(QStringLiteral("postgres"));
    // Escaping needs an open connection, since it depends on the session's encoding. The result
    // already carries its quotes, so the statement below adds none.
    char* quoted = PQescapeLiteral(admin, password.toUtf8().constData(), size_t(password.toUtf8().size()));
    const QString literal = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    PQfinish(admin);
    adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2 IN ROLE pcp_password_login").arg(login, literal));
    adminExec(QStringLiteral("GRANT ALL ON DATABASE %1 TO %2").arg(name_, login));
    return login;
}

QString TestDatabase::conninfo() const
{
    return TestCluster::current().conninfo(name_);
}

PGconn* TestDatabase::connection()
{
    // Later calls return the same session. It stays owned by this object, so callers must not
    // close it.
    if (!connection_)
        connection_ = openConnection();
    return connection_;
}

PGconn* TestDatabase::openConnection() const
{
    return TestCluster::current().connect(name_);
}

CheckConnection::CheckConnection(const TestDatabase& database)
    : connection_(database.openConnection())
{
}

CheckConnection::~CheckConnection()
{
    PQfinish(connection_);
}

QString CheckConnection::scalar(const QString& sql) const
{
    PGresult* result = PQexec(connection_, sql.toUtf8().constData());
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        const std::string message = PQerrorMessage(connection_);
        PQclear(result);
        throw std::runtime_error(sql.toStdString() + ": " + message);
    }
    // The row count is checked first, as row 0 may not exist. The text is copied before PQclear
    // frees it.
    const QString value = PQntuples(result) > 0 && !PQgetisnull(result, 0, 0)
                              ? QString::fromUtf8(PQgetvalue(result, 0, 0))
                              : QString();
    PQclear(result);
    return value;
}

void CheckConnection::exec(const QString& sql) const
{
    PGresult* result = PQexec(connection_, sql.toUtf8().constData());
    // Rows are accepted and discarded, so a SELECT that calls a function for its effect works too.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    const std::string message = PQerrorMessage(connection_);
    PQclear(result);
    if (!ok)
        throw std::runtime_error(sql.toStdString() + ": " + message);
}

} // namespace pcp::test
