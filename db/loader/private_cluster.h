#pragma once

#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <sys/types.h>

namespace pcp::dbload {

// A PostgreSQL cluster of our own in one folder, reached only through a Unix
// socket in that same folder (no TCP port, so it never clashes with another
// server). The folder and the socket are private to the account that runs the
// server: the cluster trusts its socket, so any account that could reach it
// would get in as the superuser. When we run as root the server tools run as
// the postgres system user, since the server refuses to run as root.
class PrivateCluster {
public:
    static constexpr int defaultPort = 5432;

    // `port` names the socket; it is a TCP port only where `start` is asked
    // to listen on an address.
    explicit PrivateCluster(QString folder, int port = defaultPort) : folder_(std::move(folder)), port_(port) {}

    // A new, empty folder under /tmp for a throwaway cluster.
    static QString temporaryFolder();

    QString folder() const { return folder_; }
    // Refuses (std::runtime_error) a folder that is not ours alone: a symbolic
    // link, another account's, or writable by others; a missing one passes.
    // create() and start() check it; check it before reading a folder that
    // may be someone else's (exists(), running(), connecting).
    void checkFolder() const;

    bool exists() const;  // initialised
    bool running() const;

    void create();
    // `serverOptions` are extra "-c name=value" settings.
    void start(const QStringList& serverOptions = {});
    void stop();
    // Stops at once, without waiting for clients (throwaway clusters).
    void stopImmediately();
    // The server process, 0 when it is not running.
    pid_t postmasterPid() const;

    QString conninfo(const QString& database, const QString& user = QStringLiteral("postgres")) const;
    // An open connection; throws std::runtime_error when it does not come up.
    PGconn* connect(const QString& database) const;
    // Creates the database when it does not exist yet.
    void ensureDatabase(const QString& database) const;

private:
    void runTool(const QString& tool, const QStringList& arguments) const;
    QString dataDirectory() const;
    void writeAuthenticationRules() const;
    void makeFolderPrivate() const; // checks it first

    QString folder_;
    int port_;
};

} // namespace pcp::dbload
