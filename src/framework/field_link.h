#pragma once

#include "db/data_source.h"
#include "db/field.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace pcp::framework {

// Ties a control to one field of a data source: tells the control whenever
// what it shows may be stale, and writes the user's changes into the current
// row, putting it in edit first.
class FieldLink : public QObject {
    Q_OBJECT

public:
    // `changed` runs after every state, row, data or own-field change, except
    // the ones this link causes while writing.
    explicit FieldLink(std::function<void()> changed, QObject* parent = nullptr);

    db::DataSource* dataSource() const { return source_; }
    void setDataSource(db::DataSource* source);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    db::Dataset* dataset() const;
    // Null while the dataset is closed or has no such field.
    db::Field* field() const;
    QVariant value() const;
    // False while the dataset is closed, or browsing no row, and for calculated fields.
    bool canModify() const;

    // A change made by the user: puts the row in edit and, when a value is
    // given, stores it. Runs guarded; false when the edit was refused (the
    // control is then told to show the field again).
    bool write(const std::optional<QVariant>& value);

private:
    void notify();

    std::function<void()> changed_;
    QPointer<db::DataSource> source_;
    QString fieldName_;
    bool writing_ = false;
};

} // namespace pcp::framework
