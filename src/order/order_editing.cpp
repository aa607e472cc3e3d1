/*
 * Works out from plain values which parts of an order may still be changed, without touching a
 * control or the database. situationEditing comes first, because it starts a fresh OrderEditing;
 * the reprocess and cut-mix rules then alter that object, turning item and raw-material flags off
 * but never on. The pause and end buttons are computed apart and do not look at pauseAndEndOff, so
 * the caller combines the two.
 */
#include "order_editing.h"

namespace pcp::order {

OrderEditing situationEditing(const QString& situacao, int liberado)
{
    // An order in 'A' with liberado 1 is not open, yet its manual closing stays allowed. 'X' with
    // liberado 0 leaves only pauseAndEndOff set.
    const bool open = situacao != QLatin1String("C") && liberado != 1 && situacao != QLatin1String("X");
    OrderEditing editing;
    editing.header = open;
    editing.itemAdd = editing.itemTare = editing.itemDelete = editing.labelPrint = open;
    editing.rawMaterialAdd = editing.rawMaterialModify = editing.rawMaterialDelete = open;
    editing.children = open;
    editing.manualClosing = situacao != QLatin1String("X") && situacao != QLatin1String("C");
    editing.pauseAndEndOff = situacao == QLatin1String("X") && liberado != 1;
    return editing;
}

void applyReprocessRule(OrderEditing& editing, const QString& operacao, const QString& situacao, bool workflow)
{
    editing.justificationVisible = operacao == QLatin1String("R");
    if (editing.justificationVisible) {
        // With the workflow, a reprocess order in 'W' is not frozen and its justification can be
        // edited; in 'A' it is read-only.
        const bool frozen = workflow
                            && (situacao == QLatin1String("A") || situacao == QLatin1String("C")
                                || situacao == QLatin1String("P"));
        editing.justificationEnabled = !frozen;
        if (frozen)
            editing.itemAdd = editing.itemTare = editing.itemDelete = editing.rawMaterialAdd =
                editing.rawMaterialDelete = false;
    }
    if (situacao == QLatin1String("C"))
        editing.rawMaterialAdd = editing.rawMaterialModify = editing.rawMaterialDelete = false;
}

void applyCutMixRule(OrderEditing& editing)
{
    editing.itemAdd = editing.itemDelete = editing.rawMaterialAdd = editing.rawMaterialDelete = false;
}

PauseAndEnd pauseAndEndButtons(const QString& situacao, bool editingRow)
{
    if (!editingRow)
        return {};
    if (situacao == QLatin1String("A"))
        return {true, true};
    if (situacao == QLatin1String("P"))
        return {true, false};
    if (situacao == QLatin1String("C"))
        return {false, true};
    return {};
}

const QStringList& shiftColumnNames()
{
    static const QStringList columns = {QStringLiteral("TURNO1"), QStringLiteral("TURNO2"), QStringLiteral("TURNO3"),
                                        QStringLiteral("TURNO4")};
    return columns;
}

bool isShiftColumn(const QString& fieldName)
{
    // Upper-casing first lets "turno2" match; "TURNO5" and an empty name do not.
    return shiftColumnNames().contains(fieldName.toUpper());
}

} // namespace pcp::order
