/*
 * Opens the scheduling screen on a database loaded with the demo and checks that it shows orders
 * for the current week without any message. The session is switched to the demo planner and plant
 * 1 before the data module is bound to it, and the screen is created after that.
 */
#include "schema_loader.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "framework/DBLookupComboBox.h"
#include "framework/DBPlanner2.h"
#include "module/TDataModule_Library.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QTest>
#include <gtest/gtest.h>

using pcp::test::CheckConnection;
using pcp::test::TestDatabase;

TEST(DemoFirstScreen, TheNewcomersFirstLineShowsTheOrdersOfThisWeek)
{
    pcp::test::ensureApplication();
    TestDatabase db;
    pcp::dbload::loadComponent(db.connection(),
                               pcp::dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
    // What the launcher does by default: the demo planner, on plant 1.
    for (const char* sql : {"set session authorization planejador", "select pkg_valto.set_empresa(1)"})
        PQclear(PQexec(db.connection(), sql));
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    dataModule.bindHostSession(db.connection());

    pcp::schedule::TF_ProgramacaoOrdemProducao screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const QDate today = QDate::fromString(CheckConnection(db).scalar(QStringLiteral("select current_date")), Qt::ISODate);
    // The planner's weeks run from Sunday.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    int ordersThisWeek = 0;
    // Each item that passes adds 1, as a bool counts as 0 or 1. Items whose key does not start
    // with O are left out.
    for (const pcp::framework::PlannerItem& item : screen.DBPlanner2->items())
        ordersThisWeek += item.day >= sunday && item.day <= sunday.addDays(6) && item.key.toString().startsWith(u'O');
    EXPECT_GT(ordersThisWeek, 0) << screen.DBLookupComboBox1->currentText().toStdString();
    EXPECT_TRUE(messages.shown().isEmpty());
}
