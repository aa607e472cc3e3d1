#pragma once

#include <QString>

namespace pcp::order {

// What a close button does next; its caption is derived from it.
enum class ClosingStep { Fechar, FecharParcial, Reabrir, ReabrirParcial };

// "&Fechar", "&Fechar Parcial", "&Reabrir" or "&Reabrir Parcial" in the
// current language.
QString closingCaption(ClosingStep step);
// The hint of either close button, whatever its step.
QString closingHint();
// The partial steps act like the plain ones.
inline bool closes(ClosingStep step)
{
    return step == ClosingStep::Fechar || step == ClosingStep::FecharParcial;
}

} // namespace pcp::order
