/*
 * Ends production orders or takes them back into production. readEndingFacts collects what the
 * rules need in one query, and the refusal functions each test one group of rules and return
 * either a message to show or nothing. endOrReactivate itself checks only endingRefusal and, when
 * ending, the pending samples; the date, balance and reactivation-window rules have to be asked by
 * its caller beforehand. It then writes the audit entry and the changes inside one atomic block.
 * The facts may be stale by then, so the order's update is guarded in SQL and its row count is
 * checked.
 */
#include "order_ending.h"

#include "box_samples.h"

#include "module/audit_log.h"
#include "module/message_service.h"

#include "db/database_error.h"
#include "db/eabort.h"
#include "db/key_array.h"
#include "db/scratch_query.h"
#include "db/session.h"
#include "db/wall_clock.h"

#include <QCoreApplication>

namespace pcp::order {
namespace {

// Used by text() for the lookup. The entries below repeat the literal so that lupdate can read it,
// and both spellings have to agree or the messages stay untranslated.
#define CONTEXT "pcp::order::OrderEnding"

const char* const SemPermissao = QT_TRANSLATE_NOOP(
    "pcp::order::OrderEnding",
    "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do "
    "Funcionário.");
const char* const NaoEPossivel = QT_TRANSLATE_NOOP("pcp::order::OrderEnding", "Não é possivel Encerrar/Reativar esta Ordem de Produção!");
const char* const AguardandoAprovacao = QT_TRANSLATE_NOOP("pcp::order::OrderEnding", "O.P %1 aguardando aprovação!");
const char* const ReabrirConsumos = QT_TRANSLATE_NOOP("pcp::order::OrderEnding", "É Necessário Reabrir a Digitação dos Consumos!");
const char* const Atencao = QT_TRANSLATE_NOOP("pcp::order::OrderEnding", "Atenção");
const char* const MenorQueUltimaProducao = QT_TRANSLATE_NOOP(
    "pcp::order::OrderEnding", "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> %1");
const char* const DiferenteDaUltimaProducao = QT_TRANSLATE_NOOP(
    "pcp::order::OrderEnding", "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> %1");
const char* const JaEncerrada = QT_TRANSLATE_NOOP(
    "pcp::order::OrderEnding", "Operação não permitida! A Ordem de Produção >> %1 << ja está encerrada. Por favor, verifique!");
const char* const Fechada =
    QT_TRANSLATE_NOOP("pcp::order::OrderEnding", "Operação não permitida! A Ordem de Produção >> %1 << está fechada.");
const char* const FaltamItens = QT_TRANSLATE_NOOP(
    "pcp::order::OrderEnding",
    "Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos produtos "
    "destino! Verifique");
const char* const JanelaReativacao = QT_TRANSLATE_NOOP(
    "pcp::order::OrderEnding",
    "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! "
    "Verifique no cadastro de Linha de Produção!");
// This and the next two are not marked for translation and bypass text(), so the audit entries and
// the concurrency error read the same in every language.
const char* const AuditoriaReativacao = "(Reativação) - Ordem de Produção: ";
const char* const AuditoriaEncerramento = "(Encerramento) - Ordem de Produção: ";
const char* const AlteradoPorOutro = "O registro foi alterado ou excluído por outro usuário.";

QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

// Production days of the orders in $1: their production boxes and the
// deboning weighings of their raw material.
#define PRODUCTION_DAYS                                                                                        \
    "select le.id_tabela_pcp, le.data_producao::date dia from valto_pcp.lote_entrada le"                       \
    " where le.id_tabela_pcp = any($1::bigint[]) and coalesce(le.cancelado, 0) = 0"                            \
    "   and le.especie_movimento = 'PRD'"                                                                      \
    " union all"                                                                                               \
    " select op.id_tabela_pcp, pd.data_movimento::date from valto_pec.pesagem_desossa pd"                      \
    "   join valto_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao"                       \
    "  where op.id_tabela_pcp = any($1::bigint[])"

// The session user's right to end and reactivate orders.
#define ENDING_RIGHT                                                                                           \
    "coalesce((select f.encerrar_ordem_producao from valto_rh.funcionario f"                                \
    "           where f.username = valto.usuario()), 0)"

// An employee row that is missing, or whose right is null, counts as 0 through the coalesce, which
// means no right.
const QString rightStatement = QStringLiteral("select /*PRG# 7173*/ " ENDING_RIGHT);

// readEndingFacts reads these columns by position, so a column added or moved here must be moved
// there too. PRODUCTION_DAYS expects $1 to be an array, which is why a single order is passed as a
// one-element array and picked with [1]. The two exists tests also count cancelled boxes and other
// kinds of movement, which PRODUCTION_DAYS leaves out, so an order can have production rows and
// still no last production day.
const QString factsStatement = QStringLiteral(
    "select /*PRG# 7173*/ t.situacao, t.data_fechamento, t.usuario_fechamento, t.data_encerramento,\n"
    "       coalesce(t.liberado, 0), t.operacao, t.data_programacao::date, t.data_finalizacao_consumo,\n"
    "       l.valida_data_encerramento_op, coalesce(l.data_producao_igual_program, 0),\n"
    "       coalesce(l.permite_fechar_op_elaboracao, 0),\n"
    "       (select max(p.dia) from (" PRODUCTION_DAYS ") p),\n"
    "       (select max(e.id_tabela_pcp_encerramento) from valto_pcp.tabela_pcp_encerramento e\n"
    "         where e.id_tabela_pcp = t.id_tabela_pcp),\n"
    "       " ENDING_RIGHT ",\n"
    "       exists (select 1 from valto_pcp.lote_entrada le where le.id_tabela_pcp = t.id_tabela_pcp)\n"
    "       or exists (select 1 from valto_pec.pesagem_desossa pd\n"
    "                    join valto_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "                   where op.id_tabela_pcp = t.id_tabela_pcp),\n"
    "       coalesce(l.reabertura_producao, 0), valto.sysdate()::date\n"
    "  from valto_pcp.tabela_pcp t\n"
    "  join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    " where t.id_tabela_pcp = ($1::bigint[])[1]");

// An aggregate without grouping gives exactly one row, holding null when none of the orders has
// production.
const QString lastProductionStatement =
    QStringLiteral("select /*PRG# 7173*/ max(p.dia) from (" PRODUCTION_DAYS ") p");

const QString itemsUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.item_tabela_pcp set situacao = $2\n"
    " where id_tabela_pcp = $1::bigint and situacao <> 'C'");
// Only periods without an end and without an ending user are closed, so those already finished
// keep their times.
const QString historyUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.historico_horas_tabela_pcp\n"
    "   set data_fim = valto.sysdate(), usuario_fim = trim(valto.usuario()), situacao = 'P'\n"
    " where id_tabela_pcp = $1::bigint and data_fim is null and usuario_fim is null");
