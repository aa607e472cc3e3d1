#pragma once

#include <QTreeView>

namespace pcp::framework {

class DatasetGridModel;

// The rows of a data grid: group rows drawn across the whole width, Enter
// moving to the next column (from the last back to the first), and a
// finished edit moving on the same way.
class GridTreeView : public QTreeView {
    Q_OBJECT

public:
    GridTreeView(DatasetGridModel& model, QWidget* parent = nullptr);

    void moveToNextColumn();
    // Shown in place of the rows while there are none.
    void setEmptyText(const QString& text);
    QString emptyText() const { return emptyText_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    // The expand box of a group row, in viewport coordinates.
    QRect expandBox(const QModelIndex& group, const QRect& row) const;

    DatasetGridModel& model_;
    QString emptyText_;
};

} // namespace pcp::framework
