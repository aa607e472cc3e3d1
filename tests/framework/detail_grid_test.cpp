/*
 * Drives a product editor through its entry calls (new, edit, view, delete) against a test
 * database, and checks button states, questions asked, commits reported and rows stored. Such a
 * call hands the list dataset to the editor and shows it as a modal window, where the scripted
 * message service runs a queued callback in place of a user. Callbacks and answers therefore have
 * to be queued before the call that consumes them. The list and the editor share one dataset, so
 * the tests look at the list to see the editor's state, and use a separate check connection to see
 * what reached the tables.
 */
#include "framework/DBEdit.h"
#include "framework/DBMemo.h"
#include "framework/TF_DetailGrid5.h"
#include "framework/data_grid.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/screen_shown_last.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pcp::framework;
using Answer = pcp::module::MessageService::Answer;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// A product editor the way a screen builds one on the template.
class F_ProdutoDetalhe : public TF_DetailGrid5 {
public:
    F_ProdutoDetalhe()
    {
        // The controls are bound to DS_MainTable only; no dataset exists here yet, because the
        // list is passed in later with each entry call.
        auto* layout = new QVBoxLayout(ClientArea);
        Codigo = new DBEdit(ClientArea);
        Codigo->setObjectName(QStringLiteral("Codigo"));
        Codigo->setDataSource(DS_MainTable);
        Codigo->setDataField(QStringLiteral("codigo"));
        Descricao = new DBEdit(ClientArea);
        Descricao->setObjectName(QStringLiteral("Descricao"));
        Descricao->setDataSource(DS_MainTable);
        Descricao->setDataField(QStringLiteral("descricao"));
        Observacao = new DBMemo(ClientArea);
        Observacao->setDataSource(DS_MainTable);
        Observacao->setDataField(QStringLiteral("observacao"));
        Grade = new DataGrid(ClientArea);
        // The description is the one column given an editor, which is why stateOf reads its
        // readOnly flag to tell whether the grid accepts input.
        GridColumn description{QStringLiteral("descricao"), QStringLiteral("Descrição"), 200};
        description.editor = GridEditorKind::Text;
        Grade->setColumns({{QStringLiteral("codigo"), QStringLiteral("Código"), 60}, description});
        Grade->setDataSource(DS_MainTable);
        for (QWidget* control : std::initializer_list<QWidget*>{Codigo, Descricao, Observacao, Grade})
            layout->addWidget(control);
        // A button the screen adds itself. It shows that the read-only mode reaches the screen's
        // own buttons too, and gives back the state each had before.
        B_Extra = addToolButton(QStringLiteral("B_Extra"), 4);
        B_Extra->setText(QStringLiteral("Extra"));
        // The tests expect the focus here whenever a new record starts, also when one follows
        // another in the same showing.
        FirstTabField = Descricao;
        resize(520, 420);
    }

    DBEdit* Codigo;
    DBEdit* Descricao;
    DBMemo* Observacao;
    DataGrid* Grade;
    QToolButton* B_Extra;

    // Counts the runs of FormShow. It stays 0 in the read-only mode and reaches 2 when a second
    // record is started without closing the screen.
    int shows = 0;
    // A screen rule that enables "&Novo" on every show.
    bool enablesNovo = false;
    // The flags handed to OnCommit, in order. The tests expect 0 for a save and 1 for a delete,
    // and an empty list when nothing was committed.
    std::vector<int> commits;

protected:
    // Works against the rights on purpose: with enablesNovo set it turns the button and its menu
    // item on, and the tests still expect both to be off when the insert right is missing.
    void FormShow() override
    {
        ++shows;
        if (enablesNovo) {
            B_Novo->setEnabled(true);
            Novo1->setEnabled(true);
        }
    }
    void OnCommit(int flag) override { commits.push_back(flag); }
};

