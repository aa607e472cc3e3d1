/*
 * Checks a column listing from its construction to its printed page. The fixture puts two product
 * rows behind a dataset; the tests pass it to CriaRelatorio with a column list, then inspect the
 * bands that were built, or go on to render the report or print it to a PDF whose text is read
 * back. Handlers for the preview window and the print dialog have to be queued before the call
 * that opens them. The last test looks at the plain report page, with no dataset.
 */
#include "framework/TF_Listagem5.h"
#include "framework/TF_Preview.h"
#include "framework/report_renderer.h"
#include "support/report_pdf_text.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QPrinter>
#include <QToolButton>

using pcp::framework::ListingColumn;
using pcp::framework::PlacedItem;
using pcp::framework::ReportItem;
using pcp::framework::TF_Listagem5;

namespace {

class ColumnListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        products.setSql({QStringLiteral(
            "select codigo, descricao, peso, cadastro from (values (10, 'Picanha', 1.25, date '2024-02-01'),"
            " (20, 'Alcatra', 2.5, date '2024-02-03')) p(codigo, descricao, peso, cadastro) order by codigo")});
    }

    // Keeps the order of the header's items and passes over those that are not text, so a list
    // comparison checks both which columns were placed and in what order.
    static QStringList titles(const pcp::framework::ReportBand& header)
    {
        QStringList found;
        for (const ReportItem& item : header.items) {
            if (item.kind == ReportItem::Kind::Text)
                found << item.text;
        }
        return found;
    }

    // Declaration order matters: the session adopts the connection of db and the dataset works on
    // the session, so they are built in this order and destroyed in reverse.
    pcp::test::TestDatabase db;
    std::unique_ptr<pcp::db::Session> session = pcp::db::Session::adopt(db.connection());
    pcp::db::Dataset products{*session};
    ScriptedMessageService messages;
};

TEST_F(ColumnListing, ColumnsSideBySideWithTheirTitlesFieldsWidthsAndAlignment)
{
    TF_Listagem5 listing;
    listing.CriaRelatorio(products, {{"Código", "codigo", 60, true},
                                     {"Descrição", "descricao", 200, false},
                                     {"Cadastro", "cadastro", 80, true}});

    EXPECT_EQ(listing.orientation, QPageLayout::Portrait);
    EXPECT_EQ(titles(listing.columnHeader), QStringList({"Código", "Descrição", "Cadastro"}));
    // Each column's cell, less a padding of 2 units on either side.
    const std::vector<std::tuple<QString, double, double, Qt::Alignment>> expected{
        {"codigo", 2, 56, Qt::AlignRight}, {"descricao", 62, 196, Qt::AlignLeft}, {"cadastro", 262, 76, Qt::AlignRight}};
    // An ASSERT, because the loop below indexes the items by column and a shorter list would be
    // read past its end.
    ASSERT_EQ(listing.detail.items.size(), expected.size());
    for (size_t column = 0; column < expected.size(); ++column) {
        const auto& [field, left, width, alignment] = expected[column];
        const ReportItem& data = listing.detail.items[column];
        // A title and its cell share the same index and the same left edge and width. The second
        // column starts where the first ends, at 60, so both are expected at 62 with a width of
        // 200 - 4 = 196.
        const ReportItem& label = listing.columnHeader.items[column];
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(data.kind, ReportItem::Kind::FieldText);
        EXPECT_EQ(data.field, field);
        EXPECT_EQ(data.rect.left(), left);
        EXPECT_EQ(data.rect.width(), width);
        EXPECT_EQ(data.alignment & Qt::AlignHorizontal_Mask, alignment);
        EXPECT_EQ(label.rect.left(), left);
        EXPECT_EQ(label.rect.width(), width);
        EXPECT_TRUE(label.font.bold());
    }
}

