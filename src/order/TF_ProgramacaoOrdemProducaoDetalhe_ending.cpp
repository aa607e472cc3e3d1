// Ending the order's production and reactivating it, with the yield rows of
// the manual closing and the partial endings of lines that end in stages.
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "input_recomputation.h"
#include "order_ending.h"
#include "partial_endings.h"

#include "module/action_feedback.h"
#include "module/message_service.h"
#include "module/server_clock.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QToolButton>

namespace pcp::order {
namespace {

// The context must match the literal inside the QT_TRANSLATE_NOOP entries below. If the two
// differ, translate() finds no entry and returns the Portuguese source text.
#define CONTEXT "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe"

const char* const NaoLiberada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! A Ordem de Produção >> %1 não está Liberada.");
const char* const DesejaEncerrar = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja Encerrar a Ordem de Produção? ");

QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

// Turns a check's result into control flow: an empty optional lets the caller go on, and a refusal
// is shown and then thrown as EAbort, so no statement after the call runs.
void refuseWith(const std::optional<EndingRefusal>& refusal)
{
    if (!refusal)
        return;
    refusal->show();
    throw EAbort();
}

// The newest history row in situation E or S, by descending id. No row comes back when the order
// has none.
const QString lastActivePeriod = QStringLiteral(
    "select /*PRG# 7173*/ situacao from valto_pcp.historico_horas_tabela_pcp\n"
    " where id_tabela_pcp = $1::bigint and situacao in ('E', 'S')\n"
    " order by id_historico_horas_tabela_pcp desc limit 1");
const QString restartPeriod = QStringLiteral(
    "select /*PRG# 7994*/ pkg_historico_horas_tabela_pcp.ativa_desativa($1::bigint, null, $2)");
const QString yieldsDelete =
    QStringLiteral("delete /*PRG# 7173*/ from valto_pcp.tabela_pcp_rendimento where id_tabela_pcp = $1::bigint");
// The order id is the second parameter here, after the product, so the value list built in
// endProduction has to keep the sequence product, order, pieces, weight.
const QString yieldInsert = QStringLiteral(
    "insert /*PRG# 7173*/ into valto_pcp.tabela_pcp_rendimento\n"
    "       (id_tabela_pcp_rendimento, sequencial_produto, id_tabela_pcp, quantidade, peso)\n"
    "values (nextval('valto_pcp.sq_tabela_pcp_rendimento'), $1::bigint, $2::bigint, $3::numeric, $4::numeric)");

} // namespace

// The cost type check comes first and throws, so a refused order reaches neither the dialog nor
// encerrarReabrirOP, and the status query is not reread.
void TF_ProgramacaoOrdemProducaoDetalhe::b_EncerrarFechamentoClick()
{
    refuseReturnItemsWithoutCostType();
    if (partialEndings()) {
        TF_ProgramacaoOrdemProducaoDetalheEncerrar dialog(*this, this);
        module::messages().runModal(dialog);
    } else {
        encerrarReabrirOP();
    }
    // An ending (or its row) is what the close button closes next.
    if (setarCaptionBotaoFechar)
        setarCaptionBotaoFechar(*B_Fechar);
    AtualizaMantendoPosicao(*Q_Status);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_encerrarOpTendalClick()
{
    // The caption is copied only after the click returns, so the second button shows whatever text
    // the ending or reactivation left on the first.
    b_EncerrarFechamento->click();
    b_encerrarOpTendal->setText(b_EncerrarFechamento->text());
}

// Returns false for a refusal only. Answering No or leaving the date dialog gives NotDone, which
// still returns true, and refusals raised through refuseWith leave as EAbort instead of a result.
bool TF_ProgramacaoOrdemProducaoDetalhe::encerrarReabrirOP()
{
    const qint64 id = row("ID_TABELA_PCP").toLongLong();
    EndingFacts facts = readEndingFacts(session(), id);
    // The facts are read fresh from the database, so situation C while the form still offers
    // ending means the form is behind. It is then switched to its ended state, and the next click
    // reactivates.
    if (facts.situation == QLatin1String("C") && !endReactivates_) {
        alreadyEnded(id).show();
        showEndingChange(true);
        return false;
    }
    if (!facts.closedBy.isEmpty()) {
        alreadyClosed(id).show();
        return false;
    }
    // Grava stores the pending order edits before the ending works on the order, and edit() puts
    // the row back into editing.
    if (rowEditing() || rowInserting()) {
        Grava();
        MainTable->edit();
    }
    // A yield still being typed is posted here, before endProduction reads the closing rows.
    if (Q_FechamentoManual->isActive()
        && (Q_FechamentoManual->state() == db::DatasetState::Edit
            || Q_FechamentoManual->state() == db::DatasetState::Insert))
        Q_FechamentoManual->post();
    // Without production rows the scheduled date stands in for the last production: an order
    // scheduled for 10 May opens the dialog on 10 May, and its ending date is checked against that
    // day.
    if (!facts.hasProductionRows)
        facts.lastProduction = facts.scheduled;
    const EndingOutcome outcome = endReactivates_ ? reactivateProduction(facts) : endProduction(facts);
    // endReactivates_ still holds the direction just carried out, so its negation tells whether
    // the order is now ended. showEndingChange then flips the flag.
    if (outcome == EndingOutcome::Done)
        showEndingChange(!endReactivates_);
    return outcome != EndingOutcome::Refused;
}

TF_ProgramacaoOrdemProducaoDetalhe::EndingOutcome
TF_ProgramacaoOrdemProducaoDetalhe::reactivateProduction(const EndingFacts& order)
{
    refuseWith(reactivationWindowRefusal(order));
    // The activity history restarts where it stopped, and the yields go with the ending.
    const bool done = endOrReactivate(session(), EndingAction::Reactivate, order, QDate(), [](EndingFacts& facts) {
        const db::Result last = session().execute(lastActivePeriod, {facts.id});
        // With no earlier E or S period there is nothing to restart, and only the yields are
        // deleted.
        if (last.rowCount() > 0)
            session().execute(restartPeriod, {facts.id, last.value(0, 0)});
        session().execute(yieldsDelete, {facts.id});
    });
    return done ? EndingOutcome::Done : EndingOutcome::Refused;
}

// Takes the facts by value because the last production date may be replaced below. Questions and
// refusals come before the write, so leaving early changes nothing in the order's ending.
TF_ProgramacaoOrdemProducaoDetalhe::EndingOutcome TF_ProgramacaoOrdemProducaoDetalhe::endProduction(EndingFacts order)
{
    if (!order.released) {
        module::messages().information(text(NaoLiberada).arg(order.id), QString());
        return EndingOutcome::Refused;
    }
    if (order.operation == QLatin1String("C"))
        refuseWith(reclassificationBalanceRefusal(session(), order.id));
    if (module::messages().askYesNo(text(DesejaEncerrar), QString()) != module::MessageService::Answer::Yes)
        return EndingOutcome::NotDone;
    if (const auto refusal = endingRefusal(order)) {
        refusal->show();
        return EndingOutcome::Refused;
    }
    if (order.scheduledDateOnly)
        order.lastProduction = order.scheduled;
    QDate day;
    const bool partial = partialEndings();
    if (partial) {
        // In a partial ending the day was set beforehand in dataEncerramentoParcial, so no date
        // dialog opens.
        day = dataEncerramentoParcial;
    } else {
        TF_ProgramacaoOrdemProducaoDetalheEncerramento dialog(this);
        dialog.setDate(order.lastProduction.isValid() ? order.lastProduction : module::DataHoraServidor().date());
        // The day can be changed only under date rule M, and not even then when the order is tied
        // to its scheduled date.
        dialog.edtDataEncerramento->setEnabled(!order.scheduledDateOnly && order.dateRule == QLatin1String("M"));
        module::messages().runModal(dialog);
        if (!dialog.vConfirma)
            return EndingOutcome::NotDone;
        day = dialog.date();
    }
    // Checked for both sources of the day, since the partial one never passed through the dialog.
    refuseWith(endingDateRefusal(order.dateRule, day, order.lastProduction));

    AtualizaFechamento();
    struct Yield {
        QVariant product, pieces, weight;
    };
    // The rows are copied into plain values before the write starts. Only kinds R and D count:
    // closing rows of kinds R, D and X would give two yields.
    QList<Yield> yields;
    for (int at = 0; at < Q_FechamentoManual->recordCount(); ++at) {
        const auto value = [&](const char* field) {
            return Q_FechamentoManual->valueAt(at, Q_FechamentoManual->fieldByName(QString::fromLatin1(field)).index());
        };
        const QString kind = value("TIPO").toString();
        if (kind == QLatin1String("R") || kind == QLatin1String("D"))
            yields.append({value("SEQUENCIAL_PRODUTO"), value("PECAS_PRODUZIDAS"), value("QUANTIDADE_PRODUZIDA")});
    }
    // The final ending row, the order, its inputs and its yields: all or nothing.
    const bool done = endOrReactivate(
        session(), EndingAction::End, order, day,
        [&](EndingFacts& facts) { recordFinalEnding(session(), facts, day); },
        [&] {
            // Operation C orders skip the input recomputation; their balance was checked before
            // the question instead.
            if (order.operation != QLatin1String("C"))
                recomputeOrderInputs(session(), order.id, true, partial);
            std::vector<db::Session::BatchStatement> inserts;
            for (const Yield& yield : yields)
                inserts.push_back({yieldInsert, {yield.product, order.id, yield.pieces, yield.weight}});
            session().executeBatch(inserts, [](size_t, const db::Result&) {});
        });
    return done ? EndingOutcome::Done : EndingOutcome::Refused;
}

// The stored order is reread before the flag and captions change. The flag decides what the next
// click does: after ended = true it reactivates.
void TF_ProgramacaoOrdemProducaoDetalhe::showEndingChange(bool ended)
{
    showStoredOrder();
    showStatus(module::feedbackText(ended ? module::Feedback::Ended : module::Feedback::Reactivated,
                                    {row("ID_TABELA_PCP").toLongLong()}));
    endReactivates_ = ended;
    setTwoWayCaptions();
    enableUnlessReadOnly(B_Pausar, !ended);
    AtualizaMantendoPosicao(*Q_ItemTabelaPCP);
    AtualizaMantendoPosicao(*Q_Insumos);
    AtualizaFechamento();
}

void TF_ProgramacaoOrdemProducaoDetalhe::showStoredOrder()
{
    MainTable->refresh();
    // An empty result after the refresh has no row to put into editing.
    if (!MainTable->isEmpty())
        MainTable->edit();
    VerificaSituacao();
    // The refresh passed other rows on its way back to this one.
    paintSituationLabel();
}

void TF_ProgramacaoOrdemProducaoDetalhe::inserirEncerramentoParcial(const QString& pTipoEncerramento, const QDate& pData)
{
    const qint64 id = row("ID_TABELA_PCP").toLongLong();
    // Only the first character counts, and an empty type is taken as F.
    const QChar type = pTipoEncerramento.isEmpty() ? QLatin1Char('F') : pTipoEncerramento.at(0);
    // Throws before anything is recorded when the ending is not allowed.
    refuseWith(partialEndingRefusal(session(), id, type, pData));
    recordPartialEnding(session(), id, type, pData);
    if (type == QLatin1Char('E'))
        showStatus(module::feedbackText(module::Feedback::PartialEndingRecorded, {id}));
}

} // namespace pcp::order
