#pragma once

#include "spreadsheet/spreadsheet_sheet.h"

namespace pcp::module {

// Asks where to save the grid and writes it as .xlsx or .xls after the chosen
// file's extension. Cancelling, or refusing to replace a file, ends silently;
// another extension throws std::runtime_error with the system's message.
void ExportaGridExcel(const spreadsheet::SpreadsheetSheet& sheet);

} // namespace pcp::module
