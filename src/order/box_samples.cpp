/*
 * Decides which boxes of an order must be sampled, stores that choice and tells the caller whether
 * a collection is outstanding. samplesPending reads the boxes with their settings, selectSamples
 * walks them once without touching the database, and the key lists it returns become one batch of
 * updates. The walk keeps a running weight and a sample count per lot, so it relies on the query's
 * order by lot and then position.
 */
#include "box_samples.h"

#include "module/message_service.h"

#include "db/key_array.h"
#include "db/session.h"

#include <QCoreApplication>
#include <cmath>

namespace pcp::order {
namespace {

// Only marked for extraction here; samplesPending translates it when it is shown, and must pass
// this same context for the lookup to match.
const char* const ColetaPendente = QT_TRANSLATE_NOOP(
    "pcp::order::BoxSamples",
    "ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação");

// The pre-labelled boxes of the order's pre-weighed products whose sales
// order goes to a destination that samples its lots. A product on several
// items of the order takes the destination of its first item.
const QString boxesStatement = QStringLiteral(
    "select /*PRG# 7173*/ pe.id_pre_etiqueta, pe.id_lote_separacao, pe.sequencia_etiqueta,\n"
    "       coalesce(pe.peso_liquido, 0)::float8, pe.amostra = 'S', coalesce(pe.ultima_etiqueta_lote, 0),\n"
    "       pe.data_coleta_amostra is not null, da.coleta_primeira_caixa_lote, da.coleta_ultima_caixa_lote,\n"
    "       da.coleta_aleatoria_caixa_lote, da.qtde_caixa_coleta_lote, ls.peso_limite_lote::float8\n"
    "  from valto_pcp.pre_etiqueta pe\n"
    "  join valto_ven.produto p on p.sequencial_produto = pe.sequencial_produto\n"
    "  join valto_pcp.lote_separacao ls on ls.id_lote_separacao = pe.id_lote_separacao\n"
    "  cross join lateral (select i.id_ordem_venda from valto_pcp.item_tabela_pcp i\n"
    "                       where i.id_tabela_pcp = pe.id_tabela_pcp and i.sequencial_produto = pe.sequencial_produto\n"
    "                       order by i.id_item_tabela_pcp limit 1) i\n"
    "  join valto_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda\n"
    "  join valto_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate\n"
    " where pe.id_tabela_pcp = $1::bigint and p.utiliza_pre_pesagem = 1 and da.utiliza_coleta_lote = 1\n"
    " order by pe.id_lote_separacao, pe.sequencia_etiqueta, pe.id_pre_etiqueta");

// Receives only newly marked boxes, so one that already carried the mark keeps its separation date
// and user.
const QString markUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.pre_etiqueta\n"
    "   set amostra = 'S', amostra_automatica = 1, data_separacao_amostra = valto.sysdate(),\n"
    "       user_separacao_amostra = valto.usuario(), amostra_setada_enc_op = 1\n"
    " where id_pre_etiqueta = any($1::bigint[])");
const QString lastFlagUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.pre_etiqueta set ultima_etiqueta_lote = 1 where id_pre_etiqueta = any($1::bigint[])");
const QString waitingLotsUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.lote_separacao set situacao = 'I' where id_lote_separacao = any($1::bigint[])");
// A lot at 'I' keeps it, whether it was set just before in the same batch or by an earlier run.
const QString openLotsUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.lote_separacao set situacao = 'A'\n"
    " where id_lote_separacao = any($1::bigint[]) and situacao <> 'I'");
// Has no condition on the old situation, so a lot that waited in an earlier run can leave 'I'
// here.
const QString finishedLotsUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.lote_separacao set situacao = 'F' where id_lote_separacao = any($1::bigint[])");

// Whole kilograms, halves to the even neighbour (the default rounding mode).
double wholeKilograms(double weight)
{
    return std::nearbyint(weight);
}

bool takenAtTheEnds(const SampleBox& box)
{
    return (box.first == 1 && box.sequence == 1) || (box.last == 1 && box.lastOfLot == box.sequence);
}

