/*
 * Runs the two lookup dialogs against a real table and checks the rows they show, the messages
 * they raise and the value they return. Open() runs the statement and then the modal step; a
 * function queued beforehand with queueModal() takes the user's place there and returns the
 * dialog's result. What the dialog shows must be read inside that function, since the query is
 * gone once Open() returns. Open() takes the statement, the result column, the search column and
 * the operator, all three counted from 1, then the style and the order field.
 */
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_PesquisaMultiplaSelecao5.h"
#include "framework/data_grid.h"
#include "framework/dataset_grid_model.h"
#include "framework/grid_selection.h"
#include "framework/grid_tree_view.h"

#include "module/TDataModule_Library.h"

#include "db/dataset.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace pcp::framework;
using Box = ScriptedMessageService::BoxKind;

namespace {

// Five cuts; the statement also selects the row's physical id as ROWID, as
// callers do to find the row again.
const QString cutsStatement = QStringLiteral(
    "SELECT /*PRG# 9999*/ codigo \"Código\", descricao \"Descrição\", data \"Data\", valor \"Valor\",\n"
    "       ctid::text \"ROWID\"\n"
    "  FROM public.corte_teste");

// Holds the database, the data module and the scripted message service that the dialogs work with.
// Each test starts with a new table content of five cuts.
class LookupDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The statements below go through the data module, so it needs its session first.
        dataModule.bindHostSession(db.connection());
        pcp::db::scratchQuery(dataModule.Database1(),
                              QStringLiteral("create table public.corte_teste (codigo bigint, descricao varchar(40),"
                                             " data timestamp(0), valor numeric)"));
        pcp::db::scratchQuery(dataModule.Database1(),
                              QStringLiteral("insert into public.corte_teste values"
                                             " (1, 'ALCATRA', '2024-02-10', 10.5),"
                                             " (2, 'PICANHA D''OURO', '2024-02-29', 20),"
                                             " (3, 'COSTELA 100%', '2024-03-01', 30.25),"
                                             " (4, 'FRALDINHA', '2024-02-10', 40),"
                                             " (5, 'Acém moído', '2024-03-15', null)"));
    }

    // Returns a value only so that a member initialiser can call it.
    static bool application() { pcp::test::ensureApplication(); return true; }

    // The codes of the rows the dialog shows.
    static QList<int> shownCodes(LookupDialogBase& dialog)
    {
        // Column 0 has to be the code, as it is in cutsStatement. The list keeps the order of the
        // query, so it also shows the sorting.
        QList<int> codes;
        for (int row = 0; row < dialog.Q_Pesquisa->recordCount(); ++row)
            codes << dialog.Q_Pesquisa->valueAt(row, 0).toInt();
        return codes;
    }

    // Fills in the search controls as a user would and presses the search button. The text must
    // come before the click, because the button is disabled while the text is empty and a disabled
    // button ignores click().
    static void search(LookupDialogBase& dialog, const QString& column, int operatorIndex, QRadioButton* caseMode,
                       const QString& text)
    {
        dialog.ComboBox_Campo->setCurrentText(column);
        dialog.ComboBox_Operador->setCurrentIndex(operatorIndex);
        caseMode->setChecked(true);
        dialog.Edit_Pesquisa->clear();
        // Typed where the test keyboard knows the characters.
        if (!text.contains(QRegularExpression(QStringLiteral("[^\\x20-\\x7e]"))))
            QTest::keyClicks(dialog.Edit_Pesquisa, text);
        else
            dialog.Edit_Pesquisa->insert(text);
        dialog.B_Localizar->click();
    }

    // Members are initialised in order, so this one stays first: the application must exist before
    // the others and before a test creates a dialog.
    const bool applicationReady = application();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
};

