/*
 * Checks the functions that rewrite a screen's SQL text from what a user typed or clicked: parsing
 * of numbers and dates, quoting of identifiers, ordering by a title, lookup searches and
 * multi-criterion filters. A statement is a list of lines in which two SQL comments mark where the
 * WHERE and ORDER BY blocks start; the rewriters replace what follows a marker and hand typed
 * values back as named parameters, apart from the text. The first tests compare lines and
 * parameters exactly, with no server. The last group runs the rewritten statements through a
 * Session on a small table and compares the ids found.
 */
#include "db/filter_statement.h"
#include "db/lookup_search.h"
#include "db/session.h"
#include "db/sql_identifier.h"
#include "db/statement_rewrite_error.h"
#include "db/title_ordering.h"
#include "db/user_value_parsing.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pcp::db;
using Reason = StatementRewriteError::Reason;

namespace {

// Both markers are plain SQL comments, so a statement still runs with them in place. They are
// declared ahead of listStatement, which copies them while the file's globals are being
// initialised.
const QString where = QStringLiteral("/* Clausula WHERE */");
const QString orderBy = QStringLiteral("/* Clausula ORDER BY */");

// A list statement as screens write it: tag, markers on lines of their own.
const QStringList listStatement{
    QStringLiteral("SELECT /*PRG# 7173*/ ID, NOME FROM ORDENS"),
    where,
    orderBy,
    QStringLiteral("ORDER BY ID"),
};

// Turns a refusal into a value that can be compared. When nothing is thrown the result is nullopt,
// which equals no Reason, so a missing refusal fails the expectation; other exception types pass
// through.
template <typename Rewrite>
std::optional<Reason> refusalOf(Rewrite rewrite)
{
    try {
        rewrite();
    } catch (const StatementRewriteError& error) {
        return error.reason();
    }
    return std::nullopt;
}

TEST(UserValues, NumbersAreReadInBothNotationsAndRewrittenPlain)
{
    // A comma is the decimal sign and makes the dots before it thousands separators: "1.234,5"
    // gives 1234.5. Without a comma, one dot is decimal but two or more group thousands, so
    // "-1.234.567" gives -1234567. Groups must have three digits, which rules out "12.34,5". Outer
    // spaces, a plus sign and leading zeros go, while trailing decimals stay: " +007,50 " becomes
    // "7.50". Anything else, exponents included, yields nullopt.
    const struct {
        QString typed;
        std::optional<QString> sql;
    } cases[] = {
        {"1.234,5", "1234.5"},
        {"1234,5", "1234.5"},
        {"1234.5", "1234.5"},
        {"1.234", "1.234"},  // a lone dot is a decimal point
        {"-1.234.567", "-1234567"},
        {" +007,50 ", "7.50"},
        {"0", "0"},
        {"", std::nullopt},
        {"12.34,5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1e5", std::nullopt},
        {"1) OR (1=1", std::nullopt},
        {"1; DROP TABLE x", std::nullopt},
        {QString::fromUtf8("\xd9\xa1\xd9\xa2"), std::nullopt},  // digits of another script
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberFromUserText(c.typed), c.sql) << c.typed.toStdString();
}

TEST(UserValues, DatesAreReadDayFirstAndRewrittenAsTimestamps)
{
    // Day and month may have one digit, the year needs four, and missing time parts become zero:
    // "1/3/2024 7:05" is 1 March at 07:05:00. Dates that do not exist, hour 24 and year-first
    // input give nullopt.
    const struct {
        QString typed;
        std::optional<QString> sql;
    } cases[] = {
        {"01/03/2024", "2024-03-01 00:00:00"},
        {"1/3/2024 7:05", "2024-03-01 07:05:00"},
        {"31/12/2024 23:59:59", "2024-12-31 23:59:59"},
        {"04/11/2018", "2018-11-04 00:00:00"},  // a midnight skipped by daylight saving in Brazil
        {"31/02/2024", std::nullopt},
        {"01/03/2024 24:00", std::nullopt},
        {"2024-03-01", std::nullopt},
        {"01/03/24", std::nullopt},
        {"'; DROP TABLE x; --", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timestampFromUserText(c.typed), c.sql) << c.typed.toStdString();
}

TEST(SqlIdentifier, QuotesDoubledSoTheNameStaysOneIdentifier)
{
    // The name is wrapped in double quotes and each quote inside it is doubled, so text that tries
    // to close the identifier stays part of the name. Accented letters pass unchanged.
    EXPECT_EQ(quoteIdentifier("NOME"), "\"NOME\"");
    EXPECT_EQ(quoteIdentifier("Descrição"), "\"Descrição\"");
    EXPECT_EQ(quoteIdentifier("a\" OR \"b"), "\"a\"\" OR \"\"b\"");
}

TEST(TitleOrdering, ReplacesTheOrderByBlockAndAddsTheWhereMarkerByRule)
{
    using enum WhereMarkerRule;
    const QStringList noMarkers{"SELECT ID FROM T"};
    // This is the input on which the two marker rules differ: it has an ORDER BY marker but no
    // WHERE marker. One rule inserts the missing marker, the other leaves the statement without
    // it.
    const QStringList onlyOrderBy{"SELECT ID FROM T", orderBy, "ORDER BY ID"};
    const struct {
        const char* name;
        QStringList lines;
        QString field;
        // The rule decides only whether a WHERE marker is added. The ORDER BY block is rewritten
        // under both rules, and appended when there is none.
        WhereMarkerRule rule;
        // Unspecified writes neither ASC nor DESC, which leaves the server's default, ascending.
        SortDirection direction;
        QStringList expected;
    } cases[] = {
        {"replaces the previous ordering", listStatement, "NOME", AddWhenWhereMarkerMissing,
         SortDirection::Unspecified, {listStatement[0], where, orderBy, "ORDER BY \"NOME\""}},
        {"no markers: both appended", noMarkers, "ID", AddWhenWhereMarkerMissing,
         SortDirection::Unspecified, {"SELECT ID FROM T", where, orderBy, "ORDER BY \"ID\""}},
        {"list screen adds a missing WHERE marker", onlyOrderBy, "ID", AddWhenWhereMarkerMissing,
         SortDirection::Unspecified, {"SELECT ID FROM T", where, orderBy, "ORDER BY \"ID\""}},
        {"record editor keeps an existing ORDER BY without WHERE marker", onlyOrderBy, "ID",
         AddWhenOrderByMarkerMissing, SortDirection::Unspecified,
         {"SELECT ID FROM T", orderBy, "ORDER BY \"ID\""}},
        {"record editor adds it when no marker exists", noMarkers, "ID", AddWhenOrderByMarkerMissing,
         SortDirection::Unspecified, {"SELECT ID FROM T", where, orderBy, "ORDER BY \"ID\""}},
        {"descending", listStatement, "ID", AddWhenWhereMarkerMissing, SortDirection::Descending,
         {listStatement[0], where, orderBy, "ORDER BY \"ID\" DESC"}},
        {"ascending", listStatement, "ID", AddWhenWhereMarkerMissing, SortDirection::Ascending,
         {listStatement[0], where, orderBy, "ORDER BY \"ID\" ASC"}},
        {"hostile field name stays one identifier", listStatement, "ID\"; DROP TABLE T; --",
         AddWhenWhereMarkerMissing, SortDirection::Unspecified,
         {listStatement[0], where, orderBy, "ORDER BY \"ID\"\"; DROP TABLE T; --\""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orderByTitle(c.lines, c.field, c.rule, c.direction), c.expected) << c.name;

    // Ordering by a second title must replace the first, not add a column or another marker. The
    // result is the same as ordering by ID once.
    const QStringList twice = orderByTitle(orderByTitle(listStatement, "NOME", AddWhenWhereMarkerMissing),
                                           "ID", AddWhenWhereMarkerMissing);
    EXPECT_EQ(twice, (QStringList{listStatement[0], where, orderBy, "ORDER BY \"ID\""}));
}

// The field type decides how a typed value is read and how the column is written in the condition.
// The last name contains quotes, to follow them through to the generated SQL.
const QList<ColumnDescription> lookupColumns{
    {"Código", FieldType::Integer},
    {"Descrição", FieldType::Text},
    {"Peso", FieldType::Numeric},
    {"Data", FieldType::DateTime},
    {"Dia", FieldType::Date},
    {"Nome \"curto\"", FieldType::Text},
};

TEST(LookupSearch, WorkingStatementWrapsTheCallerStatementAsANamedSubquery)
{
    const QStringList caller{"SELECT ID_PROCEDENCIA \"Código\", DESCRICAO \"Descrição\"", "FROM VALTO_PCP.PROCEDENCIA"};
    // Inside the outer SELECT the caller's aliases are real column names, so conditions and
    // ordering can use "Descrição" without knowing the expression behind it. The ordering name is
    // trimmed before it is quoted.
    EXPECT_EQ(lookupStatement(caller, " Descrição "),
              (QStringList{"SELECT * FROM (", caller[0], caller[1], ") pesquisa", where, orderBy,
                           "ORDER BY \"Descrição\""}));
    // Without an ordering field the ORDER BY marker is still written, so that a later title click
    // finds its place.
    EXPECT_EQ(lookupStatement(caller, ""),
              (QStringList{"SELECT * FROM (", caller[0], caller[1], ") pesquisa", where, orderBy}));
}

TEST(LookupSearch, BuildsTheConditionForEachColumnKindOperatorAndCaseMode)
{
    // Iniciado puts % after the value, Finalizado before it and Contendo on both sides. For text,
    // the case mode changes the column and the value alike: "  pá " in Upper mode is trimmed and
    // bound as "PÁ%" against upper(). Comparisons on numbers and dates parse the value and cast
    // the parameter; pattern searches on them turn the column into text instead and keep the typed
    // piece, so an incomplete date such as "01/03" is accepted.
    const struct {
        QString column;
        QString op;
        CaseMode mode;
        QString typed;
        QString whereLine;
        QString value;
    } cases[] = {
        {"Descrição", "Iniciado", CaseMode::Upper, "  pá ", "WHERE upper(\"Descrição\") LIKE :PCP_PESQUISA_1", "PÁ%"},
        {"Descrição", "Finalizado", CaseMode::Lower, "AbC", "WHERE lower(\"Descrição\") LIKE :PCP_PESQUISA_1", "%abc"},
        {"Descrição", "Contendo", CaseMode::AsTyped, "O'Brien", "WHERE \"Descrição\" LIKE :PCP_PESQUISA_1", "%O'Brien%"},
        {"Descrição", "<>", CaseMode::Upper, "1) OR (1=1", "WHERE upper(\"Descrição\") <> :PCP_PESQUISA_1", "1) OR (1=1"},
        {"Nome \"curto\"", "=", CaseMode::AsTyped, "x", "WHERE \"Nome \"\"curto\"\"\" = :PCP_PESQUISA_1", "x"},
        {"Código", "=", CaseMode::Upper, "1.234", "WHERE \"Código\" = CAST(:PCP_PESQUISA_1 AS numeric)", "1.234"},
        {"Peso", ">=", CaseMode::Upper, "1.234,5", "WHERE \"Peso\" >= CAST(:PCP_PESQUISA_1 AS numeric)", "1234.5"},
        {"Código", "Contendo", CaseMode::Upper, "12", "WHERE CAST(\"Código\" AS text) LIKE :PCP_PESQUISA_1", "%12%"},
        {"Data", "<", CaseMode::Upper, "01/03/2024", "WHERE \"Data\" < CAST(:PCP_PESQUISA_1 AS timestamp)", "2024-03-01 00:00:00"},
        {"Data", "Iniciado", CaseMode::Upper, "01/03", "WHERE to_char(\"Data\", 'DD/MM/YYYY HH24:MI:SS') LIKE :PCP_PESQUISA_1", "01/03%"},
        {"Dia", "Finalizado", CaseMode::Lower, "/2024", "WHERE to_char(\"Dia\", 'DD/MM/YYYY') LIKE :PCP_PESQUISA_1", "%/2024"},
    };
    // Built with no ordering, so in the expected lines nothing follows the ORDER BY marker.
    const QStringList lines = lookupStatement({"SELECT * FROM T"}, "");
    for (const auto& c : cases) {
        const RewrittenStatement searched = searchLookup(lines, lookupColumns, c.column, c.op, c.mode, c.typed);
        EXPECT_EQ(searched.lines,
                  (QStringList{"SELECT * FROM (", "SELECT * FROM T", ") pesquisa", where, c.whereLine, orderBy}))
            << c.op.toStdString() << " on " << c.column.toStdString();
        // Comparing the whole map also shows that there is exactly one parameter, keyed without
        // the colon it has in the SQL.
        EXPECT_EQ(searched.parameters, (QVariantMap{{"PCP_PESQUISA_1", c.value}})) << c.op.toStdString();
    }
}

TEST(LookupSearch, SearchingAgainReplacesTheConditionAndKeepsTheOrdering)
{
    const QStringList opened = lookupStatement({"SELECT * FROM T"}, "Código");
    // The WHERE line goes between the two markers, leaving the ORDER BY Código written on opening
    // where it was.
    const QStringList first = searchLookup(opened, lookupColumns, "Descrição", "Contendo", CaseMode::Upper, "a").lines;
    const QStringList ordered = orderByTitle(first, "Descrição", WhereMarkerRule::AddWhenOrderByMarkerMissing);
    // The earlier condition on Descrição disappears and the parameter number starts again at 1,
    // while the ordering chosen in between is kept.
    const QStringList second = searchLookup(ordered, lookupColumns, "Código", "=", CaseMode::Upper, "7").lines;
    EXPECT_EQ(second, (QStringList{"SELECT * FROM (", "SELECT * FROM T", ") pesquisa", where,
                                   "WHERE \"Código\" = CAST(:PCP_PESQUISA_1 AS numeric)", orderBy,
                                   "ORDER BY \"Descrição\""}));
}

TEST(LookupSearch, RefusesWhatIsNotInItsListsOrDoesNotRead)
{
    const QStringList lines = lookupStatement({"SELECT * FROM T"}, "");
    // Columns must be among the described ones and operators among the screen's own words, so even
    // LIKE, valid in SQL, is refused. Only then does the value matter: the number and date cases
    // use a known column and operator and fail on parsing.
    const struct {
        QString column;
        QString op;
        QString typed;
        Reason reason;
    } cases[] = {
        {"Código\"; DROP TABLE T; --", "=", "1", Reason::UnknownField},
        {"ROWID", "=", "1", Reason::UnknownField},
        {"Descrição", "LIKE", "a", Reason::UnknownOperator},
        {"Descrição", "= 1 OR 1 =", "a", Reason::UnknownOperator},
        {"Código", "=", "1) OR (1=1", Reason::InvalidNumber},
        {"Peso", "<", "abc", Reason::InvalidNumber},
        {"Data", ">", "'; DROP TABLE x; --", Reason::InvalidDate},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusalOf([&] { searchLookup(lines, lookupColumns, c.column, c.op, CaseMode::Upper, c.typed); }),
                  c.reason)
            << c.column.toStdString() << " " << c.op.toStdString() << " " << c.typed.toStdString();
    }
}

const QList<ColumnDescription> filterFields{
    {"NOME", FieldType::Text},
    {"QUANTIDADE", FieldType::Numeric},
    {"DATA_PROGRAMACAO", FieldType::DateTime},
    {"ID_LINHA", FieldType::Integer},
};

TEST(FilterStatement, BuildsOneLinePerCriterionWithBoundValues)
{
    const QString base = listStatement[0];
    const struct {
        const char* name;
        // A criterion holds connector, field, operator and two values, of which the second is used
        // only by ENTRE, for the upper bound. E becomes AND and OU becomes OR, except on the first
        // line, which takes no connector.
        QList<FilterCriterion> criteria;
        QStringList whereBlock;
        // Parameters are numbered across the whole filter, not per line. In the second case ENTRE
        // takes 1 and 2, the three list items take 3 to 5 and NULO takes none.
        QVariantMap parameters;
    } cases[] = {
        {"contains on text, the first connector ignored",
         {{"OU", "NOME", "CONTENDO", "abc", ""}},
         {"  \"NOME\" LIKE :PCP_FILTRO_1"},
         {{"PCP_FILTRO_1", "%abc%"}}},
        {"connectors, between numbers in both notations, list, null",
         {{"E", "QUANTIDADE", "ENTRE", "1.000,5", "2000"},
          {"OU", "ID_LINHA", "DENTRO", "1, 2,3", ""},
          {"E", "NOME", "NULO", "", ""}},
         {"  \"QUANTIDADE\" BETWEEN CAST(:PCP_FILTRO_1 AS numeric) AND CAST(:PCP_FILTRO_2 AS numeric)",
          "OR  \"ID_LINHA\" IN (CAST(:PCP_FILTRO_3 AS numeric), CAST(:PCP_FILTRO_4 AS numeric), "
          "CAST(:PCP_FILTRO_5 AS numeric))",
          "AND  \"NOME\" IS NULL"},
         {{"PCP_FILTRO_1", "1000.5"}, {"PCP_FILTRO_2", "2000"}, {"PCP_FILTRO_3", "1"},
          {"PCP_FILTRO_4", "2"}, {"PCP_FILTRO_5", "3"}}},
        {"dates and text comparisons keep hostile text as a value",
         {{"E", "DATA_PROGRAMACAO", "MAIOR IGUAL", "01/03/2024", ""},
          {"E", "NOME", "DIFERENTE", "'; DROP TABLE x; --", ""},
          {"E", "NOME", "INICIADO", "1) OR (1=1", ""},
          {"OU", "NOME", "FINALIZADO", "*/ $$ \\", ""}},
         {"  \"DATA_PROGRAMACAO\" >= CAST(:PCP_FILTRO_1 AS timestamp)",
          "AND  \"NOME\" <> :PCP_FILTRO_2",
          "AND  \"NOME\" LIKE :PCP_FILTRO_3",
          "OR  \"NOME\" LIKE :PCP_FILTRO_4"},
         {{"PCP_FILTRO_1", "2024-03-01 00:00:00"}, {"PCP_FILTRO_2", "'; DROP TABLE x; --"},
          {"PCP_FILTRO_3", "1) OR (1=1%"}, {"PCP_FILTRO_4", "%*/ $$ \\"}}},
        {"number fields searched by pattern match their text",
         {{"E", "ID_LINHA", "INICIADO", "1", ""}},
         {"  CAST(\"ID_LINHA\" AS text) LIKE :PCP_FILTRO_1"},
         {{"PCP_FILTRO_1", "1%"}}},
    };
    // Holds an earlier filter on NOME, which must be gone from the result, and an ordering, which
    // must remain.
    const QStringList previouslyFiltered{base, where, "WHERE ", "  \"NOME\" = 'x'", orderBy, "ORDER BY ID"};
    for (const auto& c : cases) {
        const FilteredStatement filtered = filterStatement(previouslyFiltered, c.criteria, filterFields);
        const QStringList expected = QStringList{base, where, "WHERE "} + c.whereBlock;
        EXPECT_EQ(filtered.lines, expected + QStringList({orderBy, "ORDER BY ID"})) << c.name;
        // The trial version has the same WHERE block and parameters, but the ORDER BY marker and
        // its line give way to AND 1 = 0.
        EXPECT_EQ(filtered.trialLines, expected + QStringList({"AND 1 = 0"})) << c.name;
        EXPECT_EQ(filtered.parameters, c.parameters) << c.name;
    }
}

TEST(FilterStatement, PlacesTheWhereBlockByTheMarkers)
{
    // The connector E leaves no trace in the block, since this is the first criterion.
    const QList<FilterCriterion> one{{"E", "NOME", "IGUAL", "a", ""}};
    const QStringList block{where, "WHERE ", "  \"NOME\" = :PCP_FILTRO_1"};
    // A marker here would open a block with no statement in front of it, so the search for markers
    // must skip the first line and the new block goes to the end.
    const QString markedFirstLine = where + " SELECT ID, NOME FROM T";
    const struct {
        const char* name;
        QStringList lines;
        QList<FilterCriterion> criteria;
        // With no criteria the WHERE marker goes along with the old block; the ORDER BY part is
        // untouched.
        QStringList expected;
    } cases[] = {
        {"no markers: appended at the end", {"SELECT ID, NOME FROM T"}, one,
         QStringList{"SELECT ID, NOME FROM T"} + block},
        {"only an ORDER BY marker: inserted before it", {"SELECT ID, NOME FROM T", orderBy, "ORDER BY 1"}, one,
         QStringList{"SELECT ID, NOME FROM T"} + block + QStringList{orderBy, "ORDER BY 1"}},
        {"a marker on the first line does not count", {markedFirstLine, "FROM X"}, one,
         QStringList{markedFirstLine, "FROM X"} + block},
        {"no criteria removes the previous filter", {"SELECT ID FROM T", where, "WHERE ", "  \"NOME\" = 'x'", orderBy, "ORDER BY 1"}, {},
         {"SELECT ID FROM T", orderBy, "ORDER BY 1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterStatement(c.lines, c.criteria, filterFields).lines, c.expected) << c.name;

    // With no filter there is no condition to extend, so the trial line has to start with WHERE in
    // place of AND.
    EXPECT_EQ(filterStatement({"SELECT ID FROM T"}, {}, filterFields).trialLines,
              (QStringList{"SELECT ID FROM T", "WHERE 1 = 0"}));
}

TEST(FilterStatement, RefusesWhatIsNotInItsListsOrDoesNotRead)
{
    const struct {
        // The criterion under test comes second because the connector of the first is ignored; an
        // empty connector is refused only from here on. ENTRE without its upper bound and a list
        // with one bad item are refused as a whole, not shortened.
        FilterCriterion second;
        Reason reason;
    } cases[] = {
        {{"E", "NOME\" = NOME OR \"NOME", "IGUAL", "a", ""}, Reason::UnknownField},
        {{"E", "SENHA", "IGUAL", "a", ""}, Reason::UnknownField},
        {{"E", "NOME", "LIKE", "a", ""}, Reason::UnknownOperator},
        {{"E", "NOME", "IGUAL 1 OR", "a", ""}, Reason::UnknownOperator},
        {{"OR 1=1 OR", "NOME", "IGUAL", "a", ""}, Reason::UnknownConnector},
        {{"", "NOME", "IGUAL", "a", ""}, Reason::UnknownConnector},
        {{"E", "QUANTIDADE", "IGUAL", "1) OR (1=1", ""}, Reason::InvalidNumber},
        {{"E", "QUANTIDADE", "ENTRE", "1", ""}, Reason::InvalidNumber},
        {{"E", "ID_LINHA", "DENTRO", "1, 2) OR (1=1", ""}, Reason::InvalidNumber},
        {{"E", "DATA_PROGRAMACAO", "MENOR", "31/02/2024", ""}, Reason::InvalidDate},
    };
    // Valid in itself, with an empty connector, so the reason caught can only come from the second
    // criterion.
    const FilterCriterion first{"", "NOME", "IGUAL", "a", ""};
    for (const auto& c : cases) {
        EXPECT_EQ(refusalOf([&] { filterStatement(listStatement, {first, c.second}, filterFields); }), c.reason)
            << c.second.connector.toStdString() << " " << c.second.field.toStdString() << " "
            << c.second.op.toStdString() << " " << c.second.value1.toStdString();
    }
}

// Rewritten statements run against the server: hostile values only ever match
// rows holding that very text, and the table survives.
class RewritingOnServer : public ::testing::Test {
protected:
    // Runs before each test, giving it a new session and table. The fixture's database starts
    // empty, so the create cannot meet an existing table.
    void SetUp() override
    {
        session = Session::adopt(database.connection());
        session->execute(
            "CREATE TABLE pessoa (id integer, \"nome \"\"curto\"\"\" text, peso numeric, nascimento timestamp(0))");
        // The names hold characters with a meaning in SQL: a quote, a backslash, dollar quotes and
        // the end of a comment. Row 4 has no birth date, for the null cases, and row 2 falls
        // exactly on midnight, for the range limits.
        session->execute(
            "INSERT INTO pessoa VALUES"
            " (1, 'O''Brien', 1234.5, '2024-03-01 08:00'),"
            " (2, 'a\\b', 0.1, '2024-03-02 00:00'),"
            " (3, '$$x$$', 10, '2024-02-28 23:59'),"
            " (4, 'fim */ comentario', 20, NULL),"
            " (5, 'Maria', 30, '2024-03-05 00:00')");
    }

    // Runs the lines as one statement with the values bound by name and returns the ids in the
    // order the server gave them, so comparing the list checks ordering too. The column is found
    // by name, not by position.
    QList<int> ids(const QStringList& lines, const QVariantMap& parameters)
    {
        const Result result = session->executeNamed(lines.join(u'\n'), parameters);
        QList<int> found;
        for (int row = 0; row < result.rowCount(); ++row)
            found << result.value(row, result.columnIndex("id")).toInt();
        return found;
    }

    void expectTableIntact()
    {
        // A dropped table would make this query raise, and a deleted or added row would change the
        // count.
        EXPECT_EQ(session->execute("SELECT count(*) FROM pessoa").value(0, 0).toInt(), 5);
    }

    // Declared before the session that borrows its connection, so it is destroyed after it.
    pcp::test::TestDatabase database{pcp::test::TestDatabase::Contents::Empty};
    std::unique_ptr<Session> session;
    // Names are spelled as the server stores them, in lower case, because the rewriters quote them
    // and quoted names are matched exactly.
    const QList<ColumnDescription> columns{
        {"id", FieldType::Integer},
        {"nome \"curto\"", FieldType::Text},
        {"peso", FieldType::Numeric},
        {"nascimento", FieldType::DateTime},
    };
    // Includes the ordering by id, so the expected lists below can be written in ascending order.
    const QStringList list{"SELECT * FROM pessoa", where, orderBy, "ORDER BY id"};
};

TEST_F(RewritingOnServer, FilterValuesMatchOnlyTheirOwnText)
{
    const QString name = "nome \"curto\"";
    const struct {
        FilterCriterion criterion;
        // DENTRO splits its value at commas and binds the pieces separately, so "Maria,O'Brien"
        // finds rows 1 and 5. ENTRE includes both ends: row 2, at midnight on 02/03/2024, is the
        // upper limit itself and is found.
        QList<int> expected;
    } cases[] = {
        {{"", name, "IGUAL", "1) OR (1=1", ""}, {}},
        {{"", name, "IGUAL", "'; DROP TABLE pessoa; --", ""}, {}},
        {{"", name, "IGUAL", "O'Brien", ""}, {1}},
        {{"", name, "IGUAL", "a\\b", ""}, {2}},
        {{"", name, "IGUAL", "$$x$$", ""}, {3}},
        {{"", name, "CONTENDO", "*/", ""}, {4}},
        {{"", name, "DENTRO", "Maria,O'Brien", ""}, {1, 5}},
        {{"", "peso", "IGUAL", "0,1", ""}, {2}},
        {{"", "peso", "MAIOR IGUAL", "1.234,5", ""}, {1}},
        {{"", "id", "DENTRO", "3, 5", ""}, {3, 5}},
        {{"", "nascimento", "ENTRE", "01/03/2024", "02/03/2024"}, {1, 2}},
        {{"", "nascimento", "NULO", "", ""}, {4}},
    };
    for (const auto& c : cases) {
        const FilteredStatement filtered = filterStatement(list, {c.criterion}, columns);
        // With a single criterion, the added AND 1 = 0 leaves no row. The query still has to parse
        // and take its parameters, so a wrong cast or name shows up here.
        EXPECT_EQ(ids(filtered.trialLines, filtered.parameters), QList<int>{}) << c.criterion.value1.toStdString();
        EXPECT_EQ(ids(filtered.lines, filtered.parameters), c.expected) << c.criterion.value1.toStdString();
    }
    expectTableIntact();
}

TEST_F(RewritingOnServer, LookupSearchMatchesOnlyTheTypedText)
{
    // Only the first line of the list is passed on, so the markers in the result are those
    // lookupStatement writes around the subquery.
    const QStringList opened = lookupStatement(list.first(1), "id");
    const struct {
        QString column;
        QString op;
        CaseMode mode;
        QString typed;
        // Upper mode turns "o'b" into "O'B%" and matches upper(name) of row 1, whereas AsTyped
        // finds nothing because the stored name begins with a capital O. Row 4 stays out of the
        // search before 01/03/2024: a comparison with NULL is not true.
        QList<int> expected;
    } cases[] = {
        {"nome \"curto\"", "=", CaseMode::Upper, "1') OR ('1'='1", {}},
        {"nome \"curto\"", "Contendo", CaseMode::Upper, "'; DROP TABLE pessoa; --", {}},
        {"nome \"curto\"", "Iniciado", CaseMode::Upper, "o'b", {1}},
        {"nome \"curto\"", "Iniciado", CaseMode::AsTyped, "o'b", {}},
        {"nome \"curto\"", "=", CaseMode::Lower, "A\\B", {2}},
        {"nome \"curto\"", "Finalizado", CaseMode::AsTyped, "x$$", {3}},
        {"id", "Contendo", CaseMode::Upper, "3", {3}},
        {"id", ">=", CaseMode::Upper, "4", {4, 5}},
        {"peso", "=", CaseMode::Upper, "0,1", {2}},
        {"nascimento", "<", CaseMode::Upper, "01/03/2024", {3}},
        {"nascimento", "Iniciado", CaseMode::Upper, "01/03/2024 08", {1}},
    };
    for (const auto& c : cases) {
        // Each search starts from the same opened lines, so no condition carries over from the
        // previous case.
        const RewrittenStatement searched = searchLookup(opened, columns, c.column, c.op, c.mode, c.typed);
        EXPECT_EQ(ids(searched.lines, searched.parameters), c.expected)
            << c.column.toStdString() << " " << c.op.toStdString() << " " << c.typed.toStdString();
    }
    expectTableIntact();
}

TEST_F(RewritingOnServer, TitleOrderingRunsByTheClickedField)
{
    const QStringList byWeight =
        orderByTitle(list, "peso", WhereMarkerRule::AddWhenWhereMarkerMissing, SortDirection::Descending);
    // Weights run 1234.5, 30, 20, 10 and 0.1. Ordered as text, row 1 would come after rows 5 and
    // 4, so this also shows a numeric ordering.
    EXPECT_EQ(ids(byWeight, {}), (QList<int>{1, 5, 4, 3, 2}));
    // Here the point is that the quoted name is accepted. Only the row count is compared, as the
    // order of such names depends on the database's collation.
    const QStringList byQuotedName = orderByTitle(list, "nome \"curto\"", WhereMarkerRule::AddWhenWhereMarkerMissing);
    EXPECT_EQ(ids(byQuotedName, {}).size(), 5);
}

} // namespace
