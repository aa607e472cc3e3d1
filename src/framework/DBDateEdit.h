#pragma once

#include "DBEdit.h"

namespace pcp::framework {

// An edit of the date of a date or date-time field, typed in "dd/MM/yyyy"
// over a mask; clearing it stores NULL. A date-time field gets midnight.
class DBDateEdit : public DBEdit {
    Q_OBJECT

public:
    explicit DBDateEdit(QWidget* parent = nullptr);

protected:
    QString displayTextOf(const db::Field& field) const override;
    QString editTextOf(const db::Field& field) const override;
    std::optional<QVariant> valueOfText(const QString& text, const db::Field& field) const override;
};

} // namespace pcp::framework
