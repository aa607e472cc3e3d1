/*
 * Checks the lookups that read one row by its key: the SQL text built by lookupStatement, the
 * single value returned by BuscaValor and the whole record returned by BuscaRegistro. The
 * statement test compares strings and needs no database. The other two run on a fixture that
 * creates a table of three rows over one connection and reads it through another, the one bound to
 * the data module. The lookup calls take no session argument, so the bind in SetUp has to come
 * before the first of them.
 */
#include "module/TDataModule_Library.h"
#include "module/record_lookup.h"

#include "db/database_error.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace pcp::module;
using pcp::db::FieldType;

namespace {

class RecordLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        dataModule.bindHostSession(db.connection());
        check.exec(QStringLiteral("create table valto_pcp.turno_teste (id_turno bigint primary key, codigo text,"
                                  " descricao text, ativo smallint, inicio timestamp(0))"));
        // Row 1 is complete and active, row 2 is inactive without a start time, and row 3 has
        // neither description nor start. The cases below rely on these gaps, so a changed row
        // changes expected values in both fixture tests.
        check.exec(QStringLiteral("insert into valto_pcp.turno_teste values"
                                  " (1, 'M', 'Manhã', 1, '2026-12-15 06:00'), (2, 'T', 'Tarde', 0, null),"
                                  " (3, 'N', null, 1, null)"));
    }

    // Declared before the connection and the data module because both work on it; members are
    // destroyed in reverse order, so the database goes last.
    pcp::test::TestDatabase db;
    pcp::test::CheckConnection check{db};
    TDataModule_Library dataModule{QString()};
};

} // namespace

TEST(LookupStatement, PlainNamesQuotedOtherTextAsWrittenConditionOnALineOfItsOwn)
{
    // A plain name is lowered and quoted part by part, so VALTO_PCP.TABELA_PCP becomes
    // "valto_pcp"."tabela_pcp", while a list with aliases or an expression such as count(*) passes
    // as written. The condition needs its parentheses because AND binds tighter than OR: without
    // them, "a = 1 OR b = 2" would accept any row with b = 2, whatever its key.
    const struct {
        const char* table;
        const char* columns;
        const char* key;
        const char* condition;
        const char* statement;
    } cases[] = {
        {"VALTO_PCP.TABELA_PCP", "DESCRICAO", "ID_TABELA_PCP", "",
         "SELECT \"descricao\" FROM \"valto_pcp\".\"tabela_pcp\" WHERE \"id_tabela_pcp\" = :VALOR"},
        {"valto_pcp.tabela_pcp t, valto_pcp.linha_producao l", "t.id_tabela_pcp, l.descricao", "t.id_tabela_pcp",
         "l.id_linha_producao = t.id_linha_producao",
         "SELECT t.id_tabela_pcp, l.descricao FROM valto_pcp.tabela_pcp t, valto_pcp.linha_producao l"
         " WHERE \"t\".\"id_tabela_pcp\" = :VALOR\nAND (l.id_linha_producao = t.id_linha_producao)"},
        {"valto_pcp.tabela_pcp", "count(*)", "situacao", "a = 1 OR b = 2",
         "SELECT count(*) FROM \"valto_pcp\".\"tabela_pcp\" WHERE \"situacao\" = :VALOR\nAND (a = 1 OR b = 2)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookupStatement(QString::fromUtf8(c.table), QString::fromUtf8(c.columns), QString::fromUtf8(c.key),
                                  QString::fromUtf8(c.condition)),
                  QString::fromUtf8(c.statement));
    }
}

