// pcp-dbload against a server as a plant runs one: over TCP with TLS required
// and the server's name verified, a password login, and every connection
// detail in libpq's service and password files instead of the command line.
#include "private_cluster.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using pcp::dbload::PrivateCluster;
using pcp::test::ChildOutcome;
using pcp::test::runChild;

namespace {

// Port 0 in the zeroed address asks the kernel for any free loopback port, and getsockname reads
// back the one it chose. A failure of either call gives 0, which SetUp turns into a failed test
// before any server is made.
int freeTcpPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The && keeps getsockname from running on a socket that was not bound. It also rewrites
    // length, which is why that variable is separate and not const.
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0
                    && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    // The port sits in the address in network byte order. Port 40000 is 0x9C40, and a
    // little-endian machine that skipped ntohs would read 0x409C, which is 16540.
    return bound ? ntohs(address.sin_port) : 0;
}

// A self-signed certificate for "localhost", made for the run.
void makeCertificate(const QString& certificate, const QString& key)
{
    const ChildOutcome made = runChild(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
         QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost"), QStringLiteral("-keyout"), key,
         QStringLiteral("-out"), certificate});
    // A fatal assertion only returns from this helper. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that their own function stops too.
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
}

// The permissions matter for the password file: libpq ignores one that its group or others can
// access, and the login would then fail as if no password had been given.
void writeFile(const QString& path, const QByteArray& text, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text);
    file.close();
    file.setPermissions(permissions);
}

// A server reached only over TLS with a password, and a plant database owned
// by the login that loads it.
class ServerWithTls : public ::testing::Test {
protected:
    // The order counts: the certificate, its ownership and the access rule must be in place before
    // start, because the server reads them as it comes up. The role and database can only be made
    // once it runs.
    void SetUp() override
    {
        ASSERT_GT(port_, 0);
        cluster_.create();
        const QString certificate = cluster_.folder() + QStringLiteral("/server.crt");
        const QString key = cluster_.folder() + QStringLiteral("/server.key");
        ASSERT_NO_FATAL_FAILURE(makeCertificate(certificate, key));
        // The server reads its key as its own account (postgres when we are root).
        struct stat folder {};
        // The cluster folder's owner tells which account the server runs as, so the files are
        // handed to that account without naming it. PostgreSQL refuses a key that its own account
        // cannot read.
        ASSERT_EQ(stat(cluster_.folder().toLocal8Bit().constData(), &folder), 0);
        for (const QString& file : {certificate, key})
            ASSERT_EQ(chown(file.toLocal8Bit().constData(), folder.st_uid, folder.st_gid), 0);
        QFile rules(cluster_.folder() + QStringLiteral("/data/pg_hba.conf"));
        ASSERT_TRUE(rules.open(QIODevice::Append));
        // hostssl matches TLS connections only, and scram-sha-256 demands the password. The first
        // matching line of pg_hba.conf decides, so this appended one acts on loopback clients that
        // no earlier line has taken.
        rules.write("hostssl all all 127.0.0.1/32 scram-sha-256\n");
        rules.close();
        cluster_.start({QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("ssl=on"),
                        QStringLiteral("ssl_cert_file=") + certificate, QStringLiteral("ssl_key_file=") + key});
        PGconn* admin = cluster_.connect(QStringLiteral("postgres"));
        // Each statement gets its own PQexec because CREATE DATABASE cannot run inside a
        // transaction block, and several statements in one string form one. The role comes first,
        // as the database names it as owner.
        for (const char* sql : {"create role plant_owner login password 'sausage-7'", "create database plant owner plant_owner"}) {
            PGresult* result = PQexec(admin, sql);
            EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(admin);
            PQclear(result);
        }
        PQfinish(admin);
        // An unrelated authority with the same name, localhost. A client trusting it must fail on
        // the signature, not on the host name.
        ASSERT_NO_FATAL_FAILURE(makeCertificate(files_.filePath(QStringLiteral("root.crt")),
                                                files_.filePath(QStringLiteral("root.key"))));
        QFile::copy(certificate, files_.filePath(QStringLiteral("server-root.crt")));
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the server may never
        // have started.
        if (cluster_.running())
            cluster_.stopImmediately();
        QDir(cluster_.folder()).removeRecursively();
    }

