#pragma once

#include <QVariant>

namespace pcp::module {

// Value lists that statements join to (valto.clausula_in) in place of a long
// IN list. The rows belong to the session that wrote them: a caller fills one
// key's list, joins it as a subquery on that `chave`, then removes it.

// Adds `value` to the list `key`: numbers go to NUMERO, dates and date-times
// to DATA, texts to CARACTER; any other kind of value throws
// std::runtime_error "Tipo de dado inválido!".
void GravaClausulaIn(qint64 key, const QVariant& value);

// Removes every value of the list `key`.
void ApagaClausulaIn(qint64 key);

} // namespace pcp::module
