#pragma once

#include <QString>

namespace pcp::module {

// The next value of the named sequence on the shared session, read just
// before the insert that uses it; any failure raises
// "Sequence <name> não existe!".
qint64 ProximoSequencial(const QString& sequenceName);

} // namespace pcp::module
