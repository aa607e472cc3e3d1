#pragma once

#include "framework/colour_legend.h"
#include "framework/planner_item.h"

#include <QColor>
#include <QList>
#include <QString>

namespace pcp::schedule {

// The colours orders are shown in, in the planner and in the lists.
namespace orderColours {
inline const QColor mother{0xFF, 0x8F, 0x20};
inline const QColor notReleased{128, 128, 128};
inline const QColor released{0xFF, 0xFF, 0x80};
inline const QColor processed{0xCF, 0xFB, 0xC8};
inline const QColor closed{0, 128, 0};
inline const QColor active{0, 0, 255};
inline const QColor concluded{0, 0, 0};
inline const QColor paused{255, 0, 0};
} // namespace orderColours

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

// What those colours mean, for the legends of the planner, of the list of
// scheduled orders (mother and unreleased orders) and of the list of
// unscheduled orders (the situation); translated in the schedule's context.
QList<framework::LegendEntry> plannerLegend();
QList<framework::LegendEntry> scheduledListLegend();
QList<framework::LegendEntry> unscheduledListLegend();

} // namespace pcp::schedule
