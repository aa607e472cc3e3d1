/*
 * Shows the model's rows as a tree but paints group rows itself, as full-width bands with their
 * own expand box. Painting and mouse handling take the box from the same calculation, so the
 * clickable area stays where the box is drawn. Enter, pressed in a cell or used to finish an edit,
 * leads to the same step to the next column.
 */
#include "grid_tree_view.h"

#include "dataset_grid_model.h"
#include "grid_style.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pcp::framework {

GridTreeView::GridTreeView(DatasetGridModel& model, QWidget* parent)
    : QTreeView(parent)
    , model_(model)
{
    setModel(&model_);
    // The view measures one row and uses that height for all, so every kind of row must be equally
    // high.
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setAllColumnsShowFocus(true);
    setIndentation(16);
    // Group rows draw their own expand box, so a data row is indented only by its groups.
    setRootIsDecorated(false);
    setExpandsOnDoubleClick(true);
    setFont(gridStyle::font());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, gridStyle::content());
    colours.setColor(QPalette::AlternateBase, gridStyle::evenRow());
    colours.setColor(QPalette::Highlight, gridStyle::selection());
    colours.setColor(QPalette::HighlightedText, Qt::white);
    // The inactive colours are set too, so selected rows look the same when the focus is
    // elsewhere.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, gridStyle::selection());
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    setPalette(colours);
}

void GridTreeView::moveToNextColumn()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || model_.columnCount() == 0)
        return;
    int column = current.column();
    // Hidden columns are passed over: with four columns and column 2 hidden, 1 leads to 3, and 3
    // wraps to 0. The step limit ends the search if all are hidden.
    for (int step = 0; step < model_.columnCount(); ++step) {
        column = (column + 1) % model_.columnCount();
        if (!header()->isSectionHidden(column))
            break;
    }
    // NoUpdate moves only the current cell; the selected rows stay as they are.
    selectionModel()->setCurrentIndex(current.siblingAtColumn(column), QItemSelectionModel::NoUpdate);
}

void GridTreeView::setEmptyText(const QString& text)
{
    emptyText_ = text;
    viewport()->update();
}

void GridTreeView::paintEvent(QPaintEvent* event)
{
    // The base class paints first and closes its painter, so the text lands on the finished
    // background.
    QTreeView::paintEvent(event);
    if (model_.rowCount() > 0 || emptyText_.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(Qt::gray);
    painter.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, emptyText_);
}

void GridTreeView::keyPressEvent(QKeyEvent* event)
{
    // While an editor is open, or with a modifier held, the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState
        && event->modifiers() == Qt::NoModifier) {
        moveToNextColumn();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void GridTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in an editor submits it; the grid then moves on as Enter does outside one.
    QTreeView::closeEditor(editor, hint == QAbstractItemDelegate::SubmitModelCache ? QAbstractItemDelegate::NoHint
                                                                                   : hint);
    // The base class would answer this hint by calling the model's submit, so it was given NoHint
    // and only closes the editor. The move comes after that, when the view is out of its editing
    // state. Other hints, such as Tab's, keep their usual effect.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        moveToNextColumn();
}

void GridTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (model_.rowKind(index) != DatasetGridModel::RowKind::Group) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // The band starts at the viewport's left edge and covers its full width even if the columns
    // are narrower. As the base class is not called, a group row shows no selection colour.
    const QRect row(0, option.rect.top(), std::max(viewport()->width(), header()->length()), option.rect.height());
    painter->fillRect(row, gridStyle::groupRow());
    const QRect box = expandBox(index, row);
    painter->save();
    painter->setPen(Qt::gray);
    painter->fillRect(box, Qt::white);
    painter->drawRect(box);
    painter->setPen(Qt::black);
    const QPoint centre = box.center();
    painter->drawLine(centre.x() - 2, centre.y(), centre.x() + 2, centre.y());
    // The horizontal stroke alone is a minus; the vertical one turns it into a plus for a
    // collapsed group.
    if (!isExpanded(index))
        painter->drawLine(centre.x(), centre.y() - 2, centre.x(), centre.y() + 2);
    painter->setFont(index.data(Qt::FontRole).value<QFont>());
    painter->drawText(QRect(box.right() + 6, row.top(), row.width(), row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
    painter->setPen(gridStyle::gridLine());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

QRect GridTreeView::expandBox(const QModelIndex& group, const QRect& row) const
{
    const int level = group.data(DatasetGridModel::GroupLevelRole).toInt();
    // Subtracting the header's offset lets the box scroll with the columns. With an indentation of
    // 16, level 1 and no scrolling, left is 16 + 3 = 19. The rectangle is 8 wide because
    // drawRect's outline covers one pixel more, 9 in all.
    const int left = -header()->offset() + indentation() * level + (indentation() - 9) / 2;
    return QRect(left, row.top() + (row.height() - 9) / 2, 8, 8);
}

void GridTreeView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && model_.rowKind(index) == DatasetGridModel::RowKind::Group) {
        const QRect row = visualRect(index);
        const QRect box = expandBox(index, row);
        // There is no left limit, so the indentation before the box toggles the group too; a box
        // ending at 26 takes clicks up to x below 30. Returning here leaves the selection and the
        // current cell untouched.
        if (event->position().x() < box.right() + 4) {
            setExpanded(index, !isExpanded(index));
            return;
        }
    }
    QTreeView::mousePressEvent(event);
}

void GridTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The base drawRow calls this for the indentation of data and footer rows; the group rows
    // painted above do not come through it.
    if (model_.rowKind(index) == DatasetGridModel::RowKind::Group) {
        QTreeView::drawBranches(painter, rect, index);
        return;
    }
    // Data and footer rows under groups: the indentation stays plain.
    painter->fillRect(rect, model_.rowKind(index) == DatasetGridModel::RowKind::GroupFooter ? gridStyle::footer()
                                                                                           : gridStyle::content());
}

} // namespace pcp::framework
