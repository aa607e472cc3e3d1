// The demo plant's screens as a newcomer sees them on a 1280 by 800 screen:
// every window wholly on the screen, and in each language no caption or
// column title cut.
#include "schema_loader.h"

#include "schedule/TF_ControleProducaoMotivo.h"
#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheTara.h"
#include "editors/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

#include "consumption/TF_ConsumoInsumosOrdemProducao.h"

#include "entry/TF_Erro.h"
#include "entry/TF_ProcessarContabilizacaoInconsistencia.h"

#include "framework/DBLookupComboBox.h"
#include "framework/DBPlanner2.h"
#include "framework/TF_Preview.h"
#include "framework/banded_header_view.h"
#include "framework/data_grid.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"

#include "support/order_screens.h"
#include "support/screenshot.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using pcp::test::TestDatabase;

namespace {

// Loads the demo component into a test database and opens the real screens on it, to measure where
// their windows land and whether their texts fit. The schedule list comes first: schedule() also
// picks an order number, which runInOrderDetail then uses to open the detail window. The free
// functions measure one window as it stands, or step through its tab pages and measure again on
// each. Exceptions reported to the installed handler collect in errors and fail the test at
// TearDown, which also puts back the language that a test switched.
class DemoScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The load comes before the change of session user, so it runs with the rights of the
        // connecting user and not with those of planejador.
        pcp::dbload::loadComponent(db.connection(),
                                   pcp::dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
        // What the launcher does by default: the demo planner, on plant 1.
        for (const char* sql : {"set session authorization planejador", "select pkg_valto.set_empresa(1)"})
            PQclear(PQexec(db.connection(), sql));
        // Bound after both statements, so the data module starts on a session that already has its
        // user and its plant.
        dataModule.bindHostSession(db.connection());
        // The handler captures this fixture, so it must be removed before the fixture is
        // destroyed; TearDown does that.
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
    }

