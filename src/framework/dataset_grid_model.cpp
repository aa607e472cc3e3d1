/*
 * Presents a dataset as a tree of group rows, data rows and optional group footers for an item
 * view. rebuild() is the centre: it resolves columns to fields, groups the rows, recomputes the
 * summaries and then either resets the model or only repaints. An index carries just its row,
 * column and parent group, and nodeOf() turns it back into a row kind, dataset row and group, on
 * which data(), flags() and the editing methods rely. Edits go through the dataset's edit() and
 * post(), and come back as signals from the source. Model columns count visible columns only,
 * while fields_ is indexed like columns_.
 */
#include "dataset_grid_model.h"

#include "grid_style.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/field_value.h"

#include <QCoreApplication>
#include <QFont>

namespace pcp::framework {
namespace {

bool isNumeric(db::FieldType type)
{
    return type == db::FieldType::Integer || type == db::FieldType::Numeric;
}

// Compared as text, so an integer 1 matches a configured "1". Null is unchecked whatever value is
// wanted.
bool sameCheckValue(const QVariant& value, const QVariant& wanted)
{
    return !value.isNull() && value.toString() == wanted.toString();
}

} // namespace

DatasetGridModel::DatasetGridModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

db::Dataset* DatasetGridModel::dataset() const
{
    return source_ ? source_->dataset() : nullptr;
}

void DatasetGridModel::setDataSource(db::DataSource* source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        // A reload may keep the view's state, while a change of source or columns forces a reset;
        // a changed field repaints the current row alone.
        connect(source_, &db::DataSource::dataChanged, this, [this] { rebuild(false); });
        connect(source_, &db::DataSource::fieldChanged, this, [this] { announceCurrentRow(); });
    }
    rebuild(true);
}

void DatasetGridModel::setColumns(const QList<GridColumn>& columns)
{
    columns_ = columns;
    rebuild(true);
}

void DatasetGridModel::setColumnVisible(const QString& fieldName, bool visible)
{
    // No break: several columns may show the same field, and all of them change.
    for (GridColumn& column : columns_) {
        if (column.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            column.visible = visible;
    }
    rebuild(true);
}

QList<GridColumn> DatasetGridModel::visibleColumns() const
{
    QList<GridColumn> result;
    db::Dataset* rows = dataset();
    for (int index : visible_) {
        GridColumn column = columns_[index];
        // Without a dataset or a matching field the flag stays as the caller set it.
        if (rows && fields_[index] >= 0) {
            const db::FieldType type = rows->field(fields_[index]).type();
            column.numericOrDate = isNumeric(type) || type == db::FieldType::Date
                                   || type == db::FieldType::DateTime;
        }
        result.append(column);
    }
    return result;
}

// The position among visible columns, or -1 for a hidden or unknown field: with A, B and C and B
// hidden, C is 1.
int DatasetGridModel::modelColumnOf(const QString& fieldName) const
{
    for (size_t column = 0; column < visible_.size(); ++column) {
        if (columns_[visible_[column]].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(column);
    }
    return -1;
}

void DatasetGridModel::setGroupFields(const QStringList& fieldNames)
{
    groupFields_ = fieldNames;
    rebuild(true);
}

void DatasetGridModel::setGroupFootersVisible(bool visible)
{
    groupFooters_ = visible;
    rebuild(true);
}

// ---- rebuilding

void DatasetGridModel::resolveFields()
{
    db::Dataset* rows = dataset();
    visible_.clear();
    // fields_ runs parallel to columns_, -1 marking a column whose field the dataset lacks;
    // visible_ maps a model column to its place in columns_. With the middle one of three columns
    // hidden, visible_ is {0, 2}.
    fields_.assign(columns_.size(), -1);
    for (int index = 0; index < columns_.size(); ++index) {
        if (rows) {
            if (const db::Field* field = rows->findField(columns_[index].fieldName))
                fields_[index] = field->index();
        }
        if (columns_[index].visible)
            visible_.push_back(index);
    }
}

// A reload that leaves every row where it was (a post, a cancel) only
// repaints, so the view keeps its expansion, selection and scrolling. The
// dataset announces an open before it calls itself active, so the fields and
// rows are read whatever its state.
void DatasetGridModel::rebuild(bool forceReset)
{
    db::Dataset* rows = dataset();
    const std::vector<int> previousVisible = visible_;
    resolveFields();
    std::vector<int> groupFields;
    if (rows) {
        for (const QString& name : groupFields_) {
            if (const db::Field* field = rows->findField(name))
                groupFields.push_back(field->index());
        }
    }
    // Built beside rows_, as sameShape() needs the old and the new grouping to choose between a
    // reset and a repaint.
    GroupedRows next;
    if (rows)
        next.build(*rows, groupFields);
    const bool reset = forceReset || previousVisible != visible_ || !next.sameShape(rows_);
    if (reset)
        beginResetModel();
    rows_ = std::move(next);
    std::vector<GridSummaries::Request> requests;
    for (int index = 0; index < columns_.size(); ++index) {
        const GridColumn& column = columns_[index];
        if (fields_[index] >= 0
            && (column.footerSummary != GridSummaryKind::None || column.groupFooterSummary != GridSummaryKind::None))
            requests.push_back({index, fields_[index], column.footerSummary, column.groupFooterSummary});
    }
    // Needs the new rows_, so it runs after the move; it still comes before the signals, whose
    // listeners may read the figures.
    if (rows)
        summaries_.compute(*rows, rows_, std::move(requests));
    else
        summaries_.clear();
    if (reset) {
        // regrouped comes after the reset is closed, so its listeners already see the new rows.
        endResetModel();
        emit regrouped();
    } else {
        announceAllCells();
    }
    emit summariesChanged();
}

void DatasetGridModel::announceAllCells()
{
    // One dataChanged covers the children of a single parent, so the top level and each group get
    // their own.
    const int lastColumn = columnCount() - 1;
    if (lastColumn < 0)
        return;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, lastColumn));
    for (int group = 0; group < rows_.groupCount(); ++group) {
        const int children = childCount(group);
        if (children > 0) {
            const QModelIndex first = createIndex(0, 0, quintptr(group + 1));
            emit dataChanged(first, createIndex(children - 1, lastColumn, quintptr(group + 1)));
        }
    }
}

