#pragma once

#include <QDateTime>

namespace pcp::module {

// The server's clock, to the second: every default date of the module comes
// from it, never from the workstation.
QDateTime DataHoraServidor();

} // namespace pcp::module
