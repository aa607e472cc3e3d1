#pragma once

#include "spreadsheet_sheet.h"

#include <QString>

namespace pcp::spreadsheet {

// Writes the sheet as an Office Open XML workbook: a bold caption row, then
// the rows. Throws std::runtime_error with the library's reason on failure.
void writeXlsx(const SpreadsheetSheet& sheet, const QString& path);

} // namespace pcp::spreadsheet
