/*
 * Checks how a named integration resource is found in the configuration tables and how its stored
 * routine is run. A resource belongs to an endpoint, and it counts only when that endpoint has a
 * URL. The fixture creates routines that log their arguments to a table, so a test can tell from
 * the log what ran and with which values. Refusals and routine errors reach the user as message
 * boxes, which the scripted service records.
 */
#include "module/TDataModule_Library.h"
#include "module/integration_resources.h"

#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace pcp::module;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Each test starts with three endpoints and no resources; tests add those with configure and then
// call the functions under test.
class IntegrationResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        dataModule.bindHostSession(db.connection());
        // Endpoints 1 and 3 both have Protheus in their names, but only 1 has a URL. Endpoint 2
        // has a URL and another name.
        check.exec(QStringLiteral(
            "insert into valto_mat.integracao_api (id_integracao_api, nome, url) values"
            " (1, 'Console Protheus', 'https://erp.example/api'), (2, 'Webhook PCP', 'https://hook.example'),"
            " (3, 'Protheus antigo', null)"));
        check.exec(QStringLiteral("create table valto_mat.chamada (argumentos text)"));
        // The log entry joins the arguments with a bar, for example "7|U" for key 7 and an update.
        check.exec(QStringLiteral(
            "create procedure valto_mat.prc_desossa(p_chave text, p_operacao text) language sql"
            " as $$ insert into valto_mat.chamada values (concat_ws('|', p_chave, p_operacao)) $$"));
        // A function with three arguments beside a procedure with two: PostgreSQL runs one by
        // SELECT and the other by CALL, so both forms and both argument counts get exercised.
        check.exec(QStringLiteral(
            "create function valto_mat.fnc_reclassificacao(p_chave text, p_operacao text, p_extra text) returns void"
            " language sql as $$ insert into valto_mat.chamada values (concat_ws('|', p_chave, p_operacao, p_extra)) $$"));
        // Raises an error containing the key, to show what the user sees when a routine fails.
        check.exec(QStringLiteral(
            "create procedure valto_mat.prc_falha(p_chave text, p_operacao text) language plpgsql"
            " as $$ begin raise exception 'Produto % sem cadastro no ERP', p_chave; end $$"));
        // The SQL hidden in some names and arguments below tries to drop this table. Counting its
        // rows at the end proves that it still exists.
        check.exec(QStringLiteral("create table valto_mat.vitima (id integer)"));
    }

    // Adds a resource under the next free id, starting at 1. A null procedure is stored as SQL
    // null, and quotes are doubled so that odd names arrive in the table unchanged.
    void configure(const QString& resource, const QString& procedure, int api = 1)
    {
        // The last two values are filled in by a single arg call, so a percent sign inside either
        // is not mistaken for another placeholder.
        check.exec(QStringLiteral("insert into valto_mat.integracao_recurso"
                                  " (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
                                  " values ((select coalesce(max(id_integracao_recurso), 0) + 1"
                                  "          from valto_mat.integracao_recurso), %1, '%2', %3)")
                       .arg(api)
                       .arg(resource, procedure.isNull() ? QStringLiteral("null")
                                                          : QStringLiteral("'%1'").arg(QString(procedure).replace(
                                                                QStringLiteral("'"), QStringLiteral("''")))));
    }

    // The logged calls joined by semicolons. With no rows string_agg gives null, which the tests
    // expect as an empty string.
    QString calls() const
    {
        return check.scalar(QStringLiteral("select string_agg(argumentos, ';') from valto_mat.chamada"));
    }

    pcp::test::TestDatabase db;
    pcp::test::CheckConnection check{db};
    TDataModule_Library dataModule{QString()};
    // Present in each fixture so that boxes are recorded and no real dialog waits for a click.
    ScriptedMessageService messages;
};

} // namespace

TEST(IntegrationResourceName, EnumeratorWithoutItsPrefix)
{
    EXPECT_EQ(integrationResourceName(riGRUPO), QStringLiteral("GRUPO"));
    EXPECT_EQ(integrationResourceName(riDESOSSA), QStringLiteral("DESOSSA"));
    EXPECT_EQ(integrationResourceName(riRECLASSIFICACAO), QStringLiteral("RECLASSIFICACAO"));
    EXPECT_EQ(integrationResourceName(riRECEPCAOPRODUTO), QStringLiteral("RECEPCAOPRODUTO"));
}

