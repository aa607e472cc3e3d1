/*
 * Checks the behaviour that screens get from the form templates: exit rules on OK and Cancel, show
 * handling, login, captions by language, and size and position on the screen. Windows are really
 * shown and waited for, since focus, layout and show events depend on it. The fixture binds the
 * data module to a test database, whose session the windows and the checks share. Events are
 * processed by hand after a change of language, window state or caption, before the outcome is
 * read.
 */
#include "framework/DBEdit.h"
#include "framework/TF_DetailGrid5.h"
#include "framework/TF_EntryGrid5.h"
#include "framework/TCF_Login.h"
#include "framework/TF_Single_Form5.h"
#include "framework/TFilter5.h"

#include "module/TDataModule_Library.h"
#include "module/screen_shown_last.h"

#include "db/data_source.h"
#include "db/database_error.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pcp::framework;

namespace {

class FormTemplates : public ::testing::Test {
protected:
    void SetUp() override { dataModule.bindHostSession(db.connection()); }

    static bool application() { pcp::test::ensureApplication(); return true; }

    // Declared first so that the application exists before the members below it and before a test
    // creates its windows.
    const bool applicationReady = application();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
};

// A TFilter5 with two bound edits; the first one's exit rule refuses while
// `refuse` is set and counts its runs.
struct DialogWithExitRule {
    // The session must outlive this object. Focus is put on the first edit once the dialog is
    // shown, which leaves its exit rule pending: click() on a button does not move the focus, so
    // the rule runs only if the dialog itself sees to it.
    explicit DialogWithExitRule(pcp::db::Session& session)
        : dataset(session), source(&dataset)
    {
        dataset.setSql({QStringLiteral("select 'a'::text as codigo, 'b'::text as nome")});
        dataset.open();
        auto* layout = new QVBoxLayout(dialog.ClientArea);
        code = new DBEdit(dialog.ClientArea);
        code->setDataSource(&source);
        code->setDataField(QStringLiteral("codigo"));
        name = new DBEdit(dialog.ClientArea);
        name->setDataSource(&source);
        name->setDataField(QStringLiteral("nome"));
        layout->addWidget(code);
        layout->addWidget(name);
        code->onExit = [this] {
            // Counted before the rule can throw, so a refused run counts as well.
            ++exitRuns;
            // Runs inside the exit rule, ahead of the refusal, which lets a test act while the
            // dialog is still busy with its first click.
            if (onExitAlso)
                onExitAlso();
            if (refuse)
                throw pcp::EAbort();
        };
        dialog.show();
        code->setFocus();
    }

    // The order matters: source points at dataset, and both are declared before dialog, so the
    // dialog and the edits in it are destroyed while the source they are bound to still exists.
    pcp::db::Dataset dataset;
    pcp::db::DataSource source;
    TFilter5 dialog;
    DBEdit* code = nullptr;
    DBEdit* name = nullptr;
    int exitRuns = 0;
    bool refuse = false;
    std::function<void()> onExitAlso;
};

} // namespace

// A refusal must stop Cancel as well as OK. The rule throws EAbort, yet click() is called without
// a guard, so the exception has to be absorbed before it gets back here.
TEST_F(FormTemplates, OkAndCancelRunTheFocusedControlsExitRuleFirst)
{
    struct Case {
        const char* what;
        bool ok;
        bool refuse;
        bool closes;
        int result;
    };
    const Case cases[] = {{"OK accepted", true, false, true, QDialog::Accepted},
                          {"OK refused", true, true, false, 0},
                          {"Cancel accepted", false, false, true, QDialog::Rejected},
                          {"Cancel refused", false, true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogWithExitRule fixture(dataModule.Database1());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.dialog));
        // Set only after the window is exposed, so that opening it cannot be refused.
        fixture.refuse = c.refuse;
        (c.ok ? fixture.dialog.SpeedButton2 : fixture.dialog.SpeedButton1)->click();
        // One run in the closing cases too: a second one, set off by the focus leaving as the
        // dialog goes away, would show up as 2.
        EXPECT_EQ(fixture.exitRuns, 1);
        EXPECT_EQ(fixture.dialog.isVisible(), !c.closes);
        // The result is compared only when the dialog closed; the 0 in the refused rows is a
        // filler.
        if (c.closes) {
            EXPECT_EQ(fixture.dialog.result(), c.result);
        }
    }
}