void DatasetGridModel::announceCurrentRow()
{
    db::Dataset* rows = dataset();
    const int row = rows ? rows->recNo() - 1 : -1;
    if (row < 0 || row >= rows_.rowCount() || columnCount() == 0)
        return;
    emit dataChanged(indexOfRow(row, 0), indexOfRow(row, columnCount() - 1));
}

// ---- tree structure: an index's internal id is its parent group + 1 (0 at the top)

int DatasetGridModel::childCount(int group) const
{
    const GroupedRows::Group& node = rows_.group(group);
    // A group above the last level holds subgroups, one on the last level holds rows. The footer
    // is one child more: three rows make four children.
    const int children = node.level < rows_.levels() - 1 ? int(node.subgroups.size()) : node.rowCount;
    return children + (groupFooters_ ? 1 : 0);
}

// Inverse of index() and indexOfRow(): works out from parent id and row what the index stands for.
// In a Data node the group is the parent, or -1 when ungrouped; in the other kinds it is the group
// shown or summed up.
DatasetGridModel::Node DatasetGridModel::nodeOf(const QModelIndex& index) const
{
    // An invalid index is the root: a Group with no group, so datasetRow() and groupOf() both give
    // -1.
    if (!index.isValid())
        return {RowKind::Group, -1, -1};
    const int parentGroup = int(index.internalId()) - 1;
    const int row = index.row();
    if (parentGroup < 0) {
        if (rows_.levels() == 0)
            return {RowKind::Data, row, -1};
        return {RowKind::Group, -1, rows_.topGroups()[row]};
    }
    const GroupedRows::Group& group = rows_.group(parentGroup);
    const bool lastLevel = group.level == rows_.levels() - 1;
    const int children = lastLevel ? group.rowCount : int(group.subgroups.size());
    // The count leaves the footer out, so the row just past the children is the footer: row 3 in a
    // group of three.
    if (row >= children)
        return {RowKind::GroupFooter, -1, parentGroup};
    if (!lastLevel)
        return {RowKind::Group, -1, group.subgroups[row]};
    // The group's rows lie together in display order: with firstPosition 5, row 2 is the dataset
    // row at position 7.
    return {RowKind::Data, rows_.displayOrder()[group.firstPosition + row], parentGroup};
}