// The order is no longer active on the floor once it has ended.
const QString endUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.tabela_pcp\n"
    "   set situacao = 'C', data_encerramento = $2::timestamp(0), ativa_entrada = 0, ativa_saida = 0\n"
    " where id_tabela_pcp = $1::bigint and data_fechamento is null");
// Like endUpdate, it matches no row once data_fechamento is set. storeEnding relies on that to
// notice an order closed since its facts were read.
const QString reactivateUpdate = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.tabela_pcp set situacao = 'A', data_encerramento = null\n"
    " where id_tabela_pcp = $1::bigint and data_fechamento is null");
// The function is called for its effect on the inputs; the selected value is not read by
// storeEnding.
const QString consumedInputs =
    QStringLiteral("select /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consumido($1::bigint, 1)");
const QString partialInputs = QStringLiteral(
    "select /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consum_parc($1::bigint, 0, $2::bigint)");

// Kilograms weighed into and produced by a reclassification order, as text.
const QString balanceStatement = QStringLiteral(
    "select /*PRG# 7173*/ trim_scale(e.entrada)::text, trim_scale(s.saida)::text, e.entrada = s.saida\n"
    "  from (select coalesce(sum(pd.peso), 0) entrada from valto_pec.pesagem_desossa pd\n"
    "          join valto_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "          join valto_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada\n"
    "          join valto_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    "         where op.id_tabela_pcp = $1::bigint and upper(p.codigo_unidade_medida) = 'KG') e,\n"
    "       (select coalesce((select sum(le.peso) from valto_pcp.lote_entrada le\n"
    "                           join valto_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    "                          where le.id_tabela_pcp = $1::bigint and upper(p.codigo_unidade_medida) = 'KG'), 0)\n"
    "             + coalesce((select sum(coalesce(i.quantidade_produzida, 0)) from valto_pcp.item_tabela_pcp i\n"
    "                           join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "                          where i.id_tabela_pcp = $1::bigint and p.movimentacao_producao = 'M'\n"
    "                            and upper(p.codigo_unidade_medida) = 'KG'), 0) saida) s");

// Shared by the check made before any facts are read and the one made on them, so both show the
// same message. The title is left empty.
EndingRefusal withoutRight()
{
    return {EndingRefusal::Box::Warning, text(SemPermissao), QString()};
}

// A null column becomes a null QDate, which the rules read as "no such day". A timestamp loses its
// time, so later comparisons are by calendar day.
QDate dateOf(const QVariant& value)
{
    return value.isNull() ? QDate() : value.toDate();
}

} // namespace

