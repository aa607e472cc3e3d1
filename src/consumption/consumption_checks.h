#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace pcp::db {
class Dataset;
class Session;
}

namespace pcp::consumption {

// Why the consumption of an order cannot be finished yet, and whether the
// box is an information (else a warning).
struct FinishingRefusal {
    QString text;
    bool information = false;
};

// The order is ended (itself or through an ending record) and each input, as
// shown in `inputs`, is complete: its real consumption (or a substitute's),
// its warehouse and, where the line's stock movement type `movementType` is
// booked to accounting, its account and cost object, valid for `company` and
// the login. The first refusal, in the order the inputs are shown; none when
// the consumption may be finished.
std::optional<FinishingRefusal> finishingRefusal(db::Session& session, db::Dataset& inputs, qint64 order,
                                                 const QVariant& movementType, qint64 company);

// The account an input of an order of `company` is booked to: the company's
// own, else its head office's (a branch books to it).
struct InputAccount {
    QVariant company;        // null when there is no such account
    bool linkedOnly = false; // only the cost objects linked to it are allowed
};
InputAccount inputAccount(db::Session& session, const QVariant& account, qint64 company);

// Whether the login may book `costObject` on `account` as an order of
// `company` books it: the cost object is active and given to the login's
// employee, and one of the account's when it has more than one.
bool costObjectAllowed(db::Session& session, const QVariant& account, qint64 company, const QVariant& costObject);

} // namespace pcp::consumption
