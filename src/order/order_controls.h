#pragma once

#include <QString>
#include <QToolButton>

namespace pcp::db {
class DataSource;
}

namespace pcp::order {

// A data-aware control named `name`, bound to `field` of `source`.
template <typename Control>
Control* bound(const char* name, const char* field, db::DataSource* source, QWidget* parent)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setDataSource(source);
    control->setDataField(QString::fromLatin1(field));
    return control;
}

// The "..." button beside a code that opens its lookup; it takes no focus,
// so clicking it leaves the code's exit rule for later.
inline QToolButton* lookupButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace pcp::order
