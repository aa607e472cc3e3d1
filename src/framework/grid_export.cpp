/*
 * Flattens the grid's row tree into one sheet and hands it to the Excel export. Captions come
 * first, then a depth-first walk over the model's rows, so a group's text stands directly above
 * what the group holds. The walk asks the model and not the view, so what is collapsed on screen
 * makes no difference.
 */
#include "grid_export.h"

#include "data_grid.h"

#include "module/exporta_grid_excel.h"

namespace pcp::framework {
namespace {

void addRows(const DatasetGridModel& model, const QModelIndex& parent, spreadsheet::SpreadsheetSheet& sheet)
{
    const int columns = model.columnCount();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        switch (model.rowKind(index)) {
        case DatasetGridModel::RowKind::Group: {
            // The group row is as wide as a data row: with four columns it is the text followed by
            // three null cells.
            QVariantList cells(columns);
            cells[0] = model.groupText(model.groupOf(index));
            sheet.rows.append(cells);
            addRows(model, index, sheet);
            break;
        }
        case DatasetGridModel::RowKind::Data: {
            const int datasetRow = model.datasetRow(index);
            QVariantList cells;
            cells.reserve(columns);
            for (int column = 0; column < columns; ++column) {
                // The check-box test comes first, so such a column exports true or false even if
                // it also has a translation context.
                if (model.columnAt(column).editor == GridEditorKind::CheckBox)
                    cells.append(model.isChecked(datasetRow, column));
                else if (model.columnAt(column).valueTranslationContext)
                    cells.append(model.cellText(datasetRow, column)); // the words as the grid shows them
                else
                    cells.append(model.cellValue(datasetRow, column));
            }
            sheet.rows.append(cells);
            break;
        }
        // Footer figures stay out, so summing a column in the sheet does not count them again.
        case DatasetGridModel::RowKind::GroupFooter:
            break;
        }
    }
}

} // namespace

spreadsheet::SpreadsheetSheet gridSheet(const DataGrid& grid)
{
    const DatasetGridModel& model = grid.model();
    spreadsheet::SpreadsheetSheet sheet;
    for (int column = 0; column < model.columnCount(); ++column)
        sheet.headers.append(model.columnAt(column).caption);
    addRows(model, {}, sheet);
    return sheet;
}

void exportGridToExcel(const DataGrid& grid)
{
    module::ExportaGridExcel(gridSheet(grid));
}

} // namespace pcp::framework
