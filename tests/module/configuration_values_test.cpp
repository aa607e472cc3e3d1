/*
 * Checks how settings are looked up by column name in config_valto and how a layout's active flag
 * is read. The column name arrives as text, so much of the work lies in showing that names outside
 * the table are refused with an error and are not run as SQL.
 */
#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"

#include "db/database_error.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace pcp::module;

namespace {

class ConfigurationValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        dataModule.bindHostSession(db.connection());
    }

    pcp::test::TestDatabase db;
    pcp::test::CheckConnection check{db};
    TDataModule_Library dataModule{QString()};
};

} // namespace

TEST_F(ConfigurationValues, SettingByColumnNameInAnyCaseNullWhenTableEmpty)
{
    EXPECT_TRUE(ValorConfiguracao(QStringLiteral("ativa_log_auditoria")).isNull());

    check.exec(QStringLiteral("insert into valto.config_valto (versao_controle_estoque, ativa_log_auditoria) values (2, 0)"));
    const struct {
        const char* column;
        QVariant value;
    } cases[] = {
        {"versao_controle_estoque", 2},
        {"VERSAO_CONTROLE_ESTOQUE", 2},
        {" ativa_log_auditoria ", 0},
        {"pcp_centralizado", QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant value = ValorConfiguracao(QString::fromLatin1(c.column));
        // toInt() gives 0 for a null value as well, so nullness is compared separately. It is what
        // tells ativa_log_auditoria, stored as 0, from pcp_centralizado, which was not set.
        EXPECT_EQ(value.isNull(), c.value.isNull()) << c.column;
        EXPECT_EQ(value.toInt(), c.value.toInt()) << c.column;
    }
}

TEST_F(ConfigurationValues, OnlyColumnsOfTheTableAreRead)
{
    check.exec(QStringLiteral("insert into valto.config_valto (ativa_log_auditoria) values (1)"));
    check.exec(QStringLiteral("create table valto.vitima (id integer)"));
    // Several of these would be valid in a select list: a constant, an expression, a quoted name,
    // and ctid, a system column that PostgreSQL adds to tables.
    const char* refused[] = {
        "ativa_log_auditoria from valto.config_valto; drop table valto.vitima; select 1",
        "1",
        "ativa_log_auditoria + 1",
        "\"ativa_log_auditoria\"",
        "current_user",
        "ctid",
        "",
    };
    for (const char* column : refused) {
        try {
            ValorConfiguracao(QString::fromLatin1(column));
            // Reached when no exception was thrown, that is, when the name was accepted.
            ADD_FAILURE() << "accepted: " << column;
        } catch (const pcp::db::DatabaseError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Configuração %1 não existe em VALTO.CONFIG_VALTO!")
                                           .arg(QString::fromLatin1(column)));
        }
    }
    // The count itself would fail if the table had been dropped.
    EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto.vitima")), QStringLiteral("0"));
}

TEST_F(ConfigurationValues, LayoutActiveFlagZeroWhenMissing)
{
    check.exec(QStringLiteral("insert into valto_ven.layout_exp (id_layout_exp, descricao, ativo)"
                              " values (7, 'Etiqueta caixa', 1), (8, 'Etiqueta antiga', 0)"));
    EXPECT_EQ(LayoutExportacaoAtivo(7), 1);
    EXPECT_EQ(LayoutExportacaoAtivo(8), 0);
    // Layout 9 doesn't exist and gives the same 0 as the inactive layout 8, so callers can't tell
    // the two apart.
    EXPECT_EQ(LayoutExportacaoAtivo(9), 0);
}
