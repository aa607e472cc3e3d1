#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pcp::schedule {

// The orders ticked in the industrialised grid, in the order they were
// ticked, each with the caption the release button shows for it.
class OrderSelection {
public:
    void tick(qint64 id, bool released);
    // Forgets the first entry of the order.
    void clear(qint64 id);
    void reset();

    bool isEmpty() const { return ids_.isEmpty(); }
    const QList<qint64>& ids() const { return ids_; }
    const QStringList& captions() const { return captions_; }

    // The source texts of the release button's captions.
    static const char* releaseCaption(bool released);

private:
    QList<qint64> ids_;
    QStringList captions_;
};

} // namespace pcp::schedule