TEST_F(LookupDialog, SearchesTextNumberAndDateColumnsWithValuesKeptOutOfTheStatement)
{
    struct Case {
        const char* column;
        // An index into the combo box, counted from 0, unlike the operator passed to Open().
        int operatorIndex; // 0 Iniciado, 1 Finalizado, 2 Contendo, 3 =, 4 <, 5 <=, 6 >, 7 >=, 8 <>
        int caseMode;      // 0 upper, 1 lower, 2 as typed
        const char* text;
        // The codes shown after the search. A refused search leaves all five rows in place.
        QList<int> codes;
        // The text of the error box, or null where the search is expected to run.
        const char* refusal = nullptr;
    };
    // Upper and lower mode fold both sides, so "ACÉM" in lower mode finds "Acém moído", while
    // "acém" as typed does not. Spaces around the text are dropped. A lone % acts as a wildcard
    // and finds all five rows. Numbers accept a decimal comma: "20,5" with < finds 10.5 and 20,
    // and the null value matches no comparison. Dates are read as day/month/year, and Contendo
    // looks in that written form, so "/03/" finds the two March rows. Text that is no number or no
    // real date is refused.
    const QList<Case> cases = {
        {"Descrição", 0, 0, "alc", {1}},
        {"Descrição", 1, 0, "nha", {4}},
        {"Descrição", 2, 0, "d'ouro", {2}},
        {"Descrição", 2, 0, "0%", {3}},
        {"Descrição", 2, 0, "%", {1, 2, 3, 4, 5}},
        {"Descrição", 0, 0, "1) OR (1=1", {}},
        {"Descrição", 3, 0, "x' OR 'x'='x", {}},
        {"Descrição", 0, 1, "ACÉM", {5}},
        {"Descrição", 0, 2, "acém", {}},
        {"Descrição", 0, 2, "Acém", {5}},
        {"Descrição", 0, 0, "  alcatra  ", {1}},
        {"Código", 3, 0, "3", {3}},
        {"Código", 6, 0, "2", {3, 4, 5}},
        {"Código", 8, 0, "1", {2, 3, 4, 5}},
        {"Código", 0, 0, "1", {1}},
        {"Valor", 7, 0, "20", {2, 3, 4}},
        {"Valor", 4, 0, "20,5", {1, 2}},
        {"Data", 3, 0, "10/02/2024", {1, 4}},
        {"Data", 5, 0, "29/02/2024", {1, 2, 4}},
        {"Data", 2, 0, "/03/", {3, 5}},
        {"Código", 3, 0, "1) OR (1=1", {1, 2, 3, 4, 5}, "Erro no Critério de Seleção!"},
        {"Valor", 6, 0, "0'; drop table public.corte_teste; --", {1, 2, 3, 4, 5}, "Erro no Critério de Seleção!"},
        {"Data", 3, 0, "31/02/2024", {1, 2, 3, 4, 5}, "Data Inválida!\nFormato válido : DD/MM/AAAA"},
    };
    // One dialog serves all the cases. The refused ones still expect five rows, so Open() must
    // start without the condition of the previous search.
    TF_PesquisaGlobal5 dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.text);
        QList<int> found;
        bool accepted = false;
        // The service counts messages over the whole test, so each case compares with the count
        // before it.
        const qsizetype boxesBefore = messages.shown().size();
        messages.queueModal([&](QWidget&) {
            // In the order of caseMode: 0 upper, 1 lower, 2 as typed.
            QRadioButton* modes[] = {dialog.RB_Maiusculas, dialog.RB_Minusculas, dialog.RB_Identico};
            search(dialog, QString::fromUtf8(c.column), c.operatorIndex, modes[c.caseMode], QString::fromUtf8(c.text));
            found = shownCodes(dialog);
            accepted = dialog.result() == QDialog::Accepted;
            return dialog.result();
        });
        // The queued function returns dialog.result(), which would still be Accepted after a case
        // that found one row.
        dialog.setResult(QDialog::Rejected);
        const QVariant chosen = dialog.Open(cutsStatement, 1, 1, 1, pgWordSearch, QStringLiteral("Código"));

        EXPECT_EQ(found, c.codes);
        EXPECT_EQ(accepted, c.codes.size() == 1) << "a single row found is taken at once";
        // Without acceptance the answer is a null QVariant, even when rows are shown.
        EXPECT_EQ(chosen, accepted ? QVariant(c.codes.first()) : QVariant());
        if (c.refusal) {
            // The dialog itself counts as one box and the error as the second.
            ASSERT_EQ(messages.shown().size(), boxesBefore + 2);
            EXPECT_EQ(messages.shown().last().kind, Box::Error);
            EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.refusal));
        } else {
            EXPECT_EQ(messages.shown().size(), boxesBefore + 1) << "only the dialog itself";
        }
    }
    // The table still has its five rows, so the drop statement typed into a search did not run.
    EXPECT_EQ(pcp::db::scratchValue(dataModule.Database1(), QStringLiteral("select count(*) from public.corte_teste"))
                  .toInt(),
              5);
}

