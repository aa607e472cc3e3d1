#include "test_cluster.h"

#include "schema_loader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pcp::test {
namespace {

QString postgresBinaries()
{
    if (const QByteArray configured = qgetenv("PCP_PG_BINDIR"); !configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    throw std::runtime_error("no PostgreSQL server binaries under /usr/lib/postgresql (set PCP_PG_BINDIR)");
}

bool runningAsRoot() { return geteuid() == 0; }

// Runs a server tool, as the postgres system user when we are root (the
// server refuses to run as root). Output goes to `logFile`.
void runTool(const QString& tool, const QStringList& arguments, const QString& logFile)
{
    QStringList command;
    if (runningAsRoot())
        command << QStringLiteral("runuser") << QStringLiteral("-u") << QStringLiteral("postgres") << QStringLiteral("--");
    command << postgresBinaries() + QLatin1Char('/') + tool << arguments;

    std::vector<QByteArray> storage;
    for (const QString& part : command)
        storage.push_back(part.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& part : storage)
        argv.push_back(part.data());
    argv.push_back(nullptr);
    const QByteArray log = logFile.toLocal8Bit();

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int fd = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, STDIN_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QFile output(logFile);
        output.open(QIODevice::ReadOnly);
        throw std::runtime_error(QStringLiteral("%1 failed:\n%2").arg(command.join(QLatin1Char(' ')),
                                                                     QString::fromLocal8Bit(output.readAll().right(4000)))
                                     .toStdString());
    }
}

void giveToPostgres(const QString& folder)
{
    if (!runningAsRoot())
        return;
    const passwd* postgres = getpwnam("postgres");
    if (!postgres)
        throw std::runtime_error("running as root but there is no postgres system user");
    if (chown(folder.toLocal8Bit().constData(), postgres->pw_uid, postgres->pw_gid) != 0)
        throw std::runtime_error("cannot hand the cluster folder to the postgres user");
}

void execOrThrow(PGconn* connection, const QString& sql)
{
    PGresult* result = PQexec(connection, sql.toUtf8().constData());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    const QString message = QString::fromUtf8(PQerrorMessage(connection));
    PQclear(result);
    if (!ok)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(sql, message).toStdString());
}

QString dataDirectory(const QString& folder) { return folder + QStringLiteral("/data"); }
QString serverLog(const QString& folder) { return folder + QStringLiteral("/server.log"); }
// Written by us as root, so kept apart from the log the server itself writes.
QString toolLog(const QString& folder) { return folder + QStringLiteral("/tools.log"); }

// The postmaster of a cluster this process started, stopped at once when the
// process dies abnormally, so a crashing test leaves no server behind.
pid_t ownPostmaster = 0;

extern "C" void stopOwnPostmaster(int signalNumber)
{
    if (ownPostmaster > 0)
        kill(ownPostmaster, SIGQUIT);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

pid_t postmasterPid(const QString& folder)
{
    QFile pidFile(dataDirectory(folder) + QStringLiteral("/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(pidFile.readLine().trimmed().toLong());
}

} // namespace

QString TestCluster::start()
{
    char pattern[] = "/tmp/pcp-pg-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot create a temporary folder for the test cluster");
    const QString folder = QString::fromLocal8Bit(pattern);
    try {
        giveToPostgres(folder);
        const QString log = toolLog(folder);
        runTool(QStringLiteral("initdb"),
                {QStringLiteral("-D"), dataDirectory(folder), QStringLiteral("-U"), QStringLiteral("postgres"),
                 QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                 QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")},
                log);
        runTool(QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), dataDirectory(folder), QStringLiteral("-l"), serverLog(folder), QStringLiteral("-w"),
                 QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("-o"),
                 QStringLiteral("-k %1 -c listen_addresses= -c fsync=off -c full_page_writes=off "
                                "-c synchronous_commit=off -c max_connections=200")
                     .arg(folder),
                 QStringLiteral("start")},
                log);

        const TestCluster cluster(folder);
        PGconn* admin = cluster.connect(QStringLiteral("postgres"));
        try {
            execOrThrow(admin, QStringLiteral("CREATE DATABASE %1").arg(QLatin1String(templateName)));
        } catch (...) {
            PQfinish(admin);
            throw;
        }
        PQfinish(admin);

        PGconn* templateConnection = cluster.connect(QLatin1String(templateName));
        try {
            dbload::loadComponent(templateConnection,
                                  dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("schema")));
        } catch (...) {
            PQfinish(templateConnection);
            throw;
        }
        PQfinish(templateConnection);
    } catch (...) {
        stop(folder);
        throw;
    }
    return folder;
}

void TestCluster::stop(const QString& folder)
{
    if (QFile::exists(dataDirectory(folder) + QStringLiteral("/postmaster.pid"))) {
        try {
            runTool(QStringLiteral("pg_ctl"),
                    {QStringLiteral("-D"), dataDirectory(folder), QStringLiteral("-m"), QStringLiteral("immediate"),
                     QStringLiteral("-w"), QStringLiteral("stop")},
                    toolLog(folder));
        } catch (const std::exception&) {
            // Already gone; removing the folder below is all that is left.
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
            if (location.open(QIODevice::ReadOnly))
                return TestCluster(QString::fromLocal8Bit(location.readAll().trimmed()));
        }
        TestCluster own(start());
        ownPostmaster = postmasterPid(own.folder());
        for (int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGTERM, SIGINT})
            std::signal(signalNumber, stopOwnPostmaster);
        static const QString ownFolder = own.folder();
        std::atexit([] { stop(ownFolder); });
        return own;
    }();
    return cluster;
}

QString TestCluster::socketDirectory() const
{
    return folder_;
}

QString TestCluster::conninfo(const QString& database) const
{
    return QStringLiteral("host=%1 port=5432 user=postgres dbname=%2").arg(socketDirectory(), database);
}

PGconn* TestCluster::connect(const QString& database) const
{
    PGconn* connection = PQconnectdb(conninfo(database).toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("cannot connect to the test cluster: " + message);
    }
    return connection;
}

} // namespace pcp::test
