/*
 * Drives the production order schedule screen against a test database and checks three things side
 * by side: what the screen shows, which dialogs it raises and what the tables hold afterwards. A
 * test inserts its production lines, orders and mother rows first, then builds and shows the
 * screen, since showing it loads the list. Clicks, planner moves and dataset edits follow, with
 * dialog answers and modal callbacks queued before the action that opens the dialog. Orders and
 * mother rows come from two tables and can share an id, so rows are found by the pair TABELA_MAE
 * and ID_TABELA_PCP, where 0 marks an order and 1 a mother. The last test needs no fixture and
 * checks the planner colours alone.
 */
#include "schedule/TF_ProgramacaoOrdemProducao.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "mother/TF_ProgramacaoOrdemProducaoDetalheMae.h"
#include "schedule/order_planner_look.h"

#include "framework/DBLookupComboBox.h"
#include "framework/DBEdit.h"
#include "framework/DBPlanner2.h"
#include "framework/DBRadioGroup.h"
#include "framework/TF_Preview.h"
#include "framework/TF_Single_Form5.h"
#include "framework/report_view.h"
#include "framework/data_grid.h"
#include "framework/grid_tree_view.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/object_names.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QDateEdit>
#include <QRadioButton>
#include <algorithm>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using pcp::schedule::TF_ProgramacaoOrdemProducao;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// One company of the session's login, a production line of it the login may
// use, and orders placed relative to the server's today.
class ScheduleList : public ::testing::Test {
protected:
    // The session is bound first because the helpers below run their SQL through the data module.
    // Company 1 is the one addOrder() writes, so it must exist before a test places an order.
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        addCompany(1);
        // Company 1 finishes orders automatically. Tests rely on that 1: a new order copies it,
        // and company 2 gets a 0 elsewhere so that the two can be told apart.
        run("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica)"
            " values (1, 1, 0)");
    }

    // Executes on the data module's database, not on a CheckConnection, so session functions such
    // as valto.usuario() answer for the login bound in SetUp().
    void run(const QString& sql) { dataModule.Database1().execute(sql); }

    // Creates the company and also links the session's login to it. The code is the primary handle
    // in the other helpers, so it must not repeat within a test.
    void addCompany(int code)
    {
        run(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (%1, 'Empresa %1')")
                .arg(code));
        run(QStringLiteral("insert into valto.usuario_empresa values (valto.usuario(), %1)").arg(code));
    }

    // Passing false for permitted leaves the line in the table but without the row that lets the
    // login use it. The description is spliced into the SQL text, so a quote in it would end the
    // literal early.
    void addLine(int id, int company, const QString& description, const QString& type, bool permitted = true)
    {
        run(QStringLiteral("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, "
                           "tipo_processo) values (%1, %2, '%3', '%4')")
                .arg(id)
                .arg(company)
                .arg(description, type));
        if (permitted)
            run(QStringLiteral("insert into valto_pcp.usuario_linha_producao values (%1, valto.usuario())").arg(id));
    }

    // An order on `line` programmed `days` from today.
    void addOrder(int id, int line, int days, const QString& extraColumns = {}, const QString& extraValues = {})
    {
        // Placeholder %1 takes the extra column names, %5 their values, and %2 the id, which also
        // becomes the priority and the description. addOrder(6, 10, 0, "id_tabela_pcp_mae", "5")
        // thus gives 'Ordem 6' with priority 6, released, under mother 5. Extra values are raw
        // SQL, so valto.sysdate() works there, and a text value must bring its own quotes. Names
        // and values have to match in number; empty ones add no comma.
        run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, "
                           "data_programacao, descricao, prioridade, origem, liberado%1) values (%2, 1, %3, "
                           "valto.sysdate()::date + %4, 'Ordem %2', %2, 'P', 1%5)")
                .arg(extraColumns.isEmpty() ? QString() : QStringLiteral(", ") + extraColumns)
                .arg(id)
                .arg(line)
                .arg(days)
                .arg(extraValues.isEmpty() ? QString() : QStringLiteral(", ") + extraValues));
    }

    // Waits until the window is exposed, because the mouse clicks and width checks need real
    // geometry. The ASSERT leaves only this helper, so a failure here is recorded while the
    // calling test goes on.
    void show(TF_ProgramacaoOrdemProducao& screen)
    {
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }

    // Collects one field over the loaded rows by row index, without stepping the dataset from row
    // to row. A closed dataset yields an empty list, the same as one without rows.
    static QStringList column(pcp::db::Dataset& rows, const char* field)
    {
        QStringList values;
        if (!rows.isActive())
            return values;
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.valueAt(row, rows.fieldByName(QString::fromLatin1(field)).index()).toString();
        return values;
    }

    // Asks the database through a CheckConnection made for this one query, so an expectation
    // cannot be met by values that exist only in the screen's dataset.
    QString stored(const QString& sql) const { return pcp::test::CheckConnection(db).scalar(sql); }

    // Takes the day from the screen's date picker instead of the client's clock, as orders are
    // placed relative to the server's date. It means today only while the test has not moved the
    // picker.
    static QDate today(TF_ProgramacaoOrdemProducao& screen) { return screen.cxDatePeriodo->date(); }

    // Members are initialised in the order they are declared, so the application exists before the
    // database and the data module. The value itself is not read; the initialiser runs for its
    // effect.
    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    // Declared after db and therefore destroyed before it, so the database outlives the data
    // module bound to its connection. Screens are locals of the test bodies and are gone before
    // either.
    pcp::module::TDataModule_Library dataModule{QString()};
    // shown() keeps growing through a test and counts modal windows as well as message boxes.
    // Tests therefore compare its size with an earlier one, or look at last().
    ScriptedMessageService messages;
};