    // pcp-dbload --conninfo service=plant with these files of the user's.
    ChildOutcome loadThroughService(const QByteArray& service, const QByteArray& passwords) const
    {
        const QString serviceFile = files_.filePath(QStringLiteral("pg_service.conf"));
        const QString passwordFile = files_.filePath(QStringLiteral("pgpass"));
        // The caller gives only the settings; the section name here must match the service=plant
        // on the command line.
        writeFile(serviceFile, "[plant]\n" + service, QFile::ReadOwner | QFile::WriteOwner);
        writeFile(passwordFile, passwords, QFile::ReadOwner | QFile::WriteOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PGSERVICEFILE"), serviceFile);
        environment.insert(QStringLiteral("PGPASSFILE"), passwordFile);
        // This also moves the system-wide service file's place into the test's folder, so that a
        // plant entry on the machine cannot supply settings.
        environment.insert(QStringLiteral("PGSYSCONFDIR"), files_.path());
        return runChild(QStringLiteral(PCP_DBLOAD), {QStringLiteral("--conninfo"), QStringLiteral("service=plant")},
                   environment);
    }

    QByteArray port() const { return QByteArray::number(port_); }

    // Members are initialised in the order they are declared, so port_ must stay above cluster_,
    // which takes it.
    const int port_ = freeTcpPort();
    PrivateCluster cluster_{PrivateCluster::temporaryFolder(), port_};
    QTemporaryDir files_;
};

} // namespace

TEST_F(ServerWithTls, LoaderTakesServerPasswordAndTrustFromTheUsersFiles)
{
    const QByteArray password = "localhost:" + port() + ":plant:plant_owner:sausage-7\n";
    const QByteArray trusted = "sslmode=verify-full\nsslrootcert=" + files_.filePath(QStringLiteral("server-root.crt")).toUtf8() + "\n";
    const QByteArray plant = "port=" + port() + "\ndbname=plant\nuser=plant_owner\n";
    struct Case {
        const char* what;
        QByteArray service;
        QByteArray passwords;
        const char* refusal;  // null: it loads
    };
    // Each refused case departs from the working setup in one respect, so its message can be
    // pinned to that. The two certificate cases still supply a matching password line, which rules
    // out a missing password as the reason.
    const Case cases[] = {
        {"no password", "host=localhost\n" + plant + trusted, "", "no password supplied"},
        {"another authority", "host=localhost\n" + plant + "sslmode=verify-full\nsslrootcert="
                                  + files_.filePath(QStringLiteral("root.crt")).toUtf8() + "\n",
         password, "certificate verify failed"},
        {"a name the certificate does not hold", "host=127.0.0.1\n" + plant + trusted,
         "127.0.0.1:" + port() + ":plant:plant_owner:sausage-7\n", "does not match host name"},
        {"everything in place", "host=localhost\n" + plant + trusted, password, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildOutcome outcome = loadThroughService(c.service, c.passwords);
        if (c.refusal) {
            EXPECT_EQ(outcome.exitCode, 1);
            EXPECT_TRUE(outcome.output.contains(QLatin1String(c.refusal))) << outcome.output.toStdString();
        } else {
            // The server admits TCP clients only over TLS and with a verified password.
            EXPECT_EQ(outcome.exitCode, 0) << outcome.output.toStdString();
            // The database is new and the refused cases never got in, so this first successful
            // load must report a count other than 0 for the schema.
            EXPECT_TRUE(outcome.output.startsWith(QLatin1String("schema: "))) << outcome.output.toStdString();
            EXPECT_FALSE(outcome.output.startsWith(QLatin1String("schema: 0 "))) << outcome.output.toStdString();
        }
    }
}
