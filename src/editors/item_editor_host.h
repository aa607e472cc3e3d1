#pragma once

#include <QString>
#include <QVariant>

namespace pcp::db {
class Dataset;
}

namespace pcp::editors {

// What the item editor reads from, and hands back to, the order detail screen
// that owns it: the order being planned, its line, its items and the screen's
// working fields. The editor never reaches the screens above it otherwise.
class ItemEditorHost {
public:
    virtual ~ItemEditorHost() = default;

    // A column of the order row the schedule list is on (its line's settings included).
    virtual QVariant order(const char* field) const = 0;
    // A column of the chosen line of the list (codigo_almoxarifado_producao, ...).
    virtual QVariant chosenLine(const char* field) const = 0;
    // The order's items; the editor's controls are bound to its current row.
    virtual db::Dataset& items() = 0;
    // The detail screen's line flags (POSSUI_ETAPAS_PRODUCAO, EDITAR_MODIFICAR_TARA, ...).
    virtual QVariant lineFlag(const char* field) const = 0;
    // The order already has items (before the one being inserted).
    virtual bool orderHasItems() = 0;
    // SIF of the current raw-material line.
    virtual QVariant currentRawMaterialSif() const = 0;
    virtual bool ueEnabled() const = 0;
    // The detail screen's Q_Lote reopened for a lot number of a company and
    // operation ("PR", "RP", "RC"), not a leftover lot.
    virtual db::Dataset& reopenLot(const QVariant& company, const QVariant& number, const QString& operation) = 0;
    // The item's quantity and label registration when its edit began.
    virtual void rememberItemAtOpening(const QVariant& quantity, const QVariant& labelRegistration) = 0;
    virtual int geraPrioridadeProducao(qint64 sequencialProduto, qint64 idItemTabelaPcp, qint64 idTabelaPcp) = 0;
    // "b_addItem" while a new item is being inserted, empty otherwise.
    virtual void setSenderInsert(const QString& sender) = 0;
    // Inside the save's transaction, after the item was written.
    virtual void itemWritten() = 0;
    // After the save's transaction committed.
    virtual void itemCommitted() = 0;
};

} // namespace pcp::editors
