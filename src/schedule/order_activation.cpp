#include "order_activation.h"

#include "db/key_array.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QStringList>

namespace pcp::schedule {

QList<ProductionControl> readProductionControl(db::Session& session, const QList<qint64>& ids, qint64 line)
{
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
        order.entry = rows.value(row, 1).toString().at(0);
        order.exit = rows.value(row, 2).toString().at(0);
        order.origin = rows.value(row, 3).toString();
        order.scheduled = rows.value(row, 4).toDate();
        order.line = rows.value(row, 5).toLongLong();
        orders << order;
    }
    return orders;
}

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
    for (int row = 0; row < rows.rowCount(); ++row)
        found << QStringLiteral("O.P: %1 - %2, Matéria-Prima: %3")
                     .arg(rows.value(row, 0).toString(), rows.value(row, 1).toString(), rows.value(row, 2).toString());
    return found;
}

QString OP_ABERTAS(db::Session& session, const ProductionControl& order)
{
    return db::scratchValue(session,
                            QStringLiteral("select pkg_tabela_pcp.op_abertas(:P_ID_TABELA_PCP::bigint,"
                                           " :P_ID_LINHA_PRODUCAO::bigint) retorno"),
                            {{QStringLiteral("P_ID_TABELA_PCP"), order.id},
                             {QStringLiteral("P_ID_LINHA_PRODUCAO"), order.line}})
        .toString();
}

void ativaDesativa(db::Session& session, const ProductionControl& order, ActivationSide side, const QString& vMotivo)
{
    QStringList situations{side == ActivationSide::Entry ? QStringLiteral("E") : QStringLiteral("S")};
    if (order.origin == QLatin1String("T"))
        situations << (side == ActivationSide::Entry ? QStringLiteral("S") : QStringLiteral("E"));
    session.runCommittingBlock([&] {
        session.runAtomically([&] {
            for (const QString& situation : situations)
                session.execute(QStringLiteral("select pkg_historico_horas_tabela_pcp.ativa_desativa($1::bigint, $2,"
                                               " $3)"),
                                {order.id, vMotivo, situation});
        });
    });
}

} // namespace pcp::schedule