TEST_F(ScheduleList, WithoutAPermittedLineTheListStaysEmptyAndNothingCanBeCreatedOrGenerated)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"), false);
    addOrder(1, 10, 0);
    // Order 2 belongs to no line at all. A list that took a missing line as no restriction would
    // show it, which the empty column expected below rules out.
    run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_programacao) "
                       "values (2, 1, valto.sysdate())"));
    // The configuration makes the generate button visible, so that its being disabled can be
    // tested apart from its being hidden.
    run("insert into valto.config_valto (gerar_consumo_teorico) values (1)");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    EXPECT_TRUE(screen.Q_Empresa->isEmpty());
    EXPECT_TRUE(column(*screen.MainTable, "ID_TABELA_PCP").isEmpty()) << "no line must not mean every line";
    EXPECT_TRUE(screen.DBPlanner2->items().empty());
    EXPECT_FALSE(screen.B_Novo->isEnabled());
    EXPECT_FALSE(screen.Novo1->isEnabled());
    EXPECT_TRUE(screen.SpeedButton1->isVisibleTo(&screen));
    EXPECT_FALSE(screen.SpeedButton1->isEnabled()) << "no company to generate the consumption for";
    // Calls the handler directly, because clicking a disabled button does nothing. The handler has
    // to stop by itself before asking its question.
    screen.SpeedButton1Click();
    EXPECT_TRUE(messages.shown().isEmpty());

    // The permission is granted while the screen exists. It is hidden first because showing a
    // visible window again would not run the show handling that reloads the lines. Order 2 stays
    // out afterwards as well, since it has no line.
    run(QStringLiteral("insert into valto_pcp.usuario_linha_producao values (10, valto.usuario())"));
    screen.hide();
    show(screen);
    EXPECT_EQ(column(*screen.MainTable, "ID_TABELA_PCP"), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(screen.B_Novo->isEnabled());
    EXPECT_TRUE(screen.Novo1->isEnabled());
    EXPECT_TRUE(screen.SpeedButton1->isEnabled());
}

TEST_F(ScheduleList, LinesOfTheSessionCompanyComeFirstAndParametersFollowTheChosenLine)
{
    addCompany(2);
    run("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica)"
        " values (2, 0, 0)");
    addLine(10, 1, QStringLiteral("Alfa"), QStringLiteral("D"));
    addLine(20, 2, QStringLiteral("Zeta"), QStringLiteral("D"));
    addLine(21, 2, QStringLiteral("Beta"), QStringLiteral("M"));
    addLine(22, 2, QStringLiteral("Inativa"), QStringLiteral("M"));
    run("update valto_pcp.linha_producao set ativa = 0 where id_linha_producao = 22");
    // Has to run before the screen is shown, because the order of the lines and the line chosen at
    // first depend on the session's company.
    run("select pkg_valto.set_empresa(2)");

    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    EXPECT_EQ(column(*screen.Q_Empresa, "DESCRICAO"),
              QStringList({QStringLiteral("Beta"), QStringLiteral("Zeta"), QStringLiteral("Alfa")}));
    EXPECT_EQ(screen.Q_Parametros->fieldByName(QStringLiteral("FINALIZA_ORDEM_AUTOMATICO")).value().toInt(), 0);

    // Choosing a key in the combo moves Q_Empresa to that line, and Q_Parametros follows to the
    // line's company: the flag goes from the 0 of company 2 to the 1 of company 1.
    screen.DBLookupComboBox1->setKeyValue(10);
    ASSERT_EQ(screen.Q_Empresa->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value().toInt(), 10);
    EXPECT_EQ(screen.Q_Parametros->fieldByName(QStringLiteral("FINALIZA_ORDEM_AUTOMATICO")).value().toInt(), 1)
        << "the parameters of the chosen line's company";
}

// Checks the values a new row receives on append, before the user types anything, and then what
// the post stores.
TEST_F(ScheduleList, NewOrdersTakeTheNextPriorityOfTheLineAndTheOriginOfItsType)
{
    struct Case {
        const char* type;
        int existingOrders;
        int priority;
        const char* origin;
    };
    // Columns are line type, orders already present, expected priority and expected origin. For
    // type T the two orders carry priorities 1 and 2, as addOrder() uses the id, so the next one
    // is 3.
    const Case cases[] = {{"D", 0, 1, "P"}, {"M", 0, 1, "M"}, {"T", 2, 3, "T"}};
    int line = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Taking away the earlier permissions leaves the new line as the only one the screen can
        // open with. The orders are deleted so that ids 1 and 2 can be used again and the count
        // starts at zero; the lines stay, hence the rising line number.
        run("delete from valto_pcp.usuario_linha_producao");
        run("delete from valto_pcp.tabela_pcp");
        addLine(++line, 1, QStringLiteral("Linha"), QString::fromLatin1(c.type));
        for (int order = 1; order <= c.existingOrders; ++order)
            addOrder(order, line, 0);
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        pcp::db::Dataset& rows = *screen.MainTable;
        // append() alone fills the defaults and the id. The id is read before the post so that the
        // stored row can be found afterwards.
        rows.append();
        EXPECT_EQ(rows.fieldByName(QStringLiteral("PRIORIDADE")).value().toInt(), c.priority);
        EXPECT_EQ(rows.fieldByName(QStringLiteral("SITUACAO")).value().toString(), QStringLiteral("A"));
        EXPECT_EQ(rows.fieldByName(QStringLiteral("OPERACAO")).value().toString(), QStringLiteral("P"));
        EXPECT_EQ(rows.fieldByName(QStringLiteral("FINALIZA_ORDEM_AUTOMATICO")).value().toInt(), 1);
        EXPECT_EQ(rows.fieldByName(QStringLiteral("CAMPO_RESOURCE")).value().toInt(), c.existingOrders);
        const QString id = rows.fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toString();
        rows.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova"));
        // A line of type T refuses an order without a family. The post is expected to pass
        // although this test inserts no family with this code, so a filled field is enough here.
        if (QLatin1String(c.type) == QLatin1String("T"))
            rows.fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(QStringLiteral("X"));
        rows.post();
        EXPECT_EQ(stored(QStringLiteral("select origem || prioridade || id_linha_producao || situacao || liberado "
                                        "from valto_pcp.tabela_pcp where id_tabela_pcp = %1")
                             .arg(id)),
                  QStringLiteral("%1%2%3A0").arg(QLatin1String(c.origin)).arg(c.priority).arg(line));
    }
}

