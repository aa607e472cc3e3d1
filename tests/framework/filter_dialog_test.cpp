/*
 * Drives a filter dialog the way a user would and checks what it does to a list's dataset. The
 * fixture fills a five-row table and opens MainTable on a statement with comment markers, then
 * filter() queues a handler that fills in criteria and presses OK before Filtro shows the dialog.
 * The tests then compare the dialog's OK flag, the rewritten statement and the listed codes.
 * MainTable lives as long as one test, so filters run in sequence within a test meet the statement
 * the previous one left behind.
 */
#include "framework/DBComboBox.h"
#include "framework/DBEdit.h"
#include "framework/TF_FiltroGlobal2.h"
#include "framework/control_grid.h"

#include "module/TDataModule_Library.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace pcp::framework;
using Box = ScriptedMessageService::BoxKind;

namespace {

// An empty valor1 or valor2 means that nothing is typed into that edit, which is how a NULO
// criterion is written with three strings only.
struct Criterion {
    QString conector, campo, operador, valor1 = {}, valor2 = {};
};

class FilterDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host session has to be bound before the statements below run, because they go
        // through the data module's session and not through db directly.
        dataModule.bindHostSession(db.connection());
        pcp::db::Session& session = dataModule.Database1();
        pcp::db::scratchQuery(session, QStringLiteral("create table public.corte_teste (codigo bigint,"
                                                      " descricao varchar(40), data timestamp(0), valor numeric)"));
        // The rows carry the awkward values the cases need: a quote in code 2, a percent sign in
        // code 3, and a null valor in code 5, which no comparison on valor can list. Code 2 falls
        // on the last day of February, so it shows whether the upper end of a date range is
        // included.
        pcp::db::scratchQuery(session, QStringLiteral("insert into public.corte_teste values"
                                                      " (1, 'ALCATRA', '2024-02-10', 10.5),"
                                                      " (2, 'PICANHA D''OURO', '2024-02-29', 20),"
                                                      " (3, 'COSTELA 100%', '2024-03-01', 30.25),"
                                                      " (4, 'FRALDINHA', '2024-02-10', 40),"
                                                      " (5, 'MAMINHA', '2024-03-15', null)"));
        // A list statement as the list screens write it: the outer select
        // carries the markers, the inner one the list's own parameter.
        MainTable.setSql({QStringLiteral("SELECT /*PRG# 9999*/ * FROM ("),
                          QStringLiteral("  SELECT codigo, descricao, data, valor FROM public.corte_teste"),
                          QStringLiteral("   WHERE codigo >= :MINIMO) lista"),
                          QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                          QStringLiteral("ORDER BY codigo")});
        // Set before the first open, and expected to survive the rewriting of the statement: code
        // 1 stays out of the list in the filtered cases too.
        MainTable.setParam(QStringLiteral("MINIMO"), 2);
        MainTable.open();
    }

    // Returns a value only so that it can initialise a member, which makes it run before the
    // members declared after it are constructed.
    static bool application() { pcp::test::ensureApplication(); return true; }

    static void choose(DBComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        // A failed ASSERT returns from this helper only, so the calling test goes on with the old
        // choice still in the box.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is sent by
        // hand to reach whatever listens for it.
        emit box->activated(index);
    }

    static void type(DBEdit* edit, const QString& text)
    {
        // Clears the old text first, since typed keys would otherwise be added to it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Through the navigator and the row's controls; the navigator inserts
    // before the current row, so the last criterion goes in first.
    static void enter(TF_FiltroGlobal2& dialog, const QList<Criterion>& criteria)
    {
        for (auto c = criteria.crbegin(); c != criteria.crend(); ++c) {
            dialog.B_Inserir->click();
            choose(dialog.DBComboBox3, c->conector);
            choose(dialog.DBComboBox1, c->campo);
            choose(dialog.DBComboBox2, c->operador);
            // The operator is already chosen at this point. That order matters, as it decides
            // whether the value edits are read-only.
            if (!c->valor1.isEmpty())
                type(dialog.DBEdit1, c->valor1);
            if (!c->valor2.isEmpty())
                type(dialog.DBEdit2, c->valor2);
        }
    }

    // Runs the dialog on MainTable with `criteria` and OK.
    bool filter(const QList<Criterion>& criteria)
    {
        // A new dialog for each call, so no criteria carry over from the previous filter.
        TF_FiltroGlobal2 dialog(nullptr);
        // Queued before Filtro is called, because the handler has to be waiting when the dialog
        // opens. When Filtro throws, the exception passes through here and no OK value is
        // returned.
        messages.queueModal([&](QWidget&) {
            enter(dialog, criteria);
            dialog.SpeedButton2->click();
            return dialog.result();
        });
        dialog.Filtro(MainTable);
        return dialog.OK;
    }

    // Reads codigo from column 0 in row order. Callers can compare with an ordered list because
    // the statement ends in ORDER BY codigo.
    QList<int> listedCodes()
    {
        QList<int> codes;
        for (int row = 0; row < MainTable.recordCount(); ++row)
            codes << MainTable.valueAt(row, 0).toInt();
        return codes;
    }

    // Declaration order is construction order here: the application comes first, and MainTable
    // comes last because it takes its session from dataModule. Destruction runs in reverse, so
    // MainTable goes before the session it uses.
    const bool applicationReady = application();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    pcp::db::Dataset MainTable{dataModule.Database1()};
};

