/*
 * Turns a text into the length, flags and character bytes that workbook records store.
 * EncodedString picks one width for the whole text, and the two free functions prefix its parts
 * with a one-byte or a two-byte length.
 */
#include "biff_string.h"

#include "little_endian_writer.h"

#include <algorithm>

namespace pcp::spreadsheet::biff {

EncodedString::EncodedString(const QString& text)
    : length_(text.size()),
      wide_(std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
{
    // A single character above 0xFF doubles the size of all: "aé" takes 2 bytes, "a€" takes 4.
    if (wide_) {
        LittleEndianWriter utf16;
        for (QChar c : text)
            utf16.u16(c.unicode());
        characters_ = utf16.data();
    } else {
        characters_ = text.toLatin1();
    }
}

QByteArray EncodedString::characters(qsizetype first, qsizetype count) const
{
    // Callers count in characters, so both arguments are scaled: (2, 3) in a wide text reads 6
    // bytes from byte 4.
    return characters_.mid(first * bytesPerCharacter(), count * bytesPerCharacter());
}

QByteArray shortUnicodeString(const QString& text)
{
    const EncodedString encoded(text);
    return LittleEndianWriter()
        .u8(quint8(encoded.length()))
        .u8(encoded.optionFlags())
        .bytes(encoded.characters(0, encoded.length()))
        .data();
}

QByteArray unicodeString(const QString& text)
{
    const EncodedString encoded(text);
    return LittleEndianWriter()
        .u16(quint16(encoded.length()))
        .u8(encoded.optionFlags())
        .bytes(encoded.characters(0, encoded.length()))
        .data();
}

} // namespace pcp::spreadsheet::biff
