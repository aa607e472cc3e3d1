/*
 * Keeps a line edit and a field in step on each keystroke. userEdited writes what the text stands
 * for, and showValue brings field changes back without disturbing typing. The editing_ flag,
 * switched by focus, selects between edit and display text. Subclasses change the conversions
 * through the virtual text methods.
 */
#include "DBEdit.h"

#include "typed_text.h"

#include "db/eabort.h"
#include "module/message_service.h"

#include <QCoreApplication>
#include <QValidator>

namespace pcp::framework {

namespace {

const char* const InvalidNumber = QT_TRANSLATE_NOOP("pcp::framework::DBEdit", "'%1' não é um número válido.");
const char* const InvalidDate = QT_TRANSLATE_NOOP("pcp::framework::DBEdit", "'%1' não é uma data válida.");

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        // QLineEdit takes back the text a validator changes, so upper-casing here alters what the
        // user sees as well.
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), DataAwareControl(static_cast<QWidget&>(*this))
{
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userEdited);
    refresh();
}

void DBEdit::setUpperCase(bool upperCase)
{
    upperCase_ = upperCase;
    setValidator(upperCase ? new UpperCaseValidator(this) : nullptr);
}

QString DBEdit::displayTextOf(const db::Field& field) const
{
    return field.displayText();
}

QString DBEdit::editTextOf(const db::Field& field) const
{
    return editText(field.value(), field.type());
}

std::optional<QVariant> DBEdit::valueOfText(const QString& text, const db::Field& field) const
{
    return valueFromTypedText(text, field.type());
}

QString DBEdit::invalidTextMessage(const QString& text) const
{
    const db::Field* own = field();
    const bool date = own && (own->type() == db::FieldType::Date || own->type() == db::FieldType::DateTime);
    return QCoreApplication::translate("pcp::framework::DBEdit", date ? InvalidDate : InvalidNumber).arg(text);
}

void DBEdit::showValue()
{
    const db::Field* own = field();
    if (own && editing_) {
        // Text typed that already stands for the field's value stays as typed.
        const std::optional<QVariant> typed = valueOfText(text(), *own);
        // If "1,5" and "1,50" read as the same number, typing the last 0 must not put the text
        // back to "1,5".
        if (typed && *typed == link().value())
            return;
    }
    showFieldText();
}

void DBEdit::showFieldText()
{
    const db::Field* own = field();
    const QVariant value = link().value();
    // Null shows as empty without reaching the virtual text methods.
    const QString shown = !own || value.isNull() ? QString()
                          : editing_             ? editTextOf(*own)
                                                 : displayTextOf(*own);
    // Setting equal text again would still move the cursor and drop the undo history.
    if (text() == shown)
        return;
    // setText does not emit textEdited, so showing a value never writes it back.
    setText(shown);
    // A text longer than the box reads from its start, not from its end.
    if (!hasFocus())
        setCursorPosition(0);
}

void DBEdit::applyReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
    setReadOnlyLook(readOnly);
}

void DBEdit::checkTypedText()
{
    const db::Field* own = field();
    // An optional holding a null variant counts as valid, so a cleared date passes.
    if (!own || !canModify() || valueOfText(text(), *own))
        return;
    module::messages().warning(invalidTextMessage(text()), QString());
    // The user has already been told; the exception stops the caller from carrying on.
    throw EAbort();
}

void DBEdit::focusEntered()
{
    if (editing_)
        return;
    // Set before showFieldText, which picks the edit text by this flag.
    editing_ = true;
    showFieldText();
    // Typing goes on at the end, as in any edit the focus enters.
    end(false);
}

void DBEdit::focusLeft()
{
    editing_ = false;
    // Replaces whatever was typed with the field's own value in display form.
    showFieldText();
}

void DBEdit::userEdited(const QString& text)
{
    const db::Field* own = field();
    if (!own)
        return;
    link().write(valueOfText(text, *own));
}

} // namespace pcp::framework
