#pragma once

#include <QVariant>

namespace pcp::spreadsheet {

// How a grid value is written to a spreadsheet, the same in every format.
enum class SpreadsheetCellKind { Empty, Text, Number, Boolean, Date, DateTime };

// Null values, empty texts and invalid dates leave the cell empty; values of
// any kind not listed in SpreadsheetSheet are written as their text.
SpreadsheetCellKind spreadsheetCellKind(const QVariant& value);

inline constexpr const char* spreadsheetDateFormat = "dd/mm/yyyy";
inline constexpr const char* spreadsheetDateTimeFormat = "dd/mm/yyyy hh:mm:ss";

} // namespace pcp::spreadsheet
