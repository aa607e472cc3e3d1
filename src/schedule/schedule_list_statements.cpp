/*
 * Builds the SQL texts for the schedule's order list, for writing its rows back, and for the
 * choice of production lines. The list is a union of three kinds of row (orders, industrialised
 * orders and mother orders) whose select lists all come from the one table listColumns, which
 * keeps their columns aligned. Writing goes to valto_pcp.tabela_pcp alone and is driven by a
 * second table, writtenColumns, whose names match columns of the list. Nothing is executed here:
 * values stay named parameters such as :TIPO and :DATA_BASE, which the caller has to bind.
 */
#include "schedule_list_statements.h"

#include "db/statement_markers.h"

#include <array>

namespace pcp::schedule {
namespace {

// Put into the first line of the list and lines statements through %1, and handed to the update
// statements as an argument.
const QString programTag = QStringLiteral("/*PRG# 7173*/");

// One column of the list and its expression in each kind of row: orders
// (alias t), industrialised orders (t, only where they differ) and mother
// orders (m). Lines (l) and families (f) are joined in every kind.
struct ListColumn {
    // The output name. Filters and sorting outside the union refer to it as x.name, and
    // writtenColumns uses the same names for the fields it writes.
    const char* name;
    // The three expressions are pasted into the statement as they stand, so they must be complete
    // SQL and may use only aliases that the rows of their kind join.
    const char* order;
    const char* industrialised; // null: as for orders
    // Has no fallback, unlike the industrialised expression: a column that means nothing for a
    // mother order still needs a placeholder such as null, 0 or '-'.
    const char* mother;
};

// The activity state of an order, worked out once per row by the lateral join
// of orderJoins (offset 0 keeps the planner from copying the calls back into
// every expression that uses them).
#define PACKAGE_SITUATION "s.pacote"
// Just the first character, because the lateral join cuts the history text with substr;
// comparisons must therefore use single letters such as 'A' or 'P'. Like the other macros it is a
// string literal that the compiler joins with its neighbours, so the spaces around it have to come
// from the surrounding text.
#define HISTORY_SITUATION "s.historico"
// A line type not named here yields null, since the case has no else.
#define PROCESS_TYPE_TEXT                                                                                   \
    "case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal'"            \
    " when 'E' then 'Embutidos' when 'I' then 'Industrializado' end"
// Gives the process of the item with the lowest id as "sequence - description", for example "3 -
// Corte" for sequence 3 and description Corte. The joins are inner, so an item whose process is
// not set up on its order's line is passed over, and the result is null when no item remains. The
// condition is written against alias io, which lets the same text serve one order or all the
// orders of a mother.
#define FIRST_PROCESS(condition)                                                                             \
    "(select lpp.sequencia || ' - ' || pcs.descricao from valto_pcp.item_tabela_pcp i"                      \
    " join valto_pcp.tabela_pcp io on io.id_tabela_pcp = i.id_tabela_pcp"                                   \
    " join valto_pcp.linha_producao_processo lpp on lpp.id_processo = i.id_processo"                        \
    " and lpp.id_linha_producao = io.id_linha_producao"                                                     \
    " join valto_pcp.processo pcs on pcs.id_processo = i.id_processo"                                       \
    " where " condition " order by i.id_item_tabela_pcp limit 1)"

// Every entry yields one column in all three kinds of row, so adding, removing or moving one keeps
// the union aligned. The types of its expressions must still agree. PostgreSQL settles a union
// pair by pair, so a bare null in both order kinds would become text before the mother's
// expression is seen. chave_item puts 'O' or 'M' before the id because order 15 and mother 15 can
// both be listed. peso_liquido takes the yield as a percentage: 10 pieces of 250 at 80 give 10 *
// 250 * 80 / 100 = 2000.
const std::array listColumns = {
    ListColumn{"tipo", ":TIPO::text", nullptr, ":TIPO::text"},
    ListColumn{"tabela_mae", "0", nullptr, "1"},
    ListColumn{"chave_item", "'O' || t.id_tabela_pcp", nullptr, "'M' || m.id_tabela_pcp_mae"},
    ListColumn{"operacao", "t.operacao", nullptr, "null"},
    ListColumn{"justificativa_reprocesso", "t.justificativa_reprocesso", nullptr, "null"},
    ListColumn{"id_tabela_pcp", "t.id_tabela_pcp", nullptr, "m.id_tabela_pcp_mae"},
    ListColumn{"codigo_empresa", "t.codigo_empresa", nullptr, "m.codigo_empresa"},
    ListColumn{"id_ordem_venda", "t.id_ordem_venda", nullptr, "null"},
    ListColumn{"situacao", "t.situacao", nullptr, "null"},
    ListColumn{"prioridade", "t.prioridade", nullptr, "0"},
    ListColumn{"origem", "t.origem", nullptr, "null"},
    ListColumn{"descricao", "t.descricao", nullptr, "m.descricao"},
    ListColumn{"finaliza_ordem_automatico", "t.finaliza_ordem_automatico", nullptr, "0"},
    ListColumn{"data_programacao", "t.data_programacao", nullptr, "m.data_programacao"},
    ListColumn{"id_familia", "t.id_familia", nullptr, "m.id_familia"},
    ListColumn{"quantidade", "t.quantidade", nullptr, "0"},
    ListColumn{"id_linha_producao", "t.id_linha_producao", nullptr, "m.id_linha_producao"},
    ListColumn{"data_fechamento", "t.data_fechamento", nullptr, "null"},
    ListColumn{"usuario_fechamento", "t.usuario_fechamento", nullptr, "null"},
    ListColumn{"data_finalizacao_consumo", "t.data_finalizacao_consumo", nullptr, "null"},
    ListColumn{"liberado", "t.liberado", nullptr, "0"},
    ListColumn{"data_liberado", "t.data_liberado", nullptr, "null"},
    ListColumn{"usuario_liberado", "t.usuario_liberado", nullptr, "null"},
    ListColumn{"id_recepcao_produto", "t.id_recepcao_produto", nullptr, "null"},
    ListColumn{"id_tabela_pcp_mae", "t.id_tabela_pcp_mae", nullptr, "m.id_tabela_pcp_mae"},
    ListColumn{"producao_conjunta", "t.producao_conjunta", nullptr, "0"},
    ListColumn{"descricao_ordem_venda", "ov.descricao", nullptr, "null"},
    ListColumn{"descricao_situacao",
               "case t.situacao when 'A' then 'Ativa' when 'C' then 'Concluída' when 'P' then 'Pausa'"
               " when 'W' then 'Ag.Aprovação' when 'X' then 'Cancelada' end",
               nullptr, "null"},
    ListColumn{"data_abertura", "to_char(t.data_abertura, 'DD/MM/YYYY HH24:MI:SS')", nullptr, "null"},
    ListColumn{"data_encerramento", "to_char(t.data_encerramento, 'DD/MM/YYYY HH24:MI:SS')", nullptr, "null"},
    ListColumn{"dt_enc_exibicao", "t.data_encerramento", nullptr, "null"},
    ListColumn{"descricao_origem",
               "case t.origem when 'P' then 'Produção' when 'M' then 'Miúdos' when 'T' then 'Tendal'"
               " when 'E' then 'Embutidos' end",
               nullptr, "null"},
    ListColumn{"campo_order1", "case when :TIPO::text = 'P' then t.data_programacao end", nullptr,
               "case when :TIPO::text = 'P' then m.data_programacao end"},
    ListColumn{"campo_order2", "t.prioridade", nullptr, "0"},
    ListColumn{"codigo_familia", "f.codigo_familia", nullptr, "f.codigo_familia"},
    ListColumn{"descricao_familia", "f.descricao", nullptr, "f.descricao"},
    ListColumn{"peso_medio", "f.peso_medio", nullptr, "f.peso_medio"},
    ListColumn{"rendimento_total", "f.rendimento_total", nullptr, "f.rendimento_total"},
    ListColumn{"peso_total", "t.quantidade * f.peso_medio", nullptr, "null"},
    ListColumn{"peso_liquido", "t.quantidade * f.peso_medio * f.rendimento_total / 100", nullptr, "null"},
    ListColumn{"processado",
               "coalesce((select max(nb.processado) from valto_pcp.necessidade_bruta nb"
               " join valto_pcp.item_tabela_pcp i on i.id_item_tabela_pcp = nb.id_item_tabela_pcp"
               " where i.id_tabela_pcp = t.id_tabela_pcp), 0)",
               nullptr, "0"},
    ListColumn{"descricao_linha", "l.descricao", nullptr, "l.descricao"},
    ListColumn{"tipo_processo", "l.tipo_processo", nullptr, "l.tipo_processo"},
    ListColumn{"codigo_empresa_linha", "l.codigo_empresa", nullptr, "l.codigo_empresa"},
    ListColumn{"pesagem", "l.pesagem", nullptr, "l.pesagem"},
    ListColumn{"gera_requisicao_automatica", "l.gera_requisicao_automatica", nullptr, "l.gera_requisicao_automatica"},
    ListColumn{"codigo_almoxarifado_insumo", "l.codigo_almoxarifado_insumo", nullptr, "l.codigo_almoxarifado_insumo"},
    ListColumn{"codigo_objeto_custo", "l.codigo_objeto_custo", nullptr, "l.codigo_objeto_custo"},
    ListColumn{"forma_entrada_padrao", "l.forma_entrada_padrao", nullptr, "l.forma_entrada_padrao"},
    ListColumn{"data_producao_igual_program", "l.data_producao_igual_program", nullptr, "l.data_producao_igual_program"},
    ListColumn{"valida_data_encerramento_op", "l.valida_data_encerramento_op", nullptr, "l.valida_data_encerramento_op"},
    ListColumn{"dias_limite_data_abate", "l.dias_limite_data_abate", nullptr, "l.dias_limite_data_abate"},
    ListColumn{"obriga_ordem_recebimento_op", "l.obriga_ordem_recebimento_op", nullptr, "l.obriga_ordem_recebimento_op"},
    ListColumn{"desc_tipo_processo", PROCESS_TYPE_TEXT, nullptr, PROCESS_TYPE_TEXT},
    ListColumn{"lote_abate_etiqueta", "coalesce(t.lote_abate_etiqueta, 0)", nullptr, "0"},
    ListColumn{"d_situacao_tabela_pcp", "substr(" PACKAGE_SITUATION ", 1, 30)", nullptr, "null"},
    ListColumn{"situacao_historico", HISTORY_SITUATION, nullptr, "null"},
    ListColumn{"situacao_tabela_pcp",
               "case when " PACKAGE_SITUATION " = 'Iniciada' and " HISTORY_SITUATION " not in ('A', 'E')"
               " then 'Programada' else " PACKAGE_SITUATION " end",
               "case when t.data_encerramento is not null and t.data_fechamento is null then 'Encerrada'"
               " when t.data_encerramento is not null and t.data_fechamento is not null then 'Fechada'"
               " when " PACKAGE_SITUATION " = 'Iniciada' and " HISTORY_SITUATION " in ('A', 'E', 'S') then 'Ativa'"
               " when " PACKAGE_SITUATION " = 'Finalizada' and " HISTORY_SITUATION " = 'P' then 'Desativada'"
               " else " PACKAGE_SITUATION " end",
               "null"},
    ListColumn{"selecionado", "0", nullptr, "0"},
    ListColumn{"turno1", "t.turno1", nullptr, "0"},
    ListColumn{"turno2", "t.turno2", nullptr, "0"},
    ListColumn{"turno3", "t.turno3", nullptr, "0"},
    ListColumn{"turno4", "t.turno4", nullptr, "0"},
    ListColumn{"ativa_entrada", "0", "t.ativa_entrada", "0"},
    ListColumn{"ativa_saida", "0", "t.ativa_saida", "0"},
    ListColumn{"situacao_encerrado", "0", "case when t.data_encerramento is not null then 1 else 0 end", "0"},
    ListColumn{"situacao_fechamento", "0",
               "case when t.data_fechamento is not null and t.usuario_fechamento is not null then 1 else 0 end", "0"},
    ListColumn{"situacao_insumos", "0",
               "case when t.data_finalizacao_consumo is not null and t.usuario_finalizacao_consumo is not null"
               " then 1 else 0 end",
               "0"},
    ListColumn{"possui_insumos", "0",
               "case when exists (select 1 from valto_pcp.item_tabela_pcp_insumo ins"
               " where ins.id_tabela_pcp = t.id_tabela_pcp) then 1 else 0 end",
               "0"},
    ListColumn{"desc_possui_insumos", "'-'",
               "case when exists (select 1 from valto_pcp.item_tabela_pcp_insumo ins"
               " where ins.id_tabela_pcp = t.id_tabela_pcp) then 'Possui' else '-' end",
               "'-'"},
    ListColumn{"processo", "null", FIRST_PROCESS("io.id_tabela_pcp = t.id_tabela_pcp"),
               FIRST_PROCESS("io.id_tabela_pcp_mae = m.id_tabela_pcp_mae")},
    ListColumn{"codigo_entidade_terc", "e.codigo_entidade", "null", "null"},
    ListColumn{"nome_fantasia", "e.nome_fantasia", "null", "null"},
    ListColumn{"id_entidade_terceira", "t.id_entidade_terceira", "null", "null"},
    ListColumn{"nome_fornecedor", "er.nome", nullptr, "null"},
    ListColumn{"certificado_sanitario", "r.certificado_sanitario", nullptr, "null"},
};

// The values choose the expression in selectList and the source tables and filters in rowsOf; both
// must handle a new kind.
enum class RowKind { Order, Industrialised, Mother };

// Walks listColumns in its order and returns one line of SQL per column, without the select
// keyword and the from clause, which rowsOf adds.
QStringList selectList(RowKind kind)
{
    QStringList lines;
    for (const ListColumn& column : listColumns) {
        // An industrialised row takes its own expression only where one is given: ativa_entrada
        // becomes t.ativa_entrada instead of 0, while operacao, with a null pointer there, uses
        // the order's t.operacao.
        const char* expression = kind == RowKind::Mother ? column.mother
                                 : kind == RowKind::Industrialised && column.industrialised ? column.industrialised
                                                                                            : column.order;
        // The first line gets no comma, the later ones start with it. All three values go into a
        // single arg call, so a percent sign inside an expression is not mistaken for a
        // placeholder. The expressions are decoded as UTF-8 because they hold accented texts such
        // as 'Concluída'.
        lines << QStringLiteral("         %1%2 %3")
                     .arg(lines.isEmpty() ? QString() : QStringLiteral(", "), QString::fromUtf8(expression),
                          QString::fromLatin1(column.name));
    }
    return lines;
}

// Shared by both order kinds. The joins are left joins, so an order without sale, family,
// reception or third party stays in the list. The lateral select has no from clause and so returns
// exactly one row, neither dropping nor multiplying orders. A line id of 0 means all lines. The
// list ends inside the where clause, so what rowsOf adds after it must begin with "and", and new
// joins must go before the where.
const QStringList orderJoins = {
    QStringLiteral("    from valto_pcp.tabela_pcp t"),
    QStringLiteral("    left join valto_ven.ordem_venda ov on ov.id_ordem_venda = t.id_ordem_venda"),
    QStringLiteral("    left join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"),
    QStringLiteral("    left join valto_pcp.familia f on f.id_familia = t.id_familia"),
    QStringLiteral("    left join valto_ven.recepcao_produto r on r.id_recepcao_produto = t.id_recepcao_produto"),
    QStringLiteral("    left join valto_ven.entidade er on er.id_entidade = r.id_entidade"),
    QStringLiteral("    left join valto_ven.entidade e on e.id_entidade = t.id_entidade_terceira"),
    QStringLiteral("    cross join lateral (select pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) pacote,"),
    QStringLiteral("        substr(pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp), 1, 1) historico offset 0) s"),
    // Written so that the line and the dates reach the (line, date) index.
    QStringLiteral("   where (:ID_LINHA_PRODUCAO::bigint = 0 or t.id_linha_producao = :ID_LINHA_PRODUCAO::bigint)"),
    QStringLiteral("     and ((:TIPO::text = 'G' and t.situacao = :SITUACAO::text) or :TIPO::text = 'P')"),
    QStringLiteral("     and ((:TIPO::text = 'P' and t.data_programacao is not null)"
                   " or (:TIPO::text = 'G' and t.data_programacao is null))"),
};

// Lacks the column, which must be written in front of it, unlike dayInPeriod, which takes the
// column as %1 and uses it twice. Both ends of this range are included. dayInPeriod instead stops
// before the day after DATA_FINAL, so with the 31st as last day a row at 18:00 on the 31st still
// counts.
const QString monthAroundBase = QStringLiteral(
    "between valto.add_months(:DATA_BASE::timestamp, -1) and valto.add_months(:DATA_BASE::timestamp, 1)");
// Whole days from the first to the last of the period.
const QString dayInPeriod =
    QStringLiteral("%1 >= :DATA_INICIO::date and %1 < :DATA_FINAL::date + 1");

// Builds one complete branch of the union: select list, joins and filters. Parameters may recur in
// several branches, since they are named and get the same value everywhere.
QStringList rowsOf(RowKind kind)
{
    QStringList lines{QStringLiteral("  select")};
    lines << selectList(kind);
    // Mother orders have no origin to test, so the line's type decides which date range applies:
    // the DATA_INICIO to DATA_FINAL period for 'I', the months around DATA_BASE for other types.
    // That is why the line is an inner join here; a mother order without a line, or whose line has
    // no type, is not listed.
    if (kind == RowKind::Mother) {
        lines << QStringLiteral("    from valto_pcp.tabela_pcp_mae m")
              << QStringLiteral("    join valto_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao")
              << QStringLiteral("    left join valto_pcp.familia f on f.id_familia = m.id_familia")
              << QStringLiteral("   where (:ID_LINHA_PRODUCAO::bigint = 0 or m.id_linha_producao = :ID_LINHA_PRODUCAO::bigint)")
              << QStringLiteral("     and ((l.tipo_processo = 'I' and %1)").arg(dayInPeriod.arg(QStringLiteral("m.data_programacao")))
              << QStringLiteral("      or (l.tipo_processo <> 'I' and m.data_programacao %1))").arg(monthAroundBase);
        return lines;
    }
    lines << orderJoins;
    // The origin splits the orders between the two branches without overlap, which matters because
    // union all removes no duplicates. "is distinct from" keeps orders with a null origin in this
    // branch; a plain <> would drop them from both.
    if (kind == RowKind::Order)
        lines << QStringLiteral("     and t.origem is distinct from 'I'")
              << QStringLiteral("     and t.data_programacao %1").arg(monthAroundBase);
    else
        lines << QStringLiteral("     and t.origem = 'I'")
              << QStringLiteral("     and %1").arg(dayInPeriod.arg(QStringLiteral("t.data_programacao")));
    return lines;
}

// Insert columns and their types; the modify statement writes all but the
// first (the key) and those only an insert sets.
struct OrderColumn {
    const char* name;
    // The SQL type the parameter is cast to. It gives the parameter a type even when its value is
    // null.
    const char* type;
    bool modified;
};

// ativa_entrada, ativa_saida and liberado are set on insert only, so saving an edited row leaves
// their stored values alone. data_encerramento is listed as text because it travels as formatted
// text; writtenValue converts it and does not use the type given here.
const std::array writtenColumns = {
    OrderColumn{"id_tabela_pcp", "bigint", false},
    OrderColumn{"codigo_empresa", "bigint", true},
    OrderColumn{"situacao", "text", true},
    OrderColumn{"prioridade", "integer", true},
    OrderColumn{"origem", "text", true},
    OrderColumn{"descricao", "text", true},
    OrderColumn{"data_encerramento", "text", true},
    OrderColumn{"finaliza_ordem_automatico", "smallint", true},
    OrderColumn{"data_programacao", "timestamp", true},
    OrderColumn{"id_familia", "bigint", true},
    OrderColumn{"quantidade", "numeric", true},
    OrderColumn{"id_linha_producao", "bigint", true},
    OrderColumn{"operacao", "text", true},
    OrderColumn{"justificativa_reprocesso", "text", true},
    OrderColumn{"lote_abate_etiqueta", "smallint", true},
    OrderColumn{"turno1", "smallint", true},
    OrderColumn{"turno2", "smallint", true},
    OrderColumn{"turno3", "smallint", true},
    OrderColumn{"turno4", "smallint", true},
    OrderColumn{"ativa_entrada", "smallint", false},
    OrderColumn{"ativa_saida", "smallint", false},
    OrderColumn{"id_entidade_terceira", "bigint", true},
    OrderColumn{"liberado", "smallint", false},
    OrderColumn{"id_recepcao_produto", "bigint", true},
    OrderColumn{"producao_conjunta", "smallint", true},
};

// The list shows the closing date as text.
QString writtenValue(const OrderColumn& column)
{
    // The parameter is the column name in capitals: quantidade becomes :QUANTIDADE::numeric.
    // Whoever binds the values has to use these names.
    const QString parameter = QStringLiteral(":") + QString::fromLatin1(column.name).toUpper();
    // The format must stay the same as in the to_char of listColumns and of written(), or a date
    // shown in the list would be read back differently: 03/04 means the 3rd of April. timestamp(0)
    // keeps whole seconds.
    if (QLatin1String(column.name) == QLatin1String("data_encerramento"))
        return QStringLiteral("to_timestamp(%1::text, 'DD/MM/YYYY HH24:MI:SS')::timestamp(0)").arg(parameter);
    return QStringLiteral("%1::%2").arg(parameter, QString::fromLatin1(column.type));
}

// Starts with the same expression for both ways of writing and then adjusts the two columns that
// need special treatment.
db::WrittenColumn written(const OrderColumn& column)
{
    const QString name = QString::fromLatin1(column.name);
    const QString value = writtenValue(column);
    db::WrittenColumn result{name, value, value, QString(), column.modified};
    // Reads the date back as the same text the list selects, so a refreshed row looks like the
    // others. For situacao the update looks at the stored data_fechamento: once the order is
    // closed its situation is kept, even if the row being saved was loaded before the close and
    // carries another one. The insert value is not affected.
    if (name == QLatin1String("data_encerramento"))
        result.readValue = QStringLiteral("to_char(data_encerramento, 'DD/MM/YYYY HH24:MI:SS')");
    else if (name == QLatin1String("situacao"))
        result.updateValue = QStringLiteral("case when data_fechamento is not null then situacao else %1 end").arg(value);
    return result;
}

} // namespace

// Wraps the three branches in a subquery x, so that numbering, filtering and sorting work on the
// finished columns whatever kind of row they come from.
QStringList scheduleListStatement()
{
    // campo_resource counts from 0 within each day, mother orders first, then by priority and id.
    // A day with one mother order and two orders of priority 1 and 2 gets 0, 1 and 2. The "- 1" is
    // there because row_number starts at 1.
    QStringList lines{QStringLiteral("select %1 x.*,").arg(programTag),
                      QStringLiteral("       (row_number() over (partition by x.data_programacao::date"
                                     " order by x.tabela_mae desc, x.prioridade, x.id_tabela_pcp) - 1) campo_resource"),
                      QStringLiteral("  from (")};
    // The first branch gives the union its column names, so the plain orders lead.
    lines << rowsOf(RowKind::Order) << QStringLiteral("  union all") << rowsOf(RowKind::Industrialised)
          << QStringLiteral("  union all") << rowsOf(RowKind::Mother);
    // The markers stand outside the subquery, so a condition put there names columns of x. SQL
    // applies where before window functions, so such a condition also changes the numbering in
    // campo_resource: the rows left over are counted from 0 again. The closing sort repeats the
    // numbering's order within one campo_order1 value.
    lines << QStringLiteral("  ) x") << db::whereMarker << db::orderByMarker
          << QStringLiteral(" order by x.campo_order1, x.tabela_mae desc, x.prioridade, x.id_tabela_pcp");
    return lines;
}

// The list is a union over joined tables and cannot be written through, so the statements are
// built for tabela_pcp itself with id_tabela_pcp as key. Joined columns of the list, such as the
// family's description, are not in writtenColumns and so are never written.
db::UpdateStatements scheduleListUpdateStatements()
{
    std::vector<db::WrittenColumn> columns;
    for (const OrderColumn& column : writtenColumns)
        columns.push_back(written(column));
    return db::UpdateStatements::forTable(QStringLiteral("valto_pcp.tabela_pcp"), {QStringLiteral("id_tabela_pcp")},
                                          columns, programTag);
}

// Offers the active lines that belong to a permitted company and are assigned to the current user;
// both conditions must hold. campo_ordem is 1 for lines of the company in use and 2 for others, so
// the user's current company comes first, each group sorted by description. The join to empresa is
// inner, so a line without a company record is left out.
QStringList productionLinesStatement()
{
    // Only the first string holds %1, so arg is applied to it alone. The strings are separate
    // lines of one statement and must be joined in this order.
    return {
        QStringLiteral("select %1 l.id_linha_producao, l.codigo_empresa, l.descricao, l.codigo_almoxarifado_producao,")
            .arg(programTag),
        QStringLiteral("       case when l.codigo_empresa = pkg_valto.get_empresa() then 1 else 2 end campo_ordem,"),
        QStringLiteral("       e.uf, e.sif, l.utiliza_turno_producao, l.tipo_processo, l.operacao_producao,"),
        QStringLiteral("       l.operacao_reprocesso, l.operacao_reclassificacao, l.possui_etapas_producao,"),
        QStringLiteral("       l.dias_limite_data_abate, l.dias_futuro_data_etiqueta, l.permite_fechar_op_elaboracao"),
        QStringLiteral("  from valto_pcp.linha_producao l"),
        QStringLiteral("  join valto_fis.empresa e on e.codigo_empresa = l.codigo_empresa"),
        QStringLiteral(" where l.codigo_empresa in (select codigo_empresa from valto.empresas_permitidas)"),
        QStringLiteral("   and l.ativa = 1"),
        QStringLiteral("   and exists (select 1 from valto_pcp.usuario_linha_producao u"),
        QStringLiteral("                where u.id_linha_producao = l.id_linha_producao and u.usuario = trim(valto.usuario()))"),
        QStringLiteral(" order by campo_ordem, l.descricao"),
    };
}

} // namespace pcp::schedule
