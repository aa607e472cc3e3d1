/*
 * Turns a plain Enter pressed in one window into a Tab. An event filter on the whole application
 * looks at each key press, narrows it down by key, window and kind of widget, and swallows those
 * it replaces. The filter is a child of the window, so it goes when the window does.
 */
#include "enter_moves_focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace pcp::framework {

namespace {

class EnterMovesFocus : public QObject {
public:
    explicit EnterMovesFocus(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        // Keypad Enter carries KeypadModifier, so that bit is masked out; Shift+Enter or
        // Ctrl+Enter pass through unchanged.
        if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* target = static_cast<QWidget*>(receiver);
        if (target->window() != &window_ || keepsEnter(target))
            return false;
        // A Tab sent to the window moves the focus along its chain as the
        // user's Tab would, with the same focus reason.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The Tab passes this filter too, but fails the key test above, so it does not recurse.
        QCoreApplication::sendEvent(&window_, &tab);
        return true;
    }

private:
    bool keepsEnter(QWidget* target) const
    {
        // Climbs the parents because a cell editor inside a grid has the focus itself, and must
        // count as the grid.
        for (QWidget* widget = target; widget && widget != &window_; widget = widget->parentWidget()) {
            if (qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
                || qobject_cast<QTextEdit*>(widget))
                return true;
        }
        return false;
    }

    QWidget& window_;
};

} // namespace

void installEnterMovesFocus(QWidget* window)
{
    qApp->installEventFilter(new EnterMovesFocus(*window));
}

} // namespace pcp::framework
