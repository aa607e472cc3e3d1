#pragma once

#include "spreadsheet/spreadsheet_sheet.h"

namespace pcp::framework {

class DataGrid;

// The grid as a spreadsheet: the visible columns' captions, then every row in
// display order with groups expanded; a group row is a row whose first cell
// holds the group's text. Check-box cells carry true or false; other cells
// their values.
spreadsheet::SpreadsheetSheet gridSheet(const DataGrid& grid);

// Asks where to save and writes the grid as .xlsx or .xls (ExportaGridExcel).
void exportGridToExcel(const DataGrid& grid);

} // namespace pcp::framework
