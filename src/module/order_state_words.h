#pragma once

#include <QString>

namespace pcp::module {

// The words the database states an order in ("Programada", "Ativa",
// "Desativada", ...) and the schedule's "Possui" (has inputs): the program's
// own words, compared by the rules as they come and shown translated.
inline constexpr const char* orderStateWordsContext = "OrderStateWords";

QString orderStateText(const QString& word);

} // namespace pcp::module
