#include "private_cluster.h"
#include "support/child_process.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using pcp::dbload::PrivateCluster;

namespace {

mode_t permissions(const QString& path)
{
    struct stat info {};
    if (stat(path.toLocal8Bit().constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// A cluster as the demo makes it on first use: in a folder that does not exist
// yet, under a parent every account may cross.
class PrivateClusterAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chmod(parent_.toLocal8Bit().constData(), 0755), 0);
        cluster_.create();
        cluster_.start();
    }
    void TearDown() override
    {
        if (cluster_.running())
            cluster_.stopImmediately();
        QDir(parent_).removeRecursively();
    }

    QString socket() const { return cluster_.folder() + QStringLiteral("/.s.PGSQL.%1").arg(PrivateCluster::defaultPort); }

    // Whether `account` gets a session through the cluster's socket.
    bool connectsAs(const char* account) const
    {
        return pcp::test::runChild(QStringLiteral("runuser"),
                                   {QStringLiteral("-u"), QLatin1String(account), QStringLiteral("--"), QStringLiteral("psql"),
                                    QStringLiteral("-X"), QStringLiteral("-w"), QStringLiteral("-d"),
                                    cluster_.conninfo(QStringLiteral("postgres")), QStringLiteral("-c"),
                                    QStringLiteral("select 1")})
                   .exitCode
            == 0;
    }

    const QString parent_ = PrivateCluster::temporaryFolder();
    PrivateCluster cluster_{parent_ + QStringLiteral("/cluster")};
};

} // namespace

TEST_F(PrivateClusterAccess, FolderAndSocketBelongToTheServersAccountAlone)
{
    EXPECT_EQ(permissions(cluster_.folder()), 0700u);
    EXPECT_EQ(permissions(socket()), 0700u);
}

TEST_F(PrivateClusterAccess, AnotherLocalAccountIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "making another local account and running a client as it needs root";
    // Kept between runs: removing it could pull it from under a concurrent run.
    constexpr const char* outsider = "pcp-outsider";
    if (!getpwnam(outsider))
        QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                                      QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                                                      QLatin1String(outsider)});
    ASSERT_NE(getpwnam(outsider), nullptr);

    EXPECT_FALSE(connectsAs(outsider));
    // The refusal is the permissions' doing: opened up, the same account gets
    // in, since the cluster trusts whoever reaches its socket.
    ASSERT_EQ(chmod(cluster_.folder().toLocal8Bit().constData(), 0777), 0);
    ASSERT_EQ(chmod(socket().toLocal8Bit().constData(), 0777), 0);
    EXPECT_TRUE(connectsAs(outsider));
}
