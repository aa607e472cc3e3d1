/*
 * Checks the printed production order sheet by its text, its placed images and its preview. The
 * constructor fills the database and replaces the callbacks for user and logo, so both are known
 * in advance. Text checks turn the rendered layout into a PDF and then into one string, while the
 * logo check counts items in the layout itself. The last test calls print() instead, which opens a
 * modal preview answered by a scripted handler.
 */
#include "schedule/schedule_printout.h"

#include "framework/TF_Preview.h"
#include "framework/report_view.h"
#include "support/report_pdf_text.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QImage>

using pcp::framework::PlacedItem;
using pcp::framework::ReportLayout;
using pcp::schedule::SchedulePrintout;

namespace {

// A fixed time makes the footer predictable: it prints as 07/03/2024 14:05:09.
const QDateTime printedAt(QDate(2024, 3, 7), QTime(14, 5, 9));

// Order 1 (origin 'P') has raw material and three items: one by weight with no
// limit, one of the export line for the order's sales order, one by weight of
// the home line. Order 2 (origin 'M') has two items, one of no unit kind, and
// no raw material.
const char* const fixture[] = {
    "INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'FRIGORÍFICO VALE')",
    "INSERT INTO valto_fis.pais (id_pais, descricao) VALUES (1, 'JAPÃO')",
    "INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
    " (1, 1, 'DESOSSA BOVINA', 'D'), (2, 1, 'ABATE BOVINO', 'D')",
    "INSERT INTO valto_pcp.familia (id_familia, codigo_familia, descricao) VALUES (1, 'BOI', 'BOVINOS MACHOS')",
    "INSERT INTO valto_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'ABATE PRÓPRIO'), (2, 'COMPRA')",
    "INSERT INTO valto_ven.linha (sequencial_linha, codigo_linha, descricao) VALUES"
    " (1, '2', 'CORTES RESFRIADOS'), (2, '10', 'CORTES EXPORTAÇÃO')",
    "INSERT INTO valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, dias_validade,"
    " peso_liquido) VALUES (1001, '1001', 'CARCAÇA BOVINA', 1, 5, NULL), (2001, '2001', 'PICANHA', 1, 60, 18),"
    " (2101, '2101', 'CONTRAFILÉ EXP', 2, 730, 27.2), (2002, '2002', 'ALCATRA', 1, 60, 0)",
    "INSERT INTO valto_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa) VALUES (1, 'L01', 1)",
    "INSERT INTO valto_ven.layout_exp (id_layout_exp, descricao) VALUES (5, 'CAIXA PADRÃO')",
    "INSERT INTO valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_pais, referencia_cliente,"
    " referencia_interna) VALUES (7, 1, 1, 'PO-88', 'OV-2024/7')",
    "INSERT INTO valto_pec.lote_abate (id_lote_abate, data, numero_lote) VALUES (3, '2024-03-06', 306)",
    "INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, origem,"
    " id_familia) VALUES (1, 1, 1, '2024-03-08 00:00', 'P', 1), (2, 1, 1, '2024-03-09 00:00', 'M', 1)",
    "INSERT INTO valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto, quantidade, id_procedencia,"
    " placa, data_abate, id_lote_abate, id_linha_producao_abate, sif, numero_certificado, sobra,"
    " ignora_pesagem_conferencia) VALUES"
    " (1, 1, 1001, 100, 1, 'ABC1234', '2024-03-06', 3, 2, '1234', 'GTA-9', 0, 1),"
    " (1, 1, 1001, 150.5, 1, 'ABC1234', '2024-03-06', 3, 2, '1234', 'GTA-9', 0, 1),"
    " (1, 1, 1001, 20, 2, NULL, NULL, NULL, NULL, NULL, NULL, 1, 0)",
    "INSERT INTO valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
    " tipo_unidade_medida, quantidade_produzir, id_ordem_venda, id_parametro_lote, id_layout_exp, dias_validade,"
    " data_etiqueta, registro_rotulo, rastreabilidade, observacao) VALUES"
    " (11, 1, 1, 2001, 'P', 999999999, NULL, 1, 5, NULL, '2024-03-08', 'SIF 1234/5', 'R-11', 'SEM OSSO'),"
    " (12, 1, 1, 2101, 'U', 40, 7, 1, 5, 700, NULL, NULL, NULL, NULL),"
    " (13, 1, 1, 2002, 'P', 90, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL),"
    " (21, 2, 1, 2001, 'P', 360, NULL, 1, 5, NULL, NULL, NULL, NULL, NULL),"
    " (22, 2, 1, 2002, NULL, 190.4, NULL, 1, 5, NULL, NULL, NULL, NULL, NULL)",
};

class SchedulePrintoutTest : public ::testing::Test {
protected:
    SchedulePrintoutTest()
    {
        pcp::test::ensureApplication();
        // Statements run in array order, so rows that others refer to stand ahead of them, such as
        // the company before its lines and the orders before their items.
        for (const char* statement : fixture)
            session->execute(QString::fromUtf8(statement));
        printout.UsuarioBanco = [] { return QStringLiteral("PLANEJADOR"); };
        // A null image stands for no logo, and the sheet then places no image item.
        printout.LogotipoEmpresa = [] { return QImage(); };
    }

    // Pages are joined with a form feed so that one ordered search can run over the whole
    // document.
    QString pdfText(int order)
    {
        return pcp::test::pdfPages(printout.render(order, printedAt)).join(QLatin1Char('\f'));
    }

    // Looks at the first page only and needs the layout to have one. Each comparison adds 1 for an
    // image and 0 for anything else.
    static int imagesOn(const ReportLayout& layout)
    {
        int images = 0;
        for (const PlacedItem& item : layout.pages.at(0).items)
            images += item.kind == PlacedItem::Kind::Image;
        return images;
    }

