/*
 * Describes the printed inconsistency list as bands of positioned items; it draws nothing itself.
 * The constructor fills the page header, column header, detail and page footer that the
 * framework's renderer later works from. One table of columns drives both the titles and the row
 * values, which keeps them aligned. Fixed texts are translated while the report is being built, so
 * each new report takes the language then in force.
 */
#include "accounting_inconsistency_report.h"

#include <QCoreApplication>

namespace pcp::entry {
namespace {

using framework::ReportItem;

namespace texts {
// Must equal the context literal in each QT_TRANSLATE_NOOP below, or the lookup misses and the
// source text is printed. The macros repeat the literal because the extraction tool reads source
// text and cannot follow a constant.
const char* const context = "pcp::entry::AccountingInconsistencyReport";
const char* const titulo = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Relação Inconsistências Contabilização");
const char* const empresa = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Empresa:");
const char* const periodo = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Período:");
const char* const colunaEmpresa = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Empresa");
const char* const especie = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Espécie");
const char* const documento = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Documento");
const char* const descricao = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Descrição");
const char* const data = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Data");
const char* const chave = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Chave");
const char* const sistema = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Valto - Sistemas Corporativos - RB");
const char* const emissao = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Emissão:");
const char* const pagina = QT_TRANSLATE_NOOP("pcp::entry::AccountingInconsistencyReport", "Pag.:");
} // namespace texts

// Takes one of the constants above: the macro only marks a text for extraction, so the lookup
// itself happens here.
QString text(const char* source)
{
    return QCoreApplication::translate(texts::context, source);
}

// One column of the list, in the units of bandWidth(). The title is still untranslated, and the
// field must be a name the dataset's query returns. The table leaves 5 between neighbours: the
// description starts at 215, is 310 wide and ends at 525, and the date starts at 530. The last
// column ends at 600 + 118 = 718, so widening one means moving those to its right.
struct Column {
    const char* title;
    const char* field;
    double left;
    double width;
};

// Left to right across the page; the description takes what is left over.
const Column columns[] = {{texts::colunaEmpresa, "codigo_empresa", 0, 50}, {texts::especie, "especie", 55, 70},
                          {texts::documento, "documento", 130, 80},     {texts::descricao, "descricao_erro", 215, 310},
                          {texts::data, "data", 530, 65},               {texts::chave, "chave", 600, 118}};

} // namespace

AccountingInconsistencyReport::AccountingInconsistencyReport(db::Dataset& inconsistencies, const QString& company,
                                                             const QString& period)
{
    // Borrowed, not copied: the caller must keep the dataset alive until rendering is done.
    dataset = &inconsistencies;
    const double width = bandWidth();

    // Three lines of text fit in the 64: the title from 0 to 22, the company from 26 to 41 and the
    // period from 44 to 59. The values start at 60, where their labels end, and take the rest of
    // the width.
    pageHeader.height = 64;
    ReportItem& title = pageHeader.add(ReportItem::label(QStringLiteral("QRLabel1"), QRectF(0, 0, width, 22), text(texts::titulo)));
    title.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    title.font.setPointSize(13);
    title.font.setBold(true);
    pageHeader.add(ReportItem::label(QStringLiteral("QRLabel2"), QRectF(0, 26, 60, 15), text(texts::empresa)));
    pageHeader.add(ReportItem::label(QStringLiteral("QRLabelEmpresa"), QRectF(60, 26, width - 60, 15), company));
    pageHeader.add(ReportItem::label(QStringLiteral("QRLabel3"), QRectF(0, 44, 60, 15), text(texts::periodo)));
    pageHeader.add(ReportItem::label(QStringLiteral("QRLabelPeriodo"), QRectF(60, 44, width - 60, 15), period));

    columnHeader.height = 20;
    detail.height = 16;
    // Each table entry yields a bold title in the column header and a field item in the detail
    // band, with the same left and width.
    for (const Column& column : columns) {
        ReportItem& header = columnHeader.add(ReportItem::label(QString(), QRectF(column.left, 2, column.width, 15),
                                                               text(column.title)));
        header.font.setBold(true);
        ReportItem& value = detail.add(ReportItem::fieldText(QString(), QRectF(column.left, 0, column.width, 15),
                                                             QLatin1String(column.field)));
        // Set for every column, though it matters most for descricao_erro, which the query does
        // not shorten.
        value.wordWrap = true;
    }
    // A rectangle of no height gives a horizontal rule, placed just below the titles, which end at
    // 17.
    columnHeader.add(ReportItem::line(QRectF(0, 18, width, 0)));

    pageFooter.height = 22;
    pageFooter.add(ReportItem::line(QRectF(0, 2, width, 0)));
    pageFooter.add(ReportItem::label(QString(), QRectF(0, 5, 300, 15), text(texts::sistema)));
    pageFooter.add(ReportItem::label(QString(), QRectF(400, 5, 50, 15), text(texts::emissao)));
    // System items carry a kind instead of a text, since their content is not known while the
    // bands are being defined.
    pageFooter.add(ReportItem::system(ReportItem::Kind::PrintDateTime, QString(), QRectF(450, 5, 120, 15)));
    pageFooter.add(ReportItem::label(QString(), QRectF(630, 5, 40, 15), text(texts::pagina)));
    // Ends at 670 + 48 = 718, flush with the last column, and is right-aligned so that page
    // numbers of any length keep that edge.
    ReportItem& page = pageFooter.add(ReportItem::system(ReportItem::Kind::PageNumber, QString(), QRectF(670, 5, 48, 15)));
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace pcp::entry
