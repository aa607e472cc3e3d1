/*
 * Keeps a plain-text editor and its field in step: each textChanged writes the whole text through
 * link(), while showValue() copies the field back with showing_ set, so its own setPlainText()
 * writes nothing.
 */
#include "DBMemo.h"

namespace pcp::framework {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DataAwareControl(static_cast<QWidget&>(*this))
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            link().write(QVariant(toPlainText()));
    });
    refresh();
}

void DBMemo::showValue()
{
    const QString shown = link().value().toString();
    if (toPlainText() == shown)
        return;
    showing_ = true;
    setPlainText(shown);
    showing_ = false;
}

void DBMemo::applyReadOnly(bool readOnly)
{
    QPlainTextEdit::setReadOnly(readOnly);
    setReadOnlyLook(readOnly);
}

} // namespace pcp::framework
