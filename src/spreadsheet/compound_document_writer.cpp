/*
 * Wraps one byte stream in a container of 512-byte sectors, assembled front to back in memory.
 * Layout first settles how many sectors each region takes; compoundDocument then writes the
 * header, the stream, the directory, the FAT and the DIFAT in that order. The sector ids in the
 * header and tables come from Layout rather than from the output position, so the order of the
 * writes and Layout's arithmetic must change together.
 */
#include "compound_document_writer.h"

#include "little_endian_writer.h"

namespace pcp::spreadsheet {

namespace {

constexpr quint32 sectorSize = 512;
constexpr quint32 idsPerSector = sectorSize / 4;
constexpr quint32 headerDifatEntries = 109;
// A DIFAT sector's last id chains to the next DIFAT sector.
constexpr quint32 idsPerDifatSector = idsPerSector - 1;
constexpr quint32 miniStreamCutoff = 4096;
constexpr quint32 directoryEntrySize = 128;

constexpr quint32 difatSectorMark = 0xFFFFFFFC;
constexpr quint32 fatSectorMark = 0xFFFFFFFD;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 noStream = 0xFFFFFFFF;

// Rounds up: 512 bytes need 1 sector, 513 need 2. The 64-bit count keeps the added perSector - 1
// from wrapping.
quint32 sectorsFor(quint64 count, quint32 perSector)
{
    return quint32((count + perSector - 1) / perSector);
}

// Sector order: the stream, one directory sector, the FAT, the DIFAT. The FAT
// must also cover its own sectors and the DIFAT's, hence the fixed point.
struct Layout {
    // Each pass sizes the tables for the total that the last pass gave, until nothing changes.
    // With 127 stream sectors, 128 in total ask for 1 FAT sector, the resulting 129 ask for 2, and
    // 130 still ask for 2, which ends the loop.
    explicit Layout(quint32 streamSectorCount) : streamSectors(streamSectorCount)
    {
        while (true) {
            const quint32 neededFat = sectorsFor(totalSectors(), idsPerSector);
            const quint32 neededDifat = neededFat > headerDifatEntries
                                            ? sectorsFor(neededFat - headerDifatEntries, idsPerDifatSector)
                                            : 0;
            if (neededFat == fatSectors && neededDifat == difatSectors)
                break;
            fatSectors = neededFat;
            difatSectors = neededDifat;
        }
    }

    quint32 totalSectors() const { return streamSectors + 1 + fatSectors + difatSectors; }
    // Ids count from the sector after the header, so the stream starts at 0 and its length is the
    // directory's id.
    quint32 directorySector() const { return streamSectors; }
    quint32 firstFatSector() const { return streamSectors + 1; }
    quint32 firstDifatSector() const { return firstFatSector() + fatSectors; }

    quint32 streamSectors;
    quint32 fatSectors = 0;
    quint32 difatSectors = 0;
};

// Writes exactly 128 bytes, so that four entries fill the directory sector. The stored name size
// includes the terminator: "Root Entry" takes 22 bytes and 42 of padding. A name may have at most
// 31 UTF-16 units, or the padding count turns negative.
void appendDirectoryEntry(LittleEndianWriter& out, const QString& name, quint8 type, quint32 child,
                          quint32 startSector, quint32 size)
{
    LittleEndianWriter utf16Name;
    for (QChar c : name)
        utf16Name.u16(c.unicode());
    utf16Name.u16(0);
    out.bytes(utf16Name.data()).zeros(64 - utf16Name.size());
    out.u16(quint16(utf16Name.size())).u8(type).u8(1 /* black */);
    out.u32(noStream).u32(noStream).u32(child);
    out.zeros(16 /* class id */ + 4 /* state bits */ + 16 /* creation and modification times */);
    out.u32(startSector).u32(size).u32(0);
}

void appendUnusedDirectoryEntry(LittleEndianWriter& out)
{
    out.zeros(66).u8(0).u8(0).u32(noStream).u32(noStream).u32(noStream).zeros(directoryEntrySize - 80);
}

} // namespace

QByteArray compoundDocument(const QString& streamName, QByteArray stream)
{
    if (stream.size() < qsizetype(miniStreamCutoff))
        stream.append(miniStreamCutoff - stream.size(), '\0');
    const quint32 streamSize = quint32(stream.size());
    const Layout layout(sectorsFor(streamSize, sectorSize));

    LittleEndianWriter out;
    out.bytes(QByteArray::fromHex("D0CF11E0A1B11AE1")).zeros(16);
    out.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9 /* 512-byte sectors */).u16(6 /* 64-byte mini sectors */);
    out.zeros(6).u32(0 /* directory sectors: always 0 in version 3 */);
    out.u32(layout.fatSectors).u32(layout.directorySector()).u32(0 /* transaction signature */);
    out.u32(miniStreamCutoff).u32(endOfChain).u32(0 /* mini FAT sectors */);
    out.u32(layout.difatSectors > 0 ? layout.firstDifatSector() : endOfChain).u32(layout.difatSectors);
    for (quint32 i = 0; i < headerDifatEntries; ++i)
        out.u32(i < layout.fatSectors ? layout.firstFatSector() + i : freeSector);

    // Fills up the last stream sector, since the directory must start on a sector boundary.
    out.bytes(stream).zeros(qsizetype(layout.streamSectors) * sectorSize - streamSize);

    // The root's child is 1, the index of the stream's entry written next; that entry starts at
    // sector 0.
    appendDirectoryEntry(out, QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    appendDirectoryEntry(out, streamName, 2, noStream, 0, streamSize);
    appendUnusedDirectoryEntry(out);
    appendUnusedDirectoryEntry(out);

    // The stream is contiguous, so each FAT entry names the following sector and the last one ends
    // the chain. The entries after it must follow the sector order of Layout.
    for (quint32 sector = 0; sector < layout.streamSectors; ++sector)
        out.u32(sector + 1 < layout.streamSectors ? sector + 1 : endOfChain);
    out.u32(endOfChain); // the directory
    for (quint32 i = 0; i < layout.fatSectors; ++i)
        out.u32(fatSectorMark);
    for (quint32 i = 0; i < layout.difatSectors; ++i)
        out.u32(difatSectorMark);
    // Fills the last FAT sector: 8 stream sectors make 10 in total, leaving entries 10 to 127
    // free.
    for (quint32 i = layout.totalSectors(); i < layout.fatSectors * idsPerSector; ++i)
        out.u32(freeSector);

    for (quint32 difat = 0; difat < layout.difatSectors; ++difat) {
        for (quint32 slot = 0; slot < idsPerDifatSector; ++slot) {
            // The header already lists FAT sectors 0 to 108, so the first slot here holds number
            // 109.
            const quint32 fatIndex = headerDifatEntries + difat * idsPerDifatSector + slot;
            out.u32(fatIndex < layout.fatSectors ? layout.firstFatSector() + fatIndex : freeSector);
        }
        out.u32(difat + 1 < layout.difatSectors ? layout.firstDifatSector() + difat + 1 : endOfChain);
    }
    return out.data();
}

} // namespace pcp::spreadsheet
