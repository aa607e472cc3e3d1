#pragma once

#include <QByteArray>
#include <QString>

namespace pcp::spreadsheet::biff {

// A text in the workbook's unicode form: one byte per character when every
// character fits in Latin-1 ("compressed"), UTF-16LE otherwise.
struct EncodedString {
    explicit EncodedString(const QString& text);

    qsizetype length() const { return length_; }
    bool wide() const { return wide_; }
    int bytesPerCharacter() const { return wide_ ? 2 : 1; }
    quint8 optionFlags() const { return wide_ ? 0x01 : 0x00; }
    // The characters [first, first + count) in their stored form.
    QByteArray characters(qsizetype first, qsizetype count) const;

private:
    qsizetype length_;
    bool wide_;
    QByteArray characters_;
};

// Length byte, option flags and characters (font and sheet names).
QByteArray shortUnicodeString(const QString& text);
// Length word, option flags and characters (number formats).
QByteArray unicodeString(const QString& text);

} // namespace pcp::spreadsheet::biff
