#include "session.h"

#include "database_error.h"
#include "parameter_binding.h"

#include <QByteArray>
#include <algorithm>
#include <cctype>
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

// The first keyword of `sql`, past blanks and comments, upper-cased.
QByteArray firstKeyword(const QByteArray& sql)
{
    qsizetype i = 0;
    const qsizetype size = sql.size();
    for (;;) {
        while (i < size && std::isspace(static_cast<unsigned char>(sql[i])))
            ++i;
        if (sql.mid(i, 2) == "--") {
            const qsizetype end = sql.indexOf('\n', i);
            i = end < 0 ? size : end;
        } else if (sql.mid(i, 2) == "/*") {
            const qsizetype end = sql.indexOf("*/", i + 2);
            i = end < 0 ? size : end + 2;
        } else {
            break;
        }
    }
    qsizetype end = i;
    while (end < size && std::isalpha(static_cast<unsigned char>(sql[end])))
        ++end;
    return sql.mid(i, end - i).toUpper();
}

// Transaction control would bypass the per-statement savepoints; COPY would
// switch the connection to the copy protocol, which nothing here speaks, and
// leave it waiting for data that never comes.
void refuseUnsupportedStatement(const QByteArray& sql)
{
    static const QByteArrayList controls{"BEGIN", "START", "COMMIT", "END", "ROLLBACK", "ABORT", "SAVEPOINT", "RELEASE"};
    const QByteArray keyword = firstKeyword(sql);
    const bool preparedTransaction = keyword == "PREPARE" && sql.toUpper().contains("TRANSACTION");
    if (controls.contains(keyword) || preparedTransaction)
        throw DatabaseError(QStringLiteral("%1 cannot run through Session::execute(); use Session::startTransaction(), "
                                           "commit(), rollback(), runAtomically() or runCommittingBlock().")
                                .arg(QString::fromLatin1(keyword)));
    if (keyword == "COPY")
        throw DatabaseError(QStringLiteral("COPY cannot run through Session::execute(): the copy protocol is not "
                                           "supported; read the rows with SELECT or write them with INSERT."));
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
    return connectLike({});
}

std::unique_ptr<Session> Session::openSeparate(const QString& user, const QString& password) const
{
    // An empty password would let libpq fall back to PGPASSWORD or the
    // password file, and proves nothing under trust authentication.
    if (password.isEmpty())
        throw DatabaseError(QStringLiteral("Informe a senha do usuário %1.").arg(user));
    const QByteArray userValue = user.toUtf8();
    const QByteArray passwordValue = password.toUtf8();
    // A server that does not answer must not hold the screen that asks.
    std::unique_ptr<Session> session =
        connectLike({{"user", userValue}, {"password", passwordValue}, {"connect_timeout", QByteArray("5")}});
    if (!PQconnectionUsedPassword(session->connection_))
        throw DatabaseError(QStringLiteral("O servidor não conferiu a senha do usuário %1.").arg(user));
    return session;
}

