#pragma once

#include "little_endian_writer.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace pcp::spreadsheet::biff {

// The workbook's table of cell texts: each distinct text stored once, cells
// refer to it by index.
class SharedStringTable {
public:
    // Index of `text`, added on first use; every call counts as one cell.
    quint32 add(const QString& text);

    // The SST record, with Continue records when the texts exceed one record,
    // followed by the EXTSST index Excel needs to copy between workbooks.
    void appendTo(LittleEndianWriter& stream) const;

private:
    QStringList texts_;
    QHash<QString, quint32> indexes_;
    quint32 references_ = 0;
};

} // namespace pcp::spreadsheet::biff
