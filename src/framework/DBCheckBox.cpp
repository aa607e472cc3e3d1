/*
 * Ties a check box to a field: clicks write one of two texts, and showValue ticks the box when the
 * field's text equals the checked one.
 */
#include "DBCheckBox.h"

namespace pcp::framework {

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), DataAwareControl(static_cast<QWidget&>(*this))
{
    // clicked: the user's ticks only, not the ones showing the field.
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        link().write(QVariant(checked ? valueChecked_ : valueUnchecked_));
    });
    refresh();
}

void DBCheckBox::setValues(const QString& checked, const QString& unchecked)
{
    valueChecked_ = checked;
    valueUnchecked_ = unchecked;
    refresh();
}

void DBCheckBox::showValue()
{
    const QVariant value = link().value();
    // Null is tested separately because it converts to empty text, which could equal an empty
    // checked value.
    setChecked(!value.isNull() && value.toString() == valueChecked_);
}

} // namespace pcp::framework