// A spread box is due when the lot's running weight reaches the next multiple of a step. With a
// limit of 1000, first = last = 1 and spreadCount 3, the step is 1000 / 4 = 250. Boxes of 100 kg
// then give box 1 by position, box 3 at 300 >= 250, box 5 at 500 and box 8 at 800 >= 750.
bool spreadBoxReached(const SampleBox& box, double runningWeight, int samples)
{
    if (box.spread != 1)
        return false;
    // Only spreadCount = 0 with at most one end, or 1 with neither, gives zero here; the check
    // below avoids dividing by it.
    const int divisor = box.first + box.last + box.spreadCount - 1;
    if (divisor <= 0)
        return false;
    const double step = wholeKilograms(box.lotLimit / divisor);
    // The first box does not use up a step: with first = 1 and one sample so far, nth is 1. While
    // nth is below 1, the threshold is still one full step.
    const int nth = samples - box.first + 1;
    return runningWeight >= (nth > 1 ? nth * step : step);
}

} // namespace

SampleSelection selectSamples(const QList<SampleBox>& boxes)
{
    SampleSelection selection;
    double runningWeight = 0;
    int samples = 0;
    for (const SampleBox& box : boxes) {
        // Comparing with the last lot is enough because a lot's boxes are adjacent; unsorted input
        // would list a lot twice and restart its totals.
        if (selection.lots.isEmpty() || selection.lots.last() != box.lot) {
            selection.lots << box.lot;
            runningWeight = 0;
            samples = 0;
        }
        // The box's own weight counts before the test, and each box is rounded separately: two of
        // 12.5 kg add up to 24, not 25.
        runningWeight += wholeKilograms(box.weight);
        bool sample = box.sample;
        if (!sample && (takenAtTheEnds(box) || spreadBoxReached(box, runningWeight, samples))) {
            selection.marked << box.id;
            sample = true;
        }
        // Boxes marked before this run count too, which moves the next spread threshold on.
        if (sample)
            ++samples;
        // A box at position 5 with lastOfLot 5 is flagged; a value of 1 is left out because the
        // update would store the same 1.
        if (box.lastOfLot == box.sequence && box.lastOfLot != 1)
            selection.lastFlagged << box.id;
        // A box marked a moment ago counts as well, so its lot waits from this run on if it has no
        // collection date.
        const bool waiting = sample && !box.collected;
        if (waiting && !selection.pendingLots.contains(box.lot))
            selection.pendingLots << box.lot;
    }
    return selection;
}

bool samplesPending(db::Session& session, qint64 idTabelaPcp)
{
    const db::Result rows = session.execute(boxesStatement, {idTabelaPcp});
    if (rows.rowCount() == 0)
        return false;
    QList<SampleBox> boxes;
    boxes.reserve(rows.rowCount());
    for (int row = 0; row < rows.rowCount(); ++row) {
        // Columns are read by position, so the select list and the SampleBox fields must keep the
        // same order. A null flag reads as false or 0.
        const auto value = [&](int column) { return rows.value(row, column); };
        boxes << SampleBox{value(0).toLongLong(), value(1).toLongLong(), value(2).toInt(), value(3).toDouble(),
                           value(4).toBool(),     value(5).toInt(),      value(6).toBool(), value(7).toInt(),
                           value(8).toInt(),      value(9).toInt(),      value(10).toInt(), value(11).toDouble()};
    }
    const SampleSelection selection = selectSamples(boxes);
    std::vector<db::Session::BatchStatement> writes;
    if (!selection.marked.isEmpty())
        writes.push_back({markUpdate, {db::keyArray(selection.marked)}});
    if (!selection.lastFlagged.isEmpty())
        writes.push_back({lastFlagUpdate, {db::keyArray(selection.lastFlagged)}});
    // One waiting lot holds back the whole order: if lot 10 waits and lot 11 does not, 10 gets 'I'
    // and 11 gets 'A' unless already 'I'. 'F' is written only when no lot waits.
    if (selection.pending()) {
        writes.push_back({waitingLotsUpdate, {db::keyArray(selection.pendingLots)}});
        writes.push_back({openLotsUpdate, {db::keyArray(selection.lots)}});
    } else {
        writes.push_back({finishedLotsUpdate, {db::keyArray(selection.lots)}});
    }
    // The marks and the lots' situations stay, whatever the ending does next.
    session.runCommittingBlock([&] { session.runAtomically([&] { session.executeBatch(writes, [](size_t, const db::Result&) {}); }); });
    if (!selection.pending())
        return false;
    module::messages().error(QCoreApplication::translate("pcp::order::BoxSamples", ColetaPendente), QString());
    return true;
}

} // namespace pcp::order
