/*
 * Checks the two functions that sum up an order's activity history: a situation text and the code
 * of the last period. Each case lists periods, which the test inserts for order 1 one hour apart
 * before asking for both values in one query. An order without periods is scheduled, one whose
 * last period is open has started, and one whose last period is closed is finished.
 */
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

// Activity periods of an order, oldest first: situation and whether the
// period is still open.
struct Period {
    char situacao;
    // An open period is stored with NULL as its end and its end user.
    bool open;
};

struct ActivityCase {
    // Becomes part of the test's name, so it must be unique and use letters and digits alone.
    const char* name;
    std::vector<Period> periods;
    const char* situacaoTabelaPcp;
    const char* situacaoHistorico; // empty for NULL
};

// gtest finds this by argument-dependent lookup and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const ActivityCase& activity, std::ostream* out)
{
    *out << activity.name;
}

class OrderActivityTest : public ::testing::TestWithParam<ActivityCase> {
protected:
    // Order 2 gets an open period in 2030, later than the 2024 periods of order 1. If the
    // functions ignored the order id, even the case without periods would give S.
    OrderActivityTest()
    {
        for (const char* statement : {
                 "INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')",
                 "INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (1, 1), (2, 1)",
                 // The other order's history must not count.
                 "INSERT INTO valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)"
                 " VALUES (2, 'S', '2030-01-01')"})
            session->execute(QString::fromUtf8(statement));
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_P(OrderActivityTest, SituationTextAndLastHistoryCode)
{
    // Counts up so that later periods in the list start later: the first runs from 1:00 to 1:30,
    // the second starts at 2:00. All fall on one day, so a case can have at most 23.
    int hour = 0;
    for (const Period& period : GetParam().periods) {
        ++hour;
        // An empty QVariant is bound as NULL, which is what marks the period as open.
        session->execute(QStringLiteral("INSERT INTO valto_pcp.historico_horas_tabela_pcp"
                                        " (id_tabela_pcp, situacao, data_inicio, data_fim, usuario_fim)"
                                        " VALUES (1, $1, $2::timestamp, $3::timestamp, $4)"),
                         {QString(QLatin1Char(period.situacao)),
                          QStringLiteral("2024-05-10 %1:00:00").arg(hour),
                          period.open ? QVariant() : QVariant(QStringLiteral("2024-05-10 %1:30:00").arg(hour)),
                          period.open ? QVariant() : QVariant(QStringLiteral("OPERADOR"))});
    }

    const auto result = session->execute(QStringLiteral(
        "SELECT pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(1),"
        "       pkg_historico_horas_tabela_pcp.situacao_historico(1)"));
    EXPECT_EQ(result.value(0, 0).toString(), QLatin1String(GetParam().situacaoTabelaPcp));
    // NULL reads as an empty string, matching the "" expected for an order never activated.
    EXPECT_EQ(result.value(0, 1).toString(), QLatin1String(GetParam().situacaoHistorico));
}

// The code and the text are independent: a closed period A still returns A although the order
// counts as finished. In the third case the open S decides, not the closed P before it.
INSTANTIATE_TEST_SUITE_P(
    Histories, OrderActivityTest,
    ::testing::Values(ActivityCase{"NeverActivated", {}, "Programada", ""},
                      ActivityCase{"EntryRunning", {{'E', true}}, "Iniciada", "E"},
                      ActivityCase{"ExitRunningAfterAStoppedPeriod", {{'P', false}, {'S', true}}, "Iniciada", "S"},
                      ActivityCase{"StoppedAfterRunning", {{'A', false}, {'P', false}}, "Finalizada", "P"},
                      ActivityCase{"ClosedWhileRunning", {{'A', false}}, "Finalizada", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