// Throws when the query gives no row, as for an order deleted meanwhile, so a returned value
// always describes an order that was found.
EndingFacts readEndingFacts(db::Session& session, qint64 id)
{
    const db::Result result = session.execute(factsStatement, {db::keyArray({id})});
    if (result.rowCount() == 0)
        throw db::DatabaseError(QString::fromUtf8(AlteradoPorOutro));
    EndingFacts facts;
    facts.id = id;
    facts.situation = result.value(0, 0).toString();
    facts.closedAt = result.value(0, 1);
    facts.closedBy = result.value(0, 2).toString().trimmed();
    facts.endedAt = result.value(0, 3);
    facts.released = result.value(0, 4).toInt() != 0;
    facts.operation = result.value(0, 5).toString();
    facts.scheduled = dateOf(result.value(0, 6));
    facts.consumptionFinishedAt = result.value(0, 7);
    // Not defaulted in SQL: a null gives an empty text, which is neither "M" nor "I", and so
    // endingDateRefusal sets no limit.
    facts.dateRule = result.value(0, 8).toString();
    facts.scheduledDateOnly = result.value(0, 9).toInt() == 1;
    facts.partialEndings = result.value(0, 10).toInt() == 1;
    facts.lastProduction = dateOf(result.value(0, 11));
    // The maximum is null for an order without endings and turns into 0 here; storeEnding takes 0
    // as "no ending".
    facts.newestEnding = result.value(0, 12).toLongLong();
    facts.mayEnd = result.value(0, 13).toInt() != 0;
    facts.hasProductionRows = result.value(0, 14).toBool();
    facts.reactivationDays = result.value(0, 15).toInt();
    // The day comes from the database, so the reactivation window does not depend on the
    // workstation's clock.
    facts.today = dateOf(result.value(0, 16));
    return facts;
}

// Gives the latest day over all the orders together, not one for each, so that several orders can
// be held against one ending date. It is a null date when none has production.
QDate lastProductionOf(db::Session& session, const QList<qint64>& ids)
{
    return dateOf(session.execute(lastProductionStatement, {db::keyArray(ids)}).value(0, 0));
}

void EndingRefusal::show() const
{
    switch (box) {
    case Box::Information:
        module::messages().information(text, title);
        break;
    case Box::Warning:
        module::messages().warning(text, title);
        break;
    case Box::Error:
        module::messages().error(text, title);
        break;
    }
}

// Tests the right alone, so a caller can refuse before it has chosen or read any order.
std::optional<EndingRefusal> endingRightRefusal(db::Session& session)
{
    if (session.execute(rightStatement).value(0, 0).toInt() != 0)
        return std::nullopt;
    return withoutRight();
}

// The same checks hold for ending and for reactivating. The first that fails decides the message:
// the right, then a pending approval, then finished consumption. An empty result means that none
// of them objects.
std::optional<EndingRefusal> endingRefusal(const EndingFacts& order)
{
    using Box = EndingRefusal::Box;
    if (!order.mayEnd)
        return withoutRight();
    // For order 15 the second line of the message reads "O.P 15 aguardando aprovação!".
    if (order.situation == QLatin1String("W"))
        return EndingRefusal{Box::Warning, text(NaoEPossivel) + QLatin1Char('\n') + text(AguardandoAprovacao).arg(order.id),
                             text(Atencao)};
    if (!order.consumptionFinishedAt.isNull())
        return EndingRefusal{Box::Warning, text(NaoEPossivel) + QLatin1Char('\n') + text(ReabrirConsumos), text(Atencao)};
    return std::nullopt;
}

// With a last production on the 10th, rule "M" refuses the 9th and accepts the 10th and 11th,
// while "I" accepts the 10th only. Without production, or with another rule, any day passes.
std::optional<EndingRefusal> endingDateRefusal(const QString& rule, const QDate& chosen, const QDate& lastProduction)
{
    if (lastProduction.isNull())
        return std::nullopt;
    const QString day = lastProduction.toString(QStringLiteral("dd/MM/yyyy"));
    if (rule == QLatin1String("M") && chosen < lastProduction)
        return EndingRefusal{EndingRefusal::Box::Error, text(MenorQueUltimaProducao).arg(day), QString()};
    if (rule == QLatin1String("I") && chosen != lastProduction)
        return EndingRefusal{EndingRefusal::Box::Error, text(DiferenteDaUltimaProducao).arg(day), QString()};
    return std::nullopt;
}

