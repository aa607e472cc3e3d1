#pragma once

class QWidget;

namespace pcp::module {

// Opens or closes a whole panel for editing: text line edits become
// read-only or editable again (they stay readable and selectable); buttons,
// check boxes, radio buttons, combo boxes, spin and date edits, text areas and
// grids are disabled or enabled. Containers are walked down to their last
// child; labels and the containers themselves are left as they are.
void HabilitaControles(QWidget& container, bool enable);

// Lays out a bar whose children are placed by hand (no layout): each child
// carries its position in the bar as the integer dynamic property "Tag". For
// t = 0 .. number of children - 1, the first child tagged t, unless it is
// hidden, is moved to the running x (keeping its y) and advances x by its
// width. Hidden children and children tagged outside that range stay where
// they are.
void OrdenaBotoesBarra(QWidget& bar);

} // namespace pcp::module
