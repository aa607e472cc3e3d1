#pragma once

#include "field_type.h"

#include <QString>
#include <QVariant>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace pcp::db {

// An immutable, cheaply copyable statement result. Rows stay in libpq's own
// buffer; values are converted only when asked for, so reading a large result
// costs no copy.
class Result {
public:
    Result() = default;
    explicit Result(PGresult* adopted);

    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const; // case-insensitive, -1 when absent
    FieldType columnType(int column) const;
    Oid columnOid(int column) const;

    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const; // typed by the column; null QVariant for NULL
    const char* rawValue(int row, int column) const;

    // Rows touched by INSERT/UPDATE/DELETE, 0 for other commands.
    int rowsAffected() const;

    PGresult* handle() const { return rows_ ? rows_->result : nullptr; }

private:
    // The libpq buffer plus what every cell read needs, worked out once.
    struct Rows {
        explicit Rows(PGresult* adopted);
        ~Rows();
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;

        PGresult* result;
        std::vector<FieldType> types;
        std::vector<QString> names;
    };

    std::shared_ptr<const Rows> rows_;
};

} // namespace pcp::db