// Compares the kilograms weighed in with the boxes' weight plus the produced quantity of items
// entered by hand, with no tolerance. With 100 weighed in, 60 in boxes and 40 by hand pass; 60 and
// 38.5 are refused, and the message shows 100 and 98,5. An order with neither input nor output
// balances at 0.
std::optional<EndingRefusal> reclassificationBalanceRefusal(db::Session& session, qint64 id)
{
    const db::Result balance = session.execute(balanceStatement, {id});
    if (balance.value(0, 2).toBool())
        return std::nullopt;
    // The query has already dropped trailing zeros, so 98.50 arrives as "98.5"; here only the
    // point becomes a comma.
    const auto number = [&](int column) { return balance.value(0, column).toString().replace(u'.', u','); };
    return EndingRefusal{EndingRefusal::Box::Warning, text(FaltamItens).arg(number(0), number(1)), QString()};
}

// Counts calendar days, with the limit itself still allowed: for 3 days, an order ended on the 5th
// can be reactivated up to the 8th and is refused on the 9th. A limit of 0, which is also the
// value for an unset column, allows the day of ending only. An order without an ending stamp is
// not refused here.
std::optional<EndingRefusal> reactivationWindowRefusal(const EndingFacts& order)
{
    const QDate ended = dateOf(order.endedAt);
    if (ended.isNull() || ended.daysTo(order.today) <= order.reactivationDays)
        return std::nullopt;
    return EndingRefusal{EndingRefusal::Box::Warning, text(JanelaReativacao).arg(order.reactivationDays), QString()};
}

// Only builds the message, as alreadyClosed does; whether the order has ended is for the caller to
// establish.
EndingRefusal alreadyEnded(qint64 id)
{
    return {EndingRefusal::Box::Information, text(JaEncerrada).arg(id), QString()};
}

EndingRefusal alreadyClosed(qint64 id)
{
    return {EndingRefusal::Box::Information, text(Fechada).arg(id), QString()};
}

// Collects the statements of one action and sends them as a batch. The order's own update has to
// stay first, because the check below recognises it by index 0. It opens no transaction itself;
// endOrReactivate calls it inside one.
void storeEnding(db::Session& session, EndingAction action, const EndingFacts& order, const QDate& endingDay)
{
    const bool ending = action == EndingAction::End;
    std::vector<db::Session::BatchStatement> statements;
    if (ending)
        statements.push_back({endUpdate, {order.id, db::wallClock(endingDay)}});
    else
        statements.push_back({reactivateUpdate, {order.id}});
    statements.push_back({itemsUpdate, {order.id, ending ? QStringLiteral("C") : QStringLiteral("A")}});
    // Reactivation stops at the order and its items: it opens no new history period and
    // recalculates no inputs.
    if (ending) {
        statements.push_back({historyUpdate, {order.id}});
        // Operation 'C' takes precedence over partial endings, so at most one calculation runs.
        // For another operation, a line with partial endings and newest ending 12 recalculates
        // with 12; if newestEnding is 0, nothing is recalculated.
        if (order.operation == QLatin1String("C"))
            statements.push_back({consumedInputs, {order.id}});
        else if (order.partialEndings && order.newestEnding != 0)
            statements.push_back({partialInputs, {order.id, order.newestEnding}});
    }
    // No row at index 0 means that the order was closed or deleted since its facts were read. The
    // other statements may match any number of rows, since an order can have no items or no open
    // history.
    session.executeBatch(statements, [](size_t index, const db::Result& result) {
        if (index == 0 && result.rowsAffected() != 1)
            throw db::DatabaseError(QString::fromUtf8(AlteradoPorOutro));
    });
}

// Returns false after showing a refusal and true once everything is written; other failures leave
// as exceptions. The facts are taken by value, so changes made by before() reach storeEnding but
// not the caller's copy.
bool endOrReactivate(db::Session& session, EndingAction action, EndingFacts order, const QDate& endingDay,
                     const std::function<void(EndingFacts& order)>& before, const std::function<void()>& after)
{
    const bool ending = action == EndingAction::End;
    if (const auto refusal = endingRefusal(order)) {
        refusal->show();
        return false;
    }
    // A sample waiting for its collection stops the whole action, as any abort:
    // the list ends none of the orders ticked after this one.
    if (ending && samplesPending(session, order.id))
        throw EAbort();
    // The steps run in this order within one atomic block, and an exception from one of them keeps
    // the later ones from running.
    session.runAtomically([&] {
        module::GravaLogAuditoria(QString::fromUtf8(ending ? AuditoriaEncerramento : AuditoriaReativacao)
                                      + QString::number(order.id),
                                  QStringLiteral("UPDATE"), QStringLiteral("F_ProgramacaoOrdemProducao"));
        // Runs ahead of storeEnding so that it can still correct the facts used there, for example
        // newestEnding after adding an ending.
        if (before)
            before(order);
        storeEnding(session, action, order, endingDay);
        // Sees the order already updated, within the same block, so a failure here also stops the
        // action.
        if (after)
            after();
    });
    return true;
}

} // namespace pcp::order
