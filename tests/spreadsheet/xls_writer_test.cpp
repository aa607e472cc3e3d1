/*
 * Writes sheets with writeXls and reads the files back with FreeXL, comparing cells with what went
 * in. Because the reader returns fewer kinds of value than a sheet can hold, asRead first turns a
 * written value into the form expected back. The round trips cover a lone caption, a mix of values
 * with long texts, and a large export. The remaining tests probe the row, column and text limits
 * and a path that cannot be written. Files go into a temporary folder that is removed when the
 * test ends.
 */
#include "spreadsheet/xls_writer.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <freexl.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using pcp::spreadsheet::SpreadsheetSheet;
using pcp::spreadsheet::writeXls;

namespace {

// The workbook as the independent reader sees it.
class ReadBack {
public:
    // Each step runs only if the one before succeeded, so status() keeps the first failure. Tests
    // assert on it before they look at sizes or cells, which mean nothing when opening failed.
    explicit ReadBack(const QString& path)
    {
        status_ = freexl_open(QFile::encodeName(path).constData(), &handle_);
        if (status_ == FREEXL_OK)
            status_ = freexl_select_active_worksheet(handle_, 0);
        if (status_ == FREEXL_OK)
            status_ = freexl_worksheet_dimensions(handle_, &rows_, &columns_);
    }
    ~ReadBack()
    {
        if (handle_)
            freexl_close(handle_);
    }
    // A copy would hold the same handle, and both destructors would close it.
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;

    int status() const { return status_; }
    unsigned rows() const { return rows_; }
    unsigned columns() const { return columns_; }

    unsigned info(unsigned short what) const
    {
        unsigned value = 0;
        freexl_get_info(handle_, what, &value);
        return value;
    }

