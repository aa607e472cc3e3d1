/*
 * Turns a list's columns into a printable listing and shows it in the preview. CriaRelatorio walks
 * the columns from left to right, adding a header label and a data text for each one that fits,
 * and preview runs the whole sequence on local objects.
 */
#include "TF_Listagem5.h"

#include "TF_Preview.h"

#include <QCoreApplication>
#include <algorithm>

namespace pcp::framework {
namespace {

const char* const IDS_0 = QT_TRANSLATE_NOOP("pcp::framework::TF_Listagem5", "Listagem ");

// The footer's date and page number keep to the right edge of a landscape page.
constexpr double landscapeFooterShift = 328;
// Keeps the texts of neighbouring columns apart.
constexpr double cellPadding = 2;

} // namespace

TF_Listagem5::TF_Listagem5()
{
    columnHeader.height = 20;
    detail.height = 16;
}

void TF_Listagem5::CriaRelatorio(db::Dataset& listed, const std::vector<ListingColumn>& columns)
{
    dataset = &listed;
    double left = 0;
    for (const ListingColumn& column : columns) {
        // The turn happens at the first column that overflows portrait, and the orientation test
        // keeps the footer from moving twice. Columns already placed stay where they are.
        if (left + column.width > bandWidth() && orientation == QPageLayout::Portrait) {
            orientation = QPageLayout::Landscape;
            moveFooterRight(landscapeFooterShift);
        }
        // A skipped column does not advance left, so a narrower one after it can still take the
        // space.
        if (left + column.width > bandWidth())
            continue;
        const double cellLeft = left + cellPadding;
        // A column 50 wide gets a text 46 wide, starting 2 in; one narrower than 4 gets width 0,
        // not a negative one.
        const double cellWidth = std::max(0.0, column.width - 2 * cellPadding);
        ReportItem& label = columnHeader.add(ReportItem::label(QStringLiteral("QRLabel_%1").arg(column.fieldName),
                                                               QRectF(cellLeft, 2, cellWidth, 16), column.title));
        label.font.setBold(true);
        ReportItem& data = detail.add(ReportItem::fieldText(QStringLiteral("QRDBText_%1").arg(column.fieldName),
                                                            QRectF(cellLeft, 0, cellWidth, 16), column.fieldName));
        if (column.alternateAlignment)
            data.alignment = Qt::AlignRight | Qt::AlignVCenter;
        left += column.width;
    }
    // Added after the loop, when the orientation is final, so the rule spans the final band width.
    columnHeader.add(ReportItem::line(QRectF(0, 19, bandWidth(), 0)));
}

void TF_Listagem5::setScreenCaption(const QString& caption)
{
    QRLabel1().text = QCoreApplication::translate("pcp::framework::TF_Listagem5", IDS_0) + caption;
}

void TF_Listagem5::preview(db::Dataset& dataset, const std::vector<ListingColumn>& columns,
                           const QString& screenCaption, std::function<QImage()> logo)
{
    TF_Listagem5 listing;
    listing.LogotipoEmpresa = std::move(logo);
    listing.CriaRelatorio(dataset, columns);
    listing.setScreenCaption(screenCaption);
    TF_Preview preview;
    preview.Execute(listing);
}

} // namespace pcp::framework
