#pragma once

#include "grid_column.h"
#include "grid_summaries.h"
#include "grouped_rows.h"

#include "db/data_source.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>
#include <functional>

namespace pcp::framework {

// The rows of a dataset as a grid shows them, read on demand through
// Dataset::valueAt: a flat list, or a tree when grouped (group rows as
// parents, data rows as leaves, and a group-footer row closing each group
// when group footers are on). Model columns are the visible columns. The
// model keeps row numbers only; every reload of the dataset rebuilds them and
// keeps the grouping.
class DatasetGridModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum class RowKind { Data, Group, GroupFooter };
    enum Role { RowKindRole = Qt::UserRole + 1, CheckedRole, GroupLevelRole };

    struct CheckChange {
        int row = -1; // dataset row
        QString fieldName;
        QVariant oldValue;
        QVariant newValue;
    };
    struct GroupHeader {
        const GridColumn* column = nullptr;
        QString valueText;
        int rowCount = 0;
        int level = 0;
        int firstRow = -1; // a dataset row of the group
    };
    using EditableHook = std::function<bool(int row, const GridColumn& column)>;
    using ColourHook = std::function<QColor(int row, const GridColumn& column)>;
    using GroupTextHook = std::function<QString(const GroupHeader& header)>;
    // Runs after a check box has set the field and before the row is posted;
    // false or EAbort puts the value back and posts nothing.
    using CheckChangeHook = std::function<bool(const CheckChange& change)>;

    explicit DatasetGridModel(QObject* parent = nullptr);

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return source_; }
    db::Dataset* dataset() const;

    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return columns_; }
    void setColumnVisible(const QString& fieldName, bool visible);
    // Follows the user's resizing; changes nothing else.
    void setColumnWidth(int modelColumn, int width) { columns_[visible_[modelColumn]].width = width; }
    // The visible columns in order, `numericOrDate` set from their fields.
    QList<GridColumn> visibleColumns() const;
    const GridColumn& columnAt(int modelColumn) const { return columns_[visible_[modelColumn]]; }
    int modelColumnOf(const QString& fieldName) const; // -1 when hidden or unknown

    void setGroupFields(const QStringList& fieldNames);
    QStringList groupFields() const { return groupFields_; }
    void setGroupFootersVisible(bool visible);
    bool groupFootersVisible() const { return groupFooters_; }

    void setEditableHook(EditableHook hook) { editable_ = std::move(hook); }
    void setTextColourHook(ColourHook hook) { textColour_ = std::move(hook); }
    void setBackgroundHook(ColourHook hook) { background_ = std::move(hook); }
    void setGroupTextHook(GroupTextHook hook) { groupText_ = std::move(hook); }
    void setCheckChangeHook(CheckChangeHook hook) { checkChange_ = std::move(hook); }

    RowKind rowKind(const QModelIndex& index) const { return nodeOf(index).kind; }
    int datasetRow(const QModelIndex& index) const; // -1 for group and footer rows
    int groupOf(const QModelIndex& index) const;    // the group a group or footer row belongs to
    QModelIndex indexOfRow(int datasetRow, int column = 0) const;
    const GroupedRows& groupedRows() const { return rows_; }

    QString groupText(int group) const;
    QString cellText(int datasetRow, int modelColumn) const;
    QVariant cellValue(int datasetRow, int modelColumn) const;
    QString footerText(int modelColumn) const;
    QString groupFooterText(int group, int modelColumn) const;
    bool isChecked(int datasetRow, int modelColumn) const;
    bool isCellEditable(const QModelIndex& index) const;

    // Edits go through the dataset: move to the row, edit, set the field; the
    // row is posted at once when the column asks. A refused post cancels the
    // row's edit. Exceptions go to the caller.
    void setCellValue(const QModelIndex& index, const QVariant& value);
    // Flips a check-box cell and posts; returns false when the hook refused.
    // A refused post cancels the row's edit.
    bool toggleCheck(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The rows were rebuilt from scratch: views expand every group again.
    void regrouped();
    void summariesChanged();

private:
    struct Node {
        RowKind kind = RowKind::Data;
        int row = -1;   // dataset row of a data row
        int group = -1; // group of a group row, owner of a footer row, parent of a data row
    };

    Node nodeOf(const QModelIndex& index) const;
    int childCount(int group) const;
    int fieldOf(int column) const { return fields_[column]; }
    QString formatted(const QVariant& value, int column, const QString& format) const;
    QString summaryText(const QVariant& figure, int column) const;
    Qt::Alignment alignmentOf(int column) const;
    void resolveFields();
    void rebuild(bool forceReset);
    void announceAllCells();
    void announceCurrentRow();
    void moveDatasetTo(int row) const;

    QPointer<db::DataSource> source_;
    QList<GridColumn> columns_;
    std::vector<int> visible_; // model column -> columns_ index
    std::vector<int> fields_;  // columns_ index -> dataset field (-1 unknown)
    QStringList groupFields_;
    bool groupFooters_ = false;
    GroupedRows rows_;
    GridSummaries summaries_;

    EditableHook editable_;
    ColourHook textColour_;
    ColourHook background_;
    GroupTextHook groupText_;
    CheckChangeHook checkChange_;
};

} // namespace pcp::framework
