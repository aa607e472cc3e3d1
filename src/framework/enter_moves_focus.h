#pragma once

class QWidget;

namespace pcp::framework {

// Key preview for `window`: Enter (either key) moves the focus to the next
// control as Tab does, so the exit handlers run; item views (grids) and
// multi-line text edits keep their Enter. Lasts as long as the window.
void installEnterMovesFocus(QWidget* window);

} // namespace pcp::framework
