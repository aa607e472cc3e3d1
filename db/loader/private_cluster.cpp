/*
 * Runs a PostgreSQL server of its own inside one folder, which holds the data, the logs and the
 * socket. A new cluster goes through create(), start(), ensureDatabase() and connect(); one for
 * which exists() is true begins at start(). Creating, starting and stopping go through runTool(),
 * which runs a server program as a child process, waits for it and throws with the end of its
 * output if it fails. Connections are made with libpq and use the same folder and port that
 * start() gave the server.
 */
#include "private_cluster.h"

#include "private_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pcp::dbload {
namespace {

QString serverBinaries()
{
    // A configured folder wins and is returned as it stands, without the search below.
    if (const QByteArray configured = qgetenv("PCP_PG_BINDIR"); !configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, because as text "9" would sort after "16". A name that is not a whole
    // number counts as 0 and goes to the front.
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        // A version folder can exist without the server programs. If 17 has no initdb and 16 has
        // one, the walk from the highest version down settles on 16.
        if (QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    throw std::runtime_error("no PostgreSQL server under /usr/lib/postgresql (set PCP_PG_BINDIR)");
}

bool runningAsRoot() { return geteuid() == 0; }

// The server's system user, the one the tools run as when we are root.
const passwd& postgresAccount()
{
    // getpwnam returns storage of the C library that a later account lookup may overwrite, so
    // callers use the reference at once and do not keep it.
    const passwd* postgres = getpwnam("postgres");
    if (!postgres)
        throw std::runtime_error("running as root but there is no postgres system user");
    return *postgres;
}

// The accounts that may own the cluster's folder: ours, and as root the
// server's, to which create() hands it.
std::vector<uid_t> folderOwners()
{
    std::vector<uid_t> owners{geteuid()};
    if (runningAsRoot())
        owners.push_back(postgresAccount().pw_uid);
    return owners;
}

// Takes over the connection: the text is copied first, since PQfinish frees it, and the caller
// must not use the connection afterwards.
std::runtime_error connectionError(PGconn* connection)
{
    const std::string message = PQerrorMessage(connection);
    PQfinish(connection);
    return std::runtime_error("cannot connect to the private cluster: " + message);
}

} // namespace

QString PrivateCluster::temporaryFolder()
{
    // A writable array, because mkdtemp replaces the six X in place. It creates the folder too,
    // open to its owner only.
    char pattern[] = "/tmp/pcp-pg-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot create a temporary folder for a cluster");
    return QString::fromLocal8Bit(pattern);
}

QString PrivateCluster::dataDirectory() const
{
    return folder_ + QStringLiteral("/data");
}

bool PrivateCluster::exists() const
{
    // initdb writes this file into the data directory, so a folder without a cluster in it does
    // not count.
    return QFile::exists(dataDirectory() + QStringLiteral("/PG_VERSION"));
}

pid_t PrivateCluster::postmasterPid() const
{
    QFile pidFile(dataDirectory() + QStringLiteral("/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    // The first line of the file is the process id. Signal 0 sends nothing and only tests whether
    // the process can be signalled, so a file left behind by a dead server gives 0. Empty or
    // unreadable text becomes 0 and is stopped by pid > 0, as kill(0, 0) would address our own
    // process group.
    const pid_t pid = pid_t(pidFile.readLine().trimmed().toLong());
    return pid > 0 && kill(pid, 0) == 0 ? pid : 0;
}

bool PrivateCluster::running() const
{
    return postmasterPid() != 0;
}

// Tool output goes to a log of its own: as root we open it before switching
// to the postgres user, so it cannot be the log the server writes. The folder
// belongs to that user then, so the log is never opened through a link.
void PrivateCluster::runTool(const QString& tool, const QStringList& arguments) const
{
    const QString logFile = folder_ + QStringLiteral("/tools.log");
    const int log = openLogForAppend(logFile);
    QStringList command;
    // initdb and the server refuse to run as root. The "--" ends the options of runuser, so that
    // -D and the like reach the tool.
    if (runningAsRoot())
        command << QStringLiteral("runuser") << QStringLiteral("-u") << QStringLiteral("postgres") << QStringLiteral("--");
    command << serverBinaries() + QLatin1Char('/') + tool << arguments;

    // storage owns the bytes and argv only points into them, so storage is filled completely first
    // and left alone until the child has started. Both are built before fork, leaving the child
    // little to do but redirect and exec.
    std::vector<QByteArray> storage;
    for (const QString& part : command)
        storage.push_back(part.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& part : storage)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        close(log);
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        // With standard input on /dev/null the tool cannot sit waiting for something typed at the
        // terminal.
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, STDIN_FILENO);
        execvp(argv[0], argv.data());
        // Reached only if execvp failed. _exit skips the exit handlers and buffers copied from the
        // parent, and the nonzero status makes the parent throw.
        _exit(127);
    }
    close(log);
    int status = 0;
    waitpid(child, &status, 0);
    // A tool killed by a signal has no exit status, so it is tested for separately and counts as a
    // failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QFile output(logFile);
        output.open(QIODevice::ReadOnly);
        // The log is appended to by every tool run, so only its last 4000 bytes are quoted.
        throw std::runtime_error(QStringLiteral("%1 failed:\n%2")
                                     .arg(command.join(QLatin1Char(' ')), QString::fromLocal8Bit(output.readAll().right(4000)))
                                     .toStdString());
    }
}

