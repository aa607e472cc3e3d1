#pragma once

#include <QString>
#include <QVariant>

namespace pcp::db {
class Session;
}

namespace pcp::order {

// Why `material` cannot be an input: it does not exist, is blocked or has no
// unit. The message to show; empty when it can.
QString materialRefusal(db::Session& session, const QVariant& material);

} // namespace pcp::order
