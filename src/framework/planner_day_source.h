#pragma once

#include "planner_item.h"

#include "db/data_source.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace pcp::framework {

// The dataset fields an item is read from.
struct PlannerFields {
    QString key;
    QString day;  // a date or date-time field; the item sits on its day
    QString lane;
    QString text; // several lines; CR LF line breaks are accepted; unused with itemText
};

// Binds a planner to a dataset through a data source: reads the items from
// the rows (without moving the dataset) and announces when they changed.
class PlannerDaySource : public QObject {
    Q_OBJECT

public:
    explicit PlannerDaySource(QObject* parent = nullptr);

    db::DataSource* dataSource() const { return dataSource_; }
    void setDataSource(db::DataSource* dataSource);

    const PlannerFields& fields() const { return fields_; }
    void setFields(const PlannerFields& fields);

    // An inactive source gives no items.
    bool isActive() const { return active_; }
    void setActive(bool active);

    // Per row, the item's text when it is composed (in the active language)
    // rather than read from the text field.
    std::function<QString(db::Dataset& dataset, int row)> itemText;
    // Per row, after the item's defaults are set: its colours and font.
    std::function<void(db::Dataset& dataset, int row, PlannerItemLook& look)> fieldsToItem;

    // The items of an open dataset, in row order; none when closed or inactive.
    std::vector<PlannerItem> items() const;
    // Makes the row of the item the dataset's current row; false when none has the key.
    bool locate(const QVariant& key);

signals:
    void itemsChanged();

private:
    db::Dataset* openDataset() const;

    QPointer<db::DataSource> dataSource_;
    PlannerFields fields_;
    bool active_ = true;
};

} // namespace pcp::framework
