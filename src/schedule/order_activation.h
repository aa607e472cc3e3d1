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

// What refuses starting the order's exit because its production feeds the
// next step of the line automatically: no order active at that step on or
// after its date, or an item's product a raw material of none or of several
// of them. The first refusal's text, empty when none.
QString automaticConsumptionRefusal(db::Session& session, const ProductionControl& order);

// The order whose raw material takes in the production of an order whose
// items feed a destination automatically: the one destination order taking
// in on its date. A refusal's text when there is no such order or it lacks
// an item's product; neither when nothing feeds a destination.
struct DestinationOrder {
    QString refusal;
    qint64 id = 0;
};
DestinationOrder destinationOrder(db::Session& session, const ProductionControl& order);

// The open orders that keep this one's exit from starting; empty when none.
QString OP_ABERTAS(db::Session& session, const ProductionControl& order);

// Starts or stops `side` of the order (both sides for origin 'T'), with the
// stop reason, links its items to the raw material of `destination` (when
// not 0) and commits: everything or nothing.
void ativaDesativa(db::Session& session, const ProductionControl& order, ActivationSide side, const QString& vMotivo,
                   qint64 destination = 0);

} // namespace pcp::schedule
