#include "order_planner_look.h"

namespace pcp::schedule {

void applyOrderPlannerLook(const OrderPlannerState& state, framework::PlannerItemLook& look)
{
    look.pointSize = 7;
    look.bold = true;
    if (state.mother) {
        look.fontColor = QColor(0xFF, 0x8F, 0x20);
        return;
    }
    if (!state.released) {
        look.fontColor = QColor(128, 128, 128);
        return;
    }
    if (state.processed) {
        look.background = QColor(0xCF, 0xFB, 0xC8);
        look.bold = false;
    } else {
        look.background = QColor(0xFF, 0xFF, 0x80);
    }
    if (state.closed)
        look.fontColor = QColor(0, 128, 0);
    else if (state.situacao == QLatin1String("A"))
        look.fontColor = QColor(0, 0, 255);
    else if (state.situacao == QLatin1String("C"))
        look.fontColor = QColor(0, 0, 0);
    else if (state.situacao == QLatin1String("P"))
        look.fontColor = QColor(255, 0, 0);
}

} // namespace pcp::schedule
