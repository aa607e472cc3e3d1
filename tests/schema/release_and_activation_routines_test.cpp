/*
 * Drives the database routines that start and stop an order's entry and exit sides, list the open
 * orders holding back another one's exit, and copy a receiving's sanitary certificate, then
 * compares what they return or leave in the tables. The fixture seeds one company and two lines
 * that the tests' rows refer to. In the first test the steps work on one order, so each starts
 * from the state the previous one left and their sequence matters.
 */
#include "db/database_error.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

class ReleaseAndActivationRoutines : public ::testing::Test {
protected:
    ReleaseAndActivationRoutines()
    {
        run("INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')");
        run("INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
            " (10, 1, 'Linha', 'I'), (20, 1, 'Outra', 'I')");
    }

    void run(const char* sql) { session->execute(QString::fromUtf8(sql)); }
    QString value(const char* sql) { return session->execute(QString::fromUtf8(sql)).value(0, 0).toString(); }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(ReleaseAndActivationRoutines, StartingAndStoppingSidesOpensAndClosesPeriods)
{
    run("INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (1, 1)");
    // A call flips the side it names, and the resulting pair gives the next period: 10 opens E, 11
    // opens A, 01 opens S. Each change also closes the period before it, which then loses its "+".
    // With both sides off (00) the stop is kept as P with its reason and already has an end.
    const struct {
        const char* side;
        const char* reason;
        const char* boxes; // ativa_entrada, ativa_saida
        const char* periods; // situation, + while open, (reason)
    } steps[] = {
        {"E", nullptr, "10", "E+"},
        {"S", nullptr, "11", "E A+"},
        {"E", nullptr, "01", "E A S+"},
        {"S", "Parada de Controle", "00", "E A S P(Parada de Controle)"},
        {"S", nullptr, "01", "E A S P(Parada de Controle) S+"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.periods);
        session->execute(QStringLiteral("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(1, $1, $2)"),
                         {step.reason ? QVariant(QString::fromUtf8(step.reason)) : QVariant(),
                          QString::fromLatin1(step.side)});
        EXPECT_EQ(value("SELECT ativa_entrada::text || ativa_saida FROM valto_pcp.tabela_pcp"), QLatin1String(step.boxes));
        // A null reason makes the whole bracketed part null, and coalesce turns that into nothing;
        // without it the entry itself would be null and string_agg would drop the period.
        EXPECT_EQ(value("SELECT string_agg(situacao || CASE WHEN data_fim IS NULL THEN '+' ELSE '' END"
                        " || coalesce('(' || motivo || ')', ''), ' ' ORDER BY id_historico_horas_tabela_pcp)"
                        " FROM valto_pcp.historico_horas_tabela_pcp"),
                  QString::fromUtf8(step.periods));
        // At most one rather than exactly one, because after the fourth step no period is open.
        EXPECT_EQ(value("SELECT count(*) FILTER (WHERE data_fim IS NULL) <= 1"
                        " FROM valto_pcp.historico_horas_tabela_pcp"),
                  QStringLiteral("true"));
    }
    // An unknown side and an order that does not exist must both raise an error instead of doing
    // nothing quietly.
    EXPECT_THROW(run("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(1, null, 'X')"), pcp::db::DatabaseError);
    EXPECT_THROW(run("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(99, null, 'E')"), pcp::db::DatabaseError);
}

TEST_F(ReleaseAndActivationRoutines, OpenOrdersBlockAnExitOnlyWhenEarlierOnTheLineAndStillLeaving)
{
    run("INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
        " ativa_saida, situacao, data_encerramento) VALUES"
        " (1, 1, 10, '2024-05-10', 0, 'A', null),"  // the order asking
        " (2, 1, 10, '2024-05-09', 1, 'A', null),"  // blocks
        " (3, 1, 10, '2024-05-09', 1, 'A', '2024-05-09'),"  // ended
        " (4, 1, 10, '2024-05-09', 0, 'A', null),"  // exit not active
        " (5, 1, 10, '2024-05-11', 1, 'A', null),"  // later
        " (6, 1, 20, '2024-05-09', 1, 'A', null),"  // another line
        " (7, 1, 10, '2024-05-09', 1, 'X', null),"  // cancelled
        " (8, 1, 10, '2024-05-08', 1, 'P', null)");  // blocks
    // The earlier date comes first, so order 8 of 8 May precedes order 2 of 9 May whatever their
    // ids. Order 8 also shows that situation P still blocks while X does not.
    EXPECT_EQ(value("SELECT pkg_tabela_pcp.op_abertas(1, 10)"), QStringLiteral("8, 2"));
    EXPECT_EQ(value("SELECT pkg_tabela_pcp.op_abertas(8, 10)"), QString()) << "empty, not null";
}

TEST_F(ReleaseAndActivationRoutines, TheReceivingCertificateFillsOnlyRawMaterialWithoutOne)
{
    run("INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (1, 1), (2, 1)");
    run("INSERT INTO valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, certificado_sanitario)"
        " VALUES (5, 1, 'CSN-5')");
    // Row 1 is the one to fill. Row 2 keeps its own number, row 3 has no receiving to copy from,
    // and row 4 qualifies but belongs to order 2, which the call does not name.
    run("INSERT INTO valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_recepcao_produto,"
        " numero_certificado) VALUES (1, 1, 1, 5, null), (2, 1, 1, 5, 'PROPRIO'), (3, 1, 1, null, null),"
        " (4, 2, 1, 5, null)");
    run("SELECT pkg_tabela_pcp.atualizar_certificado_recepcao(1)");
    // The hyphen stands for null, which string_agg would otherwise skip, shifting the later rows.
    EXPECT_EQ(value("SELECT string_agg(coalesce(numero_certificado, '-'), ' ' ORDER BY id_ordem_producao)"
                    " FROM valto_pcp.ordem_producao"),
              QStringLiteral("CSN-5 PROPRIO - -"));
}

} // namespace
