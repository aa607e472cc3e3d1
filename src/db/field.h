#pragma once

#include "field_type.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace pcp::db {

class Dataset;

enum class FieldKind {
    Data,       // a column of the statement
    InMemory,   // declared by the screen; kept per row, never written to the database
    Calculated, // filled by the dataset's calculation handler whenever a row is read
};

// One column of a dataset, reading and writing the current row. A Field object
// lives as long as its dataset keeps the same columns (reopening the same
// statement keeps it), so screens may hold references to it.
class Field {
public:
    Field(Dataset& dataset, int index, const QString& name, FieldType type, FieldKind kind);

    QString name() const { return name_; }
    int index() const { return index_; }
    FieldType type() const { return type_; }
    FieldKind kind() const { return kind_; }

    QVariant value() const;
    // The value as read (or as settled by the last commit of cached updates);
    // null for a row inserted since then.
    QVariant oldValue() const;
    bool isNull() const { return value().isNull(); }
    QString asString() const { return value().toString(); }
    qint64 asInteger() const { return value().toLongLong(); }
    double asFloat() const { return value().toDouble(); }
    QDateTime asDateTime() const;

    // Only while the dataset is in edit or insert (calculated fields: only from
    // the calculation handler); the value is converted to the field's type.
    void setValue(const QVariant& value);
    void clear() { setValue({}); }

    // Kept by the dataset under the field's name, so it survives reopening.
    QString displayFormat() const;
    void setDisplayFormat(const QString& format);
    QString displayText() const;

private:
    Dataset& dataset_;
    int index_;
    QString name_;
    FieldType type_;
    FieldKind kind_;
};

} // namespace pcp::db
