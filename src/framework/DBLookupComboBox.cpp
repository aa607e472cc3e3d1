/*
 * Shows a field's key as the matching text from a second dataset, the list. fillItems copies the
 * list's rows into items that carry their keys, and showValue selects the item whose key equals
 * the current one. With no field bound, the control keeps the key itself. Choosing an item stores
 * its key and then moves the list's dataset to that row.
 */
#include "DBLookupComboBox.h"

#include "module/handler_guard.h"

#include <QCoreApplication>
#include <QEvent>

namespace pcp::framework {

namespace {

const char* const AllRowText = QT_TRANSLATE_NOOP("pcp::framework::DBLookupComboBox", "<Todos>");

// Keys come as integers from one query and as numerics from another.
bool sameKey(const QVariant& left, const QVariant& right)
{
    // Null matches null alone, never 0 or an empty text.
    if (left.isNull() || right.isNull())
        return left.isNull() && right.isNull();
    bool leftNumber = false;
    bool rightNumber = false;
    const double leftValue = left.toDouble(&leftNumber);
    const double rightValue = right.toDouble(&rightNumber);
    // An integer 7 and a numeric 7.00 are the same key, though their texts differ.
    if (leftNumber && rightNumber)
        return leftValue == rightValue;
    return left.toString() == right.toString();
}

} // namespace

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), DataAwareControl(static_cast<QWidget&>(*this))
{
    // activated fires for the user's choices only, so selecting an item in showValue does not
    // write.
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::userChose);
    refresh();
}

void DBLookupComboBox::setListSource(db::DataSource* source)
{
    // The old source must be cut off, or its changes would go on refilling the items.
    if (listSource_)
        disconnect(listSource_, nullptr, this, nullptr);
    listSource_ = source;
    if (listSource_) {
        connect(listSource_, &db::DataSource::stateChanged, this, &DBLookupComboBox::fillItems);
        connect(listSource_, &db::DataSource::dataChanged, this, &DBLookupComboBox::fillItems);
    }
    fillItems();
}

void DBLookupComboBox::setKeyField(const QString& name)
{
    keyField_ = name;
    fillItems();
}

void DBLookupComboBox::setListField(const QString& name)
{
    listField_ = name;
    fillItems();
}

void DBLookupComboBox::setAllRow(const QVariant& key)
{
    hasAllRow_ = true;
    allRowKey_ = key;
    fillItems();
}

QVariant DBLookupComboBox::keyValue() const
{
    return bound() ? link().value() : unboundKey_;
}

void DBLookupComboBox::setKeyValue(const QVariant& key)
{
    unboundKey_ = key;
    showValue();
    // Called unguarded, so an error from the list reaches whoever set the key.
    locateInList(key);
}

bool DBLookupComboBox::canModify() const
{
    // Without a field, only the control's own read-only flag decides.
    return bound() ? DataAwareControl::canModify() : !isReadOnly();
}

void DBLookupComboBox::showValue()
{
    const QVariant key = keyValue();
    int shown = -1;
    // Stops at the first match, so the all row, at index 0, wins over a list row with the same
    // key. With no match the box goes blank and the key stays as it was.
    for (int index = 0; shown < 0 && index < count(); ++index) {
        if (sameKey(itemData(index), key))
            shown = index;
    }
    setCurrentIndex(shown);
}

void DBLookupComboBox::changeEvent(QEvent* event)
{
    // Changing the text alone leaves the keys, the selection and the list's rows untouched.
    if (event->type() == QEvent::LanguageChange && hasAllRow_ && count() > 0)
        setItemText(0, QCoreApplication::translate("pcp::framework::DBLookupComboBox", AllRowText));
    QComboBox::changeEvent(event);
}

void DBLookupComboBox::fillItems()
{
    // Clearing also loses the selection, which is why showValue runs at the end. The key survives
    // because it is kept outside the items.
    clear();
    if (hasAllRow_)
        addItem(QCoreApplication::translate("pcp::framework::DBLookupComboBox", AllRowText), allRowKey_);
    db::Dataset* list = listSource_ ? listSource_->dataset() : nullptr;
    // A closed list or an unknown field name gives null, leaving at most the all row. This lets
    // the source and the two field names be set in any order.
    db::Field* key = list && list->isActive() ? list->findField(keyField_) : nullptr;
    db::Field* text = list && list->isActive() ? list->findField(listField_) : nullptr;
    if (key && text) {
        for (int row = 0; row < list->recordCount(); ++row)
            addItem(list->displayTextAt(row, text->index()), list->valueAt(row, key->index()));
    }
    showValue();
}

void DBLookupComboBox::userChose(int index)
{
    const QVariant key = itemData(index);
    if (bound()) {
        // If the write fails, the list's dataset stays on its row.
        if (!link().write(key))
            return;
    } else {
        unboundKey_ = key;
    }
    // Guarded because this runs as a Qt slot, which no exception may leave.
    module::runGuarded([&] { locateInList(key); });
}

void DBLookupComboBox::locateInList(const QVariant& key)
{
    db::Dataset* list = listSource_ ? listSource_->dataset() : nullptr;
    // The result is ignored: the all row's key may match no row in the list.
    if (list && list->isActive() && !key.isNull() && list->findField(keyField_))
        list->locate({keyField_}, {key});
}

} // namespace pcp::framework