TEST_F(LookupDialog, SearchingTwiceReplacesTheConditionAndKeepsTheTitleOrdering)
{
    TF_PesquisaGlobal5 dialog;
    QList<int> afterFirst, afterSecond;
    QStringList statement;
    messages.queueModal([&](QWidget&) {
        // Sorts as a click on the title would, without needing a position in the header.
        emit dialog.Grid_Pesquisa->titleClicked(QStringLiteral("Valor"), Qt::DescendingOrder);
        search(dialog, QStringLiteral("Descrição"), 2, dialog.RB_Maiusculas, QStringLiteral("A"));
        afterFirst = shownCodes(dialog);
        // Every description contains an A once folded to upper case, so the first search keeps all
        // five rows, and this one would give 5, 4, 3 even if both conditions applied. The count of
        // WHERE lines below tells the two apart.
        search(dialog, QStringLiteral("Código"), 6, dialog.RB_Maiusculas, QStringLiteral("2"));
        afterSecond = shownCodes(dialog);
        // Copied here because the query no longer exists after Open().
        statement = dialog.Q_Pesquisa->sql();
        return dialog.result();
    });
    dialog.setResult(QDialog::Rejected);
    // Both searches leave more than one row, so nothing is taken automatically and the result
    // stays Rejected.
    EXPECT_TRUE(dialog.Open(cutsStatement, 1, 1, 1, pgWordSearch, QString()).isNull());

    EXPECT_EQ(afterFirst, QList<int>({5, 4, 3, 2, 1})) << "valor descending, nulls first";
    EXPECT_EQ(afterSecond, QList<int>({5, 4, 3}));
    EXPECT_EQ(statement.filter(QRegularExpression(QStringLiteral("^WHERE "))).size(), 1)
        << statement.join(u'\n').toStdString();
    EXPECT_FALSE(statement.join(u'\n').contains(QStringLiteral("A'"))) << "values are parameters";
}

