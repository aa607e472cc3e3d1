/*
 * Runs a program to its end and hands back its exit code and output, blocking the caller
 * meanwhile.
 */
#include "child_process.h"

#include <QProcess>

namespace pcp::test {

ChildOutcome runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false when the program could not start, which then gives -1.
    const bool finished = process.waitForFinished(5 * 60 * 1000);
    if (!finished)
        process.kill();
    return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

} // namespace pcp::test
