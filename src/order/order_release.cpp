/*
 * Decides whether production orders may be released or sent back to data entry, and writes the
 * outcome. One query turns a list of order ids into ReleaseFacts, and the refusal functions then
 * judge those facts in memory without going back to the database. The approver's name comes from a
 * password dialog and travels in a ReleaseStamp to the log row. storeRelease repeats none of the
 * checks, so a caller has to read the facts, test them and obtain the approver before calling it.
 */
#include "order_release.h"

#include "TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include "module/database_identity.h"
#include "module/message_service.h"
#include "module/server_clock.h"
#include "module/workstation_name.h"

#include "db/database_error.h"
#include "db/eabort.h"
#include "db/key_array.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

namespace pcp::order {
namespace {

// Has to stay equal to the context spelled out in each QT_TRANSLATE_NOOP below, because Qt finds a
// translation by context and source text together.
#define CONTEXT "pcp::order::OrderRelease"

// QT_TRANSLATE_NOOP only marks a string for extraction. These constants hold the source text, and
// the translation happens when text() is called, so initialising them before a translator is
// installed does no harm.
const char* const SenhaIncorreta = QT_TRANSLATE_NOOP("pcp::order::OrderRelease", "ATENÇÃO! Informe usuário e senha corretamente!");
const char* const SemPermissaoLiberar =
    QT_TRANSLATE_NOOP("pcp::order::OrderRelease", "Usuário sem permissão para realizar a Liberação da Programação!");
const char* const SemPermissaoDesfazer = QT_TRANSLATE_NOOP("pcp::order::OrderRelease", "Usuário sem permissão para Desabilitar a Programação!");
const char* const DestinoPorKg = QT_TRANSLATE_NOOP(
    "pcp::order::OrderRelease", "Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG");
const char* const DestinoQuantidade = QT_TRANSLATE_NOOP(
    "pcp::order::OrderRelease", "Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!");
const char* const RecebimentoObrigatorio = QT_TRANSLATE_NOOP(
    "pcp::order::OrderRelease", "Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!");
const char* const DataAbateObrigatoria = QT_TRANSLATE_NOOP(
    "pcp::order::OrderRelease", "Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!");
const char* const ProdutoExportacao = QT_TRANSLATE_NOOP(
    "pcp::order::OrderRelease", "O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!");
const char* const OperacaoNaoPermitida =
    QT_TRANSLATE_NOOP("pcp::order::OrderRelease", "Atenção! Operação não permitida a Ordem de Produção está %1");
// These two words fill the %1 of OperacaoNaoPermitida and are translated on their own before being
// inserted.
const char* const Fechada = QT_TRANSLATE_NOOP("pcp::order::OrderRelease", "Fechada");
const char* const Encerrada = QT_TRANSLATE_NOOP("pcp::order::OrderRelease", "Encerrada");

QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

ReleaseRefusal warning(const QString& message)
{
    return {ReleaseRefusal::Box::Warning, message};
}

// One row per order, in the order asked: its release state and what the
// release checks find in its items and raw material.
const QString factsStatement = QStringLiteral(
    "select /*PRG# 7174*/ t.id_tabela_pcp, coalesce(t.liberado, 0) liberado,\n"
    "       case when t.data_fechamento is not null then 'F' when t.situacao = 'C' then 'C' end estado,\n"
    "       (select case when i.tipo_unidade_medida is distinct from 'P' then 1 else 2 end\n"
    "          from valto_pcp.item_tabela_pcp i\n"
    "          join valto_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda\n"
    "          join valto_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
    "         where i.id_tabela_pcp = t.id_tabela_pcp and coalesce(d.controle_lote_por_op, 0) = 1\n"
    "           and (i.tipo_unidade_medida is distinct from 'P' or i.quantidade_produzir > d.qtde_maxima_kg_lote)\n"
    "         order by i.id_item_tabela_pcp limit 1) limite_destino,\n"
    "       coalesce(l.obriga_ordem_recebimento_op, 0) = 1\n"
    "       and not exists (select 1 from valto_pcp.ordem_producao op\n"
    "                        where op.id_tabela_pcp = t.id_tabela_pcp and op.id_recepcao_produto is not null)"
    " sem_recebimento,\n"
    "       exists (select 1 from valto_pcp.item_tabela_pcp i\n"
    "                 join valto_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda\n"
    "                 join valto_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
    "                where i.id_tabela_pcp = t.id_tabela_pcp and coalesce(d.data_abate, 0) = 1)\n"
    "       and exists (select 1 from valto_pcp.ordem_producao op\n"
    "                    where op.id_tabela_pcp = t.id_tabela_pcp and op.data_abate is null) sem_data_abate,\n"
    "       (select p.codigo_produto from valto_pcp.item_tabela_pcp itp\n"
    "          join valto_ven.produto p on p.sequencial_produto = itp.sequencial_produto\n"
    "          join valto_ven.linha lv on lv.sequencial_linha = p.sequencial_linha\n"
    "         where itp.id_tabela_pcp = t.id_tabela_pcp and lv.produto_exportacao = 1\n"
    "           and coalesce(coalesce(itp.id_ordem_venda, t.id_ordem_venda), 0) = 0\n"
    "         order by itp.id_item_tabela_pcp limit 1) produto_exportacao\n"
    "  from unnest(:IDS::bigint[]) with ordinality w(id, n)\n"
    "  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = w.id\n"
    "  left join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    " order by w.n");


// Every order of a walk in one statement each: the update, the log rows in
// the order given, and the receiving certificates.
const QString releaseUpdate = QStringLiteral(
    "UPDATE VALTO_PCP.TABELA_PCP \n   SET LIBERADO = 1 \n      ,DATA_LIBERADO = $2::timestamp \n"
    "      ,USUARIO_LIBERADO = $3 \n WHERE ID_TABELA_PCP = any($1::bigint[]) ");
// Clears the date and user together with the flag, so it takes the key array as its sole
// parameter.
const QString undoUpdate = QStringLiteral(
    "UPDATE VALTO_PCP.TABELA_PCP \n   SET LIBERADO = 0 \n      ,DATA_LIBERADO = NULL \n"
    "      ,USUARIO_LIBERADO = NULL \n WHERE ID_TABELA_PCP = any($1::bigint[]) ");
// The ids are sorted by their position before nextval runs, so log ids follow the order of the
// list. DATA is the database's own clock, not the time held in the stamp.
const QString logInsert = QStringLiteral(
    "INSERT INTO VALTO_PCP.TABELA_PCP_LIBERACAO (ID_TABELA_PCP_LIBERACAO, ID_TABELA_PCP, DATA, USUARIO,"
    " ESTACAO_TRABALHO, LIBERADO, USUARIO_APROVACAO)\n"
    "SELECT nextval('valto_pcp.sq_tabela_pcp_liberacao'), w.id, valto.sysdate(), $2, $3, $4::smallint, $5\n"
    "  FROM (select id from unnest($1::bigint[]) with ordinality u(id, n) order by n) w");
const QString certificatesCall = QStringLiteral(
    "select pkg_tabela_pcp.atualizar_certificado_recepcao(w.id)\n"
    "  from (select id from unnest($1::bigint[]) with ordinality u(id, n) order by n) w");

} // namespace

// Rows come back in the order of `ids`, but the inner join drops an id that has no order. The
// result can therefore be shorter than the request, and callers should match by `id` rather than
// by position.
QList<ReleaseFacts> readReleaseFacts(db::Session& session, const QList<qint64>& ids)
{
    const db::Result rows = db::scratchQuery(session, factsStatement, {{QStringLiteral("IDS"), db::keyArray(ids)}});
    QList<ReleaseFacts> facts;
    for (int row = 0; row < rows.rowCount(); ++row) {
        ReleaseFacts order;
        // Columns are read by position, so a change to the select list of factsStatement has to be
        // repeated here.
        order.id = rows.value(row, 0).toLongLong();
        order.released = rows.value(row, 1).toInt() != 0;
        const QString state = rows.value(row, 2).toString();
        // The query tests the closing date first: an order with a closing date and situacao 'C'
        // yields 'F' and reads "Fechada". A null state becomes an empty string and leaves the word
        // empty.
        order.stateWord = state == QLatin1String("F")   ? text(Fechada)
                          : state == QLatin1String("C") ? text(Encerrada)
                                                        : QString();
        // Null, meaning no offending item, becomes 0. Only destinations with controle_lote_por_op
        // = 1 count, and the offending item with the lowest id decides. If item 10 is in 'P' with
        // 500 against a maximum of 400 and item 11 is not in 'P', the value is 2, not 1.
        order.destinationLimit = rows.value(row, 3).toInt();
        // Set when the production line demands a receiving order and no ordem_producao row of the
        // order has one. A single filled row is enough to clear it, and an order without a line is
        // not held to the rule.
        order.receivingOrderMissing = rows.value(row, 4).toBool();
        // Here one ordem_producao row without a date is enough to set the flag, provided an item's
        // destination asks for the slaughter date. An order with no such rows is not flagged.
        order.slaughterDateMissing = rows.value(row, 5).toBool();
        // The header's sales order stands in when the item's is null, and 0 counts as none.
        // Without a match the column is null and the string stays empty, which
        // exportProductRefusal takes as a pass.
        order.exportProductWithoutSalesOrder = rows.value(row, 6).toString();
        facts << order;
    }
    return facts;
}

void ReleaseRefusal::show() const
{
    if (box == Box::Error)
        module::messages().error(text, QString());
    else
        module::messages().warning(text, QString());
}

// The destination limit is tested first, so an order that fails both checks reports that one
// alone. It is also the one release refusal shown in an error box.
std::optional<ReleaseRefusal> refusalBeforeConfirmation(const ReleaseFacts& order)
{
    if (order.destinationLimit != 0)
        return ReleaseRefusal{ReleaseRefusal::Box::Error,
                              text(order.destinationLimit == 1 ? DestinoPorKg : DestinoQuantidade)};
    if (order.receivingOrderMissing)
        return warning(text(RecebimentoObrigatorio));
    return std::nullopt;
}

std::optional<ReleaseRefusal> slaughterDateRefusal(const ReleaseFacts& order)
{
    if (order.slaughterDateMissing)
        return warning(text(DataAbateObrigatoria));
    return std::nullopt;
}

// The product code is inserted after translation, so a translated text must keep its %1.
std::optional<ReleaseRefusal> exportProductRefusal(const ReleaseFacts& order)
{
    if (!order.exportProductWithoutSalesOrder.isEmpty())
        return warning(text(ProdutoExportacao).arg(order.exportProductWithoutSalesOrder));
    return std::nullopt;
}

// Stops at the first refusal, so the user sees one reason at a time. Neither `released` nor
// `stateWord` is looked at here; those are left to the caller.
std::optional<ReleaseRefusal> releaseRefusal(const ReleaseFacts& order)
{
    if (auto refusal = refusalBeforeConfirmation(order))
        return refusal;
    if (auto refusal = slaughterDateRefusal(order))
        return refusal;
    return exportProductRefusal(order);
}

std::optional<ReleaseRefusal> undoRefusal(const ReleaseFacts& order)
{
    if (order.stateWord.isEmpty())
        return std::nullopt;
    return warning(text(OperacaoNaoPermitida).arg(order.stateWord));
}

// Each refusal has already shown its message when EAbort is thrown, so a caller only needs to let
// the exception end the operation.
QString requireReleasePermission(db::Session& session, ReleaseMode mode)
{
    // Declared outside the block because the name has to be copied out of the edit field before
    // the dialog is destroyed. The block ends the dialog's life before the permission query runs.
    QString user;
    {
        TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao dialog;
        module::messages().runModal(dialog);
        // However the dialog was closed, a flag still false here gets the wrong-password message.
        if (!dialog.Conectou) {
            module::messages().warning(text(SenhaIncorreta), QString());
            throw EAbort();
        }
        user = dialog.Edit1->text().trimmed();
    }
    // A row of type 'A' grants both directions. Otherwise a release needs 'L' and an undo needs
    // 'D', so a user with only 'L' can release an order but not send it back.
    const db::Result permission = db::scratchQuery(
        session,
        QStringLiteral("select  1 from VALTO_PCP.PARAMETRO_USUARIO_LIBERACAO\n"
                       " where USUARIO = :USUARIO\n"
                       "   and (TIPO_PERMISSAO = :TIPO_PERMISSAO or TIPO_PERMISSAO = 'A')"),
        {{QStringLiteral("USUARIO"), user},
         {QStringLiteral("TIPO_PERMISSAO"), mode == ReleaseMode::Release ? QStringLiteral("L") : QStringLiteral("D")}});
    if (permission.rowCount() == 0) {
        module::messages().warning(text(mode == ReleaseMode::Release ? SemPermissaoLiberar : SemPermissaoDesfazer),
                                   QString());
        throw EAbort();
    }
    // The upper-case form is what reaches USUARIO_APROVACAO through the stamp.
    return user.toUpper();
}

// The values fill ReleaseStamp in the order its fields are declared. `when` is the server's time,
// and one stamp used for a whole list gives its orders the same DATA_LIBERADO.
ReleaseStamp currentReleaseStamp(const QString& approver)
{
    return {module::DataHoraServidor(), module::UsuarioBanco(), module::NomeEstacao(), approver};
}

void storeRelease(db::Session& session, ReleaseMode mode, const QList<qint64>& ids, const ReleaseStamp& stamp)
{
    const bool releasing = mode == ReleaseMode::Release;
    const QString keys = db::keyArray(ids);
    session.runAtomically([&] {
        // The undo statement has no $2 or $3, hence the shorter parameter list. The affected rows
        // are compared with the length of `ids`, so the list must hold no duplicates: {5, 5}
        // updates one row against two ids and throws.
        const db::Result updated = releasing ? session.execute(releaseUpdate, {keys, stamp.when, stamp.user})
                                             : session.execute(undoUpdate, {keys});
        // An order deleted meanwhile must not leave a log row of a release that never was.
        if (updated.rowsAffected() != ids.size())
            throw db::DatabaseError(QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
        // An undo is logged as well, with LIBERADO 0 and its approver. The user here is the one
        // signed in to the database, kept apart from the approver.
        session.execute(logInsert, {keys, stamp.user, stamp.station, releasing ? 1 : 0, stamp.approver});
        // An undo leaves the receiving certificates as they are.
        if (releasing)
            session.execute(certificatesCall, {keys});
    });
}

// Changes neither the release state nor the log. The single id is wrapped in an array because the
// statement is shared with storeRelease.
void updateReceivingCertificate(db::Session& session, qint64 id)
{
    session.execute(certificatesCall, {db::keyArray({id})});
}

} // namespace pcp::order
