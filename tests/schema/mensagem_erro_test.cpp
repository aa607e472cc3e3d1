/*
 * Checks that pkg_erro.mensagem_erro turns PostgreSQL error texts into sentences for the user.
 * Each test provokes a real error, takes its text either from DatabaseError or straight from
 * libpq, and passes it back to the function. Constraint violations must be reworded, while
 * messages raised by the application's own code must come out as they were. The function receives
 * nothing but the text, so the names it reports have to be found there.
 */
#include "db/database_error.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::DatabaseError;
using pcp::db::Session;

namespace {

class MensagemErroTest : public ::testing::Test {
protected:
    // The members are initialised before the constructor body runs, so the session is already open
    // here.
    MensagemErroTest()
    {
        for (const char* statement : {
                 "INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')",
                 "INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
                 " VALUES (10, 1, 'Desossa', 'D')",
                 "INSERT INTO valto_pcp.familia (id_familia, codigo_familia, descricao) VALUES (1, 'BOV', 'Bovinos')",
                 "INSERT INTO valto_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, '100', 'Picanha')",
                 "INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao) VALUES (500, 1, 10)",
                 "INSERT INTO valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto)"
                 " VALUES (500, 1, 1)"})
            session->execute(QString::fromUtf8(statement));
    }

    // The message the client receives for a failing statement.
    QString failureOf(const QString& sql)
    {
        // Runs outside a transaction, so a failed statement undoes itself and leaves the session
        // usable for the next one. If nothing fails, the empty return value comes with a recorded
        // failure.
        try {
            session->execute(sql);
        } catch (const DatabaseError& error) {
            return error.message();
        }
        ADD_FAILURE() << "no error from " << sql.toStdString();
        return {};
    }

    QString mensagemErro(const QString& error)
    {
        // Binding the text as a parameter lets quotes and line breaks in it through untouched.
        return session->execute(QStringLiteral("SELECT pkg_erro.mensagem_erro($1)"), {error}).value(0, 0).toString();
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(MensagemErroTest, ConstraintViolationsBecomeSentences)
{
    const struct {
        const char* statement;
        const char* expected;
    } cases[] = {
        {"DELETE FROM valto_pcp.tabela_pcp WHERE id_tabela_pcp = 500",
         "A Ordem de Produção possui produtos a produzir e não pode ser excluída."},
        {"DELETE FROM valto_pcp.linha_producao WHERE id_linha_producao = 10",
         "O registro não pode ser excluído nem alterado porque existem registros vinculados a ele em tabela_pcp"
         " (tabela_pcp_id_linha_producao_fkey)."},
        {"INSERT INTO valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto) VALUES (999, 1, 1)",
         "O registro relacionado informado em item_tabela_pcp não está cadastrado (item_tabela_pcp_tabela_pcp_fk)."},
        {"INSERT INTO valto_pcp.familia (id_familia, codigo_familia, descricao) VALUES (2, 'BOV', 'Outra')",
         "Registro duplicado: já existe um registro com estes dados (familia_codigo_familia_key)."},
        {"INSERT INTO valto_pcp.familia (id_familia, codigo_familia) VALUES (3, 'SUI')",
         "É obrigatório informar o campo DESCRICAO (familia)."},
        {"UPDATE valto_pcp.tabela_pcp SET situacao = 'Z' WHERE id_tabela_pcp = 500",
         "Valor não permitido em tabela_pcp (tabela_pcp_situacao_check)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(mensagemErro(failureOf(QString::fromUtf8(c.statement))), QString::fromUtf8(c.expected));
    }
    // The item from the setup is still there and the one for order 999 was not added, so the
    // statements failed without effect.
    EXPECT_EQ(session->execute(QStringLiteral("SELECT count(*) FROM valto_pcp.item_tabela_pcp")).value(0, 0).toInt(), 1);
}

TEST_F(MensagemErroTest, OwnMessagesPassThroughUnchangedAlsoFromTheFullClientText)
{
    const QString raised = QStringLiteral("ATENÇÃO: A linha de produção informada está desativada !\nVerifique.");
    // The doubled backslash leaves \n in the SQL, which the E'' literal turns into a line break.
    // The raised message then equals the two-line text above.
    const QString block = QStringLiteral("DO $$ BEGIN RAISE EXCEPTION '%' , E'ATENÇÃO: A linha de produção informada"
                                         " está desativada !\\nVerifique.'; END $$");
    EXPECT_EQ(mensagemErro(failureOf(block)), raised);

    // Goes past Session to libpq to get the whole client text, with the severity in front and the
    // context behind. The temporary UTF-8 buffer lives until the end of this statement, long
    // enough for the call.
    PGresult* result = PQexec(session->handle(), block.toUtf8().constData());
    // The text belongs to the result, so it is copied before PQclear frees it.
    const QString fullText = QString::fromUtf8(PQresultErrorMessage(result));
    PQclear(result);
    // These two checks stop the test if the text lacks the parts to be stripped, for example
    // because the server's messages are in another language. The second line, "Verifique.", must
    // survive while the context after it goes.
    ASSERT_TRUE(fullText.startsWith(QStringLiteral("ERROR:"))) << fullText.toStdString();
    ASSERT_TRUE(fullText.contains(QStringLiteral("CONTEXT:"))) << fullText.toStdString();
    EXPECT_EQ(mensagemErro(fullText), raised);
}

TEST_F(MensagemErroTest, TheFullClientTextOfAViolationGivesTheSameSentence)
{
    // The item of order 500 blocks the delete, as in the first case of the table above, but here
    // the text also carries the detail line.
    PGresult* result = PQexec(session->handle(), "DELETE FROM valto_pcp.tabela_pcp WHERE id_tabela_pcp = 500");
    const QString fullText = QString::fromUtf8(PQresultErrorMessage(result));
    PQclear(result);
    // Without a detail line this would repeat the earlier check, so the test ends here if it is
    // absent.
    ASSERT_TRUE(fullText.contains(QStringLiteral("DETAIL:"))) << fullText.toStdString();
    EXPECT_EQ(mensagemErro(fullText), QStringLiteral("A Ordem de Produção possui produtos a produzir e não pode ser excluída."));
}

} // namespace
