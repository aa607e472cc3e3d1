/*
 * Exports a grid to a file the user picks: ask for the path, confirm a replacement, choose the
 * writer by extension, then tell the user it is done. That message comes last, so an exception on
 * the way leaves it unsaid.
 */
#include "exporta_grid_excel.h"

#include "message_service.h"

#include "spreadsheet/xls_writer.h"
#include "spreadsheet/xlsx_writer.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

namespace pcp::module {

namespace {

// These texts are only marked for translation here; translated() looks them up at each call, under
// the same "SharedUtilities" context.
const char* const dialogTitle = QT_TRANSLATE_NOOP("SharedUtilities", "Exportar dados do grid");
const char* const xlsxFilter = QT_TRANSLATE_NOOP("SharedUtilities", "Excel XLSX (*.xlsx)");
const char* const xlsFilter = QT_TRANSLATE_NOOP("SharedUtilities", "Excel XLS (*.xls)");
const char* const replaceQuestion = QT_TRANSLATE_NOOP("SharedUtilities", "Arquivo já existe. Deseja substituí-lo?");
const char* const unsupportedExtension = QT_TRANSLATE_NOOP("SharedUtilities", "Extensão de arquivo não suportada!");
const char* const exportFinished = QT_TRANSLATE_NOOP("SharedUtilities", "Exportação do grid concluída.");

QString translated(const char* source)
{
    return QCoreApplication::translate("SharedUtilities", source);
}

} // namespace

void ExportaGridExcel(const spreadsheet::SpreadsheetSheet& sheet)
{
    MessageService& boxes = messages();
    const QString path = boxes.saveFileName(translated(dialogTitle), {translated(xlsxFilter), translated(xlsFilter)});
    if (path.isEmpty())
        return;
    // The question comes up only for an existing file, and only the answer No stops the export.
    if (QFileInfo::exists(path) && boxes.askYesNo(translated(replaceQuestion), QString()) == MessageService::Answer::No)
        return;

    // The name decides the format, not the filter picked in the dialog. suffix() takes what
    // follows the last dot, so "stock.05.Xlsx" gives "XLSX".
    const QString extension = QFileInfo(path).suffix().toUpper();
    if (extension == QLatin1String("XLSX"))
        spreadsheet::writeXlsx(sheet, path);
    else if (extension == QLatin1String("XLS"))
        spreadsheet::writeXls(sheet, path);
    else
        throw std::runtime_error(translated(unsupportedExtension).toStdString());
    boxes.information(translated(exportFinished), QString());
}

} // namespace pcp::module
