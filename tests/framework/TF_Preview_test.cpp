/*
 * Drives the report preview window as a user would, through its keys, buttons, page box and zoom
 * list, and checks the view, the status text and the printed result. The fixture builds a report
 * of 150 numbered rows. Its preview() method queues a handler for the modal window, then calls
 * Execute, so a test's checks run inside that call while the window is open. What a test needs
 * afterwards, such as the page count, has to be copied out by the check.
 */
#include "framework/TF_Preview.h"
#include "framework/TF_Relatorio_Default5.h"
#include "framework/report_view.h"
#include "support/report_pdf_text.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>

using pcp::framework::ReportItem;
using pcp::framework::TF_Preview;

namespace {

class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        // At 16 units a row, 150 rows make 2400 units of detail, enough to spread over several
        // pages. The tests need at least three, so that the first, a middle and the last page
        // differ.
        numbers.setSql({QStringLiteral("select n from generate_series(1, 150) n order by n")});
        // The report holds a pointer to the dataset, which is declared before it and therefore
        // outlives it.
        report.dataset = &numbers;
        report.QRLabel1().text = QStringLiteral("Números");
        report.detail.height = 16;
        report.detail.add(ReportItem::fieldText("n", {0, 0, 100, 16}, "n"));
    }

    // Executes the preview on the report and hands the window, shown, to `check`.
    void preview(const std::function<void(TF_Preview&)>& check)
    {
        // Queued ahead of Execute, which is what runs it. Capturing check by reference holds
        // because the handler runs before preview() returns. A failed ASSERT inside a check leaves
        // just that check; the handler still returns 0 and the window closes normally.
        messages.queueModal([&check](QWidget& window) {
            auto& shown = static_cast<TF_Preview&>(window);
            shown.resize(800, 600);
            shown.show();
            // Qt gives keyboard focus to widgets of the active window, so the focus checks and
            // simulated keys depend on the window being active first.
            QApplication::setActiveWindow(&shown);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
            check(shown);
            return 0;
        });
        TF_Preview window;
        window.Execute(report);
    }

    static void key(TF_Preview& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the page box, which is where the preview takes its scrolling and paging keys
        // from.
        QTest::keyClick(window.NumEdit1, Qt::Key(key), modifiers);
    }

    pcp::test::TestDatabase db;
    std::unique_ptr<pcp::db::Session> session = pcp::db::Session::adopt(db.connection());
    pcp::db::Dataset numbers{*session};
    pcp::framework::TF_Relatorio_Default5 report;
    ScriptedMessageService messages;
};

TEST_F(Preview, ShowsTheSystemsCaptionsHintsZoomEntriesAndShortcuts)
{
    // Built without Execute, so no report is loaded and the status label still shows its initial
    // dots.
    TF_Preview window;

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Visualização"));
    EXPECT_EQ(window.L_Status->text(), QStringLiteral("..."));
    const std::vector<std::tuple<QToolButton*, QString, QString>> buttons{
        {window.B_Sair, "&Sair", "Fechar a janela"},
        {window.B_Imprime, "&Imprime", "Imprimir o relatório"},
        {window.B_PrimeiraPagina, "Primeira página", "Primeira página"},
        {window.B_PaginaAnterior, "Página anterior", "Página anterior"},
        {window.B_ProximaPagina, "Próxima página", "Próxima página"},
        {window.B_UltimaPagina, "Última página", "Última página"},
    };
    for (const auto& [button, caption, hint] : buttons) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->toolTip(), hint);
    }
    EXPECT_EQ(window.L_Paginacao->text(), QStringLiteral("Paginação"));
    EXPECT_EQ(window.NumEdit1->toolTip(), QStringLiteral("Ir para a página ..."));
    EXPECT_EQ(window.L_Zoom->text(), QStringLiteral("Zoom"));

    QStringList zoomEntries;
    for (int entry = 0; entry < window.AdrockComboBox1->count(); ++entry)
        zoomEntries << window.AdrockComboBox1->itemText(entry);
    EXPECT_EQ(zoomEntries, QStringList({"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%",
                                        "75%", "100%", "150%"}));

    QStringList menu;
    // Joins text and shortcut into one string per action, so a single comparison covers captions,
    // shortcuts and menu order.
    for (const QAction* action : window.PopupMenu1->actions())
        menu << action->text() + QStringLiteral(" = ") + action->shortcut().toString();
    EXPECT_EQ(menu, QStringList({"Imprime = Ctrl+P", "Ir para página ... = Ctrl+G", "Zoom = Ctrl+Z", "Sair = Esc"}));
}

TEST_F(Preview, ShowingStartsOnTheFirstZoomEntryAndTheFirstPageGoToPageEntersThePageBox)
{
    preview([](TF_Preview& window) {
        EXPECT_EQ(window.AdrockComboBox1->currentIndex(), 0);
        EXPECT_EQ(window.NumEdit1->text(), QStringLiteral("1"));
        const int pages = window.ReportViewer->pageCount();
        ASSERT_GE(pages, 3);
        EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página 1 de %1").arg(pages));

        // Moves the focus away first; otherwise the check could pass without the action doing
        // anything.
        window.B_Sair->setFocus();
        window.IrParaPagina1->trigger();
        EXPECT_TRUE(window.NumEdit1->hasFocus());
        EXPECT_TRUE(window.Executed);
    });
}

