#pragma once

#include <QString>

namespace pcp::module {

// The name of the workstation the user sits at, upper-cased: the terminal
// client's name (environment variable "ClientName") when it is a real one,
// otherwise the computer's own name.
QString NomeEstacao();

// The rule behind NomeEstacao: `clientName` trimmed, unless it is empty,
// "Console" or "MS Sans Serif", shorter than 4 characters, or holds "?" or
// "ÿ" (a name the terminal client could not pass on); then the first 15
// characters of `computerName`.
QString workstationName(const QString& clientName, const QString& computerName);

} // namespace pcp::module
