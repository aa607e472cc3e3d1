#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace pcp::spreadsheet {

// A grid as it is exported: the column captions and the rows in display order,
// groups expanded. A group header row holds the group text in its first cell.
// Cells are null, text, integer, double, QDate, QDateTime or bool.
struct SpreadsheetSheet {
    QStringList headers;
    QList<QVariantList> rows;
};

// Both formats name the only sheet as the Portuguese spreadsheet programs do.
inline constexpr const char* spreadsheetSheetName = "Plan1";

} // namespace pcp::spreadsheet
