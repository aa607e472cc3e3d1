#include "test_application.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace pcp::test {
namespace {

// The offscreen platform's own screen is 800 by 600; the tests' is 1280 by
// 800, the smallest the plant's workstations have, at the usual 96 dpi.
QString offscreenScreenConfig()
{
    const QString file = QDir::temp().filePath(QStringLiteral("pcp-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile config(file);
    if (!config.open(QIODevice::WriteOnly))
        return {};
    config.write(R"({"screens": [{"name": "pcp-test", "x": 0, "y": 0, "width": 1280, "height": 800,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    return file;
}

} // namespace

void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString config;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        config = offscreenScreenConfig();
        if (!config.isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    static int argc = 1;
    static char name[] = "pcp-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals are already gone, and tearing
    // the application down after them crashes.
    new QApplication(argc, argv);
    // Programs the tests start get the plain platform, as the file is gone.
    if (!config.isEmpty()) {
        QFile::remove(config);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace pcp::test
