/*
 * Prints a product label for each row selected in the item grid. The click handler first collects
 * the product codes, then calls ImprimeEtiqueta for one code at a time, which finds the company's
 * layout, runs the layout's own query for that product, turns the rows into lines and sends them
 * raw to the printer. Every failure handled here goes through refuse, whose EAbort also leaves the
 * click handler's loop: if the second of three labels fails, the first has been sent and the third
 * is not tried.
 */
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "identification_label_texts.h"
#include "label_layout.h"

#include "framework/data_grid.h"
#include "framework/grid_selection.h"

#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/raw_printer.h"

#include "db/database_error.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/named_parameters.h"
#include "db/read_only_query.h"

#include <QThread>
#include <QToolButton>

namespace pcp::order {
namespace {

using namespace detail_texts;
using namespace std::chrono_literals;

// A layout's data query is configuration; it must not hold the screen long.
constexpr auto dataQueryTimeout = 15s;

// The label printer takes in one label before the next is sent: 4 seconds
// unless PCP_LABEL_PAUSE_MS gives another number of milliseconds.
std::chrono::milliseconds labelPause()
{
    // Text that is not a number, or is negative, falls back to 4000, while 0 is accepted and means
    // no pause; " 1500 " is trimmed and gives 1500 ms.
    bool isNumber = false;
    const int pause = qEnvironmentVariable("PCP_LABEL_PAUSE_MS").trimmed().toInt(&isNumber);
    return isNumber && pause >= 0 ? std::chrono::milliseconds(pause) : std::chrono::milliseconds(4000);
}

// Being noreturn, it lets callers use the layout or the query result after a failed check without
// a further test.
[[noreturn]] void refuse(const QString& message)
{
    module::messages().error(message, QString());
    throw EAbort();
}

// Label printers take the plant's single-byte code page, one record a line.
QByteArray printerText(const QStringList& lines)
{
    QByteArray text;
    // Every line gets its own CR LF, the last one too, so "A" and "B" become "A\r\nB\r\n".
    for (const QString& line : lines)
        text += line.toLatin1() + "\r\n";
    return text;
}

} // namespace

QToolButton* TF_ProgramacaoOrdemProducaoDetalhe::createLabelPrintButton(QWidget* page)
{
    b_imprime_etiqueta = new QToolButton(page);
    b_imprime_etiqueta->setObjectName(QStringLiteral("b_imprime_etiqueta"));
    b_imprime_etiqueta->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b_imprime_etiqueta, &QToolButton::clicked, this,
            [this] { module::runGuarded([this] { b_imprime_etiquetaClick(); }); });
    return b_imprime_etiqueta;
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_imprime_etiquetaClick()
{
    const int product = Q_ItemTabelaPCP->fieldByName(QStringLiteral("CODIGO_PRODUTO")).index();
    // Read before printing: a reload meanwhile must not change what is printed.
    QStringList products;
    for (int selected : cxGridItens->selection().rows())
        products << Q_ItemTabelaPCP->valueAt(selected, product).toString();
    for (const QString& codigo_produto : products)
        ImprimeEtiqueta(codigo_produto);
}

void TF_ProgramacaoOrdemProducaoDetalhe::ImprimeEtiqueta(const QString& codigo_produto)
{
    QVariant configured;
    const std::optional<LabelLayout> layout = LabelLayout::ofCompany(session(), row("CODIGO_EMPRESA"), configured);
    if (!layout)
        refuse(text(LayoutInativo).arg(configured.toString()));

    // The product code is the only value bound below, so a layout query without this parameter
    // could not be tied to the product.
    if (!db::parseNamedParameters(layout->dataQuery).names.contains(QStringLiteral("CODIGO_PRODUTO")))
        refuse(text(LayoutSemParametros));
    db::Result rows;
    try {
        rows = db::readOnlyQuery(session(), layout->dataQuery, {{QStringLiteral("CODIGO_PRODUTO"), codigo_produto}},
                                 dataQueryTimeout);
    } catch (const db::DatabaseError&) {
        refuse(text(LayoutSemParametros));
    }

    QStringList lines;
    try {
        lines = layout->lines(rows);
    } catch (const LabelLayoutFieldError&) {
        refuse(text(LayoutCampoComErro).arg(layout->description));
    }
    // A product for which the query finds nothing prints no label, shows no message and skips the
    // pause.
    if (rows.rowCount() == 0)
        return;
    try {
        module::printRaw(QStringLiteral("produto.txt"), printerText(lines));
    } catch (const module::RawPrintError& error) {
        refuse(error.message());
    }
    // This blocks the calling thread after each label sent, including the last one.
    QThread::msleep(static_cast<unsigned long>(labelPause().count()));
}

} // namespace pcp::order
