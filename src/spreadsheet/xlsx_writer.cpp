/*
 * Exports a grid through libxlsxwriter, which collects the cells and produces the file when the
 * workbook is closed. writeXlsx creates the workbook, its one sheet and three formats, then writes
 * the captions to row 0 and passes each data cell to writeCell. Every library error code goes
 * through check, which throws. Until the close, a unique_ptr owns the workbook, so a throw on the
 * way frees it.
 */
#include "xlsx_writer.h"

#include "spreadsheet_cell.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <memory>
#include <stdexcept>
#include <xlsxwriter.h>

namespace pcp::spreadsheet {

namespace {

[[noreturn]] void fail(const QString& path, lxw_error error)
{
    throw std::runtime_error(QStringLiteral("Erro ao gravar a planilha \"%1\": %2")
                                 .arg(path, QString::fromUtf8(lxw_strerror(error)))
                                 .toStdString());
}

void check(const QString& path, lxw_error error)
{
    if (error != LXW_NO_ERROR)
        fail(path, error);
}

// The library takes seconds as a fraction, so milliseconds are folded in: 5 s and 250 ms become
// 5.25.
lxw_datetime excelDateTime(const QDate& date, const QTime& time = QTime(0, 0))
{
    return lxw_datetime{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                        time.second() + time.msec() / 1000.0};
}

// Frees a workbook abandoned after an error without writing the file.
struct WorkbookDiscarder {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

// Formats belong to the workbook; these are the ones cells refer to.
struct CellFormats {
    lxw_format* header;
    lxw_format* date;
    lxw_format* dateTime;
};

// `path` serves only the error message. Text, numbers and booleans get a null format, the
// library's default.
void writeCell(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column, const QVariant& value,
               const CellFormats& formats, const QString& path)
{
    switch (spreadsheetCellKind(value)) {
    case SpreadsheetCellKind::Empty:
        return;
    case SpreadsheetCellKind::Text:
        // The temporary UTF-8 buffer lives until the call returns. A text over the library's
        // length limit comes back as an error code and so ends the export.
        check(path, worksheet_write_string(worksheet, row, column,
                                           value.toString().toUtf8().constData(), nullptr));
        return;
    case SpreadsheetCellKind::Number:
        check(path, worksheet_write_number(worksheet, row, column, value.toDouble(), nullptr));
        return;
    case SpreadsheetCellKind::Boolean:
        check(path, worksheet_write_boolean(worksheet, row, column, value.toBool(), nullptr));
        return;
    case SpreadsheetCellKind::Date: {
        lxw_datetime date = excelDateTime(value.toDate());
        // A date is stored as a plain number, so without its format the cell would show a day
        // count.
        check(path, worksheet_write_datetime(worksheet, row, column, &date, formats.date));
        return;
    }
    case SpreadsheetCellKind::DateTime: {
        const QDateTime dateTime = value.toDateTime();
        lxw_datetime excel = excelDateTime(dateTime.date(), dateTime.time());
        check(path, worksheet_write_datetime(worksheet, row, column, &excel, formats.dateTime));
        return;
    }
    }
}

} // namespace

void writeXlsx(const SpreadsheetSheet& sheet, const QString& path)
{
    const QByteArray fileName = QFile::encodeName(path);
    std::unique_ptr<lxw_workbook, WorkbookDiscarder> workbook(workbook_new(fileName.constData()));
    // workbook_new reports failure only by a null pointer, so an error code is chosen here to give
    // the message a reason.
    if (!workbook)
        fail(path, LXW_ERROR_MEMORY_MALLOC_FAILED);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook.get(), spreadsheetSheetName);
    if (!worksheet)
        fail(path, LXW_ERROR_MEMORY_MALLOC_FAILED);

    // The order of the initializers follows the fields: header, date, dateTime. Each needs a
    // format object of its own, as the settings below change the object itself.
    CellFormats formats{workbook_add_format(workbook.get()), workbook_add_format(workbook.get()),
                        workbook_add_format(workbook.get())};
    format_set_bold(formats.header);
    format_set_num_format(formats.date, spreadsheetDateFormat);
    format_set_num_format(formats.dateTime, spreadsheetDateTimeFormat);

    for (lxw_col_t column = 0; column < lxw_col_t(sheet.headers.size()); ++column)
        check(path, worksheet_write_string(worksheet, 0, column,
                                           sheet.headers[column].toUtf8().constData(), formats.header));
    // Data row 0 goes to sheet row 1, below the captions. No size check comes first: a cell
    // outside the sheet makes the library return an error, which check throws.
    for (lxw_row_t row = 0; row < lxw_row_t(sheet.rows.size()); ++row) {
        const QVariantList& cells = sheet.rows[row];
        for (lxw_col_t column = 0; column < lxw_col_t(cells.size()); ++column)
            writeCell(worksheet, row + 1, column, cells[column], formats, path);
    }

    // Closing writes the file and frees the workbook.
    check(path, workbook_close(workbook.release()));
}

} // namespace pcp::spreadsheet
