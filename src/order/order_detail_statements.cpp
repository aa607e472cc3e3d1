/*
 * Builds the SQL that a production order's detail screen reads and the write statements for the
 * tables it edits. Nothing is run here: each function returns text, mostly as a list of lines,
 * with named parameters for the caller to bind. Shared pieces such as processJoins, unitOfItem and
 * labelDay are pasted in by table alias, so a statement using one must have the aliases it reads.
 * Reads and writes of the same rows depend on each other: where a read replaces a null by a
 * default, the matching write has to name the same expression, or its conflict check compares
 * unlike values.
 */
#include "order_detail_statements.h"

#include "sales_order_balance.h"

#include "editors/slaughter_lot_description.h"

#include "module/deboning_yield_statements.h"

#include <initializer_list>
#include <vector>

namespace pcp::order {
namespace {

// Placed right after the first select of each statement here and passed on with the writes;
// automaticClosingStatement carries a tag of its own instead.
const QString programTag = QStringLiteral("/*PRG# 7174*/");

// Decodes as UTF-8 because accented text such as 'Não Aplicado' reaches choices as plain char
// pointers.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// The step of `process` on `line` and the process itself, for the columns
// below (lpp, pr).
QStringList processJoins(const QString& line, const QString& process)
{
    // Both arguments are SQL expressions and not values, for example "t.id_linha_producao" or a
    // cast parameter. The left joins keep a row that has no process or whose process is not a step
    // of the line, with nulls in lpp or pr. More than one step for the same line and process would
    // repeat the caller's row.
    return {QStringLiteral("  left join valto_pcp.linha_producao_processo lpp"),
            QStringLiteral("    on lpp.id_linha_producao = %1 and lpp.id_processo = %2").arg(line, process),
            QStringLiteral("  left join valto_pcp.processo pr on pr.id_processo = %1").arg(process)};
}

// Steps that are not on the line sort first, with an empty sequence in the text.
const QString stepSequence = QStringLiteral("coalesce(lpp.sequencia, 0)");
// concat reads null as empty, so step 3 of a process gives "3 - " and its description, a process
// off the line gives " - " and its description, and no process gives " - ". With || a single null
// would make the whole text null.
const QString processText = QStringLiteral("concat(lpp.sequencia, ' - ', pr.descricao)");

// One written column: its value in an insert (the parameter of the same name
// when null), the column as the screen reads it (for the conflict check; the
// column itself when null); `modified` false for columns only an insert sets.
struct Written {
    const char* name;
    const char* insertAs = nullptr;
    const char* readAs = nullptr;
    // The defaults let a list state only what differs: {"quantidade"} is written by insert and
    // update, while {"id_tabela_pcp", nullptr, nullptr, false} is left out of the update.
    bool modified = true;
};

// Turns the char pointers of Written into the strings db::UpdateStatements takes. A null pointer
// becomes a null string, which stands for the default described at Written. The third member of
// WrittenColumn is empty for every table written from here.
db::UpdateStatements writesOf(const QString& table, const QString& key, const std::vector<Written>& columns)
{
    std::vector<db::WrittenColumn> written;
    written.reserve(columns.size());
    for (const Written& column : columns)
        written.push_back({utf8(column.name), column.insertAs ? utf8(column.insertAs) : QString(), QString(),
                           column.readAs ? utf8(column.readAs) : QString(), column.modified});
    return db::UpdateStatements::forTable(table, {key}, written, programTag);
}

// Every stored column of an item but the produced quantity, which the item
// query shows as counted from the boxes; the closing tab writes the stored one.
const std::initializer_list<const char*> itemColumns = {
    "id_item_tabela_pcp", "id_tabela_pcp", "codigo_empresa", "sequencial_produto", "id_parametro_lote",
    "id_processo", "situacao", "tipo_unidade_medida", "quantidade_produzir", "percentual_desossa",
    "prioridade_producao", "id_ordem_venda", "id_ov_contra_marca_item", "contra_marca", "data_producao",
    "data_etiqueta", "data_abate", "dias_validade", "dias_congelamento", "formato_data_etiqueta",
    "imprime_validade", "imprime_data_producao", "imprime_rastreabilidade", "imprimir_data_abate_reprocesso",
    "rastreabilidade", "fator_rastreabilidade_desossa", "sif", "registro_rotulo", "codigo_logistica", "sexo",
    "id_idioma", "id_layout_exp", "id_layout_exp_secundario", "id_layout_etq_interna", "id_layout_etq_interna_sec",
    "id_layout_exp_reprocesso", "id_layout_etiqueta_pallet", "limite_minimo_peso", "limite_maximo_peso",
    "qtd_minima_pecas", "qtd_maxima_pecas", "tolerancia", "percentual_variacao_embalagem", "tara_embalagem",
    "tara_ordem_producao", "quantidade_caixas_pa", "valor_unitario_dolar", "especificacao_produto",
    "inicio_producao", "observacao", "imprime_etiqueta_pallet", "quantidade_produzida_pallet",
    "unidade_produzida_pallet", "pallet_distinto", "enderecar_automaticamente", "id_endereco_almoxarifado",
    "gera_consumo_auto_op_destino", "id_linha_producao_destino", "id_processo_destino", "turno1", "turno2",
    "turno3", "turno4", "pecas_produzidas", "id_turno_producao", "id_contrato"};

// Gives the select expression for one item column. Each one that is not the bare column has a
// counterpart in orderItemsUpdateStatements, written there without the alias, and the two must be
// changed together.
QString itemColumnRead(const QString& name)
{
    // An item without a sales order shows the order's: item null and order 5 give 5, item 7 and
    // order 5 give 7.
    if (name == QLatin1String("id_ordem_venda"))
        return QStringLiteral("coalesce(i.id_ordem_venda, t.id_ordem_venda) id_ordem_venda");
    // Both markers take the same name, so the result keeps the column's name and a null flag is
    // read as 0.
    if (name == QLatin1String("imprime_etiqueta_pallet") || name == QLatin1String("enderecar_automaticamente"))
        return QStringLiteral("coalesce(i.%1, 0) %1").arg(name);
    if (name == QLatin1String("unidade_produzida_pallet"))
        return QStringLiteral("coalesce(i.%1, 'C') %1").arg(name);
    return QStringLiteral("i.") + name;
}

// Any other unit type, null included, gives null. Like labelDay, it reads the alias i, which must
// be item_tabela_pcp.
const QString unitOfItem = QStringLiteral("case i.tipo_unidade_medida when 'U' then 'CX' when 'P' then 'KG' end");
// The production date goes before the label date, and the time of day is cut off; null when the
// item has neither.
const QString labelDay = QStringLiteral("date_trunc('day', coalesce(i.data_producao, i.data_etiqueta))");

// Inputs: one column of the grouped rows, read from the input (ins), its
// material (m), its order (t) and, unless the order is a joint production,
// the produced product (p) and the item of it (it).
struct InputColumn {
    const char* name;
    // Must contain a dot when it reads a column, because inputGroup decides by the dot whether the
    // expression belongs in the group by.
    const char* perProduct;
    const char* joint; // null: as per product
    const char* aggregate; // null: a grouping column
};

// The four branches of orderInputsStatement are all made from this list, which gives them the same
// columns in the same order, as union all pairs columns by position. A joint expression therefore
// has to be of the same type as the one it replaces, hence the casts on its nulls.
// insumo_rastreado is coalesced before grouping so that null and 0 fall into one group and read as
// one value.
const std::initializer_list<InputColumn> inputColumns = {
    {"descricao_produto", "substr(concat(p.codigo_produto, ' - ', p.descricao), 1, 255)", "null::text", nullptr},
    {"descricao_material", "substr(concat(m.codigo_material, ' - ', m.nome), 1, 255)", nullptr, nullptr},
    {"codigo_produto", "p.codigo_produto", "null::text", nullptr},
    {"produto", "p.descricao", "null::text", nullptr},
    {"material", "m.nome", nullptr, nullptr},
    {"id_processo", "it.id_processo", "null::bigint", nullptr},
    {"id_linha_producao", "t.id_linha_producao", nullptr, nullptr},
    {"codigo_material", "ins.codigo_material", nullptr, nullptr},
    {"codigo_unidade_medida", "ins.codigo_unidade_medida", nullptr, nullptr},
    {"descartar", "ins.descartar", nullptr, nullptr},
    {"requisicao", "ins.requisicao", nullptr, nullptr},
    {"consumo_previsto", "ins.consumo_previsto", nullptr, "sum"},
    {"consumo_teorico", "ins.consumo_teorico", nullptr, "sum"},
    {"consumo_real", "ins.consumo_real", nullptr, "sum"},
    {"codigo_almoxarifado", "ins.codigo_almoxarifado", nullptr, "max"},
    {"codigo_conta_contabil", "ins.codigo_conta_contabil", nullptr, "max"},
    {"codigo_objeto_custo", "ins.codigo_objeto_custo", nullptr, "max"},
    {"origem", "ins.origem", nullptr, nullptr},
    {"usuario", "ins.usuario", nullptr, "max"},
    {"data_criacao", "ins.data_criacao", nullptr, "max"},
    {"especie", "ins.especie", nullptr, nullptr},
    {"id_tabela_pcp", "ins.id_tabela_pcp", nullptr, nullptr},
    {"permite_alteracao", "ins.permite_alteracao", nullptr, nullptr},
    {"sequencial_produto", "ins.sequencial_produto", nullptr, nullptr},
    {"codigo_almoxarifado_anterior", "ins.codigo_almoxarifado_anterior", nullptr, nullptr},
    {"codigo_objeto_custo_anterior", "ins.codigo_objeto_custo_anterior", nullptr, nullptr},
    {"insumo_rastreado", "coalesce(ins.insumo_rastreado, 0)", nullptr, nullptr},
};

// Rows not yet bound to an ending keep their own key; rows of endings are
// summed across the endings chosen and carry key 0, so no edit reaches them.
QStringList inputGroup(bool jointProduction, bool ofEndings)
{
    // Both lists are filled in one pass, so a column without an aggregate cannot be selected and
    // then forgotten in the group by, which the database would refuse.
    QStringList select, grouping;
    for (const InputColumn& column : inputColumns) {
        // Falls back to the per-product expression when a joint order reads the column in the same
        // way.
        const QString expression = utf8(jointProduction && column.joint ? column.joint : column.perProduct);
        select << (column.aggregate ? QStringLiteral("%1(%2) %3").arg(utf8(column.aggregate), expression,
                                                                      utf8(column.name))
                                    : QStringLiteral("%1 %2").arg(expression, utf8(column.name)));
        // Expressions that read no column are constants of the group.
        if (!column.aggregate && expression.contains(u'.'))
            grouping << expression;
    }
    // Grouping by the row's own key makes each unbound row a group of its own, so sum and max
    // return its stored values. Without the key, rows of several endings add up: 10 consumed in
    // one and 15 in another show as 25, and for the max columns the highest value is shown.
    const QString key = ofEndings ? QStringLiteral("0::bigint") : QStringLiteral("ins.id_item_tabela_pcp_insumo");
    select << key + QStringLiteral(" id_item_tabela_pcp_insumo");
    if (!ofEndings)
        grouping << key;

    QStringList lines{QStringLiteral("  select ") + select.join(QStringLiteral(",\n         ")),
                      QStringLiteral("    from valto_pcp.item_tabela_pcp_insumo ins"),
                      QStringLiteral("    join valto_pcp.tabela_pcp t on t.id_tabela_pcp = ins.id_tabela_pcp"),
                      QStringLiteral("    join valto_mat.material m on m.codigo_material = ins.codigo_material")};
    // The distinct is needed for the sums: two items of one product in one process would otherwise
    // match each input twice and double its consumption. Being an inner join, it also drops inputs
    // whose product is not an item of the order. Joint orders skip both joins and show null for
    // the product and its process.
    if (!jointProduction)
        lines << QStringLiteral("    join valto_ven.produto p on p.sequencial_produto = ins.sequencial_produto")
              << QStringLiteral("    join (select distinct i.sequencial_produto, i.id_processo from valto_pcp.item_tabela_pcp i")
              << QStringLiteral("           where i.id_tabela_pcp = :ID_TABELA_PCP::bigint) it")
              << QStringLiteral("      on it.sequencial_produto = ins.sequencial_produto");
    // A null producao_conjunta counts as 0, so an order satisfies either the joint branches or the
    // per-product ones and its inputs are not listed twice.
    lines << QStringLiteral("   where ins.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          << QStringLiteral("     and coalesce(t.producao_conjunta, 0) = %1").arg(jointProduction ? 1 : 0);
    if (ofEndings)
        lines << QStringLiteral("     and ins.id_tabela_pcp_encerramento is not null")
              << QStringLiteral("     and (:ID_TABELA_PCP_ENCERRAMENTO::bigint = 0"
                                " or ins.id_tabela_pcp_encerramento = :ID_TABELA_PCP_ENCERRAMENTO::bigint)");
    else
        lines << QStringLiteral("     and ins.id_tabela_pcp_encerramento is null");
    lines << QStringLiteral("   group by ") + grouping.join(QStringLiteral(", "));
    return lines;
}

// Fixed choices, listed in the order given.
QStringList choices(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    // Codes and descriptions are pasted between quotes, so an apostrophe in one would end the SQL
    // literal early. The position is counted from 1 and is what the list is sorted by:
    // returnKindsStatement gives (1, 'A', 'Aplicado'), (2, 'I', 'Não Aplicado').
    QStringList values;
    int position = 0;
    for (const auto& [code, description] : rows)
        values << QStringLiteral("(%1, '%2', '%3')").arg(++position).arg(utf8(code), utf8(description));
    return {QStringLiteral("select %1 v.codigo, v.descricao").arg(programTag),
            QStringLiteral("  from (values %1) v (ordem, codigo, descricao)").arg(values.join(QStringLiteral(", "))),
            QStringLiteral(" order by v.ordem")};
}

} // namespace

// The two coalesced flags read 0 when unset; the other columns come as stored, null included.
QStringList lineFlagsStatement()
{
    return {
        QStringLiteral("select %1 l.codigo_empresa, l.lote_abate_etiqueta, l.lote_abate_etiqueta_op,").arg(programTag),
        QStringLiteral("       l.lote_abate_etiqueta_op_default, l.informar_qtde_pecas, l.possui_etapas_producao,"),
        QStringLiteral("       l.gera_materia_prima_produto, l.utiliza_un_medida_insumo_cons, l.utiliza_turno_producao,"),
        QStringLiteral("       l.utiliza_mix_corte, l.editar_modificar_tara, l.tipo_processo,"),
        QStringLiteral("       coalesce(l.controlar_insumo, 0) controlar_insumo, coalesce(l.producao_conjunta, 0) producao_conjunta"),
        QStringLiteral("  from valto_pcp.linha_producao l"),
        QStringLiteral(" where l.id_linha_producao = :ID_LINHA_PRODUCAO::bigint"),
    };
}

// Gives no row for a company without parameters, so the reader has to allow for an empty result,
// unlike with materialParametersStatement.
QStringList companyParametersStatement()
{
    return {
        QStringLiteral("select %1 p.finaliza_ordem_automatico, p.usa_ordem_producao_generica,").arg(programTag),
        QStringLiteral("       p.filtrar_ordem_venda_linha, p.relaciona_recepcao_com_op, p.exige_produto_materia_prima_op,"),
        QStringLiteral("       p.imprime_lote_abate_testeira, p.controla_producao_terminal, p.localiza_materia_prima_desossa,"),
        QStringLiteral("       p.certificado_recepcao_etiqueta"),
        QStringLiteral("  from valto_pcp.parametros p"),
        QStringLiteral(" where p.codigo_empresa = :CODIGO_EMPRESA::bigint"),
    };
}

// An aggregate without group by returns one row in any case: 0 when the company has no parameter
// row or only null ones, otherwise the highest value stored.
QStringList materialParametersStatement()
{
    return {
        QStringLiteral("select %1 coalesce(max(pm.utiliza_normativa_brc), 0) utiliza_normativa_brc").arg(programTag),
        QStringLiteral("  from valto_mat.parametro_materiais pm"),
        QStringLiteral(" where pm.codigo_empresa = :CODIGO_EMPRESA::bigint"),
    };
}

// Reads the items with all that the screen shows beside them. The step is looked up on the line
// given as :ID_LINHA_PRODUCAO and not on the order's stored line, so the two may differ while the
// line is being changed. :TIPO_ORDEM matters only to the produced quantities. :CODIGO_EMPRESA 0
// turns the company filter off, and items without a sales order of their own pass it in any case.
QStringList orderItemsStatement()
{
    // Taken from the list that the writes use too, so a column added to itemColumns is read and
    // written from then on.
    QStringList columns;
    for (const char* name : itemColumns)
        columns << itemColumnRead(utf8(name));
    // Tares are worked out here from the product, with nulls as 0: individual packaging 0.02, 12
    // to a package and collective packaging 0.3 give 0.02 * 12 + 0.3 = 0.54 as tara_primaria.
    // Several joins go to layout_exp because an item names up to six layouts, each with its own
    // alias. They are left joins, so an unset one costs the row nothing.
    QStringList lines{QStringLiteral("select %1 ").arg(programTag) + columns.join(QStringLiteral(",\n       ")) + u',',
                      QStringLiteral("       %1 sequencia_processo, pr.descricao descricao_processo, %2 processo,")
                          .arg(stepSequence, processText),
                      QStringLiteral("       p.codigo_produto, p.descricao nome_produto,"
                                     " coalesce(p.rendimento_padrao, 0) rendimento_produto,"),
                      QStringLiteral("       vl.codigo_linha, g.codigo_grupo, p.forma_movimentacao, p.movimentacao_producao,"),
                      QStringLiteral("       coalesce(p.calcula_validade_sobre, 'E') calcula_validade_sobre,"),
                      QStringLiteral("       pl.numero_lote, pl.descricao descricao_lote, idi.descricao descricao_idioma,"),
                      QStringLiteral("       case i.situacao when 'A' then 'Ativo' when 'C' then 'Concluído' when 'P' then 'Pausa'"
                                     " end descricao_situacao,"),
                      QStringLiteral("       %1 unidade_medida, %2 data_producao_etiqueta,").arg(unitOfItem, labelDay),
                      QStringLiteral("       ov.descricao descricao_ordem_venda, da.exige_controle_contra_marca,"),
                      QStringLiteral("       produzido.quantidade_produzida_u, produzido.quantidade_produzida_p,"),
                      QStringLiteral("       produzido.quantidade_produzida_u + produzido.quantidade_produzida_p quantidade_produzida,"),
                      QStringLiteral("       coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0)"
                                     " + coalesce(p.embalagem_coletiva, 0) tara_primaria,"),
                      QStringLiteral("       coalesce(emb.peso, 0) tara_secundaria,"),
                      QStringLiteral("       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0)"
                                     " + coalesce(p.tara_vara, 0) tara_terciaria,"),
                      QStringLiteral("       balanco.total_alocado, balanco.total_alocar,"
                                     " balanco.total_alocar - balanco.total_alocado saldo_contrato,"),
                      QStringLiteral("       lx.descricao descricao_layout, lx.ativo, lr.descricao descricao_layout_reprocesso,"
                                     " lr.ativo ativo_reprocesso,"),
                      QStringLiteral("       li.descricao descricao_layout_interna, ls.descricao descricao_layout_secundario,"),
                      QStringLiteral("       lis.descricao desc_layout_etq_interna_sec, lp.descricao desc_layout_etq_pallet,"),
                      QStringLiteral("       ea.busca codigo_endereco, ea.descricao descricao_endereco, cam.id_camara,"
                                     " cam.codigo_camara, cam.descricao descricao_camara,"),
                      QStringLiteral("       lpd.descricao desc_linha_prod_destino, prd.descricao desc_processo_destino,"),
                      QStringLiteral("       (select count(*) from valto_pcp.impressao_etiqueta_interna iei"
                                     " where iei.id_item_tabela_pcp = i.id_item_tabela_pcp) qtde_etiqueta_interna"),
                      QStringLiteral("  from valto_pcp.item_tabela_pcp i"),
                      QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"),
                      QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
                      QStringLiteral("  left join valto_ven.linha vl on vl.sequencial_linha = p.sequencial_linha"),
                      QStringLiteral("  left join valto_pcp.grupo g on g.id_grupo = p.id_grupo"),
                      QStringLiteral("  left join valto_ven.embalagem emb on emb.id_embalagem = p.id_embalagem"),
                      QStringLiteral("  left join valto_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote"),
                      QStringLiteral("  left join valto_pcp.idioma idi on idi.id_idioma = i.id_idioma"),
                      QStringLiteral("  left join valto_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)"),
                      QStringLiteral("  left join valto_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate"),
                      QStringLiteral("  left join valto_ven.layout_exp lx on lx.id_layout_exp = i.id_layout_exp"),
                      QStringLiteral("  left join valto_ven.layout_exp lr on lr.id_layout_exp = i.id_layout_exp_reprocesso"),
                      QStringLiteral("  left join valto_ven.layout_exp li on li.id_layout_exp = i.id_layout_etq_interna"),
                      QStringLiteral("  left join valto_ven.layout_exp ls on ls.id_layout_exp = i.id_layout_exp_secundario"),
                      QStringLiteral("  left join valto_ven.layout_exp lis on lis.id_layout_exp = i.id_layout_etq_interna_sec"),
                      QStringLiteral("  left join valto_ven.layout_exp lp on lp.id_layout_exp = i.id_layout_etiqueta_pallet"),
                      QStringLiteral("  left join valto_mat.endereco_almoxarifado ea"
                                     " on ea.id_endereco_almoxarifado = i.id_endereco_almoxarifado"),
                      QStringLiteral("  left join valto_mat.camara cam on cam.id_camara = ea.id_camara"),
                      QStringLiteral("  left join valto_pcp.linha_producao lpd on lpd.id_linha_producao = i.id_linha_producao_destino"),
                      QStringLiteral("  left join valto_pcp.processo prd on prd.id_processo = i.id_processo_destino")};
    // Has to supply the alias balanco, which the select list above reads for the contract's
    // balance.
    lines << salesOrderBalanceJoins();
    lines << processJoins(QStringLiteral(":ID_LINHA_PRODUCAO::bigint"), QStringLiteral("i.id_processo"));
    // The lateral subquery aggregates without a group by, so an item with no boxes still gets its
    // row, with 0. Only the column of the item's own unit is filled, which is why the select list
    // may add the two: three boxes of 20 kg give 3 and 0 for 'U', 0 and 60 for 'P'. Orders of type
    // 'G' show 0 in both. Only entries with producao = 1 that carry this item's key are counted.
    lines << QStringLiteral("  cross join lateral (")
          << QStringLiteral("    select case when :TIPO_ORDEM::text = 'G' or i.tipo_unidade_medida is distinct from 'U' then 0"
                            " else count(le.id_lote_entrada) end quantidade_produzida_u,")
          << QStringLiteral("           case when :TIPO_ORDEM::text = 'G' or i.tipo_unidade_medida is distinct from 'P' then 0"
                            " else coalesce(sum(le.peso), 0) end quantidade_produzida_p")
          << QStringLiteral("      from valto_pcp.lote_entrada le")
          << QStringLiteral("     where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1) produzido")
          << QStringLiteral(" where i.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          // The company filter looks at the item's own sales order only: once
          // the item has one, ov is that one and not the order's.
          << QStringLiteral("   and (:CODIGO_EMPRESA::bigint = 0 or i.id_ordem_venda is null"
                            " or ov.codigo_empresa = :CODIGO_EMPRESA::bigint)")
          << QStringLiteral(" order by sequencia_processo, i.id_item_tabela_pcp");
    return lines;
}

// Starts from plain columns and adjusts those that itemColumnRead changes, so that the conflict
// check sees what the screen saw. Without this, a flag stored as null but shown as 0 would look
// changed by someone else. The expressions use the table's name or no prefix at all, as the alias
// i of the query is not theirs to use.
db::UpdateStatements orderItemsUpdateStatements()
{
    std::vector<Written> columns;
    for (const char* name : itemColumns) {
        Written column{name};
        const QLatin1String columnName(name);
        // The key is given once, by the insert. The traceability factor differs in the insert
        // alone, where a null is stored as 0; an update writes the value as it is. The sales order
        // needs a subquery because its fallback is in the order's row, not in the item's.
        if (columnName == QLatin1String("id_item_tabela_pcp"))
            column.modified = false;
        else if (columnName == QLatin1String("fator_rastreabilidade_desossa"))
            column.insertAs = "coalesce(:FATOR_RASTREABILIDADE_DESOSSA::numeric, 0)";
        else if (columnName == QLatin1String("id_ordem_venda"))
            column.readAs = "coalesce(id_ordem_venda, (select t.id_ordem_venda from valto_pcp.tabela_pcp t"
                            " where t.id_tabela_pcp = item_tabela_pcp.id_tabela_pcp))";
        else if (columnName == QLatin1String("imprime_etiqueta_pallet"))
            column.readAs = "coalesce(imprime_etiqueta_pallet, 0)";
        else if (columnName == QLatin1String("enderecar_automaticamente"))
            column.readAs = "coalesce(enderecar_automaticamente, 0)";
        else if (columnName == QLatin1String("unidade_produzida_pallet"))
            column.readAs = "coalesce(unidade_produzida_pallet, 'C')";
        columns.push_back(column);
    }
    return writesOf(QStringLiteral("valto_pcp.item_tabela_pcp"), QStringLiteral("id_item_tabela_pcp"), columns);
}

// Lists either the raw material or the leftovers of an order: :SOBRA picks one, and a null sobra
// counts as 0. As in orderItemsStatement, the step is looked up on the line passed as a parameter.
QStringList rawMaterialStatement()
{
    // descricao_processo holds the same step-and-name text as processo here, whereas the item
    // query returns the bare description under that name. qtde_total is a window sum over the
    // listed rows, repeated on each: rows of 100 and 50 both show 150. documento_rastreado prefers
    // the tracked item's own document and falls back to the certificate of its reception. The op.*
    // brings in each stored column, so one added to the table shows up without a change here.
    QStringList lines{
        QStringLiteral("select %1 op.*,").arg(programTag),
        QStringLiteral("       pc.descricao descricao_procedencia, pc.metodo_custo_mp,"),
        QStringLiteral("       substr(op.observacao, 1, 250) observacao_reduzida,"),
        QStringLiteral("       ent.nome nome_fornecedor, pec.nome pecuarista, pec.nome pecuarista_grid,"),
        QStringLiteral("       la.numero_lote, lpa.descricao descricao_linha_producao_abate,"),
        QStringLiteral("       %1 descricao_lote_abate,").arg(editors::slaughterLotDescription(QStringLiteral("op.id_lote_abate"))),
        QStringLiteral("       p.codigo_produto, p.descricao descricao_produto,"),
        QStringLiteral("       pl.descricao descricao_lote, pl.numero_lote numero_lote_producao,"),
        QStringLiteral("       %1 sequencia_processo, %2 descricao_processo, %2 processo,").arg(stepSequence, processText),
        QStringLiteral("       op.codigo_unidade_medida unidade_medida, um.descricao descricao_unidade_medida,"),
        QStringLiteral("       sum(op.quantidade) over () qtde_total,"),
        QStringLiteral("       pr_r.codigo_produto codigo_produto_rastreado, pr_r.descricao descricao_produto_rastreado,"),
        QStringLiteral("       rir.sif sif_rastreado, coalesce(rir.documento, rp_r.certificado_sanitario) documento_rastreado,"),
        QStringLiteral("       rir.data_producao data_producao_rastreado, rir.data_validade data_validade_rastreado,"),
        QStringLiteral("       rir.lote lote_rastreado"),
        QStringLiteral("  from valto_pcp.ordem_producao op"),
        // A line without an origin is not listed.
        QStringLiteral("  join valto_pcp.procedencia pc on pc.id_procedencia = op.id_procedencia"),
        QStringLiteral("  left join valto_ven.recepcao_produto rp on rp.id_recepcao_produto = op.id_recepcao_produto"),
        QStringLiteral("  left join valto_ven.entidade ent on ent.id_entidade = rp.id_entidade"),
        QStringLiteral("  left join valto_pec.pecuarista pec on pec.id_pecuarista = rp.id_pecuarista"),
        QStringLiteral("  left join valto_pec.lote_abate la on la.id_lote_abate = op.id_lote_abate"),
        QStringLiteral("  left join valto_pcp.linha_producao lpa on lpa.id_linha_producao = op.id_linha_producao_abate"),
        QStringLiteral("  left join valto_ven.produto p on p.sequencial_produto = op.sequencial_produto"),
        QStringLiteral("  left join valto_pcp.parametro_lote pl on pl.id_parametro_lote = op.id_parametro_lote"),
        QStringLiteral("  left join valto_mat.unidade_medida um on um.codigo_unidade_medida = op.codigo_unidade_medida"),
        QStringLiteral("  left join valto_pcp.recepcao_item_rastreado rir"),
        QStringLiteral("    on rir.id_recepcao_item_rastreado = op.id_recepcao_item_rastreado"),
        QStringLiteral("  left join valto_ven.produto pr_r on pr_r.sequencial_produto = rir.sequencial_produto"),
        QStringLiteral("  left join valto_ven.recepcao_produto rp_r on rp_r.id_recepcao_produto = rir.id_recepcao_produto"),
    };
    // The joins have to follow the from clause above and come before the where, since processJoins
    // returns join lines only. The key in the order by keeps rows of the same step in a steady
    // order.
    lines << processJoins(QStringLiteral(":ID_LINHA_PRODUCAO::bigint"), QStringLiteral("op.id_processo"))
          << QStringLiteral(" where op.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          << QStringLiteral("   and coalesce(op.sobra, 0) = :SOBRA::integer")
          << QStringLiteral(" order by sequencia_processo, op.id_ordem_producao");
    return lines;
}

// Only stored columns are listed; the descriptions and totals the query adds are never written.
// The key and the order are fixed at insert, and so is the user, whom the database itself supplies
// there without a parameter.
db::UpdateStatements rawMaterialUpdateStatements()
{
    return writesOf(QStringLiteral("valto_pcp.ordem_producao"), QStringLiteral("id_ordem_producao"),
                    {{"id_ordem_producao", nullptr, nullptr, false},
                     {"id_tabela_pcp", nullptr, nullptr, false},
                     {"usuario", "valto.usuario()", nullptr, false},
                     {"id_procedencia"}, {"codigo_empresa"}, {"quantidade"}, {"placa"}, {"data"}, {"situacao"},
                     {"observacao"}, {"numero_certificado"}, {"data_abate"}, {"sif"}, {"id_recepcao_produto"},
                     {"id_lote_abate"}, {"id_linha_producao_abate"}, {"sequencial_produto"}, {"sobra"},
                     {"ignora_pesagem_conferencia"}, {"ignora_leitura_etiqueta"}, {"id_parametro_lote"},
                     {"id_processo"}, {"codigo_unidade_medida"}, {"turno1"}, {"turno2"}, {"turno3"}, {"turno4"},
                     {"id_recepcao_item_rastreado"}});
}

// Lists the weighings entered by hand, those with forma_entrada 'M', over all the raw-material
// lines of an order. The step comes from the order's stored line, so this query needs no line
// parameter.
QStringList manualRawMaterialStatement()
{
    // qtde_total_pesadas counts the listed weighings of the same product and repeats the count on
    // each: three weighings of one product each show 3. Weighings without a product are counted
    // together.
    QStringList lines{
        QStringLiteral("select %1 pd.id_pesagem_desossa, pd.id_tipificacao_gado, pd.id_especie_gado,").arg(programTag),
        QStringLiteral("       pd.id_qualidade_carcaca, pd.id_ordem_producao, pd.numero, pd.peso, pd.usuario,"),
        QStringLiteral("       pd.sequencial_produto, pd.id_parametro_lote, pd.data_movimento, pd.id_local_producao,"),
        QStringLiteral("       pd.forma_entrada, pd.id_endereco_almoxarifado, pd.id_lote_entrada, pd.id_registro_abate,"),
        QStringLiteral("       pd.etiqueta_rastreabilidade, pd.banda, pd.tara_gancheira, pd.tara_carretilha,"),
        QStringLiteral("       pd.tara_gancheira_produto, pd.tara_carretilha_produto,"),
        QStringLiteral("       op.id_tabela_pcp, op.id_lote_abate, op.data,"),
        QStringLiteral("       p.codigo_produto, p.descricao descricao_produto, pl.numero_lote, pl.descricao descricao_lote,"),
        QStringLiteral("       count(*) over (partition by pd.sequencial_produto) qtde_total_pesadas,"),
        QStringLiteral("       %1 processo").arg(processText),
        QStringLiteral("  from valto_pec.pesagem_desossa pd"),
        QStringLiteral("  join valto_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao"),
        QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp"),
        QStringLiteral("  left join valto_ven.produto p on p.sequencial_produto = pd.sequencial_produto"),
        QStringLiteral("  left join valto_pcp.parametro_lote pl on pl.id_parametro_lote = pd.id_parametro_lote"),
    };
    lines << processJoins(QStringLiteral("t.id_linha_producao"), QStringLiteral("op.id_processo"))
          << QStringLiteral(" where op.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          << QStringLiteral("   and pd.forma_entrada = 'M'")
          << QStringLiteral(" order by p.codigo_produto, pd.numero, pd.id_pesagem_desossa");
    return lines;
}

// The codes are stored and the descriptions shown. AplicadoItem and NaoAplicadoItem hold the same
// wording for the screen.
QStringList returnKindsStatement()
{
    return choices({{"A", "Aplicado"}, {"I", "Não Aplicado"}});
}

// 'MP' is listed first and is also the code given by default to return items that have none.
QStringList costKindsStatement()
{
    return choices({{"MP", "Matéria-Prima"}, {"SV", "Serviço"}, {"IS", "Insumos"}, {"EB", "Embalagem"}});
}

// 'I' stands for 'Insumo' in this list but for 'Não Aplicado' in returnKindsStatement, so a code
// can be read only with the list it belongs to.
QStringList packagingKindsStatement()
{
    return choices({{"E", "Embalagem"}, {"I", "Insumo"}});
}

// Shift 1 named Manhã reads "(1) -Manhã". The parts are joined with ||, so a shift without a
// description has a null descricao_turno.
QStringList productionShiftsStatement()
{
    return {
        QStringLiteral("select %1 tp.id_turno_producao, tp.descricao,").arg(programTag),
        QStringLiteral("       '(' || tp.id_turno_producao || ') -' || tp.descricao descricao_turno"),
        QStringLiteral("  from valto_pcp.turno_producao tp"),
        QStringLiteral(" order by tp.id_turno_producao"),
    };
}

// Adds a first row with key 0 for all endings together, the value inputGroup tests for. Sorting by
// the first column puts it ahead of the real keys as long as those are positive. Only type 'F'
// reads as finished; every other type, null included, reads as still in progress. An ending
// without a date has a null description, since || passes the null on.
QStringList orderClosingsStatement()
{
    return {
        QStringLiteral("select %1 0::bigint id_tabela_pcp_encerramento, '<Todos>' descricao,").arg(programTag),
        QStringLiteral("       null::timestamp(0) data_encerramento"),
        QStringLiteral("union all"),
        QStringLiteral("select e.id_tabela_pcp_encerramento,"),
        QStringLiteral("       to_char(e.data_encerramento, 'DD/MM/YYYY') || ' - ' ||"),
        QStringLiteral("       case e.tipo_encerramento when 'F' then 'Produção Finalizada' else 'Produção em Elaboração' end,"),
        QStringLiteral("       e.data_encerramento"),
        QStringLiteral("  from valto_pcp.tabela_pcp_encerramento e"),
        QStringLiteral(" where e.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
        QStringLiteral(" order by 1"),
    };
}

// Unites four groups of inputs: per product and joint, each with the rows bound to no ending and
// those of the endings. The order's producao_conjunta lets only one pair return rows.
// id_tabela_pcp_encerramento is a constant 0 in the result, which the insert turns into null.
QStringList orderInputsStatement()
{
    QStringList lines{
        QStringLiteral("select %1 g.*, pr.descricao descricao_processo, %2 processo,").arg(programTag, processText),
        QStringLiteral("       0::bigint id_tabela_pcp_encerramento,"),
        QStringLiteral("       case when g.insumo_rastreado = 1 then 'Marcado' else 'Desmarcado' end rastreado"),
        QStringLiteral("  from (")};
    // The four conditions exclude one another, so union all has no duplicates to remove. The names
    // of the result's columns come from the first branch.
    lines << inputGroup(false, false) << QStringLiteral("  union all") << inputGroup(false, true)
          << QStringLiteral("  union all") << inputGroup(true, false) << QStringLiteral("  union all")
          << inputGroup(true, true) << QStringLiteral("  ) g");
    // Rows of a joint order have no process, so the join finds none and their processo is " - ".
    // PostgreSQL sorts nulls first in a descending order, so nulls last is what keeps inputs
    // without real consumption at the end.
    lines << processJoins(QStringLiteral("g.id_linha_producao"), QStringLiteral("g.id_processo"))
          << QStringLiteral(" order by g.consumo_real desc nulls last, g.descricao_material, g.id_item_tabela_pcp_insumo");
    return lines;
}

// Writes an input back to its own row; summed rows of endings carry key 0. The previous warehouse
// and cost object and the tracking flag are shown by the query but not written. User and creation
// date are filled in by the database when the screen sends null. The real consumption is set by
// the insert only and left alone by updates.
db::UpdateStatements orderInputsUpdateStatements()
{
    // The nullif matters: an ending stored as 0 is not null, so inputGroup would treat the new
    // input as a row of an ending and show it with key 0, out of reach of further edits.
    return writesOf(QStringLiteral("valto_pcp.item_tabela_pcp_insumo"), QStringLiteral("id_item_tabela_pcp_insumo"),
                    {{"id_item_tabela_pcp_insumo"}, {"codigo_material"}, {"codigo_unidade_medida"}, {"descartar"},
                     {"requisicao"}, {"consumo_previsto"}, {"consumo_teorico"}, {"codigo_almoxarifado"},
                     {"codigo_conta_contabil"}, {"codigo_objeto_custo"}, {"origem"},
                     {"usuario", "coalesce(:USUARIO::varchar, valto.usuario())"},
                     {"data_criacao", "coalesce(:DATA_CRIACAO::timestamp(0), valto.sysdate())"}, {"especie"}, {"id_tabela_pcp"}, {"permite_alteracao"}, {"sequencial_produto"},
                     {"consumo_real", nullptr, nullptr, false},
                     {"id_tabela_pcp_encerramento", "nullif(:ID_TABELA_PCP_ENCERRAMENTO::bigint, 0)", nullptr, false}});
}

// Returns the codes of products for which the view found no technical sheet, each one once even if
// it stands in several items. An empty result means that no product the view lists for the order
// lacks one.
QStringList productsWithoutSheetStatement()
{
    return {
        QStringLiteral("select %1 distinct p.codigo_produto").arg(programTag),
        QStringLiteral("  from valto_pcp.vw_ficha_tecnica_item_pcp f"),
        QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = f.sequencial_produto"),
        QStringLiteral(" where f.id_tabela_pcp = :ID_TABELA_PCP::bigint and f.id_ficha_tecnica is null"),
        QStringLiteral(" order by p.codigo_produto"),
    };
}

// The mix, its origin and its lot are inner joins, so a row that lacks one of them is not listed.
// Sorting by key shows the mixes with ascending keys.
QStringList cutMixesStatement()
{
    return {
        QStringLiteral("select %1 im.id_item_tabela_pcp_mix, im.id_tabela_pcp, im.id_mix_corte, im.id_procedencia,")
            .arg(programTag),
        QStringLiteral("       im.id_parametro_lote, im.data_abate, im.quantidade_programada,"),
        QStringLiteral("       mc.descricao descricao_mix_corte, pc.descricao descricao_procedencia,"),
        QStringLiteral("       pl.numero_lote, pl.descricao descricao_lote"),
        QStringLiteral("  from valto_pcp.item_tabela_pcp_mix im"),
        QStringLiteral("  join valto_pcp.mix_corte mc on mc.id_mix_corte = im.id_mix_corte"),
        QStringLiteral("  join valto_pcp.procedencia pc on pc.id_procedencia = im.id_procedencia"),
        QStringLiteral("  join valto_pcp.parametro_lote pl on pl.id_parametro_lote = im.id_parametro_lote"),
        QStringLiteral(" where im.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
        QStringLiteral(" order by im.id_item_tabela_pcp_mix"),
    };
}

// The row's key and its order are set once, by the insert. The mix, origin, lot, date and quantity
// can be changed later, while the joined descriptions are not written.
db::UpdateStatements cutMixesUpdateStatements()
{
    return writesOf(QStringLiteral("valto_pcp.item_tabela_pcp_mix"), QStringLiteral("id_item_tabela_pcp_mix"),
                    {{"id_item_tabela_pcp_mix", nullptr, nullptr, false},
                     {"id_tabela_pcp", nullptr, nullptr, false},
                     {"id_mix_corte"}, {"id_procedencia"}, {"id_parametro_lote"}, {"data_abate"},
                     {"quantidade_programada"}});
}

// Lists the lots of one slaughter day that have cattle of a given family, with the time each is
// expected to start. The day is a half-open range, so a lot whose date carries a time of day is
// still found.
QStringList slaughterScheduleStatement()
{
    // The running sum includes the lot's own hours, so they are taken off again. From 06:00 at 100
    // head per hour, lots of 200, 100 and 50 start at 06:00, 08:00 and 09:00. The window must sort
    // as the final order by does, or the times would not follow the list. It sees only the lots
    // that pass the filters. The lateral subquery returns a row even when no cattle match, which
    // is why especies > 0 is tested to leave such lots out.
    return {
        QStringLiteral("select %1 x.*,").arg(programTag),
        // Each lot starts when the lots before it, at the company's rate of
        // head per hour, are done.
        QStringLiteral("       x.data_abate + x.hora_inicio_abate::interval"),
        QStringLiteral("         + (sum(x.horas_abate) over (order by x.sequencia, x.numero_lote, x.id_lote_abate)"
                       " - x.horas_abate) * interval '1 hour' previsao_inicio"),
        QStringLiteral("  from (select la.data, la.id_ordem_compra_gado, la.id_lote_abate, la.sequencia, la.numero_lote,"),
        QStringLiteral("               la.situacao_lote, la.data_inicio, la.data_fim, pec.nome pecuarista,"),
        QStringLiteral("               substr(pkg_lote_abate.currais(la.id_lote_abate), 1, 40) curral,"),
        QStringLiteral("               substr(esp.especie, 1, 200) especie, esp.quantidade,"),
        QStringLiteral("               substr(la.observacoes, 1, 200) observacoes,"),
        QStringLiteral("               case when la.rastreado = 1 then 'Sim' else 'Não' end rastreado,"),
        QStringLiteral("               case when la.rastreado = 1 then 'Sim' else 'Não' end lote_rastreao,"),
        QStringLiteral("               la.usuario_fechamento, to_char(la.data_fechamento, 'DD/MM/YYYY HH24:MI:SS') data_fechamento,"),
        QStringLiteral("               la.id_destino_abate, da.sigla, da.descricao descricao_destino_abate,"),
        QStringLiteral("               par.hora_inicio_abate, par.limite_horas_inicio_abate, par.quantidade_cabeca_abate_hora,"),
        QStringLiteral("               ocg.data_abate,"),
        // A rate of 0 reads as unset, like null, instead of failing the whole schedule.
        QStringLiteral("               coalesce(esp.quantidade, 0)"
                       " / coalesce(nullif(par.quantidade_cabeca_abate_hora, 0), 1) horas_abate"),
        QStringLiteral("          from valto_pec.lote_abate la"),
        QStringLiteral("          join valto_pec.ordem_compra_gado ocg on ocg.id_ordem_compra_gado = la.id_ordem_compra_gado"),
        QStringLiteral("          cross join lateral ("),
        QStringLiteral("            select string_agg(distinct eg.descricao, ', ') especie, sum(oi.quantidade) quantidade,"),
        QStringLiteral("                   count(*) especies"),
        QStringLiteral("              from valto_pec.ordem_compra_gado_item oi"),
        QStringLiteral("              join valto_pec.especie_gado eg on eg.id_especie_gado = oi.id_especie_gado"),
        QStringLiteral("              join valto_ven.produto p on p.sequencial_produto = eg.sequencial_produto"),
        QStringLiteral("              join valto_pcp.familia_materia_prima fm on fm.codigo_material = p.codigo_material"),
        QStringLiteral("               and fm.id_familia = :ID_FAMILIA::bigint"),
        QStringLiteral("             where oi.id_ordem_compra_gado = ocg.id_ordem_compra_gado) esp"),
        QStringLiteral("          left join valto_pec.pecuarista pec on pec.id_pecuarista = ocg.id_pecuarista"),
        QStringLiteral("          left join valto_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate"),
        QStringLiteral("          left join valto_pec.parametros par on par.codigo_empresa = ocg.codigo_empresa"),
        QStringLiteral("         where la.data >= :DATA_ABATE::date and la.data < :DATA_ABATE::date + 1"),
        QStringLiteral("           and ocg.codigo_empresa = :CODIGO_EMPRESA::bigint"),
        QStringLiteral("           and esp.especies > 0) x"),
        QStringLiteral(" order by x.sequencia, x.numero_lote, x.id_lote_abate"),
    };
}

// Reads just the three closing columns of an order, which is enough to learn its state without
// loading the order again.
QStringList orderStatusStatement()
{
    return {
        QStringLiteral("select %1 t.usuario_fechamento, t.data_fechamento, t.data_encerramento").arg(programTag),
        QStringLiteral("  from valto_pcp.tabela_pcp t"),
        QStringLiteral(" where t.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
    };
}

// Compares what was planned with what was boxed. programado is the stored quantidade_produzir,
// while the result's own quantidade_produzir is what is still missing: 10 planned and 4 produced
// give 6, and overproduction gives a negative number. Type 'U' counts boxes and every other type
// adds up weights.
QStringList automaticClosingStatement()
{
    QStringList lines{
        QStringLiteral("select /*PRG# 7666*/ p.codigo_produto, p.descricao descricao_produto,"),
        QStringLiteral("       i.quantidade_produzir programado, %1 data_producao_etiqueta,").arg(labelDay),
        QStringLiteral("       %1 unidade_medida, produzido.quantidade quantidade_produzida,").arg(unitOfItem),
        QStringLiteral("       i.quantidade_produzir - produzido.quantidade quantidade_produzir,"),
        QStringLiteral("       pr.descricao descricao_processo, %1 processo, i.id_item_tabela_pcp").arg(processText),
        QStringLiteral("  from valto_pcp.item_tabela_pcp i"),
        QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
    };
    // Entries are matched by order and product here, not by item key as in orderItemsStatement.
    // The weight is summed a second time apart from the unit, because the filter below needs it
    // for items counted in boxes too. Products of movement 'A' are listed in any case, those of
    // 'M' only once some weight has been boxed. Orders of origin 'B' are left to
    // manualClosingStatement, and the null-aware comparison keeps orders with no origin.
    lines << processJoins(QStringLiteral("t.id_linha_producao"), QStringLiteral("i.id_processo"))
          << QStringLiteral("  cross join lateral (")
          << QStringLiteral("    select case when i.tipo_unidade_medida = 'U' then count(le.id_lote_entrada)"
                            " else coalesce(sum(le.peso), 0) end quantidade,")
          << QStringLiteral("           coalesce(sum(le.peso), 0) peso")
          << QStringLiteral("      from valto_pcp.lote_entrada le")
          << QStringLiteral("     where le.id_tabela_pcp = i.id_tabela_pcp and le.sequencial_produto = i.sequencial_produto")
          << QStringLiteral("       and le.producao = 1) produzido")
          << QStringLiteral(" where i.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          << QStringLiteral("   and t.origem is distinct from 'B'")
          << QStringLiteral("   and (p.movimentacao_producao = 'A' or (p.movimentacao_producao = 'M' and produzido.peso > 0))")
          << QStringLiteral(" order by %1, i.id_item_tabela_pcp").arg(stepSequence);
    return lines;
}

// Puts the items whose production is typed in by hand together with the yield rows of deboning,
// worked out from :PESO_SAIDA. The item part takes products of movement 'M', or every item when
// the order's origin is 'B', and shows the stored produced quantity, not one counted from boxes.
QStringList manualClosingStatement()
{
    // union all pairs columns by position, so one added here needs its partner in the second
    // select at the same place. Note that processo comes before sequencia_processo in this list,
    // with the arguments in that order as well.
    QStringList lines{
        QStringLiteral("select %1 x.* from (").arg(programTag),
        QStringLiteral("  select p.codigo_produto, p.descricao descricao_produto, %1 unidade_medida,").arg(unitOfItem),
        QStringLiteral("         i.quantidade_produzida, i.id_item_tabela_pcp, i.pecas_produzidas, 'M' tipo,"),
        QStringLiteral("         i.sequencial_produto, 0 quantidade_produzida_padrao, pr.descricao descricao_processo,"),
        QStringLiteral("         i.id_turno_producao, %1 processo, 0 ordem_tipo, %2 sequencia_processo")
            .arg(processText, stepSequence),
        QStringLiteral("    from valto_pcp.item_tabela_pcp i"),
        QStringLiteral("    join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("    join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
    };
    // Yield rows have no item behind them and carry 0 as their item key, with nulls for shift and
    // process. ordem_tipo puts the hand-entered items first with 0, then yield rows of type 'R'
    // with 1 and all the others with 2. The outer select is there so that the sort can cover both
    // parts by name.
    lines << processJoins(QStringLiteral("t.id_linha_producao"), QStringLiteral("i.id_processo"))
          << QStringLiteral("   where i.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          << QStringLiteral("     and (p.movimentacao_producao = 'M' or t.origem = 'B')")
          << QStringLiteral("  union all")
          << QStringLiteral("  select p.codigo_produto, p.descricao, p.codigo_unidade_medida, r.quantidade_produzida,")
          << QStringLiteral("         0, 0, r.tipo, r.sequencial_produto, r.quantidade_produzida_padrao, null, null, null,")
          << QStringLiteral("         case r.tipo when 'R' then 1 else 2 end, 0")
          << QStringLiteral("    from (")
          << module::yieldRowsStatement(QStringLiteral(":PESO_SAIDA::numeric"))
          << QStringLiteral("         ) r")
          << QStringLiteral("    join valto_ven.produto p on p.sequencial_produto = r.sequencial_produto")
          << QStringLiteral(") x")
          << QStringLiteral(" order by x.ordem_tipo, x.sequencia_processo, x.codigo_produto, x.id_item_tabela_pcp");
    return lines;
}

} // namespace pcp::order
