// The cluster's folder and logs are ours alone: a folder another account made
// or may write to, or a symbolic link planted where we write, is refused
// before anything is written through it.
#include "private_cluster.h"
#include "private_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using pcp::dbload::PrivateCluster;

namespace {

// stat follows links, so for a symbolic link this gives the mode of the folder behind it. 07777
// drops the file type and keeps the permission bits; 0 stands for a path that cannot be examined.
mode_t permissions(const QString& path)
{
    struct stat info {};
    return stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The message of the refusal, empty when there was none.
template <typename Action>
QString refusal(Action action)
{
    // Only runtime_error and what derives from it counts as a refusal. Anything else thrown leaves
    // the helper and fails the test.
    try {
        action();
    } catch (const std::runtime_error& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return {};
}

// Each test works in a temporary folder of its own, which goes away with the fixture, so planted
// links and folders cannot reach another test.
class PrivateFolder : public ::testing::Test {
protected:
    QString path(const char* name) const { return base.filePath(QLatin1String(name)); }

    // A file outside the cluster's folder that a planted link points at.
    QString victim() const
    {
        // Each call writes the text afresh, so take the path once, before the action under test;
        // calling again would wipe out the evidence.
        const QString file = path("victim.txt");
        QFile text(file);
        if (text.open(QIODevice::WriteOnly | QIODevice::Truncate))
            text.write("untouched\n");
        return file;
    }
    static QByteArray contents(const QString& file)
    {
        QFile text(file);
        // A file that cannot be opened reads as empty, which differs from the victim's text, so a
        // deleted victim fails the check as well.
        return text.open(QIODevice::ReadOnly) ? text.readAll() : QByteArray();
    }

    QTemporaryDir base;
};

} // namespace

TEST_F(PrivateFolder, AFolderThatIsNotOursAloneIsRefusedAndNothingIsWrittenInIt)
{
    const QString real = path("real");
    ASSERT_TRUE(QDir().mkdir(real));
    // The link's target is acceptable in owner and mode, leaving the link itself as the only
    // reason to refuse.
    ASSERT_EQ(chmod(real.toLocal8Bit().constData(), 0700), 0);
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> prepare;
        const char* reason;
        bool needsRoot;
    };
    const Case cases[] = {
        {"made by another account",
         [](const QString& folder) {
             // The mode is made private first, so that ownership is the only thing wrong with the
             // folder.
             QDir().mkdir(folder);
             chmod(folder.toLocal8Bit().constData(), 0700);
             ASSERT_EQ(chown(folder.toLocal8Bit().constData(), 65534, 65534), 0);
         },
         "belongs to another account (uid 65534)", true},
        {"writable by all",
         [](const QString& folder) {
             // mkdir is subject to the umask, so the mode is set by chmod. With a umask of 022 the
             // folder would otherwise come out as 0755 and not be writable by others at all.
             QDir().mkdir(folder);
             ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0777), 0);
         },
         "is writable by other accounts (mode 0777)", false},
        {"writable by its group",
         [](const QString& folder) {
             QDir().mkdir(folder);
             ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0770), 0);
         },
         "is writable by other accounts (mode 0770)", false},
        {"a symbolic link to a folder of ours",
         [&real](const QString& folder) { ASSERT_EQ(symlink(real.toLocal8Bit().constData(), folder.toLocal8Bit().constData()), 0); },
         "is a symbolic link", false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0)
            continue; // handing a folder to another account needs root
        // Each case that runs gets a fresh name, cluster1, cluster2 and so on, because prepare has
        // to create the path itself.
        const QString folder = path("cluster") + QString::number(++number);
        ASSERT_NO_FATAL_FAILURE(c.prepare(folder));
        const mode_t before = permissions(folder);
        PrivateCluster cluster(folder);
        // Every one of the three entry points must check for itself, since a caller may start with
        // any of them. The constructor stands outside refusal, so it has to accept the bad folder
        // without throwing.
        for (const auto& action : {std::function<void()>([&] { cluster.create(); }),
                                   std::function<void()>([&] { cluster.start(); }),
                                   std::function<void()>([&] { cluster.checkFolder(); })}) {
            const QString message = refusal(action);
            EXPECT_TRUE(message.startsWith(QStringLiteral("the folder %1 %2; refusing").arg(folder, QLatin1String(c.reason))))
                << message.toStdString();
        }
        EXPECT_EQ(permissions(folder), before) << "its mode is left alone";
        // Hidden entries are listed too, so a dot file left behind also counts as a write.
        EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    EXPECT_TRUE(QDir(real).isEmpty());
}

TEST_F(PrivateFolder, ALogPlantedAsASymbolicLinkIsNotWrittenThrough)
{
    // The folder itself passes the checks here, which leaves the planted tools.log as the only
    // cause for refusal.
    const QString folder = path("cluster");
    pcp::dbload::makePrivateFolder(folder, {geteuid()});
    const QString target = victim();
    ASSERT_EQ(symlink(target.toLocal8Bit().constData(), (folder + QStringLiteral("/tools.log")).toLocal8Bit().constData()), 0);

    const QString message = refusal([&] { PrivateCluster(folder).create(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("the log %1/tools.log is a symbolic link").arg(folder)))
        << message.toStdString();
    EXPECT_EQ(contents(target), "untouched\n");
    // No data folder means the log was refused before the cluster's files were made.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/data")));

    // Nor is anything but a plain file taken as a log, nor does opening one hang.
    ASSERT_EQ(mkfifo(path("pipe").toLocal8Bit().constData(), 0600), 0);
    // Opening a pipe for writing normally blocks until a reader appears, and there is none here.
    // If the open succeeded, close would release the descriptor and the empty message would fail
    // the check.
    EXPECT_TRUE(refusal([&] { close(pcp::dbload::openLogForAppend(path("pipe"))); }).contains(path("pipe")));
}

TEST_F(PrivateFolder, MissingParentsAreMadeAndTheFolderIsPrivate)
{
    // Neither a nor b exists yet. The parents must come out crossable by others, at 0755, while
    // only the last folder is closed to them at 0700.
    const QString folder = path("a/b/cluster");
    pcp::dbload::makePrivateFolder(folder, {geteuid()});
    EXPECT_EQ(permissions(path("a")), 0755u);
    EXPECT_EQ(permissions(path("a/b")), 0755u);
    EXPECT_EQ(permissions(folder), 0700u);
    // Made again, it is accepted as it is.
    EXPECT_EQ(refusal([&] { pcp::dbload::makePrivateFolder(folder, {geteuid()}); }), QString());
}