void PrivateCluster::checkFolder() const
{
    checkPrivateFolder(folder_, folderOwners());
}

void PrivateCluster::makeFolderPrivate() const
{
    // The check comes before chmod, so the mode is changed only once the folder has been accepted.
    checkFolder();
    if (chmod(folder_.toLocal8Bit().constData(), S_IRWXU) != 0)
        throw std::runtime_error("cannot make the cluster folder private");
}

void PrivateCluster::create()
{
    makePrivateFolder(folder_, folderOwners());
    // The folder changes hands before initdb runs, because initdb then runs as postgres and has to
    // create the data directory inside it.
    if (runningAsRoot()) {
        const passwd& postgres = postgresAccount();
        if (lchown(folder_.toLocal8Bit().constData(), postgres.pw_uid, postgres.pw_gid) != 0)
            throw std::runtime_error("cannot hand the cluster folder to the postgres user");
    }
    runTool(QStringLiteral("initdb"),
            {QStringLiteral("-D"), dataDirectory(), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-A"),
             QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
             QStringLiteral("--no-sync")});
    // Has to follow initdb, which creates the data directory and writes a pg_hba.conf of its own
    // that is replaced here.
    writeAuthenticationRules();
}

// Only the private socket is open. Members of pcp_password_login (users who
// approve releases and the like) must prove their password; the others are
// trusted, as the demo's planner logs in without one.
void PrivateCluster::writeAuthenticationRules() const
{
    QFile rules(dataDirectory() + QStringLiteral("/pg_hba.conf"));
    if (!rules.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the cluster's pg_hba.conf");
    // The server applies the first line that matches, so the group's line must stay above the one
    // for all. The plus sign means members of the role.
    rules.write("local all +pcp_password_login scram-sha-256\n"
                "local all all trust\n");
}

void PrivateCluster::start(const QStringList& serverOptions)
{
    // Checked at every start: a folder made by an older version may still be
    // open to all, and one made by another account is refused.
    makeFolderPrivate();
    // The socket goes into the cluster folder and its name carries the port: folder
    // /tmp/pcp-pg-a1B2c3 and port 5433 give /tmp/pcp-pg-a1B2c3/.s.PGSQL.5433. conninfo() must name
    // the same two values to reach it.
    QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses= -c unix_socket_permissions=0700").arg(folder_).arg(port_);
    // An entry is written as name=value: fsync=off adds " -c fsync=off". All options travel to
    // pg_ctl as one string, so an unquoted space inside an entry would split it.
    for (const QString& option : serverOptions)
        options += QStringLiteral(" -c ") + option;
    // -w waits until the server accepts connections, for at most 120 seconds, so connect() can
    // follow directly. Running out of time is a failure of pg_ctl and throws.
    runTool(QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), dataDirectory(), QStringLiteral("-l"), folder_ + QStringLiteral("/server.log"),
             QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("-o"), options,
             QStringLiteral("start")});
}

void PrivateCluster::stop()
{
    runTool(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDirectory(), QStringLiteral("-w"), QStringLiteral("stop")});
}

// Immediate mode ends the server without a final checkpoint, so the next start has to recover from
// the write-ahead log; stop() shuts down in order and avoids that.
void PrivateCluster::stopImmediately()
{
    runTool(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDirectory(), QStringLiteral("-m"),
                                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

QString PrivateCluster::conninfo(const QString& database, const QString& user) const
{
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4").arg(folder_).arg(port_).arg(user, database);
}

// The caller owns the connection returned and must close it with PQfinish; on failure it has
// already been closed.
PGconn* PrivateCluster::connect(const QString& database) const
{
    PGconn* connection = PQconnectdb(conninfo(database).toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK)
        throw connectionError(connection);
    return connection;
}

void PrivateCluster::ensureDatabase(const QString& database) const
{
    // A new database can only be created from a connection to an existing one, and initdb always
    // provides postgres.
    PGconn* admin = connect(QStringLiteral("postgres"));
    const QByteArray name = database.toUtf8();
    const char* values[] = {name.constData()};
    PGresult* found = PQexecParams(admin, "select 1 from pg_database where datname = $1", 1, nullptr, values,
                                   nullptr, nullptr, 0);
    const bool exists = PQresultStatus(found) == PGRES_TUPLES_OK && PQntuples(found) == 1;
    PQclear(found);
    if (!exists) {
        // CREATE DATABASE takes no parameters, so the name is quoted into the text. Quoting also
        // keeps its case: Plant stays Plant, matching the case-sensitive lookup above, where
        // unquoted it would become plant.
        char* quoted = PQescapeIdentifier(admin, name.constData(), size_t(name.size()));
        PGresult* created = PQexec(admin, (QByteArray("CREATE DATABASE ") + quoted).constData());
        PQfreemem(quoted);
        const bool ok = PQresultStatus(created) == PGRES_COMMAND_OK;
        PQclear(created);
        if (!ok)
            throw connectionError(admin);
    }
    PQfinish(admin);
}

} // namespace pcp::dbload