// Each case breaks one rule of the order header and expects exactly one dialog, an aborted post
// and a row that is still being edited, so that the user can correct the entry.
TEST_F(ScheduleList, HeaderValidationRefusesThePostAndKeepsTheRowInEdit)
{
    addLine(10, 1, QStringLiteral("Tendal"), QStringLiteral("T"));
    run("insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (7, 'F7', 'Familia')");
    // The order starts with a valid family, so CODIGO_FAMILIA is filled when the list is read and
    // only the case that clears it fails on the family.
    addOrder(1, 10, 0, QStringLiteral("id_familia"), QStringLiteral("7"));
    struct Case {
        const char* what;
        std::function<void(pcp::db::Dataset&)> change;
        BoxKind kind;
        const char* text;
        const char* title;
    };
    // The case that deactivates the line stands last because it changes the database for good.
    // Cancelling the row does not undo it, and a case placed after it would meet an inactive line
    // too.
    const Case cases[] = {
        {"family cleared on a tendal line", [](pcp::db::Dataset& rows) { rows.fieldByName(QStringLiteral("CODIGO_FAMILIA")).clear(); },
         BoxKind::Error, "ATENÇÃO: É necessário informar a família !", ""},
        {"no programming date", [](pcp::db::Dataset& rows) { rows.fieldByName(QStringLiteral("DATA_PROGRAMACAO")).clear(); },
         BoxKind::Error, "ATENÇÃO: É necessário informar a data de programação !", ""},
        {"reception of no company", [](pcp::db::Dataset& rows) { rows.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).setValue(999); },
         BoxKind::Warning, "Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!", "Atenção"},
        {"line deactivated meanwhile", [this](pcp::db::Dataset&) {
             run("update valto_pcp.linha_producao set ativa = 0");
         }, BoxKind::Error, "ATENÇÃO: A linha de produção informada está desativada !", ""},
    };
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    pcp::db::Dataset& rows = *screen.MainTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows.edit();
        // A valid change goes along with the broken one. Its absence from the table shows that a
        // refused post writes no part of the row.
        rows.fieldByName(QStringLiteral("QUANTIDADE")).setValue(5);
        c.change(rows);
        const qsizetype before = messages.shown().size();
        EXPECT_THROW(rows.post(), pcp::EAbort);
        ASSERT_EQ(messages.shown().size(), before + 1);
        EXPECT_EQ(messages.shown().last().kind, c.kind);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.shown().last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(rows.state(), pcp::db::DatasetState::Edit);
        // Drops the edit so that the next case starts from the values last read. The quantity is
        // still 0 in the table, not the 5 entered above.
        rows.cancel();
        EXPECT_EQ(stored(QStringLiteral("select quantidade from valto_pcp.tabela_pcp where id_tabela_pcp = 1")),
                  QStringLiteral("0"));
    }
}

// Two orders have the flag set, but only order 1 is tied to a slaughter lot. Switching it off must
// be refused for the first and stored for the second.
TEST_F(ScheduleList, TheSlaughterLotFlagStaysOnWhileTheOrderHasSlaughterLots)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    addOrder(1, 10, 0, QStringLiteral("lote_abate_etiqueta"), QStringLiteral("1"));
    addOrder(2, 10, 0, QStringLiteral("lote_abate_etiqueta"), QStringLiteral("1"));
    run("insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote) values (1, 1, valto.sysdate(), 7)");
    // The tie between order and lot runs through a production order: tabela_pcp 1 has
    // ordem_producao 1, and ordem_producao_lote links that one to lot 1.
    run("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa) values (1, 1, 1)");
    run("insert into valto_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) values (1, 1)");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    pcp::db::Dataset& rows = *screen.MainTable;
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(rows.locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, id}));
        rows.edit();
        rows.fieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).setValue(0);
        if (id == 1) {
            EXPECT_THROW(rows.post(), pcp::EAbort);
            EXPECT_EQ(messages.shown().last().kind, BoxKind::Warning);
            EXPECT_TRUE(messages.shown().last().text.startsWith(
                QStringLiteral("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate")));
            // The refusal itself puts the field back to 1. This is read before cancel(), which
            // would restore the old value anyway and hide the difference.
            EXPECT_EQ(rows.fieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).value().toInt(), 1);
            rows.cancel();
        } else {
            rows.post();
        }
    }
    EXPECT_EQ(stored(QStringLiteral("select string_agg(lote_abate_etiqueta::text, ' ' order by id_tabela_pcp) "
                                    "from valto_pcp.tabela_pcp")),
              QStringLiteral("1 0"));
}

// Covers two kinds of concurrent change: columns the user did not touch must keep what another
// session wrote, and an order that another session closed must keep its situation.
TEST_F(ScheduleList, APostWritesOnlyWhatTheUserChanged)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    run("insert into valto_ven.entidade values (50, 500, 'Terceiro', 'Terc')");
    addOrder(1, 10, 0, QStringLiteral("id_entidade_terceira"), QStringLiteral("50"));
    addOrder(2, 10, 0, QStringLiteral("data_fechamento"), QStringLiteral("valto.sysdate()"));
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    pcp::db::Dataset& rows = *screen.MainTable;
    ASSERT_TRUE(rows.locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
    EXPECT_EQ(rows.fieldByName(QStringLiteral("CODIGO_ENTIDADE_TERC")).value().toInt(), 500);

    pcp::test::CheckConnection other(db);
    // Changes the row after the screen has read it, so the dataset still holds 'Ordem 1' with
    // priority 1.
    other.exec(QStringLiteral("update valto_pcp.tabela_pcp set descricao = 'Mais nova', prioridade = 9 "
                              "where id_tabela_pcp = 1"));
    rows.edit();
    rows.fieldByName(QStringLiteral("QUANTIDADE")).setValue(7);
    rows.fieldByName(QStringLiteral("CODIGO_ENTIDADE_TERC")).clear();
    rows.post();
    // Description and priority come from the other session, the quantity from the user. Clearing
    // the third party's code also clears the stored id, shown as 'sem'. Writing the whole row back
    // would give Ordem 1/1/7/sem instead.
    EXPECT_EQ(other.scalar(QStringLiteral("select descricao || '/' || prioridade || '/' || quantidade || '/' || "
                                          "coalesce(id_entidade_terceira::text, 'sem') from valto_pcp.tabela_pcp "
                                          "where id_tabela_pcp = 1")),
              QStringLiteral("Mais nova/9/7/sem"));

    // A closed order keeps its situation, also when it was closed after the list was read.
    ASSERT_TRUE(rows.locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 2}));
    rows.edit();
    rows.fieldByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("P"));
    EXPECT_THROW(rows.post(), pcp::EAbort);
    EXPECT_EQ(messages.shown().last().text,
              QStringLiteral("ATENÇÃO: Não é permitido alterar a situação de uma Ordem de Produção fechada !"));
    rows.cancel();
    ASSERT_TRUE(rows.locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
    // Order 1 is closed behind the screen's back. Unlike order 2 above, the post is not refused
    // with a message here; it goes through, and the stored situation still stays A.
    other.exec(QStringLiteral("update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate() where id_tabela_pcp = 1"));
    rows.edit();
    rows.fieldByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("P"));
    rows.post();
    EXPECT_EQ(other.scalar(QStringLiteral("select situacao from valto_pcp.tabela_pcp where id_tabela_pcp = 1")),
              QStringLiteral("A"));
}

