/*
 * Answers whether the entry or exit of an order may be started, and records its start or stop. A
 * ProductionControl row from readProductionControl is the input most of the checks share: its id,
 * line and scheduled day drive their queries, and its origin decides which sides ativaDesativa
 * touches. The checks report through texts or lists that are empty when nothing stands in the way.
 * The order id found by destinationOrder is what ativaDesativa needs to link items to raw
 * material. ativaDesativa runs none of the checks itself, so they have to come before it.
 */
#include "order_activation.h"

#include "db/key_array.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QStringList>

namespace pcp::schedule {
namespace {

// The numbered placeholders are filled by position, so a reworded text must keep the same numbers
// for the same values: here %1 is the process and %2 the date.
const char* const SemOpAtivaNoProcesso = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: %1 com a data de Programação maior ou "
    "igual: %2!");
const char* const ProdutoSemMateriaPrima = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Atenção! A Produção de %1 gera consumo automático no processo de %2, não foi localizado este produto cadastrado "
    "como Matéria-Prima!");
const char* const MaisDeUmaOpConsome = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Atenção! A Produção de %1 gera consumo automático no processo de %2, e foram localizados mais de uma O.P ativa "
    "(%3)!");
const char* const SemOpDestinoAtiva = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de "
    "Programação: %3!");
const char* const MaisDeUmaOpDestino = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de "
    "Programação: %3!");
const char* const OpDestinoOutraData = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Atenção! A OP %1 da Linha de Produção %2 e Processo %3 não está com Data Programação igual a %4");
// The values are product code, product description, destination order, line and process, in that
// order.
const char* const ProdutoNaoMateriaPrimaDestino = QT_TRANSLATE_NOOP(
    "pcp::schedule::TF_ProgramacaoOrdemProducao",
    "Atenção! O Produto %1 - %2 não está cadastrado como Matéria-Prima na OP %3 da Linha de Produção %4 e Processo %5");

QString scheduleText(const char* source)
{
    return QCoreApplication::translate("pcp::schedule::TF_ProgramacaoOrdemProducao", source);
}

} // namespace

// An id that fails the conditions yields no row, so the result can be shorter than ids and must be
// matched by id, not by position. An id given twice comes back twice.
QList<ProductionControl> readProductionControl(db::Session& session, const QList<qint64>& ids, qint64 line)
{
    // The letter 'A' has two meanings here. In the history it stands for both sides running and
    // gives 'I' to each; in the result it means awaiting approval and comes from situacao 'W',
    // which overrides the history. A history of 'E' gives entry 'I' and exit 'F', and 'S' the
    // reverse. Origin 'T' gets past the tests on line, cancellation and items. The ordinality
    // column keeps the order of ids.
    const db::Result rows = db::scratchQuery(
        session,
        QStringLiteral(
            "select /*PRG# 7173*/ t.id_tabela_pcp,\n"
            "       case when t.situacao = 'W' then 'A' when h.historico in ('A', 'E') then 'I' else 'F' end"
            " situacao_entrada,\n"
            "       case when t.situacao = 'W' then 'A' when h.historico in ('A', 'S') then 'I' else 'F' end"
            " situacao_saida,\n"
            "       t.origem, t.data_programacao::date data_programacao, t.id_linha_producao\n"
            "  from unnest(:IDS::bigint[]) with ordinality w(id, n)\n"
            "  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = w.id\n"
            "  cross join lateral (select substr(pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp),"
            " 1, 1) historico) h\n"
            " where t.origem = 'T'\n"
            "    or (t.id_linha_producao = :ID_LINHA_PRODUCAO::bigint and t.situacao <> 'X'\n"
            "        and exists (select 1 from valto_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp))\n"
            " order by w.n"),
        {{QStringLiteral("IDS"), db::keyArray(ids)}, {QStringLiteral("ID_LINHA_PRODUCAO"), line}});
    QList<ProductionControl> orders;
    for (int row = 0; row < rows.rowCount(); ++row) {
        ProductionControl order;
        order.id = rows.value(row, 0).toLongLong();
        // Taking the first character is valid because both case expressions end in an else and so
        // yield one letter for every row.
        order.entry = rows.value(row, 1).toString().at(0);
        order.exit = rows.value(row, 2).toString().at(0);
        order.origin = rows.value(row, 3).toString();
        order.scheduled = rows.value(row, 4).toDate();
        order.line = rows.value(row, 5).toLongLong();
        orders << order;
    }
    return orders;
}

