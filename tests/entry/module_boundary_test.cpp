/*
 * Drives the module through its exported functions the way a host program does: session rows are
 * written, DBSync binds the host's connection, Ex_F_ProgramacaoOrdemProducao opens screens, and
 * LibExit releases everything. The tests cover what binding reads and consumes, which connections
 * it refuses, how modal and modeless screens differ, and what is gone after release. Parameters
 * must be written before the bind that should see them. The local clock is set on LoadedModule
 * itself and outlasts a release, so the fixture resets it separately.
 */
#include "entry/loaded_module.h"
#include "entry/module_exports.h"

#include "framework/TF_PesquisaGlobal5.h"
#include "module/TDataModule_Library.h"
#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

using pcp::entry::LoadedModule;
using pcp::module::DataModule_Library;
using pcp::test::TestDatabase;

namespace {

// The host's side: writes the session rows, binds, and releases the module
// at the end of each test.
class ModuleBoundary : public ::testing::Test {
protected:
    void SetUp() override { pcp::test::ensureApplication(); }
    // LibExit runs while the database member is still alive. The clock must be reset because the
    // tests install lambdas that refer to their own local variables, which no longer exist when
    // the next test starts.
    void TearDown() override
    {
        LibExit();
        LoadedModule::setLocalClock(nullptr);
    }

    void writeSessionRow(const QString& name, const QString& value, int order)
    {
        // The byte arrays are named so that the pointers in the values array stay valid during the
        // call. The number is sent as text too, and the server converts it to the column's type.
        const QByteArray n = name.toUtf8(), v = value.toUtf8(), o = QByteArray::number(order);
        const char* values[] = {n.constData(), v.constData(), o.constData()};
        PGresult* result = PQexecParams(db.connection(),
                                        "insert into valto.valto_session (name, c_value, n_value) values ($1, $2, $3)",
                                        3, nullptr, values, nullptr, nullptr, 0);
        ASSERT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(db.connection());
        PQclear(result);
    }

    void bind()
    {
        // A null pointer means success; otherwise the text gives the reason. A failed ASSERT in a
        // helper leaves only the helper, not the calling test.
        const char* error = DBSync(0, db.connection(), 0);
        ASSERT_EQ(error, nullptr) << error;
    }

    // The server clock stands still, so the clock check can be tested to the second.
    QDateTime freezeServerClock()
    {
        PQclear(PQexec(db.connection(),
                       "create or replace function valto.sysdate() returns timestamp(0) without time zone"
                       " language sql as $$ select timestamp '2026-12-15 10:00:00' $$"));
        // Must match the timestamp in the SQL text above, since the tests compute the local clock
        // as an offset from this value.
        return QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    }

    TestDatabase db;
    ScriptedMessageService messages;
};

} // namespace

TEST_F(ModuleBoundary, HostParametersAreReadWithoutTheMarkerAndConsumed)
{
    // Four cases in one table: a plain parameter, a marker that isn't at the start, a marker that
    // occurs twice, and a row written last with order 0. The last one comes out first in Params(),
    // so the order number counts, not the order of insertion. From the third, both markers are
    // removed, which gives DOUBLEMARKER.
    writeSessionRow(QStringLiteral("*BDE*USER NAME"), QStringLiteral("PLANEJADOR"), 1);
    writeSessionRow(QStringLiteral("NO*BDE*MIDDLE"), QStringLiteral("ignored"), 2);
    writeSessionRow(QStringLiteral("*BDE*DOUBLE*BDE*MARKER"), QStringLiteral("x"), 3);
    writeSessionRow(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("2"), 0);
    bind();

    EXPECT_EQ(DataModule_Library().Params(),
              QStringList({QStringLiteral("DEFAULT COMPANY=2"), QStringLiteral("USER NAME=PLANEJADOR"),
                           QStringLiteral("DOUBLEMARKER=x")}));
    // Lookup ignores case: the row was written in capitals.
    EXPECT_EQ(DataModule_Library().parameter(QStringLiteral("user name")), QStringLiteral("PLANEJADOR"));
    const QVariant left = pcp::db::scratchValue(DataModule_Library().Database1(),
                                                QStringLiteral("select count(*) from valto.valto_session"));
    EXPECT_EQ(left.toInt(), 1) << "only the row without the prefix stays";
}

