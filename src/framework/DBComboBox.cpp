/*
 * Links a combo box to a text field, writing on a choice or keystroke and showing the field's text
 * on refresh.
 */
#include "DBComboBox.h"

#include <QLineEdit>

namespace pcp::framework {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), DataAwareControl(static_cast<QWidget&>(*this))
{
    connect(this, &QComboBox::activated, this, [this](int index) {
        link().write(QVariant(itemText(index)));
    });
    refresh();
}

void DBComboBox::setEditable(bool editable)
{
    // Only the change to editable connects the line edit, so repeated calls do not write twice.
    const bool becomesEditable = editable && !isEditable();
    QComboBox::setEditable(editable);
    if (becomesEditable) {
        watch(*lineEdit());
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            link().write(QVariant(text));
        });
    }
    refresh();
}

void DBComboBox::showValue()
{
    const QString value = link().value().toString();
    if (isEditable()) {
        if (currentText() != value)
            setEditText(value);
        return;
    }
    // Text missing from the list gives -1, which shows no selection.
    setCurrentIndex(findText(value));
}

} // namespace pcp::framework
