/*
 * Exercises the data-aware controls against a real database row: what typing, choosing, leaving
 * and cancelling do to the field, the dataset state and the stored value. Each test adds controls
 * to one window, all bound through a shared DataSource to the orders dataset, and then acts on
 * them with simulated keys and clicks. Values travel from the control to the field, and from there
 * to the server when the save button posts and applies the row. Much of this hangs on focus, so
 * the window has to be shown and active before focus is tested.
 */
#include "framework/DBCheckBox.h"
#include "framework/DBComboBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBMemo.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/enter_moves_focus.h"
#include "framework/exit_handler_suspension.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"
#include "db/update_statements.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>

// gtest looks for PrintTo in the namespace of the printed type, so this must sit in the one
// QString lives in, which these macros open when Qt was built with a namespace. Failed comparisons
// then print readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace pcp::framework;
using pcp::db::DataSource;
using pcp::db::Dataset;
using pcp::db::DatasetState;
using pcp::db::Session;
using pcp::db::UpdateKind;
using pcp::db::UpdateStatements;
using Box = ScriptedMessageService::BoxKind;

namespace {

// One order row bound to a window of controls; "Grava" is a toolbar-like
// button that takes no focus and posts and applies the row.
class DataAwareControls : public ::testing::Test {
public:
    // Runs before the fixture object exists. The fixture has widgets as members, and Qt needs the
    // application before the first widget is built, so SetUp() would come too late.
    static void SetUpTestSuite() { pcp::test::ensureApplication(); }

    DataAwareControls()
        : session(Session::adopt(database.connection())), orders(*session), lines(*session)
    {
        session->execute(QStringLiteral(
            "CREATE TABLE ordem (id bigint PRIMARY KEY, descricao text, peso numeric, prioridade integer,"
            " data_programacao timestamp(0), turno1 smallint, operacao char(1), justificativa text,"
            " id_linha bigint)"));
        session->execute(QStringLiteral(
            "INSERT INTO ordem VALUES (1, 'DESOSSA', 1234.5, 3, '2024-03-05', 0, 'P', NULL, 20)"));
        session->execute(QStringLiteral("CREATE TABLE linha (id bigint, descricao text)"));
        session->execute(QStringLiteral("INSERT INTO linha VALUES (10, 'Abate'), (20, 'Desossa')"));

        // Writes the eight columns besides the key on every save, whichever of them changed, and
        // finds the row by :old_id.
        updates.setSql(UpdateKind::Modify,
                       {QStringLiteral("UPDATE ordem SET descricao = :descricao, peso = :peso,"),
                        QStringLiteral(" prioridade = :prioridade, data_programacao = :data_programacao,"),
                        QStringLiteral(" turno1 = :turno1, operacao = :operacao,"),
                        QStringLiteral(" justificativa = :justificativa, id_linha = :id_linha"),
                        QStringLiteral("WHERE id = :old_id")});
        orders.setSql({QStringLiteral("SELECT * FROM ordem ORDER BY id")});
        orders.setUpdateStatements(&updates);
        orders.open();
        lines.setSql({QStringLiteral("SELECT id, descricao FROM linha ORDER BY id")});
        lines.open();

        window.setLayout(new QVBoxLayout);
        // Without focus on click, pressing this button does not leave the control being edited.
        // The save must therefore find the typed value in the field already.
        B_Grava.setFocusPolicy(Qt::NoFocus);
        QObject::connect(&B_Grava, &QToolButton::clicked, [this] {
            // The order counts: post ends the edit of the row, applyUpdates sends the posted
            // change and commitUpdates finishes it.
            orders.post();
            orders.applyUpdates();
            orders.commitUpdates();
        });
        window.layout()->addWidget(&B_Grava);
    }

