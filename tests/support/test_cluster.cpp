/*
 * Fills the template database once, so that tests can clone it instead of loading the schema
 * again. start() and stop() pass nothing but a folder between them, so one process can start a
 * cluster and another stop it. current() settles once per process which cluster applies: the one
 * whose folder stands in the named file, or one started here, which then gets signal and exit
 * handlers that stop it.
 */
#include "test_cluster.h"

#include "private_cluster.h"
#include "schema_loader.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace pcp::test {
namespace {

// Throwaway data: durability only costs time.
const QStringList fastServerOptions = {QStringLiteral("fsync=off"), QStringLiteral("full_page_writes=off"),
                                       QStringLiteral("synchronous_commit=off"), QStringLiteral("max_connections=200")};

// The postmaster of a cluster this process started, stopped at once when the
// process dies abnormally, so a crashing test leaves no server behind.
pid_t ownPostmaster = 0;

extern "C" void stopOwnPostmaster(int signalNumber)
{
    if (ownPostmaster > 0)
        kill(ownPostmaster, SIGQUIT);
    // With the default action back in place, raising the signal again ends the process with its
    // original cause of death.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

QString TestCluster::start()
{
    dbload::PrivateCluster cluster(dbload::PrivateCluster::temporaryFolder());
    try {
        cluster.create();
        cluster.start(fastServerOptions);
        cluster.ensureDatabase(QLatin1String(templateName));
        PGconn* templateConnection = cluster.connect(QLatin1String(templateName));
        try {
            dbload::loadComponent(templateConnection,
                                  dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("schema")));
        } catch (...) {
            PQfinish(templateConnection);
            throw;
        }
        // PostgreSQL refuses to clone a database that has other sessions, so the template must be
        // left without a connection.
        PQfinish(templateConnection);
    } catch (...) {
        // A half-built cluster is stopped and its folder removed before the error goes on to the
        // caller.
        stop(cluster.folder());
        throw;
    }
    return cluster.folder();
}

void TestCluster::stop(const QString& folder)
{
    dbload::PrivateCluster cluster(folder);
    if (cluster.running()) {
        try {
            cluster.stopImmediately();
        } catch (const std::exception&) {
            // Already gone; removing the folder is all that is left.
        }
    }
    QDir(folder).removeRecursively();
}

const TestCluster& TestCluster::current()
{
    static const TestCluster cluster = [] {
        const QByteArray file = qgetenv("PCP_TEST_CLUSTER_FILE");
        if (!file.isEmpty()) {
            QFile location(QString::fromLocal8Bit(file));
            // An attached cluster gets no handlers, because other programs of the run still use
            // it. An unreadable file falls through to a cluster of our own.
            if (location.open(QIODevice::ReadOnly))
                return TestCluster(QString::fromLocal8Bit(location.readAll().trimmed()));
        }
        TestCluster own(start());
        ownPostmaster = dbload::PrivateCluster(own.folder()).postmasterPid();
        for (int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGTERM, SIGINT})
            std::signal(signalNumber, stopOwnPostmaster);
        // Constructed before atexit registers the handler, so it still exists when the handler
        // runs; `cluster` is destroyed earlier.
        static const QString ownFolder = own.folder();
        std::atexit([] { stop(ownFolder); });
        return own;
    }();
    return cluster;
}

QString TestCluster::conninfo(const QString& database) const
{
    return dbload::PrivateCluster(folder_).conninfo(database);
}

PGconn* TestCluster::connect(const QString& database) const
{
    return dbload::PrivateCluster(folder_).connect(database);
}

} // namespace pcp::test
