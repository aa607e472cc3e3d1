#pragma once

#include "db/field_type.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace pcp::module {

// One-row lookups by key on any table. Table, column and condition texts are
// the program's own, never typed by a user: a plain (optionally qualified)
// name is quoted as an identifier, anything else (a join list, an
// expression, a column list) goes into the statement as written. The key
// value is always bound.

// "SELECT <columns> FROM <table> WHERE <keyColumn> = :VALOR", plus the line
// "AND (<condition>)" when a condition is given.
QString lookupStatement(const QString& table, const QString& columns, const QString& keyColumn,
                        const QString& extraCondition);

// The first column of the first matching row; a null value when none matches.
QVariant BuscaValor(const QString& table, const QString& resultColumn, const QString& keyColumn,
                    const QVariant& keyValue, const QString& extraCondition = {});

// A column of the row BuscaRegistro found: its name, kind and value as text,
// as a control shows it (an empty text for NULL).
struct FoundColumn {
    QString name;
    db::FieldType type;
    QString value;
};

struct FoundRecord {
    std::vector<FoundColumn> columns;

    // Case-insensitive; throws db::DatabaseError when the row has no such column.
    const FoundColumn& column(const QString& name) const;
};

// The columns of the first matching row; nothing when none matches.
std::optional<FoundRecord> BuscaRegistro(const QString& table, const QString& columns, const QString& keyColumn,
                                         const QVariant& keyValue, const QString& extraCondition = {});

} // namespace pcp::module
