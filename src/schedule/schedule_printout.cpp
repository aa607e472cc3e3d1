/*
 * Lays out, previews and renders the production sheet of one order. Both print and render go
 * through setOrder, which closes the datasets and sets the order id on Q_Relatorio, and then
 * createReport, which builds three new report definitions. The main definition holds the page
 * header, the page footer and one group whose header and footer carry the two sub-reports. Each
 * sub-report has a callback that copies the id from Q_Relatorio and reopens its own dataset, so
 * the id is set in one place. The statements, the field names in createReport and the group keys
 * depend on each other and have to change together.
 */
#include "schedule_printout.h"

#include "framework/TF_Preview.h"
#include "framework/report_renderer.h"
#include "module/database_identity.h"

#include "db/dataset.h"

#include <QCoreApplication>

namespace pcp::schedule {
namespace {

namespace texts {
// Has to equal the context literal inside each QT_TRANSLATE_NOOP below. The macro only marks a
// string for extraction and leaves it untranslated, so a different context here would make the
// lookup in text() miss and return the Portuguese source.
const char* const context = "pcp::schedule::SchedulePrintout";
const char* const titulo = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Programação Produção");
const char* const linhaProducao = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Linha Produção:");
const char* const ordemProducao = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Ordem Produção:");
const char* const familia = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Família:");
const char* const dataProgramacao = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Data Programação:");
const char* const materiaPrima = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Matéria-Prima");
const char* const quantidade = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Quantidade");
const char* const procedencia = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Procedência");
const char* const placa = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Placa");
const char* const observacao = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Observação");
const char* const produto = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Produto");
const char* const dataAbate = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Data Abate");
const char* const loteAbate = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Lote Abate");
const char* const sif = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "SIF");
const char* const certificado = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Certificado");
const char* const recepcao = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Recepção");
const char* const linhaAbate = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Linha Abate");
const char* const sobra = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Sobra");
const char* const ignorarPesagem = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Ignorar Pesagem");
const char* const ignorarLeitura = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Ignorar Leitura");
const char* const total = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Total");
const char* const produtosAProduzir = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Produtos a Produzir");
const char* const linha = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Linha:");
const char* const descricao = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Descrição");
const char* const und = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Und.");
const char* const destino = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Destino");
const char* const ordemVenda = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Ordem Venda");
const char* const validade = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Validade");
const char* const observacoes = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Observações");
const char* const lote = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Lote");
// The line break makes this caption two lines high, which is why the products table gets a caption
// height of 22 where the raw material table gets 13.
const char* const etiquetaData = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Etiqueta\nData");
const char* const layout = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Layout");
const char* const estimativa = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Estimat. Cx");
const char* const rotulo = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Rotulo");
const char* const rastreabilidade = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Rastreabilidade");
const char* const sistema = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Valto - Sistemas Corporativos");
const char* const emissao = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Emissão:");
const char* const pagina = QT_TRANSLATE_NOOP("pcp::schedule::SchedulePrintout", "Pag.:");
} // namespace texts

// Translates at the moment of the call. The constants above are set before a translator can be
// installed, so they hold source text, and a string without a translation comes back unchanged.
QString text(const char* source)
{
    return QCoreApplication::translate(texts::context, source);
}

// The joins to line and family are left joins, so an order without them still prints with those
// fields blank, while the company is required for a row to appear. ORIGEM does double duty: it is
// the key of the main group and decides whether the raw material table is printed.
const QStringList relatorioSql = {
    QStringLiteral("select /*PRG# 7173*/ t.id_tabela_pcp, e.razao_social, e.codigo_empresa, t.origem,"),
    QStringLiteral("       t.id_linha_producao, l.descricao, f.descricao as descricao_familia, t.data_programacao"),
    QStringLiteral("  from valto_pcp.tabela_pcp t"),
    QStringLiteral("  join valto_fis.empresa e on e.codigo_empresa = t.codigo_empresa"),
    QStringLiteral("  left join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"),
    QStringLiteral("  left join valto_pcp.familia f on f.id_familia = t.id_familia"),
    QStringLiteral(" where t.id_tabela_pcp = :id_tabela_pcp"),
};

// Adds up the quantities of production orders that agree in all the other selected columns: two
// orders of 500 and 300 with the same origin, plate, product and so on give one row of 800.
// op.data is part of the grouping but has no column on the sheet, so orders that differ only in
// that date stay as separate rows that look alike. The join to procedencia is an inner one, so a
// row needs an origin record to appear; product, lot and slaughter line may be absent.
const QStringList desossaSql = {
    QStringLiteral("select /*PRG# 7173*/ f.codigo_familia, f.descricao as descricao_familia,"),
    QStringLiteral("       pr.descricao as descricao_procedencia, op.placa, op.observacao, op.data,"),
    QStringLiteral("       case when p.sequencial_produto is not null"),
    QStringLiteral("            then p.codigo_produto || ' - ' || p.descricao end as produto,"),
    QStringLiteral("       la.numero_lote, op.data_abate, op.numero_certificado, op.sif, op.id_recepcao_produto,"),
    QStringLiteral("       lab.descricao as descricao_linha_abate, op.ignora_pesagem_conferencia,"),
    QStringLiteral("       op.ignora_leitura_etiqueta, op.sobra, sum(op.quantidade) as quantidade"),
    QStringLiteral("  from valto_pcp.ordem_producao op"),
    QStringLiteral("  join valto_pcp.procedencia pr on pr.id_procedencia = op.id_procedencia"),
    QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp"),
    QStringLiteral("  left join valto_pcp.familia f on f.id_familia = t.id_familia"),
    QStringLiteral("  left join valto_ven.produto p on p.sequencial_produto = op.sequencial_produto"),
    QStringLiteral("  left join valto_pec.lote_abate la on la.id_lote_abate = op.id_lote_abate"),
    QStringLiteral("  left join valto_pcp.linha_producao lab on lab.id_linha_producao = op.id_linha_producao_abate"),
    QStringLiteral(" where op.id_tabela_pcp = :id_tabela_pcp"),
    QStringLiteral(" group by f.codigo_familia, f.descricao, pr.descricao, op.placa, op.observacao, op.data,"),
    QStringLiteral("          p.sequencial_produto, p.codigo_produto, p.descricao, la.numero_lote, op.data_abate,"),
    QStringLiteral("          op.numero_certificado, op.sif, op.id_recepcao_produto, lab.descricao,"),
    QStringLiteral("          op.ignora_pesagem_conferencia, op.ignora_leitura_etiqueta, op.sobra"),
    QStringLiteral(" order by f.descricao, pr.descricao"),
};

// Rows come in the order of the report's groups (company, home or export
// market, product line), so that each group prints once.
const QStringList itemProducaoSql = {
    QStringLiteral("select /*PRG# 7173*/ i.codigo_empresa, lpad(lv.codigo_linha, 10) as codigo_linha_ordem,"),
    QStringLiteral("       trim(lv.codigo_linha) as codigo_linha, lv.descricao as descricao_linha,"),
    QStringLiteral("       p.codigo_produto, p.descricao as descricao_produto,"),
    QStringLiteral("       case when i.quantidade_produzir >= 999999999 then '         Ilimitado'"),
    QStringLiteral("            else to_char(i.quantidade_produzir, '999999999.000') end as quantidade_produzir,"),
    QStringLiteral("       case i.tipo_unidade_medida when 'U' then 'Cx' else 'Kg' end as tipo_unidade_medida,"),
    QStringLiteral("       case when ovt.id_ordem_venda is null and ovi.id_ordem_venda is null then 'MI'"),
    QStringLiteral("            else concat('ME - ', coalesce(pt.descricao, pi.descricao)) end as destino,"),
    QStringLiteral("       case when ovt.id_ordem_venda is null and ovi.id_ordem_venda is null then 'MI'"),
    QStringLiteral("            else 'ME' end as destino_ordem,"),
    QStringLiteral("       coalesce(pt.descricao, pi.descricao) as descricao_destino,"),
    QStringLiteral("       case when ovt.id_ordem_venda is not null"),
    QStringLiteral("            then concat('(', ovt.referencia_cliente, ') ', ovt.referencia_interna)"),
    QStringLiteral("            when ovi.id_ordem_venda is not null"),
    QStringLiteral("            then concat('(', ovi.referencia_cliente, ') ', ovi.referencia_interna) end as ordem_venda,"),
    QStringLiteral("       i.id_layout_exp, concat(i.id_layout_exp, ' - ', le.descricao) as layout,"),
    QStringLiteral("       coalesce(i.dias_validade, p.dias_validade) || ' Dias' as dias_validade,"),
    QStringLiteral("       case when i.tipo_unidade_medida is distinct from 'U' and i.quantidade_produzir < 999999999"),
    QStringLiteral("            then to_char(i.quantidade_produzir / case when coalesce(p.peso_liquido, 0) = 0 then 1"),
    QStringLiteral("                                                      else p.peso_liquido end,"),
    QStringLiteral("                         '999,999,999,999,999,999,999')"),
    QStringLiteral("            else '-' end as estimativa,"),
    QStringLiteral("       i.observacao, pl.numero_lote as lote, i.data_etiqueta, i.registro_rotulo, i.rastreabilidade"),
    QStringLiteral("  from valto_pcp.item_tabela_pcp i"),
    QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"),
    QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
    QStringLiteral("  left join valto_ven.linha lv on lv.sequencial_linha = p.sequencial_linha"),
    QStringLiteral("  left join valto_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote"),
    QStringLiteral("  left join valto_ven.layout_exp le on le.id_layout_exp = i.id_layout_exp"),
    QStringLiteral("  left join valto_ven.ordem_venda ovt on ovt.id_ordem_venda = t.id_ordem_venda"),
    QStringLiteral("  left join valto_fis.pais pt on pt.id_pais = ovt.id_pais"),
    QStringLiteral("  left join valto_ven.ordem_venda ovi on ovi.id_ordem_venda = i.id_ordem_venda"),
    QStringLiteral("  left join valto_fis.pais pi on pi.id_pais = ovi.id_pais"),
    QStringLiteral(" where i.id_tabela_pcp = :id_tabela_pcp"),
    QStringLiteral(" order by i.codigo_empresa, destino_ordem, codigo_linha_ordem, p.codigo_produto, descricao_destino"),
};

using framework::ReportBand;
using framework::ReportDefinition;
using framework::ReportItem;

// Height of a table cell and of the detail band holding it; the total and the line headings use it
// too, so they keep the same row size.
constexpr double rowHeight = 13;

// Works on a copy of the framework's default font, so changing size and weight here leaves the
// default as it is for other reports.
QFont smallFont(bool bold = false)
{
    QFont font = framework::defaultReportFont();
    font.setPointSize(7);
    font.setBold(bold);
    return font;
}

// One column of a sub-report: its caption over the detail's field.
struct Column {
    // Untranslated source text; addColumns passes it through text() when the report is built.
    const char* caption;
    // Names the dataset field and also the items: the value is called by the field name and its
    // caption by L_ plus that name. createReport finds items by these names, so a field should
    // occur once per table.
    QString field;
    // Distance to the start of the next column. Caption and text cell are 4 units narrower, which
    // leaves the gap between columns.
    double width;
    // Text is the default, so a column list needs a fourth value only for the other kinds.
    enum Kind { Text, Number, Date, Check } kind = Text;
};

// Lays the columns out left to right: captions in the column header below
// `captionTop`, fields in the detail.
void addColumns(ReportDefinition& report, const std::vector<Column>& columns, double captionTop, double captionHeight)
{
    // Running left edge: with widths 70 and 100 the first cell covers 0 to 66, the second 70 to
    // 166, and the third starts at 170.
    double left = 0;
    for (const Column& column : columns) {
        // The caption goes into the column header and the value into the detail, so this reference
        // is held only across an add to the other band.
        ReportItem& caption = report.columnHeader.add(
            ReportItem::label(QStringLiteral("L_") + column.field, QRectF(left, captionTop, column.width - 4, captionHeight),
                              text(column.caption)));
        caption.font = smallFont(true);
        const QRectF cell(left, 0, column.width - 4, rowHeight);
        // A check box ignores the column width: it is a 9 by 9 square, 2 units below the top of
        // the 13 unit row. Other kinds fill the cell.
        ReportItem& value = report.detail.add(column.kind == Column::Check
                                                  ? ReportItem::checkBox(column.field, QRectF(left, 2, 9, 9), column.field)
                                                  : ReportItem::fieldText(column.field, cell, column.field));
        value.font = smallFont();
        // Caption and value are aligned together so that the heading stands over the digits. This
        // kind is for numeric fields; quantities that the statement has already turned into text
        // stay Text and are aligned afterwards in createReport.
        if (column.kind == Column::Number) {
            caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
            value.alignment = Qt::AlignRight | Qt::AlignVCenter;
            value.displayFormat = QStringLiteral(",0.000");
        } else if (column.kind == Column::Date) {
            value.displayFormat = QStringLiteral("dd/MM/yyyy");
        }
        // Nothing here wraps or scales, so widening one column moves all those after it to the
        // right, and the sum of the widths has to stay within bandWidth().
        left += column.width;
    }
    // Leaves room for the rule and a little space under it. For the raw material table this gives
    // 20 + 13 + 3 = 36 with the rule at 34, for the products 20 + 22 + 3 = 45 with the rule at 43.
    report.columnHeader.height = captionTop + captionHeight + 3;
    report.columnHeader.add(ReportItem::line(QRectF(0, captionTop + captionHeight + 1, report.bandWidth(), 0)));
    report.detail.height = rowHeight;
}

// Returns the added item so that the caller can adjust it in the same expression, as the table
// headings do to raise the size from 7 to 9 points and the user label does for its alignment.
ReportItem& addLabel(ReportBand& band, const QString& name, const QRectF& rect, const QString& caption, bool bold)
{
    ReportItem& label = band.add(ReportItem::label(name, rect, caption));
    label.font = smallFont(bold);
    return label;
}

} // namespace

