/*
 * Reads planner items from the rows behind a data source and signals when they should be read
 * again. Nothing is cached: setters and data source signals emit itemsChanged(), and each items()
 * call builds a new list. Assigning itemText or fieldsToItem emits nothing by itself.
 */
#include "planner_day_source.h"

#include "db/data_source.h"
#include "db/dataset.h"

namespace pcp::framework {

PlannerDaySource::PlannerDaySource(QObject* parent) : QObject(parent) {}

void PlannerDaySource::setDataSource(db::DataSource* dataSource)
{
    if (dataSource_ == dataSource)
        return;
    // Without this, the old source would go on triggering itemsChanged(). The QPointer is null if
    // that source was already destroyed.
    if (dataSource_)
        disconnect(dataSource_, nullptr, this, nullptr);
    dataSource_ = dataSource;
    // Field changes are not followed: a row being edited keeps its item until
    // the edit is posted. An opening dataset announces its rows before it is
    // active, so its state change is followed as well.
    if (dataSource_) {
        connect(dataSource_, &db::DataSource::dataChanged, this, &PlannerDaySource::itemsChanged);
        connect(dataSource_, &db::DataSource::stateChanged, this, &PlannerDaySource::itemsChanged);
    }
    emit itemsChanged();
}

void PlannerDaySource::setFields(const PlannerFields& fields)
{
    fields_ = fields;
    emit itemsChanged();
}

void PlannerDaySource::setActive(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    emit itemsChanged();
}

db::Dataset* PlannerDaySource::openDataset() const
{
    // Null stands for no source, a source without a dataset, or a closed dataset.
    db::Dataset* dataset = dataSource_ ? dataSource_->dataset() : nullptr;
    return dataset && dataset->isActive() ? dataset : nullptr;
}

std::vector<PlannerItem> PlannerDaySource::items() const
{
    db::Dataset* dataset = active_ ? openDataset() : nullptr;
    if (!dataset)
        return {};
    const int key = dataset->fieldByName(fields_.key).index();
    const int day = dataset->fieldByName(fields_.day).index();
    const int lane = dataset->fieldByName(fields_.lane).index();
    // The -1 is not used as an index, because itemText then supplies every text.
    const int text = itemText ? -1 : dataset->fieldByName(fields_.text).index();
    std::vector<PlannerItem> items;
    items.reserve(size_t(dataset->recordCount()));
    for (int row = 0; row < dataset->recordCount(); ++row) {
        PlannerItem item;
        item.key = dataset->valueAt(row, key);
        item.day = dataset->valueAt(row, day).toDate();
        item.lane = dataset->valueAt(row, lane).toInt();
        item.text = itemText ? itemText(*dataset, row) : dataset->valueAt(row, text).toString();
        item.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // Runs last, so it can override the item's default look.
        if (fieldsToItem)
            fieldsToItem(*dataset, row, item.look);
        items.push_back(std::move(item));
    }
    return items;
}

bool PlannerDaySource::locate(const QVariant& key)
{
    // Does not consult active_, so a row can be located even while items() returns nothing.
    db::Dataset* dataset = openDataset();
    return dataset && dataset->locate({fields_.key}, {key});
}

} // namespace pcp::framework
