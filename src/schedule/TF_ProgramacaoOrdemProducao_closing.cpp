// Closing orders (the cost close of ended orders) and reopening them.
#include "TF_ProgramacaoOrdemProducao.h"

#include "EEstoqueConsumoNegativo.h"
#include "order_closing.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "editors/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

#include "framework/data_grid.h"

#include "module/action_feedback.h"
#include "module/TDataModule_Library.h"
#include "module/audit_log.h"
#include "module/integration_resources.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QToolButton>

namespace pcp::schedule {
namespace {

// Closes ended orders or reopens closed ones, for the ticked rows of the list or for the order
// behind a given button. b_fecharClick checks the whole selection and calls FecharReabrirOP for
// each order. That method runs the local change through FecharReabrirOPOriginal and then tells
// Protheus, undoing the local change if the integration fails. The button's closing step is shared
// state: it sets the caption and, for the list button, the direction of the next click. The two
// FecharReabrir methods work on the current record of MainTable, so the row must be located before
// they are called.
#define CONTEXT "pcp::schedule::TF_ProgramacaoOrdemProducao"

const char* const NaoEncerradas = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! A(s) Ordem(ns) de Produção %1 não esta(ão) encerrada(s). Por favor, verifique!");
const char* const JaFechadas = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! A(s) Ordem(ns) de Produção %1 selecionadas já estão fechadas. Por favor, verifique!");
const char* const JaAbertas = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! A(s) Ordem(ns) de Produção %1 selecionadas já estão abertas. Por favor, verifique!");
const char* const NenhumaSelecionada =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! É necessário selecionar ao menos uma O.P. para Fechar!");
const char* const DesejaFechar = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?");
const char* const DesejaReabrir =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?");
const char* const ForaDoPrazo = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 "
             "dias! Verifique no cadastro de Linha de Produção!");
const char* const JaFechada = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Operação não permitida! A Ordem de Produção >> %1 << ja está fechada. Por favor, verifique!");
const char* const NecessarioEncerrar = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "É Necessário Encerrar a Ordem de Produção!");
const char* const CustoFechadoReabertura = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a "
             "área de custos!");
const char* const CustoFechadoFechamento = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com "
             "a área de custos!");
const char* const SemEstoque = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!");
// Audit texts are stored, in the system's language.
const char* const AuditoriaReabertura = "(Reabertura) - Ordem de Produção: %1";
const char* const AuditoriaFechamento = "(Fechamento) - Ordem de Produção: %1";

QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

QString joined(const QStringList& numbers)
{
    return numbers.join(QStringLiteral(", "));
}

} // namespace

// The detail panel's button is recognised by its address and keeps a step of its own. Any other
// button, or any button while there is no detail panel, falls back to the list's step.
order::ClosingStep TF_ProgramacaoOrdemProducao::closingStepOf(const QToolButton& button) const
{
    if (F_ProgramacaoOrdemProducaoDetalhe && &button == F_ProgramacaoOrdemProducaoDetalhe->B_Fechar)
        return F_ProgramacaoOrdemProducaoDetalhe->modoFechar;
    return b_fecharModo;
}

// Counterpart of closingStepOf with the same choice of owner. Step and caption are changed
// together here, because a step set elsewhere would leave the caption announcing a different
// action from the one a click performs.
void TF_ProgramacaoOrdemProducao::setClosingStep(QToolButton& button, order::ClosingStep step)
{
    if (F_ProgramacaoOrdemProducaoDetalhe && &button == F_ProgramacaoOrdemProducaoDetalhe->B_Fechar)
        F_ProgramacaoOrdemProducaoDetalhe->modoFechar = step;
    else
        b_fecharModo = step;
    button.setText(order::closingCaption(step));
}

// Works out the step from the stored facts of the current row. On a row that is no order the
// button keeps its previous step and caption.
void TF_ProgramacaoOrdemProducao::setarCaptionBotaoFechar(QToolButton& pFechar)
{
    if (!currentRowIsOrder())
        return;
    const qint64 id = MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toLongLong();
    setClosingStep(pFechar, closingStep(readClosingFacts(module::DataModule_Library().Database1(), id)));
}

