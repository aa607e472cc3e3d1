// Releasing the selected orders to the shop floor, or sending them back to
// data entry, at once.
#include "TF_ProgramacaoOrdemProducao.h"

#include "order/order_release.h"

#include "framework/data_grid.h"

#include "module/action_feedback.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"

#include <QCoreApplication>
#include <QSet>
#include <QTabWidget>
#include <optional>
#include <QToolButton>

namespace pcp::schedule {
namespace {

#define CONTEXT "pcp::schedule::TF_ProgramacaoOrdemProducao"

const char* const ConfirmaLiberacaoSelecionadas = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de "
    "produção?");
const char* const ConfirmaDesabilitarSelecionadas =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?");

QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

} // namespace

// Walks the grid in display order, so callers process and report orders as the user sees them.
// Each entry keeps the dataset row it was read from, and that number holds only until the dataset
// is reloaded or reordered.
QList<TF_ProgramacaoOrdemProducao::SelectedOrder> TF_ProgramacaoOrdemProducao::selectedOrderRows()
{
    QList<SelectedOrder> orders;
    if (!MainTable->isActive())
        return orders;
    const auto valueAt = [this](int row, const char* name) {
        return MainTable->valueAt(row, MainTable->fieldByName(QString::fromLatin1(name)).index());
    };
    // An order can show up on more than one row; the first one displayed supplies its row number
    // and release state, and later ones are dropped.
    QSet<qint64> seen;
    for (const int row : cxGrid2DBBandedTableView1->rowsInDisplayOrder()) {
        // Rows with a TABELA_MAE other than 0 are left out even when ticked. A null reads as 0
        // here, so a null SELECIONADO counts as not ticked and a null TABELA_MAE lets the row
        // through.
        if (valueAt(row, "SELECIONADO").toInt() != 1 || valueAt(row, "TABELA_MAE").toInt() != 0)
            continue;
        const qint64 id = valueAt(row, "ID_TABELA_PCP").toLongLong();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        orders.append({id, row, valueAt(row, "LIBERADO").toInt() != 0});
    }
    return orders;
}

// Releasing stops at the first order refused, yet still stores those accepted before it. Undoing
// skips refused orders with a warning and carries on with the rest.
void TF_ProgramacaoOrdemProducao::btnLiberarOPClick()
{
    using order::ReleaseMode;
    // The button's caption decides the mode: the translated release caption means Release and any
    // other text means Undo. Changing how the caption is written without this comparison would
    // turn releases into undos.
    const ReleaseMode mode = btnLiberarOP->text() == text(OrderSelection::releaseCaption(false)) ? ReleaseMode::Release
                                                                                                 : ReleaseMode::Undo;
    const bool releasing = mode == ReleaseMode::Release;
    if (module::messages().askYesNo(text(releasing ? ConfirmaLiberacaoSelecionadas : ConfirmaDesabilitarSelecionadas),
                                    QString())
        != module::MessageService::Answer::Yes)
        return;
    db::Session& session = module::DataModule_Library().Database1();
    const QString approver = order::requireReleasePermission(session, mode);

    if (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert)
        MainTable->post();
    // Taken after the post and before any reload, so that the cursor can return to the same order.
    const QVariantList current{MainTable->fieldByName(QStringLiteral("TABELA_MAE")).value(),
                               MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value()};
    QList<qint64> selected;
    QList<qint64> matching;
    for (const SelectedOrder& order : selectedOrderRows()) {
        // Keeps all ticked orders, while matching holds those the mode can change. Releasing 5, 6
        // and 7 with 6 already released gives selected 5, 6, 7 and matching 5, 7.
        selected << order.id;
        // Orders whose release state is not the button's mode are passed over.
        if (order.released != releasing)
            matching << order.id;
    }
    QList<qint64> stillSelected;

    QList<qint64> accepted;
    std::optional<order::ReleaseRefusal> stop;
    QList<order::ReleaseRefusal> warnings;
    for (const order::ReleaseFacts& facts : order::readReleaseFacts(session, matching)) {
        if (releasing) {
            // If 7 is refused in a selection of 5, 6, 7 and 8, 5 is still accepted and 7 and 8
            // keep their ticks. The cut is made in selected and not in matching, so orders passed
            // over after the refused one stay ticked too.
            stop = order::releaseRefusal(facts);
            if (stop) {
                // The refused order and those after it stay selected.
                stillSelected = selected.mid(selected.indexOf(facts.id));
                break;
            }
        } else if (const auto refusal = order::undoRefusal(facts)) {
            warnings << *refusal;
            continue;
        }
        accepted << facts.id;
    }

    // Holds stillSelected by reference, so the list assigned in the catch block below is the one
    // the reload uses. It is created before anything is stored, so the reload happens on success,
    // on a failed store and on a refusal alike.
    struct Settle {
        TF_ProgramacaoOrdemProducao& screen;
        const QVariantList& current;
        const QList<qint64>& stillSelected;
        ~Settle()
        {
            module::runGuarded([this] { screen.reopenKeepingSelection(current, stillSelected); });
        }
    } settle{*this, current, stillSelected};
    for (const order::ReleaseRefusal& warning : warnings)
        warning.show();
    // With nothing accepted, no store is attempted and no status is shown.
    if (!accepted.isEmpty()) {
        try {
            order::storeRelease(session, mode, accepted, order::currentReleaseStamp(approver));
        } catch (...) {
            // Nothing was stored: every order stays as it was, selected.
            stillSelected = selected;
            throw;
        }
        showStatus(module::feedbackText(releasing ? module::Feedback::Released : module::Feedback::ReleaseUndone,
                                        accepted));
    }
    // The refusal is shown after the accepted orders are stored and reported, so it does not cost
    // them their release. The list is reloaded afterwards, when EAbort unwinds settle.
    if (stop) {
        stop->show();
        throw EAbort();
    }
}

// The reload discards the ticks held in the dataset, so they are written back row by row through
// the order key.
void TF_ProgramacaoOrdemProducao::reopenKeepingSelection(const QVariantList& current, const QList<qint64>& stillSelected)
{
    const QStringList key{QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")};
    reopenMainTable();
    for (const qint64 id : stillSelected) {
        // Ticks belong to rows with TABELA_MAE 0, the same ones selectedOrderRows accepts. An
        // order no longer in the list is passed over.
        if (!MainTable->locate(key, {0, id}))
            continue;
        MainTable->edit();
        MainTable->fieldByName(QStringLiteral("SELECIONADO")).setValue(1);
        MainTable->post();
    }
    // Has to follow the loop, because each locate above moves the cursor away from the user's
    // order.
    MainTable->locate(key, current);
    // Cleared once the ticks are back and before updateOrderButtons runs, so the buttons do not
    // rest on the selection from before the reload.
    selectedOrders.reset();
    if (PageControl1->currentWidget() == TabIndustrializados && !MainTable->isEmpty())
        MainTable->edit();
    updateOrderButtons();
}

} // namespace pcp::schedule
