#pragma once

#include "order/closing_step.h"

#include "module/integration_resources.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace pcp::db {
class Session;
}

namespace pcp::schedule {

// The newest ending row of an order.
struct EndingRow {
    qint64 id = 0;
    QString type; // 'E' partial, 'F' final
    QDateTime endedAt;
    QDateTime closedAt;
};

// What closing or reopening one order depends on, read in one statement.
struct ClosingFacts {
    qint64 id = 0;
    qint64 company = 0;
    QString situacao;
    QString operacao;
    QString lineType;
    int reopenDays = 0;
    // Today (without time) is more than reopenDays after the close.
    bool reopenWindowPassed = false;
    bool partialEndings = false; // the line closes each ending row in turn
    QDateTime closedAt;
    QString closedBy;
    QDateTime scheduledAt;
    QDateTime endedAt;
    std::optional<EndingRow> newestEnding;
};

// Throws DatabaseError "O registro foi alterado ou excluído por outro
// usuário." when the order no longer exists.
ClosingFacts readClosingFacts(db::Session& session, qint64 id);

// Ended as the list's close sees it: on a line that closes each ending row,
// once it has one; elsewhere once the order has its ending date.
bool endedForClosing(const ClosingFacts& order);
// Closed as a close sees it: the newest ending row on a line that closes
// each ending row, else the order.
bool closedForClosing(const ClosingFacts& order);

// The caption rule: what the order's close button does next.
order::ClosingStep closingStep(const ClosingFacts& order);

// The ending row a close or reopen acts on: the newest one on lines that
// close each ending row, else 0 (the whole order).
qint64 closedEndingRow(const ClosingFacts& order);

// The day whose cost the close or reopen books, without time.
QDate costDay(db::Session& session, const ClosingFacts& order);
// The plant closed the cost of that day (industrial or slaughter).
bool costDayClosed(db::Session& session, qint64 company, const QDate& day);

// The outside ERP's resource for the order, with its extra argument.
struct ProtheusResource {
    module::TRecursoIntegracaoProtheus resource;
    QString extra;
};
ProtheusResource protheusResource(const ClosingFacts& order);

// Runs the closing (or reopening) routine of the order.
void runClosingRoutine(db::Session& session, const ClosingFacts& order, bool closing);

// Announces the close ('I') or reopen ('D') to the web services; any failure
// is raised as "Erro ao comunicar com o WebHooks " + "\r" + its message.
void announceClosing(db::Session& session, const ClosingFacts& order, const QString& action);

} // namespace pcp::schedule
