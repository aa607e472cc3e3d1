#pragma once

#include "dataset_grid_model.h"
#include "grid_band.h"
#include "grid_column.h"

#include <QWidget>
#include <vector>

class QMenu;

namespace pcp::db {
class DataSource;
}
namespace pcp::module {
class GridLocalizer;
}

namespace pcp::framework {

class BandedHeaderView;
class GridFooter;
class GridSelection;
class GridTreeView;
class GroupByBox;

// A grid over a dataset, in the manner of the table and banded table views
// the plant's planners know: hidden columns, grouping by one or more columns
// with every group expanded, bands over the column titles, check-box columns
// that post at once, per-cell editability and colours, footer and
// group-footer summaries, and a multi-selection that keeps its order. The
// focused row is the dataset's current row, both ways.
class DataGrid : public QWidget {
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void setDataSource(db::DataSource* source);

    void setColumns(const QList<GridColumn>& columns);
    void setColumnVisible(const QString& fieldName, bool visible);
    // What the column listing prints: the visible columns, each with its
    // current width and whether it holds numbers or dates.
    QList<GridColumn> visibleColumns() const;

    void setBands(const QList<GridBand>& bands);
    void setBandVisible(const QString& caption, bool visible);

    // Groups by these fields, outermost first (an empty list ungroups), and
    // expands every group.
    void setGroupColumns(const QStringList& fieldNames);
    QStringList groupColumns() const;
    void expandAll();

    void setGroupByBoxVisible(bool visible);
    void setFooterVisible(bool visible);
    void setGroupFootersVisible(bool visible);

    void setEditableHook(DatasetGridModel::EditableHook hook);
    void setTextColourHook(DatasetGridModel::ColourHook hook);
    void setBackgroundHook(DatasetGridModel::ColourHook hook);
    void setGroupTextHook(DatasetGridModel::GroupTextHook hook);
    void setCheckChangeHook(DatasetGridModel::CheckChangeHook hook);

    // The arrow on a column title, kept across reloads (the screens reorder
    // by reopening the dataset).
    void setSortIndicator(const QString& fieldName, Qt::SortOrder order);

    // Dataset rows as shown, every group expanded.
    std::vector<int> rowsInDisplayOrder() const;

    GridSelection& selection() const { return *selection_; }
    DatasetGridModel& model() const { return *model_; }
    GridTreeView& view() const { return *view_; }
    BandedHeaderView& header() const { return *header_; }

    // The plant's grid translation file; without one the built-in texts show.
    void setLocalizer(const module::GridLocalizer* localizer);

    // The item that saves the grid as a spreadsheet, for the grid's own
    // context menu and for the menus screens give their grids.
    void addExportItem(QMenu& menu) const;

signals:
    // A click on a column title asks for the rows ordered by that field.
    void titleClicked(const QString& fieldName, Qt::SortOrder order);
    void rowDoubleClicked(int datasetRow);

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void retranslate();
    void applyColumnLayout();
    void afterRegroup();
    void showDatasetRow();
    void followView(const QModelIndex& current);
    void onTitleClicked(int section);
    void placeFooter();
    int groupIndent() const;

    DatasetGridModel* model_;
    GridTreeView* view_;
    BandedHeaderView* header_;
    GroupByBox* groupByBox_;
    GridFooter* footer_;
    GridSelection* selection_;
    const module::GridLocalizer* localizer_ = nullptr;
    QString sortField_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool syncing_ = false;
};

} // namespace pcp::framework
