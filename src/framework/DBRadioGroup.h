#pragma once

#include "data_aware_control.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace pcp::framework {

// A choice of codes: one radio button per item, laid out in columns; the
// field holds the code of the checked item (its caption when no codes are
// given). A value that is no code leaves every button unchecked.
class DBRadioGroup : public QGroupBox, public DataAwareControl {
    Q_OBJECT

public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    // Rebuilds the buttons.
    void setItems(const QStringList& captions);
    QStringList values() const { return values_; }
    void setValues(const QStringList& codes);
    int columns() const { return columns_; }
    void setColumns(int columns);

    // The checked item, -1 for none.
    int itemIndex() const;
    QRadioButton* button(int index) const;

protected:
    void showValue() override;

private:
    QString code(int index) const;
    void rebuild();

    QStringList items_;
    QStringList values_;
    int columns_ = 1;
    QButtonGroup* group_;
};

} // namespace pcp::framework