QModelIndex DatasetGridModel::index(int row, int column, const QModelIndex& parent) const
{
    // Also refuses data rows and footers as parents, since rowCount() gives 0 for them; below here
    // a valid parent is a group.
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, quintptr(0));
    return createIndex(row, column, quintptr(nodeOf(parent).group + 1));
}

QModelIndex DatasetGridModel::parent(const QModelIndex& child) const
{
    const int parentGroup = child.isValid() ? int(child.internalId()) - 1 : -1;
    if (parentGroup < 0)
        return {};
    // Parents sit in column 0, as Qt's views expect. The id has to come to 0 at the top, which
    // takes a parent of -1 in a top group.
    const GroupedRows::Group& group = rows_.group(parentGroup);
    return createIndex(group.rowInParent, 0, quintptr(group.parent + 1));
}

int DatasetGridModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return rows_.levels() == 0 ? rows_.rowCount() : int(rows_.topGroups().size());
    // Only column 0 has children, or each cell of a group row would carry the subtree again.
    if (parent.column() != 0)
        return 0;
    const Node node = nodeOf(parent);
    return node.kind == RowKind::Group ? childCount(node.group) : 0;
}

int DatasetGridModel::columnCount(const QModelIndex&) const
{
    return int(visible_.size());
}

int DatasetGridModel::datasetRow(const QModelIndex& index) const
{
    const Node node = nodeOf(index);
    return node.kind == RowKind::Data ? node.row : -1;
}

int DatasetGridModel::groupOf(const QModelIndex& index) const
{
    const Node node = nodeOf(index);
    return node.kind == RowKind::Data ? -1 : node.group;
}

QModelIndex DatasetGridModel::indexOfRow(int datasetRow, int column) const
{
    if (datasetRow < 0 || datasetRow >= rows_.rowCount() || column < 0 || column >= columnCount())
        return {};
    if (rows_.levels() == 0)
        return createIndex(datasetRow, column, quintptr(0));
    const int group = rows_.groupOfRow(datasetRow);
    // The reverse of the lookup in nodeOf(): position 7 in a group starting at 5 is row 2.
    return createIndex(rows_.positionOfRow(datasetRow) - rows_.group(group).firstPosition, column,
                       quintptr(group + 1));
}

// ---- texts

QString DatasetGridModel::formatted(const QVariant& value, int column, const QString& format) const
{
    db::Dataset* rows = dataset();
    // The column is a place in columns_, not a model column, and must have a field; the callers
    // test fields_ first.
    const int field = fieldOf(column);
    return db::displayText(value, rows->field(field).type(),
                           format.isEmpty() ? rows->field(field).displayFormat() : format);
}

QString DatasetGridModel::cellText(int datasetRow, int modelColumn) const
{
    const int column = visible_[modelColumn];
    if (fields_[column] < 0)
        return {};
    const QString& format = columns_[column].displayFormat;
    db::Dataset* rows = dataset();
    const QString text = format.isEmpty() ? rows->displayTextAt(datasetRow, fields_[column])
                                          : formatted(rows->valueAt(datasetRow, fields_[column]), column, format);
    // The finished text is the key looked up, so the translations must match it as formatted.
    if (const char* context = columns_[column].valueTranslationContext)
        return QCoreApplication::translate(context, text.toUtf8().constData());
    return text;
}

QVariant DatasetGridModel::cellValue(int datasetRow, int modelColumn) const
{
    const int field = fields_[visible_[modelColumn]];
    return field < 0 ? QVariant() : dataset()->valueAt(datasetRow, field);
}

bool DatasetGridModel::isChecked(int datasetRow, int modelColumn) const
{
    return sameCheckValue(cellValue(datasetRow, modelColumn), columnAt(modelColumn).checkedValue);
}

