#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace pcp::test {

// Saves `window` as <PCP_SCREENSHOT_DIR>/<name>.png when that variable is set:
// the pictures of docs/screenshots are taken from the tests that show them.
inline void saveScreenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("PCP_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace pcp::test
