/*
 * Works on the direct children of a widget, either switching the inputs below it on and off or
 * lining up its tagged children from left to right.
 */
#include "widget_helpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace pcp::module {
namespace {

QList<QWidget*> childWidgets(QWidget& parent)
{
    return parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// An input the user works with; its inner widgets (a combo's line edit, a
// grid's viewport) belong to it and are not walked.
bool isControl(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QAbstractItemView*>(widget);
}

} // namespace

void HabilitaControles(QWidget& container, bool enable)
{
    for (QWidget* child : childWidgets(container)) {
        if (!isControl(child)) {
            // Panels, labels and the like are never disabled themselves; only the inputs found
            // inside them are switched.
            HabilitaControles(*child, enable);
        } else if (auto* lineEdit = qobject_cast<QLineEdit*>(child)) {
            // Read-only instead of disabled, so the text can still be selected and copied.
            lineEdit->setReadOnly(!enable);
        } else {
            child->setEnabled(enable);
        }
    }
}

void OrdenaBotoesBarra(QWidget& bar)
{
    const QList<QWidget*> children = childWidgets(bar);
    int x = 0;
    // Tags count from 0 to the number of children less one; with three children, one tagged 5 is
    // not moved.
    for (int tag = 0; tag < children.size(); ++tag) {
        for (QWidget* child : children) {
            bool tagged = false;
            // A missing property also converts to 0, and the flag keeps such a child from passing
            // for Tag 0.
            if (child->property("Tag").toInt(&tagged) != tag || !tagged)
                continue;
            // A hidden child takes no room, so the next one closes the gap.
            if (!child->isHidden()) {
                child->move(x, child->y());
                x += child->width();
            }
            break;
        }
    }
}

} // namespace pcp::module