TEST_F(Preview, PageKeysOfThePageBoxScrollAndTurnPages)
{
    preview([](TF_Preview& window) {
        pcp::framework::ReportView& viewer = *window.ReportViewer;
        window.AdrockComboBox1->setCurrentIndex(8); // 150%: the page is taller and wider than the view
        // Changing the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the test emits it by hand to have the zoom applied.
        emit window.AdrockComboBox1->activated(8);
        QScrollBar& vertical = *viewer.verticalScrollBar();
        const int step = vertical.singleStep();
        const int last = viewer.pageCount();
        // Room for more than twenty steps keeps the scrolling below from being cut short: the walk
        // goes down to 11 steps from the top and later to 10 steps above the bottom.
        ASSERT_GT(vertical.maximum(), 20 * step);

        struct Step {
            const char* what;
            int key;
            Qt::KeyboardModifiers modifiers;
            int page;
            // Takes the maximum as an argument, so that the expected position is worked out from
            // the scroll range as it is after the key.
            std::function<int(int maximum)> position;
        };
        auto top = [](int) { return 0; };
        auto bottom = [](int maximum) { return maximum; };
        // One continuous walk: each entry starts where the one before it ended, so reordering or
        // removing an entry changes what the later ones expect. Ctrl+End is pressed at the top and
        // Ctrl+Home at the bottom, and both keep that vertical position on the new page. The entry
        // with no text is the second half of the one before it: End reaches the bottom, then Page
        // Down must stay there.
        const std::vector<Step> steps{
            {"Page Down scrolls ten steps", Qt::Key_PageDown, {}, 1, [step](int) { return 10 * step; }},
            {"Down scrolls one step", Qt::Key_Down, {}, 1, [step](int) { return 11 * step; }},
            {"Up scrolls one step", Qt::Key_Up, {}, 1, [step](int) { return 10 * step; }},
            {"End shows the bottom", Qt::Key_End, {}, 1, bottom},
            {"Page Down at the bottom turns to the next page's top", Qt::Key_PageDown, {}, 2, top},
            {"Page Up at the top turns to the previous page's bottom", Qt::Key_PageUp, {}, 1, bottom},
            {"Page Up elsewhere scrolls ten steps", Qt::Key_PageUp, {}, 1,
             [step](int maximum) { return maximum - 10 * step; }},
            {"Home shows the top", Qt::Key_Home, {}, 1, top},
            {"Page Up at the top of the first page stays", Qt::Key_PageUp, {}, 1, top},
            {"Ctrl+End goes to the last page", Qt::Key_End, Qt::ControlModifier, last, top},
            {"Page Down at the bottom of the last page stays", Qt::Key_End, {}, last, bottom},
            {"", Qt::Key_PageDown, {}, last, bottom},
            {"Ctrl+Home goes to the first page", Qt::Key_Home, Qt::ControlModifier, 1, bottom},
        };
        for (const Step& each : steps) {
            SCOPED_TRACE(each.what);
            key(window, each.key, each.modifiers);
            EXPECT_EQ(viewer.currentPage(), each.page);
            EXPECT_EQ(window.NumEdit1->text(), QString::number(each.page));
            EXPECT_EQ(vertical.value(), each.position(vertical.maximum()));
        }

        // The horizontal bar was not touched by the walk above and stands at 0, so one Right
        // amounts to exactly one single step.
        key(window, Qt::Key_Right);
        EXPECT_EQ(viewer.horizontalScrollBar()->value(), viewer.horizontalScrollBar()->singleStep());
        key(window, Qt::Key_Left);
        EXPECT_EQ(viewer.horizontalScrollBar()->value(), 0);
    });
}

TEST_F(Preview, PageBoxAndPageButtonsGoToPagesWithinTheReport)
{
    preview([](TF_Preview& window) {
        pcp::framework::ReportView& viewer = *window.ReportViewer;
        const int last = viewer.pageCount();
        struct Step {
            std::function<void()> act;
            int page;
        };
        // Returns an action to be run later from the table, so number and enterKey are captured by
        // value; the window outlives the table and is captured by reference. Selecting the text
        // first makes the typed digits replace the old page number.
        auto type = [&window](const QString& number, int enterKey) {
            return [&window, number, enterKey] {
                window.NumEdit1->setFocus();
                window.NumEdit1->selectAll();
                QTest::keyClicks(window.NumEdit1, number);
                QTest::keyClick(window.NumEdit1, Qt::Key(enterKey));
            };
        };
        // These steps also build on each other: Next gives page 2 because First came just before
        // it, and Previous gives last - 1 because it follows Last. Typing 99 lands on the last
        // page, and the box is then expected to show that page's number instead of 99.
        const std::vector<Step> steps{
            {type("2", Qt::Key_Return), 2},
            {type("99", Qt::Key_Enter), last},
            {[&window] { window.B_PrimeiraPagina->click(); }, 1},
            {[&window] { window.B_ProximaPagina->click(); }, 2},
            {[&window] { window.B_UltimaPagina->click(); }, last},
            {[&window] { window.B_PaginaAnterior->click(); }, last - 1},
            {[&window] {
                 window.NumEdit1->setFocus();
                 // Setting the text does not turn the page by itself; the move comes when the box
                 // loses the focus on the next line.
                 window.NumEdit1->setText(QStringLiteral("1"));
                 window.B_Sair->setFocus(); // leaving the box goes to the typed page
             },
             1},
        };
        for (size_t index = 0; index < steps.size(); ++index) {
            SCOPED_TRACE(index);
            steps[index].act();
            EXPECT_EQ(viewer.currentPage(), steps[index].page);
            EXPECT_EQ(window.NumEdit1->text(), QString::number(steps[index].page));
            EXPECT_EQ(window.L_Status->text(), QStringLiteral("Página %1 de %2").arg(steps[index].page).arg(last));
        }
    });
}

