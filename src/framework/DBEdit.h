#pragma once

#include "data_aware_control.h"

#include <QLineEdit>
#include <optional>

namespace pcp::framework {

// A one-line edit of a field of any type. Out of focus it shows the field's
// display text, in focus its edit text (typed_text.h). Every change the user
// makes is stored in the row at once, so nothing typed waits for the focus
// to move before a save; text that is not yet a value of the field leaves the
// field as it was and is refused when the control is left.
class DBEdit : public QLineEdit, public DataAwareControl {
    Q_OBJECT

public:
    explicit DBEdit(QWidget* parent = nullptr);

    using DataAwareControl::isReadOnly;
    using DataAwareControl::setReadOnly;

    // Turns every letter typed to upper case.
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool upperCase);

protected:
    // What the control shows for the field: out of focus and while editing.
    virtual QString displayTextOf(const db::Field& field) const;
    virtual QString editTextOf(const db::Field& field) const;
    virtual std::optional<QVariant> valueOfText(const QString& text, const db::Field& field) const;
    // The message for text that is no value of the field.
    virtual QString invalidTextMessage(const QString& text) const;

    void showValue() override;
    void applyReadOnly(bool readOnly) override;
    void checkTypedText() override;
    void focusEntered() override;
    void focusLeft() override;

private:
    void userEdited(const QString& text);
    void showFieldText();

    bool upperCase_ = false;
    bool editing_ = false; // showing the edit text
};

} // namespace pcp::framework
