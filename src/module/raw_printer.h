#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace pcp::module {

// The printer could not be reached or refused the job; the text names it and
// is ready to show.
class RawPrintError : public std::runtime_error {
public:
    explicit RawPrintError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Sends `content` as is (printer language, no rendering) to the workstation's
// printer: written as `fileName` in a folder of its own, handed to the print
// command and removed once the command returns. The command is
// `PCP_RAW_PRINT_COMMAND` (a program and its arguments, run without a shell;
// "lp -o raw" when unset), followed by "-d" and `PCP_RAW_PRINTER` when that
// names a printer (else the spooler's default), and the file.
void printRaw(const QString& fileName, const QByteArray& content);

// The program and arguments printRaw() runs before the file.
QStringList rawPrintCommand();

} // namespace pcp::module
