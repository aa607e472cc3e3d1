/*
 * Builds the page header and footer when the report is constructed and leaves only the logo for
 * print time. Items are found again later by name through item(), so the names given here act as
 * keys for the accessors and for moveFooterRight().
 */
#include "TF_Relatorio_Default5.h"

#include <QCoreApplication>

namespace pcp::framework {
namespace {

namespace texts {
// Must equal the context literal in the QT_TRANSLATE_NOOP lines: those only mark the text, and
// text() looks it up under this one.
const char* const context = "pcp::framework::TF_Relatorio_Default5";
const char* const titulo = QT_TRANSLATE_NOOP("pcp::framework::TF_Relatorio_Default5", "Título do Relatório");
const char* const sistema = QT_TRANSLATE_NOOP("pcp::framework::TF_Relatorio_Default5", " VALTO - Sistemas Corporativos");
const char* const emissao = QT_TRANSLATE_NOOP("pcp::framework::TF_Relatorio_Default5", "Emissão:");
const char* const pagina = QT_TRANSLATE_NOOP("pcp::framework::TF_Relatorio_Default5", "Página:");
} // namespace texts

QString text(const char* source)
{
    return QCoreApplication::translate(texts::context, source);
}

const QString emissionLabel = QStringLiteral("QRLabel3");
const QString emissionValue = QStringLiteral("QRSysData1");
const QString pageLabel = QStringLiteral("QRLabel4");
const QString pageValue = QStringLiteral("QRSysData2");

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    const double width = bandWidth();

    pageHeader.height = 62;
    pageHeader.add(ReportItem::picture(QStringLiteral("QRImage1"), QRectF(0, 0, 150, 56)));
    ReportItem& title = pageHeader.add(ReportItem::label(QStringLiteral("QRLabel1"), QRectF(160, 12, width - 160, 30),
                                                         text(texts::titulo)));
    title.alignment = Qt::AlignRight | Qt::AlignVCenter;
    title.font.setPointSize(14);
    title.font.setBold(true);
    pageHeader.add(ReportItem::line(QRectF(0, 58, width, 0)));

    pageFooter.height = 22;
    pageFooter.add(ReportItem::line(QRectF(0, 2, width, 0)));
    pageFooter.add(ReportItem::label(QStringLiteral("QRLabel2"), QRectF(0, 5, 250, 15), text(texts::sistema)));
    pageFooter.add(ReportItem::label(emissionLabel, QRectF(400, 5, 50, 15), text(texts::emissao)));
    // Each label ends where its value starts: 400 + 50 = 450 here, 618 + 50 = 668 for the page
    // number.
    pageFooter.add(ReportItem::system(ReportItem::Kind::PrintDateTime, emissionValue, QRectF(450, 5, 120, 15)));
    pageFooter.add(ReportItem::label(pageLabel, QRectF(618, 5, 50, 15), text(texts::pagina)));
    ReportItem& page = pageFooter.add(ReportItem::system(ReportItem::Kind::PageNumber, pageValue, QRectF(668, 5, 50, 15)));
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;

    // Reads LogotipoEmpresa when the hook runs, so it may be assigned after construction. Calling
    // an empty std::function would throw, hence the test.
    beforePrint = [this] { QRImage1().image = LogotipoEmpresa ? LogotipoEmpresa() : QImage(); };
}

// Shifts from the present position, so repeated calls add up: 100 twice moves the items by 200.
void TF_Relatorio_Default5::moveFooterRight(double offset)
{
    for (const QString& name : {emissionLabel, emissionValue, pageLabel, pageValue})
        pageFooter.item(name).rect.translate(offset, 0);
}

} // namespace pcp::framework
