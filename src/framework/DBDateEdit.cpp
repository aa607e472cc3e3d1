/*
 * Turns DBEdit into a date edit by replacing its conversions between field and text; writing and
 * focus handling stay in the base.
 */
#include "DBDateEdit.h"

#include "db/wall_clock.h"

#include <QDate>
#include <QDateTime>

namespace pcp::framework {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

DBDateEdit::DBDateEdit(QWidget* parent) : DBEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QString DBDateEdit::displayTextOf(const db::Field& field) const
{
    return editTextOf(field);
}

QString DBDateEdit::editTextOf(const db::Field& field) const
{
    return field.value().toDate().toString(DateFormat);
}

// A null variant means the field is to be cleared; nullopt means the text is no date, such as
// "31/02/2024" or a half-typed one, and must not be stored.
std::optional<QVariant> DBDateEdit::valueOfText(const QString& text, const db::Field& field) const
{
    // The mask leaves its separators in an empty text.
    if (QString(text).remove(u'/').trimmed().isEmpty())
        return QVariant();
    const QDate date = QDate::fromString(text, DateFormat);
    if (!date.isValid())
        return std::nullopt;
    if (field.type() == db::FieldType::DateTime)
        return QVariant(db::wallClock(date));
    return QVariant(date);
}

} // namespace pcp::framework
