/*
 * Exports a grid as a BIFF8 workbook built wholly in memory and saved in one step at the end.
 * WorksheetWriter turns the cells into records and collects their texts in a SharedStringTable.
 * The globals come first in the stream but contain that table, so the cells must all be gathered
 * before appendGlobals runs. The sheet's position is known only after the globals, and writeXls
 * patches it into them before appending the worksheet. Cell records name their formats by
 * position, which ties the Xf constants to the order in which appendGlobals writes them.
 */
#include "xls_writer.h"

#include "biff_record.h"
#include "biff_shared_string_table.h"
#include "biff_string.h"
#include "compound_document_writer.h"
#include "spreadsheet_cell.h"

#include <QDate>
#include <QDateTime>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace pcp::spreadsheet {

using namespace biff;

namespace {

constexpr quint16 dateFormat = 164; // first number format a workbook may define
constexpr quint16 dateTimeFormat = 165;
constexpr quint16 regularFont = 0;
constexpr quint16 boldFont = 5; // the font table has no index 4
// The 15 style formats and the default cell format come first; ours follow.
constexpr quint16 generalXf = 15;
// These equal the positions of the Xf records in appendGlobals; inserting one there shifts every
// later index.
constexpr quint16 headerXf = 16;
constexpr quint16 dateXf = 17;
constexpr quint16 dateTimeXf = 18;

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

QByteArray bof(quint16 substream)
{
    return LittleEndianWriter()
        .u16(0x0600) // BIFF8
        .u16(substream)
        .u16(0x0DBB) // build and year of the Excel 97 format
        .u16(0x07CC)
        .u32(0x00000041)
        .u32(0x00000006)
        .data();
}

QByteArray font(bool bold)
{
    return LittleEndianWriter()
        .u16(200) // 10 points, in twips
        .u16(bold ? 0x0001 : 0) // Excel reads the weight; older readers this flag
        .u16(0x7FFF) // automatic colour
        .u16(bold ? 700 : 400)
        .u16(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .bytes(shortUnicodeString(QStringLiteral("Arial")))
        .data();
}

QByteArray numberFormat(quint16 index, const char* format)
{
    return LittleEndianWriter().u16(index).bytes(unicodeString(QString::fromLatin1(format))).data();
}

// `usedAttributes` marks the attributes a cell format sets itself (or, for
// a style format, those it leaves out).
QByteArray extendedFormat(quint16 fontIndex, quint16 formatIndex, bool style, quint8 usedAttributes)
{
    const quint16 protection = style ? 0xFFF5 /* locked, style, no parent */ : 0x0001 /* locked, parent 0 */;
    return LittleEndianWriter()
        .u16(fontIndex)
        .u16(formatIndex)
        .u16(protection)
        .u8(0x20) // aligned to the bottom
        .u8(0)
        .u8(0)
        .u8(usedAttributes)
        .u32(0) // no borders
        .u32(0) // no fill
        .u16(0x20C0) // default pattern colours
        .data();
}

// Writes everything before the worksheet substream. `sheetOffsetAt` receives the position of the
// sheet's offset field, which is written as zero here and filled in by the caller.
void appendGlobals(LittleEndianWriter& stream, const SharedStringTable& strings, qsizetype& sheetOffsetAt)
{
    appendRecord(stream, Bof, bof(0x0005));
    appendRecord(stream, CodePage, LittleEndianWriter().u16(1200 /* UTF-16 */).data());
    appendRecord(stream, Window1,
                 LittleEndianWriter().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(600).data());
    appendRecord(stream, DateMode, LittleEndianWriter().u16(0 /* 1900 */).data());
    // These four take indexes 0 to 3. With 4 skipped, the bold font that follows is number 5
    // although it is the fifth record.
    for (int i = 0; i < 4; ++i)
        appendRecord(stream, Font, font(false));
    appendRecord(stream, Font, font(true));
    appendRecord(stream, Format, numberFormat(dateFormat, spreadsheetDateFormat));
    appendRecord(stream, Format, numberFormat(dateTimeFormat, spreadsheetDateTimeFormat));

    // This record and the 14 of the loop are the style formats 0 to 14, so the next one is
    // generalXf, 15.
    appendRecord(stream, Xf, extendedFormat(regularFont, 0, true, 0x00));
    for (quint16 fontIndex : {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        appendRecord(stream, Xf, extendedFormat(fontIndex, 0, true, 0xF4));
    appendRecord(stream, Xf, extendedFormat(regularFont, 0, false, 0x00));
    appendRecord(stream, Xf, extendedFormat(boldFont, 0, false, 0x08 /* font */));
    appendRecord(stream, Xf, extendedFormat(regularFont, dateFormat, false, 0x04 /* number format */));
    appendRecord(stream, Xf, extendedFormat(regularFont, dateTimeFormat, false, 0x04));
    appendRecord(stream, Style, LittleEndianWriter().u16(0x8000 /* built-in, format 0 */).u8(0 /* Normal */).u8(0xFF).data());

    // The offset is the first field of the BoundSheet body, right behind the record's 4-byte
    // header.
    sheetOffsetAt = stream.size() + recordHeaderSize;
    appendRecord(stream, BoundSheet,
                 LittleEndianWriter().u32(0).u8(0 /* visible */).u8(0 /* worksheet */)
                     .bytes(shortUnicodeString(QString::fromLatin1(spreadsheetSheetName))).data());
    // Writes the table as it stands now; a text added later would have an index that the file
    // lacks.
    strings.appendTo(stream);
    appendRecord(stream, Eof, {});
}

// Days since the spreadsheet epoch; the fraction is the time of day.
double excelSerial(const QDate& date, const QTime& time = QTime(0, 0))
{
    // Counting from 30 December 1899 makes 1 January 2000 day 36526, and noon on that day 36526.5.
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    return double(date.toJulianDay() - epoch) + time.msecsSinceStartOfDay() / 86400000.0;
}

// Buffers the cell records apart from the workbook stream, because they must follow globals that
// depend on them.
class WorksheetWriter {
public:
    explicit WorksheetWriter(SharedStringTable& strings) : strings_(strings) {}

    void text(quint16 row, quint16 column, const QString& value, quint16 xf)
    {
        // Checked before the text enters the shared table. Captions and data cells both pass
        // through here, so neither can exceed the limit.
        if (value.size() > xlsMaxTextLength)
            fail(QStringLiteral("O formato XLS não aceita textos com mais de %1 caracteres numa célula; "
                                "exporte em XLSX.")
                     .arg(xlsMaxTextLength));
        appendRecord(cells_, LabelSst, cellHeader(row, column, xf).u32(strings_.add(value)).data());
    }

    void cell(quint16 row, quint16 column, const QVariant& value)
    {
        switch (spreadsheetCellKind(value)) {
        case SpreadsheetCellKind::Empty:
            // No record is written for an empty cell; the reader takes a missing one as blank.
            return;
        case SpreadsheetCellKind::Text:
            text(row, column, value.toString(), generalXf);
            return;
        case SpreadsheetCellKind::Number:
            number(row, column, value.toDouble(), generalXf);
            return;
        case SpreadsheetCellKind::Boolean:
            // The second byte tells a boolean from an error code; 0 means boolean.
            appendRecord(cells_, BoolErr, cellHeader(row, column, generalXf).u8(value.toBool()).u8(0).data());
            return;
        case SpreadsheetCellKind::Date:
            number(row, column, excelSerial(value.toDate()), dateXf);
            return;
        case SpreadsheetCellKind::DateTime: {
            const QDateTime dateTime = value.toDateTime();
            number(row, column, excelSerial(dateTime.date(), dateTime.time()), dateTimeXf);
            return;
        }
        }
    }

    void appendTo(LittleEndianWriter& stream, quint32 rowCount, quint16 columnCount) const
    {
        appendRecord(stream, Bof, bof(0x0010));
        // Rows and columns are given as first and one past the last, so the counts serve directly
        // as upper bounds.
        appendRecord(stream, Dimensions, LittleEndianWriter().u32(0).u32(rowCount).u16(0).u16(columnCount).u16(0).data());
        stream.bytes(cells_.data());
        appendRecord(stream, Window2,
                     LittleEndianWriter()
                         .u16(0x06B6) // grid, headers, zeros, outline symbols; selected sheet
                         .u16(0)
                         .u16(0)
                         .u32(64) // default grid colour
                         .u16(0)
                         .u16(0)
                         .u32(0)
                         .data());
        appendRecord(stream, Eof, {});
    }

private:
    static LittleEndianWriter cellHeader(quint16 row, quint16 column, quint16 xf)
    {
        LittleEndianWriter header;
        header.u16(row).u16(column).u16(xf);
        return header;
    }

    void number(quint16 row, quint16 column, double value, quint16 xf)
    {
        appendRecord(cells_, Number, cellHeader(row, column, xf).f64(value).data());
    }

    // Shared with writeXls, which must keep the table alive as long as this writer and passes the
    // same one to appendGlobals.
    SharedStringTable& strings_;
    LittleEndianWriter cells_;
};

void checkLimits(const SpreadsheetSheet& sheet, qsizetype columnCount)
{
    // The caption takes one row, so 65535 data rows still fit and 65536 do not.
    if (sheet.rows.size() + 1 > xlsMaxRows)
        fail(QStringLiteral("O formato XLS aceita no máximo %1 linhas; exporte em XLSX.").arg(xlsMaxRows));
    if (columnCount > xlsMaxColumns)
        fail(QStringLiteral("O formato XLS aceita no máximo %1 colunas; exporte em XLSX.").arg(xlsMaxColumns));
}

} // namespace

void writeXls(const SpreadsheetSheet& sheet, const QString& path)
{
    // A row may hold more cells than there are captions, so the widest row counts for both the
    // limit and the dimensions.
    qsizetype columnCount = sheet.headers.size();
    for (const QVariantList& cells : sheet.rows)
        columnCount = std::max(columnCount, cells.size());
    // Must precede the loops below: within the limits the last row index is 65535 and the last
    // column 255, so the quint16 casts lose nothing.
    checkLimits(sheet, columnCount);

    SharedStringTable strings;
    WorksheetWriter worksheet(strings);
    for (qsizetype column = 0; column < sheet.headers.size(); ++column)
        worksheet.text(0, quint16(column), sheet.headers[column], headerXf);
    for (qsizetype row = 0; row < sheet.rows.size(); ++row) {
        const QVariantList& cells = sheet.rows[row];
        for (qsizetype column = 0; column < cells.size(); ++column)
            worksheet.cell(quint16(row + 1), quint16(column), cells[column]);
    }

    LittleEndianWriter stream;
    qsizetype sheetOffsetAt = 0;
    appendGlobals(stream, strings, sheetOffsetAt);
    // The stream now ends where the worksheet's Bof record will start, and that is the offset the
    // BoundSheet record needs. Appending anything between this line and the next would make it
    // wrong.
    qToLittleEndian(quint32(stream.size()), stream.data().data() + sheetOffsetAt);
    worksheet.appendTo(stream, quint32(sheet.rows.size() + 1), quint16(columnCount));

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Erro ao gravar a planilha \"%1\": %2").arg(path, file.errorString()));
    // The result needs no check here, as a failed write makes commit() return false.
    file.write(compoundDocument(QStringLiteral("Workbook"), stream.data()));
    if (!file.commit())
        fail(QStringLiteral("Erro ao gravar a planilha \"%1\": %2").arg(path, file.errorString()));
}

} // namespace pcp::spreadsheet