    // The control is a child of the window, which deletes it unless a test does so sooner. Added
    // to a window already on screen, it stays hidden until its own show() is called.
    template <typename Control>
    Control& add(const QString& field)
    {
        auto* control = new Control(&window);
        control->setDataSource(&source);
        control->setDataField(field);
        window.layout()->addWidget(control);
        return *control;
    }

    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        // A failed ASSERT returns from show() alone; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Asks the server through check instead of reading orders, so a value that is merely held in
    // the dataset does not pass for a saved one.
    QString stored(const QString& column) const
    {
        return check.scalar(QStringLiteral("SELECT %1 FROM ordem WHERE id = 1").arg(column));
    }

    pcp::test::TestDatabase database{pcp::test::TestDatabase::Contents::Empty};
    pcp::test::CheckConnection check{database};
    // Members are destroyed from the bottom up, which takes the window and its bound controls away
    // before the data sources, datasets, update statements and session they rely on.
    std::unique_ptr<Session> session;
    UpdateStatements updates;
    Dataset orders;
    Dataset lines;
    DataSource source{&orders};
    DataSource lineSource{&lines};
    ScriptedMessageService messages;
    QWidget window;
    // Declared after its parent window, so it is destroyed first and detaches itself. The other
    // way round, the window would try to delete a member that it does not own on the heap.
    QToolButton B_Grava{&window};
};

// Where a click ticks a check box or radio button whatever its width.
QPoint indicator(const QWidget& button)
{
    // A click with no position lands in the middle of the widget, which can miss the box when the
    // layout stretches the button. For a height of 20 this gives the point (8, 10).
    return {8, button.height() / 2};
}

// One round of typing: make adds and sets up the control, typed goes in as keys, and the rest is
// what must come out. A null shownOut skips the text check, as for the memo, which is not a
// QLineEdit.
struct TypingCase {
    const char* name;
    std::function<QWidget&(DataAwareControls&)> make;
    const char* column;
    const char* typed;
    const char* stored;   // as the server returns it
    const char* shownOut; // the control's text once the focus left it
};

} // namespace

