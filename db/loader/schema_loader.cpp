#include "schema_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace pcp::dbload {
namespace {

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

ResultPtr run(PGconn* connection, const QByteArray& sql)
{
    return ResultPtr(PQexec(connection, sql.constData()), &PQclear);
}

bool succeeded(const PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

QString serverMessage(PGconn* connection, const PGresult* result)
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString message = QString::fromUtf8(primary ? primary : PQerrorMessage(connection)).trimmed();
    if (result) {
        if (const char* position = PQresultErrorField(result, PG_DIAG_STATEMENT_POSITION))
            message += QStringLiteral(" (at character %1)").arg(QString::fromUtf8(position));
        if (const char* context = PQresultErrorField(result, PG_DIAG_CONTEXT))
            message += QStringLiteral("\n%1").arg(QString::fromUtf8(context));
    }
    return message;
}

void runOrThrow(PGconn* connection, const QByteArray& sql, const QString& what)
{
    ResultPtr result = run(connection, sql);
    if (!succeeded(result.get()))
        throw LoadError(QStringLiteral("%1: %2").arg(what, serverMessage(connection, result.get())).toStdString());
}

int fileNumber(const QString& path)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d{4})_[a-z0-9_]+\\.sql$"));
    const QRegularExpressionMatch match = numbered.match(QFileInfo(path).fileName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList componentFolders(const QString& component)
{
    if (component == QLatin1String("schema"))
        return {QStringLiteral("schema"), QStringLiteral("routines")};
    if (component == QLatin1String("demo"))
        return {QStringLiteral("demo")};
    throw LoadError(QStringLiteral("unknown component %1").arg(component).toStdString());
}

const char* const versionTable =
    "CREATE TABLE IF NOT EXISTS public.pcp_schema_version ("
    " component text NOT NULL,"
    " version integer NOT NULL,"
    " file text NOT NULL,"
    " applied_at timestamp(0) without time zone NOT NULL DEFAULT localtimestamp(0),"
    " PRIMARY KEY (component, version))";

} // namespace

ComponentFiles findComponentFiles(const QString& dbRoot, const QString& component)
{
    ComponentFiles found{component, {}};
    for (const QString& folder : componentFolders(component)) {
        const QDir dir(QDir(dbRoot).filePath(folder));
        for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.sql")}, QDir::Files)) {
            if (fileNumber(info.filePath()) < 0)
                throw LoadError(QStringLiteral("%1: file name must be NNNN_name.sql")
                                    .arg(info.filePath()).toStdString());
            found.files << info.absoluteFilePath();
        }
    }
    std::sort(found.files.begin(), found.files.end(),
              [](const QString& a, const QString& b) { return fileNumber(a) < fileNumber(b); });
    for (qsizetype i = 1; i < found.files.size(); ++i)
        if (fileNumber(found.files[i]) == fileNumber(found.files[i - 1]))
            throw LoadError(QStringLiteral("%1 and %2 share the version number %3")
                                .arg(found.files[i - 1], found.files[i])
                                .arg(fileNumber(found.files[i])).toStdString());
    return found;
}

int recordedVersion(PGconn* connection, const QString& component)
{
    ResultPtr exists = run(connection, "SELECT to_regclass('public.pcp_schema_version') IS NOT NULL");
    if (!succeeded(exists.get()))
        throw LoadError(serverMessage(connection, exists.get()).toStdString());
    if (QByteArray(PQgetvalue(exists.get(), 0, 0)) != "t")
        return 0;
    const QByteArray name = component.toUtf8();
    const char* values[] = {name.constData()};
    ResultPtr result(PQexecParams(connection,
                                  "SELECT coalesce(max(version), 0) FROM public.pcp_schema_version"
                                  " WHERE component = $1",
                                  1, nullptr, values, nullptr, nullptr, 0),
                     &PQclear);
    if (!succeeded(result.get()))
        throw LoadError(serverMessage(connection, result.get()).toStdString());
    return QByteArray(PQgetvalue(result.get(), 0, 0)).toInt();
}

int loadComponent(PGconn* connection, const ComponentFiles& files)
{
    const int current = recordedVersion(connection, files.component);
    const int newest = files.files.isEmpty() ? 0 : fileNumber(files.files.last());
    if (current > newest)
        throw LoadError(QStringLiteral("the database's %1 version %2 is newer than the files (%3); "
                                       "refusing to load older files over it")
                            .arg(files.component).arg(current).arg(newest).toStdString());

    QStringList pending;
    for (const QString& path : files.files)
        if (fileNumber(path) > current)
            pending << path;
    if (pending.isEmpty())
        return 0;

    runOrThrow(connection, "BEGIN", QStringLiteral("BEGIN"));
    try {
        runOrThrow(connection, "SET LOCAL client_min_messages = warning", QStringLiteral("settings"));
        runOrThrow(connection, versionTable, QStringLiteral("version table"));
        for (const QString& path : pending) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw LoadError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
            runOrThrow(connection, file.readAll(), QFileInfo(path).fileName());
            const QByteArray component = files.component.toUtf8();
            const QByteArray version = QByteArray::number(fileNumber(path));
            const QByteArray name = QFileInfo(path).fileName().toUtf8();
            const char* values[] = {component.constData(), version.constData(), name.constData()};
            ResultPtr recorded(PQexecParams(connection,
                                            "INSERT INTO public.pcp_schema_version (component, version, file)"
                                            " VALUES ($1, $2, $3)",
                                            3, nullptr, values, nullptr, nullptr, 0),
                               &PQclear);
            if (!succeeded(recorded.get()))
                throw LoadError(QStringLiteral("%1: %2").arg(QString::fromUtf8(name),
                                                             serverMessage(connection, recorded.get()))
                                    .toStdString());
        }
        runOrThrow(connection, "COMMIT", QStringLiteral("COMMIT"));
    } catch (...) {
        run(connection, "ROLLBACK");
        throw;
    }
    return int(pending.size());
}

void generateLargePlant(PGconn* connection, int years)
{
    const QByteArray value = QByteArray::number(years);
    const char* values[] = {value.constData()};
    ResultPtr result(PQexecParams(connection, "SELECT pcp_demo.generate_large_plant($1::integer)",
                                  1, nullptr, values, nullptr, nullptr, 0),
                     &PQclear);
    if (!succeeded(result.get()))
        throw LoadError(QStringLiteral("large plant: %1").arg(serverMessage(connection, result.get())).toStdString());
}

} // namespace pcp::dbload
