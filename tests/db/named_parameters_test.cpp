/*
 * Puts every statement of one table through two checks: parseNamedParameters must give the
 * expected text with $n placeholders and the expected names, and executeNamed must get the
 * expected answer from a real server. The second check shows that the rewritten text is valid SQL
 * and that each value lands on its own placeholder, which comparing strings alone cannot prove.
 */
#include "db/named_parameters.h"
#include "db/session.h"
#include "test_database.h"

#include <QDate>
#include <gtest/gtest.h>

using pcp::db::parseNamedParameters;

namespace {

struct ParserCase {
    const char* sql;
    const char* expectedText;
    QStringList expectedNames;
    QVariantMap values;
    const char* expectedValue; // what the server answers for the rewritten statement
};

const QVariantMap valueP{{QStringLiteral("p"), QStringLiteral("v")}};

// Names match without regard to case, come back in upper case and are numbered by first
// appearance; a repeated name reuses its number. In the second case :b is $1 and :a is $2, so B =
// 2 and A = 1 answer 212. Colons in literals, quoted identifiers, comments, casts, := and slices
// stay as they are: [:1] is a slice bound, though :1 elsewhere is a parameter.
const ParserCase parserCases[] = {
    {"select :a::text || :A::text", "select $1::text || $1::text", {"A"}, {{"a", "x"}}, "xx"},
    {"select :b::text || :a::text || :B::text", "select $1::text || $2::text || $1::text", {"B", "A"},
     {{"A", "1"}, {"b", "2"}}, "212"},
    {"select ':a' || :p::text", "select ':a' || $1::text", {"P"}, valueP, ":av"},
    {"select 'it''s :a' || :p::text", "select 'it''s :a' || $1::text", {"P"}, valueP, "it's :av"},
    {R"(select E'\':a' || :p::text)", R"(select E'\':a' || $1::text)", {"P"}, valueP, "':av"},
    {R"(select :p::text as ":a")", R"(select $1::text as ":a")", {"P"}, valueP, "v"},
    {"select :p::text -- :a\n", "select $1::text -- :a\n", {"P"}, valueP, "v"},
    {"select /* :a /* :b */ :c */ :p::text", "select /* :a /* :b */ :c */ $1::text", {"P"}, valueP, "v"},
    {"select $$:a$$ || $t$ :b $$ $t$ || :p::text", "select $$:a$$ || $t$ :b $$ $t$ || $1::text", {"P"}, valueP,
     ":a :b $$ v"},
    {"select :p::text as val$x", "select $1::text as val$x", {"P"}, valueP, "v"},
    {"select make_interval(days := :p::int)::text", "select make_interval(days := $1::int)::text", {"P"},
     {{"P", 3}}, "3 days"},
    {"select :1::text", "select $1::text", {"1"}, {{"1", "k"}}, "k"},
    {"select ((array[1,2,3])[2:3])::text || :p::text", "select ((array[1,2,3])[2:3])::text || $1::text", {"P"}, valueP,
     "{2,3}v"},
    {"select ((array['a','b'])[ 1 : 1 ])::text || ((array['c'])[:1])::text",
     "select ((array['a','b'])[ 1 : 1 ])::text || ((array['c'])[:1])::text", {}, {}, "{a}{c}"},
    {"select (array['x','y'])[:I::int]", "select (array['x','y'])[$1::int]", {"I"}, {{"I", 2}}, "y"},
    {"select :Data_Inicial::date::text", "select $1::date::text", {"DATA_INICIAL"},
     {{"data_inicial", QDate(2024, 1, 2)}}, "2024-01-02"},
};

TEST(NamedParametersTest, RewritesOnlyRealParametersAndTheServerRunsTheResult)
{
    pcp::test::TestDatabase database(pcp::test::TestDatabase::Contents::Empty);
    const auto session = pcp::db::Session::adopt(database.connection());
    for (const ParserCase& parserCase : parserCases) {
        SCOPED_TRACE(parserCase.sql);
        const auto parsed = parseNamedParameters(QString::fromUtf8(parserCase.sql));
        EXPECT_EQ(parsed.text, QString::fromUtf8(parserCase.expectedText));
        EXPECT_EQ(parsed.names, parserCase.expectedNames);
        // Takes the original text, not parsed.text, so the lookup of values whose keys differ in
        // case from the SQL is covered too.
        const auto result = session->executeNamed(QString::fromUtf8(parserCase.sql), parserCase.values);
        EXPECT_EQ(result.value(0, 0).toString(), QString::fromUtf8(parserCase.expectedValue));
    }
}

} // namespace