TEST_F(RecordLookup, ValueOfTheMatchingRowNullWhenNoneMatches)
{
    const QString table = QStringLiteral("VALTO_PCP.TURNO_TESTE");
    const struct {
        const char* column;
        const char* key;
        // A variant, so that whole numbers, text and the 2.0 that has to find the bigint key 2 go
        // through the same argument.
        QVariant keyValue;
        const char* condition;
        // An invalid variant means null. It is expected when no row matches (key 4) and also when
        // the matching row holds null (key 3), so a caller cannot tell these two apart by the
        // value.
        QVariant expected;
    } cases[] = {
        {"DESCRICAO", "ID_TURNO", 1, "", QStringLiteral("Manhã")},
        {"descricao", "codigo", QStringLiteral("T"), "", QStringLiteral("Tarde")},
        {"descricao", "id_turno", 4, "", QVariant()},
        {"descricao", "id_turno", 3, "", QVariant()},
        {"descricao", "id_turno", 2.0, "ativo = 0", QStringLiteral("Tarde")},
        {"descricao", "id_turno", 2, "ativo = 1", QVariant()},
        // The condition stays in its parentheses: its OR cannot widen the key's match.
        {"descricao", "id_turno", 4, "ativo = 1 OR codigo = 'M'", QVariant()},
        // The key is bound, whatever it holds.
        {"descricao", "codigo", QStringLiteral("X' OR 'a' = 'a"), "", QVariant()},
        {"coalesce(descricao, '-')", "id_turno", 3, "", QStringLiteral("-")},
    };
    for (const auto& c : cases) {
        const QVariant value = BuscaValor(table, QString::fromUtf8(c.column), QString::fromUtf8(c.key), c.keyValue,
                                          QString::fromUtf8(c.condition));
        // Compared on its own because a null variant also gives an empty string, and the text
        // check alone would take one for the other.
        EXPECT_EQ(value.isNull(), c.expected.isNull()) << c.column << " " << c.key << " " << c.condition;
        EXPECT_EQ(value.toString(), c.expected.toString()) << c.column << " " << c.key << " " << c.condition;
    }
}

TEST_F(RecordLookup, RecordCarriesEveryColumnWithItsKindAndItsValueAsTextNothingWhenNoneMatches)
{
    // The columns keep the order of this list, and the last one is an expression with an alias,
    // found later as fator.
    const auto found = BuscaRegistro(QStringLiteral("valto_pcp.turno_teste"),
                                     QStringLiteral("id_turno, descricao, ativo, inicio, codigo, 2.5 fator"),
                                     QStringLiteral("id_turno"), 1, QStringLiteral("ativo = 1"));
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->columns.size(), 6u);
    EXPECT_EQ(found->columns[0].name, QStringLiteral("id_turno"));
    EXPECT_EQ(found->columns[0].type, FieldType::Integer);
    EXPECT_EQ(found->column(QStringLiteral("inicio")).type, FieldType::DateTime);
    // Values come as display text: the timestamp 2026-12-15 06:00 as 15/12/2026 06:00:00 and 2.5
    // with a decimal comma. ID_TURNO finds id_turno, so a column is found whatever the case of its
    // name.
    const struct {
        const char* column;
        const char* text;
    } texts[] = {{"ID_TURNO", "1"}, {"descricao", "Manhã"}, {"inicio", "15/12/2026 06:00:00"}, {"fator", "2,5"}};
    for (const auto& t : texts)
        EXPECT_EQ(found->column(QString::fromLatin1(t.column)).value, QString::fromUtf8(t.text)) << t.column;
    // Asking for a column that was not selected throws; it does not give an empty value.
    EXPECT_THROW(found->column(QStringLiteral("fim")), pcp::db::DatabaseError);

    // Row 3 exists, so there is a record, and its nulls read as empty text.
    const auto withNull = BuscaRegistro(QStringLiteral("valto_pcp.turno_teste"), QStringLiteral("*"),
                                        QStringLiteral("id_turno"), 3);
    ASSERT_TRUE(withNull.has_value());
    EXPECT_EQ(withNull->column(QStringLiteral("descricao")).value, QString(""));
    EXPECT_EQ(withNull->column(QStringLiteral("inicio")).value, QString(""));

    // Row 1 has ativo 1, so the extra condition leaves no row and the optional stays empty.
    EXPECT_FALSE(BuscaRegistro(QStringLiteral("valto_pcp.turno_teste"), QStringLiteral("*"), QStringLiteral("id_turno"),
                               1, QStringLiteral("ativo = 0"))
                     .has_value());
}
