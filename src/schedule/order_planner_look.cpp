/*
 * Turns an order's state into planner colours and supplies the legends that explain them. Both
 * draw on the orderColours constants, so a changed colour reaches planner and legends together,
 * while a changed rule in applyOrderPlannerLook needs a matching legend entry by hand. The legend
 * texts are only marked for translation here.
 */
#include "order_planner_look.h"

#include <QCoreApplication>

namespace pcp::schedule {
namespace {

// The legends' meanings, in the schedule's translation context.
const char* const MotherMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "OP Mãe");
const char* const NotReleasedMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Não liberada");
const char* const ReleasedMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Liberada");
const char* const ProcessedMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Necessidades processadas");
const char* const ActiveMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Ativa");
const char* const ConcludedMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Concluída");
const char* const PausedMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Pausada");
const char* const OtherSituationMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Pausada, aguardando aprovação ou cancelada");
const char* const ClosedMeaning = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Fechada");

} // namespace

// Colours that no branch sets keep the caller's value: the background of mother and unreleased
// orders, and the font of an open order whose situation is not 'A', 'C' or 'P'. A reused look
// would therefore carry over old colours.
void applyOrderPlannerLook(const OrderPlannerState& state, framework::PlannerItemLook& look)
{
    look.pointSize = 7;
    look.bold = true;
    // Being a mother order outranks every other state, and being unreleased outranks processing,
    // closing and situation.
    if (state.mother) {
        look.fontColor = orderColours::mother;
        return;
    }
    if (!state.released) {
        look.fontColor = orderColours::notReleased;
        return;
    }
    if (state.processed) {
        look.background = orderColours::processed;
        look.bold = false;
    } else {
        look.background = orderColours::released;
    }
    // Closing outranks the situation: a closed order with situation 'C' is green, not black.
    if (state.closed)
        look.fontColor = orderColours::closed;
    else if (state.situacao == QLatin1String("A"))
        look.fontColor = orderColours::active;
    else if (state.situacao == QLatin1String("C"))
        look.fontColor = orderColours::concluded;
    else if (state.situacao == QLatin1String("P"))
        look.fontColor = orderColours::paused;
}

QList<framework::LegendEntry> plannerLegend()
{
    // Entries give background, font and meaning. The situations are shown on the released yellow,
    // though processed orders carry them on green.
    return {{{}, orderColours::mother, MotherMeaning},
            {{}, orderColours::notReleased, NotReleasedMeaning},
            {orderColours::released, {}, ReleasedMeaning},
            {orderColours::processed, {}, ProcessedMeaning},
            {orderColours::released, orderColours::active, ActiveMeaning},
            {orderColours::released, orderColours::paused, PausedMeaning},
            {orderColours::released, orderColours::closed, ClosedMeaning}};
}

QList<framework::LegendEntry> scheduledListLegend()
{
    return {{{}, orderColours::mother, MotherMeaning}, {{}, orderColours::notReleased, NotReleasedMeaning}};
}

QList<framework::LegendEntry> unscheduledListLegend()
{
    // Red covers here the remaining situations too, not just the paused one.
    return {{{}, orderColours::active, ActiveMeaning},
            {{}, orderColours::concluded, ConcludedMeaning},
            {{}, orderColours::paused, OtherSituationMeaning}};
}

} // namespace pcp::schedule
