#pragma once

#include <QStringList>

namespace pcp::db {
class Session;
}

namespace pcp::module {

// The host writes its connection parameters into the session table, each
// name prefixed with this marker, before it binds the module.
inline constexpr const char* sessionParameterMarker = "*BDE*";

// Reads this session's parameter rows (only names that begin with the
// marker, in n_value order) as "NAME=VALUE" lines with every marker removed
// from the name, then deletes those rows. Named after the routine the
// binding step calls.
QStringList LeParametrosSessao(db::Session& session);

// The value of a "NAME=VALUE" line, names compared case-insensitively; an
// empty string when absent.
QString parameterValue(const QStringList& parameters, const QString& name);

// The translation language chosen by the "LANGUAGE" parameter: 1 Portuguese,
// 2 Spanish, 3 English; anything missing, not a number or out of range is 1.
int languageFromParameters(const QStringList& parameters);

} // namespace pcp::module