QString DatasetGridModel::groupText(int group) const
{
    const GroupedRows::Group& node = rows_.group(group);
    const int firstRow = rows_.representativeRow(group);
    GroupHeader header;
    header.rowCount = node.rowCount;
    header.level = node.level;
    header.firstRow = firstRow;
    for (int index = 0; index < columns_.size(); ++index) {
        if (fields_[index] >= 0 && columns_[index].fieldName.compare(groupFields_.value(node.level),
                                                                     Qt::CaseInsensitive) == 0) {
            // Points into columns_, so a group text hook may use it only during the call.
            header.column = &columns_[index];
            header.valueText = columns_[index].displayFormat.isEmpty()
                                   ? dataset()->displayTextAt(firstRow, fields_[index])
                                   : formatted(dataset()->valueAt(firstRow, fields_[index]), index,
                                               columns_[index].displayFormat);
            break;
        }
    }
    // No column shows the field: its text comes from the dataset and its caption is the bare field
    // name.
    if (!header.column) {
        if (const db::Field* field = dataset()->findField(groupFields_.value(node.level)))
            header.valueText = dataset()->displayTextAt(firstRow, field->index());
    }
    if (groupText_)
        return groupText_(header);
    const QString caption = header.column ? header.column->caption : groupFields_.value(node.level);
    // A caption "Linha" with the value "A" over 12 rows reads "LINHA: A (12)".
    return QStringLiteral("%1: %2 (%3)").arg(caption.toUpper(), header.valueText).arg(header.rowCount);
}

QString DatasetGridModel::summaryText(const QVariant& figure, int column) const
{
    if (figure.isNull())
        return {};
    const GridColumn& definition = columns_[column];
    // A count is no value of the column: only a summary format of its own applies.
    if (figure.typeId() == QMetaType::Int)
        return definition.summaryFormat.isEmpty() ? QString::number(figure.toInt())
                                                  : db::displayText(figure, db::FieldType::Integer, definition.summaryFormat);
    // First the summary's format, then the column's, then the field's own.
    QString format = definition.summaryFormat.isEmpty() ? definition.displayFormat : definition.summaryFormat;
    if (format.isEmpty())
        format = dataset()->field(fieldOf(column)).displayFormat();
    return db::displayText(figure, db::FieldType::Numeric, format);
}

QString DatasetGridModel::footerText(int modelColumn) const
{
    const int column = visible_[modelColumn];
    return summaryText(summaries_.total(column), column);
}

QString DatasetGridModel::groupFooterText(int group, int modelColumn) const
{
    const int column = visible_[modelColumn];
    return summaryText(summaries_.ofGroup(group, column), column);
}

Qt::Alignment DatasetGridModel::alignmentOf(int column) const
{
    const GridColumn& definition = columns_[column];
    // A column's own alignment wins, then check boxes centre, then numbers go right; vertical
    // centring is added to a configured alignment too.
    if (definition.alignment)
        return definition.alignment | Qt::AlignVCenter;
    if (definition.editor == GridEditorKind::CheckBox)
        return Qt::AlignCenter;
    if (fields_[column] >= 0 && isNumeric(dataset()->field(fields_[column]).type()))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant DatasetGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node node = nodeOf(index);
    // Answered for every kind of row, so it comes before the split by kind.
    if (role == RowKindRole)
        return int(node.kind);
    const int column = visible_[index.column()];
    switch (node.kind) {
    case RowKind::Group:
        // The title is given for the first column only; the other cells of a group row have no
        // text.
        if (role == Qt::DisplayRole && index.column() == 0)
            return groupText(node.group);
        if (role == GroupLevelRole)
            return rows_.group(node.group).level;
        if (role == Qt::FontRole) {
            QFont bold = gridStyle::font();
            bold.setBold(true);
            return bold;
        }
        return {};
    case RowKind::GroupFooter:
        if (role == Qt::DisplayRole)
            return groupFooterText(node.group, index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignmentOf(column));
        if (role == Qt::BackgroundRole)
            return gridStyle::footer();
        return {};
    case RowKind::Data:
        break;
    }
    const GridColumn& definition = columns_[column];
    switch (role) {
    case Qt::DisplayRole:
        // A check box cell has no text; its state goes out under CheckedRole.
        return definition.editor == GridEditorKind::CheckBox ? QVariant() : QVariant(cellText(node.row, index.column()));
    case Qt::EditRole:
        return cellValue(node.row, index.column());
    case CheckedRole:
        return definition.editor == GridEditorKind::CheckBox ? QVariant(isChecked(node.row, index.column()))
                                                             : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(column));
    case Qt::ForegroundRole:
        if (textColour_) {
            const QColor colour = textColour_(node.row, definition);
            if (colour.isValid())
                return colour;
        }
        return {};
    case Qt::BackgroundRole:
        if (background_) {
            const QColor colour = background_(node.row, definition);
            if (colour.isValid())
                return colour;
        }
        return {};
    default:
        return {};
    }
}

