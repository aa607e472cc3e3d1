/*
 * Builds JSON values in memory and serialises them to compact UTF-8 text. A value carries a kind
 * plus the text, items or members that go with it. The constructors and static makers set the
 * kind, insert() and append() fill the containers, and toJson() hands one buffer to write(), which
 * recurses through the tree. Numbers are held as text from construction to output, so no digit
 * passes through a double here.
 */
#include "json_value.h"

#include "db/decimal.h"

#include <QRegularExpression>

namespace pcp::integration {
namespace {

void writeString(QByteArray& out, const QString& text)
{
    out += '"';
    for (const char byte : text.toUtf8()) {
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(byte) < 0x20)
                out += QStringLiteral("\\u%1").arg(int(byte), 4, 16, QLatin1Char('0')).toLatin1();
            else
                out += byte;
        }
    }
    out += '"';
}

} // namespace

JsonValue::JsonValue(bool value) : kind_(Kind::Literal), text_(value ? QStringLiteral("true") : QStringLiteral("false")) {}

JsonValue::JsonValue(int value) : kind_(Kind::Literal), text_(QString::number(value)) {}

JsonValue::JsonValue(qint64 value) : kind_(Kind::Literal), text_(QString::number(value)) {}

JsonValue::JsonValue(const QString& text) : kind_(Kind::String), text_(text) {}

JsonValue JsonValue::number(const db::Decimal& value)
{
    // Admits plain JSON numbers only: "-0.50" matches and keeps its trailing zero, while "NaN" and
    // "007" do not match and leave the default null.
    static const QRegularExpression jsonNumber(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    JsonValue number;
    if (jsonNumber.match(value.text()).hasMatch()) {
        number.kind_ = Kind::Literal;
        number.text_ = value.text();
    }
    return number;
}

JsonValue JsonValue::object(std::initializer_list<Member> members)
{
    JsonValue object;
    object.kind_ = Kind::Object;
    for (const Member& member : members)
        object.insert(member.first, member.second);
    return object;
}

JsonValue JsonValue::array()
{
    JsonValue array;
    array.kind_ = Kind::Array;
    return array;
}

void JsonValue::insert(const QString& name, JsonValue value)
{
    // A linear search, so a replaced member keeps its first position. kind_ is not touched:
    // members put on a value that did not come from object() are never written.
    for (Member& member : members_)
        if (member.first == name) {
            member.second = std::move(value);
            return;
        }
    members_.emplace_back(name, std::move(value));
}

void JsonValue::append(JsonValue value)
{
    items_.push_back(std::move(value));
}

QByteArray JsonValue::toJson() const
{
    QByteArray out;
    write(out);
    return out;
}

void JsonValue::write(QByteArray& out) const
{
    switch (kind_) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Literal:
        out += text_.toLatin1();
        break;
    case Kind::String:
        writeString(out, text_);
        break;
    case Kind::Array:
        out += '[';
        for (std::size_t index = 0; index < items_.size(); ++index) {
            if (index > 0)
                out += ',';
            items_[index].write(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (std::size_t index = 0; index < members_.size(); ++index) {
            if (index > 0)
                out += ',';
            writeString(out, members_[index].first);
            out += ':';
            members_[index].second.write(out);
        }
        out += '}';
        break;
    }
}

} // namespace pcp::integration