// Calls the planner's move handler directly with the item key and the target day. Refused moves
// must leave both the stored date and the dataset's state as they were.
TEST_F(ScheduleList, PlannerMovesOnlyOpenOrdersOfUsersWhoMayUpdate)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    addOrder(5, 10, 0);
    // Ended and closed are two separate dates on an order. Either one alone is enough to refuse a
    // move, and both lead to the same message.
    addOrder(6, 10, 0, QStringLiteral("data_encerramento"), QStringLiteral("valto.sysdate()"));
    addOrder(7, 10, 0, QStringLiteral("data_fechamento"), QStringLiteral("valto.sysdate()"));
    run("insert into valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao, "
        "data_programacao, descricao) values (5, 1, 10, valto.sysdate()::date, 'Mae')");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    // Mother 5 and order 5 share their number, so the planner keys differ by prefix: M for a
    // mother row, O for an order.
    ASSERT_NE(screen.DBPlanner2->item(QStringLiteral("M5")), nullptr);
    ASSERT_NE(screen.DBPlanner2->item(QStringLiteral("O5")), nullptr);
    EXPECT_EQ(screen.DBPlanner2->item(QStringLiteral("M5"))->lane, 0) << "mother orders lead their day";
    EXPECT_EQ(screen.DBPlanner2->item(QStringLiteral("O5"))->lane, 1);

    const QDate tomorrow = today(screen).addDays(1);
    // The %1 stays open and is filled with the order's id at each use below.
    const QString dateOf = QStringLiteral("select to_char(data_programacao, 'YYYY-MM-DD') from valto_pcp.tabela_pcp "
                                          "where id_tabela_pcp = %1");
    struct Refusal {
        const char* key;
        const char* text;
    };
    const Refusal refusals[] = {
        {"M5", "ATENÇÃO: Não é permitido mover uma OP Mãe !"},
        {"O6", "ATENÇÃO: Não é permitido mover uma Ordem de Produção encerrada ou fechada !"},
        {"O7", "ATENÇÃO: Não é permitido mover uma Ordem de Produção encerrada ou fechada !"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.key);
        EXPECT_THROW(screen.DBPlanner2ItemMove(QString::fromLatin1(r.key), tomorrow), pcp::EAbort);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(r.text));
        // A refusal must not leave an edit open, or a later action on the list could post it.
        EXPECT_EQ(screen.MainTable->state(), pcp::db::DatasetState::Browse);
    }
    EXPECT_EQ(stored(QStringLiteral("select count(*) from valto_pcp.tabela_pcp_mae where data_programacao::date = "
                                    "valto.sysdate()::date")),
              QStringLiteral("1"));

    // Order 5 is neither ended nor closed, so its date is stored and its planner item moves to the
    // same day without a separate reload by the test.
    screen.DBPlanner2ItemMove(QStringLiteral("O5"), tomorrow);
    EXPECT_EQ(stored(dateOf.arg(5)), tomorrow.toString(Qt::ISODate));
    EXPECT_EQ(screen.DBPlanner2->item(QStringLiteral("O5"))->day, tomorrow);

    // The right is taken away while the screen is open and is looked at on the next move. The date
    // therefore stays on tomorrow, where the permitted move put it.
    screen.NO_Update = true;
    EXPECT_THROW(screen.DBPlanner2ItemMove(QStringLiteral("O5"), today(screen)), pcp::EAbort);
    EXPECT_EQ(messages.shown().last().text,
              QStringLiteral("ATENÇÃO: Usuário sem permissão para alterar a Ordem de Produção !"));
    EXPECT_EQ(stored(dateOf.arg(5)), tomorrow.toString(Qt::ISODate));
}

// The detail screen works on the list's own dataset rather than on a copy, so the row is edited
// from inside the modal callback and checked afterwards in both list and table.
TEST_F(ScheduleList, OrdersAreCreatedAndEditedInTheDetailScreenOnTheListRow)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    using pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
    // The callback runs while click() below is still waiting for the modal window, so it has to be
    // queued before the click. It stands in for the user, and its return value ends the modal.
    messages.queueModal([&](QWidget& window) {
        auto& detail = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalhe&>(window);
        // Showing the detail screen matters for the family check. The line is of type D, which
        // takes orders without a family from the list, but asks for one while this screen is
        // visible.
        detail.show();
        EXPECT_EQ(detail.MainTable, screen.MainTable);
        EXPECT_EQ(screen.MainTable->state(), pcp::db::DatasetState::Insert);
        EXPECT_TRUE(detail.cxDBRadioGroup1->isEnabled()) << "the operation is chosen while creating";
        EXPECT_FALSE(detail.DBEdit6->isEnabled()) << "the line is the one picked in the list";
        screen.MainTable->fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova ordem"));
        EXPECT_THROW(detail.Grava(), pcp::EAbort) << "the family is asked for while the detail screen shows";
        EXPECT_EQ(messages.shown().last().text, QStringLiteral("ATENÇÃO: É necessário informar a família !"));
        // The refused save keeps the row in insert, with its description, so adding the family and
        // saving again is enough. The code F7 is resolved to id 7, which is what the table stores.
        run("insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (7, 'F7', 'Familia')");
        screen.MainTable->fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(QStringLiteral("F7"));
        detail.Grava();
        // Once the order is saved its operation is fixed, so the radio group is locked without the
        // screen being opened again.
        EXPECT_FALSE(detail.cxDBRadioGroup1->isEnabled());
        detail.hide();
        return 0;
    });
    screen.B_Novo->click();
    EXPECT_EQ(stored(QStringLiteral("select descricao || '/' || id_familia from valto_pcp.tabela_pcp")),
              QStringLiteral("Nova ordem/7"));
    ASSERT_EQ(column(*screen.MainTable, "DESCRICAO"), QStringList{QStringLiteral("Nova ordem")});

    messages.queueModal([&](QWidget& window) {
        auto& detail = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalhe&>(window);
        EXPECT_EQ(screen.MainTable->state(), pcp::db::DatasetState::Edit);
        EXPECT_FALSE(detail.DBEdit6->isEnabled()) << "an order keeps its line";
        EXPECT_FALSE(detail.cxDBRadioGroup1->isEnabled());
        // The new order got priority 1 as the first of its line, so a stored 4 can only come from
        // this edit.
        screen.MainTable->fieldByName(QStringLiteral("PRIORIDADE")).setValue(4);
        detail.Grava();
        return 0;
    });
    screen.B_Altera->click();
    EXPECT_EQ(stored(QStringLiteral("select prioridade from valto_pcp.tabela_pcp")), QStringLiteral("4"));
    EXPECT_EQ(screen.MainTable->state(), pcp::db::DatasetState::Browse);
}

