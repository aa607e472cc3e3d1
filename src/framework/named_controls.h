#pragma once

#include <QStringList>

class QLabel;
class QObject;
class QToolButton;
class QWidget;

namespace pcp::db {
class DataSource;
class Dataset;
class Session;
}

namespace pcp::framework {

// Screens build their controls and queries in code, each carrying its domain
// name as its objectName.

// A data-aware control of type `Control` bound to `field` of `source`.
template <typename Control>
Control* boundControl(const char* name, const char* field, db::DataSource* source, QWidget* parent)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setDataSource(source);
    control->setDataField(QString::fromLatin1(field));
    return control;
}

// The "..." button beside a field that opens its lookup; it takes no focus,
// so clicking it leaves the field's exit rule for later.
QToolButton* lookupButton(const char* name, QWidget* parent);
QLabel* namedLabel(const char* name, QWidget* parent);
db::Dataset* namedQuery(db::Session& session, const char* name, const QStringList& sql, QObject* parent);

} // namespace pcp::framework
