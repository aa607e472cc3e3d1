#pragma once

#include "DBEdit.h"

namespace pcp::framework {

// An edit of a number, right-aligned, shown out of focus with its own display
// format (",0.000": pt-BR separators) or else the field's.
class DBNumericEdit : public DBEdit {
    Q_OBJECT

public:
    explicit DBNumericEdit(QWidget* parent = nullptr);

    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);

protected:
    QString displayTextOf(const db::Field& field) const override;

private:
    QString displayFormat_;
};

} // namespace pcp::framework