// The generate button depends on a configuration row. Without it the button is hidden and the
// handler does nothing; with it a question comes first and only Yes leads to the run.
TEST_F(ScheduleList, TheoreticalConsumptionRunsOnlyWhenConfiguredAndConfirmed)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    addOrder(1, 10, 0);
    {
        // The first screen lives in a block of its own, so it is destroyed before the
        // configuration is added and a second screen reads it.
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        EXPECT_FALSE(screen.SpeedButton1->isVisibleTo(&screen)) << "not configured";
        screen.SpeedButton1Click();
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    run("insert into valto.config_valto (gerar_consumo_teorico) values (1)");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    ASSERT_TRUE(screen.SpeedButton1->isVisibleTo(&screen));
    messages.queueAnswer(ScriptedMessageService::Answer::No);
    screen.SpeedButton1->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("Deseja gerar o Consumo Teórico?"));
    messages.queueAnswer(ScriptedMessageService::Answer::Yes);
    screen.SpeedButton1->click();
    // The first click added one box, the refused question. The second adds the question and the
    // success message, so the count goes from 1 to 3.
    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown().last().kind, BoxKind::Information);
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("Consumo Teórico gerado com sucesso!"));
}

TEST_F(ScheduleList, IndustrialisedLinesListTheirOrdersByMotherAndProcessWithTheirSelection)
{
    addLine(10, 1, QStringLiteral("Industrializados"), QStringLiteral("I"));
    run("update valto_pcp.linha_producao set utiliza_turno_producao = 1");
    run("insert into valto_pcp.turno_producao values (1, 'Manhã'), (2, 'Tarde')");
    addOrder(3, 10, 0);
    addOrder(4, 10, 0);
    // Order 3 is left unreleased and order 4 released, which later gives the release button its
    // two captions. Order 5 is inserted after this statement and falls outside the period, ten
    // days ahead.
    run("update valto_pcp.tabela_pcp set origem = 'I', liberado = case id_tabela_pcp when 4 then 1 else 0 end");
    addOrder(5, 10, 10);
    run("update valto_pcp.tabela_pcp set origem = 'I' where id_tabela_pcp = 5");
    run("insert into valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao, "
        "data_programacao, descricao) values (4, 1, 10, valto.sysdate()::date, 'Mae')");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    EXPECT_EQ(screen.PageControl1->currentWidget(), screen.TabIndustrializados);
    EXPECT_FALSE(screen.PageControl1->isTabVisible(screen.PageControl1->indexOf(screen.TabProgramada)));
    EXPECT_TRUE(screen.B_Encerrar->isVisibleTo(&screen));
    EXPECT_TRUE(screen.btnLiberarOP->isVisibleTo(&screen));
    EXPECT_EQ(screen.MainTable->state(), pcp::db::DatasetState::Edit) << "the grid's boxes edit the list directly";
    // Joins mother flag and id into one key per row, as order 4 and mother 4 would look the same
    // by id alone. Sorting makes the comparison independent of the grid's order.
    QStringList rows;
    for (int row = 0; row < screen.MainTable->recordCount(); ++row)
        rows << column(*screen.MainTable, "TABELA_MAE")[row] + QLatin1Char(':') + column(*screen.MainTable, "ID_TABELA_PCP")[row];
    rows.sort();
    EXPECT_EQ(rows, QStringList({QStringLiteral("0:3"), QStringLiteral("0:4"), QStringLiteral("1:4")}))
        << "orders of the period only, mothers apart";

    pcp::framework::DatasetGridModel& model = screen.cxGrid2DBBandedTableView1->model();
    // modelColumnOf() gives a negative number for a column the grid does not have. Two shifts were
    // inserted, so TURNO2 exists and TURNO3 does not.
    EXPECT_GE(model.modelColumnOf(QLatin1String("TURNO2")), 0);
    EXPECT_LT(model.modelColumnOf(QLatin1String("TURNO3")), 0) << "only the plant's shifts";
    // Finds the row in the dataset, then clicks the box as a user would. recNo() counts from 1 and
    // the model's rows from 0, hence the minus one. The cell is scrolled into view first, since a
    // click outside the viewport would miss it.
    const auto tick = [&](int tabelaMae, int id) {
        ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                             {tabelaMae, id}));
        const QModelIndex cell =
            model.indexOfRow(screen.MainTable->recNo() - 1, model.modelColumnOf(QLatin1String("SELECIONADO")));
        auto& view = screen.cxGrid2DBBandedTableView1->view();
        view.scrollTo(cell);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    };
    tick(1, 4);
    EXPECT_TRUE(screen.selectedOrders.isEmpty()) << "a ticked mother row is no order";
    tick(0, 4);
    tick(0, 3);
    // The selection keeps the order in which the boxes were ticked, 4 before 3, and the button's
    // caption follows the first entry. Unticking 4 makes the unreleased order 3 the first, so the
    // caption changes.
    EXPECT_EQ(screen.selectedOrders.ids(), QList<qint64>({4, 3}));
    EXPECT_EQ(screen.btnLiberarOP->text(), QStringLiteral("&Desfazer Liberação")) << "the first order is released";
    tick(0, 4);
    EXPECT_EQ(screen.selectedOrders.ids(), QList<qint64>({3}));
    EXPECT_EQ(screen.btnLiberarOP->text(), QStringLiteral("&Liberar OP"));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from valto_pcp.tabela_pcp_mae")), QStringLiteral("1"));

    const QStringList allTicked{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    const QStringList noneTicked{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // Order 3 and the mother row are already ticked at this point. Selecting everything must
    // therefore add order 4 without entering order 3 twice or letting the mother row in.
    screen.b_SelecionarTodos->click();
    EXPECT_EQ(column(*screen.MainTable, "SELECIONADO"), allTicked);
    QList<qint64> selected = screen.selectedOrders.ids();
    // Sorted before comparing, because only the content matters after selecting everything, not
    // the order of entry.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<qint64>({3, 4})) << "every order once, the mother row never";
    screen.b_DesmarcarTodos->click();
    EXPECT_EQ(column(*screen.MainTable, "SELECIONADO"), noneTicked);
    EXPECT_TRUE(screen.selectedOrders.isEmpty());
    // Starts from rows that are all unticked, so inverting ticks all three. Only the column
    // changes; the list of selected orders stays empty.
    screen.InverterSelecaoOP();
    EXPECT_EQ(column(*screen.MainTable, "SELECIONADO"), allTicked);
    EXPECT_TRUE(screen.selectedOrders.isEmpty()) << "inverting leaves the selection lists alone";
    EXPECT_EQ(screen.MainTable->state(), pcp::db::DatasetState::Edit);

    ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {1, 4}));
    EXPECT_FALSE(screen.btnLiberarOP->isEnabled()) << "order buttons are off on a mother row";
    screen.B_Localiza->click();
    EXPECT_TRUE(screen.selectedOrders.isEmpty()) << "every reload starts a new selection";
}