// Either mark is enough: situacao 'C' or a filled ending date. A query that throws also gives
// false, so false does not prove that the order is open.
bool OPEncerrada(db::Session& session, qint64 vIdTabelaPCP)
{
    try {
        return db::scratchValue(session,
                                QStringLiteral("select /*PRG# 7173*/ count(*) from valto_pcp.tabela_pcp\n"
                                               " where id_tabela_pcp = :ID::bigint\n"
                                               "   and (situacao = 'C' or data_encerramento is not null)"),
                                {{QStringLiteral("ID"), vIdTabelaPCP}})
                   .toInt()
               > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Compares the raw material rows of two orders: mo belongs to the other order and must be dated on
// this order's scheduled day, m belongs to this order and must name the same product. The other
// order also needs origin 'P' and a history period without an end whose letter is 'E' or 'A'. A
// plant without the parameter set to 1 gets an empty list.
QStringList ordersActiveOnSameRawMaterial(db::Session& session, const ProductionControl& order)
{
    const db::Result rows = db::scratchQuery(
        session,
        QStringLiteral(
            "select /*PRG# 7173*/ distinct o.id_tabela_pcp, o.descricao, p.descricao descricao_produto\n"
            "  from valto_pcp.tabela_pcp o\n"
            "  join valto_pcp.parametros pa on pa.codigo_empresa = o.codigo_empresa\n"
            "  join valto_pcp.ordem_producao mo on mo.id_tabela_pcp = o.id_tabela_pcp\n"
            "  join valto_ven.produto p on p.sequencial_produto = mo.sequencial_produto\n"
            " where o.id_linha_producao = :ID_LINHA_PRODUCAO::bigint\n"
            "   and o.id_tabela_pcp <> :ID::bigint and o.origem = 'P'\n"
            "   and coalesce(pa.localiza_materia_prima_desossa, 0) = 1\n"
            "   and mo.data::date = :DATA::date\n"
            "   and exists (select 1 from valto_pcp.historico_horas_tabela_pcp h\n"
            "                where h.id_tabela_pcp = o.id_tabela_pcp and h.data_fim is null and h.situacao in ('E', 'A'))\n"
            "   and exists (select 1 from valto_pcp.ordem_producao m\n"
            "                where m.id_tabela_pcp = :ID::bigint and m.sequencial_produto = mo.sequencial_produto)\n"
            " order by o.id_tabela_pcp, p.descricao"),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), order.line},
         {QStringLiteral("ID"), order.id},
         {QStringLiteral("DATA"), order.scheduled}});
    QStringList found;
    // There is one text per order and product, so an order sharing two raw materials appears
    // twice. The values go into a single arg call, which fills all places at once; with chained
    // calls a "%2" inside a description would be replaced too.
    for (int row = 0; row < rows.rowCount(); ++row)
        found << QStringLiteral("O.P: %1 - %2, Matéria-Prima: %3")
                     .arg(rows.value(row, 0).toString(), rows.value(row, 1).toString(), rows.value(row, 2).toString());
    return found;
}

