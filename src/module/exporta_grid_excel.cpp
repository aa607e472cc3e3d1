#include "exporta_grid_excel.h"

#include "message_service.h"

#include "spreadsheet/xls_writer.h"
#include "spreadsheet/xlsx_writer.h"

#include <QFileInfo>

#include <stdexcept>

namespace pcp::module {

namespace {

const QString dialogTitle = QStringLiteral("Exportar dados do grid");
const QStringList fileFilters = {QStringLiteral("Excel XLSX (*.xlsx)"), QStringLiteral("Excel XLS (*.xls)")};
const QString replaceQuestion = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");
const QString unsupportedExtension = QStringLiteral("Extensão de arquivo não suportada!");
const QString exportFinished = QStringLiteral("Exportação do grid concluída.");

} // namespace

void ExportaGridExcel(const spreadsheet::SpreadsheetSheet& sheet)
{
    MessageService& boxes = messages();
    const QString path = boxes.saveFileName(dialogTitle, fileFilters);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) && boxes.askYesNo(replaceQuestion, QString()) == MessageService::Answer::No)
        return;

    const QString extension = QFileInfo(path).suffix().toUpper();
    if (extension == QLatin1String("XLSX"))
        spreadsheet::writeXlsx(sheet, path);
    else if (extension == QLatin1String("XLS"))
        spreadsheet::writeXls(sheet, path);
    else
        throw std::runtime_error(unsupportedExtension.toStdString());
    boxes.information(exportFinished, QString());
}

} // namespace pcp::module
