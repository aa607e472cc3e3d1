/*
 * Prints by writing the bytes to a temporary file and running an external command on it.
 * rawPrintCommand() builds the command from the environment on each call, and printRaw() blocks
 * until it ends. Each failure leaves as a RawPrintError with a translated text, and the temporary
 * folder goes away on that path too.
 */
#include "raw_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace pcp::module {
namespace {

const char* const notStarted =
    QT_TRANSLATE_NOOP("SharedUtilities", "Não foi possível enviar o arquivo à impressora %1: o comando \"%2\" não pôde ser executado.");
const char* const refused = QT_TRANSLATE_NOOP("SharedUtilities", "A impressora %1 recusou a impressão: %2");
const char* const noAnswer =
    QT_TRANSLATE_NOOP("SharedUtilities", "A impressora %1 não respondeu; a impressão foi cancelada.");
const char* const defaultPrinter = QT_TRANSLATE_NOOP("SharedUtilities", "padrão");
const char* const notWritten = QT_TRANSLATE_NOOP("SharedUtilities", "Não foi possível gravar o arquivo de impressão: %1");

QString translated(const char* source)
{
    return QCoreApplication::translate("SharedUtilities", source);
}

QString printerName()
{
    const QString named = qEnvironmentVariable("PCP_RAW_PRINTER");
    return named.isEmpty() ? translated(defaultPrinter) : QLatin1Char('"') + named + QLatin1Char('"');
}

} // namespace

RawPrintError::RawPrintError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QStringList rawPrintCommand()
{
    // splitCommand() keeps a double-quoted part together as one argument. With no command set and
    // PCP_RAW_PRINTER=ETQ1 the result is lp, -o, raw, -d, ETQ1.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("PCP_RAW_PRINT_COMMAND"));
    if (command.isEmpty())
        command = {QStringLiteral("lp"), QStringLiteral("-o"), QStringLiteral("raw")};
    const QString printer = qEnvironmentVariable("PCP_RAW_PRINTER");
    if (!printer.isEmpty())
        command << QStringLiteral("-d") << printer;
    return command;
}

void printRaw(const QString& fileName, const QByteArray& content)
{
    const QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(fileName));
    // An invalid folder has an empty path, which would put the file in the current directory, so
    // it is tested before open(). The flush brings out write errors that buffering would hide.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw RawPrintError(translated(notWritten).arg(file.errorString()));
    file.close();

    QStringList arguments = rawPrintCommand();
    const QString program = arguments.takeFirst();
    arguments << file.fileName();
    QProcess command;
    command.start(program, arguments);
    if (!command.waitForStarted())
        throw RawPrintError(translated(notStarted).arg(printerName(), program));
    // The command gets 60 seconds. After kill() the second wait lets the process end before its
    // object and the folder are destroyed.
    if (!command.waitForFinished(60000)) {
        command.kill();
        command.waitForFinished();
        throw RawPrintError(translated(noAnswer).arg(printerName()));
    }
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(command.readAllStandardError()).trimmed();
        throw RawPrintError(translated(refused).arg(printerName(), reason));
    }
}

} // namespace pcp::module
