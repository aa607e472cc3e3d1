#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>

namespace pcp::framework {

// How one item is drawn; the item source's hook changes it per row, and what
// it leaves alone keeps these defaults.
struct PlannerItemLook {
    QColor background = QColor(237, 242, 250);
    QColor fontColor = Qt::black;
    int pointSize = 8;
    bool bold = false;
};

// What the planner keeps of one dataset row: only what it shows.
struct PlannerItem {
    QVariant key;
    QDate day;
    int lane = 0;
    QString text;
    PlannerItemLook look;
};

} // namespace pcp::framework
