// pcp-host: plays the host application. It owns the login and the database
// session, writes the session parameters, loads the module and opens the
// production schedule, as the plant-management application does.
#include "demo_web_service.h"
#include "installed_layout.h"
#include "private_cluster.h"
#include "schema_loader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

using DBSyncFunction = const char* (*)(uintptr_t, PGconn*, uintptr_t);
using ShowScheduleFunction = void (*)(uintptr_t, bool);
using LibExitFunction = void (*)();

// Ctrl+C or a termination request closes the windows, so the module is
// released and the demo cluster stopped as on a normal exit. The signal
// handler only writes to a pipe; the event loop does the rest.
int signalPipe[2] = {-1, -1};

extern "C" void requestQuit(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

void closeWindowsOnSignals(QApplication& app)
{
    if (pipe(signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte;
        [[maybe_unused]] const ssize_t consumed = read(signalPipe[0], &byte, 1);
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    std::signal(SIGINT, requestQuit);
    std::signal(SIGTERM, requestQuit);
}

// The demo cluster of this user: as root it must live where the postgres
// system user can reach it.
QString demoFolder()
{
    if (const QByteArray configured = qgetenv("PCP_DEMO_DIR"); !configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    if (geteuid() == 0)
        return QStringLiteral("/var/tmp/pcp-demo");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/pcp/demo-cluster");
}

void exec(PGconn* connection, const char* sql, const QList<QByteArray>& values = {})
{
    std::vector<const char*> raw;
    for (const QByteArray& value : values)
        raw.push_back(value.constData());
    PGresult* result = PQexecParams(connection, sql, int(raw.size()), nullptr, raw.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    if (!ok)
        throw std::runtime_error(std::string(sql) + ": " + PQerrorMessage(connection));
}

// The module as the host holds it: loaded first, as the host application
// loads its modules when it starts, and released with LibExit at the end.
class ModuleLibrary {
public:
    explicit ModuleLibrary(const QString& file)
        : library_(dlopen(file.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL))
    {
        if (!library_)
            throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
        dbSync = reinterpret_cast<DBSyncFunction>(dlsym(library_, "DBSync"));
        showSchedule = reinterpret_cast<ShowScheduleFunction>(dlsym(library_, "Ex_F_ProgramacaoOrdemProducao"));
        libExit_ = reinterpret_cast<LibExitFunction>(dlsym(library_, "LibExit"));
        if (!dbSync || !showSchedule || !libExit_) {
            dlclose(library_);
            throw std::runtime_error("the module does not export DBSync, Ex_F_ProgramacaoOrdemProducao and LibExit");
        }
    }
    ~ModuleLibrary()
    {
        libExit_();
        dlclose(library_);
    }
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    DBSyncFunction dbSync = nullptr;
    ShowScheduleFunction showSchedule = nullptr;

private:
    void* library_;
    LibExitFunction libExit_ = nullptr;
};

// Starts (creating and loading it on first use) the private demo cluster and
// the demo's web service, which the plant's API then points at.
// Returns null when the cluster was already running: then someone else stops it.
std::unique_ptr<pcp::dbload::PrivateCluster> startDemoCluster(QString& conninfo, const QString& user,
                                                              DemoWebService& webService)
{
    auto cluster = std::make_unique<pcp::dbload::PrivateCluster>(demoFolder());
    // Before anything in it is read or written: it may be another account's.
    cluster->checkFolder();
    conninfo = cluster->conninfo(QStringLiteral("pcp_demo"), user);
    if (!cluster->exists()) {
        std::printf("Creating the demo plant in %s ...\n", qPrintable(cluster->folder()));
        cluster->create();
    }
    const bool alreadyRunning = cluster->running();
    if (!alreadyRunning)
        cluster->start();
    cluster->ensureDatabase(QStringLiteral("pcp_demo"));
    PGconn* loader = cluster->connect(QStringLiteral("pcp_demo"));
    try {
        for (const char* component : {"schema", "demo"})
            pcp::dbload::loadComponent(loader, pcp::dbload::findComponentFiles(pcp::dbload::databaseFilesFolder(),
                                                                               QLatin1String(component)));
        const QString url = webService.start(loader);
        std::printf("The demo's web service listens at %s and writes what it receives to %s\n", qPrintable(url),
                    qPrintable(webService.logFile()));
        std::fflush(stdout);
    } catch (...) {
        PQfinish(loader);
        throw;
    }
    PQfinish(loader);
    if (alreadyRunning)
        cluster.reset();
    return cluster;
}

// What the command line asks for. Read under an application object of its
// own that needs no display, so --help, --version and option errors work over
// SSH; the widgets' application object is made only after.
struct LaunchOptions {
    QString conninfo;
    QString user;
    QString language;
    QString company;
    bool modeless = false;
    QString moduleFile;
};

LaunchOptions readOptions(int argc, char** argv)
{
    const QCoreApplication reader(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Opens the production schedule as the host application does. Without --conninfo it opens the "
                       "embedded demo plant, whose web service (a local listener) logs the documents that closing "
                       "and reopening orders post."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                      QStringLiteral("Connect to this server instead of the private demo plant."),
                                      QStringLiteral("conninfo"));
    const QCommandLineOption user(
        QStringLiteral("user"),
        QStringLiteral("Demo login (default planejador). planejador plans every line of both plants and carries an "
                       "order through its whole life; supervisor plans the deboning and industrialised lines of plant 1 "
                       "and ends orders; custos plans every line and may undo releases; administrador may do everything; "
                       "consulta only looks. Releases and their undoing are approved in the permission dialog by "
                       "liberador, password Liberar.2026."),
                                  QStringLiteral("login"), QStringLiteral("planejador"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 Portuguese, 2 Spanish, 3 English (default 1)."),
                                      QStringLiteral("number"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Company code (default 1)."),
                                     QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"), QStringLiteral("Open the schedule modelessly."));
    const QCommandLineOption moduleFile(QStringLiteral("module"),
                                        QStringLiteral("The module library to load (default: the one installed with this program)."),
                                        QStringLiteral("file"));
    parser.addOptions({conninfo, user, language, company, modeless, moduleFile});
    parser.process(reader);
    return {parser.value(conninfo), parser.value(user),     parser.value(language),
            parser.value(company),  parser.isSet(modeless), parser.value(moduleFile)};
}

// Started from the menu, stderr goes to no one: the failure is shown as well.
// Without a screen to show it on (offscreen, minimal) nobody could close the box.
void reportStartupFailure(const QString& message)
{
    std::fprintf(stderr, "pcp-host: %s\n", qPrintable(message));
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("pcp-host"), message);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("pcp-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PCP_VERSION));
    const LaunchOptions options = readOptions(argc, argv);
    QApplication app(argc, argv);
    closeWindowsOnSignals(app);

    std::unique_ptr<pcp::dbload::PrivateCluster> demo;
    std::unique_ptr<DemoWebService> webService;
    PGconn* session = nullptr;
    int status = 0;
    try {
        const ModuleLibrary module(options.moduleFile.isEmpty() ? pcp::dbload::moduleFile() : options.moduleFile);
        QString target = options.conninfo;
        if (target.isEmpty()) {
            webService = std::make_unique<DemoWebService>(demoFolder() + QStringLiteral("/web-service.log"));
            demo = startDemoCluster(target, options.user, *webService);
        }
        session = PQconnectdb(target.toUtf8().constData());
        if (PQstatus(session) != CONNECTION_OK)
            throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(session));

        exec(session, "select pkg_valto.set_empresa($1)", {options.company.toUtf8()});
        exec(session,
             "insert into valto.valto_session (name, c_value, n_value) values"
             " ('*BDE*LANGUAGE', $1, 1), ('*BDE*DEFAULT COMPANY', $2, 2), ('*BDE*USER NAME', upper(session_user), 3)",
             {options.language.toUtf8(), options.company.toUtf8()});

        if (const char* error = module.dbSync(0, session, 0))
            throw std::runtime_error(std::string("DBSync: ") + error);
        module.showSchedule(0, !options.modeless);
        if (options.modeless)
            app.exec();
    } catch (const std::exception& error) {
        reportStartupFailure(QString::fromLocal8Bit(error.what()).trimmed());
        status = 1;
    }
    if (session)
        PQfinish(session);
    if (demo) {
        try {
            demo->stop();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "pcp-host: %s\n", error.what());
        }
    }
    return status;
}