// Holds two products, the list over them and the scripted answers. Members are built in
// declaration order and destroyed in reverse, so the order at the end of the class matters.
class DetailGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because run() goes through Database1(), which needs the session bound here.
        dataModule.bindHostSession(db.connection());
        // The check gives the tests a value, RUIM, that passes the list's own validation and is
        // refused by the database alone.
        run("create table tpl_produto (codigo int primary key, descricao text not null check (descricao <> 'RUIM'),"
            " observacao text)");
        // A row in this table makes the product it names impossible to delete, which gives the
        // delete test its failing case.
        run("create table tpl_uso (codigo int references tpl_produto)");
        run("insert into tpl_produto values (1, 'PICANHA', null), (2, 'ALCATRA', null)");
        // The editor follows the rights of the list it was opened from, so this has to be the same
        // screen name that setRights writes.
        pcp::module::recordScreenShown(QStringLiteral("F_ListaProdutos"));
        // Errors that reach the handler are collected instead of shown. The lambda holds this
        // fixture's pointer, so TearDown has to take it out again before the fixture is gone.
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });

        // The order by keeps PICANHA, codigo 1, as the first row after each open, and the tests
        // rely on it when they edit without locating a row first.
        list.setSql({QStringLiteral("select codigo, descricao, observacao from tpl_produto order by codigo")});
        list.setUpdateStatements(&updates);
        // New rows are numbered from 10 on, so "codigo >= 10" in the checks picks out the rows a
        // test created, never the two set up here.
        list.onNewRecord = [this](pcp::db::Dataset& rows) {
            rows.fieldByName(QStringLiteral("codigo")).setValue(nextCode++);
        };
        // Refuses a missing description before any statement is sent. The user is told by the
        // warning, so the exception is an EAbort, which is expected to add nothing to errors.
        list.beforePost = [](pcp::db::Dataset& rows) {
            if (rows.fieldByName(QStringLiteral("descricao")).isNull()) {
                pcp::module::messages().warning(QStringLiteral("Informe a descrição"), QString());
                throw pcp::EAbort();
            }
        };
        list.open();
    }

    void TearDown() override { pcp::module::setUnhandledExceptionHandler(nullptr); }

    void run(const char* sql) { dataModule.Database1().execute(QString::fromUtf8(sql)); }

    // A 1 takes the right away and a 0 leaves it. The old row is deleted first, so exactly one row
    // of rights remains. Tests that don't call this expect every right.
    void setRights(int noInsert, int noUpdate, int noDelete)
    {
        run("delete from valto.direito_usuario_tela");
        dataModule.Database1().execute(
            QStringLiteral("insert into valto.direito_usuario_tela values (valto.usuario(), 'F_ListaProdutos', $1, $2, $3)"),
            {noInsert, noUpdate, noDelete});
    }

    // Reads through the check connection and not through the screen's session, so a change that
    // sits only in the list or in an open transaction does not count as saved.
    QString committed(const QString& sql) const { return check.scalar(sql); }
    QString committed(const char* sql) const { return check.scalar(QString::fromUtf8(sql)); }

    // Runs `act` on the editor shown as the modal window, then hides it if
    // the action left it open (as the user's window manager would not).
    void whenShown(std::function<void(F_ProdutoDetalhe&)> act)
    {
        // The callback is copied into the queue because it runs only later, inside the entry call.
        // What it captures by reference has to live until then. The cast holds because these tests
        // open no other kind of modal window.
        messages.queueModal([act](QWidget& window) {
            auto& screen = static_cast<F_ProdutoDetalhe&>(window);
            screen.show();
            // Shortcuts and QApplication::focusWidget() depend on an active window, so the action
            // must not start before the window is active.
            screen.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
            act(screen);
            // hide() sends no close event, so an editor left open with typed data is put away here
            // without going through the save question.
            screen.hide();
            return 0;
        });
    }

    // Ctrl+A selects what is there, so the typed text replaces it: MAMINHA typed over RUIM gives
    // MAMINHA. With an empty text no key follows, and the old content stays selected but
    // unchanged.
    static void typeInto(QWidget& control, const QString& text)
    {
        control.setFocus();
        QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&control, text);
    }

    // The boxes of one kind shown from the `from`th box on.
    QList<ScriptedMessageService::ShownBox> shown(BoxKind kind, qsizetype from = 0) const
    {
        QList<ScriptedMessageService::ShownBox> boxes;
        // Messages pile up over the whole test. A loop over cases notes the count before each case
        // and passes it as `from`, so that earlier cases' boxes are not counted again.
        for (const auto& box : messages.shown().mid(from)) {
            if (box.kind == kind)
                boxes << box;
        }
        return boxes;
    }

    // Declared first so that the application exists before the members below are built and before
    // a test creates a widget.
    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    pcp::test::CheckConnection check{db};
    ScriptedMessageService messages;
    QStringList errors;
    // The list is given the address of this object, so it has to be declared before the list and
    // thereby outlive it. The update finds its row by :old_codigo and leaves the key alone.
    pcp::db::UpdateStatements updates{
        {QStringLiteral("insert into tpl_produto (codigo, descricao, observacao) values (:codigo, :descricao, :observacao)")},
        {QStringLiteral("update tpl_produto set descricao = :descricao, observacao = :observacao where codigo = :old_codigo")},
        {QStringLiteral("delete from tpl_produto where codigo = :old_codigo")}};
    pcp::db::Dataset list{dataModule.Database1()};
    // Runs on through a whole test: the second new record gets 11, even if the first was discarded
    // or deleted.
    int nextCode = 10;
};

