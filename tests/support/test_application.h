#pragma once

namespace pcp::test {

// The QApplication widget tests need, created once per test program (CTest
// sets QT_QPA_PLATFORM=offscreen; a program started by hand gets it too), on
// one screen of 1280 by 800.
void ensureApplication();

} // namespace pcp::test
