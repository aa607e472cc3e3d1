#pragma once

#include <QString>
#include <optional>

namespace pcp::db {

// Values typed by the user, read in the plant's notation and rewritten in the
// server's own, so that a statement casting them never depends on the
// session's locale or date style. Nothing that fails to read is passed on.

// "1.234,5", "1234,5", "1.234.567" and "1234.5" (a lone dot is a decimal
// point) with an optional sign; returns the plain decimal form ("1234.5").
std::optional<QString> numberFromUserText(const QString& text);

// "dd/mm/yyyy", optionally followed by "hh:mm" or "hh:mm:ss"; returns
// "yyyy-MM-dd hh:mm:ss".
std::optional<QString> timestampFromUserText(const QString& text);

} // namespace pcp::db