// Ticking a shift acts on the selected orders and not on the clicked row, and an order that has
// ended is passed over. Only one of the three orders qualifies here.
TEST_F(ScheduleList, AShiftTickedInTheGridGoesToEverySelectedOrderThatHasNotEnded)
{
    addLine(10, 1, QStringLiteral("Industrializados"), QStringLiteral("I"));
    run("update valto_pcp.linha_producao set utiliza_turno_producao = 1");
    run("insert into valto_pcp.turno_producao values (1, 'Manhã'), (2, 'Tarde')");
    run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values (1, 'P1', 'Produto')");
    // Each order gets an item and a production order, because the shift is kept in all three
    // tables and has to be written to each of them.
    for (const int id : {3, 4, 5}) {
        addOrder(id, 10, 0);
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto) "
                           "values (%1, 1, 1)").arg(id));
        run(QStringLiteral("insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa) values (%1, 1)").arg(id));
    }
    // The case expression has no else branch, so orders 3 and 5 get a null end date and only order
    // 4 counts as ended.
    run("update valto_pcp.tabela_pcp set origem = 'I', data_encerramento = case id_tabela_pcp when 4 then valto.sysdate() end");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    pcp::framework::DatasetGridModel& model = screen.cxGrid2DBBandedTableView1->model();
    // Has a side effect: it moves the dataset to the order before returning the index, so asking
    // for a cell also changes the current row.
    const auto cell = [&](int id, const char* field) {
        EXPECT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, id}));
        return model.indexOfRow(screen.MainTable->recNo() - 1, model.modelColumnOf(QLatin1String(field)));
    };
    const auto click = [&](int id, const char* field) {
        const QModelIndex index = cell(id, field);
        auto& view = screen.cxGrid2DBBandedTableView1->view();
        view.scrollTo(index);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
        // Lets events that the click has posted run before the next click or query depends on
        // their result.
        QCoreApplication::processEvents();
    };
    EXPECT_FALSE(model.isCellEditable(cell(4, "TURNO1"))) << "an ended order";
    EXPECT_TRUE(model.isCellEditable(cell(5, "TURNO1")));
    click(3, "SELECIONADO");
    click(4, "SELECIONADO");
    // The box is clicked on order 5, which is not selected. It only triggers the change for orders
    // 3 and 4 and stays unticked itself.
    click(5, "TURNO1");
    // Joins the shift flag of the order, its item and its production order into three digits per
    // id: 3:111 means that all three tables have it for order 3.
    const QString shifts = QStringLiteral(
        "select string_agg(t.id_tabela_pcp || ':' || t.turno1 || i.turno1 || o.turno1, ' ' order by t.id_tabela_pcp)"
        "  from valto_pcp.tabela_pcp t join valto_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp"
        "  join valto_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp");
    EXPECT_EQ(stored(shifts), QStringLiteral("3:111 4:000 5:000")) << "only the selected order that has not ended";
    EXPECT_EQ(column(*screen.MainTable, "TURNO1").join(QLatin1Char(' ')), QStringLiteral("1 0 0"));

    // No reload follows, so the grid must look at the right each time it is asked whether a cell
    // can be edited.
    screen.NO_Update = true;
    EXPECT_FALSE(model.isCellEditable(cell(5, "TURNO1"))) << "no update right";
}

// Mother 5 and order 5 share their id, so printing has to go by the kind of the current row and
// not by its number.
TEST_F(ScheduleList, PrintShowsOnlyTheSheetOfTheCurrentOrderAndNothingOnAMotherRow)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    addOrder(5, 10, 0);
    run("insert into valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao, "
        "data_programacao, descricao) values (5, 1, 10, valto.sysdate()::date, 'Mae')");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {1, 5}));
    EXPECT_FALSE(screen.B_Print->isEnabled()) << "a mother row has no sheet";
    // The button is disabled, so the handler is called directly and has to return without opening
    // a window.
    screen.B_PrintClick();
    EXPECT_TRUE(messages.shown().isEmpty()) << "and no column listing either";

    ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 5}));
    int sheetPages = 0;
    messages.queueModal([&](QWidget& window) {
        // The page count is read inside the callback, while the preview still exists. It also
        // stays 0 if the window never opens.
        sheetPages = dynamic_cast<pcp::framework::TF_Preview&>(window).ReportViewer->pageCount();
        return 0;
    });
    screen.B_Print->click();
    ASSERT_EQ(messages.shown().size(), 1) << "the order's sheet, no column listing before it";
    EXPECT_EQ(sheetPages, 1);
}

