/*
 * Checks the text that JsonValue writes, partly by parsing it with Qt's own reader and partly by
 * looking at the raw bytes. The raw bytes matter for numbers, where a reader could hide lost
 * digits.
 */
#include "integration/json_value.h"

#include "db/decimal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using pcp::integration::JsonValue;

namespace {

TEST(JsonValue, TextsOfEveryKindReadBackAsWritten)
{
    const QString awkward = QString::fromUtf8("aspas \" barra \\ / linha\n\r tab\t sino\x07 ação 牛 🐂");
    JsonValue items = JsonValue::array();
    items.append(awkward);
    items.append(JsonValue());
    items.append(JsonValue::object());
    // The awkward text serves as key and as value, so escaping is tested in both places.
    const JsonValue document = JsonValue::object({{awkward, awkward},
                                                  {QStringLiteral("inteiro"), qint64(-9007199254740993)},
                                                  {QStringLiteral("sim"), true},
                                                  {QStringLiteral("itens"), items}});
    QJsonParseError error;
    const QJsonObject read = QJsonDocument::fromJson(document.toJson(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << document.toJson().toStdString();
    EXPECT_EQ(read.value(awkward), awkward);
    // The number is -(2^53 + 1), which a double cannot hold; it would become -9007199254740992.
    EXPECT_TRUE(document.toJson().contains(R"("inteiro":-9007199254740993,)")) << "integers are not rounded either";
    EXPECT_EQ(read.value(QStringLiteral("sim")), true);
    EXPECT_EQ(read.value(QStringLiteral("itens")), (QJsonArray{awkward, QJsonValue::Null, QJsonObject()}));
}

TEST(JsonValue, NumbersKeepTheirDecimalTextAndNonNumbersBecomeNull)
{
    // The first case has 20 significant digits, more than a double keeps, and "-0.500" would lose
    // its trailing zeros. JSON has no notation for NaN or the infinities, yet Decimal parses them,
    // hence null.
    const std::pair<const char*, const char*> cases[] = {
        {"12345678901234.567890", "12345678901234.567890"}, {"-0.500", "-0.500"}, {"0", "0"},
        {"NaN", "null"}, {"Infinity", "null"}, {"-Infinity", "null"}};
    for (const auto& [decimal, written] : cases) {
        const std::optional<pcp::db::Decimal> value = pcp::db::Decimal::parse(QString::fromLatin1(decimal));
        ASSERT_TRUE(value) << decimal;
        EXPECT_EQ(JsonValue::number(*value).toJson(), QByteArray(written)) << decimal;
    }
}

} // namespace
