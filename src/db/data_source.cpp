/*
 * Relays the signals of one dataset at a time to its listeners, so they can stay connected here
 * while the dataset behind is exchanged.
 */
#include "data_source.h"

namespace pcp::db {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(Dataset* dataset, QObject* parent) : QObject(parent)
{
    setDataset(dataset);
}

void DataSource::setDataset(Dataset* dataset)
{
    if (dataset_ == dataset)
        return;
    // Without this the former dataset would go on signalling through this object.
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    if (dataset_) {
        connect(dataset_, &Dataset::stateChanged, this, &DataSource::stateChanged);
        connect(dataset_, &Dataset::dataChanged, this, &DataSource::dataChanged);
        connect(dataset_, &Dataset::fieldChanged, this, &DataSource::fieldChanged);
        connect(dataset_, &Dataset::currentRowChanged, this, &DataSource::currentRowChanged);
    }
    // Sent for a null dataset too, with the state Inactive, so listeners drop what they showed.
    emit stateChanged(state());
    emit dataChanged();
}

DatasetState DataSource::state() const
{
    return dataset_ ? dataset_->state() : DatasetState::Inactive;
}

} // namespace pcp::db
