// Ending the production of the ticked orders, and the routine every ending
// and reactivation of an order runs.
#include "TF_ProgramacaoOrdemProducao.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "order/dataset_values.h"
#include "order/order_ending.h"
#include "order/partial_endings.h"

#include "module/action_feedback.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/server_clock.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>

namespace pcp::schedule {
namespace {

#define CONTEXT "pcp::schedule::TF_ProgramacaoOrdemProducao"

const char* const JaFechadas = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! A(s) Ordem(ns) de Produção %1 já esta(ão) fechada(s). Por favor, verifique!");
const char* const JaEncerradas = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! A(s) Ordem(ns) de Produção %1 já esta(ão) encerrada(s). Por favor, verifique!");
const char* const NenhumaParaEncerrar =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!");
const char* const DesejaEncerrar = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Deseja Encerrar a(s) Ordem(ns) de Produção? ");

// Looks the source text up under CONTEXT, which has to equal the context named in the
// QT_TRANSLATE_NOOP entries above. With a different context the lookup finds nothing and the
// Portuguese source is shown untranslated.
QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

// Order numbers for the %1 of the refusals: 101 and 102 become "101, 102", a single order stays
// without a comma.
QString joined(const QList<qint64>& ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers << QString::number(id);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

// Works in two phases: the ticked rows are checked as a whole and one date is agreed in the
// dialog, then each order goes through EncerrarReabrirOP by itself. A refusal in the first phase
// leaves every order untouched, while one in the second comes after earlier orders have already
// been handled.
void TF_ProgramacaoOrdemProducao::B_EncerrarClick()
{
    const auto valueAt = [this](int row, const char* name) {
        return MainTable->valueAt(row, MainTable->fieldByName(QString::fromLatin1(name)).index());
    };
    // A tick still in the edit buffer has to be posted first, so that the row values read below
    // include it.
    if (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert)
        MainTable->post();
    const QList<SelectedOrder> ticked = selectedOrderRows();
    QList<qint64> closed;
    QList<qint64> ended;
    QList<qint64> ids;
    // The lists are filled for the whole selection before anything is refused, so one message can
    // name all the offending orders. An order both closed and ended lands in both lists and is
    // reported as closed, since that test comes first.
    for (const SelectedOrder& order : ticked) {
        if (!valueAt(order.row, "DATA_FECHAMENTO").isNull())
            closed << order.id;
        if (!valueAt(order.row, "DATA_ENCERRAMENTO").isNull())
            ended << order.id;
        ids << order.id;
    }
    // The message is shown before the throw, so EAbort carries no text and serves just to leave
    // the handler.
    const auto refuse = [](const QString& message) {
        module::messages().error(message, QString());
        throw EAbort();
    };
    if (!closed.isEmpty())
        refuse(text(JaFechadas).arg(joined(closed)));
    if (!ended.isEmpty())
        refuse(text(JaEncerradas).arg(joined(ended)));
    if (ids.isEmpty())
        refuse(text(NenhumaParaEncerrar));
    if (module::messages().askYesNo(text(DesejaEncerrar), QString()) != module::MessageService::Answer::Yes)
        return;

    db::Session& session = module::DataModule_Library().Database1();
    const QDate lastProduction = order::lastProductionOf(session, ids);
    // The date rules come from the current row and stand for the whole selection in the dialog.
    // EncerrarReabrirOP reads them again for each order.
    const bool scheduledDay = order::currentValue(*MainTable, "DATA_PRODUCAO_IGUAL_PROGRAM").toInt() == 1;
    const QDate currentScheduled = order::currentValue(*MainTable, "DATA_PROGRAMACAO").toDate();
    // Turns true as soon as one ticked order is scheduled on another day than the current row.
    // With the current row on the 10th and ticked orders on the 10th and 12th, it is true.
    bool scheduledDaysDiffer = false;
    for (const SelectedOrder& order : ticked)
        scheduledDaysDiffer = scheduledDaysDiffer || valueAt(order.row, "DATA_PROGRAMACAO").toDate() != currentScheduled;

    QDate day;
    {
        order::TF_ProgramacaoOrdemProducaoDetalheEncerramento dialog(this);
        // The proposed date is the current row's scheduled day when that rule is on, otherwise the
        // last production day of the ticked orders, otherwise the server's date. The server clock
        // is used so that a wrong workstation date does not get in.
        dialog.setDate(scheduledDay              ? currentScheduled
                       : lastProduction.isValid() ? lastProduction
                                                  : module::DataHoraServidor().date());
        // The date can be typed over only under rule "M" and when the scheduled day is not
        // imposed. In the other cases the user can just confirm or give up.
        dialog.edtDataEncerramento->setEnabled(
            !scheduledDay && order::currentValue(*MainTable, "VALIDA_DATA_ENCERRAMENTO_OP").toString() == QLatin1String("M"));
        // With differing scheduled days the date shown is not the one every order gets, because
        // EncerrarReabrirOP replaces it with each order's own. The label appears in just that
        // case.
        dialog.lblDataProgramacao->setVisible(scheduledDay && scheduledDaysDiffer);
        module::messages().runModal(dialog);
        // Leaving here happens before settle exists, so giving up does not reload the list.
        if (!dialog.vConfirma || !dialog.date().isValid())
            return;
        day = dialog.date();
    }

    // The key is copied before the reload, which would otherwise lose the place. It is declared
    // ahead of settle because settle keeps a reference to it and must be destroyed first.
    const QVariantList current{order::currentValue(*MainTable, "TABELA_MAE"), order::currentValue(*MainTable, "ID_TABELA_PCP")};
    struct Settle {
        TF_ProgramacaoOrdemProducao& screen;
        const QVariantList& current;
        // Whatever happened, the list shows what is stored, at the order that was current.
        ~Settle()
        {
            // A destructor may run while EAbort is unwinding, and an exception leaving it would
            // end the program. The reload therefore goes through runGuarded.
            module::runGuarded([this] {
                screen.reopenMainTable();
                screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, current);
                if (screen.PageControl1->currentWidget() == screen.TabIndustrializados && !screen.MainTable->isEmpty())
                    screen.MainTable->edit();
            });
        }
    } settle{*this, current};
    QList<qint64> endedNow;
    // A false result skips one order and the loop goes on; an EAbort ends it, and the orders after
    // that one are not tried. With 10, 11 and 12 ticked and 11 already ended, the status names 10,
    // then 10 and 12.
    for (const qint64 id : ids) {
        if (EncerrarReabrirOP(day, id))
            showStatus(module::feedbackText(module::Feedback::Ended, endedNow << id));
    }
}

// Reads the order's state from the database instead of the grid, whose rows may be older than
// another user's change. Returns false, after a message, for an order already ended or closed, and
// throws EAbort when the date is refused.
bool TF_ProgramacaoOrdemProducao::EncerrarReabrirOP(const QDate& vDataEncerramentoOP, qint64 vId_Tabela_PCP)
{
    db::Session& session = module::DataModule_Library().Database1();
    const order::EndingFacts facts = order::readEndingFacts(session, vId_Tabela_PCP);
    if (facts.situation == QLatin1String("C")) {
        order::alreadyEnded(facts.id).show();
        return false;
    }
    if (!facts.closedBy.isEmpty()) {
        order::alreadyClosed(facts.id).show();
        return false;
    }
    // Where the line ends orders on their scheduled day, each order keeps its own.
    const QDate day = facts.scheduledDateOnly ? facts.scheduled : vDataEncerramentoOP;
    // The rule is tested against the day that will be stored, after the scheduled day has taken
    // the place of the dialog's date where it applies.
    if (const auto refusal = order::endingDateRefusal(facts.dateRule, day, facts.lastProduction)) {
        refusal->show();
        throw EAbort();
    }
    return encerrarReatiavarOP(QStringLiteral("E"), facts, day);
}

// Only "E" ends the order; any other value of operacao reactivates it. No state or date is checked
// here, so the caller must have done that, as EncerrarReabrirOP does.
bool TF_ProgramacaoOrdemProducao::encerrarReatiavarOP(const QString& operacao, const order::EndingFacts& order,
                                                      const QDate& day)
{
    db::Session& session = module::DataModule_Library().Database1();
    if (operacao != QLatin1String("E"))
        return order::endOrReactivate(session, order::EndingAction::Reactivate, order, day);
    // A line that ends in stages gets the order's final ending row, as the detail screen records it.
    return order::endOrReactivate(session, order::EndingAction::End, order, day,
                                  [&session, &day](order::EndingFacts& facts) { order::recordFinalEnding(session, facts, day); });
}

} // namespace pcp::schedule