TEST_F(DataAwareControls, TypedValuesReachTheSaveWithoutLeavingTheControl)
{
    // Typed 1.250,75 has a thousands dot and a decimal comma; it is stored as 1250.75 and shown
    // with three decimals as 1.250,750. The 19-digit weight comes back exact only if it is not
    // passed through a double on the way. The date is typed as bare digits and shown with its
    // slashes.
    const TypingCase cases[] = {
        {"upper-case edit", [](DataAwareControls& t) -> QWidget& {
             auto& edit = t.add<DBEdit>(QStringLiteral("DESCRICAO"));
             edit.setUpperCase(true);
             return edit;
         }, "descricao", "miudos ", "MIUDOS ", "MIUDOS "},
        {"edit of an integer", [](DataAwareControls& t) -> QWidget& {
             return t.add<DBEdit>(QStringLiteral("PRIORIDADE"));
         }, "prioridade", "42", "42", "42"},
        {"numeric edit", [](DataAwareControls& t) -> QWidget& {
             auto& edit = t.add<DBNumericEdit>(QStringLiteral("PESO"));
             edit.setDisplayFormat(QStringLiteral(",0.000"));
             return edit;
         }, "peso", "1.250,75", "1250.75", "1.250,750"},
        {"numeric edit of more digits than a double holds", [](DataAwareControls& t) -> QWidget& {
             return t.add<DBNumericEdit>(QStringLiteral("PESO"));
         }, "peso", "12345678901234567,89", "12345678901234567.89", "12345678901234567,89"},
        {"date edit", [](DataAwareControls& t) -> QWidget& {
             return t.add<DBDateEdit>(QStringLiteral("DATA_PROGRAMACAO"));
         }, "data_programacao", "28022025", "2025-02-28 00:00:00", "28/02/2025"},
        {"memo", [](DataAwareControls& t) -> QWidget& {
             return t.add<DBMemo>(QStringLiteral("JUSTIFICATIVA"));
         }, "justificativa", "sem\nlote", "sem\nlote", nullptr},
    };
    show();
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget& control = c.make(*this);
        control.show();
        control.setFocus();
        QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&control, Qt::Key_Delete);
        // A line break is typed as a carriage return, the character that the Return key produces.
        QTest::keyClicks(&control, QString::fromUtf8(c.typed).replace(u'\n', u'\r'));
        // Typing alone must put the row in edit, before any exit from the control.
        EXPECT_EQ(orders.state(), DatasetState::Edit);
        QTest::mouseClick(&B_Grava, Qt::LeftButton);
        EXPECT_EQ(orders.state(), DatasetState::Browse);
        EXPECT_EQ(stored(QString::fromLatin1(c.column)), QString::fromUtf8(c.stored));
        if (c.shownOut) {
            window.setFocus(); // the control shows its display text once left
            EXPECT_EQ(static_cast<QLineEdit&>(control).text(), QString::fromUtf8(c.shownOut));
        }
        // Removes the control, so the next case does not share the window or the row with it.
        delete &control;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DataAwareControls, CancelShowsTheRowAgainAndAClearedDateIsNull)
{
    // Having the focus here leaves the two edits below out of focus, so they first show their
    // display text.
    auto& memo = add<DBMemo>(QStringLiteral("JUSTIFICATIVA")); // takes the first focus
    auto& peso = add<DBNumericEdit>(QStringLiteral("PESO"));
    peso.setDisplayFormat(QStringLiteral(",0.000"));
    auto& data = add<DBDateEdit>(QStringLiteral("DATA_PROGRAMACAO"));
    show();
    EXPECT_EQ(peso.text(), QStringLiteral("1.234,500"));
    EXPECT_EQ(data.text(), QStringLiteral("05/03/2024"));

    peso.setFocus();
    EXPECT_EQ(peso.text(), QStringLiteral("1234,5")) << "edit text in focus";
    // The 9 is added after 1234,5, giving 1234,59, which is the value the field is checked for
    // below.
    QTest::keyClicks(&peso, QStringLiteral("9"));
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("motivo"));
    data.setFocus();
    data.selectAll();
    QTest::keyClick(&data, Qt::Key_Delete);
    // Clearing the date reaches the field at once, while the focus is still in the control.
    EXPECT_TRUE(orders.fieldByName(QStringLiteral("DATA_PROGRAMACAO")).isNull());
    EXPECT_DOUBLE_EQ(orders.fieldByName(QStringLiteral("PESO")).asFloat(), 1234.59);

    // Reverts all three fields together, including the date whose control still has the focus. The
    // memo's field was null, so it goes back to empty.
    orders.cancel();
    EXPECT_EQ(data.text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(peso.text(), QStringLiteral("1.234,500"));
    EXPECT_EQ(memo.toPlainText(), QString());
}

TEST_F(DataAwareControls, ChoicesStoreTheirCodes)
{
    auto& turno = add<DBCheckBox>(QStringLiteral("TURNO1"));
    auto& operacao = add<DBRadioGroup>(QStringLiteral("OPERACAO"));
    operacao.setColumns(3);
    operacao.setItems({QStringLiteral("Produção"), QStringLiteral("Reprocesso"), QStringLiteral("Reclassificação")});
    // Codes pair with the captions by position: P is index 0 and R is index 1. The row holds P, so
    // the first button is expected to be checked at the start.
    operacao.setValues({QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("C")});
    auto& linha = add<DBLookupComboBox>(QStringLiteral("ID_LINHA"));
    // The list source supplies the rows to choose from, while the data source set by add()
    // supplies the field to write. Key 20 in the order shows as Desossa, and Up selects the row
    // before it, key 10.
    linha.setListSource(&lineSource);
    linha.setKeyField(QStringLiteral("ID"));
    linha.setListField(QStringLiteral("DESCRICAO"));
    show();
    EXPECT_FALSE(turno.isChecked());
    EXPECT_EQ(operacao.itemIndex(), 0);
    EXPECT_EQ(linha.currentText(), QStringLiteral("Desossa"));

    QTest::mouseClick(&turno, Qt::LeftButton, {}, indicator(turno));
    QTest::mouseClick(operacao.button(1), Qt::LeftButton, {}, indicator(*operacao.button(1)));
    linha.setFocus();
    QTest::keyClick(&linha, Qt::Key_Up); // a combo's keys choose as a click would
    QTest::mouseClick(&B_Grava, Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("turno1")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("operacao")), QStringLiteral("R"));
    EXPECT_EQ(stored(QStringLiteral("id_linha")), QStringLiteral("10"));
    EXPECT_EQ(lines.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Abate"))
        << "the list follows the choice";

    // A code the group does not offer leaves every button unchecked.
    orders.edit();
    orders.fieldByName(QStringLiteral("OPERACAO")).setValue(QStringLiteral("X"));
    EXPECT_EQ(operacao.itemIndex(), -1);
}

