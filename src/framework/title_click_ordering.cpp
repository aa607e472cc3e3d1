#include "title_click_ordering.h"

#include "db/dataset.h"

#include <QApplication>

namespace pcp::framework {

void reopenOrderedByTitle(db::Dataset& dataset, const QString& fieldName, db::WhereMarkerRule rule,
                          db::SortDirection direction)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct RestoreCursor {
        ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restoreCursor;
    // Grids may spell the field in another case than the server's column.
    const db::Field* field = dataset.findField(fieldName);
    dataset.setSql(db::orderByTitle(dataset.sql(), field ? field->name() : fieldName, rule, direction));
    dataset.open();
}

} // namespace pcp::framework
