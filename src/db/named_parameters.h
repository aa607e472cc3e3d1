#pragma once

#include <QString>
#include <QStringList>

namespace pcp::db {

// A statement whose `:NAME` parameters were turned into `$n` placeholders.
struct ParsedStatement {
    QString text;          // the statement with $1, $2, ...
    QStringList names;     // upper-cased, one per placeholder number, in order of first use
};

// Names are case-insensitive and a repeated name shares one placeholder.
// String literals, quoted identifiers, comments, dollar-quoted bodies, `::`
// casts and `:=` assignments are left untouched.
ParsedStatement parseNamedParameters(const QString& sql);

// The statement with every `:NAME` parameter replaced by `replacement`, for
// a statement that takes no parameters (a view's definition, say).
QString replaceNamedParameters(const QString& sql, const QString& replacement);

} // namespace pcp::db