TEST_F(FilterDialog, EveryOperatorNarrowsTheListWithItsValuesBound)
{
    struct Case {
        QList<Criterion> criteria;
        QList<int> codes; // the list's own condition keeps code 1 out
    };
    // Values are typed in the Brazilian form, so 30,25 is 30.25 and dates are day first.
    // FINALIZADO with NHA lists FRALDINHA and MAMINHA but not PICANHA D'OURO, where NHA is in the
    // middle. A conector joins its criterion to the one before it: OU on the second gives codes 2
    // and 4, while OU on the first changes nothing, and codigo above 2 with valor below 35 leaves
    // only code 3.
    const QList<Case> cases = {
        {{{"E", "descricao", "IGUAL", "PICANHA D'OURO"}}, {2}},
        {{{"E", "descricao", "CONTENDO", "1) OR (1=1"}}, {}},
        {{{"E", "descricao", "CONTENDO", "0%"}}, {3}},
        {{{"E", "descricao", "INICIADO", "COST"}}, {3}},
        {{{"E", "descricao", "FINALIZADO", "NHA"}}, {4, 5}},
        {{{"E", "codigo", "DIFERENTE", "3"}}, {2, 4, 5}},
        {{{"E", "valor", "MAIOR", "20"}}, {3, 4}},
        {{{"E", "valor", "MAIOR IGUAL", "20"}}, {2, 3, 4}},
        {{{"E", "valor", "MENOR", "30,25"}}, {2}},
        {{{"E", "valor", "MENOR IGUAL", "30,25"}}, {2, 3}},
        {{{"E", "data", "ENTRE", "01/02/2024", "29/02/2024"}}, {2, 4}},
        {{{"E", "codigo", "DENTRO", "1,3,5"}}, {3, 5}},
        {{{"E", "descricao", "DENTRO", "ALCATRA,FRALDINHA"}}, {4}},
        {{{"E", "valor", "NULO"}}, {5}},
        {{{"OU", "codigo", "MAIOR", "2"}, {"E", "valor", "MENOR", "35"}}, {3}},
        {{{"E", "codigo", "IGUAL", "2"}, {"OU", "codigo", "IGUAL", "4"}}, {2, 4}},
        {{}, {2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria.isEmpty() ? std::string("no criteria")
                                          : (c.criteria.first().operador + " " + c.criteria.first().valor1).toStdString());
        EXPECT_TRUE(filter(c.criteria));
        EXPECT_EQ(listedCodes(), c.codes);
        const QStringList statement = MainTable.sql();
        // The pattern is anchored, so the inner select's indented WHERE is not counted. With
        // criteria there is exactly one outer WHERE line, and with none it is gone again.
        EXPECT_EQ(statement.filter(QRegularExpression(QStringLiteral("^WHERE "))).size(), c.criteria.isEmpty() ? 0 : 1)
            << "each filter replaces the last one:\n" << statement.join(u'\n').toStdString();
        EXPECT_EQ(statement.last(), QStringLiteral("ORDER BY codigo"));
        // Values of one or two characters are skipped, since a text such as 3 could stand in the
        // statement by chance, and an empty one is contained in any string.
        for (const Criterion& criterion : c.criteria)
            EXPECT_FALSE(criterion.valor1.size() > 2 && statement.join(u'\n').contains(criterion.valor1))
                << "values are parameters";
    }
}

TEST_F(FilterDialog, ARefusedCriterionLeavesTheListAsItWas)
{
    // MARCADO exists in the dataset only and not in the select, so the dialog can offer it as a
    // field while the server cannot filter on it.
    MainTable.close();
    MainTable.addInMemoryField(QStringLiteral("MARCADO"), pcp::db::FieldType::Integer);
    MainTable.open();
    // Starts from a filtered list, so a refusal has to restore this filter and not merely the
    // unfiltered statement. Codes 4 and 5 are expected after each case.
    ASSERT_TRUE(filter({{"E", "codigo", "MAIOR", "3"}}));
    const QStringList filtered = MainTable.sql();

    struct Case {
        Criterion criterion;
        const char* message;
        // Tells the two kinds of refusal apart: true when Filtro ends in EAbort, false when it
        // returns with OK unset.
        bool aborts;
    };
    const QList<Case> cases = {
        {{"E", "MARCADO", "IGUAL", "1"}, "Erro no Critério de Seleção!", false}, // the trial run fails
        {{"E", "valor", "IGUAL", "1) OR (1=1"}, "Erro no Critério de Seleção!", false},
        {{"E", "data", "IGUAL", "31/02/2024"}, "Data Inválida!\nFormato válido : DD/MM/AAAA", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion.valor1.toStdString());
        if (c.aborts)
            EXPECT_THROW(filter({c.criterion}), pcp::EAbort);
        else
            EXPECT_FALSE(filter({c.criterion}));
        // Messages pile up over the cases, so only the last one belongs to the current case.
        ASSERT_EQ(messages.shown().last().kind, Box::Error);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(MainTable.sql(), filtered);
        EXPECT_TRUE(MainTable.isActive());
        EXPECT_EQ(listedCodes(), QList<int>({4, 5}));
    }
}

TEST_F(FilterDialog, CancelChangesNothing)
{
    // The criterion entered below would reduce the list to code 2 if it were applied, so the full
    // list at the end shows that it was dropped.
    const QStringList before = MainTable.sql();
    TF_FiltroGlobal2 dialog(nullptr);
    messages.queueModal([&](QWidget&) {
        enter(dialog, {{"E", "codigo", "IGUAL", "2"}});
        dialog.SpeedButton1->click();
        return dialog.result();
    });
    dialog.Filtro(MainTable);
    EXPECT_FALSE(dialog.OK);
    EXPECT_EQ(MainTable.sql(), before);
    EXPECT_EQ(listedCodes(), QList<int>({2, 3, 4, 5}));
}

TEST_F(FilterDialog, TheOperatorDecidesWhichValuesCanBeTyped)
{
    TF_FiltroGlobal2 dialog(nullptr);
    pcp::db::Dataset& criteria = *dialog.Q_Criterio;
    // Reads the criteria record and not the controls, so the checks show that typed text has
    // reached the dataset and that cleared values are really null there.
    const auto value = [&](const char* field) { return criteria.fieldByName(QString::fromLatin1(field)).value(); };
    messages.queueModal([&](QWidget&) {
        dialog.B_Inserir->click();
        EXPECT_EQ(value("CONECTOR").toString(), QStringLiteral("E"));
        EXPECT_EQ(value("OPERADOR").toString(), QStringLiteral("IGUAL"));
        EXPECT_EQ(value("CAMPO").toString(), QStringLiteral("codigo")) << "the list's first field";
        EXPECT_TRUE(dialog.DBEdit2->isReadOnly());
        EXPECT_EQ(dialog.DBEdit2->cursor().shape(), Qt::ForbiddenCursor);

        choose(dialog.DBComboBox2, QStringLiteral("ENTRE"));
        EXPECT_FALSE(dialog.DBEdit2->isReadOnly());
        type(dialog.DBEdit1, QStringLiteral("2"));
        type(dialog.DBEdit2, QStringLiteral("4"));
        EXPECT_EQ(value("VALOR2").toString(), QStringLiteral("4"));

        // Going from ENTRE to MAIOR keeps the first value, 2, and drops the second, 4. NULO then
        // drops the first as well.
        choose(dialog.DBComboBox2, QStringLiteral("MAIOR"));
        EXPECT_EQ(value("VALOR1").toString(), QStringLiteral("2"));
        EXPECT_TRUE(value("VALOR2").isNull()) << "only ENTRE keeps a second value";
        EXPECT_TRUE(dialog.DBEdit2->isReadOnly());

        choose(dialog.DBComboBox2, QStringLiteral("NULO"));
        EXPECT_TRUE(value("VALOR1").isNull());
        EXPECT_TRUE(dialog.DBEdit1->isReadOnly());

        dialog.B_Excluir->click();
        EXPECT_TRUE(criteria.isEmpty()) << "deleted without a question";
        dialog.SpeedButton1->click();
        return dialog.result();
    });
    dialog.Filtro(MainTable);
    // The single entry is the dialog itself; a confirmation asked by B_Excluir would make it two.
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(FilterDialog, EightCriteriaShowAtATimeAndTheCurrentOneIsAlwaysAmongThem)
{
    TF_FiltroGlobal2 dialog(nullptr);
    QList<Criterion> ten;
    // The values run from 1 to 10 in display order, so the text in a grid cell tells which
    // criterion is shown there.
    for (int i = 1; i <= 10; ++i)
        ten << Criterion{"E", "codigo", "DIFERENTE", QString::number(i)};
    messages.queueModal([&](QWidget&) {
        enter(dialog, ten);
        ControlGrid& grid = *dialog.DBCtrlGrid1;
        EXPECT_EQ(grid.visibleRows(), 8);
        // enter() inserts the first criterion last, which leaves it current. recNo counts from 1,
        // while the grid's rows count from 0.
        EXPECT_EQ(dialog.Q_Criterio->recNo(), 1);
        EXPECT_EQ(grid.firstVisibleRow(), 0);
        EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("2")) << "the second criterion's first value";
        dialog.Q_Criterio->last();
        // Record 10 is at index 9, and eight rows ending there begin at 9 - 8 + 1 = 2. cellText
        // counts from the first visible row, so its row 0 now holds the third criterion.
        EXPECT_EQ(grid.firstVisibleRow(), 2);
        EXPECT_EQ(grid.cellText(0, 2), QStringLiteral("3"));
        // Ends the dialog through the handler's return value, without pressing a button.
        return int(QDialog::Rejected);
    });
    dialog.Filtro(MainTable);
}

} // namespace
