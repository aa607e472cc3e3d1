#pragma once

#include "framework/planner_item.h"

#include <QString>

namespace pcp::schedule {

// What decides how an order looks in the planner.
struct OrderPlannerState {
    bool mother = false;
    bool released = false;
    bool processed = false;
    bool closed = false; // DATA_FECHAMENTO set
    QString situacao;
};

// Mother orders in orange, orders not yet released in grey; released ones on
// yellow until their needs are processed, then on green, the text coloured by
// the situation (green once closed).
void applyOrderPlannerLook(const OrderPlannerState& state, framework::PlannerItemLook& look);

} // namespace pcp::schedule
