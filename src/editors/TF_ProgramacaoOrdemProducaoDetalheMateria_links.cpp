// What hangs from a stored raw-material line: its slaughter lots, the scale
// terminals that may weigh it and its allowed slaughter destinations. They are
// written at once, after the line itself was saved, only by a user who may
// write the line; each pick is written all or nothing, and an entry already
// linked is neither offered nor linked twice.

#include "TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "raw_material_editor_texts.h"

#include "framework/DBDateEdit.h"
#include "framework/DBNumericEdit.h"
#include "framework/TF_PesquisaMultiplaSelecao5.h"

#include "module/TDataModule_Library.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/eabort.h"
#include "db/key_array.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QToolButton>

namespace pcp::editors {
namespace {

using namespace raw_material_editor_texts;

// Every statement in this unit runs on this one shared connection, which is why a transaction the
// caller has already opened also covers the writes made here.
db::Session& session()
{
    return module::DataModule_Library().Database1();
}

// The keys a picker returned, as one array parameter.
QString idArray(const QStringList& ids)
{
    // The order of the picks is kept, because the inserts below number their rows by it. Text that
    // is not a number would become key 0.
    QList<qint64> keys;
    for (const QString& id : ids)
        keys << id.toLongLong();
    return db::keyArray(keys);
}

// Runs `write` in one transaction of its own (or the caller's) and commits it.
template <typename Write>
void writeAtOnce(Write write)
{
    db::Session& shared = session();
    // Only the call that opened the transaction may end it. Inside a caller's transaction this
    // stays false, so the writes become final only when the caller commits.
    const bool own = !shared.inTransaction();
    if (own)
        shared.startTransaction();
    try {
        write(shared);
        if (own)
            shared.commit();
    } catch (...) {
        // The second test covers a failure that has already ended the transaction, such as one
        // during commit, where a rollback would have nothing left to undo.
        if (own && shared.inTransaction())
            shared.rollback();
        // Passed on so that the button handler stops before it reopens its list, and so that a
        // caller with its own transaction learns that it must roll back.
        throw;
    }
}

// Anything but a clear Yes counts as a refusal. The callers ask last in their condition, so the
// question never appears when there is no row to remove.
bool askRemoval()
{
    return module::messages().askYesNo(text(ExcluirSelecionados), text(AtencaoTitle)) == module::MessageService::Answer::Yes;
}

} // namespace

// Both conditions must hold: SavedObjects is not active and mayWriteRow() agrees. It only answers;
// refuseUnlessLinksWritable() turns a no into a message and an abort.
bool TF_ProgramacaoOrdemProducaoDetalheMateria::linksWritable() const
{
    return !SavedObjects.active() && mayWriteRow();
}

// Called first in each handler, before anything is saved, asked or written. The warning has been
// shown by the time EAbort leaves here, so the exception only has to stop the handler.
void TF_ProgramacaoOrdemProducaoDetalheMateria::refuseUnlessLinksWritable() const
{
    if (linksWritable())
        return;
    module::messages().warning(text(SemDireitoVinculos), text(AtencaoTitle));
    throw EAbort();
}

// The links carry the line's ID_ORDEM_PRODUCAO, so pending changes to the line are stored before a
// link is added. In Browse state nothing is pending and the line is left alone. Otherwise edit()
// follows Grava(), so that the user can go on changing the line; if Grava() throws, neither edit()
// nor the caller's link write is reached.
void TF_ProgramacaoOrdemProducaoDetalheMateria::saveLineForLinks()
{
    if (lines_.state() == db::DatasetState::Browse)
        return;
    Grava();
    lines_.edit();
}

// ---- slaughter lots

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarLoteAbateClick()
{
    refuseUnlessLinksWritable();
    // Blank text and text that is not a number both give 0, so the one test below catches both: "
    // 12 " gives 12, "abc" gives 0.
    const qint64 slaughterLine = edtLinhaAbate->text().trimmed().toLongLong();
    if (slaughterLine == 0) {
        module::messages().warning(text(InformeLinhaLotes), text(AtencaoTitle));
        edtLinhaAbate->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    // Like the slaughter line, the date is a filter of the lot search, and a null would match no
    // lot at all. Asking for it here tells the user why, instead of showing an empty list.
    if (line("DATA_ABATE").isNull()) {
        module::messages().warning(text(InformeDataLotes), text(AtencaoTitle));
        AdrockDBDateTimeEdit4->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    // Saved only after both checks, so that a refused click does not store the line, and before
    // the parameters are built, so that they take the line's values as saved.
    saveLineForLinks();
    const QVariantMap parameters{{QStringLiteral("ID_LINHA"), slaughterLine},
                                 {QStringLiteral("DATA_ABATE"), line("DATA_ABATE")},
                                 {QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")}};
    framework::TF_PesquisaMultiplaSelecao5 picker(this);
    // Offers the lots whose cattle order belongs to the slaughter line typed and whose date equals
    // DATA_ABATE exactly. The "not exists" leaves out the lots already linked to this order, which
    // is what keeps a lot from being linked twice, as the insert below does not test for it.
    const std::optional<QStringList> picked = picker.Open(
        QStringLiteral("select /*PRG# 7174*/ la.id_lote_abate \"Código\", la.numero_lote \"Número Lote\","
                       "       la.sequencia \"Sequência\""
                       "  from valto_pec.lote_abate la"
                       "  join valto_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"
                       " where oc.id_linha_producao = :ID_LINHA::bigint and la.data = :DATA_ABATE::timestamp"
                       "   and not exists (select 1 from valto_pcp.ordem_producao_lote ol"
                       "                    where ol.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint"
                       "                      and ol.id_lote_abate = la.id_lote_abate)"
                       " order by la.data desc, la.numero_lote desc"),
        1, 2, 1, framework::pgWordSearchMultiplaSelecao, QString(), parameters);
    // A cancelled picker and one confirmed without picks end alike, with no link written. The line
    // stays saved, since saveLineForLinks() has already run.
    if (!picked || picked->isEmpty())
        return;
    // All picks go in with one insert. The ordinality keeps the order of picking: with 31 and then
    // 12 picked, 31 has n = 1 and 12 has n = 2, and the rows are taken in that order. The
    // slaughter line stored is the one the search used, read before the picker opened.
    writeAtOnce([&](db::Session& shared) {
        shared.executeNamed(
            QStringLiteral("insert /*PRG# 7174*/ into valto_pcp.ordem_producao_lote"
                           " (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate, id_lote_abate)"
                           " select nextval('valto_pcp.sq_ordem_producao_lote'), :ID_ORDEM_PRODUCAO::bigint,"
                           "        :ID_LINHA::bigint, l.id from unnest(:IDS::bigint[]) with ordinality l(id, n)"
                           " order by l.n"),
            {{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")},
             {QStringLiteral("ID_LINHA"), slaughterLine},
             {QStringLiteral("IDS"), idArray(*picked)}});
    });
    // Reached only when the write succeeded; it makes the new links visible in the list.
    db::reopen(*Q_LoteAbate, {{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")}});
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluiLoteAbateClick()
{
    refuseUnlessLinksWritable();
    // The tests run from left to right: a closed or empty list ends the click before the question
    // is put.
    if (!Q_LoteAbate->isActive() || Q_LoteAbate->isEmpty() || !askRemoval())
        return;
    const QVariant link = Q_LoteAbate->fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO_LOTE")).value();
    // A lot stays linked once a lote_entrada row with this line's ID_TABELA_PCP refers to it.
    // Entries under another ID_TABELA_PCP do not block the removal, because the query asks for
    // both the lot and the table.
    const bool labelled =
        db::scratchValue(session(),
                         QStringLiteral("select /*PRG# 7174*/ exists (select 1 from valto_pcp.lote_entrada_lote_abate la"
                                        "  join valto_pcp.lote_entrada le on le.id_lote_entrada = la.id_lote_entrada"
                                        " where la.id_lote_abate = :ID_LOTE_ABATE::bigint"
                                        "   and le.id_tabela_pcp = :ID_TABELA_PCP::bigint)"),
                         {{QStringLiteral("ID_LOTE_ABATE"), Q_LoteAbate->fieldByName(QStringLiteral("ID_LOTE_ABATE")).value()},
                          {QStringLiteral("ID_TABELA_PCP"), line("ID_TABELA_PCP")}})
            .toBool();
    if (labelled) {
        module::messages().warning(text(LoteComEtiquetas), text(AtencaoTitle));
        return;
    }
    // Removes by the link's own key, read before the check above, so that the same lot linked to
    // another order is not touched.
    writeAtOnce([&](db::Session& shared) {
        shared.executeNamed(QStringLiteral("delete /*PRG# 7174*/ from valto_pcp.ordem_producao_lote"
                                           " where id_ordem_producao_lote = :ID::bigint"),
                            {{QStringLiteral("ID"), link}});
    });
    db::reopen(*Q_LoteAbate, {{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")}});
}

// ---- scale terminals

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarTerminalClick()
{
    refuseUnlessLinksWritable();
    // The search needs nothing from the line but its order key, so there are no fields to check
    // before saving, unlike with the slaughter lots.
    saveLineForLinks();
    framework::TF_PesquisaMultiplaSelecao5 picker(this);
    // Only scales flagged with utiliza_terminal_desossa = 1 and not yet linked to this order are
    // offered. A scale is shown by its alias, or by its description when the alias is null, and
    // "order by 2" sorts by that shown name.
    const std::optional<QStringList> picked = picker.Open(
        QStringLiteral("select /*PRG# 7174*/ b.id_parametro_balanca \"Código\","
                       "       coalesce(b.nome_alias, b.descricao) \"Terminal\""
                       "  from valto_pcp.parametro_balanca b"
                       " where b.utiliza_terminal_desossa = 1"
                       "   and not exists (select 1 from valto_pcp.ordem_producao_terminal t"
                       "                    where t.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint"
                       "                      and t.id_parametro_balanca = b.id_parametro_balanca)"
                       " order by 2"),
        1, 2, 1, framework::pgWordSearchMultiplaSelecao, QString(),
        {{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")}});
    if (!picked || picked->isEmpty())
        return;
    // Works as the insert of the slaughter lots does: one statement for all picks, in the order
    // they were picked.
    writeAtOnce([&](db::Session& shared) {
        shared.executeNamed(
            QStringLiteral("insert /*PRG# 7174*/ into valto_pcp.ordem_producao_terminal"
                           " (id_ordem_producao_terminal, id_ordem_producao, id_parametro_balanca)"
                           " select nextval('valto_pcp.sq_ordem_producao_terminal'), :ID_ORDEM_PRODUCAO::bigint, t.id"
                           "   from unnest(:IDS::bigint[]) with ordinality t(id, n) order by t.n"),
            {{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")}, {QStringLiteral("IDS"), idArray(*picked)}});
    });
    db::reopen(*Q_Terminal, {{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")}});
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluirTerminalClick()
{
    refuseUnlessLinksWritable();
    if (!Q_Terminal->isActive() || Q_Terminal->isEmpty() || !askRemoval())
        return;
    // The key of the link, not of the scale: the scale itself and its links to other orders
    // remain.
    const QVariant link = Q_Terminal->fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO_TERMINAL")).value();
    writeAtOnce([&](db::Session& shared) {
        shared.executeNamed(QStringLiteral("delete /*PRG# 7174*/ from valto_pcp.ordem_producao_terminal"
                                           " where id_ordem_producao_terminal = :ID::bigint"),
                            {{QStringLiteral("ID"), link}});
    });
    db::reopen(*Q_Terminal, {{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")}});
}

// ---- allowed slaughter destinations

void TF_ProgramacaoOrdemProducaoDetalheMateria::setLinkDestination(int datasetRow, bool selected)
{
    refuseUnlessLinksWritable();
    saveLineForLinks();
    writeDestination(datasetRow, selected);
}

// Neither checks the right to write nor saves the line; each caller does both first. The insert
// does not look for an existing link, so `selected` must be a real change from what is stored.
void TF_ProgramacaoOrdemProducaoDetalheMateria::writeDestination(int datasetRow, bool selected)
{
    const QVariant destination =
        Q_Procedencias->valueAt(datasetRow, Q_Procedencias->fieldByName(QStringLiteral("ID_DESTINO_ABATE")).index());
    const QVariantMap parameters{{QStringLiteral("ID_ORDEM_PRODUCAO"), line("ID_ORDEM_PRODUCAO")},
                                 {QStringLiteral("ID_DESTINO_ABATE"), destination}};
    // By the line and the destination, which name one link: the grid's copy of its key may be old.
    session().executeNamed(
        selected ? QStringLiteral("insert /*PRG# 7174*/ into valto_pcp.ordem_producao_procedencia"
                                  " (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)"
                                  " values (nextval('valto_pcp.sq_ordem_producao_procedencia'),"
                                  " :ID_ORDEM_PRODUCAO::bigint, :ID_DESTINO_ABATE::bigint)")
                 : QStringLiteral("delete /*PRG# 7174*/ from valto_pcp.ordem_producao_procedencia"
                                  " where id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint"
                                  "   and id_destino_abate = :ID_DESTINO_ABATE::bigint"),
        parameters);
}

// Sets all destinations to one state, 1 for linked and any other value for not linked, and writes
// just the rows that differ. With ticks 1, 0, 0 and `selected` = 1, the first row is skipped and
// the other two are inserted.
void TF_ProgramacaoOrdemProducaoDetalheMateria::MarcaProcedencias(int selected)
{
    refuseUnlessLinksWritable();
    saveLineForLinks();
    // The local map hides the method of the same name, hence `this->line` here.
    const QVariantMap line{{QStringLiteral("ID_ORDEM_PRODUCAO"), this->line("ID_ORDEM_PRODUCAO")}};
    // Read afresh because the ticks decide what is written: an old tick could insert a link that
    // exists or pass over one that is missing.
    db::reopen(*Q_Procedencias, line);
    const int tick = Q_Procedencias->fieldByName(QStringLiteral("SELECIONADO")).index();
    // One transaction around the loop, so that a failure on a later row also undoes the rows
    // before it.
    writeAtOnce([&](db::Session&) {
        for (int row = 0; row < Q_Procedencias->recordCount(); ++row)
            if (Q_Procedencias->valueAt(row, tick).toInt() != selected)
                writeDestination(row, selected == 1);
    });
    // writeDestination() changes the table and not the loaded rows, so the new ticks appear only
    // after this second read.
    db::reopen(*Q_Procedencias, line);
}

// Turns each tick over: a row with 1 loses its link and any other row gains one. No row is
// skipped, so ticks 1, 0 become a delete and an insert.
void TF_ProgramacaoOrdemProducaoDetalheMateria::btnInverterSelecaoClick()
{
    refuseUnlessLinksWritable();
    saveLineForLinks();
    const QVariantMap line{{QStringLiteral("ID_ORDEM_PRODUCAO"), this->line("ID_ORDEM_PRODUCAO")}};
    // The reversal is only right against the stored links, so they are read again before the loop
    // and once more after it.
    db::reopen(*Q_Procedencias, line);
    const int tick = Q_Procedencias->fieldByName(QStringLiteral("SELECIONADO")).index();
    writeAtOnce([&](db::Session&) {
        for (int row = 0; row < Q_Procedencias->recordCount(); ++row)
            writeDestination(row, Q_Procedencias->valueAt(row, tick).toInt() != 1);
    });
    db::reopen(*Q_Procedencias, line);
}

} // namespace pcp::editors
