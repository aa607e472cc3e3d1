#pragma once

#include <QList>
#include <QString>

namespace pcp::module {

// What an action on orders changed, told in the status line of the screen
// it ran from once it is stored.
enum class Feedback {
    Released,
    ReleaseUndone,
    EntryStarted,
    EntryStopped,
    ExitStarted,
    ExitStopped,
    Ended,
    Reactivated,
    PartialEndingRecorded,
    EndingDeleted,
    ConsumptionFinished,
    ConsumptionReopened,
    Closed,
    Reopened,
    PartialEndingClosed,
    PartialEndingReopened,
};

// The text of `what` for the orders `ids`, in the active language.
QString feedbackText(Feedback what, const QList<qint64>& ids);

// A copy made `count` orders.
QString copiesText(int count);

// The exit of an order cannot start while earlier orders of its line still
// run theirs: what to do about the orders `blocking` names.
QString openOrdersHint(const QString& blocking);

} // namespace pcp::module