TEST_F(FormTemplates, OkPressedAgainWhileTheExitRuleRunsClosesOnce)
{
    DialogWithExitRule fixture(dataModule.Database1());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.dialog));
    int finished = 0;
    QObject::connect(&fixture.dialog, &QDialog::finished, [&] { ++finished; });
    // The second click arrives from within the rule that the first one started. If it ran the rule
    // again, the rule would click again and so on without end; if both clicks went on to close,
    // finished would be emitted twice.
    fixture.onExitAlso = [&] { fixture.dialog.SpeedButton2->click(); };
    fixture.dialog.SpeedButton2->click();
    EXPECT_EQ(fixture.exitRuns, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(FormTemplates, SingleFormClosesOnEscapeAndRecordsItselfAsShownLast)
{
    TF_Single_Form5 form;
    // The name has to be set before show(), because it is what gets recorded as the screen shown
    // last.
    form.setObjectName(QStringLiteral("F_Teste"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(pcp::module::screenShownLast(), QStringLiteral("F_Teste"));
    // The name must reach the database session too, where SQL can read it as a setting. PostgreSQL
    // raises an error for a custom setting that was not set, so a missing one fails as well.
    EXPECT_EQ(dataModule.Database1().execute(QStringLiteral("select current_setting('valto.tela')")).value(0, 0),
              QStringLiteral("F_Teste"));
    EXPECT_EQ(form.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(form.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));

    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTemplates, RestoringAMinimisedWindowRunsNoShowHandler)
{
    // Counts the calls and still runs the template's own FormShow, so the grid's normal opening is
    // part of the test. The statement is set in the constructor to be ready by then.
    struct F_Lista : TF_EntryGrid5 {
        int shows = 0;
        F_Lista() { MainTable->setSql({QStringLiteral("select 1 as codigo")}); }
        void FormShow() override
        {
            ++shows;
            TF_EntryGrid5::FormShow();
        }
    };
    struct F_Detalhe : TF_DetailGrid5 {
        int shows = 0;
        void FormShow() override { ++shows; }
    };
    F_Lista list;
    F_Detalhe detail;
    TF_Single_Form5 single;
    single.setObjectName(QStringLiteral("F_Teste"));
    // Shows the window, then minimises and restores it. The window has to be exposed first, and
    // the events are processed so that a late show event would be counted before the caller looks.
    const auto restored = [](QWidget& window) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(Qt::WindowMinimized);
        window.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
    };
    restored(list);
    EXPECT_EQ(list.shows, 1);
    restored(detail);
    EXPECT_EQ(detail.shows, 1);
    restored(single);
    // This form has no counter, so another screen's name serves as a marker: a show handler run by
    // the restore would overwrite it with F_Teste.
    pcp::module::recordScreenShown(QStringLiteral("F_Outra"));
    single.setWindowState(Qt::WindowMinimized);
    single.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(pcp::module::screenShownLast(), QStringLiteral("F_Outra")) << "a restore is no show";

    // Guards against a handler that simply runs once per window: hiding and showing again must
    // raise the count from 1 to 2.
    list.hide();
    list.show();
    EXPECT_EQ(list.shows, 2) << "a real show still runs it";
}

TEST_F(FormTemplates, LoginMasksThePasswordKeepsItAsTypedAndChecksItOnItsOwnConnection)
{
    TCF_Login login;
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    EXPECT_EQ(login.Edit2->echoMode(), QLineEdit::Password);
    // Mixed case on purpose, so a field that changed typed letters to one case would be noticed.
    QTest::keyClicks(login.Edit2, QStringLiteral("SeGrEdO"));
    EXPECT_EQ(login.Edit2->text(), QStringLiteral("SeGrEdO")) << "the server's passwords are case-sensitive";

    // The login is created with the same password that was typed above, so connecting also shows
    // that the text is passed on unchanged.
    const QString user = db.createPasswordLogin(QStringLiteral("SeGrEdO"));
    login.Edit1->setText(user);
    auto session = login.Database_Login();
    // Different handles mean a connection of its own; current_user then confirms that it runs as
    // the typed user and not as the host session's.
    EXPECT_NE(session->handle(), dataModule.Database1().handle());
    EXPECT_EQ(session->execute(QStringLiteral("select current_user")).value(0, 0), user);

    // Edit2 still holds the password, so the failed attempt can show that the error names the user
    // without giving the password away.
    login.Edit1->setText(QStringLiteral("ninguem_cadastrado"));
    try {
        login.Database_Login();
        FAIL() << "an unknown user logged in";
    } catch (const pcp::db::DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("ninguem_cadastrado"))) << error.message().toStdString();
        EXPECT_FALSE(error.message().contains(QStringLiteral("SeGrEdO")));
    }
}