    void TearDown() override
    {
        // Tests here end in language 3, and the next test would inherit it if the dispatcher
        // outlives this one. Language 1 is the one labelled "pt" below.
        dataModule.siLangDispatcher_Main().setActiveLanguage(1);
        pcp::module::setUnhandledExceptionHandler(nullptr);
        // An exception that reaches the handler does not stop the test body, so this check is what
        // turns it into a failure.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    // The schedule on the demo line `line`, with the first order of its list.
    std::unique_ptr<pcp::schedule::TF_ProgramacaoOrdemProducao> schedule(int line, int& firstOrder)
    {
        auto list = pcp::test::openScheduleList(line);
        pcp::db::Dataset& rows = *list->MainTable;
        firstOrder = 0;
        // Takes the first row whose TABELA_MAE is 0 and stops there. With TABELA_MAE 40, 0, 0 and
        // ID_TABELA_PCP 41, 42, 43 the result is 42. It stays 0 when no row qualifies.
        for (int row = 0; row < rows.recordCount() && firstOrder == 0; ++row)
            if (rows.valueAt(row, rows.fieldByName(QStringLiteral("TABELA_MAE")).index()).toInt() == 0)
                firstOrder = rows.valueAt(row, rows.fieldByName(QStringLiteral("ID_TABELA_PCP")).index()).toInt();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_NE(firstOrder, 0) << "line " << line << " has no order in the demo";
        return list;
    }

    // Members are built in the order of their declaration. This one stands first so that the
    // application exists before the data module and anything else that may need it.
    const bool applicationReady = [] {
        pcp::test::ensureApplication();
        return true;
    }();
    // Declared before dataModule, so the connection bound in SetUp is still there while the data
    // module is destroyed.
    TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    QStringList errors;
};

const QRect& screenArea()
{
    // Read once, on the first call, which must come after the application exists since
    // primaryScreen needs it.
    static const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area;
}

void expectWhollyOnScreen(QWidget& window)
{
    // frameGeometry includes the title bar and borders, so a window whose contents fit can still
    // fail. Touching the edges is allowed: on an area starting at 0,0, a 1280x800 frame passes at
    // 0,0 and fails at 1,0.
    EXPECT_TRUE(screenArea().contains(window.frameGeometry()))
        << window.objectName().toStdString() << " at " << window.frameGeometry().x() << ','
        << window.frameGeometry().y() << ' ' << window.frameGeometry().width() << 'x' << window.frameGeometry().height();
}

void showAndCheck(QWidget& window)
{
    window.show();
    // Until the window is exposed its frame may not have its final place or size. The fatal
    // assertion leaves just this helper, so the caller goes on to its next window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
    expectWhollyOnScreen(window);
    window.hide();
}

QString withoutMnemonic(QString text)
{
    // Removes an ampersand unless another follows it: "&Fechar" becomes "Fechar", and "A && B"
    // becomes "A & B" because the second of the pair is the one removed.
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The captions and column titles of what `window` shows now that are
// narrower than their text.
QStringList clippedTexts(QWidget& window)
{
    QStringList clipped;
    // isVisibleTo ignores whether the window itself is shown, but is false for widgets on a tab
    // page that is not current. Hence the walk over the pages further down.
    const auto shown = [&](const QWidget* widget) { return widget->isVisibleTo(&window) && widget->width() > 0; };
    // The size hint covers icon and padding as well as text. A button 70 wide with a hint of 82 is
    // reported.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (shown(button) && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            clipped << QStringLiteral("%1 \"%2\"").arg(button->objectName(), withoutMnemonic(button->text()));
    // Wrapped labels may be narrower than their text on one line, so width says nothing about
    // them; labels set to rich text are left out too.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (shown(label) && !label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText
            && label->width() < label->sizeHint().width())
            clipped << QStringLiteral("%1 \"%2\"").arg(label->objectName(), withoutMnemonic(label->text()));
    for (const pcp::framework::DataGrid* grid : window.findChildren<pcp::framework::DataGrid*>()) {
        if (!shown(grid))
            continue;
        const pcp::framework::BandedHeaderView& header = grid->header();
        for (int section = 0; section < header.count(); ++section) {
            const QString title = grid->model().headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            // The header supplies the width its title needs. A visible section of 60 with a title
            // needing 75 is reported, while a hidden one is skipped.
            if (!header.isSectionHidden(section) && header.sectionSize(section) < header.titleWidth(title))
                clipped << QStringLiteral("%1 column \"%2\"").arg(grid->objectName(), title);
        }
    }
    return clipped;
}

// Lets retranslated texts reach their layouts.
void settle()
{
    // A layout pass can resize children and post further requests, so one round may not be enough.
    // The count is fixed, which keeps the wait bounded.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

// Every page of every tab set of `window` in turn.
QStringList clippedTextsOnEveryPage(QWidget& window)
{
    settle();
    QStringList clipped = clippedTexts(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        // findChildren also returns tab sets nested in a page. One that sits on a page not current
        // at this moment is skipped.
        if (!tabs->isVisibleTo(&window))
            continue;
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabVisible(page))
                continue;
            // Changing the page can run the screen's own handlers, so the switch goes through the
            // guard, as does the way back.
            pcp::module::runGuarded([&] { tabs->setCurrentIndex(page); });
            settle();
            clipped << clippedTexts(window);
        }
        // Restores the page found at the start, because the caller keeps using the window, for
        // instance in its next language.
        pcp::module::runGuarded([&] { tabs->setCurrentIndex(current); });
    }
    // Texts outside the tabs are measured at the start and again on each visible page, so with
    // four pages one cut caption would be listed five times.
    clipped.removeDuplicates();
    return clipped;
}

} // namespace

