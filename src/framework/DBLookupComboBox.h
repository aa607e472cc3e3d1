#pragma once

#include "data_aware_control.h"

#include <QComboBox>
#include <QPointer>

namespace pcp::framework {

// A key chosen by its text from the rows of a list dataset (key field, list
// field), optionally after a first row "<Todos>" with a key of its own. Bound
// to a field, the chosen key is stored in it; unbound, the control keeps the
// key itself (keyValue). Either way the list dataset moves to the chosen row,
// so its other columns describe the choice.
class DBLookupComboBox : public QComboBox, public DataAwareControl {
    Q_OBJECT

public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    db::DataSource* listSource() const { return listSource_; }
    void setListSource(db::DataSource* source);
    QString keyField() const { return keyField_; }
    void setKeyField(const QString& name);
    QString listField() const { return listField_; }
    void setListField(const QString& name);

    // Adds the "<Todos>" row, standing for `key`.
    void setAllRow(const QVariant& key);
    bool hasAllRow() const { return hasAllRow_; }

    // The chosen key: the field's value when bound.
    QVariant keyValue() const;
    // Shows the row of `key` and moves the list dataset to it (writes no field).
    void setKeyValue(const QVariant& key);

    // Unbound, only the read-only flag stops the user.
    bool canModify() const override;

protected:
    void showValue() override;
    void changeEvent(QEvent* event) override;

private:
    bool bound() const { return !dataField().isEmpty(); }
    void fillItems();
    void userChose(int index);
    void locateInList(const QVariant& key);

    QPointer<db::DataSource> listSource_;
    QString keyField_;
    QString listField_;
    bool hasAllRow_ = false;
    QVariant allRowKey_;
    QVariant unboundKey_;
};

} // namespace pcp::framework