// Works in two queries: the first finds the line's next step and whether it takes its input
// automatically, the second counts for each item the active orders there that use its product.
// Exactly one such order per item is accepted.
QString automaticConsumptionRefusal(db::Session& session, const ProductionControl& order)
{
    // The step after the highest one the order's items are at.
    const db::Result step = db::scratchQuery(
        session,
        QStringLiteral("select /*PRG# 7173*/ atual.id_processo, proximo.id_processo, pr.descricao,"
                       " proximo.pesagem_entrada\n"
                       "  from (select i.id_processo, lpp.sequencia from valto_pcp.item_tabela_pcp i\n"
                       "          join valto_pcp.linha_producao_processo lpp\n"
                       "            on lpp.id_linha_producao = :ID_LINHA_PRODUCAO::bigint and lpp.id_processo = i.id_processo\n"
                       "         where i.id_tabela_pcp = :ID::bigint order by lpp.sequencia desc limit 1) atual\n"
                       "  cross join lateral (select n.id_processo, n.pesagem_entrada\n"
                       "          from valto_pcp.linha_producao_processo n\n"
                       "         where n.id_linha_producao = :ID_LINHA_PRODUCAO::bigint and n.sequencia > atual.sequencia\n"
                       "         order by n.sequencia limit 1) proximo\n"
                       "  join valto_pcp.processo pr on pr.id_processo = proximo.id_processo"),
        {{QStringLiteral("ID"), order.id}, {QStringLiteral("ID_LINHA_PRODUCAO"), order.line}});
    // No row means that the order has no item on a step of this line or that its step is the last
    // one. Neither that nor an input mode other than "A" can refuse the exit.
    if (step.rowCount() == 0 || step.value(0, 3).toString() != QLatin1String("A"))
        return QString();
    const QString stepName = step.value(0, 2).toString();
    // Each item at the order's process with the active orders of the next step that take its product in.
    const db::Result items = db::scratchQuery(
        session,
        QStringLiteral(
            "with ativas as (\n"
            "  select distinct o.id_tabela_pcp from valto_pcp.tabela_pcp o\n"
            "    join valto_pcp.item_tabela_pcp oi on oi.id_tabela_pcp = o.id_tabela_pcp and oi.id_processo = :PROXIMO::bigint\n"
            "   where o.id_linha_producao = :ID_LINHA_PRODUCAO::bigint and o.id_tabela_pcp <> :ID::bigint\n"
            "     and o.data_programacao::date >= :DATA::date\n"
            "     and exists (select 1 from valto_pcp.historico_horas_tabela_pcp h where h.id_tabela_pcp = o.id_tabela_pcp\n"
            "                  and h.data_fim is null and h.situacao in ('A', 'E')))\n"
            "select p.descricao, (select count(*) from ativas),\n"
            "       count(a.id_tabela_pcp), string_agg('OP ' || a.id_tabela_pcp, ', ' order by a.id_tabela_pcp)\n"
            "  from valto_pcp.item_tabela_pcp i\n"
            "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
            "  left join ativas a on exists (select 1 from valto_pcp.ordem_producao m\n"
            "                                 where m.id_tabela_pcp = a.id_tabela_pcp\n"
            "                                   and m.sequencial_produto = i.sequencial_produto)\n"
            " where i.id_tabela_pcp = :ID::bigint and i.id_processo = :ATUAL::bigint\n"
            " group by i.id_item_tabela_pcp, p.descricao\n"
            " order by i.id_item_tabela_pcp"),
        {{QStringLiteral("PROXIMO"), step.value(0, 1)},
         {QStringLiteral("ATUAL"), step.value(0, 0)},
         {QStringLiteral("ID"), order.id},
         {QStringLiteral("ID_LINHA_PRODUCAO"), order.line},
         {QStringLiteral("DATA"), order.scheduled}});
    // Has to come before the loop: with no active order at all, each item also counts 0 takers and
    // the user would be told that the product is missing as raw material.
    if (items.rowCount() > 0 && items.value(0, 1).toInt() == 0)
        return scheduleText(SemOpAtivaNoProcesso).arg(stepName, order.scheduled.toString(QStringLiteral("dd/MM/yyyy")));
    // Items are tried by their id and the first one at fault gives the text. Counts of 1, 0 and 2
    // report the second item as not found; the third is not mentioned until that is settled.
    for (int row = 0; row < items.rowCount(); ++row) {
        const int takers = items.value(row, 2).toInt();
        if (takers == 0)
            return scheduleText(ProdutoSemMateriaPrima).arg(items.value(row, 0).toString(), stepName);
        // The third value is the list built by string_agg, such as "OP 31, OP 35", so the user can
        // see which orders compete.
        if (takers > 1)
            return scheduleText(MaisDeUmaOpConsome).arg(items.value(row, 0).toString(), stepName, items.value(row, 3).toString());
    }
    return QString();
}

