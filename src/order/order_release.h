#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace pcp::db {
class Session;
}

namespace pcp::order {

// Releasing an order to the shop floor, or sending it back to data entry.
// Every check reads the order it is about by its id.
enum class ReleaseMode { Release, Undo };

// What decides a release or undo of one order.
struct ReleaseFacts {
    qint64 id = 0;
    bool released = false;
    // "Fechada" or "Encerrada" when the order may no longer go back; empty otherwise.
    QString stateWord;
    // The slaughter destination of an item's sales order limits it: 1 the
    // item is not weighed, 2 it produces more than the destination allows.
    int destinationLimit = 0;
    bool receivingOrderMissing = false;
    bool slaughterDateMissing = false;
    // The first product of an export product line without a sales order.
    QString exportProductWithoutSalesOrder;
};

// The facts of `ids`, in that order, read in one statement.
QList<ReleaseFacts> readReleaseFacts(db::Session& session, const QList<qint64>& ids);

// A refusal: the box it shows and its text.
struct ReleaseRefusal {
    enum class Box { Warning, Error } box;
    QString text;
    void show() const;
};

// The checks of a release, in the order it makes them: those made whatever
// the answer to the confirmation; once confirmed, the slaughter date before
// the header is saved and the export products after it.
std::optional<ReleaseRefusal> refusalBeforeConfirmation(const ReleaseFacts& order);
std::optional<ReleaseRefusal> slaughterDateRefusal(const ReleaseFacts& order);
std::optional<ReleaseRefusal> exportProductRefusal(const ReleaseFacts& order);
// All of them, for a release that asks nothing.
std::optional<ReleaseRefusal> releaseRefusal(const ReleaseFacts& order);
// An order that may not go back to data entry (a warning, no abort).
std::optional<ReleaseRefusal> undoRefusal(const ReleaseFacts& order);

// Shows the permission dialog and checks that the user it names may release
// ('L') or undo ('D'); refusals show their box and throw EAbort. Returns that
// user, the approver.
QString requireReleasePermission(db::Session& session, ReleaseMode mode);

// Who and when a release records: the session's user asks, `approver` gave
// the password.
struct ReleaseStamp {
    QDateTime when;
    QString user;
    QString station;
    QString approver;
};
ReleaseStamp currentReleaseStamp(const QString& approver);

// Writes every order's new state and its log row (and, releasing, its
// receiving certificate), all or nothing.
void storeRelease(db::Session& session, ReleaseMode mode, const QList<qint64>& ids, const ReleaseStamp& stamp);
// The certificate routine alone, for a release the user did not confirm.
void updateReceivingCertificate(db::Session& session, qint64 id);

} // namespace pcp::order
