#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace pcp::framework {

// Puts a top-level window wholly on the screen it opens on (its parent's, else
// its own): `wanted` is shrunk to the screen's available area, title bar and
// borders included, and the window is centred there. Whatever no longer fits
// is the window's contents' to scroll.
void fitOnScreen(QWidget& window, QSize wanted);

// The available area of the screen the window opens on.
QRect availableArea(const QWidget& window);

// Whether the window's frame lies within its screen's available area.
bool fitsOnScreen(const QWidget& window);

} // namespace pcp::framework