TEST_F(ColumnListing, TooWideForPortraitTurnsToLandscapeOnceAndLeavesOutWhatStillDoesNotFit)
{
    TF_Listagem5 listing;
    // Copies taken before CriaRelatorio, which moves footer items when it turns the page.
    const QRectF emission = listing.pageFooter.item("QRLabel3").rect;
    const QRectF pageNumber = listing.pageFooter.item("QRSysData2").rect;
    const QRectF maker = listing.pageFooter.item("QRLabel2").rect;

    listing.CriaRelatorio(products, {{"A", "codigo", 300, true},
                                     {"B", "descricao", 300, false},
                                     {"C", "peso", 300, true},     // ends at 900: beyond portrait
                                     {"D", "cadastro", 300, true}, // ends at 1200: beyond landscape too
                                     {"E", "codigo", 100, true}});

    EXPECT_EQ(listing.orientation, QPageLayout::Landscape);
    // D is skipped without leaving a gap. C ends at 900, so E takes 900 to 1000 and fits, though D
    // in the same place would have reached 1200.
    EXPECT_EQ(titles(listing.columnHeader), QStringList({"A", "B", "C", "E"}));
    EXPECT_EQ(listing.detail.items.size(), 4u);
    // C overruns portrait and D overruns landscape, yet the items move by 328 a single time; a
    // second turn would put them at 656. QRLabel2 keeps its place.
    EXPECT_EQ(listing.pageFooter.item("QRLabel3").rect, emission.translated(328, 0));
    EXPECT_EQ(listing.pageFooter.item("QRSysData2").rect, pageNumber.translated(328, 0));
    EXPECT_EQ(listing.pageFooter.item("QRLabel2").rect, maker);
    EXPECT_LE(listing.pageFooter.item("QRSysData2").rect.right(), listing.bandWidth());
}

TEST_F(ColumnListing, TheLogoIsAskedOncePerRunAndAMissingOnePrintsNoImage)
{
    for (const bool withLogo : {true, false}) {
        SCOPED_TRACE(withLogo ? "logo" : "no logo");
        TF_Listagem5 listing;
        listing.CriaRelatorio(products, {{"Código", "codigo", 60, true}});
        int asked = 0;
        // Counts its calls and returns a null QImage in the second pass, which has to leave the
        // page without an image item rather than with an empty one.
        listing.LogotipoEmpresa = [&asked, withLogo] {
            ++asked;
            QImage logo(20, 10, QImage::Format_RGB32);
            logo.fill(Qt::darkRed);
            return withLogo ? logo : QImage();
        };

        const auto layout = pcp::framework::renderReport(listing, QDateTime::currentDateTime());

        EXPECT_EQ(asked, 1);
        int images = 0;
        for (const PlacedItem& item : layout.pages.at(0).items)
            images += item.kind == PlacedItem::Kind::Image;
        EXPECT_EQ(images, withLogo ? 1 : 0);
    }
}

TEST_F(ColumnListing, PreviewShowsTheListingTitledAfterTheScreenOnTheReportPage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("listagem.pdf"));
    // Runs when the preview opens its window modally. Clicking the print button there leads to the
    // print handler queued next, and returning ends the modal call.
    messages.queueModal([](QWidget& window) {
        static_cast<pcp::framework::TF_Preview&>(window).B_Imprime->click();
        return 0;
    });
    // Sends the output to a PDF in the temporary folder; returning true accepts the dialog. The
    // folder is deleted with its QTemporaryDir, so the file must be read before the test ends.
    messages.queuePrint([&path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });

    TF_Listagem5::preview(products,
                          {{"Código", "codigo", 60, true}, {"Descrição", "descricao", 200, false},
                           {"Peso", "peso", 80, true}, {"Cadastro", "cadastro", 80, true}},
                          QStringLiteral("Produtos"), {});

    const QStringList pages = pcp::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    // The order follows the page from title to column titles, rows and footer. Values appear in
    // Brazilian form: 1.25 prints as 1,25 and 2024-02-01 as 01/02/2024.
    pcp::test::expectInOrder(pages[0], {"Listagem Produtos", "Código", "Descrição", "Peso", "Cadastro", "10",
                                        "Picanha", "1,25", "01/02/2024", "20", "Alcatra", "2,5", "03/02/2024",
                                        "VALTO - Sistemas Corporativos", "Emissão:", "Página:", "1"});
}

TEST(ReportPage, FooterAndTitleTextsAreTheSystems)
{
    // This test uses no fixture, so it has to make sure of the application itself before building
    // a page.
    pcp::test::ensureApplication();
    pcp::framework::TF_Relatorio_Default5 page;

    EXPECT_EQ(page.QRLabel1().text, QStringLiteral("Título do Relatório"));
    // The mask drops the vertical alignment bits, so the comparison concerns the horizontal side
    // alone.
    EXPECT_EQ(page.QRLabel1().alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(page.pageFooter.item("QRLabel2").text, QStringLiteral(" VALTO - Sistemas Corporativos"));
    EXPECT_EQ(page.pageFooter.item("QRLabel3").text, QStringLiteral("Emissão:"));
    EXPECT_EQ(page.pageFooter.item("QRLabel4").text, QStringLiteral("Página:"));
    EXPECT_EQ(page.orientation, QPageLayout::Portrait);
    EXPECT_EQ(page.marginsMm, QMarginsF(10, 10, 10, 10));
}

} // namespace
