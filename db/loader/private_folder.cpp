/*
 * Creates and checks the folders and log files that must belong to chosen accounts alone.
 * makePrivateFolder walks down the path, creates what is missing and passes it through
 * checkPrivateFolder before the final chmod. openLogForAppend instead opens first and then
 * examines what it got. Refusals go through refuse, which throws and so ends the caller; other
 * failures throw directly.
 */
#include "private_folder.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pcp::dbload {
namespace {

[[noreturn]] void refuse(const QString& what, const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("%1 %2 %3; refusing to use it: remove it or choose another place")
                                 .arg(what, path, reason)
                                 .toStdString());
}

} // namespace

void checkPrivateFolder(const QString& folder, const std::vector<uid_t>& owners)
{
    struct stat info {};
    // lstat describes a link itself; stat would describe its target, and the link test below could
    // never match.
    if (lstat(folder.toLocal8Bit().constData(), &info) != 0) {
        if (errno == ENOENT)
            return;
        refuse(QStringLiteral("the folder"), folder, QStringLiteral("cannot be examined (%1)").arg(errno));
    }
    if (S_ISLNK(info.st_mode))
        refuse(QStringLiteral("the folder"), folder, QStringLiteral("is a symbolic link"));
    if (!S_ISDIR(info.st_mode))
        refuse(QStringLiteral("the folder"), folder, QStringLiteral("is not a folder"));
    if (std::find(owners.begin(), owners.end(), info.st_uid) == owners.end())
        refuse(QStringLiteral("the folder"), folder, QStringLiteral("belongs to another account (uid %1)").arg(info.st_uid));
    // The mask is 0022: mode 0775 leaves 0020 and is refused, 0755 leaves 0 and passes.
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        refuse(QStringLiteral("the folder"), folder,
               QStringLiteral("is writable by other accounts (mode %1)").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0')));
}

void makePrivateFolder(const QString& folder, const std::vector<uid_t>& owners)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix;
    // For /a/b/c the prefixes are /a, /a/b and /a/b/c. The last one goes on even when it exists:
    // mkdir then answers EEXIST and the check still runs.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        prefix += QLatin1Char('/') + parts[i];
        const bool last = i == parts.size() - 1;
        const QByteArray local = prefix.toLocal8Bit();
        struct stat info {};
        if (lstat(local.constData(), &info) == 0 && !last)
            continue;
        // Made here, or by another account in the meantime: either way it is checked.
        if (mkdir(local.constData(), last ? S_IRWXU : 0755) != 0 && errno != EEXIST)
            throw std::runtime_error(QStringLiteral("cannot create the folder %1").arg(prefix).toStdString());
        checkPrivateFolder(prefix, owners);
    }
    // mkdir leaves the mode of an existing folder alone, so one at 0755 is tightened here. chmod
    // follows links, hence its place after the check.
    if (chmod(path.toLocal8Bit().constData(), S_IRWXU) != 0)
        throw std::runtime_error(QStringLiteral("cannot make the folder %1 private").arg(path).toStdString());
}

int openLogForAppend(const QString& file)
{
    // O_NONBLOCK keeps the open from waiting for a reader when a FIFO stands in the log's place.
    const int fd = open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                        S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == ELOOP)
            refuse(QStringLiteral("the log"), file, QStringLiteral("is a symbolic link"));
        throw std::runtime_error(QStringLiteral("cannot open the log %1").arg(file).toStdString());
    }
    struct stat info {};
    // Examining the descriptor rather than the path ensures that the file tested is the file
    // written.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        refuse(QStringLiteral("the log"), file, QStringLiteral("is not a plain file"));
    }
    return fd;
}

} // namespace pcp::dbload
