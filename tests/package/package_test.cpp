// The Debian package as a plant installs it, built from this build tree.
#include "support/child_process.h"
#include "support/test_database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using pcp::test::ChildOutcome;
using pcp::test::runChild;
using pcp::test::TestDatabase;

namespace {

// The names come back as component/file.sql, for example schema/x.sql, so a caller can put any
// root in front of them. Because the folders are listed at run time, a new script is expected in
// the package without a change here. Only files directly inside a component folder count, and a
// folder that does not exist adds nothing.
QStringList sqlFilesOf(const QStringList& components)
{
    QStringList files;
    for (const QString& component : components)
        for (const QString& file : QDir(QStringLiteral(PCP_DB_ROOT "/") + component).entryList({QStringLiteral("*.sql")}, QDir::Files))
            files << component + QLatin1Char('/') + file;
    return files;
}

// The first line that starts with the key and its equals sign wins, whatever group it stands in.
// Matching the sign as well keeps a key from matching a longer one that begins the same way. For
// "Exec=pcp-host" and the key Exec, mid(5) leaves "pcp-host". An absent key gives a null string.
QString field(const QString& desktopEntry, const QString& key)
{
    for (const QString& line : desktopEntry.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return {};
}

// The package is built and unpacked once, and every case then reads the result through the static
// members. They have to be static because GoogleTest makes a new fixture object for each case.
// Cases share the one unpacked tree, so a case that changed a file in it would affect those that
// run after it.
class DebianPackage : public ::testing::Test {
protected:
    // cpack stages, strips and compresses every file: once for all cases.
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        // The output ends in a newline, which would otherwise become part of the file name built
        // next.
        const QString architecture = runChild(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
        // This must be the very name that cpack gives the package: version 1.2.0 on amd64 expects
        // pcp-schedule_1.2.0_amd64.deb. SetUp reports a difference as a missing file.
        deb_ = folder_->filePath(QStringLiteral("pcp-schedule_%1_%2.deb").arg(QStringLiteral(PCP_VERSION), architecture));
        // With -B the package lands in the temporary folder, where deb_ looks for it. The outcome
        // is kept so that SetUp can check it before each case.
        build_ = runChild(QStringLiteral(PCP_CPACK), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                                      QStringLiteral(PCP_CPACK_CONFIG), QStringLiteral("-B"), folder_->path()});
        root_ = folder_->filePath(QStringLiteral("unpacked"));
        // Extracting with -x only unpacks the files: it needs no root rights, runs no maintainer
        // scripts and leaves the system's package database alone.
        runChild(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, root_});
    }
    // Destroying the QTemporaryDir deletes the package and the unpacked tree, so deb_ and root_
    // name nothing after this.
    static void TearDownTestSuite() { folder_.reset(); }

    // A fatal failure here keeps the body of the case from running, so a failed build shows
    // cpack's own output instead of a string of missing files. The second check covers a cpack
    // that succeeds but writes a different file name.
    void SetUp() override
    {
        ASSERT_EQ(build_.exitCode, 0) << build_.output.toStdString();
        ASSERT_TRUE(QFile::exists(deb_)) << build_.output.toStdString();
    }

    static QString installed(const QString& path) { return root_ + QStringLiteral("/usr/") + path; }

    // When asked for a single field, dpkg-deb prints its value without the field name, so trimming
    // the newline is enough.
    static QString controlField(const char* name)
    {
        return runChild(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb_, QLatin1String(name)}).output.trimmed();
    }

    static QString unzipped(const QString& path)
    {
        return runChild(QStringLiteral("zcat"), {installed(path)}).output;
    }

    // Owns the folder on disk that deb_ and root_ point into.
    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline ChildOutcome build_;
    static inline QString deb_;
    static inline QString root_;
};

} // namespace

TEST_F(DebianPackage, HoldsTheProgramsModuleDatabaseFilesMenuEntryAndManualPagesAndNothingElse)
{
    // Libraries lie in a folder named after the platform, such as lib/x86_64-linux-gnu, so the
    // expected path has to be asked for rather than written down.
    const QString multiarch =
        runChild(QStringLiteral("dpkg-architecture"), {QStringLiteral("-qDEB_HOST_MULTIARCH")}).output.trimmed();
    QStringList expected{QStringLiteral("bin/pcp-host"), QStringLiteral("bin/pcp-dbload"),
                         QStringLiteral("lib/%1/pcp-schedule/libpcp-schedule.so").arg(multiarch), QStringLiteral("share/applications/pcp.desktop"),
                         QStringLiteral("share/icons/hicolor/scalable/apps/pcp.svg"),
                         QStringLiteral("share/man/man1/pcp-host.1.gz"), QStringLiteral("share/man/man1/pcp-dbload.1.gz"),
                         QStringLiteral("share/doc/pcp-schedule/copyright"), QStringLiteral("share/doc/pcp-schedule/changelog.gz")};
    for (const QString& file : sqlFilesOf({QStringLiteral("schema"), QStringLiteral("routines"), QStringLiteral("demo")}))
        expected << QStringLiteral("share/pcp-schedule/db/") + file;
    // Only regular files are gathered, since folders begin with "d" and symbolic links with "l".
    // In the line below, the part after the last space is "./usr/bin/pcp-host", and dropping six
    // characters leaves "bin/pcp-host". A file outside /usr loses six characters too, and then
    // fails the comparison as an unexpected name.
    QStringList packaged;
    // Lines read "-rw-r--r-- root/root 1234 2026-01-01 00:00 ./usr/bin/pcp-host".
    for (const QString& line : runChild(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb_}).output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('-')))
            packaged << line.section(QLatin1Char(' '), -1).remove(0, int(qstrlen("./usr/")));
    // The archive has its own order, so both lists are sorted. Comparing whole lists makes an
    // extra file fail just as a missing one does.
    expected.sort();
    packaged.sort();
    EXPECT_EQ(packaged, expected);
}