QVariant DatasetGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    // The whole title also as a tip, for a column the user narrowed.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return columnAt(section).caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

bool DatasetGridModel::isCellEditable(const QModelIndex& index) const
{
    const Node node = nodeOf(index);
    if (node.kind != RowKind::Data)
        return false;
    const GridColumn& column = columnAt(index.column());
    if (column.editor == GridEditorKind::None || column.readOnly || fields_[visible_[index.column()]] < 0)
        return false;
    // The hook comes last, so it is asked only about data cells that could otherwise be edited;
    // without one they all can.
    return !editable_ || editable_(node.row, column);
}

Qt::ItemFlags DatasetGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without ItemNeverHasChildren the view would remember every leaf as expanded.
    const RowKind kind = nodeOf(index).kind;
    if (kind == RowKind::Group)
        return Qt::ItemIsEnabled;
    if (kind == RowKind::GroupFooter)
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A check box changes through toggleCheck(), so it is not marked editable and the view opens
    // no editor on it.
    if (columnAt(index.column()).editor != GridEditorKind::CheckBox && isCellEditable(index))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// ---- editing

namespace {

// A refused post would leave the row in edit, and every later move or reload
// would post it again and be refused again.
void postOrCancel(db::Dataset& rows)
{
    try {
        rows.post();
    } catch (...) {
        rows.cancel();
        throw;
    }
}

} // namespace

void DatasetGridModel::moveDatasetTo(int row) const
{
    db::Dataset& rows = *dataset();
    // Rows count from 0 here and from 1 in the dataset: row 4 is recNo() 5. A move can post a
    // pending edit and throw, so none is made when the row is current already.
    if (rows.recNo() != row + 1)
        rows.setRecNo(row + 1);
}

void DatasetGridModel::setCellValue(const QModelIndex& index, const QVariant& value)
{
    // Row and column are taken from the index before the move, which may post a pending edit and
    // rebuild the model under it.
    const int row = datasetRow(index);
    if (row < 0 || !isCellEditable(index))
        return;
    const int column = visible_[index.column()];
    // Runs before the dataset is touched, so a validator that throws leaves the current row and
    // its values as they were.
    if (columns_[column].validateValue)
        columns_[column].validateValue(value);
    db::Dataset& rows = *dataset();
    moveDatasetTo(row);
    rows.edit();
    rows.field(fields_[column]).setValue(value);
    // Otherwise the row stays in edit and the value waits for a later post.
    if (columns_[column].postOnEdit)
        postOrCancel(rows);
}

bool DatasetGridModel::toggleCheck(const QModelIndex& index)
{
    const int row = datasetRow(index);
    if (row < 0 || !isCellEditable(index))
        return false;
    const int column = visible_[index.column()];
    const GridColumn& definition = columns_[column];
    db::Dataset& rows = *dataset();
    moveDatasetTo(row);
    // Read after the move and before edit(), to know whether this call opened the edit or joined
    // one already pending.
    const bool wasBrowsing = rows.state() == db::DatasetState::Browse;
    rows.edit();
    db::Field& field = rows.field(fields_[column]);
    // Null or any value other than the checked one counts as unchecked: with 1 and 0 configured,
    // null becomes 1.
    CheckChange change{row, definition.fieldName, field.value(),
                       sameCheckValue(field.value(), definition.checkedValue) ? definition.uncheckedValue
                                                                             : definition.checkedValue};
    // Set before the hook runs, so a hook that reads the field finds the new value.
    field.setValue(change.newValue);
    auto revert = [&] {
        // Puts the old value back and cancels only an edit opened here; an earlier pending edit
        // keeps its other changes.
        field.setValue(change.oldValue);
        if (wasBrowsing)
            rows.cancel();
    };
    bool accepted = true;
    try {
        accepted = !checkChange_ || checkChange_(change);
    } catch (...) {
        revert();
        throw;
    }
    if (!accepted) {
        revert();
        return false;
    }
    // Posts whatever postOnEdit says, along with other pending changes of the row.
    postOrCancel(rows);
    return true;
}

} // namespace pcp::framework