TEST_F(ModuleBoundary, LanguageComesFromTheParameterAndDefaultsToPortuguese)
{
    // A null string means that no row is written at all. Text that isn't a number and numbers
    // outside 1 to 3 fall back to 1; for example "7" gives 1, while "3" stays 3.
    const QList<QPair<QString, int>> cases = {{QString(), 1},          {QStringLiteral(""), 1},
                                              {QStringLiteral("abc"), 1}, {QStringLiteral("7"), 1},
                                              {QStringLiteral("0"), 1},   {QStringLiteral("2"), 2},
                                              {QStringLiteral("3"), 3}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.isNull() ? "absent" : value.toStdString());
        if (!value.isNull())
            writeSessionRow(QStringLiteral("*BDE*LANGUAGE"), value, 1);
        bind(); // binding again re-reads the parameters
        EXPECT_EQ(DataModule_Library().siLangDispatcher_Main().activeLanguage(), expected);
    }
}

TEST_F(ModuleBoundary, ChangingTheLanguageRetranslatesOpenWindows)
{
    bind();
    Ex_F_ProgramacaoOrdemProducao(0, false);
    QWidget* screen = LoadedModule::instance()->F_ProgramacaoOrdemProducao();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Programação de Produção"));

    // Each step differs from the title before it, so a window that missed a change would fail. The
    // last step returns to Portuguese, which proves that the original texts can be restored.
    const QList<QPair<QString, QString>> languages = {{QStringLiteral("3"), QStringLiteral("Production Scheduling")},
                                                      {QStringLiteral("2"), QStringLiteral("Programación de Producción")},
                                                      {QStringLiteral("1"), QStringLiteral("Programação de Produção")}};
    for (const auto& [language, title] : languages) {
        writeSessionRow(QStringLiteral("*BDE*LANGUAGE"), language, 1);
        bind();
        // Delivers events still waiting in the queue, so a window told of the change through a
        // posted event has its new title before the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->windowTitle(), title) << language.toStdString();
    }
}

TEST_F(ModuleBoundary, DBSyncRefusesAHandleThatIsNotAnOpenConnection)
{
    EXPECT_NE(DBSync(0, nullptr, 0), nullptr);
    // libpq returns a connection object even when connecting fails, so a null check alone would
    // not catch this one. It still has to be freed with PQfinish.
    PGconn* broken = PQconnectdb("host=/nonexistent-folder dbname=none");
    const char* error = DBSync(0, broken, 0);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(QString::fromUtf8(error).contains(QStringLiteral("not an open connection"))) << error;
    PQfinish(broken);
}

TEST_F(ModuleBoundary, DBSyncRefusesAConnectionWhoseClientEncodingIsNotUtf8)
{
    // PQsetClientEncoding returns 0 on success.
    ASSERT_EQ(PQsetClientEncoding(db.connection(), "LATIN1"), 0);
    const char* error = DBSync(0, db.connection(), 0);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(QString::fromUtf8(error).contains(QStringLiteral("LATIN1"))) << error;
    EXPECT_TRUE(QString::fromUtf8(error).contains(QStringLiteral("UTF8"))) << error;
    // A refused connection leaves the data module unbound. Once the encoding is put right, the
    // same connection can be bound, so the refusal has no lasting effect.
    EXPECT_FALSE(DataModule_Library().bound());

    ASSERT_EQ(PQsetClientEncoding(db.connection(), "UTF8"), 0);
    bind();
}

TEST_F(ModuleBoundary, LibExitReleasesAModelessScreenWhoseListHoldsARefusedEdit)
{
    // The user is linked to both the company and the production line, and the order is dated today
    // by the server, so that the screen lists exactly this one row.
    for (const char* sql :
         {"insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa')",
          "insert into valto.usuario_empresa values (valto.usuario(), 1)",
          "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
          " values (10, 1, 'Desossa', 'D')",
          "insert into valto_pcp.usuario_linha_producao values (10, valto.usuario())",
          "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
          " descricao, prioridade, origem) values (1, 1, 10, valto.sysdate()::date, 'Ordem', 1, 'P')"})
        PQclear(PQexec(db.connection(), sql));
    bind();
    Ex_F_ProgramacaoOrdemProducao(0, false);
    pcp::db::Dataset& rows = *LoadedModule::instance()->F_ProgramacaoOrdemProducao()->MainTable;
    ASSERT_EQ(rows.recordCount(), 1);
    rows.edit();
    rows.fieldByName(QStringLiteral("QUANTIDADE")).setValue(5);
    // The line is switched off over the host connection after the edit has begun, which makes the
    // post fail. The dataset stays in Edit with the value 5 pending, and that is the state LibExit
    // has to cope with.
    PQclear(PQexec(db.connection(), "update valto_pcp.linha_producao set ativa = 0"));
    EXPECT_THROW(rows.post(), pcp::EAbort);
    ASSERT_EQ(rows.state(), pcp::db::DatasetState::Edit);

    EXPECT_NO_FATAL_FAILURE(LibExit());
    EXPECT_EQ(LoadedModule::instance(), nullptr);
    EXPECT_EQ(messages.shown().size(), 1) << "the refusal once, nothing posted again at exit";
    // Read over the host's connection, which outlives the module. The 0 shows that the pending 5
    // was dropped.
    PGresult* stored = PQexec(db.connection(), "select quantidade from valto_pcp.tabela_pcp");
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(stored, 0, 0)), QStringLiteral("0"));
    PQclear(stored);
}