TEST_F(Preview, ZoomEntriesSetTheScaleAndSendTheFocusToThePageBox)
{
    preview([](TF_Preview& window) {
        pcp::framework::ReportView& viewer = *window.ReportViewer;
        // Pairs of list index and expected scale. Entry 2 is the normal size, so it gives 1.0 just
        // as the 100% entry at index 7 does.
        const std::vector<std::pair<int, double>> percentages{{2, 1.0}, {3, 0.10}, {4, 0.25}, {5, 0.50},
                                                              {6, 0.75}, {7, 1.0}, {8, 1.5}};
        for (const auto& [entry, scale] : percentages) {
            SCOPED_TRACE(window.AdrockComboBox1->itemText(entry).toStdString());
            // Puts the focus elsewhere before each choice, so that finding it in the page box
            // proves that the choice moved it.
            window.B_Sair->setFocus();
            window.AdrockComboBox1->setCurrentIndex(entry);
            emit window.AdrockComboBox1->activated(entry);
            EXPECT_DOUBLE_EQ(viewer.scale(), scale);
            EXPECT_TRUE(window.NumEdit1->hasFocus());
        }

        window.AdrockComboBox1->setCurrentIndex(1);
        emit window.AdrockComboBox1->activated(1);
        // A scroll bar with a maximum of 0 has nothing left to scroll, which means the page fits
        // in that direction.
        EXPECT_EQ(viewer.verticalScrollBar()->maximum(), 0) << "the whole page fits";
        EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), 0);

        window.AdrockComboBox1->setCurrentIndex(0);
        emit window.AdrockComboBox1->activated(0);
        EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), 0) << "the page's width fits";
        EXPECT_GT(viewer.verticalScrollBar()->maximum(), 0);
        // Takes 793.7 as the page's width at scale 1. At a scale of 0.95 it would be about 754
        // pixels wide, and the tolerance of 30 allows for the space around the page.
        EXPECT_NEAR(viewer.scale() * 793.7, viewer.viewport()->width(), 30);
    });
}

TEST_F(Preview, PrintingDrawsEveryPageOnTheChosenPrinter)
{
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    const QString refused = folder.filePath(QStringLiteral("refused.pdf"));
    // Queues two answers used in order: the first print request is accepted into printed.pdf, the
    // second is turned down. The path is captured by value because the loop variable is gone when
    // the handler runs.
    for (const QString& path : {printed, refused}) {
        messages.queuePrint([path, &refused](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return path != refused;
        });
    }

    int pages = 0;
    preview([&pages](TF_Preview& window) {
        pages = window.ReportViewer->pageCount();
        // The shortcut consumes the accepted answer and the button the refused one, so both ways
        // of printing are exercised within one window.
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        window.B_Imprime->click();
    });

    // The refused request counts too: the dialog was shown both times, and just its answer
    // differed.
    EXPECT_EQ(messages.shown().count(ScriptedMessageService::ShownBox{ScriptedMessageService::BoxKind::Print, {}, {}, {}}),
              2);
    EXPECT_FALSE(QFile::exists(refused));
    const QStringList text = pcp::test::pdfPages(printed);
    // Stops here if the counts differ, since the loop indexes the printed text by the preview's
    // page numbers.
    ASSERT_EQ(text.size(), pages);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page + 1);
        pcp::test::expectInOrder(text[page], {"Números", "VALTO - Sistemas Corporativos", "Emissão:", "Página:",
                                              QString::number(page + 1)});
    }
    // The rows are spread over the pages, so the texts are joined before looking for the first and
    // last numbers in order.
    pcp::test::expectInOrder(text.join(QString()), {"1", "2", "149", "150"});
}

TEST_F(Preview, SairAndEscapeCloseTheWindow)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Sair");
        // Each pass opens a window of its own, because the one before was closed. Escape is sent
        // to the page box, which shows that the shortcut works while that box has the focus.
        preview([escape](TF_Preview& window) {
            if (escape)
                QTest::keyClick(window.NumEdit1, Qt::Key_Escape);
            else
                window.B_Sair->click();
            EXPECT_FALSE(window.isVisible());
        });
    }
}

} // namespace
