#include "session.h"

#include "database_error.h"
#include "parameter_binding.h"

#include <QByteArray>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pcp::db {

namespace {

constexpr const char* savepointCommand = "SAVEPOINT pcp_statement";
constexpr const char* releaseCommand = "RELEASE SAVEPOINT pcp_statement";
constexpr const char* undoCommand = "ROLLBACK TO SAVEPOINT pcp_statement; RELEASE SAVEPOINT pcp_statement";
// Statements built from user input (filters, searches) vary without end.
constexpr qsizetype parsedStatementsLimit = 256;

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

bool succeeded(const PGresult* result)
{
    if (!result)
        return false;
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

bool sendCommand(PGconn* connection, const char* sql)
{
    return PQsendQueryParams(connection, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

QVariant valueNamed(const QVariantMap& values, const QString& upperName)
{
    const auto exact = values.constFind(upperName);
    if (exact != values.constEnd())
        return exact.value();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.key().compare(upperName, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(upperName));
}

} // namespace

Session::Session(PGconn* connection, bool owned)
    : connection_(connection), owned_(owned)
{
}

Session::~Session()
{
    if (owned_)
        PQfinish(connection_);
}

std::unique_ptr<Session> Session::adopt(PGconn* connection)
{
    return std::unique_ptr<Session>(new Session(connection, false));
}

std::unique_ptr<Session> Session::unbound()
{
    return std::unique_ptr<Session>(new Session(nullptr, false));
}

void Session::bind(PGconn* connection)
{
    if (owned_ && connection_ != connection)
        PQfinish(connection_);
    connection_ = connection;
    owned_ = false;
}

std::unique_ptr<Session> Session::own(PGconn* connection)
{
    std::unique_ptr<Session> session(new Session(connection, true));
    if (PQstatus(connection) != CONNECTION_OK)
        throw DatabaseError(QString::fromUtf8(PQerrorMessage(connection)).trimmed());
    // Text parameters are UTF-8 and results are read as UTF-8.
    PQsetClientEncoding(connection, "UTF8");
    return session;
}

std::unique_ptr<Session> Session::open(const QString& conninfo)
{
    return own(PQconnectdb(conninfo.toUtf8().constData()));
}

std::unique_ptr<Session> Session::openSeparate() const
{
    PQconninfoOption* options = PQconninfo(connection_);
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (PQconninfoOption* option = options; option && option->keyword; ++option) {
        if (option->val && *option->val) {
            keywords.push_back(option->keyword);
            values.push_back(option->val);
        }
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* separate = PQconnectdbParams(keywords.data(), values.data(), 0);
    PQconninfoFree(options);
    return own(separate);
}

Result Session::execute(const QString& sql, const QVariantList& values)
{
    const QByteArray text = sql.toUtf8();
    const ParameterBinding binding(values);
    if (PQtransactionStatus(connection_) == PQTRANS_INTRANS)
        return executeUnderSavepoint(text, binding);
    return executeAlone(text, binding);
}

Result Session::executeNamed(const QString& sql, const QVariantMap& values)
{
    const ParsedStatement& statement = parsed(sql);
    QVariantList ordered;
    ordered.reserve(statement.names.size());
    for (const QString& name : statement.names)
        ordered.append(valueNamed(values, name));
    return execute(statement.text, ordered);
}

const ParsedStatement& Session::parsed(const QString& sql)
{
    auto found = parsedStatements_.constFind(sql);
    if (found != parsedStatements_.constEnd())
        return found.value();
    if (parsedStatements_.size() >= parsedStatementsLimit)
        parsedStatements_.clear();
    return parsedStatements_.insert(sql, parseNamedParameters(sql)).value();
}

Result Session::executeAlone(const QByteArray& sql, const ParameterBinding& values)
{
    Result result(PQexecParams(connection_, sql.constData(), values.count(), nullptr, values.values(),
                               values.lengths(), values.formats(), 0));
    if (!succeeded(result.handle()))
        throw DatabaseError::fromResult(result.handle(), connection_);
    return result;
}

// SAVEPOINT, the statement and RELEASE go out in one pipeline and their
// results come back in one round trip. When the statement fails the server
// skips the RELEASE, and one more command undoes the statement alone.
Result Session::executeUnderSavepoint(const QByteArray& sql, const ParameterBinding& values)
{
    if (!PQenterPipelineMode(connection_))
        throw DatabaseError::fromResult(nullptr, connection_);
    const bool sent = sendCommand(connection_, savepointCommand)
                      && PQsendQueryParams(connection_, sql.constData(), values.count(), nullptr,
                                           values.values(), values.lengths(), values.formats(), 0)
                      && sendCommand(connection_, releaseCommand) && PQpipelineSync(connection_);
    // libpq may refuse a statement (too many values) on a healthy connection;
    // what was queued before it still has to be synced and read.
    std::optional<DatabaseError> refused;
    if (!sent) {
        refused = DatabaseError::fromResult(nullptr, connection_);
        if (PQstatus(connection_) == CONNECTION_OK)
            PQpipelineSync(connection_);
    }

    // savepoint, statement, release; PQgetResult gives a null between them.
    std::array<ResultPtr, 3> results{ResultPtr(nullptr, &PQclear), ResultPtr(nullptr, &PQclear),
                                     ResultPtr(nullptr, &PQclear)};
    size_t query = 0;
    for (;;) {
        PGresult* next = PQgetResult(connection_);
        if (!next) {
            if (PQstatus(connection_) == CONNECTION_BAD)
                break;
            ++query;
            continue;
        }
        if (PQresultStatus(next) == PGRES_PIPELINE_SYNC) {
            PQclear(next);
            break;
        }
        if (query < results.size() && !results[query])
            results[query].reset(next);
        else
            PQclear(next);
    }
    PQexitPipelineMode(connection_);
    if (refused)
        throw *refused;

    const PGresult* savepoint = results[0].get();
    const PGresult* statement = results[1].get();
    const PGresult* release = results[2].get();
    if (!succeeded(savepoint))
        throw DatabaseError::fromResult(savepoint, connection_);
    if (!succeeded(statement)) {
        const DatabaseError error = DatabaseError::fromResult(statement, connection_);
        if (!error.connectionLost())
            command(undoCommand);
        throw error;
    }
    if (!succeeded(release))
        throw DatabaseError::fromResult(release, connection_);
    return Result(results[1].release());
}

Result Session::command(const char* sql)
{
    Result result(PQexec(connection_, sql));
    if (!succeeded(result.handle()))
        throw DatabaseError::fromResult(result.handle(), connection_);
    return result;
}

void Session::startTransaction()
{
    command("BEGIN");
}

void Session::commit()
{
    // COMMIT of a transaction that already failed answers "ROLLBACK" without
    // an error; that is a failure all the same.
    const Result result = command("COMMIT");
    if (qstrcmp(PQcmdStatus(result.handle()), "ROLLBACK") == 0)
        throw DatabaseError(QStringLiteral("A transação falhou e foi desfeita pelo servidor; nada foi gravado."),
                            QStringLiteral("40000"));
}

void Session::rollback()
{
    command("ROLLBACK");
}

bool Session::inTransaction() const
{
    const PGTransactionStatusType status = PQtransactionStatus(connection_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void Session::runCommittingBlock(const std::function<void()>& block)
{
    const bool wasInTransaction = inTransaction();
    block();
    if (!inTransaction())
        return;
    commit();
    if (wasInTransaction)
        startTransaction();
}

} // namespace pcp::db
