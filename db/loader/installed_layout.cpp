/*
 * Resolves paths fixed at build time against the running program's folder, whatever the working
 * directory; the QCoreApplication object has to exist before either lookup.
 */
#include "installed_layout.h"

#include <QCoreApplication>
#include <QDir>

namespace pcp::dbload {
namespace {

QString besideProgram(const char* relativePath)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(relativePath));
}

} // namespace

QString databaseFilesFolder()
{
    return besideProgram(PCP_DATABASE_FILES_FROM_PROGRAM);
}

QString moduleFile()
{
    return besideProgram(PCP_MODULE_FROM_PROGRAM);
}

} // namespace pcp::dbload
