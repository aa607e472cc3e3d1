#pragma once

#include "grid_column.h"

#include <QList>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace pcp::framework {

class DataGrid;

// A record editor shown to a user who may not change the record: every tool
// button but the exit button, every menu item but the exit item and every data
// grid is put out of use, and the screen's own show handler is kept from
// running (it would give the buttons back). Leaving puts back exactly what was
// there on entering.
class ReadOnlyMode {
public:
    bool active() const { return active_; }
    // Whether the screen's show handler is kept from running.
    bool showHandlerRemoved() const { return showHandlerRemoved_; }

    // Entering again while active keeps what the first entry remembered (the
    // controls are all off by then) and only removes the show handler again.
    void enter(QWidget& window, const QAbstractButton* exitButton, const QAction* exitItem);
    void leave();
    void restoreShowHandler() { showHandlerRemoved_ = false; }

private:
    template <typename Object>
    struct Saved {
        QPointer<Object> object;
        bool enabled;
    };
    struct SavedGrid {
        QPointer<DataGrid> grid;
        QList<GridColumn> columns;
    };

    bool active_ = false;
    bool showHandlerRemoved_ = false;
    std::vector<Saved<QAbstractButton>> buttons_;
    std::vector<Saved<QAction>> items_;
    std::vector<SavedGrid> grids_;
};

} // namespace pcp::framework
