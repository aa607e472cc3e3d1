#pragma once

#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <stdexcept>

namespace pcp::dbload {

// A failed load: names the file and carries the server's message.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The loadable files of one component, in load order. Every file is named
// NNNN_name.sql; its number is the version it brings.
struct ComponentFiles {
    QString component;     // "schema" (schema/ and routines/) or "demo"
    QStringList files;     // absolute paths, sorted by number
};

// Finds the files of `component` under the database folder `dbRoot`.
ComponentFiles findComponentFiles(const QString& dbRoot, const QString& component);

// Applies the files newer than the version recorded for their component, all
// in one transaction; the version table is updated with them. A failing file
// rolls everything back and throws naming the file; a database newer than the
// files is refused. Returns the number of files applied.
int loadComponent(PGconn* connection, const ComponentFiles& files);

// The version recorded for a component, 0 when none.
int recordedVersion(PGconn* connection, const QString& component);

// Adds a large plant with `years` of history for benchmarks.
void generateLargePlant(PGconn* connection, int years);

} // namespace pcp::dbload
