#pragma once

#include "little_endian_writer.h"

namespace pcp::spreadsheet::biff {

// Record types of the Excel 97-2003 workbook stream that the writer emits.
enum RecordType : quint16 {
    Eof = 0x000A,
    DateMode = 0x0022,
    Window1 = 0x003D,
    Font = 0x0031,
    Continue = 0x003C,
    CodePage = 0x0042,
    BoundSheet = 0x0085,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    ExtSst = 0x00FF,
    Dimensions = 0x0200,
    Number = 0x0203,
    BoolErr = 0x0205,
    Window2 = 0x023E,
    Style = 0x0293,
    Bof = 0x0809,
    Format = 0x041E,
};

// Longest record body; longer data goes on in Continue records.
inline constexpr qsizetype maxRecordBody = 8224;
inline constexpr qsizetype recordHeaderSize = 4;

inline void appendRecord(LittleEndianWriter& stream, RecordType type, const QByteArray& body)
{
    stream.u16(type).u16(quint16(body.size())).bytes(body);
}

} // namespace pcp::spreadsheet::biff
