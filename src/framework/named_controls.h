#pragma once

#include <QString>
#include <QToolButton>

namespace pcp::db {
class DataSource;
}

namespace pcp::framework {

// A data-aware control with its domain name, bound to `field` of `source`.
template <typename Control>
Control* bound(const char* name, const char* field, db::DataSource* source, QWidget* parent)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setDataSource(source);
    control->setDataField(QString::fromLatin1(field));
    return control;
}

// The "..." button beside a code field; it takes no focus, so the field's
// exit rule waits for the focus to really leave the field.
inline QToolButton* lookupButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace pcp::framework