TEST_F(LookupDialog, OpensWithTheCallersParametersAndDefaultsAndHidesRowId)
{
    TF_PesquisaGlobal5 dialog;
    messages.queueModal([&](QWidget&) {
        // The condition codigo > 1 drops the first row. By Valor the others come as 20, 30.25, 40
        // and null, since nulls sort last in ascending order.
        EXPECT_EQ(shownCodes(dialog), QList<int>({2, 3, 4, 5})) << "ordered by the order field, parameter bound";
        QStringList offered;
        for (int i = 0; i < dialog.ComboBox_Campo->count(); ++i)
            offered << dialog.ComboBox_Campo->itemText(i);
        EXPECT_EQ(offered, QStringList({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Data"),
                                        QStringLiteral("Valor")}));
        // The second column and the third operator were asked for; the combo box counts from 0, so
        // the operator is at index 2.
        EXPECT_EQ(dialog.ComboBox_Campo->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(dialog.ComboBox_Operador->currentIndex(), 2);
        // ROWID is selected by the statement but has no grid column and is not offered for
        // searching.
        EXPECT_EQ(dialog.Grid_Pesquisa->model().modelColumnOf(QStringLiteral("ROWID")), -1);
        EXPECT_EQ(dialog.Grid_Pesquisa->model().columnCount(), 4);
        EXPECT_FALSE(dialog.B_Localizar->isEnabled()) << "nothing typed yet";
        QTest::keyClicks(dialog.Edit_Pesquisa, QStringLiteral("x"));
        EXPECT_TRUE(dialog.B_Localizar->isEnabled());
        // Records count from 1, so this is the first row shown, the one with code 2.
        dialog.Q_Pesquisa->setRecNo(1);
        dialog.B_OK->click();
        return dialog.result();
    });
    // The parameter is written MINIMO in the statement and minimo in the list, and the order field
    // has spaces around it; both must still match.
    const QVariant chosen =
        dialog.Open(cutsStatement + QStringLiteral("\n WHERE codigo > :MINIMO"), 2, 2, 3, pgWordSearch,
                    QStringLiteral(" Valor "), {{QStringLiteral("minimo"), 1}});
    EXPECT_EQ(chosen.toString(), QStringLiteral("PICANHA D'OURO")) << "the result column of the current row";
    EXPECT_EQ(dialog.Q_Pesquisa, nullptr) << "the query is closed after the dialog";
}

TEST_F(LookupDialog, KeysAndDoubleClickChooseOrCancel)
{
    TF_PesquisaGlobal5 dialog;
    struct Case {
        const char* what;
        std::function<void()> act;
        QVariant expected;
    };
    // The first four act on record 2, made current before each case, so a choice returns code 2
    // and a cancel returns null. The last two type a prefix that fits one description; the single
    // row found is taken at once, whatever record was current.
    const QList<Case> cases = {
        {"Enter in the grid", [&] { QTest::keyClick(&dialog.Grid_Pesquisa->view(), Qt::Key_Return); }, 2},
        {"double click", [&] { emit dialog.Grid_Pesquisa->rowDoubleClicked(1); }, 2},
        {"Esc", [&] { QTest::keyClick(&dialog.Grid_Pesquisa->view(), Qt::Key_Escape); }, QVariant()},
        {"Cancela", [&] { dialog.B_Cancela->click(); }, QVariant()},
        {"Enter in the search text searches", [&] {
             // The focus was moved to the grid before the case runs, so the search text needs it
             // back.
             dialog.Edit_Pesquisa->setFocus();
             QTest::keyClicks(dialog.Edit_Pesquisa, QStringLiteral("fral"));
             QTest::keyClick(dialog.Edit_Pesquisa, Qt::Key_Return);
         }, 4},
        {"F3 searches", [&] {
             dialog.Edit_Pesquisa->setFocus();
             QTest::keyClicks(dialog.Edit_Pesquisa, QStringLiteral("cost"));
             QTest::keyClick(dialog.Edit_Pesquisa, Qt::Key_F3);
         }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.queueModal([&](QWidget&) {
            dialog.show();
            // Focus belongs to the active window, so the checks and keys below need the dialog
            // shown and activated first.
            QApplication::setActiveWindow(&dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            EXPECT_EQ(QApplication::focusWidget(), dialog.Edit_Pesquisa) << "the search text has the focus";
            dialog.Edit_Pesquisa->clear(); // the text of the last search stays, selected
            // Enter and Esc are tried in the grid; the text field, which has the focus on opening,
            // uses Enter for searching.
            dialog.Grid_Pesquisa->view().setFocus();
            dialog.Q_Pesquisa->setRecNo(2);
            c.act();
            // The dialog is reused, so it is hidden again for the next case to show it afresh.
            dialog.hide();
            return dialog.result();
        });
        dialog.setResult(QDialog::Rejected);
        EXPECT_EQ(dialog.Open(cutsStatement, 1, 2, 1, pgWordSearch, QStringLiteral("Código")), c.expected);
    }
}

TEST_F(LookupDialog, GridOnlyStyleHidesTheSearch)
{
    TF_PesquisaGlobal5 dialog;
    messages.queueModal([&](QWidget&) {
        // isVisible() is false for anything in a window that is not shown, so without this the two
        // visibility checks would prove nothing.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_FALSE(dialog.Panel_Pesquisa->isVisible());
        EXPECT_FALSE(dialog.B_Localizar->isVisible());
        // The action is an object apart from the button, so hiding the button does not disable it.
        EXPECT_FALSE(dialog.A_Localizar->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), &dialog.Grid_Pesquisa->view());
        dialog.hide();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(dialog.Open(cutsStatement, 1, 1, 1, pgSingle, QString()).isNull());
}

TEST_F(LookupDialog, MultipleChoiceReturnsTheSelectedRowsInSelectionOrder)
{
    struct Case {
        const char* what;
        std::function<void(TF_PesquisaMultiplaSelecao5&)> act;
        // No value means cancelled, while an empty list means OK with nothing selected. The
        // current row is not taken in its place.
        std::optional<QStringList> expected;
    };
    const auto select = [](TF_PesquisaMultiplaSelecao5& dialog, int row) {
        GridTreeView& view = dialog.Grid_Pesquisa->view();
        const QModelIndex index = dialog.Grid_Pesquisa->model().indexOfRow(row);
        // Adds the row to the selection without clearing it and without moving the current row.
        // Rows count from 0 and are sorted by code here, so row 3 is FRALDINHA.
        view.selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    const QList<Case> cases = {
        {"three rows picked out of order",
         [&](auto& dialog) {
             select(dialog, 3);
             select(dialog, 0);
             select(dialog, 2);
             dialog.B_OK->click();
         },
         QStringList({QStringLiteral("FRALDINHA"), QStringLiteral("ALCATRA"), QStringLiteral("COSTELA 100%")})},
        {"one row selected while another has the focus",
         [&](auto& dialog) {
             select(dialog, 1);
             // Makes the last row current, so the case shows that only the selected row is
             // returned and not the one with the focus.
             dialog.Q_Pesquisa->setRecNo(5);
             dialog.B_OK->click();
         },
         QStringList({QStringLiteral("PICANHA D'OURO")})},
        {"nothing selected", [](auto& dialog) { dialog.B_OK->click(); }, QStringList()},
        {"a search that finds one row takes it at once",
         [](auto& dialog) { search(dialog, QStringLiteral("Descrição"), 2, dialog.RB_Maiusculas, QStringLiteral("picanha")); },
         QStringList({QStringLiteral("PICANHA D'OURO")})},
        {"Selecionar Tudo",
         [](auto& dialog) {
             // With nothing picked before, the rows come back in display order, here by code.
             dialog.B_SelecionarTudo->click();
             dialog.B_OK->click();
         },
         QStringList({QStringLiteral("ALCATRA"), QStringLiteral("PICANHA D'OURO"), QStringLiteral("COSTELA 100%"),
                      QStringLiteral("FRALDINHA"), QStringLiteral("Acém moído")})},
        {"cancelled",
         [&](auto& dialog) {
             select(dialog, 1);
             dialog.B_Cancela->click();
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case starts with no selection and with the result Rejected, so no
        // setResult() is needed.
        TF_PesquisaMultiplaSelecao5 dialog;
        messages.queueModal([&](QWidget&) {
            c.act(dialog);
            return dialog.result();
        });
        EXPECT_EQ(dialog.Open(cutsStatement, 2, 2, 3, pgWordSearchMultiplaSelecao, QStringLiteral("Código")),
                  c.expected);
    }
}

TEST_F(LookupDialog, AStatementTheServerRejectsRaisesItsError)
{
    TF_PesquisaGlobal5 dialog;
    // The table has no column nada, so the server rejects the statement. The error reaches the
    // caller of Open() before a dialog appears, which is why no modal function is queued.
    EXPECT_THROW(dialog.Open(QStringLiteral("SELECT nada FROM public.corte_teste"), 1, 1, 1, pgWordSearch, QString()),
                 std::exception);
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