    // Numbers come back as double, dates and date-times as QDate/QDateTime.
    QVariant cell(unsigned row, unsigned short column) const
    {
        FreeXL_CellValue value;
        // The marker differs from the empty QVariant of a blank cell, so a failed read cannot pass
        // where a blank is expected.
        if (freexl_get_cell_value(handle_, row, column, &value) != FREEXL_OK)
            return QStringLiteral("<unreadable>");
        switch (value.type) {
        case FREEXL_CELL_INT:
            // Widened so that a whole number compares equal whether the file holds it as an
            // integer or as a floating-point value.
            return double(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return value.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return QString::fromUtf8(value.value.text_value);
        case FREEXL_CELL_DATE:
            // FreeXL hands dates over as text, so they are parsed back to compare by value; a text
            // that does not parse gives an invalid date and fails the comparison.
            return QDate::fromString(QString::fromUtf8(value.value.text_value), Qt::ISODate);
        case FREEXL_CELL_DATETIME:
            return QDateTime::fromString(QString::fromUtf8(value.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        default:
            return {};
        }
    }

private:
    const void* handle_ = nullptr;
    int status_ = FREEXL_OK;
    unsigned rows_ = 0;
    unsigned short columns_ = 0;
};

// What the reader should give back for a value written.
QVariant asRead(const QVariant& written)
{
    // Numbers and booleans are expected as double, so 42 becomes 42.0 and true becomes 1.0.
    // Date-times and empty values pass through unchanged.
    switch (written.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return written.toDouble();
    case QMetaType::QString:
        // An empty text and an invalid date are expected back as blank cells, not as an empty
        // string or a date.
        return written.toString().isEmpty() ? QVariant() : written;
    case QMetaType::QDate:
        return written.toDate().isValid() ? written : QVariant();
    default:
        return written;
    }
}

// Captions occupy row 0 of the file, so data row 0 is read from row 1. The inner loop stops at
// each row's own length, since a row may have fewer cells than there are captions.
void expectSameCells(const SpreadsheetSheet& sheet, const ReadBack& book)
{
    for (int column = 0; column < sheet.headers.size(); ++column)
        EXPECT_EQ(book.cell(0, column), QVariant(sheet.headers[column])) << "caption " << column;
    for (int row = 0; row < sheet.rows.size(); ++row)
        for (int column = 0; column < sheet.rows[row].size(); ++column)
            EXPECT_EQ(book.cell(row + 1, column), asRead(sheet.rows[row][column]))
                << "row " << row + 1 << " column " << column;
}

// Shorter than the container's mini-stream cutoff before padding.
SpreadsheetSheet oneCell()
{
    return {{QStringLiteral("Código")}, {}};
}

SpreadsheetSheet everyKindOfValue()
{
    SpreadsheetSheet sheet;
    sheet.headers = {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Quantidade"),
                     QStringLiteral("Peso"), QStringLiteral("Data"), QStringLiteral("Início"), QStringLiteral("Ativo")};
    // A single cell under seven captions covers rows shorter than the header.
    sheet.rows.append({QStringLiteral("Linha: Desossa")});
    sheet.rows.append({1234, QStringLiteral("Ordem de Produção"), qlonglong(42), 1234.5, QDate(2024, 3, 15),
                       QDateTime(QDate(2024, 3, 15), QTime(13, 45, 30)), true});
    // Blanks come in several forms here and in the next row: an empty QVariant, an invalid date
    // and a null string. The second text mixes Greek and Chinese characters, which do not fit in
    // one byte each.
    sheet.rows.append({QVariant(), QStringLiteral("Ωmega 温度"), -7, 0.001, QDate(), QVariant(), false});
    // One second past midnight is a day fraction of 1/86400, about 0.0000116, so a loss of
    // precision in the time would show here.
    sheet.rows.append({QString(), QStringLiteral("Ordem de Produção"), QVariant(), -2.75, QDate(1999, 12, 31),
                       QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)), QVariant()});
    // Long texts, in both encodings, spill the string table over several
    // Continue records and split inside their characters.
    for (int i = 0; i < 6; ++i)
        sheet.rows.append({i, QString(3000, QChar(u'a' + i)) + QStringLiteral("ção")});
    // Greek letters need two bytes, while the texts above fit in one. Six texts of 3003 characters
    // take 18018 bytes and these four take 24024, against the 8224 bytes of data a BIFF8 record
    // can hold.
    for (int i = 0; i < 4; ++i)
        sheet.rows.append({i, QString(3000, QChar(0x3B1 + i)) + QStringLiteral("fim")});
    return sheet;
}

struct RoundTripCase {
    const char* name;
    // Kept as a function so that the sheet is built when its test runs, not when the cases are
    // registered.
    std::function<SpreadsheetSheet()> sheet;
};

void PrintTo(const RoundTripCase& roundTrip, std::ostream* out)
{
    *out << roundTrip.name;
}

class XlsRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(XlsRoundTrip, ReaderGetsBackEveryCell)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grid.xls"));
    const SpreadsheetSheet sheet = GetParam().sheet();

    writeXls(sheet, path);

