// Starting and stopping the entry and exit of the selected orders from the
// "Ent" and "Saí" boxes of the industrialised grid.
#include "TF_ProgramacaoOrdemProducao.h"

#include "TF_ControleProducaoMotivo.h"

#include "framework/data_grid.h"

#include "module/action_feedback.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <optional>

namespace pcp::schedule {
namespace {

// Starts or stops the entry or exit side of the ticked orders after a click on one of two grid
// boxes. Both handlers lead to ativaDesativaSelecionadas, which checks the selection as a whole,
// reads the production control of the orders without an end date and then takes them one by one.
// AtivaDesativaEntrada and AtivaDesativaSaida hand a single order on to ativaDesativa. The member
// AceitaMotivo links the loop to the entry method, which has no effect while it is false. A
// refusal shows its message and throws EAbort, and the list is reopened on the way out either way.
#define CONTEXT "pcp::schedule::TF_ProgramacaoOrdemProducao"

const char* const NaoLiberada =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!");
const char* const NaoSelecionada = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! Está OP não esta selecionada. Por favor, verifique!");
const char* const NenhumaSelecionada =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!");
const char* const DesativarEntrada =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!");
const char* const AtivarEntrada = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!");
const char* const DesativarSaida =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!");
const char* const AtivarSaida = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!");
const char* const OpEncerrada = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção %1 pois ela já foi encerrada. Por favor verifique.");
const char* const MaisDeUmaOpAtiva =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ");
const char* const OpsNaoFinalizadas = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Não é possível ativar a OP pois existem OPs não finalizadas: %1.");
const char* const OpsSemItens = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao", "Atenção! As Ordens de Produção %1 não possuem itens para o controle da produção e não foram alteradas.");

// The constants above are only marked for translation; the lookup happens here at each call, so
// their context has to stay equal to CONTEXT or the source text comes back untranslated.
QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

QString joinedIds(const QList<qint64>& ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers << QString::number(id);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(int value)
{
    ativaDesativaSelecionadas(ActivationSide::Entry, value);
}

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(int value)
{
    ativaDesativaSelecionadas(ActivationSide::Exit, value);
}

bool TF_ProgramacaoOrdemProducao::OPEncerrada(qint64 vIdTabelaPCP)
{
    return schedule::OPEncerrada(module::DataModule_Library().Database1(), vIdTabelaPCP);
}

// An ended order aborts with a message even though the list was filtered before, because this asks
// the database again. After that the call does nothing if the entry is 'A' or AceitaMotivo is
// false, so the caller has to settle the reason first.
void TF_ProgramacaoOrdemProducao::AtivaDesativaEntrada(const ProductionControl& order, const QString& vMotivo)
{
    if (OPEncerrada(order.id)) {
        module::messages().error(text(OpEncerrada).arg(order.id), QString());
        throw EAbort();
    }
    if (order.entry != QLatin1Char('A') && AceitaMotivo)
        ativaDesativa(module::DataModule_Library().Database1(), order, ActivationSide::Entry, vMotivo);
}

void TF_ProgramacaoOrdemProducao::AtivaDesativaSaida(const ProductionControl& order, const QString& vMotivo,
                                                     qint64 destination)
{
    ativaDesativa(module::DataModule_Library().Database1(), order, ActivationSide::Exit, vMotivo, destination);
}

// The new box value only picks the refusal text and decides whether the check on starting exits
// runs. Whether an order is started or stopped follows from its own stored state in the loop
// below.
void TF_ProgramacaoOrdemProducao::ativaDesativaSelecionadas(ActivationSide side, int value)
{
    const bool entry = side == ActivationSide::Entry;
    // Reads a cell by row number, so the checks can look at other rows without moving the current
    // record.
    const auto valueAt = [this](int row, const char* name) {
        return MainTable->valueAt(row, MainTable->fieldByName(QString::fromLatin1(name)).index());
    };
    // recNo counts from 1 and valueAt from 0: record 3 is row 2.
    const int current = MainTable->recNo() - 1;
    const qint64 currentId = valueAt(current, "ID_TABELA_PCP").toLongLong();
    const QVariantList currentKey{0, currentId};
    const QList<SelectedOrder> selected = selectedOrderRows();
    QList<qint64> selectedIds;
    for (const SelectedOrder& order : selected)
        selectedIds << order.id;
    // Declared after the key and the ids it refers to, so it is destroyed before them. Its
    // destructor also runs when a refusal throws; an exception escaping a destructor would
    // terminate the program, which is why the reopening goes through runGuarded.
    struct Reopen {
        TF_ProgramacaoOrdemProducao& screen;
        const QVariantList& key;
        const QList<qint64>& selected;
        // Whatever happens, the boxes show again what is stored, and the
        // orders stay ticked for the next click.
        ~Reopen()
        {
            module::runGuarded([this] { screen.reopenKeepingSelection(key, selected); });
        }
    } reopen{*this, currentKey, selectedIds};
    const auto refuse = [](const QString& message) {
        module::messages().error(message, QString());
        throw EAbort();
    };

    db::Session& session = module::DataModule_Library().Database1();
    const QString box = entry ? QStringLiteral("ativa_entrada") : QStringLiteral("ativa_saida");
    // The clicked row may already show the new value in the grid, so the state before the click is
    // read from the table. The other ticked rows are compared with it: with 0 stored, a second row
    // showing 0 passes and one showing 1 is refused.
    const int stored = db::scratchValue(session,
                                        QStringLiteral("select coalesce(%1, 0) from valto_pcp.tabela_pcp"
                                                       " where id_tabela_pcp = :ID::bigint")
                                            .arg(box),
                                        {{QStringLiteral("ID"), currentId}})
                           .toInt();
    if (valueAt(current, "LIBERADO").toInt() == 0)
        refuse(text(NaoLiberada));
    if (valueAt(current, "SELECIONADO").toInt() != 1)
        refuse(text(NaoSelecionada));
    if (selected.isEmpty())
        refuse(text(NenhumaSelecionada));
    const QString situation = valueAt(current, "SITUACAO_TABELA_PCP").toString();
    QList<qint64> open;
    for (const SelectedOrder& order : selected) {
        // Every selected order must be released, checked before anything changes.
        if (!order.released)
            refuse(text(NaoLiberada));
        // All ticked orders must share the current row's situation and box state, so that one
        // click means the same for each. The current row is left out of the box comparison because
        // its cell may hold the click itself.
        const bool differs = valueAt(order.row, "SITUACAO_TABELA_PCP").toString() != situation
                             || (order.id != currentId && valueAt(order.row, entry ? "ATIVA_ENTRADA" : "ATIVA_SAIDA").toInt()
                                                              != stored);
        if (differs)
            refuse(text(entry ? (value == 1 ? AtivarEntrada : DesativarEntrada)
                              : (value == 1 ? AtivarSaida : DesativarSaida)));
        // Orders that already have an end date take part in the checks above but are not carried
        // any further.
        if (valueAt(order.row, "DATA_ENCERRAMENTO").isNull())
            open << order.id;
    }

    const QList<ProductionControl> orders =
        readProductionControl(session, open, valueAt(current, "ID_LINHA_PRODUCAO").toLongLong());
    // What remains after removing the orders that were read has no items to control: with 12, 15
    // and 18 open and 12 and 18 read, the warning names 15. The others still go on.
    QList<qint64> skipped = open;
    for (const ProductionControl& order : orders)
        skipped.removeOne(order.id);
    if (!skipped.isEmpty())
        module::messages().warning(text(OpsSemItens).arg(joinedIds(skipped)), QString());

    // Starting exits: the next steps must be ready to take the production in, checked before anything changes.
    if (!entry && value == 1) {
        for (const ProductionControl& order : orders) {
            // An empty text means there is no objection; the first text found refuses the whole
            // operation.
            const QString refusal = automaticConsumptionRefusal(session, order);
            if (!refusal.isEmpty())
                refuse(refusal);
        }
    }

    QList<qint64> changed;
    // The reason is asked once per operation and never outlives it.
    std::optional<QString> reason;
    bool declined = false;
    // Remembers both outcomes. After a reason is given, later orders reuse it without a new
    // dialog; after the dialog is declined, later orders that need a reason are left out without
    // asking again.
    const auto askReason = [&]() -> bool {
        if (declined)
            return false;
        if (reason)
            return true;
        TF_ControleProducaoMotivo dialog(this);
        module::messages().runModal(dialog);
        if (!dialog.Confirma) {
            declined = true;
            return false;
        }
        reason = dialog.ComboBox1->currentText();
        return true;
    };
    for (const ProductionControl& order : orders) {
        const QChar own = entry ? order.entry : order.exit;
        const QChar other = entry ? order.exit : order.entry;
        // An order whose side is 'A' is passed over without a message and does not count as
        // changed.
        if (own == QLatin1Char('A'))
            continue;
        // 'I' is the running state, so it leads to a stop; what is left besides 'A' leads to a
        // start.
        const bool starting = own != QLatin1Char('I');
        if (starting && entry) {
            // Other orders running on the same raw material end the whole operation, not just this
            // order, so the orders after it are not reached.
            const QStringList busy = ordersActiveOnSameRawMaterial(session, order);
            if (!busy.isEmpty()) {
                module::messages().warning(text(MaisDeUmaOpAtiva) + QLatin1Char('\r') + busy.join(QStringLiteral(",\r")),
                                           QString());
                throw EAbort();
            }
        }
        if (starting && !entry) {
            const QString blocking = OP_ABERTAS(session, order);
            if (!blocking.isEmpty()) {
                showStatus(module::openOrdersHint(blocking));
                refuse(text(OpsNaoFinalizadas).arg(blocking));
            }
        }
        // Stopping one side while the other is not active stops the order: that needs a reason.
        AceitaMotivo = starting || other == QLatin1Char('I') || askReason();
        // With entry and exit both 'I', stopping the entry needs no reason. With the exit in
        // another state the dialog has to be confirmed, otherwise this order stays as it is and
        // the loop goes on.
        if (!AceitaMotivo)
            continue;
        DestinationOrder destination;
        // A destination is looked up only when an exit starts; a stop passes the default id on.
        if (starting && !entry) {
            destination = destinationOrder(session, order);
            if (!destination.refusal.isEmpty())
                refuse(destination.refusal);
        }
        // The reason may have been given for an earlier order, so it is handed over only where
        // this order's own stop required one.
        const QString motivo = !starting && other != QLatin1Char('I') ? reason.value_or(QString()) : QString();
        if (entry)
            AtivaDesativaEntrada(order, motivo);
        else
            AtivaDesativaSaida(order, motivo, destination.id);
        // The list grows with each pass, so the status text names all orders changed so far and
        // not just the last.
        changed << order.id;
        showStatus(module::feedbackText(entry ? (starting ? module::Feedback::EntryStarted : module::Feedback::EntryStopped)
                                              : (starting ? module::Feedback::ExitStarted : module::Feedback::ExitStopped),
                                        changed));
    }
    // Cleared at the end of the run, so that AtivaDesativaEntrada has no effect until a new run
    // sets it again.
    AceitaMotivo = false;
}

} // namespace pcp::schedule
