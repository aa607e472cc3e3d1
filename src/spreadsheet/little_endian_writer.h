/*
 * Builds a byte buffer field by field, converting each number to little-endian whatever the host's
 * byte order. The calls return the writer itself, so a record can be written as one chain that
 * ends in data().
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace pcp::spreadsheet {

// Appends the fixed-width little-endian fields of binary file formats.
class LittleEndianWriter {
public:
    LittleEndianWriter& u8(quint8 value)
    {
        bytes_.append(char(value));
        return *this;
    }
    LittleEndianWriter& u16(quint16 value) { return append(qToLittleEndian(value)); }
    LittleEndianWriter& u32(quint32 value) { return append(qToLittleEndian(value)); }
    LittleEndianWriter& f64(double value)
    {
        // Copies the bit pattern, as the byte order conversion must work on an integer and not on
        // the number's value.
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        return append(qToLittleEndian(bits));
    }
    LittleEndianWriter& bytes(const QByteArray& data)
    {
        bytes_.append(data);
        return *this;
    }
    LittleEndianWriter& zeros(qsizetype count)
    {
        bytes_.append(count, '\0');
        return *this;
    }

    qsizetype size() const { return bytes_.size(); }
    const QByteArray& data() const { return bytes_; }
    // Gives write access so that a field can be patched once its value is known.
    QByteArray& data() { return bytes_; }

private:
    // The argument's type sets the field's width, so callers must pass the exact fixed-width type.
    template <typename T>
    LittleEndianWriter& append(T value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }

    QByteArray bytes_;
};

} // namespace pcp::spreadsheet