TEST_F(FormTemplates, WindowsFollowTheActiveLanguage)
{
    // Both windows exist before the language changes, so their captions have to be updated in
    // place.
    TF_Single_Form5 form;
    TFilter5 dialog;
    const struct {
        int language;
        const char* exit;
        // The order ends on 1, whose caption is the one a new form starts with, so the way back is
        // covered too. Languages 1 and 2 share the cancel caption, and only the exit caption tells
        // them apart.
        const char* cancel;
    } cases[] = {{3, "E&xit", "&Cancel"}, {2, "&Salir", "&Cancela"}, {1, "&Sair", "&Cancela"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        dataModule.siLangDispatcher_Main().setActiveLanguage(c.language);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.B_Sair->text(), QString::fromUtf8(c.exit));
        EXPECT_EQ(dialog.SpeedButton1->text(), QString::fromUtf8(c.cancel));
    }
}

TEST_F(FormTemplates, EveryWindowOpensWhollyOnItsScreenAndWhatDoesNotFitScrolls)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The sizes below are chosen for this screen, and on a larger one the second and third cases
    // could fit without scrolling.
    ASSERT_EQ(screen.size(), QSize(1280, 800));
    const struct {
        QSize content;  // the least the screen's content needs
        QSize set;      // what the screen resizes itself to
        bool scrolls;
    } cases[] = {
        {{300, 200}, {480, 320}, false},
        {{900, 935}, {960, 681}, true},   // taller than the screen: the order detail
        {{1500, 600}, {1024, 700}, true}, // wider
    };
    for (const auto& c : cases) {
        TF_Single_Form5 window;
        auto* content = new QWidget(window.ClientArea);
        content->setMinimumSize(c.content);
        (new QVBoxLayout(window.ClientArea))->addWidget(content);
        window.resize(c.set);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QString shown = QStringLiteral("%1x%2").arg(c.content.width()).arg(c.content.height());
        EXPECT_TRUE(screen.contains(window.frameGeometry())) << shown.toStdString();
        // One pixel of tolerance, since the centre of a rectangle with an even side is rounded to
        // a whole pixel.
        EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1) << shown.toStdString();
        EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1) << shown.toStdString();
        // The tool bar stays in reach; the content keeps the room it needs.
        EXPECT_TRUE(screen.contains(QRect(window.ToolBar1->mapToGlobal(QPoint()), window.ToolBar1->size())));
        EXPECT_GE(window.ClientArea->width(), c.content.width());
        EXPECT_GE(window.ClientArea->height(), c.content.height());
        // ClientArea sits directly in the scroll area's viewport. A viewport smaller in either
        // direction means that part of the content is reached by scrolling.
        const QWidget* viewport = window.ClientArea->parentWidget();
        EXPECT_EQ(viewport->width() < window.ClientArea->width() || viewport->height() < window.ClientArea->height(),
                  c.scrolls) << shown.toStdString();
        // Only the window that fits is held to the exact size it asked for.
        if (!c.scrolls) {
            EXPECT_EQ(window.size(), c.set) << shown.toStdString();
        }

        // Growing once shown (a tab appearing) keeps it on the screen.
        window.resize(window.width(), 2000);
        // 2000 is far above the screen's 800, and no events are processed in between, so the
        // window must already be back within the screen when resize() returns.
        EXPECT_TRUE(screen.contains(window.frameGeometry())) << shown.toStdString();
    }
}

TEST_F(FormTemplates, AToolBarButtonWhoseCaptionChangesWhileShownIsWidenedToIt)
{
    TF_Single_Form5 form;
    QToolButton* twoWay = form.addToolButton(QStringLiteral("B_LiberarProgramacao"), 0);
    form.B_Sair->setProperty("Tag", 1); // after it, so it has to move
    twoWay->setText(QStringLiteral("Liberar OP"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Changed only after the window is exposed, because a caption set earlier would be covered by
    // the first layout.
    twoWay->setText(QStringLiteral("Desfazer Liberação da Programação"));
    QCoreApplication::processEvents();
    // A width below the size hint would cut the caption off. Widening alone is not enough, as the
    // button would then cover B_Sair, which the next check rules out.
    EXPECT_GE(twoWay->width(), twoWay->sizeHint().width());
    EXPECT_FALSE(twoWay->geometry().intersects(form.B_Sair->geometry())) << "the buttons are laid out again";
}
