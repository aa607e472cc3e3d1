#pragma once

#include "session.h"

#include <QString>

namespace pcp::db {

// The next value of the named sequence ("VALTO_PCP.SQ_TABELA_PCP"). The name
// is bound, never pasted into the statement; any failure raises
// "Sequence <name> não existe!".
qint64 ProximoSequencial(Session& session, const QString& sequenceName);

} // namespace pcp::db