TEST_F(DemoScreens, EveryScreenAndDialogOpensWhollyOnA1280By800Screen)
{
    // Fatal, since positions on a screen of another size would prove nothing. It also requires
    // that no panel takes part of the available area.
    ASSERT_EQ(screenArea().size(), QSize(1280, 800));
    int order = 0;
    auto list = schedule(1, order);
    expectWhollyOnScreen(*list);
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](pcp::order::TF_ProgramacaoOrdemProducaoDetalhe& detail) {
        expectWhollyOnScreen(detail);
    }));
    list->hide();

    pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara tare;
    pcp::editors::TF_ProgramacaoOrdemProducaoInsumosSemEstoque inputsWithoutStock;
    pcp::consumption::TF_ConsumoInsumosOrdemProducao consumption;
    pcp::order::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao releasePermission;
    pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento ending;
    pcp::schedule::TF_ControleProducaoMotivo reason;
    pcp::entry::TF_Erro error;
    pcp::entry::TF_ProcessarContabilizacaoInconsistencia accounting;
    pcp::framework::TF_Preview preview;
    for (QWidget* window : std::initializer_list<QWidget*>{&tare, &inputsWithoutStock, &consumption, &releasePermission,
                                                           &ending, &reason, &error, &accounting, &preview})
        showAndCheck(*window);
}

TEST_F(DemoScreens, NoCaptionOrColumnTitleIsCutInAnyLanguage)
{
    int order = 0;
    auto list = schedule(1, order);
    const struct {
        int language;
        const char* name;
    } languages[] = {{1, "pt"}, {2, "es"}, {3, "en"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        // The list stays open through the three languages, so it is checked as a window
        // retranslated in place; the detail window is opened anew in each.
        dataModule.siLangDispatcher_Main().setActiveLanguage(language.language);
        settle();
        const QStringList listClipped = clippedTextsOnEveryPage(*list);
        EXPECT_TRUE(listClipped.isEmpty()) << "schedule: " << listClipped.join(QLatin1String(", ")).toStdString();
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](pcp::order::TF_ProgramacaoOrdemProducaoDetalhe& detail) {
            const QStringList detailClipped = clippedTextsOnEveryPage(detail);
            EXPECT_TRUE(detailClipped.isEmpty()) << "order detail: " << detailClipped.join(QLatin1String(", ")).toStdString();
        }));
    }
}

TEST_F(DemoScreens, PlannerCardsSpeakTheActiveLanguageAndNameOnlyProcessesThatHaveAName)
{
    // Set before the schedule opens, so that the card texts are built in English from the start.
    dataModule.siLangDispatcher_Main().setActiveLanguage(3);
    int order = 0;
    const auto cards = [](pcp::schedule::TF_ProgramacaoOrdemProducao& list) {
        QStringList texts;
        for (const pcp::framework::PlannerItem& item : list.DBPlanner2->items())
            texts << item.text;
        return texts;
    };
    auto deboning = schedule(1, order);
    const QStringList deboningCards = cards(*deboning);
    ASSERT_FALSE(deboningCards.isEmpty());
    EXPECT_TRUE(deboningCards.first().startsWith(QStringLiteral("PO: %1\nProcess: Deboning\n\n").arg(order)))
        << deboningCards.first().toStdString();
    // Closes the first list before the list of the other line is opened.
    deboning.reset();

    // External processing has no process type of its own.
    auto external = schedule(6, order);
    const QStringList externalCards = cards(*external);
    ASSERT_FALSE(externalCards.isEmpty());
    for (const QString& card : externalCards) {
        EXPECT_TRUE(card.startsWith(QStringLiteral("PO: ")) || card.startsWith(QStringLiteral("Mother PO: ")))
            << card.toStdString();
        // Searches the whole card, so an empty "Process:" line fails as well as a named one.
        EXPECT_FALSE(card.contains(QLatin1String("Process"))) << card.toStdString();
    }
}

// The pictures of docs/screenshots, in English.
TEST_F(DemoScreens, MainScreensInEnglish)
{
    dataModule.siLangDispatcher_Main().setActiveLanguage(3);
    int order = 0;
    auto list = schedule(1, order);
    pcp::test::saveScreenshot(*list, QStringLiteral("en_schedule"));
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](pcp::order::TF_ProgramacaoOrdemProducaoDetalhe& detail) {
        pcp::test::saveScreenshot(detail, QStringLiteral("en_order_detail"));
    }));
    list->hide();
    pcp::consumption::TF_ConsumoInsumosOrdemProducao consumption;
    pcp::test::saveScreenshot(consumption, QStringLiteral("en_input_consumption"));
}
