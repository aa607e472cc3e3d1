#pragma once

#include "spreadsheet_sheet.h"

#include <QString>

namespace pcp::spreadsheet {

// Limits of the Excel 97-2003 worksheet, caption row included.
inline constexpr int xlsMaxRows = 65536;
inline constexpr int xlsMaxColumns = 256;
inline constexpr int xlsMaxTextLength = 32767;

// Writes the sheet as an Excel 97-2003 workbook (BIFF8 in a compound
// document): a bold caption row, then the rows. A sheet beyond the format's
// limits, or a file that cannot be written, throws std::runtime_error with a
// Portuguese reason; nothing is written then.
void writeXls(const SpreadsheetSheet& sheet, const QString& path);

} // namespace pcp::spreadsheet
