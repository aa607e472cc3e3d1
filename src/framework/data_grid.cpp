/*
 * Assembles a grid widget from a tree model over a dataset, a view, a banded header, a group-by
 * box and a footer, and keeps them in step. Column, grouping and hook setters pass straight to the
 * model; when its rows are reset it emits regrouped, and afterRegroup() lays out widths, expands
 * the groups and finds the current row again. The current row travels both ways: showDatasetRow()
 * moves the view after the dataset, followView() the dataset after the view. The flag syncing_
 * marks changes the grid makes itself, so that the handlers of the view's and header's signals
 * leave them alone.
 */
#include "data_grid.h"

#include "banded_header_view.h"
#include "grid_cell_delegate.h"
#include "grid_export.h"
#include "grid_footer.h"
#include "grid_selection.h"
#include "grid_tree_view.h"
#include "group_by_box.h"

#include "db/data_source.h"
#include "module/TDataModule_Library.h"
#include "module/grid_localizer.h"
#include "module/handler_guard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace pcp::framework {
namespace {

const char* const context = "pcp::framework::DataGrid";
const char* const groupByBoxHint = QT_TRANSLATE_NOOP("pcp::framework::DataGrid",
                                                     "Arraste aqui o título de uma coluna para agrupar");
const char* const noData = QT_TRANSLATE_NOOP("pcp::framework::DataGrid", "<Nenhum dado para exibir>");
const char* const exportItem = QT_TRANSLATE_NOOP("pcp::framework::DataGrid", "Exportar para planilha (.xlsx, .xls)...");

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent)
    , model_(new DatasetGridModel(this))
    , view_(new GridTreeView(*model_, this))
    , header_(new BandedHeaderView([this](const QString& field) { return model_->modelColumnOf(field); }, view_))
    , groupByBox_(new GroupByBox(this))
    , footer_(nullptr)
    , selection_(nullptr)
{
    view_->setHeader(header_);
    // Taking the header over resets its clickable flag; titles order the list.
    header_->setSectionsClickable(true);
    header_->setStretchLastSection(true);
    view_->setItemDelegate(new GridCellDelegate(*model_, view_));
    // Footer and selection wait until here because they need the header in place and the view's
    // selection model. Giving the view another model later would bring a new selection model and
    // leave selection_ and the currentChanged connection on the old one.
    footer_ = new GridFooter(*model_, *header_, this);
    selection_ = new GridSelection(*model_, *view_->selectionModel(), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(groupByBox_);
    layout->addWidget(view_, 1);
    layout->addWidget(footer_);
    groupByBox_->hide();
    footer_->hide();

    connect(model_, &DatasetGridModel::regrouped, this, &DataGrid::afterRegroup);
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { followView(current); });
    connect(header_, &QHeaderView::sectionClicked, this, &DataGrid::onTitleClicked);
    // Widths are stored without the group indentation: with 40 pixels of it, dragging the first
    // column to 190 stores 150. The grid's own resizes, made under syncing_, are not stored.
    connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (!syncing_ && section < model_->columnCount())
            model_->setColumnWidth(section, section == 0 ? width - groupIndent() : width);
    });
    connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // Group titles and group footers give -1 and raise no signal.
        const int row = model_->datasetRow(index);
        if (row >= 0)
            emit rowDoubleClicked(row);
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
    // The plant's grid translations apply to every grid of the module.
    if (const module::TDataModule_Library* dataModule = module::loadedDataModule())
        localizer_ = &dataModule->cxLocalizer();
    retranslate();
}

DataGrid::~DataGrid() = default;

void DataGrid::setDataSource(db::DataSource* source)
{
    // Without this the old source would go on moving the current row of a grid that now shows
    // another.
    if (model_->dataSource())
        disconnect(model_->dataSource(), nullptr, this, nullptr);
    model_->setDataSource(source);
    if (source)
        connect(source, &db::DataSource::currentRowChanged, this, &DataGrid::showDatasetRow);
}

void DataGrid::setColumns(const QList<GridColumn>& columns)
{
    model_->setColumns(columns);
}

void DataGrid::setColumnVisible(const QString& fieldName, bool visible)
{
    model_->setColumnVisible(fieldName, visible);
}

QList<GridColumn> DataGrid::visibleColumns() const
{
    return model_->visibleColumns();
}

void DataGrid::setBands(const QList<GridBand>& bands)
{
    header_->setBands(bands);
}

void DataGrid::setBandVisible(const QString& caption, bool visible)
{
    header_->setBandVisible(caption, visible);
}

void DataGrid::setGroupColumns(const QStringList& fieldNames)
{
    model_->setGroupFields(fieldNames);
}

QStringList DataGrid::groupColumns() const
{
    return model_->groupFields();
}

void DataGrid::expandAll()
{
    view_->expandAll();
}

void DataGrid::setGroupByBoxVisible(bool visible)
{
    groupByBox_->setVisible(visible);
}

void DataGrid::setFooterVisible(bool visible)
{
    footer_->setVisible(visible);
    placeFooter();
}

void DataGrid::setGroupFootersVisible(bool visible)
{
    model_->setGroupFootersVisible(visible);
}

void DataGrid::setEditableHook(DatasetGridModel::EditableHook hook)
{
    model_->setEditableHook(std::move(hook));
}

void DataGrid::setTextColourHook(DatasetGridModel::ColourHook hook)
{
    model_->setTextColourHook(std::move(hook));
}

void DataGrid::setBackgroundHook(DatasetGridModel::ColourHook hook)
{
    model_->setBackgroundHook(std::move(hook));
}

void DataGrid::setGroupTextHook(DatasetGridModel::GroupTextHook hook)
{
    model_->setGroupTextHook(std::move(hook));
}

