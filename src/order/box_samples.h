#pragma once

#include <QList>

namespace pcp::db {
class Session;
}

namespace pcp::order {

// The boxes of an order's separation lots that the lab collects as samples,
// chosen when the order is ended by the sampling settings of the slaughter
// destination of the item's sales order.

// One pre-labelled box, with its lot's and destination's settings.
struct SampleBox {
    qint64 id = 0;
    qint64 lot = 0;
    int sequence = 0;     // position in its lot
    double weight = 0;    // net weight
    bool sample = false;
    int lastOfLot = 0;    // ULTIMA_ETIQUETA_LOTE
    bool collected = false;
    int first = 0;        // take the first box
    int last = 0;         // take the last box
    int spread = 0;       // take boxes spread over the lot's weight
    int spreadCount = 0;
    double lotLimit = 0;
};

// What the selection writes: new samples, boxes flagged as their lot's last,
// and the lots met, those of them with a sample not yet collected first.
struct SampleSelection {
    QList<qint64> marked;
    QList<qint64> lastFlagged;
    QList<qint64> lots;
    QList<qint64> pendingLots;
    bool pending() const { return !pendingLots.isEmpty(); }
};

// The selection over `boxes`, ordered by lot and position. Weights count in
// whole kilograms rounded half to even; a lot whose settings leave no room
// for spread boxes gets none.
SampleSelection selectSamples(const QList<SampleBox>& boxes);

// Selects, writes and commits the samples of the order's boxes and the
// situation of their lots ('I' waiting for a collection, 'A', 'F' done),
// whatever the ending does afterwards. True, after the error box, when a
// sample still waits for its collection: the ending stops.
bool samplesPending(db::Session& session, qint64 idTabelaPcp);

} // namespace pcp::order