// Finds the destination and its candidate orders in one query, then narrows them down by count,
// date and raw material. The result has three forms: a refusal with id 0, an id with an empty
// refusal, or both empty when no destination applies.
DestinationOrder destinationOrder(db::Session& session, const ProductionControl& order)
{
    const QVariantMap keys{{QStringLiteral("ID"), order.id}, {QStringLiteral("DATA"), order.scheduled}};
    // The destination the order's items feed, with the orders of the plant at
    // it whose entry is active.
    const db::Result candidates = db::scratchQuery(
        session,
        QStringLiteral(
            "with destino as (\n"
            "  select i.id_linha_producao_destino, i.id_processo_destino from valto_pcp.item_tabela_pcp i\n"
            "   where i.id_tabela_pcp = :ID::bigint and i.gera_consumo_auto_op_destino = 1\n"
            "     and i.id_linha_producao_destino is not null and i.id_processo_destino is not null\n"
            "   order by i.id_item_tabela_pcp limit 1)\n"
            "select l.descricao, pr.descricao, o.id_tabela_pcp, o.data_programacao::date = :DATA::date\n"
            "  from destino d\n"
            "  join valto_pcp.linha_producao l on l.id_linha_producao = d.id_linha_producao_destino\n"
            "  join valto_pcp.processo pr on pr.id_processo = d.id_processo_destino\n"
            "  left join valto_pcp.tabela_pcp o\n"
            "    on o.codigo_empresa = (select codigo_empresa from valto_pcp.tabela_pcp where id_tabela_pcp = :ID::bigint)\n"
            "   and o.situacao in ('W', 'A', 'P')\n"
            "   and exists (select 1 from valto_pcp.item_tabela_pcp oi where oi.id_tabela_pcp = o.id_tabela_pcp\n"
            "                  and oi.id_processo = d.id_processo_destino and o.id_linha_producao = d.id_linha_producao_destino)\n"
            "   and substr(pkg_historico_horas_tabela_pcp.situacao_historico(o.id_tabela_pcp), 1, 1) in ('A', 'E')\n"
            " order by 4 desc, o.id_tabela_pcp"),
        keys);
    // Without a destination there is nothing to link, which is different from a destination
    // without an order: that one gives a row with a null order id.
    if (candidates.rowCount() == 0)
        return {};
    const QString line = candidates.value(0, 0).toString();
    const QString process = candidates.value(0, 1).toString();
    const QString date = order.scheduled.toString(QStringLiteral("dd/MM/yyyy"));
    // Counts the candidates scheduled on this order's own day. The row without an order has a null
    // comparison, which reads as false and adds nothing.
    int sameDate = 0;
    for (int row = 0; row < candidates.rowCount(); ++row)
        sameDate += candidates.value(row, 3).toBool() ? 1 : 0;
    // Orders 40 and 41 both on the date are refused as ambiguous. Order 40 on the date with 42 on
    // another day passes, since candidates on other days do not compete.
    if (sameDate > 1)
        return {scheduleText(MaisDeUmaOpDestino).arg(line, process, date)};
    if (candidates.isNull(0, 2))
        return {scheduleText(SemOpDestinoAtiva).arg(line, process, date)};
    const QString destination = candidates.value(0, 2).toString();
    // There is a candidate but none on the date, so the text names the first one listed to show
    // which order needs its date looked at.
    if (sameDate == 0)
        return {scheduleText(OpDestinoOutraData).arg(destination, line, process, date)};
    // Runs once a single order on the date is left. It looks for an item with automatic
    // consumption whose product is not among that order's raw material, and limit 1 means that
    // just the first, by item id, is reported.
    const db::Result missing = db::scratchQuery(
        session,
        QStringLiteral("select p.codigo_produto, p.descricao from valto_pcp.item_tabela_pcp i\n"
                       "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                       " where i.id_tabela_pcp = :ID::bigint and i.gera_consumo_auto_op_destino = 1\n"
                       "   and not exists (select 1 from valto_pcp.ordem_producao m\n"
                       "                    where m.id_tabela_pcp = :DESTINO::bigint"
                       " and m.sequencial_produto = i.sequencial_produto)\n"
                       " order by i.id_item_tabela_pcp limit 1"),
        {{QStringLiteral("ID"), order.id}, {QStringLiteral("DESTINO"), destination}});
    if (missing.rowCount() > 0)
        return {scheduleText(ProdutoNaoMateriaPrimaDestino)
                    .arg(missing.value(0, 0).toString(), missing.value(0, 1).toString(), destination, line, process)};
    // The empty refusal tells the caller to go on, and the id is meant for the destination
    // parameter of ativaDesativa.
    return {QString(), destination.toLongLong()};
}