TEST_F(DebianPackage, DependsOnTheLinkedLibrariesTheDemoServerAndTheReportFont)
{
    // The names are looked for as parts of the field, so version limits such as "(>= 6.4)" after a
    // package do not matter.
    const QString depends = controlField("Depends");
    // The first four come from dpkg-shlibdeps (the HTTP server is the demo's
    // web service), the others are named.
    for (const char* package : {"libqt6widgets6", "libpq5", "libc6", "libqt6httpserver6", "postgresql-15", "qt6-qpa-plugins",
                                "fonts-liberation2", "cups-client"})
        EXPECT_TRUE(depends.contains(QLatin1String(package))) << package << " missing from: " << depends.toStdString();
}

TEST_F(DebianPackage, DesktopEntryIsValidAndStartsTheInstalledLauncherWithTheInstalledIcon)
{
    const QString entry = installed(QStringLiteral("share/applications/pcp.desktop"));
    const ChildOutcome validation = runChild(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(validation.exitCode, 0);
    // The validator can print warnings and still exit with 0, so silence is required as well.
    EXPECT_EQ(validation.output, QString());
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The whole Exec value is used as a file name, so adding arguments to the entry would make
    // this fail.
    EXPECT_TRUE(QFile::exists(installed(QStringLiteral("bin/") + field(text, QStringLiteral("Exec")))));
    // Icon holds a bare name without folder or ending: "pcp" leads to pcp.svg.
    EXPECT_TRUE(QFile::exists(
        installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(field(text, QStringLiteral("Icon"))))));
}

TEST_F(DebianPackage, ProgramsRunFromTheUnpackedTreeAndFindTheirFilesThere)
{
    const ChildOutcome help = runChild(installed(QStringLiteral("bin/pcp-host")), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QLatin1String("--conninfo"))) << help.output.toStdString();

    // The launcher loads the module before it connects, so a server that is
    // not there shows that the module beside it was found.
    const ChildOutcome launch = runChild(installed(QStringLiteral("bin/pcp-host")),
                                         {QStringLiteral("--conninfo"), QStringLiteral("host=/nonexistent port=1")});
    // A host that begins with a slash is a socket folder to libpq, so the attempt fails on this
    // machine without touching the network.
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_TRUE(launch.output.contains(QLatin1String("cannot connect"))) << launch.output.toStdString();

    // The loader has to create everything itself here, so it must find its scripts in the unpacked
    // tree.
    TestDatabase empty(TestDatabase::Contents::Empty);
    const ChildOutcome load = runChild(installed(QStringLiteral("bin/pcp-dbload")),
                                       {QStringLiteral("--conninfo"), empty.conninfo()});
    EXPECT_EQ(load.exitCode, 0) << load.output.toStdString();
    // The demo scripts are left out because the loader is run without asking for them. With 12
    // schema and 9 routine files, the output has to begin "schema: 21 file(s) applied".
    const qsizetype schemaFiles = sqlFilesOf({QStringLiteral("schema"), QStringLiteral("routines")}).size();
    EXPECT_TRUE(load.output.startsWith(QStringLiteral("schema: %1 file(s) applied").arg(schemaFiles))) << load.output.toStdString();
}

