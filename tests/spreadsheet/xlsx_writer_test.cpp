/*
 * Writes sheets to temporary .xlsx files and checks what lands on disk. An .xlsx is a zip of XML
 * parts, so the first test unpacks it with a small reader built on zlib and searches the raw parts
 * for expected fragments, without parsing XML. The other two tests cover exports that must fail
 * with std::runtime_error.
 */
#include "spreadsheet/xlsx_writer.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <stdexcept>
#include <zlib.h>

using pcp::spreadsheet::SpreadsheetSheet;
using pcp::spreadsheet::writeXlsx;

namespace {

// Zip headers store their numbers little-endian and unaligned; qFromLittleEndian reads them from
// any address on any host. The caller keeps `at` inside the data.
quint16 u16At(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 u32At(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

QByteArray inflateRaw(const QByteArray& compressed, quint32 size)
{
    QByteArray out(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = size;
    // Negative window bits select raw deflate: zip members carry no zlib header or checksum, and
    // inflate would reject them otherwise.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // The whole member must fit the size the directory gave; a damaged or longer stream comes back
    // empty.
    return status == Z_STREAM_END ? out : QByteArray();
}

// The members of a zip archive by name, read through its central directory.
QHash<QString, QByteArray> unzip(const QByteArray& zip)
{
    QHash<QString, QByteArray> members;
    // The end record follows all members and the directory, hence the search from the back.
    const qsizetype end = zip.lastIndexOf(QByteArray::fromHex("504B0506"));
    if (end < 0)
        return members;
    qsizetype entry = u32At(zip, end + 16);
    for (int i = 0; i < u16At(zip, end + 10); ++i) {
        const quint16 method = u16At(zip, entry + 10);
        const quint32 compressedSize = u32At(zip, entry + 20);
        const quint32 size = u32At(zip, entry + 24);
        const quint16 nameLength = u16At(zip, entry + 28);
        const QString name = QString::fromUtf8(zip.mid(entry + 46, nameLength));
        const qsizetype local = u32At(zip, entry + 42);
        // The data starts after the local header: 30 fixed bytes plus its own name and extra
        // field, whose length may differ from the directory's. With an 11-byte name and no extra
        // field it starts at local + 41.
        const QByteArray data =
            zip.mid(local + 30 + u16At(zip, local + 26) + u16At(zip, local + 28), compressedSize);
        members.insert(name, method == Z_DEFLATED ? inflateRaw(data, size) : data);
        // Directory entries vary in length: 46 fixed bytes, then name, extra field and comment.
        entry += 46 + nameLength + u16At(zip, entry + 30) + u16At(zip, entry + 32);
    }
    return members;
}

TEST(XlsxWriter, WorkbookHoldsCaptionsValuesAndFormats)
{
    SpreadsheetSheet sheet;
    sheet.headers = {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Peso"),
                     QStringLiteral("Data"), QStringLiteral("Início"), QStringLiteral("Ativo")};
    sheet.rows.append({QStringLiteral("Linha: Desossa")});
    sheet.rows.append({42, QStringLiteral("Ordem de Produção"), 1234.5, QDate(2024, 3, 15),
                       QDateTime(QDate(2024, 3, 15), QTime(12, 0)), true});
    sheet.rows.append({QVariant(), QStringLiteral("Ωmega 温度"), QVariant(), QDate(), QVariant(), QVariant()});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grid.xlsx"));

    writeXlsx(sheet, path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray zip = file.readAll();
    ASSERT_TRUE(zip.startsWith("PK"));
    const QHash<QString, QByteArray> members = unzip(zip);
    const QByteArray cells = members.value(QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray strings = members.value(QStringLiteral("xl/sharedStrings.xml"));
    const QByteArray styles = members.value(QStringLiteral("xl/styles.xml"));
    // A missing part reads as empty, and the checks for absent cells below would pass on it.
    ASSERT_FALSE(cells.isEmpty());

    for (const char* text : {"Código", "Linha: Desossa", "Ordem de Produção", "Ωmega 温度"})
        EXPECT_TRUE(strings.contains(text)) << text;
    // Dates are stored as day numbers: 15 March 2024 is 45366, and noon adds half a day, giving
    // 45366.5.
    for (const char* value : {"<v>42</v>", "<v>1234.5</v>", "<v>45366</v>", "<v>45366.5</v>", "t=\"b\"><v>1</v>"})
        EXPECT_TRUE(cells.contains(value)) << value;
    // Row 4 holds only text: its nulls and invalid date leave no cells.
    EXPECT_TRUE(cells.contains("r=\"B4\""));
    // Headers take row 1, so the caption is row 2; its single value fills A2 and B2 stays absent.
    for (const char* cell : {"r=\"A4\"", "r=\"C4\"", "r=\"D4\"", "r=\"B2\""})
        EXPECT_FALSE(cells.contains(cell)) << cell;
    for (const char* format : {"<b/>", "formatCode=\"dd/mm/yyyy\"", "formatCode=\"dd/mm/yyyy hh:mm:ss\""})
        EXPECT_TRUE(styles.contains(format)) << format;
}

TEST(XlsxWriter, LibraryFailureThrowsWithItsReason)
{
    QTemporaryDir folder;
    // The folder "missing" is never created, so the file cannot be opened.
    const QString path = folder.filePath(QStringLiteral("missing/grid.xlsx"));

    try {
        writeXlsx(SpreadsheetSheet{{QStringLiteral("Código")}, {}}, path);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
    }
}

TEST(XlsxWriter, TextLongerThanACellHoldsThrowsAndWritesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.xlsx"));

    // One character over the 32767 an Excel cell can hold.
    EXPECT_THROW(writeXlsx(SpreadsheetSheet{{}, {{QString(32768, u'x')}}}, path), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