    ReadBack book(path);
    ASSERT_EQ(book.status(), FREEXL_OK);
    EXPECT_EQ(book.info(FREEXL_BIFF_VERSION), unsigned(FREEXL_BIFF_VER_8));
    EXPECT_EQ(book.info(FREEXL_BIFF_CODEPAGE), unsigned(FREEXL_BIFF_UTF16LE));
    EXPECT_EQ(book.rows(), unsigned(sheet.rows.size() + 1));
    expectSameCells(sheet, book);
}

INSTANTIATE_TEST_SUITE_P(Sheets, XlsRoundTrip,
                         testing::Values(RoundTripCase{"OneCell", oneCell},
                                         RoundTripCase{"EveryKindOfValue", everyKindOfValue}),
                         [](const auto& info) { return std::string(info.param.name); });

// A FAT sector of 512 bytes holds 128 entries, so the 109 sectors listed in the header map 109 *
// 128 = 13952 sectors, or 7143424 bytes. The export has to exceed that size for the lookup to go
// beyond the header, so cutting rows or columns can make the test lose its point.
TEST(XlsWriter, LargeExportSpansManyFatSectors)
{
    SpreadsheetSheet sheet;
    for (int column = 0; column < 10; ++column)
        sheet.headers.append(QStringLiteral("Coluna %1").arg(column));
    const QDate firstDay(2024, 1, 1);
    // Item texts differ on each row, the fifth column repeats one text and the last cycles through
    // 300, so the string table meets both new and repeated entries.
    for (int row = 0; row < 50000; ++row)
        sheet.rows.append({row, QStringLiteral("Item %1").arg(row), row * 0.5, firstDay.addDays(row % 1000),
                           QStringLiteral("Ordem de Produção"), row % 7, QVariant(), -row, row % 2 == 0,
                           QStringLiteral("Lote %1").arg(row % 300)});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.xls"));

    writeXls(sheet, path);

    ReadBack book(path);
    ASSERT_EQ(book.status(), FREEXL_OK);
    // More sectors than the header's 109 FAT locations can map.
    EXPECT_GT(book.info(FREEXL_CFBF_FAT_COUNT), 109u * 128u);
    EXPECT_EQ(book.rows(), 50001u);
    EXPECT_EQ(book.columns(), 10u);
    // The first, a middle and the last data row stand in for the 500000 cells.
    for (int row : {0, 24999, 49999})
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(book.cell(row + 1, column), asRead(sheet.rows[row][column]))
                << "row " << row + 1 << " column " << column;
}

struct LimitCase {
    const char* name;
    // Leaves out the caption row, which takes one of the sheet's rows: xlsMaxRows - 1 data rows
    // just fit and xlsMaxRows is one too many.
    int dataRows;
    int columns;
    bool accepted;
};

void PrintTo(const LimitCase& limits, std::ostream* out)
{
    *out << limits.name;
}

class XlsLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(XlsLimits, SheetsBeyondTheFormatAreRefusedBeforeWriting)
{
    const LimitCase& limits = GetParam();
    SpreadsheetSheet sheet;
    QVariantList cells;
    // The sheet has no captions, so the width of the data rows alone sets the column count that is
    // tested.
    for (int column = 0; column < limits.columns; ++column)
        cells.append(column);
    for (int row = 0; row < limits.dataRows; ++row)
        sheet.rows.append(cells);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("limits.xls"));

    if (!limits.accepted) {
        EXPECT_THROW(writeXls(sheet, path), std::runtime_error);
        // Refusal has to come before the file is created, or a caller would be left with a partial
        // workbook.
        EXPECT_FALSE(QFile::exists(path));
        return;
    }
    writeXls(sheet, path);
    ReadBack book(path);
    ASSERT_EQ(book.status(), FREEXL_OK);
    // Row 0 stays reserved for captions even though none were given, hence the extra row.
    EXPECT_EQ(book.rows(), unsigned(limits.dataRows + 1));
    EXPECT_EQ(book.columns(), unsigned(limits.columns));
}

INSTANTIATE_TEST_SUITE_P(Sizes, XlsLimits,
                         testing::Values(LimitCase{"LastRow", pcp::spreadsheet::xlsMaxRows - 1, 1, true},
                                         LimitCase{"OneRowTooMany", pcp::spreadsheet::xlsMaxRows, 1, false},
                                         LimitCase{"LastColumn", 1, pcp::spreadsheet::xlsMaxColumns, true},
                                         LimitCase{"OneColumnTooMany", 1, pcp::spreadsheet::xlsMaxColumns + 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XlsWriter, TextLongerThanACellHoldsIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.xls"));
    // No captions and one row with one cell, whose text is a single character over the limit.
    const SpreadsheetSheet sheet{{}, {{QString(pcp::spreadsheet::xlsMaxTextLength + 1, u'x')}}};

    EXPECT_THROW(writeXls(sheet, path), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(XlsWriter, UnwritablePathThrows)
{
    QTemporaryDir folder;
    // The subfolder is never created, so opening the file fails although the temporary folder
    // itself exists.
    const QString path = folder.filePath(QStringLiteral("missing/grid.xls"));

    try {
        writeXls(oneCell(), path);
        // Reached only when writeXls returns normally. The try block is used instead of
        // EXPECT_THROW because the message is checked as well: it must name the path.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
    }
}

} // namespace
