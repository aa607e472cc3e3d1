/*
 * Shows a field as a set of radio buttons whose button ids are the item indexes, with code()
 * translating an index to the stored text. A user's click writes that code through link();
 * showValue() goes the other way, and as idClicked answers only to clicks, it writes nothing back.
 */
#include "DBRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace pcp::framework {

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : QGroupBox(parent), DataAwareControl(static_cast<QWidget&>(*this)), group_(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        link().write(QVariant(code(index)));
    });
    refresh();
}

void DBRadioGroup::setItems(const QStringList& captions)
{
    items_ = captions;
    rebuild();
}

void DBRadioGroup::setValues(const QStringList& codes)
{
    values_ = codes;
    // The buttons carry captions, not codes, so checking the matching one again is enough.
    refresh();
}

void DBRadioGroup::setColumns(int columns)
{
    columns_ = std::max(columns, 1);
    rebuild();
}

int DBRadioGroup::itemIndex() const
{
    return group_->checkedId();
}

QRadioButton* DBRadioGroup::button(int index) const
{
    return static_cast<QRadioButton*>(group_->button(index));
}

QString DBRadioGroup::code(int index) const
{
    // An item beyond the codes stands for its caption: with one code and two items, code(1) is the
    // second caption.
    return index < values_.size() ? values_[index] : items_.value(index);
}

void DBRadioGroup::rebuild()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    for (QAbstractButton* old : group_->buttons()) {
        group_->removeButton(old);
        delete old;
    }
    // Filled column by column, as many rows as the widest column needs.
    const int rows = (int(items_.size()) + columns_ - 1) / columns_;
    // Five items in two columns need (5 + 2 - 1) / 2 = 3 rows: items 0 to 2 go in the first
    // column, 3 and 4 in the second.
    for (int index = 0; index < items_.size(); ++index) {
        auto* radio = new QRadioButton(items_[index], this);
        group_->addButton(radio, index);
        grid->addWidget(radio, index % rows, index / rows);
        watch(*radio);
    }
    refresh();
}

void DBRadioGroup::showValue()
{
    const QVariant value = link().value();
    int checked = -1;
    // A null value checks nothing, even if some code is empty. When codes repeat, the last match
    // wins.
    for (int index = 0; !value.isNull() && index < items_.size(); ++index) {
        if (code(index) == value.toString())
            checked = index;
    }
    if (checked >= 0) {
        button(checked)->setChecked(true);
    } else if (QAbstractButton* current = group_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that moment.
        group_->setExclusive(false);
        current->setChecked(false);
        group_->setExclusive(true);
    }
}

} // namespace pcp::framework
