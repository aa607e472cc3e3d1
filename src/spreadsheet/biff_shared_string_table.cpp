#include "biff_shared_string_table.h"

#include "biff_record.h"
#include "biff_string.h"

#include <algorithm>

namespace pcp::spreadsheet::biff {

namespace {

// Accumulates the body of the SST record and of its Continue records,
// flushing each to the stream when the next piece does not fit.
class ContinuedRecord {
public:
    ContinuedRecord(LittleEndianWriter& stream, RecordType first) : stream_(stream), type_(first) {}

    qsizetype room() const { return maxRecordBody - body_.size(); }
    // Where the next byte of the body lands: in the stream and in its record.
    quint32 streamPosition() const { return quint32(stream_.size() + recordHeaderSize + body_.size()); }
    quint16 recordOffset() const { return quint16(recordHeaderSize + body_.size()); }

    LittleEndianWriter& body() { return body_; }

    void startContinue()
    {
        flush();
        type_ = Continue;
    }

    void flush()
    {
        appendRecord(stream_, type_, body_.data());
        body_ = LittleEndianWriter();
    }

private:
    LittleEndianWriter& stream_;
    RecordType type_;
    LittleEndianWriter body_;
};

struct Bucket {
    quint32 streamPosition;
    quint16 recordOffset;
};

constexpr qsizetype stringHeaderSize = 3;

} // namespace

quint32 SharedStringTable::add(const QString& text)
{
    ++references_;
    const auto found = indexes_.constFind(text);
    if (found != indexes_.cend())
        return *found;
    const quint32 index = quint32(texts_.size());
    texts_.append(text);
    indexes_.insert(text, index);
    return index;
}

void SharedStringTable::appendTo(LittleEndianWriter& stream) const
{
    const quint32 unique = quint32(texts_.size());
    const quint32 stringsPerBucket = std::max<quint32>(unique / 128 + 1, 8);
    QList<Bucket> buckets;

    ContinuedRecord record(stream, Sst);
    record.body().u32(references_).u32(unique);
    for (quint32 index = 0; index < unique; ++index) {
        const EncodedString text(texts_[index]);
        const int width = text.bytesPerCharacter();
        // A string's header never splits, and stays with its first character.
        if (record.room() < stringHeaderSize + (text.length() > 0 ? width : 0))
            record.startContinue();
        if (index % stringsPerBucket == 0)
            buckets.append({record.streamPosition(), record.recordOffset()});
        record.body().u16(quint16(text.length())).u8(text.optionFlags());
        qsizetype written = 0;
        while (true) {
            const qsizetype count = std::min(record.room() / width, text.length() - written);
            record.body().bytes(text.characters(written, count));
            written += count;
            if (written == text.length())
                break;
            // The rest goes on in a Continue record that restates the width.
            record.startContinue();
            record.body().u8(text.optionFlags());
        }
    }
    record.flush();

    LittleEndianWriter extSst;
    extSst.u16(quint16(stringsPerBucket));
    for (const Bucket& bucket : buckets)
        extSst.u32(bucket.streamPosition).u16(bucket.recordOffset).u16(0);
    appendRecord(stream, ExtSst, extSst.data());
}

} // namespace pcp::spreadsheet::biff
