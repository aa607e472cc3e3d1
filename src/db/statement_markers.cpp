/*
 * Searches backwards by case-sensitive substring, so text around the marker is allowed; an empty
 * list gives -1.
 */
#include "statement_markers.h"

namespace pcp::db {

qsizetype lastMarkerLine(const QStringList& lines, const QString& marker)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].contains(marker))
            return i;
    }
    return -1;
}

} // namespace pcp::db