std::unique_ptr<Session> Session::connectLike(const std::vector<std::pair<const char*, QByteArray>>& overrides) const
{
    // A login check takes nothing from the service or password files.
    const bool loginCheck = !overrides.empty();
    PQconninfoOption* options = PQconninfo(connection_);
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (PQconninfoOption* option = options; option && option->keyword; ++option) {
        const bool overridden = std::any_of(overrides.begin(), overrides.end(), [option](const auto& entry) {
            return qstrcmp(option->keyword, entry.first) == 0;
        });
        const bool fromFiles = qstrcmp(option->keyword, "service") == 0 || qstrcmp(option->keyword, "passfile") == 0;
        if (option->val && *option->val && !overridden && !(loginCheck && fromFiles)) {
            keywords.push_back(option->keyword);
            values.push_back(option->val);
        }
    }
    for (const auto& [keyword, value] : overrides) {
        keywords.push_back(keyword);
        values.push_back(value.constData());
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
    refuseUnsupportedStatement(text);
    const ParameterBinding binding(values);
    if (PQtransactionStatus(connection_) != PQTRANS_INTRANS)
        return executeAlone(text, binding);
    const BoundStatement statement{text, &binding};
    return std::move(executeUnderSavepoints(&statement, 1, {}).front());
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

// Each statement goes out between SAVEPOINT and RELEASE, all in one pipeline,
// and every result comes back in one round trip. After a failure the server
// skips the rest of the pipeline, and one more command undoes the failed
// statement alone, so what ran before it stays.
std::vector<Result> Session::executeUnderSavepoints(const BoundStatement* statements, size_t count,
                                                    const ResultCheck& check)
{
    if (!PQenterPipelineMode(connection_))
        throw DatabaseError::fromResult(nullptr, connection_);
    // libpq may refuse a statement (too many values) on a healthy connection;
    // what was queued before it still has to be synced and read.
    std::optional<DatabaseError> refused;
    for (size_t i = 0; i < count && !refused; ++i) {
        const ParameterBinding& values = *statements[i].values;
        const bool sent = sendCommand(connection_, savepointCommand)
                          && PQsendQueryParams(connection_, statements[i].sql.constData(), values.count(), nullptr,
                                               values.values(), values.lengths(), values.formats(), 0)
                          && sendCommand(connection_, releaseCommand);
        if (!sent)
            refused = DatabaseError::fromResult(nullptr, connection_);
    }
    if (PQstatus(connection_) == CONNECTION_OK)
        PQpipelineSync(connection_);

    // Three queries a statement; PQgetResult gives a null after each query.
    std::vector<ResultPtr> results;
    results.reserve(count * 3);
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
        if (query == results.size())
            results.emplace_back(next, &PQclear);
        else
            PQclear(next);
    }
    PQexitPipelineMode(connection_);
    auto resultOf = [&results](size_t index) { return index < results.size() ? results[index].get() : nullptr; };

    // The first statement that failed, with its savepoint settled before
    // anything is thrown, so the transaction stays usable whatever is thrown.
    std::optional<DatabaseError> failure;
    size_t succeededCount = 0;
    for (; succeededCount < count && !failure; ++succeededCount) {
        const PGresult* savepoint = resultOf(3 * succeededCount);
        const PGresult* statement = resultOf(3 * succeededCount + 1);
        const PGresult* release = resultOf(3 * succeededCount + 2);
        if (refused && !statement) {
            // The statement libpq refused: close its savepoint if it was opened.
            if (succeeded(savepoint))
                command(releaseCommand);
            failure = *refused;
        } else if (!succeeded(savepoint)) {
            failure = DatabaseError::fromResult(savepoint, connection_);
        } else if (!succeeded(statement)) {
            failure = DatabaseError::fromResult(statement, connection_);
            if (!failure->connectionLost())
                command(undoCommand);
        } else if (!succeeded(release)) {
            failure = DatabaseError::fromResult(release, connection_);
        }
    }
    if (failure)
        --succeededCount;

    std::vector<Result> statementResults;
    statementResults.reserve(succeededCount);
    for (size_t i = 0; i < succeededCount; ++i) {
        statementResults.emplace_back(results[3 * i + 1].release());
        if (check)
            check(i, statementResults.back());
    }
    if (failure)
        throw *failure;
    return statementResults;
}

void Session::executeBatch(const std::vector<BatchStatement>& statements, const ResultCheck& check)
{
    // Bounded pipelines: the server's answers queue up unread while we send,
    // and an unbounded batch could fill the socket buffers both ways.
    constexpr size_t statementsPerPipeline = 256;
    for (size_t first = 0; first < statements.size(); first += statementsPerPipeline) {
        const size_t count = std::min(statementsPerPipeline, statements.size() - first);
        std::vector<ParameterBinding> bindings;
        std::vector<BoundStatement> bound;
        bindings.reserve(count);
        bound.reserve(count);
        for (size_t i = first; i < first + count; ++i) {
            bindings.emplace_back(statements[i].values);
            bound.push_back({statements[i].sql.toUtf8(), &bindings.back()});
            refuseUnsupportedStatement(bound.back().sql);
        }
        if (PQtransactionStatus(connection_) == PQTRANS_INTRANS) {
            executeUnderSavepoints(bound.data(), count,
                                   [&check, first](size_t index, const Result& result) { check(first + index, result); });
        } else {
            for (size_t i = 0; i < count; ++i)
                check(first + i, executeAlone(bound[i].sql, *bound[i].values));
        }
    }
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
    try {
        commit();
    } catch (const DatabaseError&) {
        // The caller's later work still belongs in a transaction of its own.
        if (wasInTransaction && PQstatus(connection_) == CONNECTION_OK)
            startTransaction();
        throw;
    }
    if (wasInTransaction)
        startTransaction();
}

void Session::runAtomically(const std::function<void()>& work)
{
    const bool ownTransaction = !inTransaction();
    const QByteArray savepoint = "pcp_atomic_" + QByteArray::number(atomicDepth_);
    command(ownTransaction ? "BEGIN" : ("SAVEPOINT " + savepoint).constData());
    ++atomicDepth_;
    try {
        work();
    } catch (...) {
        --atomicDepth_;
        // Best effort: on a broken connection the server has undone it all already.
        if (PQstatus(connection_) == CONNECTION_OK) {
            const QByteArray undo = ownTransaction ? QByteArray("ROLLBACK")
                                                   : "ROLLBACK TO SAVEPOINT " + savepoint + "; RELEASE SAVEPOINT " + savepoint;
            PQclear(PQexec(connection_, undo.constData()));
        }
        throw;
    }
    --atomicDepth_;
    if (ownTransaction)
        commit(); // a failed commit leaves nothing behind: the server rolled it all back
    else
        command(("RELEASE SAVEPOINT " + savepoint).constData());
}

void Session::makeBlockReadOnly()
{
    if (atomicDepth_ == 0)
        throw DatabaseError(QStringLiteral("Session::makeBlockReadOnly() needs a block of runAtomically()."));
    command("SET LOCAL transaction_read_only = on");
}

} // namespace pcp::db
