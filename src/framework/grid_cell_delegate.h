#pragma once

#include <QStyledItemDelegate>

namespace pcp::framework {

class DatasetGridModel;

// Draws the cells of a data grid (centred check boxes, grid lines) and
// provides its in-place editors: number, drop-down list, button with F3, date
// and text. Check boxes flip on a click or the space bar, through the model.
// Every edit reaching the dataset runs as a guarded handler.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    GridCellDelegate(DatasetGridModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    DatasetGridModel& model_;
};

} // namespace pcp::framework