TEST_F(DebianPackage, NoFileNamesTheFoldersItWasBuiltIn)
{
    for (QDirIterator it(root_, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The content is searched as raw bytes because programs and libraries contain zero bytes
        // and are not valid text.
        const QByteArray content = file.readAll();
        for (const char* folder : {PCP_SOURCE_DIR, PCP_BINARY_DIR})
            EXPECT_FALSE(content.contains(folder)) << file.fileName().toStdString() << " names " << folder;
    }
}

TEST_F(DebianPackage, HelpVersionAndOptionErrorsNeedNoDisplay)
{
    // As over SSH: no display, and no platform chosen for Qt.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    // The variables are removed from a copy of the environment, so the rest, such as PATH, still
    // reaches the programs and the test process itself keeps its display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QLatin1String(variable));
    // Each row is one run, and its expected text needs to be only a part of the output. The
    // failure messages repeat program and argument because all rows fail at the same two lines.
    const struct {
        const char* program;
        const char* argument;
        int exitCode;
        QString expected;
    } cases[] = {
        {"pcp-host", "--help", 0, QStringLiteral("--conninfo")},
        {"pcp-host", "--version", 0, QStringLiteral("pcp-host " PCP_VERSION)},
        {"pcp-host", "--no-such-option", 1, QStringLiteral("Unknown option 'no-such-option'")},
        {"pcp-dbload", "--version", 0, QStringLiteral("pcp-dbload " PCP_VERSION)},
    };
    for (const auto& c : cases) {
        const ChildOutcome outcome =
            runChild(installed(QStringLiteral("bin/") + QLatin1String(c.program)), {QLatin1String(c.argument)}, noDisplay);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.program << ' ' << c.argument << ": " << outcome.output.toStdString();
        EXPECT_TRUE(outcome.output.contains(c.expected)) << c.program << ' ' << c.argument << ": " << outcome.output.toStdString();
    }
}

TEST_F(DebianPackage, NamesItsMaintainerAndShipsTheLicencesAndTheHistoryOfThisVersion)
{
    EXPECT_EQ(controlField("Maintainer"), QStringLiteral(PCP_PACKAGE_MAINTAINER));
    // The check above would pass if the build setting itself held a made-up local address, as both
    // sides would then agree.
    EXPECT_FALSE(controlField("Maintainer").contains(QLatin1String("localhost")));

    QFile copyright(installed(QStringLiteral("share/doc/pcp-schedule/copyright")));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    const QString licences = QString::fromUtf8(copyright.readAll());
    // The linked libraries whose licences ask to be named.
    for (const char* notice : {"/usr/share/common-licenses/LGPL-3", "/usr/share/common-licenses/GPL-3",
                               "PostgreSQL Global Development Group", "John McNamara", "Alessandro Furieri"})
        EXPECT_TRUE(licences.contains(QLatin1String(notice))) << notice;

    // dpkg-parsechangelog is given a plain file to read, so the unpacked text is first written to
    // a folder of its own, outside the shared tree.
    QTemporaryDir folder;
    const QString changelog = folder.filePath(QStringLiteral("changelog"));
    QFile file(changelog);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(unzipped(QStringLiteral("share/doc/pcp-schedule/changelog.gz")).toUtf8());
    // Closing writes out what QFile still buffers; otherwise the child process could read a
    // cut-off changelog.
    file.close();
    const ChildOutcome latest = runChild(QStringLiteral("dpkg-parsechangelog"),
                                         {QStringLiteral("-l"), changelog, QStringLiteral("-S"), QStringLiteral("Version")});
    // The tool reports the newest entry, so one further down does not count: building 1.3.0 while
    // 1.2.0 is still on top fails.
    EXPECT_EQ(latest.output.trimmed(), QStringLiteral(PCP_VERSION)) << "the changelog has no entry for this version";
}

TEST_F(DebianPackage, ManualPagesTellTheFilesEverySettingExamplesAndTheDemoLogins)
{
    const QString host = unzipped(QStringLiteral("share/man/man1/pcp-host.1.gz"));
    // These are matched against the roff source, not the rendered page, so headings keep their
    // macros and a hyphen appears as a backslash and a hyphen.
    for (const char* text : {".SH FILES", ".SH ENVIRONMENT", ".SH EXAMPLES", ".SH \"DEMO LOGINS\"", ".B planejador",
                             ".B supervisor", ".B consulta", "web\\-service.log", "demo\\-cluster"})
        EXPECT_TRUE(host.contains(QLatin1String(text))) << text;
    const QString loader = unzipped(QStringLiteral("share/man/man1/pcp-dbload.1.gz"));
    for (const char* text : {".SH FILES", ".SH ENVIRONMENT", ".SH EXAMPLES"})
        EXPECT_TRUE(loader.contains(QLatin1String(text))) << text;

    // Every PCP_ setting the programs read is described.
    const QRegularExpression setting(QStringLiteral(R"re((?:qEnvironmentVariable|qgetenv)\("(PCP_\w+)"\))re"));
    // Names are collected from the sources, so a newly read setting must be documented before this
    // passes. A name read in several places is listed and checked more than once, which does no
    // harm.
    QStringList read;
    for (const char* folder : {"src", "host", "db/loader"})
        for (QDirIterator it(QStringLiteral(PCP_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile source(it.next());
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            for (const auto& match : setting.globalMatch(QString::fromUtf8(source.readAll())))
                read << match.captured(1);
        }
    // Guards the loop below: if the folders moved or the pattern stopped matching, the list would
    // be empty and the loop would pass without checking anything.
    EXPECT_GE(read.size(), 5);
    // Settings read by the loader are looked for in the pcp-host page too, as that one page has to
    // describe them all.
    for (const QString& name : read)
        EXPECT_TRUE(host.contains(QStringLiteral(".B ") + name)) << name.toStdString() << " is not in pcp-host(1)";
}

TEST_F(DebianPackage, PassesLintianWithoutErrors)
{
    // Only findings of the level error change the exit code; warnings alone let the case pass.
    const ChildOutcome check = runChild(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"), deb_});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
}