// Order 5 has the mother's number but does not belong to it, while order 6 does. Deleting the
// mother must detach order 6 and leave order 5 untouched.
TEST_F(ScheduleList, DeletingAMotherRowFreesItsOrdersAndNeverTouchesTheOrderOfTheSameId)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    run("insert into valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao, "
        "data_programacao, descricao) values (5, 1, 10, valto.sysdate()::date, 'Mae')");
    addOrder(5, 10, 0);
    addOrder(6, 10, 0, QStringLiteral("id_tabela_pcp_mae"), QStringLiteral("5"));
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    // Moves to the mother row and reports whether it is there, so it serves both as the step
    // before deleting and as the check that the row has gone.
    const auto onMother = [&] {
        return screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {1, 5});
    };
    ASSERT_TRUE(onMother());
    messages.queueAnswer(ScriptedMessageService::Answer::No);
    screen.B_Exclui->click();
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("Deseja excluir a OP Mãe 5?"));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from valto_pcp.tabela_pcp_mae")), QStringLiteral("1"));

    messages.queueAnswer(ScriptedMessageService::Answer::Yes);
    screen.B_Exclui->click();
    EXPECT_EQ(stored(QStringLiteral("select count(*) from valto_pcp.tabela_pcp_mae")), QStringLiteral("0"));
    // Shows each order with its mother, a dash standing for none. Before the deletion order 6
    // would read 6/5; both orders still exist afterwards.
    EXPECT_EQ(stored(QStringLiteral("select string_agg(id_tabela_pcp || '/' || coalesce(id_tabela_pcp_mae::text, '-'),"
                                    " ' ' order by id_tabela_pcp) from valto_pcp.tabela_pcp")),
              QStringLiteral("5/- 6/-"));
    EXPECT_FALSE(onMother());
    EXPECT_EQ(column(*screen.MainTable, "ID_TABELA_PCP"), QStringList({QStringLiteral("5"), QStringLiteral("6")}));
}

// A tick posts the row and so runs the header checks. When they refuse it, the edit has to be
// cancelled, as the next refresh or the closing of the screen would otherwise try the same post
// again.
TEST_F(ScheduleList, ARefusedTickIsCancelledSoRefreshesWorkAndClosingPostsNothing)
{
    addLine(10, 1, QStringLiteral("Industrializados"), QStringLiteral("I"));
    addOrder(3, 10, 0);
    run("update valto_pcp.tabela_pcp set origem = 'I'");
    // The screen is local to this block, so its destructor runs inside the macro and a fatal
    // failure raised there is caught too. The line is deactivated only after the list has been
    // read, which leaves the box clickable but makes its post fail.
    EXPECT_NO_FATAL_FAILURE({
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        run("update valto_pcp.linha_producao set ativa = 0");
        pcp::framework::DatasetGridModel& model = screen.cxGrid2DBBandedTableView1->model();
        const QModelIndex box = model.indexOfRow(0, model.modelColumnOf(QLatin1String("SELECIONADO")));
        auto& view = screen.cxGrid2DBBandedTableView1->view();
        view.scrollTo(box);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(box).center());
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().last().text, QStringLiteral("ATENÇÃO: A linha de produção informada está desativada !"));
        EXPECT_NE(screen.MainTable->state(), pcp::db::DatasetState::Edit);
        EXPECT_EQ(column(*screen.MainTable, "SELECIONADO"), QStringList{QStringLiteral("0")});

        screen.B_Localiza->click();
        EXPECT_EQ(messages.shown().size(), 1) << "the refresh does not post the refused tick again";
        screen.close();
    }) << "destroying the closed screen";
    // Checked once more after the screen is destroyed, since a post attempted during destruction
    // would add a second message.
    EXPECT_EQ(messages.shown().size(), 1);
}

// The reload that follows the detail screen fails here. The error has to reach the handler for
// unhandled exceptions exactly once, and the screen must still work when the cause is gone.
TEST_F(ScheduleList, AReloadAfterAnEditThatFailsReachesTheErrorDialog)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    addOrder(1, 10, 0);
    QStringList errors;
    // The handler writes to a local list by reference, so it has to be removed before that list
    // goes out of scope. This happens right after the click, ahead of the first assertion in the
    // body that could leave the test.
    pcp::module::setUnhandledExceptionHandler(
        [&errors](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    // The list's statement fails once the edit is over.
    messages.queueModal([this](QWidget&) {
        // The table is renamed while the modal is open: the list has loaded well before, and only
        // the reload after it meets the missing table.
        run("alter table valto_pcp.familia rename to familia_fora");
        return 0;
    });
    screen.B_Altera->click();
    pcp::module::setUnhandledExceptionHandler(nullptr);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("familia"))) << errors.first().toStdString();

    // With the old name back, an ordinary refresh must fill the list again, so the failed reload
    // has not left the dataset unusable.
    run("alter table valto_pcp.familia_fora rename to familia");
    screen.B_Localiza->click();
    EXPECT_EQ(column(*screen.MainTable, "ID_TABELA_PCP"), QStringList{QStringLiteral("1")});
}

// Posts straight on the list's dataset, without opening the detail screen. That screen already
// exists as a member and must learn the new situation all the same.
TEST_F(ScheduleList, ThePostedSituationIsHandedToTheDetailScreen)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    addOrder(1, 10, 0);
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    screen.MainTable->edit();
    screen.MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("P"));
    screen.MainTable->post();
    EXPECT_EQ(screen.F_ProgramacaoOrdemProducaoDetalhe->situacao_atual, QStringLiteral("P"));
}

// The rights row names the schedule screen, and the detail screen opened from it must come up with
// NO_Update set, whichever screen was shown last.
TEST_F(ScheduleList, AlteraReadsTheScheduleRightsWhateverScreenWasShownMeanwhile)
{
    addLine(10, 1, QStringLiteral("Desossa"), QStringLiteral("D"));
    addOrder(1, 10, 0);
    run("insert into valto.direito_usuario_tela values (valto.usuario(), 'F_ProgramacaoOrdemProducao', 0, 1, 0)");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    {
        // Another screen is shown and closed in between. Rights remembered for the screen shown
        // last would now be those of this one, for which the test inserts no rights row.
        pcp::framework::TF_Single_Form5 other;
        other.setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        other.close();
    }
    // Starts as false, so the test fails as well if the modal never opens and the callback is not
    // run.
    bool readOnly = false;
    messages.queueModal([&](QWidget& window) {
        readOnly = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalhe&>(window).NO_Update;
        return 0;
    });
    screen.B_Altera->click();
    EXPECT_TRUE(readOnly) << "the rights of the inconsistency list were read";
}

