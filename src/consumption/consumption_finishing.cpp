/*
 * Writes or clears the finish of a consumption on an order, an ending record or both. Both
 * operations run in one transaction: lockedState reads and locks the target row, the state found
 * decides on a refusal, and only then do setOrder and setEnding write. The refusal text is carried
 * out of the transaction body through a captured variable. Whether the inputs are complete is not
 * examined here; finishingRefusal does that.
 */
#include "consumption_finishing.h"

#include "consumption_texts.h"

#include "db/result.h"
#include "db/scratch_query.h"
#include "db/session.h"

namespace pcp::consumption {
namespace {

// These fragments are pasted into the update statements as SQL text, so they must stay fixed
// strings and never carry user input. Day and user are evaluated by the database, not by the
// workstation.
const QString finished = QStringLiteral("data_finalizacao_consumo = date_trunc('day', valto.sysdate()),"
                                        " usuario_finalizacao_consumo = valto.usuario()");
// Clears the same two columns that the finish sets; a column added to one fragment belongs in the
// other too.
const QString pending = QStringLiteral("data_finalizacao_consumo = null, usuario_finalizacao_consumo = null");

// Does not report whether a row was hit; the callers have already found the target through
// lockedState.
void setOrder(db::Session& session, qint64 order, const QString& assignments)
{
    db::scratchQuery(session,
                     QStringLiteral("update /*PRG# 9092*/ valto_pcp.tabela_pcp set %1"
                                    " where id_tabela_pcp = :ID::bigint")
                         .arg(assignments),
                     {{QStringLiteral("ID"), order}});
}

void setEnding(db::Session& session, qint64 ending, const QString& assignments)
{
    db::scratchQuery(session,
                     QStringLiteral("update /*PRG# 9092*/ valto_pcp.tabela_pcp_encerramento set %1"
                                    " where id_tabela_pcp_encerramento = :ID::bigint")
                         .arg(assignments),
                     {{QStringLiteral("ID"), ending}});
}

// The finishing state of the target as stored, its row locked until the
// transaction ends: closing date, finish date and the ending's type.
struct StoredState {
    // Stays false when no row matched; the other members then hold only defaults, so callers test
    // this one first.
    bool found = false;
    bool closed = false;
    bool finished = false;
    bool endsProduction = true;
};

StoredState lockedState(db::Session& session, const ConsumptionTarget& target)
{
    // Both branches return the same three columns in the same order. An ending must also belong to
    // the given order, otherwise nothing is found. The order's own row has no type, so the
    // constant 'F' makes it count as ending the production.
    const db::Result row =
        target.ending != 0
            ? db::scratchQuery(session,
                               QStringLiteral("select /*PRG# 9092*/ data_fechamento, data_finalizacao_consumo,"
                                              "       tipo_encerramento"
                                              "  from valto_pcp.tabela_pcp_encerramento"
                                              " where id_tabela_pcp_encerramento = :ENDING::bigint"
                                              "   and id_tabela_pcp = :ORDER::bigint for update"),
                               {{QStringLiteral("ENDING"), target.ending}, {QStringLiteral("ORDER"), target.order}})
            : db::scratchQuery(session,
                               QStringLiteral("select /*PRG# 9092*/ data_fechamento, data_finalizacao_consumo, 'F'"
                                              "  from valto_pcp.tabela_pcp where id_tabela_pcp = :ORDER::bigint"
                                              " for update"),
                               {{QStringLiteral("ORDER"), target.order}});
    StoredState state;
    if (row.rowCount() == 0)
        return state;
    state.found = true;
    state.closed = !row.value(0, 0).isNull();
    state.finished = !row.value(0, 1).isNull();
    state.endsProduction = row.value(0, 2).toString() == QLatin1String("F");
    return state;
}

} // namespace

QString finishConsumption(db::Session& session, const ConsumptionTarget& target)
{
    QString refusal;
    session.runAtomically([&] {
        // The lock has to come before the tests: a second workstation waits here until the first
        // one's transaction ends, then sees the finish and is refused.
        const StoredState state = lockedState(session, target);
        if (!state.found) {
            refusal = text(OrdemNaoEncerrada);
            return;
        }
        // With an ending given, this is the record's own finish, so one ending of an order can be
        // finished while another is still open.
        if (state.finished) {
            refusal = text(FinalizadoPorOutroUsuario);
            return;
        }
        // An ending of type 'E' updates only its record, one of type 'F' updates record and order,
        // and without an ending only the order is written.
        if (state.endsProduction)
            setOrder(session, target.order, finished);
        if (target.ending != 0)
            setEnding(session, target.ending, finished);
    });
    return refusal;
}

QString reopenConsumption(db::Session& session, const ConsumptionTarget& target)
{
    QString refusal;
    session.runAtomically([&] {
        const StoredState state = lockedState(session, target);
        // Tested before the finish, so a closed consumption is reported as closed whatever its
        // finish date. A target that is not found gets the same text.
        if (!state.found || state.closed) {
            refusal = text(ConsumoJaFechado);
            return;
        }
        if (!state.finished) {
            refusal = text(ReabertoPorOutroUsuario);
            return;
        }
        // Mirrors finishConsumption, so reopening an 'F' ending clears the order's finish along
        // with the record's.
        if (state.endsProduction)
            setOrder(session, target.order, pending);
        if (target.ending != 0)
            setEnding(session, target.ending, pending);
    });
    return refusal;
}

} // namespace pcp::consumption
