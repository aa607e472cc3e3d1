#pragma once

#include "field_link.h"

#include <QAbstractButton>
#include <QPalette>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace pcp::framework {

class ExitHandlerSuspension;

// What every data-aware control shares: the binding to a field of a data
// source, read-only rules, the exit handler and F3 for the field's lookup.
//
// Exit handler: runs when the focus leaves the control for another control of
// the window (not when the window itself loses the focus or a pop-up opens),
// after the control's own check of its text. A refusal (any exception; EAbort
// after the refusal's message) keeps the focus in the control and the row as
// it is; a click that tried to take the focus away does not reach its target.
class DataAwareControl {
public:
    virtual ~DataAwareControl();
    DataAwareControl(const DataAwareControl&) = delete;
    DataAwareControl& operator=(const DataAwareControl&) = delete;

    QWidget& widget() const { return widget_; }

    db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    db::Field* field() const { return link_.field(); }

    // The control's own read-only flag; the control is read-only too while its
    // field cannot be modified.
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    virtual bool canModify() const { return !readOnly_ && link_.canModify(); }

    std::function<void()> onExit;
    // The control's check of its text, then `onExit`; exceptions go on to the
    // caller (EAbort after a refusal).
    void runExitHandler();

    // F3 in the control clicks `button` while it is enabled. The button takes
    // no focus, so clicking it leaves the field's exit handler for later.
    void setLookupButton(QAbstractButton* button);
    QAbstractButton* lookupButton() const { return lookupButton_; }

    // The control `widget` is, or is part of; null when none.
    static DataAwareControl* containing(QWidget* widget);

protected:
    explicit DataAwareControl(QWidget& widget);

    // Watches a part of the control that takes the focus itself (the buttons
    // of a radio group); the control's widget is watched from the start.
    void watch(QWidget& part);

    // Shows the field's current value, or an empty control without one.
    virtual void showValue() = 0;
    // Read-only controls keep the focus but ignore the user's changes; this
    // default blocks mouse and keys and gives the read-only look.
    virtual void applyReadOnly(bool readOnly);
    // Throws after a message when the text typed is no value of the field.
    virtual void checkTypedText() {}
    // The focus came into the control, or really left it (exit accepted).
    virtual void focusEntered() {}
    virtual void focusLeft() {}

    void setReadOnlyLook(bool readOnly);
    FieldLink& link() { return link_; }
    const FieldLink& link() const { return link_; }
    // Shows the field again and updates the read-only state.
    void refresh();

private:
    friend class ExitHandlerSuspension;
    class Watcher;

    bool filterEvent(QWidget& part, QEvent& event);
    bool focusOut(QWidget& part, Qt::FocusReason reason);
    bool exitAccepted();
    void updateReadOnly();

    QWidget& widget_;
    FieldLink link_;
    std::unique_ptr<Watcher> watcher_;
    QPointer<QAbstractButton> lookupButton_;
    bool readOnly_ = false;
    bool blockInput_ = false;
    bool focusInside_ = false;
    int exitSuspensions_ = 0;
    std::optional<bool> appliedReadOnly_;
    bool greyed_ = false;
    QBrush editableBase_[2]; // active and inactive groups
    QBrush editableButtonText_[2];
};

} // namespace pcp::framework