// The two callbacks are wrapped in lambdas, so the module functions run when a report needs them
// and not during construction. Both are public members, and a caller may replace them before print
// or render.
SchedulePrintout::SchedulePrintout(db::Session& session)
    : LogotipoEmpresa([] { return module::LogotipoEmpresa(); })
    , UsuarioBanco([] { return module::UsuarioBanco(); })
    , Q_Relatorio(std::make_unique<db::Dataset>(session))
    , Q_Desossa(std::make_unique<db::Dataset>(session))
    , Q_ItemProducao(std::make_unique<db::Dataset>(session))
{
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Desossa->setObjectName(QStringLiteral("Q_Desossa"));
    Q_ItemProducao->setObjectName(QStringLiteral("Q_ItemProducao"));
    // The statements are set once and stay for the life of the object; a run changes nothing but
    // the id_tabela_pcp parameter. No dataset is opened here.
    Q_Relatorio->setSql(relatorioSql);
    Q_Desossa->setSql(desossaSql);
    Q_ItemProducao->setSql(itemProducaoSql);
}

// Defined here because the header only forward declares db::Dataset, and unique_ptr needs the
// complete type to delete it. Members are destroyed in reverse order of declaration, so the report
// definitions, which point to the datasets, go before them.
SchedulePrintout::~SchedulePrintout() = default;