TEST_F(DataAwareControls, LookupComboWithTheAllRowKeepsItsKeyWhenUnbound)
{
    // Built by hand because add() would bind it to the orders row, and this test is about a lookup
    // with no field behind it.
    auto* selector = new DBLookupComboBox(&window);
    window.layout()->addWidget(selector);
    selector->setListSource(&lineSource);
    selector->setKeyField(QStringLiteral("ID"));
    selector->setListField(QStringLiteral("DESCRICAO"));
    // Gives the extra entry the key 0. With the two rows of linha the list has three entries, and
    // the key value 0 selects this one.
    selector->setAllRow(0);
    selector->setKeyValue(0);
    show();
    ASSERT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->currentText(), QStringLiteral("<Todos>"));

    selector->setFocus();
    // End picks the last entry, Desossa, and the list dataset is expected to move to the same row.
    QTest::keyClick(selector, Qt::Key_End);
    EXPECT_EQ(selector->keyValue().toLongLong(), 20);
    EXPECT_EQ(lines.fieldByName(QStringLiteral("ID")).asInteger(), 20);
    EXPECT_EQ(orders.state(), DatasetState::Browse) << "an unbound lookup edits no row";
}

TEST_F(DataAwareControls, ControlsThatCannotChangeTheirFieldIgnoreTheUser)
{
    struct Case {
        const char* name;
        std::function<void(DataAwareControls&, DBEdit&)> arrange;
    };
    // Three different reasons for a control to refuse input: its own flag, a dataset that is not
    // open, and an open dataset with no row.
    const Case cases[] = {
        {"read-only flag", [](DataAwareControls&, DBEdit& edit) { edit.setReadOnly(true); }},
        {"closed dataset", [](DataAwareControls& t, DBEdit&) { t.orders.close(); }},
        {"no row", [](DataAwareControls& t, DBEdit&) {
             t.orders.setSql({QStringLiteral("SELECT * FROM ordem WHERE false")});
             t.orders.open();
         }},
    };
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the query and opens it for every case, since the cases before may have closed
        // the dataset or emptied its result.
        orders.setSql({QStringLiteral("SELECT * FROM ordem ORDER BY id")});
        orders.open();
        auto& edit = add<DBEdit>(QStringLiteral("DESCRICAO"));
        auto& turno = add<DBCheckBox>(QStringLiteral("TURNO1"));
        turno.setReadOnly(true);
        c.arrange(*this, edit);
        edit.show();
        turno.show();
        edit.setFocus();
        QTest::keyClicks(&edit, QStringLiteral("x"));
        QTest::mouseClick(&turno, Qt::LeftButton, {}, indicator(turno));
        // The qualified call asks Qt's line edit itself. In the last two cases no flag was set on
        // the control, yet the line edit must still refuse typing.
        EXPECT_TRUE(edit.QLineEdit::isReadOnly());
        // Compared by inequality because the text shown depends on the case; what matters is that
        // the typed x was not added to the row's value. The state below is treated the same way,
        // as it may be closed or browsing.
        EXPECT_NE(edit.text(), QStringLiteral("DESOSSAx"));
        EXPECT_FALSE(turno.isChecked());
        EXPECT_NE(orders.state(), DatasetState::Edit);
        delete &edit;
        delete &turno;
    }
}

