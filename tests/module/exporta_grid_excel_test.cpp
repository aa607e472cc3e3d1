/*
 * Drives the grid export through its dialogs with scripted answers and then looks at what is on
 * disk. Each FlowCase gives the file name chosen, whether that file already exists and the reply
 * to the replace question, together with the boxes and the outcome expected. One parameterized
 * test plays them all: it prepares a temporary folder, queues the answers, runs the export,
 * compares the boxes in order and inspects the file.
 */
#include "module/exporta_grid_excel.h"

#include "scripted_message_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <freexl.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using pcp::module::ExportaGridExcel;
using pcp::spreadsheet::SpreadsheetSheet;
using Answer = pcp::module::MessageService::Answer;
using Box = ScriptedMessageService::ShownBox;
using BoxKind = ScriptedMessageService::BoxKind;

// Lets GoogleTest print a readable box when a comparison fails. It stands outside the unnamed
// namespace because the printer is found by argument-dependent lookup, in the namespace of the
// type itself.
void PrintTo(const Box& box, std::ostream* out)
{
    *out << int(box.kind) << " \"" << box.title.toStdString() << "\" \"" << box.text.toStdString() << "\" "
         << box.filters.join(u'|').toStdString();
}

namespace {

// The expected boxes are compared whole, so titles, texts and the order of the filters must match
// the export exactly.
const Box saveDialog{BoxKind::SaveFile, QStringLiteral("Exportar dados do grid"), {},
                     {QStringLiteral("Excel XLSX (*.xlsx)"), QStringLiteral("Excel XLS (*.xls)")}};
const Box replaceQuestion{BoxKind::Question, {}, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), {}};
const Box finished{BoxKind::Information, {}, QStringLiteral("Exportação do grid concluída."), {}};

const QByteArray previousContents = "previous contents";

// Selects which check is made on the folder after the export. UnsupportedExtension also means that
// the call has to throw.
enum class Outcome { NothingWritten, PreviousFileKept, XlsxWritten, XlsWritten, UnsupportedExtension };

struct FlowCase {
    const char* name;
    const char* chosenFile; // empty: the dialog is cancelled
    bool fileExists;
    // Left empty when the replace question should not appear, in which case no answer is queued.
    std::optional<Answer> replaceAnswer;
    QList<Box> boxes;
    Outcome outcome;
};

void PrintTo(const FlowCase& flow, std::ostream* out)
{
    *out << flow.name;
}

// Reads row 0, column 0 of the first sheet, where the column title is expected. A file FreeXL
// cannot open gives a marker text instead, so the comparison fails with a clear message.
QString firstCellOfXls(const QString& path)
{
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK)
        return QStringLiteral("<not an xls>");
    FreeXL_CellValue value{};
    freexl_select_active_worksheet(handle, 0);
    freexl_get_cell_value(handle, 0, 0, &value);
    const QString text = value.type == FREEXL_CELL_SST_TEXT ? QString::fromUtf8(value.value.text_value) : QString();
    freexl_close(handle);
    return text;
}

// A file that cannot be opened gives an empty array, which matches neither the old contents nor
// the "PK" prefix.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportaGridExcelFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(ExportaGridExcelFlow, ShowsTheBoxesAndWritesTheChosenFormat)
{
    const FlowCase& flow = GetParam();
    QTemporaryDir folder;
    // Cancelling is played by a null path; otherwise the name is placed in the temporary folder.
    const QString path = QString::fromUtf8(flow.chosenFile).isEmpty() ? QString() : folder.filePath(flow.chosenFile);
    if (flow.fileExists) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(previousContents);
    }
    // The export is given only the sheet, so the scripted service has to exist, with its answers
    // queued, before the call.
    ScriptedMessageService boxes;
    boxes.queueSaveFileName(path);
    if (flow.replaceAnswer)
        boxes.queueAnswer(*flow.replaceAnswer);
    const SpreadsheetSheet sheet{{QStringLiteral("Código")}, {{QStringLiteral("Ordem de Produção")}}};

    if (flow.outcome == Outcome::UnsupportedExtension) {
        try {
            ExportaGridExcel(sheet);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Extensão de arquivo não suportada!");
        }
    } else {
        ExportaGridExcel(sheet);
    }

    EXPECT_EQ(boxes.shown(), flow.boxes);
    switch (flow.outcome) {
    case Outcome::NothingWritten:
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        break;
    case Outcome::PreviousFileKept:
    case Outcome::UnsupportedExtension:
        // A refused extension must leave an existing file untouched and must not create a new one.
        if (flow.fileExists)
            EXPECT_EQ(contents(path), previousContents);
        else
            EXPECT_TRUE(QDir(folder.path()).isEmpty());
        break;
    case Outcome::XlsxWritten:
        // An XLSX file is a ZIP archive, and those begin with the letters PK.
        EXPECT_TRUE(contents(path).startsWith("PK"));
        break;
    case Outcome::XlsWritten:
        EXPECT_EQ(firstCellOfXls(path), QStringLiteral("Código"));
        break;
    }
}

// "GRADE.XLS" shows that the extension is matched without regard to case. In the "grade.txt" case
// the replace question is shown and answered Yes before the extension is refused, so the old file
// must survive even then.
INSTANTIATE_TEST_SUITE_P(
    Choices, ExportaGridExcelFlow,
    testing::Values(
        FlowCase{"Cancelled", "", false, {}, {saveDialog}, Outcome::NothingWritten},
        FlowCase{"NewXlsx", "grade.xlsx", false, {}, {saveDialog, finished}, Outcome::XlsxWritten},
        FlowCase{"NewXlsUpperCase", "GRADE.XLS", false, {}, {saveDialog, finished}, Outcome::XlsWritten},
        FlowCase{"ExistingKept", "grade.xlsx", true, Answer::No, {saveDialog, replaceQuestion},
                 Outcome::PreviousFileKept},
        FlowCase{"ExistingReplaced", "grade.xls", true, Answer::Yes, {saveDialog, replaceQuestion, finished},
                 Outcome::XlsWritten},
        FlowCase{"OtherExtension", "grade.csv", false, {}, {saveDialog}, Outcome::UnsupportedExtension},
        FlowCase{"NoExtension", "grade", false, {}, {saveDialog}, Outcome::UnsupportedExtension},
        FlowCase{"ExistingOtherExtensionReplaced", "grade.txt", true, Answer::Yes, {saveDialog, replaceQuestion},
                 Outcome::UnsupportedExtension}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
