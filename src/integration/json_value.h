#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pcp::db {
class Decimal;
}

namespace pcp::integration {

// A JSON value as the documents build it. A number keeps the decimal text it
// was given, so a numeric column reaches the body digit for digit (Qt's JSON
// values hold numbers as double, exact to about 15 digits only). Members keep
// the order they were added in.
class JsonValue {
public:
    using Member = std::pair<QString, JsonValue>;

    JsonValue() = default; // null
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(qint64 value);
    JsonValue(const QString& text);
    JsonValue(const char*) = delete; // would read as a bool
    // The decimal's own text; null for the server's NaN and infinities, which
    // JSON has no number for.
    static JsonValue number(const db::Decimal& value);
    static JsonValue object(std::initializer_list<Member> members = {});
    static JsonValue array();

    // An object's member; a name given again replaces the earlier value.
    void insert(const QString& name, JsonValue value);
    // An array's next element.
    void append(JsonValue value);
    // An array or object without elements.
    bool isEmpty() const { return items_.empty() && members_.empty(); }

    // The compact UTF-8 text.
    QByteArray toJson() const;

private:
    enum class Kind { Null, Literal, String, Array, Object };
    void write(QByteArray& out) const;

    Kind kind_ = Kind::Null;
    QString text_; // a literal's text (number, true, false) or the string
    std::vector<JsonValue> items_;
    std::vector<Member> members_;
};

} // namespace pcp::integration