TEST_F(DataAwareControls, ARefusedExitKeepsTheFocusAndTheRowInEdit)
{
    auto& descricao = add<DBEdit>(QStringLiteral("DESCRICAO"));
    auto& prioridade = add<DBEdit>(QStringLiteral("PRIORIDADE"));
    auto* B_OK = new QPushButton(QStringLiteral("OK"), &window);
    window.layout()->addWidget(B_OK);
    int okClicks = 0;
    QObject::connect(B_OK, &QPushButton::clicked, [&] { ++okClicks; });
    int descricaoExits = 0;
    int prioridadeExits = 0;
    // Refuses the exit by throwing EAbort after its own warning. Two refusals give two messages in
    // total, so the exception adds no box of its own.
    descricao.onExit = [&] {
        ++descricaoExits;
        if (descricao.text().isEmpty()) {
            pcp::module::messages().warning(QStringLiteral("Atenção! Informe a descrição."), QString());
            throw pcp::EAbort();
        }
    };
    prioridade.onExit = [&] { ++prioridadeExits; };
    show();

    descricao.setFocus();
    descricao.selectAll();
    QTest::keyClick(&descricao, Qt::Key_Delete);
    // The Tab is refused and the focus returns. The control it was heading for must not run its
    // exit handler, although the focus may touch it on the way.
    QTest::keyClick(&descricao, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &descricao);
    QTest::mouseClick(B_OK, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &descricao);
    EXPECT_EQ(okClicks, 0) << "the click that was refused the focus does not press the button";
    EXPECT_EQ(descricaoExits, 2);
    EXPECT_EQ(prioridadeExits, 0) << "the focus only passed through";
    EXPECT_EQ(orders.state(), DatasetState::Edit);
    EXPECT_EQ(messages.shown().size(), 2);

    // With text in place the same handler returns normally, and this third run lets the focus go
    // on to the next control.
    QTest::keyClicks(&descricao, QStringLiteral("BOVINOS"));
    QTest::keyClick(&descricao, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &prioridade);
    EXPECT_EQ(descricaoExits, 3);
}

TEST_F(DataAwareControls, TextThatIsNoValueIsRefusedOnExit)
{
    struct Case {
        const char* name;
        std::function<DBEdit&(DataAwareControls&)> make;
        const char* typed;
        const char* message;
    };
    // Both texts look plausible while being typed: 31022024 has the right number of digits but
    // names a day that February lacks, and 12,5,1 has two decimal commas.
    const Case cases[] = {
        {"date", [](DataAwareControls& t) -> DBEdit& { return t.add<DBDateEdit>(QStringLiteral("DATA_PROGRAMACAO")); },
         "31022024", "'31/02/2024' não é uma data válida."},
        {"number", [](DataAwareControls& t) -> DBEdit& { return t.add<DBNumericEdit>(QStringLiteral("PESO")); },
         "12,5,1", "'12,5,1' não é um número válido."},
    };
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBEdit& edit = c.make(*this);
        auto& next = add<DBEdit>(QStringLiteral("DESCRICAO"));
        edit.show();
        next.show();
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        QTest::keyClick(&edit, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &edit);
        // An ASSERT, because last() must not be called on an empty list.
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last().kind, Box::Warning);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
        // No onExit is set here, so the refusal comes from the control's own check of its text,
        // and it is raised to the caller when the handler is run directly.
        EXPECT_THROW(edit.runExitHandler(), pcp::EAbort) << "also when run from code";
        // Drops the pending edit so the next case starts from the stored row.
        orders.cancel();
        delete &edit;
        delete &next;
    }
}

