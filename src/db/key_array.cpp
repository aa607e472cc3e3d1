/*
 * Joins the keys in list order, duplicates kept; an empty list gives "{}", an empty array.
 */
#include "key_array.h"

#include <QStringList>

namespace pcp::db {

QString keyArray(const QList<qint64>& keys)
{
    QStringList items;
    for (const qint64 key : keys)
        items << QString::number(key);
    return QStringLiteral("{%1}").arg(items.join(QLatin1Char(',')));
}

} // namespace pcp::db
