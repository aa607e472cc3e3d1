/*
 * Puts the shared behaviour of data-aware controls behind one event filter and one field link. The
 * filter hands the events of each watched part to filterEvent(), which tracks whether the focus is
 * inside, turns F3 into a click on the lookup button and blocks input while read-only. A focus
 * leaving for elsewhere in the window goes through focusOut(), which runs the exit check and, if
 * that throws, pulls the focus back. From the other side the link calls refresh(), which settles
 * the read-only state before the value is shown.
 */
#include "data_aware_control.h"

#include "module/handler_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace pcp::framework {

namespace {

// Set while the focus goes back to a control whose exit was refused: the
// control the focus passes through never really had it.
int returningFocus = 0;

// Eats the rest of a click whose focus change was refused, so that a button
// clicked away from a refusing control does not run its action.
class ClickSwallower : public QObject {
public:
    // A child of the target, the filter dies with it if no release ever comes.
    static void install(QWidget& target) { target.installEventFilter(new ClickSwallower(target)); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // The release ends the click; deleteLater() rather than delete, as the filter is still
            // running its own handler.
            deleteLater();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

private:
    explicit ClickSwallower(QWidget& target) : QObject(&target) {}
};

bool movesFocusOnly(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

class DataAwareControl::Watcher : public QObject {
public:
    explicit Watcher(DataAwareControl& control) : control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched->isWidgetType() && control_.filterEvent(*static_cast<QWidget*>(watched), *event);
    }

private:
    DataAwareControl& control_;
};

DataAwareControl::DataAwareControl(QWidget& widget)
    : widget_(widget), link_([this] { refresh(); }), watcher_(std::make_unique<Watcher>(*this))
{
    watch(widget_);
}

// Defined here, where Watcher is complete, because the unique_ptr in the header needs the full
// type to delete it.
DataAwareControl::~DataAwareControl() = default;

void DataAwareControl::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    updateReadOnly();
}

void DataAwareControl::runExitHandler()
{
    // A throw here skips onExit, so the handler runs only on text that passed the check.
    checkTypedText();
    if (onExit)
        onExit();
}

void DataAwareControl::setLookupButton(QAbstractButton* button)
{
    lookupButton_ = button;
    if (button)
        button->setFocusPolicy(Qt::NoFocus);
}

DataAwareControl* DataAwareControl::containing(QWidget* widget)
{
    // DataAwareControl is no QWidget, so the cast goes sideways, from the widget to the other base
    // of the same object.
    for (; widget; widget = widget->parentWidget()) {
        if (auto* control = dynamic_cast<DataAwareControl*>(widget))
            return control;
    }
    return nullptr;
}

void DataAwareControl::watch(QWidget& part)
{
    part.installEventFilter(watcher_.get());
}

void DataAwareControl::applyReadOnly(bool readOnly)
{
    blockInput_ = readOnly;
    setReadOnlyLook(readOnly);
}

void DataAwareControl::setReadOnlyLook(bool readOnly)
{
    // Greying twice would save the already greyed brushes as the editable ones and lose the
    // originals.
    if (readOnly == greyed_)
        return;
    // The field takes the window's colour and a combo's text the disabled
    // one; the look of a disabled control stays Qt's own.
    static constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive};
    QPalette palette = widget_.palette();
    for (int i = 0; i < 2; ++i) {
        if (readOnly) {
            editableBase_[i] = palette.brush(groups[i], QPalette::Base);
            editableButtonText_[i] = palette.brush(groups[i], QPalette::ButtonText);
            palette.setBrush(groups[i], QPalette::Base, palette.brush(groups[i], QPalette::Window));
            palette.setBrush(groups[i], QPalette::ButtonText, palette.brush(QPalette::Disabled, QPalette::ButtonText));
        } else {
            palette.setBrush(groups[i], QPalette::Base, editableBase_[i]);
            palette.setBrush(groups[i], QPalette::ButtonText, editableButtonText_[i]);
        }
    }
    widget_.setPalette(palette);
    greyed_ = readOnly;
}

void DataAwareControl::refresh()
{
    updateReadOnly();
    showValue();
}

void DataAwareControl::updateReadOnly()
{
    const bool readOnly = !canModify();
    // Empty until the first call, so that one applies the state even when it is false.
    if (appliedReadOnly_ == readOnly)
        return;
    appliedReadOnly_ = readOnly;
    applyReadOnly(readOnly);
}

bool DataAwareControl::filterEvent(QWidget& part, QEvent& event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
        if (!focusInside_) {
            focusInside_ = true;
            focusEntered();
        }
        return false;
    case QEvent::FocusOut:
        return focusOut(part, static_cast<QFocusEvent&>(event).reason());
    case QEvent::KeyPress: {
        const auto& key = static_cast<QKeyEvent&>(event);
        // Comes before the read-only test, so F3 works in a blocked control too; with a disabled
        // button the key is still eaten.
        if (key.key() == Qt::Key_F3 && key.modifiers() == Qt::NoModifier && lookupButton_) {
            if (lookupButton_->isEnabled())
                lookupButton_->click();
            return true;
        }
        return blockInput_ && !movesFocusOnly(key);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return blockInput_;
    default:
        return false;
    }
}

bool DataAwareControl::focusOut(QWidget& part, Qt::FocusReason reason)
{
    // Qt has already set the new focus widget when it sends FocusOut, so this is where the focus
    // is going, or null.
    QWidget* next = QApplication::focusWidget();
    if (next && (next == &widget_ || widget_.isAncestorOf(next)))
        return false;
    // The window losing the focus to another window or a pop-up keeps this
    // control as its focused one: no exit yet.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason)
        return false;
    // Cleared before the handler runs: a focus change made by the handler finds it false and does
    // not run the handler again.
    const bool entered = std::exchange(focusInside_, false);
    if (exitSuspensions_ > 0)
        return false;
    if (!entered || returningFocus > 0 || exitAccepted()) {
        focusLeft();
        return false;
    }
    // Set before setFocus(), so the FocusIn that follows is no new entry and does not call
    // focusEntered().
    focusInside_ = true;
    ++returningFocus;
    part.setFocus(Qt::OtherFocusReason);
    --returningFocus;
    if (QApplication::focusWidget() != &part) {
        // The handler hid or disabled the control: the focus cannot stay.
        focusInside_ = false;
        focusLeft();
        return false;
    }
    if (reason == Qt::MouseFocusReason && next)
        ClickSwallower::install(*next);
    // The part keeps the focus, so it must not see a FocusOut.
    return true;
}

bool DataAwareControl::exitAccepted()
{
    // Stays false when the handler throws, as the exception skips the assignment.
    bool accepted = false;
    module::runGuarded([&] {
        runExitHandler();
        accepted = true;
    });
    return accepted;
}

} // namespace pcp::framework
