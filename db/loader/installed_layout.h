#pragma once

#include <QString>

namespace pcp::dbload {

// The package's files as the launcher and the loader find them: from the
// folder of the running program, the way the package lays them out
// (/usr/bin/pcp-host, /usr/share/pcp-schedule/db,
// /usr/lib/<multiarch>/pcp-schedule/libpcp-schedule.so).
// The build tree repeats that layout, so the same lookup serves both.
QString databaseFilesFolder();
QString moduleFile();

} // namespace pcp::dbload