TEST_F(DataAwareControls, EnterMovesToTheNextControlButMemosKeepIt)
{
    auto& descricao = add<DBEdit>(QStringLiteral("DESCRICAO"));
    auto& operacao = add<DBComboBox>(QStringLiteral("OPERACAO"));
    operacao.addItems({QStringLiteral("P"), QStringLiteral("R")});
    auto& memo = add<DBMemo>(QStringLiteral("JUSTIFICATIVA"));
    auto& prioridade = add<DBEdit>(QStringLiteral("PRIORIDADE"));
    int exits = 0;
    descricao.onExit = [&] { ++exits; };
    // Installed on the window after its controls were added; the keys below are then sent to the
    // individual controls.
    installEnterMovesFocus(&window);
    show();

    descricao.setFocus();
    QTest::keyClick(&descricao, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &operacao);
    EXPECT_EQ(exits, 1);
    // The keypad's Enter is a different key from Return and has to move the focus as well, here
    // out of a combo box.
    QTest::keyClick(&operacao, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), &memo);
    QTest::keyClicks(&memo, QStringLiteral("a"));
    // Inside the memo Return is text: the field ends up as two lines, a and b. Tab remains the way
    // out.
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("b"));
    EXPECT_EQ(QApplication::focusWidget(), &memo);
    EXPECT_EQ(orders.fieldByName(QStringLiteral("JUSTIFICATIVA")).asString(), QStringLiteral("a\nb"));
    QTest::keyClick(&memo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &prioridade);
}

TEST_F(DataAwareControls, F3ClicksTheLookupButtonOnlyWhileItIsEnabled)
{
    auto& linha = add<DBEdit>(QStringLiteral("ID_LINHA"));
    auto* b_linha = new QToolButton(&window);
    window.layout()->addWidget(b_linha);
    linha.setLookupButton(b_linha);
    int lookups = 0;
    QObject::connect(b_linha, &QToolButton::clicked, [&] { ++lookups; });
    show();

    linha.setFocus();
    QTest::keyClick(&linha, Qt::Key_F3);
    EXPECT_EQ(lookups, 1);
    // A disabled button ignores the key, and the focus stays in the edit both times.
    b_linha->setEnabled(false);
    QTest::keyClick(&linha, Qt::Key_F3);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(QApplication::focusWidget(), &linha);
}

TEST_F(DataAwareControls, APendingExitRunsOnceFromCodeWhileTheFocusMovesOffAndBack)
{
    auto& descricao = add<DBEdit>(QStringLiteral("DESCRICAO"));
    int exits = 0;
    descricao.onExit = [&] { ++exits; };
    show();
    descricao.setFocus();
    QTest::keyClicks(&descricao, QStringLiteral("X"));

    // Finds the data-aware control that the focused widget belongs to, so code can get from the
    // focus to the control whose exit is pending.
    ASSERT_EQ(DataAwareControl::containing(QApplication::focusWidget()), &descricao);
    {
        // Holds the exit handler back for the length of this block. Both focus moves must stay
        // inside it; ending the block does not run the handler afterwards, as the count of 0 below
        // shows.
        ExitHandlerSuspension suspension(descricao);
        descricao.clearFocus();
        descricao.setFocus();
    }
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(descricao.text(), QStringLiteral("DESOSSAX")) << "the text typed stays while the focus moves";
    // Runs the pending exit explicitly, without moving the focus.
    descricao.runExitHandler();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(QApplication::focusWidget(), &descricao);
}

TEST_F(DataAwareControls, ATextLongerThanItsBoxReadsFromItsStart)
{
    session->execute(QStringLiteral("UPDATE ordem SET descricao = 'MASSA PARA EMBUTIDOS DE CARNE BOVINA E SUINA "
                                    "TEMPERADA COM ALHO E PIMENTA DO REINO' WHERE id = 1"));
    // The row was changed behind the dataset's back, so it has to be closed and opened again to
    // read the long text.
    orders.close();
    orders.open();
    add<DBEdit>(QStringLiteral("prioridade")); // takes the focus
    DBEdit& description = add<DBEdit>(QStringLiteral("descricao"));
    description.setFixedWidth(80);
    show();
    // A line edit scrolls to keep its cursor in view, and setting text leaves the cursor at the
    // end. In a box 80 pixels wide that would show the tail of the text, so the control must put
    // the cursor back at 0.
    EXPECT_EQ(description.cursorPosition(), 0);
}
