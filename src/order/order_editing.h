#pragma once

#include <QStringList>

namespace pcp::order {

// What of an order may still be changed, from its situation, its release and
// its operation. The screen applies it to the controls it has; the child
// grids' buttons follow the flags of their group.
struct OrderEditing {
    // Header panel, "&Novo", "&Grava", the shift check boxes and columns.
    bool header = false;
    bool itemAdd = false;
    bool itemTare = false;
    bool itemDelete = false;
    bool labelPrint = false;
    bool rawMaterialAdd = false;
    bool rawMaterialModify = false;
    bool rawMaterialDelete = false;
    // Inputs, manual raw material, remittances and returns, leftovers, the
    // mix of cuts and in-place editing of the item, input and closing grids.
    bool children = false;
    bool manualClosing = false;
    // A cancelled order that was never released: pause and end are off
    // whatever the situation would allow.
    bool pauseAndEndOff = false;
    // The reprocess justification.
    bool justificationVisible = false;
    bool justificationEnabled = false;

    bool operator==(const OrderEditing&) const = default;
};

// The rule by situation ('A', 'P', 'C', 'W', 'X', ...) and release flag.
OrderEditing situationEditing(const QString& situacao, int liberado);

// The reprocess rule on top of it: with the approval workflow a reprocess
// order that is active, ended or paused keeps its items and raw material
// as they are and its justification read-only. It never allows more than the
// situation rule did.
void applyReprocessRule(OrderEditing& editing, const QString& operacao, const QString& situacao, bool workflow);

// Lines fed by mixes of cuts take their items and raw material from the mixes.
void applyCutMixRule(OrderEditing& editing);

// Pause and end buttons: only while the order is being edited; 'A' both,
// 'P' pause, 'C' end (reactivation).
struct PauseAndEnd {
    bool pause = false;
    bool end = false;
};
PauseAndEnd pauseAndEndButtons(const QString& situacao, bool editingRow);

// "TURNO1".."TURNO4" in any letter case: the shift columns of an order, its
// items and its raw material.
bool isShiftColumn(const QString& fieldName);
// Those four, in order.
const QStringList& shiftColumnNames();

} // namespace pcp::order