TEST_F(IntegrationResources, ProtheusActiveOnlyWithAUrl)
{
    EXPECT_TRUE(IntegracaoProtheusAtiva());
    // Takes the URL from endpoint 1, leaving endpoint 3 as the only Protheus one.
    check.exec(QStringLiteral("update valto_mat.integracao_api set url = null where id_integracao_api = 1"));
    EXPECT_FALSE(IntegracaoProtheusAtiva()) << "only the endpoint without a URL is left";
}

TEST_F(IntegrationResources, ResourceExistsByNameOnAnEndpointWithAUrl)
{
    configure(QStringLiteral("DESOSSA"), QStringLiteral("valto_mat.prc_desossa"));
    configure(QStringLiteral("ABATE"), QStringLiteral("valto_mat.prc_abate"), 3);
    // Stored in lower case and without a procedure: looking for PEDIDO must still find it, because
    // existence does not depend on the procedure.
    configure(QStringLiteral("pedido"), QString(), 2);
    // The endpoint matches on part of its name, so "Console" finds "Console Protheus" and an empty
    // text fits too, while "%" is taken literally and finds nothing. The resource needs its whole
    // name, so "DESOSS" fails. Case is ignored in both.
    const struct {
        const char* api;
        const char* resource;
        bool exists;
    } cases[] = {
        {"PROTHEUS", "DESOSSA", true},   {"protheus", "desossa", true}, {"Console", "Desossa", true},
        {"PROTHEUS", "ABATE", false},    {"WEBHOOK", "PEDIDO", true},   {"WEBHOOK", "DESOSSA", false},
        {"%", "DESOSSA", false},         {"", "DESOSSA", true},         {"PROTHEUS", "DESOSS", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecursoIntegracaoExiste(QString::fromLatin1(c.api), QString::fromLatin1(c.resource)), c.exists)
            << c.api << " / " << c.resource;
    }
}

