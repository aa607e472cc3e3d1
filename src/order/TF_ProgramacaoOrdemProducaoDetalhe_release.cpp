// Releasing the order to the shop floor and sending it back to data entry.
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "order_release.h"

#include "module/action_feedback.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"

#include <QCoreApplication>
#include <QToolButton>

namespace pcp::order {
namespace {

// Must stay identical to the context spelled out in the QT_TRANSLATE_NOOP entries below; a lookup
// under another context finds no entry and shows the question untranslated.
#define CONTEXT "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe"

const char* const ConfirmaLiberacao = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?");
const char* const ConfirmaDesabilitar = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Confirma Desabilitar Programação dessa Ordem Produção?");

bool confirmed(const char* question)
{
    return module::messages().askYesNo(QCoreApplication::translate(CONTEXT, question), QString())
           == module::MessageService::Answer::Yes;
}

// Ends the calling handler by throwing EAbort once the refusal has been shown; an empty optional
// lets the handler go on.
void refuseWith(const std::optional<ReleaseRefusal>& refusal)
{
    if (!refusal)
        return;
    refusal->show();
    throw EAbort();
}

} // namespace

// One button works both ways, and releaseUndoes_ picks the direction. An undo is checked before
// the question is asked. A release passes several refusals on its way, and nothing is stored until
// the last of them is clear.
void TF_ProgramacaoOrdemProducaoDetalhe::B_LiberarProgramacaoClick()
{
    const qint64 id = row("ID_TABELA_PCP").toLongLong();
    const ReleaseMode mode = releaseUndoes_ ? ReleaseMode::Undo : ReleaseMode::Release;
    const auto facts = [id] { return readReleaseFacts(session(), {id}).value(0); };
    ReleaseFacts order = facts();
    const bool releasing = mode == ReleaseMode::Release;
    if (!releasing) {
        if (const auto refusal = undoRefusal(order)) {
            refusal->show();
            return;
        }
    }
    const bool yes = confirmed(releasing ? ConfirmaLiberacao : ConfirmaDesabilitar);
    if (releasing)
        refuseWith(refusalBeforeConfirmation(order));
    if (!yes) {
        // Answering no to a release still runs updateReceivingCertificate(); a declined undo skips
        // it.
        if (releasing)
            updateReceivingCertificate(session(), id);
        VerificaSituacao();
        return;
    }
    const QString approver = requireReleasePermission(session(), mode);
    if (releasing)
        refuseWith(slaughterDateRefusal(order));
    // Pending input is saved before the release is stored, and edit() then puts the row back into
    // editing.
    if (rowEditing() || rowInserting()) {
        Grava();
        MainTable->edit();
        // The save may have given the order a sales order.
        order = facts();
    }
    if (releasing)
        refuseWith(exportProductRefusal(order));

    const ReleaseStamp stamp = currentReleaseStamp(approver);
    storeRelease(session(), mode, {id}, stamp);
    showStoredOrder();
    // The next click goes the other way: after a release the flag is true, so that click runs as
    // ReleaseMode::Undo.
    releaseUndoes_ = releasing;
    setTwoWayCaptions();
    showStatus(module::feedbackText(releasing ? module::Feedback::Released : module::Feedback::ReleaseUndone, {id}));
}

} // namespace pcp::order
