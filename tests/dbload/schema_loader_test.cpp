/*
 * Checks how numbered SQL files are found and applied to a database. findComponentFiles gathers a
 * component's files from a db folder, and loadComponent applies those above the recorded version,
 * in number order, and returns how many it applied. A load is all or nothing: after a failure the
 * tables and the recorded version are as they were before it. Most tests pair an empty database
 * with a folder written for the case; the last loads the real files, where schema has to go before
 * demo.
 */
#include "schema_loader.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pcp::dbload::findComponentFiles;
using pcp::dbload::loadComponent;
using pcp::dbload::LoadError;
using pcp::dbload::recordedVersion;
using pcp::test::CheckConnection;
using pcp::test::TestDatabase;

namespace {

// A db/ folder of our own making, so each case controls exactly which files exist.
class FakeDbFolder {
public:
    // Missing folders on the way are created, so a test can name schema/ or routines/ freely. The
    // file is flushed and closed when it goes out of scope, before anyone looks for it.
    void add(const QString& relativePath, const QByteArray& sql)
    {
        const QString path = dir_.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sql);
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Finding and loading share one try, so a test need not know which of the two raises the error. A
// load that succeeds gives an empty text, which fails the callers' contains checks.
QString loadErrorText(PGconn* connection, const QString& root)
{
    try {
        loadComponent(connection, findComponentFiles(root, QStringLiteral("schema")));
    } catch (const LoadError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

TEST(SchemaLoader, AppliesFilesInNumberOrderAcrossFoldersAndOnlyOnce)
{
    TestDatabase db(TestDatabase::Contents::Empty);
    FakeDbFolder folder;
    folder.add(QStringLiteral("schema/0001_base.sql"), "CREATE TABLE t (step text);");
    // This file lies between the two schema files by number but in another folder. Applying one
    // folder after the other would give 1, 3, 2 and leave the rows the wrong way round.
    folder.add(QStringLiteral("routines/0002_after_base.sql"), "INSERT INTO t VALUES ('routines');");
    folder.add(QStringLiteral("schema/0003_more.sql"), "INSERT INTO t VALUES ('schema');");

    const auto files = findComponentFiles(folder.path(), QStringLiteral("schema"));
    EXPECT_EQ(loadComponent(db.connection(), files), 3);
    EXPECT_EQ(recordedVersion(db.connection(), QStringLiteral("schema")), 3);
    EXPECT_EQ(loadComponent(db.connection(), files), 0);

    CheckConnection check(db);
    // ctid is a row's physical place, which in a new table without updates or deletes follows the
    // order of insertion. The first file inserts nothing, so two rows are expected.
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT string_agg(step, ',' ORDER BY ctid) FROM t")),
              QStringLiteral("routines,schema"));

    folder.add(QStringLiteral("schema/0004_later.sql"), "INSERT INTO t VALUES ('later');");
    // The folder is searched again because the earlier list was taken before 0004 existed. Only
    // that file is new, so 1 is applied and the rows go from 2 to 3.
    EXPECT_EQ(loadComponent(db.connection(), findComponentFiles(folder.path(), QStringLiteral("schema"))), 1);
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("3"));
}

TEST(SchemaLoader, FailingFileIsNamedAndNothingOfTheLoadRemains)
{
    TestDatabase db(TestDatabase::Contents::Empty);
    FakeDbFolder folder;
    folder.add(QStringLiteral("schema/0001_base.sql"), "CREATE TABLE t (step text);");
    ASSERT_EQ(loadComponent(db.connection(), findComponentFiles(folder.path(), QStringLiteral("schema"))), 1);

    // 0002 is valid and runs before the broken file, so its table u shows whether the work already
    // done is rolled back. Table v would show that loading went on past the failure.
    folder.add(QStringLiteral("schema/0002_good.sql"), "CREATE TABLE u (x int);");
    folder.add(QStringLiteral("schema/0003_broken.sql"), "INSERT INTO no_such_table VALUES (1);");
    folder.add(QStringLiteral("schema/0004_never_reached.sql"), "CREATE TABLE v (x int);");

    const QString error = loadErrorText(db.connection(), folder.path());
    EXPECT_TRUE(error.contains(QStringLiteral("0003_broken.sql"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("no_such_table"))) << error.toStdString();

    EXPECT_EQ(recordedVersion(db.connection(), QStringLiteral("schema")), 1);
    CheckConnection check(db);
    // to_regclass gives null for a table that does not exist, where a plain query on it would
    // raise an error.
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT to_regclass('u') IS NULL AND to_regclass('v') IS NULL")),
              QStringLiteral("t"));
}

TEST(SchemaLoader, RefusesBadFolders)
{
    struct Case {
        const char* what;
        QList<QPair<QString, QByteArray>> files;
        QString expected;
    };
    // The database stands at version 2 in each case. The first folder ends at 1 and is therefore
    // older; the shared number 5 lies above 2, so that case cannot be refused for its age.
    const QList<Case> cases = {
        {"database newer than the files",
         {{QStringLiteral("schema/0001_a.sql"), "SELECT 1;"}},
         QStringLiteral("newer than the files")},
        {"unnumbered file", {{QStringLiteral("schema/tables.sql"), "SELECT 1;"}}, QStringLiteral("NNNN_name.sql")},
        {"shared number",
         {{QStringLiteral("schema/0005_a.sql"), "SELECT 1;"}, {QStringLiteral("routines/0005_b.sql"), "SELECT 1;"}},
         QStringLiteral("share the version number 5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db(TestDatabase::Contents::Empty);
        FakeDbFolder newer;
        newer.add(QStringLiteral("schema/0001_a.sql"), "SELECT 1;");
        newer.add(QStringLiteral("schema/0002_b.sql"), "SELECT 1;");
        ASSERT_EQ(loadComponent(db.connection(), findComponentFiles(newer.path(), QStringLiteral("schema"))), 2);

        FakeDbFolder folder;
        for (const auto& [path, sql] : c.files)
            folder.add(path, sql);
        const QString error = loadErrorText(db.connection(), folder.path());
        EXPECT_TRUE(error.contains(c.expected)) << error.toStdString();
        // A refused folder must leave the recorded version from the first load alone.
        EXPECT_EQ(recordedVersion(db.connection(), QStringLiteral("schema")), 2);
    }
}

TEST(SchemaLoader, PlantDatabaseLoadsFromScratchAndAgainWithoutChange)
{
    TestDatabase db(TestDatabase::Contents::Empty);
    // Both components go into the same database and keep separate versions. The first load must
    // apply each file found, the second none.
    for (const char* component : {"schema", "demo"}) {
        SCOPED_TRACE(component);
        const auto files = findComponentFiles(QStringLiteral(PCP_DB_ROOT), QLatin1String(component));
        EXPECT_EQ(loadComponent(db.connection(), files), files.files.size());
        const int version = recordedVersion(db.connection(), QLatin1String(component));
        EXPECT_EQ(loadComponent(db.connection(), files), 0);
        EXPECT_EQ(recordedVersion(db.connection(), QLatin1String(component)), version);
    }
}
