#pragma once

#include "data_aware_control.h"

#include <QPlainTextEdit>

namespace pcp::framework {

// A multi-line text field. Enter breaks the line and Tab leaves the memo;
// every change is stored in the row at once.
class DBMemo : public QPlainTextEdit, public DataAwareControl {
    Q_OBJECT

public:
    explicit DBMemo(QWidget* parent = nullptr);

    using DataAwareControl::isReadOnly;
    using DataAwareControl::setReadOnly;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override;

private:
    bool showing_ = false;
};

} // namespace pcp::framework
