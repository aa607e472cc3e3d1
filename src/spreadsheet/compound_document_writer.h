#pragma once

#include <QByteArray>
#include <QString>

namespace pcp::spreadsheet {

// A compound document (the OLE2 container of Office 97-2003 files) holding one
// stream under its root storage. Streams shorter than the mini-stream cutoff
// (4096 bytes) are padded with zeros to it, so the file needs no mini stream;
// formats whose streams end in an end-of-file record ignore the padding.
QByteArray compoundDocument(const QString& streamName, QByteArray stream);

} // namespace pcp::spreadsheet
