// pcp-test-cluster: starts and stops the cluster that one CTest run shares.
//   pcp-test-cluster start FILE   start a cluster, write its folder into FILE
//   pcp-test-cluster stop FILE    stop the cluster named in FILE, remove FILE
#include "test_cluster.h"

#include <QFile>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

QString recordedFolder(const QString& file)
{
    QFile location(file);
    return location.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(location.readAll().trimmed()) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "start") != 0 && std::strcmp(argv[1], "stop") != 0)) {
        std::fprintf(stderr, "usage: pcp-test-cluster start|stop FILE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    try {
        // A run that was interrupted may have left its cluster behind.
        if (const QString stale = recordedFolder(file); !stale.isEmpty())
            pcp::test::TestCluster::stop(stale);
        QFile::remove(file);
        if (std::strcmp(argv[1], "start") == 0) {
            const QString folder = pcp::test::TestCluster::start();
            QFile location(file);
            if (!location.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write " + file.toStdString());
            location.write(folder.toLocal8Bit() + '\n');
            std::printf("test cluster running in %s\n", qPrintable(folder));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pcp-test-cluster: %s\n", error.what());
        return 1;
    }
    return 0;
}
