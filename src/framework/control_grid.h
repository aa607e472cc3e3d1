#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QScrollBar;

namespace pcp::db {
class DataSource;
}

namespace pcp::framework {

class DataAwareControl;

// A dataset's rows as a column of equal panels, a fixed number of them at a
// time: the panel of the current row holds the live data-aware controls, the
// others show their rows' values as text, and a click on one of them makes
// its row current. The scroll bar moves the current row.
class ControlGrid : public QFrame {
    Q_OBJECT

public:
    ControlGrid(int visibleRows, QWidget* parent = nullptr);

    void setDataSource(db::DataSource* source);
    // The controls of the current row, left to right, bound to the grid's
    // data source. They keep the fixed width the caller gave them; the text
    // cells of the other panels copy it.
    void setRowControls(const QList<DataAwareControl*>& controls);

    int visibleRows() const { return int(panels_.size()); }
    // Dataset row shown in the first panel (0-based).
    int firstVisibleRow() const { return firstVisible_; }
    // The text the panel `panel` shows for its `column`th control.
    QString cellText(int panel, int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Panel {
        QFrame* frame = nullptr;
        QList<QLabel*> cells;
    };

    void refresh();
    void placeLiveRow();
    void panelClicked(int panel, int x);

    QWidget* rowsArea_;
    QWidget* liveRow_;
    QScrollBar* scrollBar_;
    QList<Panel> panels_;
    QList<DataAwareControl*> controls_;
    db::DataSource* source_ = nullptr;
    int firstVisible_ = 0;
    bool refreshing_ = false;
};

} // namespace pcp::framework