    pcp::test::TestDatabase db;
    // The order of these members matters: the session is made from the database's connection and
    // the printout refers to the session, so each is built after the one it needs and destroyed
    // before it.
    std::unique_ptr<pcp::db::Session> session = pcp::db::Session::adopt(db.connection());
    SchedulePrintout printout{*session};
};

// The first two raw material rows of order 1 differ only in quantity, so they print as one line of
// 100 + 150.5 = 250.5. The third has another origin and stays apart with 20, which gives the total
// of 270.5.
TEST_F(SchedulePrintoutTest, ProductionOrderSheetListsHeaderRawMaterialAndProductsByMarketAndLine)
{
    const QString text = pdfText(1);
    // An item's own validity wins over the product's: item 12 prints 700 days although its product
    // has 730, while item 11 has none and takes the product's 60. Unit kind 'P' prints as Kg and
    // 'U' as Cx. The quantity 999999999 prints as Ilimitado, with a dash for the box estimate.
    // Item 12 is the one with a sales order, whose country and references fill its destination and
    // order columns.
    pcp::test::expectInOrder(
        text, {"Programação Produção",
               "Linha Produção:", "DESOSSA BOVINA", "Ordem Produção:", "1",
               "Família:", "BOVINOS MACHOS", "Data Programação:", "08/03/2024",
               "Matéria-Prima",
               "Quantidade", "Procedência", "Placa", "Observação", "Produto", "Data Abate", "Lote Abate", "SIF",
               "Certificado", "Recepção", "Linha Abate", "Sobra", "Ignorar Pesagem", "Ignorar Leitura",
               // equal lines are summed into one, ordered by origin
               "250,500", "ABATE PRÓPRIO", "ABC1234", "1001 - CARCAÇA BOVINA", "06/03/2024", "306", "1234", "GTA-9",
               "ABATE BOVINO", "X",
               "20,000", "COMPRA",
               "270,500", "Total",
               "Produtos a Produzir",
               // the two-line caption of the label date stands above and below the others
               "Etiqueta", "Produto", "Descrição", "Quantidade", "Und.", "Destino", "Ordem Venda", "Validade", "Observações",
               "Lote", "Layout", "Estimat. Cx", "Rotulo", "Rastreabilidade", "Data",
               // export ("ME") before home market ("MI"), each by line and product
               "Linha:", "CORTES EXPORTAÇÃO",
               "2101", "CONTRAFILÉ EXP", "40.000", "Cx", "ME - JAPÃO", "(PO-88) OV-2024/7", "700 Dias", "L01", "5",
               "-",
               "Linha:", "CORTES RESFRIADOS",
               "2001", "PICANHA", "Ilimitado", "Kg", "MI", "60 Dias", "SEM OSSO", "L01", "08/03/2024", "5", "-",
               "SIF 1234/5", "R-11",
               // no net weight: the kilograms are the estimate
               "2002", "ALCATRA", "90.000", "Kg", "MI", "60 Dias", "L01", "90",
               "Valto - Sistemas Corporativos", "Emissão:", "07/03/2024 14:05:09", "Pag.:", "1", "PLANEJADOR"});
    // Each product line heads its products once.
    EXPECT_EQ(text.count(QStringLiteral("Linha:")), 2) << text.toStdString();
}

// The estimate is expected without the fraction of the kilograms: 190 for the 190.4 kg of item 22.
TEST_F(SchedulePrintoutTest, OrderOfAnotherOriginPrintsNoRawMaterial)
{
    const QString text = pdfText(2);
    EXPECT_FALSE(text.contains(QStringLiteral("Matéria-Prima"))) << text.toStdString();
    // This label closes the raw material table, so its absence shows that the footer is gone along
    // with the heading.
    EXPECT_FALSE(text.contains(QStringLiteral("Total"))) << text.toStdString();
    // 360 kg in boxes of 18 kg; an item of no unit kind is not counted in units either, and without a net
    // weight its kilograms are the estimate.
    pcp::test::expectInOrder(text, {"Ordem Produção:", "2", "Produtos a Produzir", "PICANHA", "360.000", "20",
                                    "ALCATRA", "190.400", "Kg", "190"});
}

TEST_F(SchedulePrintoutTest, CompanyLogoPrintsWhenThereIsOne)
{
    EXPECT_EQ(imagesOn(printout.render(1, printedAt)), 0);

    QImage logo(40, 20, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    logo.fill(Qt::darkGreen);
    // Replacing the callback between two renders also shows that it is asked again for the second
    // sheet.
    printout.LogotipoEmpresa = [logo] { return logo; };
    EXPECT_EQ(imagesOn(printout.render(1, printedAt)), 1);
}

TEST_F(SchedulePrintoutTest, PrintShowsThePreviewAndClosesTheDatasetsAfterwards)
{
    ScriptedMessageService messages;
    int pagesShown = 0;
    // The handler is queued before print(), which opens the preview. `pagesShown` starts at 0, so
    // a final 1 proves both that the handler ran and that the sheet has one page.
    messages.queueModal([&pagesShown](QWidget& window) {
        // The cast is unchecked and relies on the preview being the window that takes this answer.
        pagesShown = static_cast<pcp::framework::TF_Preview&>(window).ReportViewer->pageCount();
        return 0;
    });
    printout.print(1);
    EXPECT_EQ(pagesShown, 1);
    EXPECT_FALSE(printout.Q_Relatorio->isActive());
    EXPECT_FALSE(printout.Q_Desossa->isActive());
    EXPECT_FALSE(printout.Q_ItemProducao->isActive());
}

} // namespace
