/*
 * Keeps the selected dataset rows in the order they were selected, which Qt's selection model does
 * not record. Commands such as selecting all only change the selection model; its selectionChanged
 * signal then updates both the ordered list and the per-row flags here. The two must agree: a row
 * is in the list exactly when its flag is set.
 */
#include "grid_selection.h"

#include "dataset_grid_model.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace pcp::framework {

GridSelection::GridSelection(DatasetGridModel& model, QItemSelectionModel& selectionModel, QObject* parent)
    : QObject(parent)
    , model_(model)
    , selectionModel_(selectionModel)
{
    connect(&selectionModel_, &QItemSelectionModel::selectionChanged, this, &GridSelection::onSelectionChanged);
    // On a model reset Qt's selection model clears itself without emitting selectionChanged, so
    // the list has to be emptied from the model's own signal.
    connect(&model_, &QAbstractItemModel::modelReset, this, &GridSelection::reset);
    reset();
}

void GridSelection::reset()
{
    order_.clear();
    // The flags are sized anew because the number of rows may have changed; the range checks
    // elsewhere rely on this size.
    selected_.assign(model_.groupedRows().rowCount(), 0);
    emit changed();
}

QList<int> GridSelection::rows() const
{
    return QList<int>(order_.begin(), order_.end());
}

bool GridSelection::isSelected(int datasetRow) const
{
    return datasetRow >= 0 && datasetRow < int(selected_.size()) && selected_[datasetRow];
}

void GridSelection::forEachDataRow(const QItemSelection& selection, const std::function<void(int)>& visit) const
{
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            // Rows for which the model gives no dataset row within the flags' range are skipped,
            // so the visitors can index the flags unchecked.
            const int datasetRow = model_.datasetRow(model_.index(row, 0, range.parent()));
            if (datasetRow >= 0 && datasetRow < int(selected_.size()))
                visit(datasetRow);
        }
    }
}

// Deselected rows are handled before selected ones. With 5, 2, 9 in the list, deselecting 2 while
// selecting 7 and 4, shown as 4 then 7, leaves 5, 9, 4, 7.
void GridSelection::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    bool removed = false;
    forEachDataRow(deselected, [&](int row) {
        // The old flag is read before it is cleared; rows that were not selected must not count as
        // a change.
        removed = removed || selected_[row];
        selected_[row] = 0;
    });
    if (removed)
        order_.erase(std::remove_if(order_.begin(), order_.end(), [&](int row) { return !selected_[row]; }),
                     order_.end());
    std::vector<int> added;
    forEachDataRow(selected, [&](int row) {
        // The flag also keeps a row from entering the list twice if several ranges contain it.
        if (!selected_[row]) {
            selected_[row] = 1;
            added.push_back(row);
        }
    });
    const GroupedRows& rows = model_.groupedRows();
    std::sort(added.begin(), added.end(),
              [&](int a, int b) { return rows.positionOfRow(a) < rows.positionOfRow(b); });
    order_.insert(order_.end(), added.begin(), added.end());
    if (removed || !added.empty())
        emit changed();
}

// Ranges over consecutive rows of one parent, covering every column.
QItemSelection GridSelection::selectionOf(const std::vector<int>& datasetRows) const
{
    QItemSelection selection;
    const int lastColumn = model_.columnCount() - 1;
    if (lastColumn < 0)
        return selection;
    QModelIndex first;
    QModelIndex last;
    for (int row : datasetRows) {
        const QModelIndex index = model_.indexOfRow(row);
        // A run grows only while rows follow each other under one parent, so input in display
        // order gives the fewest ranges. Rows 0, 1, 2 and 5 of one group become two ranges.
        if (last.isValid() && index.parent() == last.parent() && index.row() == last.row() + 1) {
            last = index;
            continue;
        }
        if (first.isValid())
            selection.select(first, last.siblingAtColumn(lastColumn));
        first = last = index;
    }
    if (first.isValid())
        selection.select(first, last.siblingAtColumn(lastColumn));
    return selection;
}

void GridSelection::selectAll()
{
    // Select adds to what is there, so rows already selected keep their places and the others
    // follow.
    selectionModel_.select(selectionOf(model_.groupedRows().displayOrder()), QItemSelectionModel::Select);
}

void GridSelection::clear()
{
    selectionModel_.clearSelection();
}

void GridSelection::invert()
{
    std::vector<int> unselected;
    for (int row : model_.groupedRows().displayOrder()) {
        if (!selected_[row])
            unselected.push_back(row);
    }
    // Clearing and selecting in one command lets listeners see one change instead of an empty
    // selection in between.
    selectionModel_.select(selectionOf(unselected), QItemSelectionModel::ClearAndSelect);
}

} // namespace pcp::framework
