#pragma once

#include "data_aware_control.h"

#include <QComboBox>

namespace pcp::framework {

// A text field chosen from a list of items (QComboBox::addItems); an editable
// combo also takes typed text. Every choice or keystroke is stored at once.
class DBComboBox : public QComboBox, public DataAwareControl {
    Q_OBJECT

public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void setEditable(bool editable);

protected:
    void showValue() override;
};

} // namespace pcp::framework
