#pragma once

#include <QString>
#include <libpq-fe.h>
#include <memory>

namespace pcp::test {

// A fresh database for one test: a clone of the run's template (the plant
// schema and routines, no demo data) or an empty one; dropped again when the
// object goes away.
class TestDatabase {
public:
    enum class Contents { PlantSchema, Empty };

    explicit TestDatabase(Contents contents = Contents::PlantSchema);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString name() const { return name_; }
    QString conninfo() const;

    // The connection the code under test uses; opened on first use.
    PGconn* connection();
    // A login of this cluster that must prove `password` (a member of
    // pcp_password_login), for tests of password checks; returns its name.
    QString createPasswordLogin(const QString& password) const;

    // Another session on the same database, to see only what was committed.
    // The caller owns it (close with PQfinish, or use CheckConnection).
    PGconn* openConnection() const;

private:
    QString name_;
    PGconn* connection_ = nullptr;
};

// A second session that owns its connection, for checking committed rows.
class CheckConnection {
public:
    explicit CheckConnection(const TestDatabase& database);
    ~CheckConnection();
    CheckConnection(const CheckConnection&) = delete;
    CheckConnection& operator=(const CheckConnection&) = delete;

    PGconn* handle() const { return connection_; }
    // First column of the first row as text; empty for NULL or no row.
    // Throws when the statement fails (the test then fails).
    QString scalar(const QString& sql) const;
    // Runs a statement; throws when it fails.
    void exec(const QString& sql) const;

private:
    PGconn* connection_;
};

} // namespace pcp::test
