/*
 * Picks and translates the user's text for a refused statement rewrite: an invalid date has its
 * own text, and other reasons share the general one.
 */
#include "rewrite_refusal_message.h"

#include "db/statement_rewrite_error.h"

#include <QCoreApplication>

namespace pcp::framework {
namespace {

const char* const context = "pcp::framework::RewriteRefusal";
// Only marked for translation here and looked up at each call. The context written in the macro
// must equal `context`, or the translation is not found.
const char* const invalidDate = QT_TRANSLATE_NOOP("pcp::framework::RewriteRefusal",
                                                  "Data Inválida!\nFormato válido : DD/MM/AAAA");
const char* const invalidCriterion = QT_TRANSLATE_NOOP("pcp::framework::RewriteRefusal",
                                                       "Erro no Critério de Seleção!");

} // namespace

QString rewriteRefusalMessage(const db::StatementRewriteError& refusal)
{
    if (refusal.reason() == db::StatementRewriteError::Reason::InvalidDate)
        return QCoreApplication::translate(context, invalidDate);
    return invalidCriterionMessage();
}

QString invalidCriterionMessage()
{
    return QCoreApplication::translate(context, invalidCriterion);
}

} // namespace pcp::framework
