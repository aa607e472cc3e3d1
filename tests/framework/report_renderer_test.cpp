/*
 * Builds report definitions in code, runs them through renderReport and checks the result at one
 * of two points: the items placed on the layout's pages, or the text read back from the PDF made
 * from that layout. The datasets are real queries on a test database, mostly over generated or
 * literal rows, so the expected totals can be worked out by hand. Text checks look for words in
 * reading order, which covers both the content and the sequence of the bands.
 */
#include "framework/report_definition.h"
#include "framework/report_renderer.h"
#include "support/report_pdf_text.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>

using pcp::framework::PlacedItem;
using pcp::framework::ReportDefinition;
using pcp::framework::ReportItem;
using pcp::framework::ReportLayout;
using pcp::framework::renderReport;

namespace {

// Fixed, so that the printed moment is known to the second.
const QDateTime printedAt(QDate(2024, 3, 7), QTime(14, 5, 9));

class ReportRenderer : public ::testing::Test {
protected:
    void SetUp() override { pcp::test::ensureApplication(); }

    // Returns the query closed. Some tests open it first, the picture test leaves that to the
    // renderer, and the sub-report's query is opened again for each master row that prints it.
    std::unique_ptr<pcp::db::Dataset> dataset(const QString& sql)
    {
        auto query = std::make_unique<pcp::db::Dataset>(*session);
        query->setSql({sql});
        return query;
    }

    static int imagesOn(const ReportLayout& layout, int page)
    {
        int images = 0;
        for (const PlacedItem& item : layout.pages.at(page).items)
            images += item.kind == PlacedItem::Kind::Image;
        return images;
    }

    pcp::test::TestDatabase db;
    std::unique_ptr<pcp::db::Session> session = pcp::db::Session::adopt(db.connection());
};

// 90 rows in two regions and five cities of 20 rows (the last of 10); valor = n * 1.5.
const QString salesSql = QStringLiteral(
    "select case when n <= 40 then 'Norte' else 'Sul' end as regiao, 'Cidade ' || ((n - 1) / 20 + 1) as cidade,"
    " n, n * 1.5 as valor from generate_series(1, 90) n order by n");

TEST_F(ReportRenderer, GroupsTotalsAndPageNumbersReachThePdf)
{
    auto sales = dataset(salesSql);
    sales->open();
    // Neither the first row nor the last, so the check at the end can tell a restored position
    // from one the walk left behind.
    sales->setRecNo(5);

    ReportDefinition report;
    report.dataset = sales.get();
    report.pageHeader.height = 30;
    report.pageHeader.add(ReportItem::label("titulo", {0, 0, 400, 24}, QStringLiteral("Relação de Vendas")));
    report.columnHeader.height = 18;
    report.columnHeader.add(ReportItem::label("col_n", {0, 0, 100, 16}, QStringLiteral("Número")));
    report.columnHeader.add(ReportItem::label("col_valor", {300, 0, 100, 16}, QStringLiteral("Valor")));
    // Outermost group first: cities are nested in regions, so a region's footer comes after that
    // of its last city.
    report.groups.resize(2);
    report.groups[0].keyField = QStringLiteral("REGIAO");
    report.groups[0].header.height = 18;
    report.groups[0].header.add(ReportItem::label("l_regiao", {0, 0, 60, 16}, QStringLiteral("Região:")));
    report.groups[0].header.add(ReportItem::fieldText("regiao", {60, 0, 200, 16}, "regiao"));
    report.groups[0].footer.height = 18;
    report.groups[0].footer.add(ReportItem::label("l_tot_regiao", {0, 0, 200, 16}, QStringLiteral("Total da região")));
    // Region Norte is n = 1 to 40, and 820 * 1.5 = 1230 must print as 1.230,00. In the format the
    // comma asks for thousands separators and the point marks the decimals; the output has the two
    // characters the other way round.
    report.groups[0].footer.add(ReportItem::sum("tot_regiao", {300, 0, 100, 16}, "valor", ",0.00"));
    report.groups[1].keyField = QStringLiteral("cidade");
    report.groups[1].header.height = 18;
    report.groups[1].header.add(ReportItem::fieldText("cidade", {20, 0, 200, 16}, "cidade"));
    report.groups[1].footer.height = 18;
    report.groups[1].footer.add(ReportItem::label("l_tot_cidade", {20, 0, 120, 16}, QStringLiteral("Total da cidade")));
    report.groups[1].footer.add(ReportItem::count("qt_cidade", {150, 0, 60, 16}));
    // Starts again for each city: n = 1 to 20 adds up to 210 * 1.5 = 315,00 and n = 21 to 40 to
    // 610 * 1.5 = 915,00.
    report.groups[1].footer.add(ReportItem::sum("tot_cidade", {300, 0, 100, 16}, "valor", ",0.00"));
    report.detail.height = 16;
    report.detail.add(ReportItem::fieldText("n", {0, 0, 100, 16}, "n"));
    report.detail.add(ReportItem::fieldText("valor", {300, 0, 100, 16}, "valor")).displayFormat = QStringLiteral(",0.00");
    report.summary.height = 18;
    report.summary.add(ReportItem::label("l_total", {0, 0, 200, 16}, QStringLiteral("Total geral")));
    report.summary.add(ReportItem::count("qt_total", {150, 0, 60, 16}));
    report.summary.add(ReportItem::sum("total", {300, 0, 100, 16}, "valor", ",0.00"));
    report.pageFooter.height = 18;
    report.pageFooter.add(ReportItem::label("l_emissao", {0, 0, 60, 16}, QStringLiteral("Emissão:")));
    report.pageFooter.add(ReportItem::system(ReportItem::Kind::PrintDateTime, "emissao", {60, 0, 140, 16}));
    report.pageFooter.add(ReportItem::label("l_pag", {400, 0, 40, 16}, QStringLiteral("Pag.:")));
    report.pageFooter.add(ReportItem::system(ReportItem::Kind::PageNumber, "pag", {440, 0, 30, 16}));
    report.pageFooter.add(ReportItem::label("l_de", {470, 0, 20, 16}, QStringLiteral("de")));
    // Page 1 has to show the final page count, which depends on where the last row ends up.
    report.pageFooter.add(ReportItem::system(ReportItem::Kind::PageCount, "paginas", {490, 0, 30, 16}));

    const ReportLayout layout = renderReport(report, printedAt);
    const QStringList pages = pcp::test::pdfPages(layout);

    // With a single page neither the repeated headers nor the numbering would prove much.
    ASSERT_GE(pages.size(), 2);
    ASSERT_EQ(pages.size(), layout.pageCount());
    const QString count = QString::number(pages.size());
    for (int page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        pcp::test::expectInOrder(pages[page], {"Relação de Vendas", "Número", "Valor"});
        pcp::test::expectInOrder(pages[page], {"Emissão:", "07/03/2024 14:05:09", "Pag.:",
                                                QString::number(page + 1), "de", count});
    }
    // Each group closes with its own rows' totals before the next one opens.
    pcp::test::expectInOrder(pages.join(QString()),
                             {"Região:", "Norte", "Cidade 1", "30,00", "Total da cidade", "20", "315,00",
                              "Cidade 2", "Total da cidade", "20", "915,00", "Total da região", "1.230,00",
                              "Região:", "Sul", "Cidade 3", "Cidade 5", "135,00", "Total da cidade", "10", "1.282,50",
                              "Total da região", "4.912,50", "Total geral", "90", "6.142,50"});
    // Integer division keeps the last row in city 5: (90 - 1) / 20 + 1 = 5.
    EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("Cidade 6")));

    // The walk leaves the dataset where the screen had it, announcing again.
    EXPECT_EQ(sales->recNo(), 5);
    EXPECT_FALSE(sales->controlsDisabled());
}

