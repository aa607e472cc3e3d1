#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pcp::test {

struct ChildOutcome {
    int exitCode = -1;  // -1 when it crashed or did not finish within five minutes
    QString output;     // standard output and error, interleaved
};

ChildOutcome runChild(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace pcp::test