// Also runs at the start of the very first order, before anything has been opened, so it relies on
// close() accepting a dataset that is not open.
void SchedulePrintout::closeDatasets()
{
    Q_Relatorio->close();
    Q_Desossa->close();
    Q_ItemProducao->close();
}

// Closing comes first so that no dataset keeps rows of the previous order under the new id. The
// two detail datasets get their parameter later, from the callbacks set in createReport, and
// Q_Relatorio is left closed for the report that uses it.
void SchedulePrintout::setOrder(const QVariant& idTabelaPcp)
{
    closeDatasets();
    Q_Relatorio->setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
}

// Both calls before the try block work with closed datasets: setOrder has just closed them and
// createReport opens none, so an error there leaves nothing to clean up.
void SchedulePrintout::print(const QVariant& idTabelaPcp)
{
    setOrder(idTabelaPcp);
    createReport();
    try {
        // Lives inside the try block so that the preview is destroyed before the datasets it reads
        // are closed, on the normal path and on an exception alike.
        framework::TF_Preview preview;
        preview.Execute(*ppReport1);
    } catch (...) {
        // Closes and then passes the same exception on, so the caller still learns of the failure.
        closeDatasets();
        throw;
    }
    closeDatasets();
}

// Unlike print, it does not close the datasets at the end. Those opened by the run stay open until
// closeDatasets, the next order or the destruction of this object.
framework::ReportLayout SchedulePrintout::render(const QVariant& idTabelaPcp, const QDateTime& printedAt)
{
    setOrder(idTabelaPcp);
    createReport();
    return framework::renderReport(*ppReport1, printedAt);
}

