/*
 * Puts a window's controls out of use and later gives them back. `enter` notes the state of each
 * control before changing it, and `leave` replays those notes and empties the lists for the next
 * entry.
 */
#include "read_only_mode.h"

#include "data_grid.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace pcp::framework {

void ReadOnlyMode::enter(QWidget& window, const QAbstractButton* exitButton, const QAction* exitItem)
{
    // Set before the early return, so a repeated entry still holds the show handler back.
    showHandlerRemoved_ = true;
    if (active_)
        return;
    active_ = true;
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        // A null exit button matches nothing, so then every tool button is disabled.
        if (button == exitButton)
            continue;
        buttons_.push_back({button, button->isEnabled()});
        button->setEnabled(false);
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
            if (item == exitItem || item->isSeparator())
                continue;
            items_.push_back({item, item->isEnabled()});
            item->setEnabled(false);
        }
    }
    for (DataGrid* grid : window.findChildren<DataGrid*>()) {
        QList<GridColumn> columns = grid->model().columns();
        // The list is stored before the loop below marks its columns read-only.
        grids_.push_back({grid, columns});
        for (GridColumn& column : columns)
            column.readOnly = true;
        grid->setColumns(columns);
    }
}

void ReadOnlyMode::leave()
{
    showHandlerRemoved_ = false;
    if (!active_)
        return;
    active_ = false;
    for (const auto& [button, enabled] : buttons_) {
        // The QPointer turns null when the control was destroyed in the meantime; such entries are
        // skipped.
        if (button)
            button->setEnabled(enabled);
    }
    for (const auto& [item, enabled] : items_) {
        if (item)
            item->setEnabled(enabled);
    }
    for (const SavedGrid& saved : grids_) {
        if (saved.grid)
            saved.grid->setColumns(saved.columns);
    }
    buttons_.clear();
    items_.clear();
    grids_.clear();
}

} // namespace pcp::framework