TEST_F(IntegrationResources, ProcedureRunsWithBoundArguments)
{
    // The surrounding spaces and capitals must not prevent the match with prc_desossa.
    configure(QStringLiteral("DESOSSA"), QStringLiteral(" valto_mat.PRC_DESOSSA "));
    configure(QStringLiteral("RECLASSIFICACAO"), QStringLiteral("valto_mat.fnc_reclassificacao"));

    // The key contains a quote and a DROP statement. Bound as a parameter it is only data, and it
    // has to appear in the log letter for letter.
    EXPECT_TRUE(ExecutaRecursoIntegracao(riDESOSSA, QStringLiteral("OP 1'); drop table valto_mat.vitima; --"),
                                         IntegrationOperation::Insert));
    // This procedure takes two arguments, so the extra one is dropped and the log shows just
    // "7|U".
    EXPECT_TRUE(ExecutaRecursoIntegracao(riDESOSSA, QStringLiteral("7"), IntegrationOperation::Update,
                                         QStringLiteral("ignored")));
    // The function has a third parameter, so here the extra text is passed on, apostrophe
    // included.
    EXPECT_TRUE(ExecutaRecursoIntegracao(riRECLASSIFICACAO, QStringLiteral("8"), IntegrationOperation::Delete,
                                         QStringLiteral("d'água")));

    EXPECT_EQ(calls(), QStringLiteral("OP 1'); drop table valto_mat.vitima; --|I;7|U;8|D|d'água"));
    EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto_mat.vitima")), QStringLiteral("0"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(IntegrationResources, MissingResourceOrNameOfNoRoutineIsRefusedAndNothingRuns)
{
    configure(QStringLiteral("ABATE"), QStringLiteral("valto_mat.prc_desossa"), 3);     // endpoint without URL
    configure(QStringLiteral("QUARTEIO"), QStringLiteral("valto_mat.prc_desossa"), 2);  // not a Protheus endpoint
    // From here on the resource is found but its procedure name fits no routine that can be run:
    // SQL appended to a name, an unknown name, no name, an aggregate and a name of three parts.
    configure(QStringLiteral("GRUPO"), QStringLiteral("x; drop table valto_mat.vitima"));
    configure(QStringLiteral("FAMILIA"), QStringLiteral("valto_mat.prc_desossa('1','I'); drop table valto_mat.vitima; call valto_mat.prc_desossa"));
    configure(QStringLiteral("PRODUTO"), QStringLiteral("valto_mat.prc_inexistente"));
    configure(QStringLiteral("INVENTARIO"), QString());
    configure(QStringLiteral("REPROCESSO"), QStringLiteral("pg_catalog.sum"));
    configure(QStringLiteral("ROMANEIOEXPEDICAO"), QStringLiteral("a.b.c"));

    // The first message is for a resource that is not found on a usable endpoint, the second for
    // one that is found but names no callable routine. Both are compared literally.
    const QString notFound = QStringLiteral("Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.");
    const QString refused = QStringLiteral(
        "Procedimento (%1) do recurso (%2) não existe no banco de dados. Por favor verifique o Console de Integração.");
    const struct {
        TRecursoIntegracaoProtheus resource;
        QString message;
    } cases[] = {
        {riABATE, notFound.arg(QStringLiteral("ABATE"))},
        {riQUARTEIO, notFound.arg(QStringLiteral("QUARTEIO"))},
        {riDEVOLUCAOFISICA, notFound.arg(QStringLiteral("DEVOLUCAOFISICA"))},
        {riGRUPO, refused.arg(QStringLiteral("x; drop table valto_mat.vitima"), QStringLiteral("GRUPO"))},
        {riFAMILIA, refused.arg(QStringLiteral("valto_mat.prc_desossa('1','I'); drop table valto_mat.vitima; call "
                                               "valto_mat.prc_desossa"),
                                QStringLiteral("FAMILIA"))},
        {riPRODUTO, refused.arg(QStringLiteral("valto_mat.prc_inexistente"), QStringLiteral("PRODUTO"))},
        {riINVENTARIO, refused.arg(QString(), QStringLiteral("INVENTARIO"))},
        {riREPROCESSO, refused.arg(QStringLiteral("pg_catalog.sum"), QStringLiteral("REPROCESSO"))},
        {riROMANEIOEXPEDICAO, refused.arg(QStringLiteral("a.b.c"), QStringLiteral("ROMANEIOEXPEDICAO"))},
    };
    for (const auto& c : cases) {
        // The boxes pile up over the cases, so each case is measured from the count before it and
        // must add exactly one.
        const qsizetype before = messages.shown().size();
        EXPECT_FALSE(ExecutaRecursoIntegracao(c.resource, QStringLiteral("1"), IntegrationOperation::Insert))
            << c.message.toStdString();
        // An assertion that stops the test, because last() below needs a box to exist.
        ASSERT_EQ(messages.shown().size(), before + 1);
        EXPECT_EQ(messages.shown().last().kind, BoxKind::Information);
        EXPECT_EQ(messages.shown().last().text, c.message);
    }
    // The names built around prc_desossa would have logged a call if any part of them had been
    // run.
    EXPECT_EQ(calls(), QString());
    EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto_mat.vitima")), QStringLiteral("0"));
}

TEST_F(IntegrationResources, FailureOfTheRoutineIsShownAndLeavesTheCallersTransactionUsable)
{
    configure(QStringLiteral("PRODUTO"), QStringLiteral("valto_mat.prc_falha"));
    auto& session = dataModule.Database1();
    session.startTransaction();
    // Work of the caller that is still uncommitted when the routine fails.
    session.execute(QStringLiteral("insert into valto_mat.chamada values ('antes')"));

    EXPECT_FALSE(ExecutaRecursoIntegracao(riPRODUTO, QStringLiteral("77"), IntegrationOperation::Update));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, BoxKind::Information);
    // Only the text raised by the routine is shown, with the key 77 filled in and no server prefix
    // around it.
    EXPECT_EQ(messages.shown().first().text, QStringLiteral("Produto 77 sem cadastro no ERP"));

    // PostgreSQL would refuse this statement if the routine's error had aborted the transaction.
    // Both rows appearing after the commit shows that the earlier work was kept too.
    session.execute(QStringLiteral("insert into valto_mat.chamada values ('depois')"));
    session.commit();
    EXPECT_EQ(calls(), QStringLiteral("antes;depois"));
}