TEST_F(ReportRenderer, SubReportPrintsTheRowsOfEachMasterRowWhereItsConditionHolds)
{
    auto orders = dataset(QStringLiteral(
        "select * from (values (1, 'Pedido A', 'S'), (2, 'Pedido B', 'N'), (3, 'Pedido C', 'S')) m(id, nome, mostra)"
        " order by id"));
    auto items = dataset(QStringLiteral(
        "select item, quantidade from (values (1, 'Parafuso', 10), (1, 'Porca', 5), (2, 'Prego', 7), (3, 'Arruela', 2))"
        " c(id_pedido, item, quantidade) where id_pedido = :id order by item"));
    orders->open();

    ReportDefinition itemReport;
    itemReport.dataset = items.get();
    itemReport.columnHeader.height = 16;
    itemReport.columnHeader.add(ReportItem::label("col_item", {40, 0, 100, 16}, QStringLiteral("Item")));
    itemReport.detail.height = 16;
    itemReport.detail.add(ReportItem::fieldText("item", {40, 0, 100, 16}, "item"));
    itemReport.summary.height = 16;
    itemReport.summary.add(ReportItem::label("l_total", {40, 0, 100, 16}, QStringLiteral("Total itens")));
    // Added up afresh for each order: 10 + 5 = 15 for the first, 2 for the third.
    itemReport.summary.add(ReportItem::sum("total", {140, 0, 60, 16}, "quantidade", ",0"));

    ReportDefinition report;
    report.dataset = orders.get();
    report.detail.height = 20;
    report.detail.add(ReportItem::fieldText("nome", {0, 0, 200, 16}, "nome"));
    // Holds the sub-report by address, a callback that prepares its rows and one that decides
    // whether it prints. Both read orders at its current row, so they depend on the renderer
    // having moved there first.
    report.detail.subReports.push_back(
        {&itemReport,
         [&] {
             // The id must be set before open, which runs the query for the current order; closing
             // first ends the result of the order before.
             items->close();
             items->setParam("id", orders->fieldByName("id").value());
             items->open();
         },
         [&] { return orders->fieldByName("mostra").asString() == QStringLiteral("S"); }});

    const QString text = pcp::test::pdfPages(renderReport(report, printedAt)).join(QString());

    pcp::test::expectInOrder(text, {"Pedido A", "Item", "Parafuso", "Porca", "Total itens", "15", "Pedido B",
                                    "Pedido C", "Item", "Arruela", "Total itens", "2"});
    EXPECT_FALSE(text.contains(QStringLiteral("Prego")));
    // One column header each for orders 1 and 3; order 2, whose condition fails, must not print
    // the header either.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bItem\\b"))), 2);
}

