/*
 * Reads the two candidate names in one function and leaves the choice to a pure one.
 */
#include "workstation_name.h"

#include <QSysInfo>

namespace pcp::module {

QString workstationName(const QString& clientName, const QString& computerName)
{
    const QString client = clientName.trimmed();
    const bool usable = client.size() >= 4 && client != QStringLiteral("Console")
                        && client != QStringLiteral("MS Sans Serif") && !client.contains(u'?')
                        && !client.contains(QChar(0x00FF));
    // Only the fallback is cut: a 20-character client name stays whole, a 20-character computer
    // name loses 5.
    return (usable ? client : computerName.left(15)).toUpper();
}

QString NomeEstacao()
{
    return workstationName(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

} // namespace pcp::module