// Compared as a whole, so one failed check prints all five flags together and shows which of them
// went wrong.
struct ScreenState {
    bool novo, grava, sair, extra, gridReadOnly;
    bool operator==(const ScreenState&) const = default;
};

// Found by gtest when it prints a failed comparison. It has to stay in the same namespace as
// ScreenState for that lookup to work.
std::ostream& operator<<(std::ostream& out, const ScreenState& state)
{
    return out << "novo " << state.novo << " grava " << state.grava << " sair " << state.sair << " extra "
               << state.extra << " gridReadOnly " << state.gridReadOnly;
}

// Returns one flag for each button and checks on the way that its menu item agrees. It uses EXPECT
// because gtest's ASSERT macros can't be used in a function that returns a value.
ScreenState stateOf(const F_ProdutoDetalhe& screen)
{
    EXPECT_EQ(screen.B_Novo->isEnabled(), screen.Novo1->isEnabled());
    EXPECT_EQ(screen.B_Grava->isEnabled(), screen.Grava1->isEnabled());
    EXPECT_EQ(screen.B_Sair->isEnabled(), screen.Sair1->isEnabled());
    return {screen.B_Novo->isEnabled(), screen.B_Grava->isEnabled(), screen.B_Sair->isEnabled(),
            screen.B_Extra->isEnabled(), screen.Grade->model().columns().at(1).readOnly};
}