TEST_F(ScheduleList, ToolBarButtonsAreWideEnoughForTheirCaptionsInEveryLanguage)
{
    addLine(10, 1, QStringLiteral("Industrializados"), QStringLiteral("I"));
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    for (const int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        dataModule.siLangDispatcher_Main().setActiveLanguage(language);
        // The new captions reach the layout through events, so these have to be processed before
        // widths and positions are read.
        QCoreApplication::processEvents();
        int right = 0;
        QList<QToolButton*> buttons = screen.ToolBar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        // findChildren() does not promise the order on screen. Sorting by x lets the loop compare
        // each button with its left neighbour.
        std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
        for (QToolButton* button : buttons) {
            // Hidden buttons take no space on the bar and may keep an old position, so they count
            // neither for the width nor for the running right edge.
            if (button->isHidden())
                continue;
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            EXPECT_GE(button->x(), right) << button->text().toStdString() << " overlaps the button before it";
            // Holds the edge where the next visible button may begin. A button at x 40 with width
            // 60 sets it to 100, and the next one may start at 100 or later.
            right = button->x() + button->width();
        }
    }
    dataModule.siLangDispatcher_Main().setActiveLanguage(1);
}

TEST_F(ScheduleList, EveryControlCarriesItsDomainNameAsObjectName)
{
    // The screen is never shown and no line is inserted, so the names have to be set during
    // construction and cannot depend on loaded data.
    TF_ProgramacaoOrdemProducao screen;
    pcp::test::expectNamedObjects(screen, {
        {"MainTable", screen.MainTable},
        {"DS_MainTable", screen.DS_MainTable},
        {"Q_Empresa", screen.Q_Empresa},
        {"Q_Parametros", screen.Q_Parametros},
        {"Q_Funcionario", screen.Q_Funcionario},
        {"Q_TabelaMae", screen.Q_TabelaMae},
        {"DBLookupComboBox1", screen.DBLookupComboBox1},
        {"PageControl1", screen.PageControl1},
        {"TabGenerica", screen.TabGenerica},
        {"RadioButton1", screen.RadioButton1},
        {"RadioButton2", screen.RadioButton2},
        {"RadioButton3", screen.RadioButton3},
        {"TabProgramada", screen.TabProgramada},
        {"cxDatePeriodo", screen.cxDatePeriodo},
        {"DBPlanner2", screen.DBPlanner2},
        {"DBWeekSource1", screen.DBWeekSource1},
        {"TabIndustrializados", screen.TabIndustrializados},
        {"edtDataInicio", screen.edtDataInicio},
        {"edtDataFinal", screen.edtDataFinal},
        {"cxGrid2DBBandedTableView1", screen.cxGrid2DBBandedTableView1},
        {"b_SelecionarTodos", screen.b_SelecionarTodos},
        {"b_DesmarcarTodos", screen.b_DesmarcarTodos},
        {"b_InverterSelecao", screen.b_InverterSelecao},
        {"B_Novo", screen.B_Novo},
        {"B_Altera", screen.B_Altera},
        {"B_Exclui", screen.B_Exclui},
        {"b_copiar", screen.b_copiar},
        {"btnOPMae", screen.btnOPMae},
        {"B_Encerrar", screen.B_Encerrar},
        {"B_Insumos", screen.B_Insumos},
        {"b_fechar", screen.b_fechar},
        {"SpeedButton1", screen.SpeedButton1},
        {"btnLiberarOP", screen.btnLiberarOP},
        {"Localiza1", screen.Localiza1},
    }, {screen.F_ProgramacaoOrdemProducaoDetalhe, screen.F_ProgramacaoOrdemProducaoDetalheMae});
}

// Checks a plain function from order state to planner look, without screen or database. The cases
// also fix which rule wins when several apply to one order.
TEST(OrderPlannerLook, ColoursFollowKindReleaseProcessingAndSituation)
{
    using pcp::schedule::OrderPlannerState;
    // An untouched look serves as the reference where a rule leaves a colour alone, so these cases
    // still hold if the framework's defaults change.
    const pcp::framework::PlannerItemLook defaults;
    struct Case {
        const char* what;
        OrderPlannerState state;
        QColor background;
        QColor font;
        bool bold;
    };
    // The state lists mother, released, processed, closed and situation. The mother case sets all
    // four flags and still gets the default background, so its kind goes first. The closed case
    // has situation P but a green font instead of the red of a paused order, so closing outranks
    // the situation. Processed orders turn from yellow to green and lose the bold font.
    const Case cases[] = {
        {"mother", {true, true, true, true, QStringLiteral("A")}, defaults.background, QColor(0xFF, 0x8F, 0x20), true},
        {"not released", {false, false, false, false, QStringLiteral("A")}, defaults.background, QColor(128, 128, 128), true},
        {"released active", {false, true, false, false, QStringLiteral("A")}, QColor(0xFF, 0xFF, 0x80), QColor(0, 0, 255), true},
        {"processed concluded", {false, true, true, false, QStringLiteral("C")}, QColor(0xCF, 0xFB, 0xC8), QColor(0, 0, 0), false},
        {"paused", {false, true, false, false, QStringLiteral("P")}, QColor(0xFF, 0xFF, 0x80), QColor(255, 0, 0), true},
        {"closed", {false, true, true, true, QStringLiteral("P")}, QColor(0xCF, 0xFB, 0xC8), QColor(0, 128, 0), false},
        {"awaiting approval", {false, true, false, false, QStringLiteral("W")}, QColor(0xFF, 0xFF, 0x80), defaults.fontColor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh look for each case, as leftovers from the one before could pass for a colour the
        // function did not set.
        pcp::framework::PlannerItemLook look;
        pcp::schedule::applyOrderPlannerLook(c.state, look);
        EXPECT_EQ(look.background, c.background);
        EXPECT_EQ(look.fontColor, c.font);
        EXPECT_EQ(look.bold, c.bold);
        // The size is the same in each case, mother rows included, so it does not depend on the
        // state.
        EXPECT_EQ(look.pointSize, 7);
    }
}

} // namespace
