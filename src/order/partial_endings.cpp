/*
 * Records and deletes the partial endings of a production order and says why either may not be
 * done. Each refusal function checks the user's right, reads its facts in one statement and tests
 * them in a fixed order, returning the first that applies. Recording ties the order's untied
 * weighings to the new ending, and deleting reverses that. recordPartialEnding and
 * deletePartialEnding do not run these checks, so callers ask for the refusal first;
 * recordFinalEnding does both steps itself.
 */
#include "partial_endings.h"

#include "db/database_error.h"
#include "db/eabort.h"
#include "db/session.h"
#include "db/wall_clock.h"

#include <QCoreApplication>

namespace pcp::order {
namespace {

#define CONTEXT "pcp::order::PartialEndings"

const char* const MenorQueUltimo = QT_TRANSLATE_NOOP(
    "pcp::order::PartialEndings", "Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!");
const char* const AnteriorNaoFechado =
    QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Operação não permitida! O encerramento anterior não esta fechado.");
const char* const UltimoDiaDoMes = QT_TRANSLATE_NOOP(
    "pcp::order::PartialEndings", "Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!");
const char* const NaoLiberada =
    QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Operação não permitida! A Ordem de Produção >> %1 não está Liberada.");
const char* const JaInformadoNoMes = QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Atenção! Encerramento já informado para esse mês!");
const char* const PossuiProducao = QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Atenção! Esta O.P. já possui produção!");
const char* const EntradaPosterior = QT_TRANSLATE_NOOP(
    "pcp::order::PartialEndings",
    "Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!");
const char* const EncerramentoPosterior = QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Atenção! Já possui um encerramento posterior!");
const char* const FechamentoParcial = QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Atenção! Esta O.P. já possui um fechamento parcial!");
const char* const ConsumosFinalizados = QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Atenção! Já foi finalizado os Consumos de Insumos!");
const char* const CustoFechado = QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Atenção! O custo já foi fechado para este período!");
const char* const ConsumosFechados = QT_TRANSLATE_NOOP("pcp::order::PartialEndings", "Atenção! Já foi fechado os Consumos de Insumos!");

// Translates at the time of the call, so the constants above can stay plain source text.
EndingRefusal warning(const char* source)
{
    return {EndingRefusal::Box::Warning, QCoreApplication::translate(CONTEXT, source), QString()};
}

// Newest means the highest id, not the latest date. The fragment yields the whole row as one
// value, read as (n.e).column, and relies on the enclosing query naming tabela_pcp `t`.
#define NEWEST_ENDING                                                                                      \
    "(select e from valto_pcp.tabela_pcp_encerramento e where e.id_tabela_pcp = t.id_tabela_pcp"          \
    " order by e.id_tabela_pcp_encerramento desc limit 1)"

// The lateral select gives one row even when the order has no ending, so such an order still
// returns its facts with null ending columns. The month test starts at the server's current month
// and stops before the month after $2: on 10 March with day 31 March it covers 1 March up to, but
// not including, 1 April. The flags below are read by column position.
const QString recordingFactsStatement = QStringLiteral(
    "select /*PRG# 7173*/ (n.e).data_encerramento::date, (n.e).id_tabela_pcp_encerramento is not null,\n"
    "       (n.e).data_fechamento is not null, t.data_fechamento is not null, coalesce(t.liberado, 0) <> 0,\n"
    "       exists (select 1 from valto_pcp.tabela_pcp_encerramento m where m.id_tabela_pcp = t.id_tabela_pcp\n"
    "                  and m.data_encerramento >= date_trunc('month', valto.sysdate())\n"
    "                  and m.data_encerramento < date_trunc('month', $2::date) + interval '1 month'),\n"
    "       exists (select 1 from valto_pcp.lote_entrada le where le.id_tabela_pcp = t.id_tabela_pcp),\n"
    "       exists (select 1 from valto_pec.pesagem_desossa pd\n"
    "                 join valto_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "                where op.id_tabela_pcp = t.id_tabela_pcp and pd.data_movimento::date > $2::date)\n"
    "  from valto_pcp.tabela_pcp t\n"
    "  cross join lateral (select " NEWEST_ENDING " e) n\n"
    " where t.id_tabela_pcp = $1::bigint");

// Returns the new id because the weighings can only be tied once it is known. The user is taken
// from the database, not from the caller.
const QString endingInsert = QStringLiteral(
    "insert /*PRG# 7173*/ into valto_pcp.tabela_pcp_encerramento\n"
    "       (id_tabela_pcp_encerramento, id_tabela_pcp, data_encerramento, usuario_encerramento, tipo_encerramento)\n"
    "values (nextval('valto_pcp.sq_tabela_pcp_encerramento'), $1::bigint, $2::timestamp(0), valto.usuario(), $3)\n"
    "returning id_tabela_pcp_encerramento");
// Takes only weighings that have no ending yet, so those counted in an earlier ending stay with
// it.
const QString weighingsTie = QStringLiteral(
    "update /*PRG# 7173*/ valto_pec.pesagem_desossa pd set id_tabela_pcp_encerramento = $2::bigint\n"
    "  from valto_pcp.ordem_producao op\n"
    " where op.id_ordem_producao = pd.id_ordem_producao and op.id_tabela_pcp = $1::bigint\n"
    "   and pd.id_tabela_pcp_encerramento is null");

// `r` is the ending to delete and `n.e` the newest of the same order, so the first column is true
// only when they are the same row. The cost test uses the ending's closing date, or its own date
// when it is not closed: an ending of 31 March is blocked by a cost closing of 30 April, but not
// by one of 28 February.
const QString deletionFactsStatement = QStringLiteral(
    "select /*PRG# 7173*/ (n.e).id_tabela_pcp_encerramento = r.id_tabela_pcp_encerramento,\n"
    "       (n.e).data_fechamento is not null, (n.e).data_finalizacao_consumo is not null,\n"
    "       exists (select 1 from valto_cst.industrial c where c.id_unidade = t.codigo_empresa\n"
    "                  and c.data_fechamento >= coalesce(r.data_fechamento, r.data_encerramento)),\n"
    "       t.data_finalizacao_consumo is not null,\n"
    "       r.tipo_encerramento = 'E' and exists (select 1 from valto_pcp.lote_entrada le\n"
    "                                            where le.id_tabela_pcp = t.id_tabela_pcp)\n"
    "  from valto_pcp.tabela_pcp_encerramento r\n"
    "  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = r.id_tabela_pcp\n"
    "  cross join lateral (select " NEWEST_ENDING " e) n\n"
    " where r.id_tabela_pcp_encerramento = $1::bigint");

// Every input the database computed for the row goes with it ('A' and the
// sheets' 'F' alike); those entered by hand stay with the order.
const QString computedInputsDelete = QStringLiteral(
    "delete /*PRG# 7173*/ from valto_pcp.item_tabela_pcp_insumo\n"
    " where id_tabela_pcp_encerramento = $1::bigint and origem is distinct from 'M'");
// Together with the delete above this covers every input of the ending, since that one also takes
// rows whose origem is null. None is left pointing at the removed row.
const QString handInputsUntie = QStringLiteral(
    "update /*PRG# 7173*/ valto_pcp.item_tabela_pcp_insumo set id_tabela_pcp_encerramento = null\n"
    " where id_tabela_pcp_encerramento = $1::bigint and origem = 'M'");
// Setting the reference back to null lets the next recordPartialEnding pick these weighings up
// again.
const QString weighingsUntie = QStringLiteral(
    "update /*PRG# 7173*/ valto_pec.pesagem_desossa set id_tabela_pcp_encerramento = null\n"
    " where id_tabela_pcp_encerramento = $1::bigint");
const QString endingDelete = QStringLiteral(
    "delete /*PRG# 7173*/ from valto_pcp.tabela_pcp_encerramento where id_tabela_pcp_encerramento = $1::bigint");

// Follows leap years: in 2024, 29 February passes and 28 February does not.
bool lastDayOfMonth(const QDate& day)
{
    return day.day() == day.daysInMonth();
}

} // namespace

