#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace pcp::db {
class Session;
}

namespace pcp::order {

// Ending ('E') an order's production, or reactivating ('R') it. Every check
// reads the order it is about from the database by its id.
enum class EndingAction { End, Reactivate };

// What decides an ending or reactivation of one order.
struct EndingFacts {
    qint64 id = 0;
    // The session user's right to end and reactivate orders.
    bool mayEnd = false;
    QString situation;
    QVariant closedAt;   // DATA_FECHAMENTO
    QString closedBy;    // USUARIO_FECHAMENTO: not empty means closed
    QVariant endedAt;    // DATA_ENCERRAMENTO
    bool released = false;
    QString operation;
    QDate scheduled;
    // Day of the last production box or deboning weighing; null when none.
    QDate lastProduction;
    // The order has any produced box or deboning weighing at all.
    bool hasProductionRows = false;
    QVariant consumptionFinishedAt; // DATA_FINALIZACAO_CONSUMO
    // The order's line.
    QString dateRule;              // VALIDA_DATA_ENCERRAMENTO_OP
    bool scheduledDateOnly = false; // DATA_PRODUCAO_IGUAL_PROGRAM
    bool partialEndings = false;    // PERMITE_FECHAR_OP_ELABORACAO
    // Days after an ending during which the line allows a reactivation.
    int reactivationDays = 0;
    // The newest ending row of the order; 0 when none.
    qint64 newestEnding = 0;
    QDate today; // the server's
};

// The order's facts; throws DatabaseError "O registro foi alterado ou
// excluído por outro usuário." when it no longer exists.
EndingFacts readEndingFacts(db::Session& session, qint64 id);

// The last production day of any of the orders; null when none produced.
QDate lastProductionOf(db::Session& session, const QList<qint64>& ids);

// A refusal: its box, title and text.
struct EndingRefusal {
    enum class Box { Information, Warning, Error } box;
    QString text;
    QString title;
    void show() const;
};

// The session user's right to end and reactivate orders, which recording and
// deleting ending rows need too; the refusal without it.
std::optional<EndingRefusal> endingRightRefusal(db::Session& session);

// The refusals every ending and reactivation makes before it writes
// anything: the user's right, an order awaiting approval, an order whose
// input consumption was finished.
std::optional<EndingRefusal> endingRefusal(const EndingFacts& order);

// The line's rule on the ending day against the last production day ('M'
// not earlier, 'I' the same day); none without a last production.
std::optional<EndingRefusal> endingDateRefusal(const QString& rule, const QDate& chosen, const QDate& lastProduction);

// A reclassification order must have classified as much as it consumed
// (kilograms in and out); the warning when it has not.
std::optional<EndingRefusal> reclassificationBalanceRefusal(db::Session& session, qint64 id);

// The line allows reactivating the order only `reactivationDays` whole days
// after its ending; the refusal after that.
std::optional<EndingRefusal> reactivationWindowRefusal(const EndingFacts& order);

// Already ended or closed orders, with the list's and the detail screen's
// texts.
EndingRefusal alreadyEnded(qint64 id);
EndingRefusal alreadyClosed(qint64 id);

// Writes the ending or reactivation of the order: its items, its open
// activity periods (ending), its own row and the recomputed inputs
// (ending). Runs inside the caller's transaction; refuses an order closed
// or deleted meanwhile.
void storeEnding(db::Session& session, EndingAction action, const EndingFacts& order, const QDate& endingDay);

// The routine every ending and reactivation runs: shows the first refusal
// and returns false; ending, selects the box samples and aborts (EAbort)
// when one waits for its collection; then, all or nothing, writes the audit
// row (kept whatever follows), runs `before` (which may record a newer
// ending row in `order`), stores the ending or reactivation and runs `after`.
bool endOrReactivate(db::Session& session, EndingAction action, EndingFacts order, const QDate& endingDay,
                     const std::function<void(EndingFacts& order)>& before = {},
                     const std::function<void()>& after = {});

} // namespace pcp::order
