#pragma once

#include "named_parameters.h"
#include "result.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <utility>
#include <vector>

namespace pcp::db {

class ParameterBinding;

// One database session over libpq with the system's transaction semantics:
// outside an explicit transaction every statement commits by itself; inside
// one, every statement runs under its own savepoint so a failed statement is
// undone alone and the transaction stays usable.
class Session {
public:
    // Uses the caller's connection as is (the host owns and closes it).
    static std::unique_ptr<Session> adopt(PGconn* connection);
    // Opens and owns a connection from a libpq connection string.
    static std::unique_ptr<Session> open(const QString& conninfo);
    // A session with no connection yet; bind() gives it one.
    static std::unique_ptr<Session> unbound();
    ~Session();

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    PGconn* handle() const { return connection_; }

    // Adopts another connection in place (closing one this session owned),
    // so everything that holds this session follows the new binding.
    void bind(PGconn* connection);

    // `$n` placeholders, values bound untyped as text (QByteArray as binary);
    // a null QVariant and an empty string are bound as NULL. Transaction
    // control (BEGIN, COMMIT, SAVEPOINT, ...) is refused: it would bypass the
    // per-statement savepoints; use the methods below. COPY is refused too:
    // this session does not speak the copy protocol.
    Result execute(const QString& sql, const QVariantList& values = {});
    // `:NAME` placeholders; values looked up by name, case-insensitively.
    Result executeNamed(const QString& sql, const QVariantMap& values);

    struct BatchStatement {
        QString sql; // `$n` placeholders
        QVariantList values;
    };
    // Runs the statements in order, each with execute()'s semantics; the first
    // failure is thrown and the statements after it do not run. `check` sees
    // each result in order and may throw to stop the batch: outside a
    // transaction before the next statement runs; inside one the statements
    // travel in pipelines of many (a round trip per pipeline instead of one
    // per statement), so the rest of that pipeline has already run and only
    // the caller's rollback undoes it. Either way the earliest failure, of a
    // statement or of `check`, is the one thrown.
    using ResultCheck = std::function<void(size_t index, const Result& result)>;
    void executeBatch(const std::vector<BatchStatement>& statements, const ResultCheck& check);

    void startTransaction();
    void commit();   // throws when the server rolled the transaction back
    void rollback();
    bool inTransaction() const; // the server's view, not a local flag

    // Runs a block that commits: the work is committed at once; when an
    // explicit transaction was open a new one begins, so a later rollback of
    // the caller still covers what follows, also when the commit failed.
    void runCommittingBlock(const std::function<void()>& block);

    // Runs `work` all or nothing: outside a transaction in one of its own,
    // committed when `work` returns; inside the caller's under a savepoint of
    // its own, released when `work` returns. When `work` (or the commit)
    // throws, everything it did is undone and the exception goes on.
    void runAtomically(const std::function<void()>& work);

    // Makes the rest of the innermost runAtomically() block read only. It is
    // set on the block itself, not under a statement's savepoint, whose
    // release would restore read-write; within the block the server refuses
    // to go back to read-write.
    void makeBlockReadOnly();

    // A new connection with the same parameters as this one, for work that
    // must commit apart from the shared session.
    std::unique_ptr<Session> openSeparate() const;
    // The same, logged in as another user: a login check. It fails unless the
    // password is given and the server asked for it and accepted it.
    std::unique_ptr<Session> openSeparate(const QString& user, const QString& password) const;

private:
    Session(PGconn* connection, bool owned);
    // Takes a fresh connection, failing when it did not come up.
    static std::unique_ptr<Session> own(PGconn* connection);
    // A new connection with this one's parameters but `overrides`.
    std::unique_ptr<Session> connectLike(const std::vector<std::pair<const char*, QByteArray>>& overrides) const;

    Result executeAlone(const QByteArray& sql, const ParameterBinding& values);
    struct BoundStatement {
        QByteArray sql;
        const ParameterBinding* values;
    };
    std::vector<Result> executeUnderSavepoints(const BoundStatement* statements, size_t count,
                                               const ResultCheck& check);
    // A command with no parameters and no result rows, outside any pipeline.
    Result command(const char* sql);

    // Screens run the same few statements over and over (one per changed row).
    const ParsedStatement& parsed(const QString& sql);

    PGconn* connection_;
    bool owned_;
    int atomicDepth_ = 0; // names the savepoints of nested runAtomically()
    QHash<QString, ParsedStatement> parsedStatements_;
};

} // namespace pcp::db
