/*
 * Brings a database up to the newest numbered SQL files of a component. findComponentFiles gathers
 * and orders the files, and loadComponent compares their numbers with recordedVersion and runs the
 * newer ones. Each applied file adds a row to the version table inside the same transaction, so
 * the recorded version and the schema change together. Statements with parameters go through
 * runOrThrow, while whole files go through run, whose result the caller has to test.
 */
#include "schema_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <vector>

namespace pcp::dbload {
namespace {

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

ResultPtr run(PGconn* connection, const QByteArray& sql)
{
    return ResultPtr(PQexec(connection, sql.constData()), &PQclear);
}

// A null result, which libpq returns when it runs out of memory, reads as PGRES_FATAL_ERROR and so
// as a failure. An empty query is a failure too, so a file without any statement stops the load.
bool succeeded(const PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Prefers the primary message of the result and falls back to the connection's when there is no
// result or no such field. The position counts characters from 1 in the SQL text sent, which for a
// loaded file is a place in that file.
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

// Uses the extended protocol, which takes one statement per call. The values travel as
// null-terminated text, and raw only borrows their pointers, so the list must outlive the call.
ResultPtr runOrThrow(PGconn* connection, const QByteArray& sql, const QString& what, const QList<QByteArray>& values = {})
{
    std::vector<const char*> raw;
    for (const QByteArray& value : values)
        raw.push_back(value.constData());
    ResultPtr result(PQexecParams(connection, sql.constData(), int(raw.size()), nullptr, raw.data(), nullptr, nullptr, 0),
                     &PQclear);
    if (!succeeded(result.get()))
        throw LoadError(QStringLiteral("%1: %2").arg(what, serverMessage(connection, result.get())).toStdString());
    return result;
}

// Gives 12 for 0012_orders.sql and -1 for a name that breaks the pattern, such as 12_orders.sql or
// 0012_Orders.sql.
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

// The primary key makes recording the same version of a component twice an error, which rolls back
// the load that tried it.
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
    // Sorting runs across folders, not within each: schema and routines share one number sequence,
    // so a routine numbered 0002 loads between schema files 0001 and 0003.
    std::sort(found.files.begin(), found.files.end(),
              [](const QString& a, const QString& b) { return fileNumber(a) < fileNumber(b); });
    // Equal numbers are neighbours after the sort, so comparing each file with the one before it
    // finds every duplicate.
    for (qsizetype i = 1; i < found.files.size(); ++i)
        if (fileNumber(found.files[i]) == fileNumber(found.files[i - 1]))
            throw LoadError(QStringLiteral("%1 and %2 share the version number %3")
                                .arg(found.files[i - 1], found.files[i])
                                .arg(fileNumber(found.files[i])).toStdString());
    return found;
}

int recordedVersion(PGconn* connection, const QString& component)
{
    const QString what = QStringLiteral("version of %1").arg(component);
    // to_regclass yields NULL for a missing table instead of an error, so a new database answers
    // version 0. Selecting from the table directly would fail there.
    const ResultPtr exists = runOrThrow(connection, "SELECT to_regclass('public.pcp_schema_version') IS NOT NULL", what);
    if (QByteArray(PQgetvalue(exists.get(), 0, 0)) != "t")
        return 0;
    const ResultPtr result = runOrThrow(connection,
                                        "SELECT coalesce(max(version), 0) FROM public.pcp_schema_version"
                                        " WHERE component = $1",
                                        what, {component.toUtf8()});
    return QByteArray(PQgetvalue(result.get(), 0, 0)).toInt();
}

int loadComponent(PGconn* connection, const ComponentFiles& files)
{
    const int current = recordedVersion(connection, files.component);
    // The list must be sorted, since its last entry is taken as the newest. With no files this is
    // 0, so a database with a recorded version is refused and a new one has nothing to load.
    const int newest = files.files.isEmpty() ? 0 : fileNumber(files.files.last());
    if (current > newest)
        throw LoadError(QStringLiteral("the database's %1 version %2 is newer than the files (%3); "
                                       "refusing to load older files over it")
                            .arg(files.component).arg(current).arg(newest).toStdString());

    // With version 3 recorded and files 1 to 5, files 4 and 5 are applied and 2 is returned. Only
    // the highest recorded version counts, so a new file needs a number above it to be picked up.
    QStringList pending;
    for (const QString& path : files.files)
        if (fileNumber(path) > current)
            pending << path;
    if (pending.isEmpty())
        return 0;

    // The files run inside this transaction, so they must not hold a COMMIT of their own: it would
    // make the earlier work permanent before the load has succeeded.
    runOrThrow(connection, "BEGIN", QStringLiteral("BEGIN"));
    try {
        runOrThrow(connection, "SET LOCAL client_min_messages = warning", QStringLiteral("settings"));
        runOrThrow(connection, versionTable, QStringLiteral("version table"));
        for (const QString& path : pending) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw LoadError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
            const QString name = QFileInfo(path).fileName();
            // A file may hold many statements: only the simple protocol runs them.
            const ResultPtr applied = run(connection, file.readAll());
            // PQexec stops at the first failing statement and returns its result, so this one test
            // covers the whole file.
            if (!succeeded(applied.get()))
                throw LoadError(QStringLiteral("%1: %2").arg(name, serverMessage(connection, applied.get())).toStdString());
            runOrThrow(connection,
                       "INSERT INTO public.pcp_schema_version (component, version, file) VALUES ($1, $2, $3)", name,
                       {files.component.toUtf8(), QByteArray::number(fileNumber(path)), name.toUtf8()});
        }
        runOrThrow(connection, "COMMIT", QStringLiteral("COMMIT"));
    } catch (...) {
        // The result is ignored on purpose: throwing here would replace the error that names the
        // failing file.
        run(connection, "ROLLBACK");
        throw;
    }
    return int(pending.size());
}

// The cast tells the server the type of the parameter, which is sent as text. Without a
// transaction opened by the caller, the single statement commits by itself.
void generateLargePlant(PGconn* connection, int years)
{
    runOrThrow(connection, "SELECT pcp_demo.generate_large_plant($1::integer)", QStringLiteral("large plant"),
               {QByteArray::number(years)});
}

} // namespace pcp::dbload
