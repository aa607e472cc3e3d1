// pcp-dbload: creates or updates the plant database from the files of db/.
#include "installed_layout.h"
#include "schema_loader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Connects to a database, applies the schema component and, on request, the demo and a large
// generated plant. The application object comes first because the parser and the lookup of the
// installed files depend on it. Loading errors arrive as exceptions and are turned into a message
// and exit status 1, so the connection is closed on that path too.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PCP_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loads the plant database schema, routines and demo plant."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                      QStringLiteral("libpq connection string (default: PG* environment)."),
                                      QStringLiteral("conninfo"), QString());
    const QCommandLineOption dbRoot(QStringLiteral("db-root"),
                                    QStringLiteral("Folder of the database files (default: those installed with this program)."),
                                    QStringLiteral("folder"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Also load the demo plant."));
    const QCommandLineOption scaleYears(QStringLiteral("scale-years"),
                                        QStringLiteral("Add a large plant with this many years of history."),
                                        QStringLiteral("years"));
    parser.addOptions({conninfo, dbRoot, demo, scaleYears});
    // Handles --help, --version and unknown options by ending the program here, before a
    // connection is opened.
    parser.process(app);

    PGconn* connection = PQconnectdb(parser.value(conninfo).toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        std::fprintf(stderr, "pcp-dbload: %s", PQerrorMessage(connection));
        // libpq hands back a connection object even when connecting failed, and it has to be
        // released as well.
        PQfinish(connection);
        return 1;
    }
    const QString databaseFiles = parser.isSet(dbRoot) ? parser.value(dbRoot) : pcp::dbload::databaseFilesFolder();
    int status = 0;
    try {
        QStringList components{QStringLiteral("schema")};
        // --scale-years brings in the demo too, as the large plant is generated on top of it. The
        // schema stays first in the list because components are loaded in list order.
        if (parser.isSet(demo) || parser.isSet(scaleYears))
            components << QStringLiteral("demo");
        for (const QString& component : components) {
            const auto files = pcp::dbload::findComponentFiles(databaseFiles, component);
            // Counts the files applied by this run, while the version printed beside it is read
            // back from the database.
            const int applied = pcp::dbload::loadComponent(connection, files);
            std::printf("%s: %d file(s) applied, version %d\n", qPrintable(component), applied,
                        pcp::dbload::recordedVersion(connection, component));
        }
        if (parser.isSet(scaleYears)) {
            bool ok = false;
            const int years = parser.value(scaleYears).toInt(&ok);
            // toInt clears ok for text such as "ten"; 0 and negative numbers do parse, so they
            // need the second test.
            if (!ok || years < 1)
                throw pcp::dbload::LoadError("--scale-years needs a whole number of years, 1 or more");
            pcp::dbload::generateLargePlant(connection, years);
            std::printf("large plant: %d year(s) of history added\n", years);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pcp-dbload: %s\n", error.what());
        status = 1;
    }
    PQfinish(connection);
    return status;
}