// The database function decides which orders count as open, and its answer is passed on as it is.
// A null answer becomes an empty string, which callers read as no obstacle.
QString OP_ABERTAS(db::Session& session, const ProductionControl& order)
{
    return db::scratchValue(session,
                            QStringLiteral("select pkg_tabela_pcp.op_abertas(:P_ID_TABELA_PCP::bigint,"
                                           " :P_ID_LINHA_PRODUCAO::bigint) retorno"),
                            {{QStringLiteral("P_ID_TABELA_PCP"), order.id},
                             {QStringLiteral("P_ID_LINHA_PRODUCAO"), order.line}})
        .toString();
}

// The call does not say whether the side is to start or stop: the database function receives just
// the order, the reason and the side's letter. The caller therefore has to know the present state,
// for example from readProductionControl.
void ativaDesativa(db::Session& session, const ProductionControl& order, ActivationSide side, const QString& vMotivo,
                   qint64 destination)
{
    QStringList situations{side == ActivationSide::Entry ? QStringLiteral("E") : QStringLiteral("S")};
    // For origin 'T' the requested side goes first and the other follows. Exit gives 'S' then 'E',
    // while for any other origin it gives 'S' alone.
    if (order.origin == QLatin1String("T"))
        situations << (side == ActivationSide::Entry ? QStringLiteral("S") : QStringLiteral("E"));
    session.runCommittingBlock([&] {
        // The link and the one or two history calls share this block, so a failure on the second
        // side also takes back the first side and the link.
        session.runAtomically([&] {
            // Matches by product and stores the destination's raw material row id on this order's
            // items. Items whose product the destination does not have keep the value they had.
            // With destination 0, the default, no link is changed.
            if (destination != 0)
                session.execute(QStringLiteral("update valto_pcp.item_tabela_pcp i\n"
                                               "   set id_ordem_producao_processo = m.id_ordem_producao\n"
                                               "  from valto_pcp.ordem_producao m\n"
                                               " where m.id_tabela_pcp = $2::bigint and i.id_tabela_pcp = $1::bigint\n"
                                               "   and i.sequencial_produto = m.sequencial_produto"),
                                {order.id, destination});
            for (const QString& situation : situations)
                session.execute(QStringLiteral("select pkg_historico_horas_tabela_pcp.ativa_desativa($1::bigint, $2,"
                                               " $3)"),
                                {order.id, vMotivo, situation});
        });
    });
}

} // namespace pcp::schedule