void DataGrid::setCheckChangeHook(DatasetGridModel::CheckChangeHook hook)
{
    model_->setCheckChangeHook(std::move(hook));
}

void DataGrid::setSortIndicator(const QString& fieldName, Qt::SortOrder order)
{
    // The name is kept rather than the section, since a section's number shifts when columns are
    // hidden; applyColumnLayout() looks it up again. An empty name hides the arrow.
    sortField_ = fieldName;
    sortOrder_ = order;
    header_->setSortIndicatorShown(!fieldName.isEmpty());
    header_->setSortIndicator(model_->modelColumnOf(fieldName), order);
}

std::vector<int> DataGrid::rowsInDisplayOrder() const
{
    return model_->groupedRows().displayOrder();
}

void DataGrid::setLocalizer(const module::GridLocalizer* localizer)
{
    // Not owned, and read again on each language change, so it must live as long as it is set.
    localizer_ = localizer;
    retranslate();
}

void DataGrid::retranslate()
{
    auto text = [this](const char* id, const char* builtIn) {
        const QString translated = QCoreApplication::translate(context, builtIn);
        return localizer_ ? localizer_->text(QLatin1String(id), translated) : translated;
    };
    groupByBox_->setHint(text("GroupByBox", groupByBoxHint));
    view_->setEmptyText(text("NoDataToDisplay", noData));
}

void DataGrid::addExportItem(QMenu& menu) const
{
    QAction* item = menu.addAction(QCoreApplication::translate(context, exportItem));
    item->setObjectName(QStringLiteral("ExportarPlanilha"));
    // The grid is the connection's context, so an item in a menu that outlives the grid does
    // nothing once the grid is gone.
    connect(item, &QAction::triggered, this, [this] { module::runGuarded([this] { exportGridToExcel(*this); }); });
}

void DataGrid::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    addExportItem(menu);
    menu.exec(event->globalPos());
}

void DataGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// ---- after every rebuild from scratch

void DataGrid::applyColumnLayout()
{
    // Keeps the sectionResized handler from writing these widths, raised to fit the titles, back
    // over the configured ones.
    syncing_ = true;
    // With a width of 60, a title needing 85 and an indentation of 40, the first section gets 125;
    // later ones get no indentation.
    for (int section = 0; section < model_->columnCount(); ++section)
        header_->resizeSection(section, std::max(model_->columnAt(section).width,
                                                 header_->titleWidth(model_->columnAt(section).caption))
                                            + (section == 0 ? groupIndent() : 0));
    syncing_ = false;
    if (!sortField_.isEmpty())
        header_->setSortIndicator(model_->modelColumnOf(sortField_), sortOrder_);
    QStringList captions;
    for (const QString& field : model_->groupFields()) {
        // All columns are searched, hidden ones too; a field without a column shows its own name.
        QString caption = field;
        for (const GridColumn& column : model_->columns()) {
            if (column.fieldName.compare(field, Qt::CaseInsensitive) == 0)
                caption = column.caption;
        }
        captions.append(caption);
    }
    groupByBox_->setCaptions(captions);
}

// The first column also holds the indentation of the data rows under their groups.
int DataGrid::groupIndent() const
{
    // An indentation of 20 with two group levels gives 40, and an ungrouped grid gives 0.
    return view_->indentation() * model_->groupedRows().levels();
}

void DataGrid::afterRegroup()
{
    applyColumnLayout();
    // A reset clears the view's expansion and current index, so the groups are opened again before
    // the current row is looked up.
    view_->expandAll();
    showDatasetRow();
    placeFooter();
}

void DataGrid::placeFooter()
{
    // Turns the viewport's left edge from the view's coordinates into the grid's, then into the
    // footer's own.
    footer_->setHeaderOffset(view_->viewport()->geometry().left() + view_->geometry().left()
                             - footer_->geometry().left());
}

// ---- current row, both ways

void DataGrid::showDatasetRow()
{
    const db::Dataset* rows = model_->dataset();
    // recNo() counts from 1, and 0 means no current row.
    if (!rows || rows->recNo() == 0)
        return;
    // The view keeps its column; without a current index column() is -1, which becomes 0.
    const QModelIndex index = model_->indexOfRow(rows->recNo() - 1, std::max(view_->currentIndex().column(), 0));
    if (!index.isValid() || index == view_->currentIndex())
        return;
    // Stops followView() from sending this move back to the dataset.
    syncing_ = true;
    // NoUpdate moves the focused row only and leaves the multi-selection as it is.
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Before the first show the viewport has no size yet and would scroll the groups away.
    if (view_->isVisible())
        view_->scrollTo(index);
    syncing_ = false;
}

void DataGrid::followView(const QModelIndex& current)
{
    db::Dataset* rows = model_->dataset();
    const int row = model_->datasetRow(current);
    // A group row or footer has no dataset row, so the dataset stays put. The last test ends the
    // echo when both already agree.
    if (syncing_ || !rows || !rows->isActive() || row < 0 || rows->recNo() == row + 1)
        return;
    module::runGuarded([&] { rows->setRecNo(row + 1); });
    // A refused move (a pending post failing) leaves the dataset where it was.
    if (rows->recNo() != row + 1)
        showDatasetRow();
}

void DataGrid::onTitleClicked(int section)
{
    if (section < 0 || section >= model_->columnCount())
        return;
    const QString field = model_->columnAt(section).fieldName;
    // Repeated clicks on one title go ascending, descending, ascending; a different title starts
    // ascending again.
    const Qt::SortOrder order = sortField_.compare(field, Qt::CaseInsensitive) == 0 && sortOrder_ == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    setSortIndicator(field, order);
    emit titleClicked(field, order);
}

} // namespace pcp::framework