// The order of the tests decides which message is seen when several apply. The first group holds
// for every type, and the rest for 'E' alone.
std::optional<EndingRefusal> partialEndingRefusal(db::Session& session, qint64 idTabelaPcp, QChar type,
                                                  const QDate& day)
{
    if (auto refusal = endingRightRefusal(session))
        return refusal;
    const db::Result facts = session.execute(recordingFactsStatement, {idTabelaPcp, day});
    // No row means the order itself is gone, which is raised as an error rather than returned as a
    // refusal.
    if (facts.rowCount() == 0)
        throw db::DatabaseError(QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
    const auto flag = [&](int column) { return facts.value(0, column).toBool(); };
    const bool hasEnding = flag(1);
    // Compares whole days and allows the same one: with the newest ending on 15 March, 14 March is
    // refused and 15 March passes.
    if (hasEnding && day < facts.value(0, 0).toDate())
        return warning(MenorQueUltimo);
    // This is the closing date of the order itself; the next test looks at that of its newest
    // ending.
    if (flag(3))
        return alreadyClosed(idTabelaPcp);
    // A new ending has to wait until the previous one carries a closing date. A first ending has
    // nothing to wait for.
    if (hasEnding && !flag(2))
        return warning(AnteriorNaoFechado);
    // Type 'F', which recordFinalEnding passes, leaves here, so a final ending may fall on any day
    // of the month and on an order that has production.
    if (type != QLatin1Char('E'))
        return std::nullopt;
    if (!lastDayOfMonth(day))
        return warning(UltimoDiaDoMes);
    // Built by hand because it uses an information box and names the order, neither of which
    // warning() offers.
    if (!flag(4))
        return EndingRefusal{EndingRefusal::Box::Information,
                             QCoreApplication::translate(CONTEXT, NaoLiberada).arg(idTabelaPcp), QString()};
    if (flag(5))
        return warning(JaInformadoNoMes);
    // Any entry lot of the order blocks an 'E' ending, whatever its date, while the weighings
    // tested next block it only when dated after `day`.
    if (flag(6))
        return warning(PossuiProducao);
    if (flag(7))
        return warning(EntradaPosterior);
    return std::nullopt;
}

// Returns the id of the new ending. Insert and tie run as one unit, so an ending is not kept
// without its weighings if the second statement fails.
qint64 recordPartialEnding(db::Session& session, qint64 idTabelaPcp, QChar type, const QDate& day)
{
    qint64 id = 0;
    session.runAtomically([&] {
        id = session.execute(endingInsert, {idTabelaPcp, db::wallClock(day), QString(type)}).value(0, 0).toLongLong();
        session.execute(weighingsTie, {idTabelaPcp, id});
    });
    return id;
}

// Does nothing for an order that does not use partial endings. A refusal is shown here and ends
// the operation with EAbort, so the caller has no result to test.
void recordFinalEnding(db::Session& session, EndingFacts& order, const QDate& day)
{
    if (!order.partialEndings)
        return;
    if (const auto refusal = partialEndingRefusal(session, order.id, QLatin1Char('F'), day)) {
        refusal->show();
        throw EAbort();
    }
    // Assigned only after the recording has succeeded, so `order` keeps its former newest ending
    // when an exception is thrown.
    order.newestEnding = recordPartialEnding(session, order.id, QLatin1Char('F'), day);
}

// The facts mix the ending, its order and the company's cost closing, so the order of the tests
// matters for reading them as well as for the message.
std::optional<EndingRefusal> endingDeletionRefusal(db::Session& session, qint64 idTabelaPcpEncerramento)
{
    if (auto refusal = endingRightRefusal(session))
        return refusal;
    const db::Result facts = session.execute(deletionFactsStatement, {idTabelaPcpEncerramento});
    if (facts.rowCount() == 0)
        throw db::DatabaseError(QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
    const auto flag = [&](int column) { return facts.value(0, column).toBool(); };
    // Endings are removed from the newest backwards. Past this point the newest ending is the one
    // being deleted, so the next two flags describe that row.
    if (!flag(0))
        return warning(EncerramentoPosterior);
    if (flag(1))
        return warning(FechamentoParcial);
    if (flag(2))
        return warning(ConsumosFinalizados);
    if (flag(3))
        return warning(CustoFechado);
    // This is the consumption date on the order itself; the earlier test read the one on the
    // ending.
    if (flag(4))
        return warning(ConsumosFechados);
    // True only for an ending of type 'E' whose order has entry lots; other types can be deleted
    // despite them.
    if (flag(5))
        return warning(PossuiProducao);
    return std::nullopt;
}

// The ending goes last, after its inputs and weighings have been deleted or untied. All four
// statements run as one unit, so an error in any of them keeps the ending and its links.
void deletePartialEnding(db::Session& session, qint64 idTabelaPcpEncerramento)
{
    session.runAtomically([&] {
        session.executeBatch({{computedInputsDelete, {idTabelaPcpEncerramento}},
                              {handInputsUntie, {idTabelaPcpEncerramento}},
                              {weighingsUntie, {idTabelaPcpEncerramento}},
                              {endingDelete, {idTabelaPcpEncerramento}}},
                             [](size_t index, const db::Result& result) {
                                 // Index 3 is the position of endingDelete in the list above and
                                 // has to follow any reordering. The first three may well touch no
                                 // rows, but the ending itself must be exactly one: 0 means it was
                                 // already gone, and the throw abandons the whole deletion.
                                 if (index == 3 && result.rowsAffected() != 1)
                                     throw db::DatabaseError(
                                         QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
                             });
    });
}

} // namespace pcp::order
