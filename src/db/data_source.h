#pragma once

#include "dataset.h"

#include <QObject>
#include <QPointer>

namespace pcp::db {

// What bound controls and grids listen to: the state and data changes of one
// dataset. Rebinding to another dataset announces a whole change.
class DataSource : public QObject {
    Q_OBJECT

public:
    explicit DataSource(QObject* parent = nullptr);
    DataSource(Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return dataset_; }
    void setDataset(Dataset* dataset);
    DatasetState state() const;

signals:
    void stateChanged(pcp::db::DatasetState state);
    void dataChanged();
    void fieldChanged(int fieldIndex);
    void currentRowChanged();

private:
    QPointer<Dataset> dataset_;
};

} // namespace pcp::db
