#include "test_application.h"

#include <QApplication>

namespace pcp::test {

void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pcp-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals are already gone, and tearing
    // the application down after them crashes.
    new QApplication(argc, argv);
}

} // namespace pcp::test
