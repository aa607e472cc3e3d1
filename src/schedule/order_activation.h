#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace pcp::db {
class Session;
}

namespace pcp::schedule {

// Starting and stopping the entry ('E') and exit ('S') of orders on the shop
// floor, through the periods of their activity history.
enum class ActivationSide { Entry, Exit };

// One order's production-control row: its sides' states, 'A' awaiting
// approval, 'I' active, 'F' inactive.
struct ProductionControl {
    qint64 id = 0;
    QChar entry;
    QChar exit;
    QString origin;
    QDate scheduled;
    qint64 line = 0;
};

// The rows of `ids` (in that order) that production control knows: orders
// of `line` that are not cancelled and have items, or of origin 'T'.
QList<ProductionControl> readProductionControl(db::Session& session, const QList<qint64>& ids, qint64 line);

// True when the order is ended; false when it is not or does not exist.
bool OPEncerrada(db::Session& session, qint64 vIdTabelaPCP);

// Other orders of the line already taking in raw material of the order's
// schedule day that it uses too (on plants that locate the raw material of
// their boning), as "O.P: n - description, Matéria-Prima: product" texts.
QStringList ordersActiveOnSameRawMaterial(db::Session& session, const ProductionControl& order);

// The open orders that keep this one's exit from starting; empty when none.
QString OP_ABERTAS(db::Session& session, const ProductionControl& order);

// Starts or stops `side` of the order (both sides for origin 'T'), with the
// stop reason, and commits: everything or nothing.
void ativaDesativa(db::Session& session, const ProductionControl& order, ActivationSide side, const QString& vMotivo);

} // namespace pcp::schedule