TEST_F(ReportRenderer, ImagesComeFromTheDatabaseAndEmptyOnesPrintNothing)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // PNG is lossless, so the colour can be compared exactly later on. QImage opens the closed
    // buffer for writing itself, and the bytes land in png.
    red.save(&buffer, "PNG");

    // Row 2 has a null picture. The cast gives the parameter a type, as no table column is there
    // to supply one.
    auto photos = dataset(QStringLiteral("select 1 as id, :foto::bytea as foto union all select 2, null order by 1"));
    photos->setParam("foto", png);
    ReportDefinition report;
    report.dataset = photos.get();
    report.detail.height = 40;
    report.detail.add(ReportItem::fieldPicture("foto", {0, 0, 40, 40}, "foto"));
    report.summary.height = 40;
    report.summary.add(ReportItem::picture("logo", {0, 0, 40, 40}));

    const ReportLayout layout = renderReport(report, printedAt);

    ASSERT_EQ(layout.pageCount(), 1);
    // There are three picture slots, in row 1, row 2 and the summary, whose logo gets no image,
    // but only one may place anything. Being fatal, the check also keeps the loop below from
    // passing on no image at all.
    ASSERT_EQ(imagesOn(layout, 0), 1);
    for (const PlacedItem& item : layout.pages[0].items) {
        if (item.kind == PlacedItem::Kind::Image) {
            EXPECT_EQ(item.image.pixelColor(4, 4), QColor(Qt::red));
        }
    }
}

TEST_F(ReportRenderer, WrappedTextGrowsItsBandAndPushesTheNextOneDown)
{
    ReportDefinition report;
    // No dataset is set, and the detail band is still expected once: it gives the first of the two
    // placed items.
    report.detail.height = 16;
    ReportItem& description = report.detail.add(ReportItem::label(
        "descricao", {0, 0, 120, 16},
        QStringLiteral("Lançamento sem conta contábil de contrapartida no período informado para a empresa")));
    description.wordWrap = true;
    report.summary.height = 16;
    report.summary.add(ReportItem::label("fim", {0, 0, 120, 16}, QStringLiteral("Fim")));

    const ReportLayout layout = renderReport(report, printedAt);

    const std::vector<PlacedItem>& items = layout.pages.at(0).items;
    ASSERT_EQ(items.size(), 2u);
    // Designed 16 high, the wrapped text must grow to about three times that: more than 3 * 16 - 1
    // = 47.
    EXPECT_GT(items[0].rect.height(), 3 * 16 - 1);
    EXPECT_DOUBLE_EQ(items[1].rect.top(), items[0].rect.bottom());
}

// DejaVu Sans, what "Arial" resolves to where no metric-compatible font is
// installed, draws "fi", "fl" and "ffi" as ligature glyphs when text is shaped.
TEST_F(ReportRenderer, TextReachesThePdfAsTypedWhateverTheFontsLigatures)
{
    // Without this family Qt would substitute another font, and the test could pass without
    // meeting a ligature.
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
    // Holds fi twice and fl once, the pairs a ligature would replace.
    const QString typed = QStringLiteral("Certificado fluxo eficiente");
    ReportDefinition report;
    report.detail.height = 40;
    report.detail.add(ReportItem::label("padrao", {0, 0, 400, 16}, typed));
    report.detail.add(ReportItem::label("dejavu", {0, 20, 400, 16}, typed)).font =
        QFont(QStringLiteral("DejaVu Sans"), 8);

    const QString text =
        pcp::test::pdfPages(renderReport(report, printedAt), pcp::test::PdfText::AsStored).join(QString());

    EXPECT_EQ(text.count(typed), 2) << text.toStdString();
    // A ligature such as U+FB01 carries a compatibility decomposition, so a shaped pair that
    // reached the text would show up here.
    for (const QChar character : text)
        EXPECT_NE(character.decompositionTag(), QChar::Compat)
            << "compatibility character U+" << QString::number(character.unicode(), 16).toStdString();
}

} // namespace
