/*
 * Gives the close buttons their translated texts, where the ampersand marks the shortcut letter.
 */
#include "closing_step.h"

#include <QCoreApplication>

namespace pcp::order {

QString closingCaption(ClosingStep step)
{
    switch (step) {
    case ClosingStep::Fechar:
        return QCoreApplication::translate("pcp::order::ClosingStep", "&Fechar");
    case ClosingStep::FecharParcial:
        return QCoreApplication::translate("pcp::order::ClosingStep", "&Fechar Parcial");
    case ClosingStep::Reabrir:
        return QCoreApplication::translate("pcp::order::ClosingStep", "&Reabrir");
    case ClosingStep::ReabrirParcial:
        return QCoreApplication::translate("pcp::order::ClosingStep", "&Reabrir Parcial");
    }
    // The switch has no default, so compilers can warn about an enumerator without a caption; a
    // value outside the enumeration gets a null string.
    return {};
}

QString closingHint()
{
    return QCoreApplication::translate("pcp::order::ClosingStep", "Fechar Ordem de Produção");
}

} // namespace pcp::order
