#pragma once

#include "data_aware_control.h"

#include <QCheckBox>

namespace pcp::framework {

// A yes/no field: checked while the field holds the checked value ("1" unless
// set), unchecked for anything else, null included; ticking stores the value.
class DBCheckBox : public QCheckBox, public DataAwareControl {
    Q_OBJECT

public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(const QString& caption, QWidget* parent = nullptr);

    QString valueChecked() const { return valueChecked_; }
    QString valueUnchecked() const { return valueUnchecked_; }
    void setValues(const QString& checked, const QString& unchecked);

protected:
    void showValue() override;

private:
    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
};

} // namespace pcp::framework