// Replaces all three definitions, so nothing set on an earlier report carries over. The
// definitions keep raw pointers to each other and to the datasets, and their callbacks capture
// this; the deleted copy operations, which also rule out moving, keep those pointers valid.
void SchedulePrintout::createReport()
{
    ppReport1 = std::make_unique<ReportDefinition>();
    ppSubMateriaPrima = std::make_unique<ReportDefinition>();
    ppSubProdutos = std::make_unique<ReportDefinition>();
    // Set before the first bandWidth() call, because the rules, the title and the user label below
    // take their positions from that width.
    for (ReportDefinition* report : {ppReport1.get(), ppSubMateriaPrima.get(), ppSubProdutos.get()})
        report->orientation = QPageLayout::Landscape;

    ReportDefinition& main = *ppReport1;
    const double width = main.bandWidth();
    main.dataset = Q_Relatorio.get();

    main.pageHeader.height = 62;
    main.pageHeader.add(ReportItem::picture(QStringLiteral("ppImage1"), QRectF(0, 0, 150, 56)));
    ReportItem& title = main.pageHeader.add(
        ReportItem::label(QStringLiteral("ppLabel1"), QRectF(160, 12, width - 160, 30), text(texts::titulo)));
    title.alignment = Qt::AlignRight | Qt::AlignVCenter;
    title.font.setPointSize(14);
    title.font.setBold(true);
    main.pageHeader.add(ReportItem::line(QRectF(0, 58, width, 0)));
    // The logo is fetched when the report is printed, not while it is built. The callback finds
    // the picture by name, so ppImage1 has to match the name given in the page header above.
    main.beforePrint = [this] {
        ppReport1->pageHeader.item(QStringLiteral("ppImage1")).image = LogotipoEmpresa ? LogotipoEmpresa() : QImage();
    };

    // The reference is used down to the footer setup, and no further group is added to the main
    // report in between.
    framework::ReportGroup& origem = main.groups.emplace_back();
    // The statement selects a single order, so this group serves as a frame around the sheet: its
    // header prints the order's data and the raw material, its footer the products.
    origem.keyField = QStringLiteral("ORIGEM");
    ReportBand& header = origem.header;
    // Two lines of 14 units, at 4 and at 20, end at 34 and leave 6 units before what follows.
    header.height = 40;
    addLabel(header, QStringLiteral("L_Linha"), QRectF(0, 4, 90, 14), text(texts::linhaProducao), true);
    header.add(ReportItem::fieldText(QStringLiteral("DESCRICAO"), QRectF(90, 4, 400, 14), QStringLiteral("DESCRICAO")))
        .font = smallFont();
    addLabel(header, QStringLiteral("L_Ordem"), QRectF(520, 4, 90, 14), text(texts::ordemProducao), true);
    header.add(ReportItem::fieldText(QStringLiteral("ID_TABELA_PCP"), QRectF(610, 4, 120, 14),
                                     QStringLiteral("ID_TABELA_PCP")))
        .font = smallFont();
    addLabel(header, QStringLiteral("L_Familia"), QRectF(0, 20, 90, 14), text(texts::familia), true);
    header.add(ReportItem::fieldText(QStringLiteral("DESCRICAO_FAMILIA"), QRectF(90, 20, 400, 14),
                                     QStringLiteral("DESCRICAO_FAMILIA")))
        .font = smallFont();
    addLabel(header, QStringLiteral("L_Data"), QRectF(520, 20, 90, 14), text(texts::dataProgramacao), true);
    ReportItem& date = header.add(ReportItem::fieldText(QStringLiteral("DATA_PROGRAMACAO"), QRectF(610, 20, 120, 14),
                                                        QStringLiteral("DATA_PROGRAMACAO")));
    date.font = smallFont();
    date.displayFormat = QStringLiteral("dd/MM/yyyy");
    // An entry consists of the sub-report, a callback that prepares its data and a condition. The
    // condition reads ORIGEM from the current row of Q_Relatorio, so it needs that dataset open
    // and on the order's row; an origin other than exactly P skips the table.
    header.subReports.push_back({ppSubMateriaPrima.get(),
                                 [this] {
                                     // Close, set, open in this order, so that the rows are read
                                     // again with the id of the current run. The id comes from the
                                     // parameter set by setOrder, not from a field.
                                     Q_Desossa->close();
                                     Q_Desossa->setParam(QStringLiteral("id_tabela_pcp"),
                                                         Q_Relatorio->param(QStringLiteral("id_tabela_pcp")));
                                     Q_Desossa->open();
                                 },
                                 [this] { return Q_Relatorio->fieldByName(QStringLiteral("ORIGEM")).asString() == "P"; }});
    origem.footer.height = 6;
    // The empty last entry means that no condition is set, so the products are not tied to the
    // origin as the raw material is. Being in the footer puts them below the raw material.
    origem.footer.subReports.push_back({ppSubProdutos.get(),
                                        [this] {
                                            Q_ItemProducao->close();
                                            Q_ItemProducao->setParam(QStringLiteral("id_tabela_pcp"),
                                                                     Q_Relatorio->param(QStringLiteral("id_tabela_pcp")));
                                            Q_ItemProducao->open();
                                        },
                                        {}});

    main.pageFooter.height = 22;
    main.pageFooter.add(ReportItem::line(QRectF(0, 2, width, 0)));
    addLabel(main.pageFooter, QStringLiteral("L_Sistema"), QRectF(0, 5, 250, 15), text(texts::sistema), false);
    addLabel(main.pageFooter, QStringLiteral("L_Emissao"), QRectF(400, 5, 50, 15), text(texts::emissao), false);
    main.pageFooter.add(ReportItem::system(ReportItem::Kind::PrintDateTime, QStringLiteral("ppSystemVariable1"),
                                           QRectF(450, 5, 120, 15)))
        .font = smallFont();
    addLabel(main.pageFooter, QStringLiteral("L_Pagina"), QRectF(620, 5, 40, 15), text(texts::pagina), false);
    main.pageFooter.add(ReportItem::system(ReportItem::Kind::PageNumber, QStringLiteral("ppSystemVariable2"),
                                           QRectF(660, 5, 40, 15)))
        .font = smallFont();
    // The login is asked for here, while the report is built, and stays fixed for its pages. The
    // label covers the last 200 units of the band; since the page number ends at 700, the band has
    // to be at least 900 wide to keep the two apart.
    addLabel(main.pageFooter, QStringLiteral("L_Usuario"), QRectF(width - 200, 5, 200, 15),
             UsuarioBanco ? UsuarioBanco() : QString(), false)
        .alignment = Qt::AlignRight | Qt::AlignVCenter;

    ReportDefinition& materia = *ppSubMateriaPrima;
    materia.dataset = Q_Desossa.get();
    // The heading occupies 2 to 17, just above the captions, which start at 20 as passed to
    // addColumns.
    addLabel(materia.columnHeader, QStringLiteral("L_MateriaPrima"), QRectF(0, 2, 300, 15), text(texts::materiaPrima), true)
        .font.setPointSize(9);
    // The field names refer to the column names and aliases of desossaSql, written there in lower
    // case, so a column renamed in the statement has to be renamed here. The widths add up to
    // 1035.
    addColumns(materia,
               {{texts::quantidade, QStringLiteral("QUANTIDADE"), 70, Column::Number},
                {texts::procedencia, QStringLiteral("DESCRICAO_PROCEDENCIA"), 100},
                {texts::placa, QStringLiteral("PLACA"), 55},
                {texts::observacao, QStringLiteral("OBSERVACAO"), 90},
                {texts::produto, QStringLiteral("PRODUTO"), 160},
                {texts::dataAbate, QStringLiteral("DATA_ABATE"), 60, Column::Date},
                {texts::loteAbate, QStringLiteral("NUMERO_LOTE"), 55},
                {texts::sif, QStringLiteral("SIF"), 40},
                {texts::certificado, QStringLiteral("NUMERO_CERTIFICADO"), 70},
                {texts::recepcao, QStringLiteral("ID_RECEPCAO_PRODUTO"), 50},
                {texts::linhaAbate, QStringLiteral("DESCRICAO_LINHA_ABATE"), 100},
                {texts::sobra, QStringLiteral("SOBRA"), 35, Column::Check},
                {texts::ignorarPesagem, QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 75, Column::Check},
                {texts::ignorarLeitura, QStringLiteral("IGNORA_LEITURA_ETIQUETA"), 75, Column::Check}},
               20, 13);
    materia.summary.height = 20;
    // 66 is the printed width of the first column, 70 less the gap of 4, so rule and total stand
    // exactly under the quantities. Changing that column's width means changing both numbers and
    // the position of the label beside them.
    materia.summary.add(ReportItem::line(QRectF(0, 1, 66, 0)));
    // Adds up QUANTIDADE over the rows of Q_Desossa, which are already grouped sums: rows of 800
    // and 200 give 1000.
    ReportItem& sum = materia.summary.add(
        ReportItem::sum(QStringLiteral("TOTAL_QUANTIDADE"), QRectF(0, 3, 66, rowHeight), QStringLiteral("QUANTIDADE"),
                        QStringLiteral(",0.000")));
    sum.font = smallFont(true);
    sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
    addLabel(materia.summary, QStringLiteral("L_Total"), QRectF(70, 3, 60, rowHeight), text(texts::total), true);

    ReportDefinition& produtos = *ppSubProdutos;
    // For the destination, the sales order of the production order comes before that of the item,
    // and with neither the row is marked MI. The item's own shelf life likewise comes before the
    // product's.
    produtos.dataset = Q_ItemProducao.get();
    addLabel(produtos.columnHeader, QStringLiteral("L_Produtos"), QRectF(0, 2, 300, 15), text(texts::produtosAProduzir),
             true)
        .font.setPointSize(9);
    // Quantity and estimate arrive as text. An item of 1000 in Kg with a net weight of 20 shows an
    // estimate of 50; a net weight of zero or null divides by 1 and shows 1000. Items in Cx show a
    // dash, and so do quantities of 999999999 or more, whose quantity reads Ilimitado. The widths
    // add up to 1045.
    addColumns(produtos,
               {{texts::produto, QStringLiteral("CODIGO_PRODUTO"), 45},
                {texts::descricao, QStringLiteral("DESCRICAO_PRODUTO"), 170},
                {texts::quantidade, QStringLiteral("QUANTIDADE_PRODUZIR"), 80},
                {texts::und, QStringLiteral("TIPO_UNIDADE_MEDIDA"), 30},
                {texts::destino, QStringLiteral("DESTINO"), 80},
                {texts::ordemVenda, QStringLiteral("ORDEM_VENDA"), 90},
                {texts::validade, QStringLiteral("DIAS_VALIDADE"), 50},
                {texts::observacoes, QStringLiteral("OBSERVACAO"), 110},
                {texts::lote, QStringLiteral("LOTE"), 40},
                {texts::etiquetaData, QStringLiteral("DATA_ETIQUETA"), 60, Column::Date},
                {texts::layout, QStringLiteral("ID_LAYOUT_EXP"), 40},
                {texts::estimativa, QStringLiteral("ESTIMATIVA"), 70},
                {texts::rotulo, QStringLiteral("REGISTRO_ROTULO"), 70},
                {texts::rastreabilidade, QStringLiteral("RASTREABILIDADE"), 110}},
               20, 22);
    // Texts the statement already formats: right-aligned by their leading blanks.
    for (const QString& name : {QStringLiteral("QUANTIDADE_PRODUZIR"), QStringLiteral("ESTIMATIVA")}) {
        // Looks up items that addColumns has created, so it has to come after that call and use
        // the same field names.
        produtos.detail.item(name).alignment = Qt::AlignRight | Qt::AlignVCenter;
        produtos.columnHeader.item(QStringLiteral("L_") + name).alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // These two groups get a key but no header content; they separate the rows by company and by
    // market around the product line. Keys are added from the outermost inwards, in the sequence
    // of the first three order by terms of itemProducaoSql, and a change to one needs the same
    // change in the other.
    for (const QString& key : {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DESTINO_ORDEM")})
        produtos.groups.emplace_back().keyField = key;
    // Taken after the other two groups have been added, so no later addition to the list can
    // invalidate the reference.
    framework::ReportGroup& linhaGroup = produtos.groups.emplace_back();
    // Uses the code padded on the left to ten characters, the same value the statement sorts by,
    // so that 9 can sort before 10 although both are text. Keying on the code also keeps apart two
    // lines that share a description. Products without a line have a null key and a blank heading.
    linhaGroup.keyField = QStringLiteral("CODIGO_LINHA_ORDEM");
    linhaGroup.header.height = 16;
    addLabel(linhaGroup.header, QStringLiteral("L_Linha"), QRectF(0, 2, 40, rowHeight), text(texts::linha), true);
    linhaGroup.header
        .add(ReportItem::fieldText(QStringLiteral("DESCRICAO_LINHA"), QRectF(40, 2, 400, rowHeight),
                                   QStringLiteral("DESCRICAO_LINHA")))
        .font = smallFont(true);
}

} // namespace pcp::schedule
