/*
 * Builds the SQL for choosing production lines, listing orders, showing and saving their inputs,
 * and looking up accounts and cost objects. Most builders return a list of lines to be joined with
 * line breaks; values travel as named parameters, and only fixed fragments are inserted into the
 * text. Small helpers supply the conditions that several statements share, above all the rule that
 * a company may use its head office's accounts. Column names and positions are a contract with the
 * code that reads the results, such as inputAccount and finishingRefusal.
 */
#include "consumption_statements.h"

namespace pcp::consumption {
namespace {

// Marks the statements for lines and orders; being an SQL comment, it does not affect the result.
const QString searchTag = QStringLiteral("/*PRG# 9091*/");
// Marks the statements that work on inputs, accounts and cost objects.
const QString detailTag = QStringLiteral("/*PRG# 9092*/");

// The lines of `alias` the login books inputs of: active, inputs controlled,
// of a company the login may see and given to the login.
QString offeredLine(const QString& alias)
{
    // Joined by "and" throughout, so it can follow another "and" condition without parentheses.
    // The alias must be that of a linha_producao row in the surrounding statement.
    return QStringLiteral("%1.ativa = 1 and %1.controlar_insumo = 1"
                          " and %1.codigo_empresa in (select pe.codigo_empresa from valto.empresas_permitidas pe)"
                          " and exists (select 1 from valto_pcp.usuario_linha_producao ul"
                          " where ul.id_linha_producao = %1.id_linha_producao and ul.usuario = trim(valto.usuario()))")
        .arg(alias);
}

// The account `alias` belongs to `company` or to its head office (the
// company that has it as a branch); sorting by `accountsFirstOf` puts the
// company's own account first.
QString ofCompanyOrHeadOffice(const QString& alias, const QString& company)
{
    // The outer parentheses keep the "or" together when the condition is added after an "and". For
    // company 3, a branch of company 1, accounts of both 3 and 1 match. `company` may be a column
    // or a parameter, as it is inserted as text.
    return QStringLiteral("(%1.codigo_empresa = %2"
                          " or %1.codigo_empresa in (select f.codigo_empresa from valto_fis.filial f"
                          " where f.codigo_empresa_filial = %2))")
        .arg(alias, company);
}

QString accountsFirstOf(const QString& alias, const QString& company)
{
    // In PostgreSQL true sorts after false, so "desc" is what brings the company's own account to
    // the top. With both accounts present for company 3 and head office 1, the row of 3 comes
    // first.
    return QStringLiteral("(%1.codigo_empresa = %2) desc").arg(alias, company);
}

// Any date within the period, the end day included to its last second.
QString inPeriod(const QString& column)
{
    // 86399 seconds are 23:59:59, so a final date given at midnight reaches to the end of that
    // same day. A final date that already carries a time of day would reach into the next day.
    return QStringLiteral("%1 between :DATA_INICIAL::timestamp and :DATA_FINAL::timestamp + interval '86399 seconds'")
        .arg(column);
}

} // namespace

// The extra row with id 0 stands for all lines, and ordersStatement reads a :LINHA_PRODUCAO of 0
// in that sense, so the two must change together.
QStringList linesStatement()
{
    // The fourth column drives the order: 1 for lines of the current company, 2 for those of other
    // companies, 3 for the row of all lines, which therefore comes last. The sort applies to the
    // whole union, and within a group it goes by description.
    return {
        QStringLiteral("select %1 l.id_linha_producao, l.codigo_empresa, l.descricao,").arg(searchTag),
        QStringLiteral("       case when l.codigo_empresa = pkg_valto.get_empresa() then 1 else 2 end grupo"),
        QStringLiteral("  from valto_pcp.linha_producao l"),
        QStringLiteral(" where %1").arg(offeredLine(QStringLiteral("l"))),
        QStringLiteral("union all"),
        QStringLiteral("select 0, 0, '< Todas > ', 3"),
        QStringLiteral(" order by 4, 3"),
    };
}

// The join to the ending records gives one row for each of them, so an order with three endings
// appears three times, and one without any appears once with null ending columns. Once an order
// matches the period by its own date or by that of any ending, all its ending rows are listed,
// including those dated outside the period.
QStringList ordersStatement()
{
    // The situation filter looks only at the order's finish: 'P' takes orders without one, 'F'
    // those with one, 'T' both. An order whose ending is finished but which is itself unfinished
    // thus stays under 'P'. The test on controlar_insumo also drops orders without a line, despite
    // the left join. The join to parametros supplies no column but leaves out orders whose company
    // has no row there. The elaboration text is null unless the line has
    // permite_fechar_op_elaboracao set.
    return {
        QStringLiteral("select %1 op.id_tabela_pcp, op.descricao, op.data_programacao, op.codigo_empresa,").arg(searchTag),
        QStringLiteral("       op.usuario_finalizacao_consumo, op.producao_conjunta,"),
        QString::fromUtf8("       case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal'"),
        QStringLiteral("            when 'E' then 'Embutidos' when 'I' then 'Industrializado' end processo,"),
        QStringLiteral("       l.descricao linha_producao,"),
        // The pending part shows the ending record's finish, the finished part the order's.
        QStringLiteral("       case when op.data_finalizacao_consumo is null then enc.data_finalizacao_consumo"),
        QStringLiteral("            else op.data_finalizacao_consumo end data_finalizacao_consumo,"),
        QStringLiteral("       l.tipo_movimentacao_requisicao codigo_tipo_movimentacao,"),
        QStringLiteral("       coalesce(enc.data_encerramento, op.data_encerramento) data_encerramento,"),
        QStringLiteral("       case when l.permite_fechar_op_elaboracao = 1 then"),
        QString::fromUtf8("            case enc.tipo_encerramento when 'E' then 'Produção em Elaboração'"),
        QString::fromUtf8("                                       when 'F' then 'Produçao Finalizada' end end descricao_elaboracao,"),
        QStringLiteral("       enc.id_tabela_pcp_encerramento, enc.tipo_encerramento"),
        QStringLiteral("  from valto_pcp.tabela_pcp op"),
        QStringLiteral("  join valto_pcp.parametros par on par.codigo_empresa = op.codigo_empresa"),
        QStringLiteral("  left join valto_pcp.linha_producao l on l.id_linha_producao = op.id_linha_producao"),
        QStringLiteral("  left join valto_pcp.tabela_pcp_encerramento enc on enc.id_tabela_pcp = op.id_tabela_pcp"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral(" where l.controlar_insumo = 1"),
        QStringLiteral("   and (op.id_linha_producao = :LINHA_PRODUCAO::bigint"),
        QStringLiteral("        or :LINHA_PRODUCAO::bigint = 0 and %1)").arg(offeredLine(QStringLiteral("l"))),
        QStringLiteral("   and (%1").arg(inPeriod(QStringLiteral("op.data_encerramento"))),
        QStringLiteral("        or exists (select 1 from valto_pcp.tabela_pcp_encerramento pe"),
        QStringLiteral("                    where pe.id_tabela_pcp = op.id_tabela_pcp and %1))")
            .arg(inPeriod(QStringLiteral("pe.data_encerramento"))),
        QStringLiteral("   and (op.data_finalizacao_consumo is null and :SITUACAO::varchar in ('P', 'T')"),
        QStringLiteral("        or op.data_finalizacao_consumo is not null and :SITUACAO::varchar in ('F', 'T'))"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" order by op.data_programacao, op.id_tabela_pcp, enc.id_tabela_pcp_encerramento"),
    };
}

// The real consumption shown is partly computed: 0 for a discarded input, the sum of its tracked
// entries for a tracked one, the stored value for the others. Discarding wins over tracking. A
// tracked input with entries of 4 and 6 shows 10, whatever its row holds;
// storeComputedConsumptionStatement uses the same rule to write it back, so keep both alike.
QStringList inputsStatement()
{
    // With an ending given, its requisitioned inputs all show. With 0, an input shows if its
    // product has an entry lot or an 'M' item in the order; for joint production, such a lot or
    // item of any product is enough. The lateral join takes a single account row, since a company
    // and its head office can both hold the account and the input would otherwise appear twice.
    // When no account matches, conta is null and possui_centro_custo is 0.
    return {
        QStringLiteral("select %1 i.id_tabela_pcp, i.id_item_tabela_pcp_insumo, i.codigo_material,").arg(detailTag),
        QStringLiteral("       m.nome descricao_material, i.codigo_unidade_medida, i.consumo_teorico,"),
        QStringLiteral("       case when coalesce(i.descartar, 0) = 1 then 0"),
        QStringLiteral("            when coalesce(i.insumo_rastreado, 0) = 1 then"),
        QStringLiteral("                 coalesce((select sum(r.quantidade) from valto_pcp.entrada_insumos_rastreados r"),
        QStringLiteral("                            where r.id_item_tabela_pcp_insumos = i.id_item_tabela_pcp_insumo), 0)"),
        QStringLiteral("            else i.consumo_real end consumo_real,"),
        QStringLiteral("       i.codigo_almoxarifado, i.codigo_conta_contabil, i.codigo_objeto_custo, i.origem,"),
        QStringLiteral("       c.codigo_conta_contabil conta, coalesce(c.possui_centro_custo, 0) possui_centro_custo,"),
        QStringLiteral("       case when p.sequencial_produto is not null then concat(p.codigo_produto, ' - ', p.descricao) end"),
        QStringLiteral("           descricao_produto,"),
        QStringLiteral("       i.codigo_almoxarifado_anterior, i.codigo_objeto_custo_anterior,"),
        QStringLiteral("       coalesce(i.descartar, 0) descartar, coalesce(i.insumo_rastreado, 0) insumo_rastreado"),
        QStringLiteral("  from valto_pcp.item_tabela_pcp_insumo i"),
        QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("  join valto_mat.material m on m.codigo_material = i.codigo_material"),
        // A branch books its inputs to its head office's accounts.
        QStringLiteral("  left join lateral (select c.codigo_conta_contabil, c.possui_centro_custo"),
        QStringLiteral("                       from valto_fis.conta_contabil c"),
        QStringLiteral("                      where c.codigo_conta_contabil = i.codigo_conta_contabil and %1")
            .arg(ofCompanyOrHeadOffice(QStringLiteral("c"), QStringLiteral("t.codigo_empresa"))),
        QStringLiteral("                      order by %1 limit 1) c on true")
            .arg(accountsFirstOf(QStringLiteral("c"), QStringLiteral("t.codigo_empresa"))),
        QStringLiteral("  left join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
        QStringLiteral(" where i.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
        QStringLiteral("   and coalesce(i.requisicao, 0) = 1"),
        QStringLiteral("   and (:ID_TABELA_PCP_ENCERRAMENTO::bigint = 0"),
        QStringLiteral("        or i.id_tabela_pcp_encerramento = :ID_TABELA_PCP_ENCERRAMENTO::bigint)"),
        QStringLiteral("   and (:ID_TABELA_PCP_ENCERRAMENTO::bigint <> 0"),
        QStringLiteral("        or exists (select 1 from valto_pcp.lote_entrada le where le.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("                    and (t.producao_conjunta = 1 or le.sequencial_produto = i.sequencial_produto))"),
        QStringLiteral("        or exists (select 1 from valto_pcp.item_tabela_pcp it"),
        QStringLiteral("                     join valto_ven.produto ip on ip.sequencial_produto = it.sequencial_produto"),
        QStringLiteral("                    where it.id_tabela_pcp = i.id_tabela_pcp and ip.movimentacao_producao = 'M'"),
        QStringLiteral("                      and (t.producao_conjunta = 1 or it.sequencial_produto = i.sequencial_produto))"),
        // An order that produced nothing at all still books what it really consumed: every input shows.
        QStringLiteral("        or not exists (select 1 from valto_pcp.lote_entrada le where le.id_tabela_pcp = i.id_tabela_pcp)"),
        QStringLiteral("           and not exists (select 1 from valto_pcp.item_tabela_pcp it"),
        QStringLiteral("                             join valto_ven.produto ip on ip.sequencial_produto = it.sequencial_produto"),
        QStringLiteral("                            where it.id_tabela_pcp = i.id_tabela_pcp and ip.movimentacao_producao = 'M'))"),
        QStringLiteral(" order by descricao_produto, i.codigo_material, i.id_item_tabela_pcp_insumo"),
    };
}

// Saves edits made on the rows of inputsStatement. The input's id is the key, so each update is
// aimed at one row of the table.
db::UpdateStatements inputsUpdateStatements()
{
    std::vector<db::WrittenColumn> written;
    // Only these columns are listed for writing; the others in the result are joined, computed or
    // not meant to change here. Each name has to exist both in the table and in the result of
    // inputsStatement.
    for (const char* column : {"consumo_real", "codigo_almoxarifado", "codigo_conta_contabil", "codigo_objeto_custo",
                               "codigo_almoxarifado_anterior", "codigo_objeto_custo_anterior"})
        written.emplace_back(QString::fromLatin1(column));
    return db::UpdateStatements::forTable(QStringLiteral("valto_pcp.item_tabela_pcp_insumo"),
                                          {QStringLiteral("id_item_tabela_pcp_insumo")}, written, detailTag);
}

// Stores the computed consumption of one input, so that readers of the table, such as the sum in
// substituteConsumed, find the figure that the screen shows.
QString storeComputedConsumptionStatement()
{
    // The inner select yields a row only for a discarded or tracked input, so for any other :ID
    // nothing is updated and a typed consumption survives. "is distinct from" treats null as a
    // comparable value: a stored null with entries of 4 and 6 becomes 10, while a second run finds
    // 10 equal to 10 and touches nothing.
    return QStringLiteral(
               "update %1 valto_pcp.item_tabela_pcp_insumo i"
               "   set consumo_real = c.calculado"
               "  from (select x.id_item_tabela_pcp_insumo,"
               "               case when coalesce(x.descartar, 0) = 1 then 0"
               "                    else coalesce((select sum(r.quantidade) from valto_pcp.entrada_insumos_rastreados r"
               "                                    where r.id_item_tabela_pcp_insumos = x.id_item_tabela_pcp_insumo), 0)"
               "               end calculado"
               "          from valto_pcp.item_tabela_pcp_insumo x"
               "         where x.id_item_tabela_pcp_insumo = :ID::bigint"
               "           and (coalesce(x.descartar, 0) = 1 or coalesce(x.insumo_rastreado, 0) = 1)) c"
               " where i.id_item_tabela_pcp_insumo = c.id_item_tabela_pcp_insumo"
               "   and i.consumo_real is distinct from c.calculado")
        .arg(detailTag);
}

// possui_objeto_custo is a count and not a flag; inputAccount limits the choice of cost objects
// when it is above 1. codigo_objeto_custo is filled only when exactly one is linked: with one link
// the count is 1 and its code is returned, with none or three the "having" removes the row and the
// code is null.
QStringList costAccountStatement()
{
    // There may be two rows, the company's own account and the head office's, so readers take the
    // first. codigo_empresa tells which company holds the account, and the links are counted for
    // that company. The left join keeps accounts that have no row in empenho.
    return {
        QStringLiteral("select %1 e.codigo_empenho, e.descricao_empenho, c.possui_centro_custo,").arg(detailTag),
        QStringLiteral("       (select count(*) from valto_fis.conta_contabil_objeto_custo co"),
        QStringLiteral("         where co.codigo_empresa = c.codigo_empresa"),
        QStringLiteral("           and co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,"),
        QStringLiteral("       (select min(co.codigo_objeto_custo) from valto_fis.conta_contabil_objeto_custo co"),
        QStringLiteral("         where co.codigo_empresa = c.codigo_empresa and co.codigo_conta_contabil = c.codigo_conta_contabil"),
        QStringLiteral("        having count(*) = 1) codigo_objeto_custo,"),
        QStringLiteral("       c.codigo_conta_contabil, c.codigo_conta_contabil conta, c.descricao descricao_objeto,"),
        QStringLiteral("       c.codigo_empresa"),
        QStringLiteral("  from valto_fis.conta_contabil c"),
        QStringLiteral("  left join valto_ger.empenho e on e.codigo_empenho = c.codigo_conta_contabil"),
        QStringLiteral(" where c.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL::varchar"),
        QStringLiteral("   and %1").arg(ofCompanyOrHeadOffice(QStringLiteral("c"), QStringLiteral(":CODIGO_EMPRESA::bigint"))),
        QStringLiteral(" order by %1").arg(accountsFirstOf(QStringLiteral("c"), QStringLiteral(":CODIGO_EMPRESA::bigint"))),
    };
}

// Unlike costAccountStatement it accepts active accounts only, so an inactive one gives no row and
// finishingRefusal answers that the account is not registered.
QStringList accountGroupStatement()
{
    // ultimo_nivel carries the result of possui_filhos, so 0 is the value that lets an account
    // pass. The sort matters here too, because only the first row is read.
    return {
        QStringLiteral("select %1 pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.codigo_conta_contabil) ultimo_nivel,")
            .arg(detailTag),
        QStringLiteral("       c.visivel_financeiro"),
        QStringLiteral("  from valto_fis.conta_contabil c"),
        QStringLiteral(" where c.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL::varchar and c.ativa = 1"),
        QStringLiteral("   and %1").arg(ofCompanyOrHeadOffice(QStringLiteral("c"), QStringLiteral(":CODIGO_EMPRESA::bigint"))),
        QStringLiteral(" order by %1").arg(accountsFirstOf(QStringLiteral("c"), QStringLiteral(":CODIGO_EMPRESA::bigint"))),
    };
}

// withAccount changes nothing but the name of the second column. linkedOnly adds the parameters
// :EMPRESA_CONTA and :CODIGO_CONTA_CONTABIL, which then need values.
QString costObjectLookupStatement(bool withAccount, bool linkedOnly)
{
    // Offers active cost objects assigned to the employee whose user name is the login. Quoted
    // names are matched exactly in PostgreSQL, accents and capitals included, and
    // costObjectAllowed filters on "Objeto de Custo", so renaming it here means renaming it there.
    QString sql = QStringLiteral("select %1 oc.descricao \"Descrição\", oc.codigo_objeto_custo \"%2\"\n"
                                 "  from valto_ger.objeto_custo oc\n"
                                 "  join valto_ger.objeto_custo_funcionario ocf on ocf.codigo_objeto_custo = oc.codigo_objeto_custo\n"
                                 "  join valto_rh.funcionario f on f.id_funcionario = ocf.id_funcionario\n"
                                 " where oc.ativo = 1 and upper(f.username) = valto.usuario()")
                      .arg(detailTag, withAccount ? QString::fromUtf8("Objeto de Custo") : QString::fromUtf8("Código"));
    // :EMPRESA_CONTA is the company that holds the account, not necessarily the order's. If branch
    // 3 books to an account of head office 1, the links are found under 1.
    if (linkedOnly)
        sql += QStringLiteral("\n   and oc.codigo_objeto_custo in (select co.codigo_objeto_custo"
                              " from valto_fis.conta_contabil_objeto_custo co"
                              " where co.codigo_empresa = :EMPRESA_CONTA::bigint"
                              " and co.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL::varchar)");
    // Ends without a sort or a semicolon, so costObjectAllowed can put it in parentheses as a
    // subquery.
    return sql;
}

} // namespace pcp::consumption