TEST_F(DetailGrid, EntryOperationsFollowTheRightsAndNovoNeedsTheInsertRight)
{
    enum class Entry { Novo, Altera };
    struct Case {
        const char* what;
        int noInsert, noUpdate;
        Entry entry;
        ScreenState expected;
        int shows; // the screen's show handler does not run while read-only
    };
    // A missing update right puts an edit in the read-only mode as a whole: in the fourth row Novo
    // is off although inserting is allowed, and only Sair stays on. A missing insert right takes
    // away Novo alone, and the show handler still runs.
    const Case cases[] = {
        {"new record, every right", 0, 0, Entry::Novo, {true, true, true, true, false}, 1},
        {"edit, every right", 0, 0, Entry::Altera, {true, true, true, true, false}, 1},
        {"edit without the insert right", 1, 0, Entry::Altera, {false, true, true, true, false}, 1},
        {"edit without the update right", 0, 1, Entry::Altera, {false, false, true, false, true}, 0},
        {"edit without any right", 1, 1, Entry::Altera, {false, false, true, false, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRights(c.noInsert, c.noUpdate, 0);
        F_ProdutoDetalhe screen;
        // Makes the screen's rule compete with the rights in every case. Without it, the third row
        // would not show that the missing right wins over the handler.
        screen.enablesNovo = true;
        list.first();
        const int rows = list.recordCount();
        // The parameter hides the fixture's shown() inside the callback, so boxes have to be
        // counted outside it, after the entry call.
        whenShown([&](F_ProdutoDetalhe& shown) {
            EXPECT_EQ(stateOf(shown), c.expected);
            EXPECT_EQ(shown.shows, c.shows);
            // Neither the shortcut nor the handler itself inserts without the right.
            QTest::keyClick(&shown, Qt::Key_Insert);
            // A direct call gets past the disabled button. It runs under the guard because the
            // handler may throw: in a new record the description is still missing, and the save it
            // starts is refused with EAbort.
            pcp::module::runGuarded([&] { shown.B_NovoClick(); });
        });
        if (c.entry == Entry::Novo)
            screen.NovoRegistro(list);
        else
            screen.AlteraRegistro(list);
        EXPECT_EQ(screen.NO_Insert, c.noInsert == 1);
        EXPECT_EQ(screen.NO_Update, c.noUpdate == 1);
        if (c.noInsert == 1) {
            EXPECT_EQ(list.recordCount(), rows);
            EXPECT_TRUE(screen.commits.empty());
        }
        // Whatever the callback left unfinished, the list has to be out of edit and insert once
        // the entry call returns.
        EXPECT_EQ(list.state(), pcp::db::DatasetState::Browse);
        list.cancelUpdates();
    }
    // The cases with every right do start new records, but none gets a description, so no third
    // row may be stored.
    EXPECT_EQ(committed("select count(*) from tpl_produto"), QStringLiteral("2"));
}

TEST_F(DetailGrid, ReadOnlyModeEnteredTwiceGivesBackWhatTheScreenHadOnTheNextNewRecord)
{
    F_ProdutoDetalhe screen;
    screen.B_Extra->setEnabled(false); // the screen's own state, kept through the read-only mode
    // Editing is denied and inserting allowed, so the same screen can be taken into the read-only
    // mode by AlteraRegistro and out of it by NovoRegistro.
    setRights(0, 1, 0);
    const ScreenState readOnly{false, false, true, false, true};
    // The second entry finds the buttons already off. If it stored those states as the screen's
    // own, NovoRegistro would later give back Novo and Grava switched off.
    for (int entry = 0; entry < 2; ++entry) {
        whenShown([&](F_ProdutoDetalhe& shown) {
            EXPECT_EQ(stateOf(shown), readOnly);
            // Typed text is not saved: Esc closes without the question.
            typeInto(*shown.Descricao, QStringLiteral("MAMINHA"));
            QTest::keyClick(&shown, Qt::Key_Escape);
            EXPECT_FALSE(shown.isVisible());
        });
        screen.AlteraRegistro(list);
        // The stored states are kept after the screen closes; they are given back only by the next
        // entry that allows writing.
        EXPECT_TRUE(screen.SavedObjects.active());
    }
    EXPECT_EQ(screen.shows, 0);
    EXPECT_TRUE(shown(BoxKind::Question).isEmpty());
    EXPECT_EQ(list.fieldByName(QStringLiteral("descricao")).value(), QStringLiteral("PICANHA"));

    whenShown([&](F_ProdutoDetalhe& shown) {
        // Novo and Grava come back on, while B_Extra stays off because the test had switched it
        // off before. The extra parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        EXPECT_EQ(stateOf(shown), (ScreenState{true, true, true, false, false}));
        EXPECT_EQ(shown.shows, 1);
        EXPECT_EQ(QApplication::focusWidget(), shown.Descricao);
    });
    screen.NovoRegistro(list);
    EXPECT_FALSE(screen.SavedObjects.active());
}

TEST_F(DetailGrid, CloseAsksWhetherToSaveTypedData)
{
    enum class Entry { Novo, Altera };
    struct Case {
        const char* what;
        int noUpdate;
        Entry entry;
        Answer answer;
        const char* committedDescription; // of the edited or new row
        int commits;
    };
    // The third row has the same missing right that makes an edit read-only, but the record is
    // new, so its data can be saved and the question has to come.
    const Case cases[] = {
        {"Yes saves", 0, Entry::Altera, Answer::Yes, "MAMINHA", 1},
        {"No discards", 0, Entry::Altera, Answer::No, "PICANHA", 0},
        {"a new record without the update right is still asked for", 1, Entry::Novo, Answer::Yes, "MAMINHA", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRights(0, c.noUpdate, 0);
        F_ProdutoDetalhe screen;
        list.first();
        const qsizetype from = messages.shown().size();
        // Used up by the question that Esc brings up in the callback below.
        messages.queueAnswer(c.answer);
        whenShown([&](F_ProdutoDetalhe& shown) {
            typeInto(*shown.Descricao, QStringLiteral("MAMINHA"));
            QTest::keyClick(&shown, Qt::Key_Escape);
            EXPECT_FALSE(shown.isVisible());
        });
        if (c.entry == Entry::Novo)
            screen.NovoRegistro(list);
        else
            screen.AlteraRegistro(list);
        const auto asked = shown(BoxKind::Question, from);
        // Stops the test when no question came, because first() on an empty list is not allowed.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().title, QStringLiteral("Confirmação"));
        EXPECT_EQ(asked.first().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(committed(c.entry == Entry::Novo ? "select descricao from tpl_produto where codigo >= 10"
                                                   : "select descricao from tpl_produto where codigo = 1"),
                  QString::fromUtf8(c.committedDescription));
        EXPECT_EQ(int(screen.commits.size()), c.commits);
        EXPECT_FALSE(list.updatesPending());
        // Puts the table back for the next case with plain SQL, then reopens the list, since its
        // loaded rows know nothing of these two statements.
        run("delete from tpl_produto where codigo >= 10");
        run("update tpl_produto set descricao = 'PICANHA' where codigo = 1");
        list.close();
        list.open();
    }
}

TEST_F(DetailGrid, CancelOnTheCloseQuestionKeepsTheScreenAndTheTypedData)
{
    F_ProdutoDetalhe screen;
    // The answers are used in this order: the first click on Sair gets Cancel and stays, the
    // second gets No and discards.
    messages.queueAnswer(Answer::Cancel);
    messages.queueAnswer(Answer::No);
    whenShown([&](F_ProdutoDetalhe& shown) {
        typeInto(*shown.Descricao, QStringLiteral("MAMINHA"));
        shown.B_Sair->click();
        EXPECT_TRUE(shown.isVisible());
        // Still in Edit, so the typed text can be saved or discarded later. A screen that stayed
        // open on a row already cancelled would fail here.
        EXPECT_EQ(list.state(), pcp::db::DatasetState::Edit);
        EXPECT_EQ(shown.Descricao->text(), QStringLiteral("MAMINHA"));
        shown.B_Sair->click();
        EXPECT_FALSE(shown.isVisible());
    });
    screen.AlteraRegistro(list);
    EXPECT_EQ(shown(BoxKind::Question).size(), 2);
    EXPECT_EQ(committed("select descricao from tpl_produto where codigo = 1"), QStringLiteral("PICANHA"));
}

TEST_F(DetailGrid, ARejectedSaveLeavesTheRowInEditAndTheCorrectedOneSavesOnce)
{
    struct Case {
        const char* what;
        const char* rejected; // what the user types first
        int warnings;         // the validation's message
        int errors;           // the database's error, through the error dialog
    };
    // The empty text leaves the new row's description null, so beforePost warns and nothing is
    // sent. RUIM passes that rule and fails on the table's check, so it arrives in errors with no
    // warning.
    const Case cases[] = {{"refused by the screen's validation", "", 1, 0},
                          {"refused by the database", "RUIM", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F_ProdutoDetalhe screen;
        errors.clear();
        const qsizetype from = messages.shown().size();
        whenShown([&](F_ProdutoDetalhe& shown) {
            typeInto(*shown.Descricao, QString::fromUtf8(c.rejected));
            shown.B_Grava->click();
            EXPECT_TRUE(shown.isVisible());
            // Either edit state is accepted after the refusal; what matters is that the row was
            // not given up and can be posted again.
            EXPECT_NE(list.state(), pcp::db::DatasetState::Browse);
            EXPECT_EQ(shown.Descricao->text(), QString::fromUtf8(c.rejected));
            EXPECT_EQ(committed("select count(*) from tpl_produto where codigo >= 10"), QStringLiteral("0"));
            EXPECT_TRUE(shown.commits.empty());

            typeInto(*shown.Descricao, QStringLiteral("MAMINHA"));
            shown.B_Grava->click();
            EXPECT_FALSE(shown.isVisible());
        });
        screen.NovoRegistro(list);
        EXPECT_EQ(shown(BoxKind::Warning, from).size(), c.warnings);
        EXPECT_EQ(errors.size(), c.errors);
        // All new descriptions are joined, so a row stored twice would read "MAMINHA,MAMINHA" and
        // a leftover RUIM would show as well.
        EXPECT_EQ(committed("select string_agg(descricao, ',') from tpl_produto where codigo >= 10"),
                  QStringLiteral("MAMINHA"));
        EXPECT_EQ(screen.commits, std::vector<int>{0});
        EXPECT_FALSE(list.updatesPending());
        run("delete from tpl_produto where codigo >= 10");
        list.close();
        list.open();
    }
}

TEST_F(DetailGrid, NovoSavesTheRecordThenInsertsTheNextAndARejectedSaveInsertsNothing)
{
    F_ProdutoDetalhe screen;
    // Meant for the Esc at the end. Saving through Novo asks nothing, so the answer is still in
    // the queue by then.
    messages.queueAnswer(Answer::No);
    whenShown([&](F_ProdutoDetalhe& shown) {
        shown.B_Novo->click(); // the description is missing: refused
        // Two rows plus the new one opened by NovoRegistro. A fourth would mean that Novo inserted
        // although the save had been refused.
        EXPECT_EQ(list.recordCount(), 3);
        EXPECT_EQ(shown.shows, 1);

        typeInto(*shown.Descricao, QStringLiteral("MAMINHA"));
        QTest::keyClick(&shown, Qt::Key_Insert);
        EXPECT_EQ(committed("select string_agg(descricao, ',') from tpl_produto where codigo >= 10"),
                  QStringLiteral("MAMINHA"));
        // MAMINHA is saved as the third row and the next record is already open as the fourth. Esc
        // with the answer No then drops FRALDINHA, which leaves three.
        EXPECT_EQ(list.recordCount(), 4);
        EXPECT_EQ(list.state(), pcp::db::DatasetState::Insert);
        EXPECT_EQ(shown.shows, 2);
        EXPECT_EQ(QApplication::focusWidget(), shown.Descricao);
        typeInto(*shown.Descricao, QStringLiteral("FRALDINHA"));
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    screen.NovoRegistro(list);
    EXPECT_EQ(screen.commits, std::vector<int>{0});
    EXPECT_EQ(committed("select count(*) from tpl_produto"), QStringLiteral("3"));
    EXPECT_EQ(list.recordCount(), 3);
}

TEST_F(DetailGrid, DeleteAsksFirstAndAFailureRollsBackAndKeepsTheRow)
{
    // Product 2 is now referenced, so the database refuses to delete it.
    run("insert into tpl_uso values (2)");
    struct Case {
        const char* what;
        int row;
        bool ask;
        Answer answer; // queued when asked, else handed over
        bool deleted;
        bool fails;
    };
    // The order counts: the last case really deletes product 1, which the first two still need.
    const Case cases[] = {{"asked, No", 1, true, Answer::No, false, false},
                          {"not asked, No handed over", 1, false, Answer::No, false, false},
                          {"in use elsewhere", 2, true, Answer::Yes, false, true},
                          {"asked, Yes", 1, true, Answer::Yes, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F_ProdutoDetalhe screen;
        const qsizetype from = messages.shown().size();
        // Queued only when a box will come. An answer nobody takes would be used by a later case's
        // question.
        if (c.ask)
            messages.queueAnswer(c.answer);
        ASSERT_TRUE(list.locate({QStringLiteral("codigo")}, {c.row}));
        bool deleted = false;
        bool failed = false;
        try {
            // When the user is asked, Yes is handed over as well. In the first case that
            // contradicts the queued No, so a screen that went by the argument instead of the box
            // would delete the row.
            deleted = screen.ExcluiRegistro(list, c.ask, c.ask ? Answer::Yes : c.answer);
        } catch (const std::exception&) {
            failed = true;
        }
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(failed, c.fails);
        const auto asked = shown(BoxKind::Question, from);
        EXPECT_EQ(asked.size(), c.ask ? 1 : 0);
        if (c.ask) {
            EXPECT_EQ(asked.first().text, QStringLiteral("Deseja excluir registro?"));
            EXPECT_EQ(asked.first().title, QStringLiteral("Confirmação"));
        }
        EXPECT_EQ(committed(QStringLiteral("select count(*) from tpl_produto where codigo = %1").arg(c.row)),
                  c.deleted ? QStringLiteral("0") : QStringLiteral("1"));
        // The list has to agree with the table: after a failure the row is back in it, after a
        // delete it is gone.
        EXPECT_EQ(list.locate({QStringLiteral("codigo")}, {c.row}), !c.deleted);
        EXPECT_FALSE(list.updatesPending());
        EXPECT_EQ(screen.commits, c.deleted ? std::vector<int>{1} : std::vector<int>{});
        // A failed delete must not leave its transaction open, or the next case would start inside
        // it.
        EXPECT_FALSE(dataModule.Database1().inTransaction());
    }
}

TEST_F(DetailGrid, SaveRunsThePendingExitRuleOnceAndARefusalKeepsTheScreen)
{
    F_ProdutoDetalhe screen;
    int exits = 0;
    bool refuse = true;
    // Stands for a field rule that first refuses and later fills another field. The value it sets
    // is part of the same save, so the rule has to run before the row is posted.
    screen.Descricao->onExit = [&] {
        ++exits;
        if (refuse)
            throw pcp::EAbort();
        list.fieldByName(QStringLiteral("observacao")).setValue(QStringLiteral("conferido"));
    };
    whenShown([&](F_ProdutoDetalhe& shown) {
        typeInto(*shown.Descricao, QStringLiteral("MAMINHA"));
        // A tool button does not take the focus when clicked, so the field is never left on its
        // own. The save itself has to run the exit rule.
        shown.B_Grava->click();
        EXPECT_EQ(exits, 1);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), shown.Descricao);

        refuse = false;
        QTest::keyClick(&shown, Qt::Key_S, Qt::ControlModifier);
        // One more run for the second attempt. Closing the window after the save must not run the
        // rule again.
        EXPECT_EQ(exits, 2);
        EXPECT_FALSE(shown.isVisible());
    });
    screen.AlteraRegistro(list);
    // Joining a null gives null in SQL, so this fails if either of the two columns was not stored.
    EXPECT_EQ(committed("select descricao || ' ' || observacao from tpl_produto where codigo = 1"),
              QStringLiteral("MAMINHA conferido"));
}

TEST_F(DetailGrid, ConsultaShowsTheRecordWithoutSavingAndGivesTheButtonsBack)
{
    F_ProdutoDetalhe screen;
    // Switched off before the call, so the end of the test can tell giving back the old state from
    // simply switching everything on.
    screen.B_Novo->setEnabled(false);
    screen.Novo1->setEnabled(false);
    whenShown([&](F_ProdutoDetalhe& shown) {
        // Viewing takes away only Novo and Grava. B_Extra stays on and the grid column keeps its
        // editor, unlike in the read-only mode.
        EXPECT_EQ(stateOf(shown), (ScreenState{false, false, true, true, false}));
        EXPECT_EQ(shown.Descricao->text(), QStringLiteral("PICANHA"));
    });
    screen.ConsultaRegistro(list);
    // Grava is on again, and Novo is off because it was off before.
    EXPECT_EQ(stateOf(screen), (ScreenState{false, true, true, true, false}));
}

TEST_F(DetailGrid, TextsAndEnterBehaviour)
{
    F_ProdutoDetalhe screen;
    whenShown([&](F_ProdutoDetalhe& shown) {
        const struct {
            QToolButton* button;
            const char* caption;
            const char* hint;
        } buttons[] = {{shown.B_Novo, "&Novo", "Gravar e inserir um registro"},
                       {shown.B_Grava, "&Grava", "Gravar e fechar a tela"},
                       {shown.B_Sair, "&Sair", "Fechar a janela"}};
        for (const auto& [button, caption, hint] : buttons) {
            EXPECT_EQ(button->text(), QString::fromUtf8(caption));
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        }
        // Positions are compared instead of fixed numbers, so fonts and styles may change the
        // widths without breaking the test.
        EXPECT_LT(shown.B_Grava->x() + shown.B_Grava->width(), shown.B_Sair->x());
        EXPECT_EQ(shown.Grava1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(shown.Adiciona1->text(), QStringLiteral("&Adiciona"));
        EXPECT_EQ(shown.Modifica1->text(), QStringLiteral("&Modifica"));
        EXPECT_EQ(shown.Exclui1->text(), QStringLiteral("&Exclui"));

        shown.Codigo->setFocus();
        // Enter moves on from a single-line edit, but in the memo below it has to stay a line
        // break: "a", Enter, "b" gives two lines and the focus does not move.
        QTest::keyClick(shown.Codigo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), shown.Descricao);
        shown.Observacao->setFocus();
        QTest::keyClicks(shown.Observacao, QStringLiteral("a"));
        QTest::keyClick(shown.Observacao, Qt::Key_Return);
        QTest::keyClicks(shown.Observacao, QStringLiteral("b"));
        EXPECT_EQ(QApplication::focusWidget(), shown.Observacao);
        EXPECT_EQ(shown.Observacao->toPlainText(), QStringLiteral("a\nb"));
    });
    screen.AlteraRegistro(list);
}

} // namespace
