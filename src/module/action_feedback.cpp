/*
 * Composes the messages that tell the user what an action did to production orders. sourceOf()
 * picks the untranslated Portuguese text for a Feedback value, and the public functions translate
 * their texts under one shared context, then put order numbers or a count in place of %1. Nothing
 * is displayed here; the caller receives the finished QString.
 */
#include "action_feedback.h"

#include <QCoreApplication>
#include <QStringList>

namespace pcp::module {
namespace {

// Must equal the literal repeated in each QT_TRANSLATE_NOOP. lupdate does not expand this macro
// and files the texts under that literal, while translate() looks them up under CONTEXT; if the
// two differed, the Portuguese source would appear in every language.
#define CONTEXT "pcp::module::ActionFeedback"

// The switch has no default, so a compiler that checks switches over enumerations can report a new
// value without a text. The final return covers a value outside the cases.
const char* sourceOf(Feedback what)
{
    switch (what) {
    case Feedback::Released:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Liberada para a produção: OP %1.");
    case Feedback::ReleaseUndone:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Liberação desfeita, de volta à digitação: OP %1.");
    case Feedback::EntryStarted:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Entrada da produção ativada: OP %1.");
    case Feedback::EntryStopped:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Entrada da produção desativada: OP %1.");
    case Feedback::ExitStarted:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Saída da produção ativada: OP %1.");
    case Feedback::ExitStopped:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Saída da produção desativada: OP %1.");
    case Feedback::Ended:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Produção encerrada: OP %1.");
    case Feedback::Reactivated:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Produção reativada: OP %1.");
    case Feedback::PartialEndingRecorded:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Encerramento em elaboração registrado: OP %1.");
    case Feedback::EndingDeleted:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Encerramento excluído: OP %1.");
    case Feedback::ConsumptionFinished:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Consumo de insumos fechado: OP %1.");
    case Feedback::ConsumptionReopened:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Consumo de insumos reaberto: OP %1.");
    case Feedback::Closed:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Ordem de Produção fechada: OP %1.");
    case Feedback::Reopened:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Ordem de Produção reaberta: OP %1.");
    case Feedback::PartialEndingClosed:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Encerramento parcial fechado: OP %1.");
    case Feedback::PartialEndingReopened:
        return QT_TRANSLATE_NOOP("pcp::module::ActionFeedback", "Encerramento parcial reaberto: OP %1.");
    }
    return "";
}

} // namespace

QString feedbackText(Feedback what, const QList<qint64>& ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers << QString::number(id);
    // Translation comes before arg(), because the catalogue key contains the %1 itself. Ids 12 and
    // 15 with Feedback::Ended give "Produção encerrada: OP 12, 15." in the source language; an
    // empty list leaves nothing between "OP " and the full stop.
    return QCoreApplication::translate(CONTEXT, sourceOf(what)).arg(numbers.join(QStringLiteral(", ")));
}

QString copiesText(int count)
{
    return QCoreApplication::translate(CONTEXT, QT_TRANSLATE_NOOP("pcp::module::ActionFeedback",
                                                                  "Ordens de Produção criadas pela cópia: %1."))
        .arg(count);
}

QString openOrdersHint(const QString& blocking)
{
    // blocking goes into the sentence as given, so the caller must pass the order numbers already
    // joined for display.
    return QCoreApplication::translate(
               CONTEXT, QT_TRANSLATE_NOOP("pcp::module::ActionFeedback",
                                          "Encerre a produção ou desative a saída das OPs %1 antes de ativar esta saída."))
        .arg(blocking);
}

} // namespace pcp::module
