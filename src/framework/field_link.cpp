/*
 * Funnels a data source's signals into one callback and carries the user's changes back to the
 * current row. notify() is the one way to the callback, and writing_ closes it during write(), so
 * a control is not refreshed by its own change. The field is looked up by name on each use, so no
 * field pointer outlives a reopening of the dataset.
 */
#include "field_link.h"

#include "module/handler_guard.h"

namespace pcp::framework {

FieldLink::FieldLink(std::function<void()> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed))
{
}

void FieldLink::setDataSource(db::DataSource* source)
{
    if (source_ == source)
        return;
    // Without this the former source would go on refreshing the control.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::DataSource::stateChanged, this, &FieldLink::notify);
        connect(source_, &db::DataSource::dataChanged, this, &FieldLink::notify);
        connect(source_, &db::DataSource::currentRowChanged, this, &FieldLink::notify);
        connect(source_, &db::DataSource::fieldChanged, this, [this](int index) {
            const db::Field* own = field();
            if (own && own->index() == index)
                notify();
        });
    }
    notify();
}

void FieldLink::setFieldName(const QString& name)
{
    fieldName_ = name;
    notify();
}

db::Dataset* FieldLink::dataset() const
{
    return source_ ? source_->dataset() : nullptr;
}

db::Field* FieldLink::field() const
{
    db::Dataset* data = dataset();
    if (!data || !data->isActive() || fieldName_.isEmpty())
        return nullptr;
    return data->findField(fieldName_);
}

QVariant FieldLink::value() const
{
    const db::Field* own = field();
    // With no current row (recNo() of 0) the result is an invalid QVariant, not a stale value.
    return own && dataset()->recNo() > 0 ? own->value() : QVariant();
}

bool FieldLink::canModify() const
{
    const db::Field* own = field();
    if (!own || own->kind() == db::FieldKind::Calculated)
        return false;
    const db::Dataset& data = *dataset();
    return data.state() != db::DatasetState::Browse || !data.isEmpty();
}

bool FieldLink::write(const std::optional<QVariant>& value)
{
    bool written = false;
    if (canModify()) {
        writing_ = true;
        module::runGuarded([&] {
            db::Dataset& data = *dataset();
            if (data.state() == db::DatasetState::Browse)
                data.edit();
            if (value)
                field()->setValue(*value);
            // Reached only when neither edit() nor setValue() threw, so a refusal leaves it false.
            written = true;
        });
        writing_ = false;
    }
    // Must come after writing_ is cleared, or notify() would do nothing and the refused input
    // would stay on show.
    if (!written)
        notify();
    return written;
}

void FieldLink::notify()
{
    if (!writing_ && changed_)
        changed_();
}

} // namespace pcp::framework