void TF_ProgramacaoOrdemProducao::b_fecharClick()
{
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    // A tick still being edited is posted first, so that the selection read below rests on a
    // finished row.
    if (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert)
        MainTable->post();
    QStringList notEnded;
    QStringList closed;
    QStringList open;
    QList<qint64> ticked;
    // On lines that end in stages an order's ending rows are what is ended
    // and closed, as the close itself judges them.
    db::Session& session = module::DataModule_Library().Database1();
    // The facts are read from the database for each order, not taken from the grid. An order that
    // has not ended is also sorted into closed or open, but the check for unended orders comes
    // first and wins.
    for (const SelectedOrder& order : selectedOrderRows()) {
        const QString number = QString::number(order.id);
        const ClosingFacts facts = readClosingFacts(session, order.id);
        if (!endedForClosing(facts))
            notEnded << number;
        (closedForClosing(facts) ? closed : open) << number;
        ticked << order.id;
    }
    // One direction holds for the whole selection and comes from the list button's step, so a mix
    // of closed and open orders is always refused by one of the two checks below.
    const bool closing = order::closes(b_fecharModo);
    if (!notEnded.isEmpty()) {
        module::messages().error(text(NaoEncerradas).arg(joined(notEnded)), QString());
        throw EAbort();
    }
    if (closing && !closed.isEmpty()) {
        module::messages().error(text(JaFechadas).arg(joined(closed)), QString());
        throw EAbort();
    }
    if (!closing && !open.isEmpty()) {
        module::messages().error(text(JaAbertas).arg(joined(open)), QString());
        throw EAbort();
    }
    // With nothing ticked the three lists above are empty too, so their checks let the call
    // through to this one.
    if (ticked.isEmpty()) {
        module::messages().error(text(NenhumaSelecionada), QString());
        throw EAbort();
    }
    if (module::messages().askYesNo(text(closing ? DesejaFechar : DesejaReabrir), QString())
        != module::MessageService::Answer::Yes)
        return;

    // The loop below moves the current record, so the user's row is remembered before it starts.
    const QStringList key{QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")};
    const QVariantList current{MainTable->fieldByName(QStringLiteral("TABELA_MAE")).value(),
                               MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value()};
    // Restores list, row and caption on every way out from here, including an exception from the
    // loop. The catch is needed because a second exception leaving the destructor during unwinding
    // would terminate the program.
    struct Settle {
        TF_ProgramacaoOrdemProducao& screen;
        const QStringList& key;
        const QVariantList& current;
        ~Settle()
        {
            try {
                screen.reopenMainTable();
                screen.MainTable->locate(key, current);
                screen.setarCaptionBotaoFechar(*screen.b_fechar);
            } catch (...) {
                // The list shows what it could read again; the action's own error goes on.
            }
        }
    } settle{*this, key, current};
    // Each order is committed on its own: if the third one throws, the first two stay closed or
    // reopened. An id that can no longer be located is passed over. The 0 in the key selects the
    // order's row, not a mother row.
    for (const qint64 id : ticked) {
        if (!MainTable->locate(key, {0, id}))
            continue;
        FecharReabrirOP(closing ? QLatin1Char('F') : QLatin1Char('R'), *b_fechar);
    }
}

// The local change is committed before the integration is called, so a failure there cannot be
// rolled back. It is answered with the opposite operation: a close 'F' is sent as Insert, and if
// that fails the order is run again with 'R'.
void TF_ProgramacaoOrdemProducao::FecharReabrirOP(QChar operacao, QToolButton& btnFechar)
{
    db::Session& session = module::DataModule_Library().Database1();
    const qint64 id = MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toLongLong();
    // Taken from the facts before the change, since closing or reopening alters what they say.
    const ProtheusResource resource = protheusResource(readClosingFacts(session, id));
    const bool closing = operacao == QLatin1Char('F');
    // A refused local change or a switched-off integration ends here, so nothing is sent for an
    // order that was not changed.
    if (!FecharReabrirOPOriginal(operacao, btnFechar) || !module::IntegracaoProtheusAtiva())
        return;
    if (!module::ExecutaRecursoIntegracao(resource.resource, QString::number(id),
                                          closing ? module::IntegrationOperation::Insert
                                                  : module::IntegrationOperation::Delete,
                                          resource.extra))
        FecharReabrirOPOriginal(closing ? QLatin1Char('R') : QLatin1Char('F'), btnFechar);
}

// Returns true only after the commit. It returns false where a message was shown and the caller
// may go on with the next order, and throws where the whole run has to stop.
bool TF_ProgramacaoOrdemProducao::FecharReabrirOPOriginal(QChar operacao, QToolButton& btnFechar)
{
    db::Session& session = module::DataModule_Library().Database1();
    const qint64 id = MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toLongLong();
    const ClosingFacts facts = readClosingFacts(session, id);
    const bool closing = operacao == QLatin1Char('F');
    const QString number = QString::number(id);

    if (facts.reopenWindowPassed) {
        module::messages().error(text(ForaDoPrazo).arg(facts.reopenDays), QString());
        throw EAbort();
    }
    // An order counts as closed here only with both a date and a user. The button evidently showed
    // an outdated step, so it is moved to Reabrir instead of failing.
    if (closing && facts.closedAt.isValid() && !facts.closedBy.isEmpty()) {
        module::messages().information(text(JaFechada).arg(number), QString());
        setClosingStep(btnFechar, order::ClosingStep::Reabrir);
        return false;
    }
    // Where endings are recorded in parts, one existing ending is enough; otherwise the order's
    // situation must be "C".
    const bool ended = facts.partialEndings ? facts.newestEnding.has_value() : facts.situacao == QLatin1String("C");
    if (!ended) {
        module::messages().warning(text(NecessarioEncerrar), QString());
        return false;
    }
    // A closed cost day blocks both directions, because either one would change costs already
    // settled; only the message differs.
    const QDate day = costDay(session, facts);
    if (costDayClosed(session, facts.company, day)) {
        module::messages().error(text(closing ? CustoFechadoFechamento : CustoFechadoReabertura)
                                     .arg(day.toString(QStringLiteral("dd/MM/yyyy"))),
                                 QString());
        throw EAbort();
    }

    // Kept from before the change for two uses: putting the button back after a failure, and
    // telling a partial close or reopening from a full one in the status text.
    const order::ClosingStep shown = closingStepOf(btnFechar);
    // A transaction that is already open is joined, but the commit or rollback below ends it all
    // the same.
    if (!session.inTransaction())
        session.startTransaction();
    try {
        module::GravaLogAuditoria(QString::fromUtf8(closing ? AuditoriaFechamento : AuditoriaReabertura).arg(number),
                                  QStringLiteral("UPDATE"), QStringLiteral("F_ProgramacaoOrdemProducao"));
        runClosingRoutine(session, facts, closing);
        // The shortage only shows once the closing routine has run, so it is checked after it and
        // before the commit. Throwing leads to the handler below, which undoes the close.
        if (closing && editors::TF_ProgramacaoOrdemProducaoInsumosSemEstoque(this).VerificaInsumosSemEstoque())
            throw EEstoqueConsumoNegativo(text(SemEstoque));
        announceClosing(session, facts, closing ? QStringLiteral("I") : QStringLiteral("D"));
        // Read again after the routine and within the same session, so the step reflects the new
        // state even before the commit.
        setClosingStep(btnFechar, closingStep(readClosingFacts(session, id)));
        session.commit();
        const bool partial = shown == order::ClosingStep::FecharParcial || shown == order::ClosingStep::ReabrirParcial;
        using module::Feedback;
        framework::showStatusIn(btnFechar, module::feedbackText(closing ? (partial ? Feedback::PartialEndingClosed : Feedback::Closed)
                                                                        : (partial ? Feedback::PartialEndingReopened : Feedback::Reopened),
                                                                {id}));
    } catch (const EEstoqueConsumoNegativo& shortage) {
        // The list is shown while the close that filled it is still open.
        module::messages().error(shortage.message(), QString());
        editors::TF_ProgramacaoOrdemProducaoInsumosSemEstoque inputs(this);
        // This is a new dialog, separate from the one used for the check, so it has to be filled
        // again before it is shown. The rollback must wait until it is closed.
        inputs.VerificaInsumosSemEstoque();
        module::messages().runModal(inputs);
        setClosingStep(btnFechar, shown);
        session.rollback();
        // False keeps FecharReabrirOP from calling the integration and lets the list go on with
        // the next ticked order.
        return false;
    } catch (...) {
        setClosingStep(btnFechar, shown);
        // The failure may already have ended the transaction, so its state is tested first. The
        // original exception then goes on to the caller and stops the remaining orders.
        if (session.inTransaction())
            session.rollback();
        throw;
    }
    return true;
}

} // namespace pcp::schedule
