#pragma once

#include <QObject>
#include <QList>
#include <functional>
#include <vector>

class QItemSelection;
class QItemSelectionModel;

namespace pcp::framework {

class DatasetGridModel;

// The data rows selected in a grid, in the order the user selected them
// (a range comes in display order). Group and footer rows never count. The
// list empties when the model rebuilds its rows from scratch.
class GridSelection : public QObject {
    Q_OBJECT

public:
    GridSelection(DatasetGridModel& model, QItemSelectionModel& selectionModel, QObject* parent = nullptr);

    // Dataset rows, first selected first.
    QList<int> rows() const;
    bool isSelected(int datasetRow) const;
    int count() const { return int(order_.size()); }

    void selectAll();
    void clear();
    // Every data row changes state; newly selected rows follow in display order.
    void invert();

signals:
    void changed();

private:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void forEachDataRow(const QItemSelection& selection, const std::function<void(int)>& visit) const;
    QItemSelection selectionOf(const std::vector<int>& datasetRows) const;
    void reset();

    DatasetGridModel& model_;
    QItemSelectionModel& selectionModel_;
    std::vector<int> order_;
    std::vector<char> selected_; // per dataset row
};

} // namespace pcp::framework
