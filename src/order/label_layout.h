#pragma once

#include "label_field_format.h"

#include <QStringList>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pcp::db {
class Result;
class Session;
}

namespace pcp::order {

// A field names a column the layout's data query does not return, or a mask
// that cannot be read.
class LabelLayoutFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An export layout that turns the data of one product into label lines: each
// data row gives one line per record, the record's fields side by side.
struct LabelLayout {
    QString description;
    // Its data query, taking :codigo_produto.
    QString dataQuery;
    struct Field {
        int record = 0; // the record's order
        LabelField field;
    };
    // By record order, then field order.
    std::vector<Field> fields;

    // The company's label layout when it is active; otherwise nullopt and
    // `configuredId` the layout the company names (null when none).
    static std::optional<LabelLayout> ofCompany(db::Session& session, const QVariant& company, QVariant& configuredId);

    // The lines of every row of `rows`, each trimmed; fields of one record
    // (consecutive fields with the same record order) make one line. Without
    // fields every row gives an empty line.
    QStringList lines(const db::Result& rows) const;
};

} // namespace pcp::order