TEST_F(ModuleBoundary, ModalScheduleOpensOnlyWhenTheClocksAgreeWithinThreeHours)
{
    const QDateTime server = freezeServerClock();
    bind();
    struct Case {
        qint64 localMinusServerSeconds;
        bool opens;
    };
    // The limit is inclusive in both directions. With the server at 10:00:00, a local time of
    // 13:00:00 opens the screen and 13:00:01 does not; the same holds for 07:00:00 and 06:59:59.
    const QList<Case> cases = {{3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localMinusServerSeconds);
        LoadedModule::setLocalClock([&] { return server.addSecs(c.localMinusServerSeconds); });
        const qsizetype before = messages.shown().size();
        // A handler is queued only when a modal window is expected; in the refused cases nothing
        // would use it up, and it would be left for a later pass.
        if (c.opens)
            messages.queueModal([](QWidget& window) {
                EXPECT_EQ(window.objectName(), QStringLiteral("F_ProgramacaoOrdemProducao"));
                return 0;
            });
        Ex_F_ProgramacaoOrdemProducao(0, true);

        // Each pass adds exactly one entry, either the modal screen or the warning, never both.
        ASSERT_EQ(messages.shown().size(), before + 1);
        const auto& box = messages.shown().last();
        if (c.opens) {
            EXPECT_EQ(box.kind, ScriptedMessageService::BoxKind::Modal);
        } else {
            EXPECT_EQ(box.kind, ScriptedMessageService::BoxKind::Warning);
            EXPECT_EQ(box.text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        }
        EXPECT_EQ(LoadedModule::instance()->F_ProgramacaoOrdemProducao(), nullptr) << "destroyed after the modal run";
        EXPECT_TRUE(LoadedModule::instance()->listScreens().isEmpty());
    }
}

TEST_F(ModuleBoundary, ModelessScreensSkipTheClockCheckAndLiveUntilLibExit)
{
    const QDateTime server = freezeServerClock();
    bind();
    // A full day ahead, far beyond what the modal opening accepts, so the missing warning shows
    // that the check was skipped.
    LoadedModule::setLocalClock([&] { return server.addDays(1); });

    Ex_F_ProgramacaoOrdemProducao(0, false);
    // A second call creates a second screen and does not reuse the first; the accessor then
    // returns the newest one.
    Ex_F_ProgramacaoOrdemProducao(0, false);
    EXPECT_TRUE(messages.shown().isEmpty());
    const auto screens = LoadedModule::instance()->listScreens();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(LoadedModule::instance()->F_ProgramacaoOrdemProducao(), screens.last());
    screens.first()->close();
    EXPECT_EQ(LoadedModule::instance()->listScreens().size(), 2) << "closing only hides a modeless screen";

    // QPointer turns null when its object is destroyed, so the screens can be checked after
    // LibExit without touching freed memory.
    const QPointer<QWidget> first = screens.first(), second = screens.last();
    LibExit();
    EXPECT_EQ(LoadedModule::instance(), nullptr);
    EXPECT_TRUE(first.isNull() && second.isNull());
}

TEST_F(ModuleBoundary, TheLookupDialogLivesFromTheLoadUntilLibExit)
{
    bind();
    // The dialog is available right after binding, with no screen opened. After release, the
    // accessor throws instead of returning a reference to a destroyed window.
    const QPointer<QWidget> lookup = &pcp::framework::F_PesquisaGlobal5();
    LibExit();
    EXPECT_TRUE(lookup.isNull());
    EXPECT_THROW(pcp::framework::F_PesquisaGlobal5(), std::logic_error);
}

TEST_F(ModuleBoundary, ShortDateFormatIsDayMonthYearWhateverTheWorkstation)
{
    // The United States format puts the month first, so the test passes only if binding replaces
    // the default locale. The date 5 January tells the two orders apart: 05/01 has the day first.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    bind();
    EXPECT_EQ(QLocale().toString(QDate(2026, 1, 5), QLocale::ShortFormat), QStringLiteral("05/01/2026"));
}
