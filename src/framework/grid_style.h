#pragma once

#include <QColor>
#include <QFont>

namespace pcp::framework {

// A colour as the plant's screens store it: an integer with blue in the high
// byte and red in the low byte.
QColor colourFromBgr(int bgr);

// The look every grid of the module shares.
namespace gridStyle {
QColor content();      // white
QColor evenRow();      // 15593713
QColor header();       // 12377822
QColor footer();       // 13160660
QColor selection();    // 6956042, with white text
QColor groupByBox();   // 10841658, with white text
QColor groupRow();
QColor gridLine();
QFont font();          // Verdana 8 pt where installed
} // namespace gridStyle

} // namespace pcp::framework
