/*
 * Builds the SQL text the item editor runs; no function here executes anything or keeps state, so
 * the same arguments give the same text each time. A QStringList result is one statement cut into
 * fragments: their order matters, and each fragment after the first starts with a space, so they
 * can be joined with or without line breaks. Parameters carry PostgreSQL casts, which fix their
 * types even when a null is bound. Where a lookup and a single read cover the same field, the
 * lookup lists the choices and the single read resolves one key, so a change to the filter of one
 * has to be weighed against the other.
 */
#include "item_editor_statements.h"

namespace pcp::editors::item_sql {

// The line and the material are inner joins, so a product lacking either gives no row, just like
// an unknown code. Layout, address, chamber, packaging and label registration are left joins and
// come back null when missing. The chamber is reached through the address, so a product without a
// default address has no chamber either. Only the bound code is trimmed, not the column.
QStringList product()
{
    // Each part of a tare is coalesced by itself, because a single null would otherwise make the
    // whole sum null. With an individual packaging of 0.05, a quantity of 10 and a collective
    // packaging of 0.4, tara_embalagem is 0.05 * 10 + 0.4 = 0.9; without the collective one it is
    // 0.5. The label registration of the given company wins over the product's own, which serves
    // only as the fallback.
    return {
        QStringLiteral("select /*PRG# 7180*/ p.sequencial_produto, p.codigo_produto, p.descricao, p.dias_validade,"),
        QStringLiteral("       coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0)"
                       " + coalesce(p.embalagem_coletiva, 0) tara_embalagem,"),
        QStringLiteral("       m.id_layout_exp, lx.descricao desc_layout, lx.ativo, p.peso_bruto, p.quantidade_caixa_pallet,"),
        QStringLiteral("       p.sequencial_linha, l.codigo_linha, p.rendimento_padrao,"),
        QStringLiteral("       coalesce(prr.registro_rotulo, p.registro_rotulo) registro_rotulo, p.fator_rastreabilidade_desossa,"),
        QStringLiteral("       m.situacao, p.limite_peso_minimo, p.limite_peso_maximo, p.quantidade_minima_pecas,"),
        QStringLiteral("       p.quantidade_maxima_pecas, p.id_ficha_tecnica, p.forma_movimentacao, p.enderecar_automaticamente,"),
        QStringLiteral("       p.id_endereco_almoxarifado, c.id_camara, c.codigo_camara, c.descricao descricao_camara,"),
        QStringLiteral("       e.busca codigo_endereco, e.descricao descricao_endereco, p.formato_padrao_data,"),
        QStringLiteral("       p.id_layout_etq_interna, coalesce(emb.peso, 0) tara_caixa,"),
        QStringLiteral("       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_vara, 0) tara_terciaria,"),
        QStringLiteral("       p.id_idioma_etiqueta, p.id_layout_test_padrao, p.id_layout_test_secundario,"),
        QStringLiteral("       p.id_layout_etq_interna_sec, p.id_layout_etq_pallet,"),
        QStringLiteral("       coalesce(p.calcula_validade_sobre, 'E') calcula_validade_sobre"),
        QStringLiteral("  from valto_ven.produto p"),
        QStringLiteral("  join valto_ven.linha l on l.sequencial_linha = p.sequencial_linha"),
        QStringLiteral("  join valto_mat.material m on m.codigo_material = p.codigo_material"),
        QStringLiteral("  left join valto_ven.layout_exp lx on lx.id_layout_exp = m.id_layout_exp"),
        QStringLiteral("  left join valto_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = p.id_endereco_almoxarifado"),
        QStringLiteral("  left join valto_mat.camara c on c.id_camara = e.id_camara"),
        QStringLiteral("  left join valto_ven.embalagem emb on emb.id_embalagem = p.id_embalagem"),
        QStringLiteral("  left join valto_ven.produto_registro_rotulo prr"),
        QStringLiteral("    on prr.sequencial_produto = p.sequencial_produto and prr.codigo_empresa = :CODIGO_EMPRESA::bigint"),
        QStringLiteral(" where p.codigo_produto = trim(:CODIGO_PRODUTO::text)"),
    };
}

// The columns are returned as stored, with no coalesce, so a company without a parameter row gives
// an empty result and not a row of defaults.
QStringList companyParameters()
{
    return {QStringLiteral("select /*PRG# 7180*/ lote_producao, percentual_variacao_peso, informar_layout_reprocesso,"),
            QStringLiteral("       filtrar_ordem_venda_linha, exibir_fator_ficha"),
            QStringLiteral("  from valto_pcp.parametros where codigo_empresa = :CODIGO_EMPRESA::bigint")};
}

// Reads by line id alone: unlike destinationLines(), it checks neither that the line is active nor
// that the user is assigned to it.
QStringList line()
{
    return {QStringLiteral("select /*PRG# 7180*/ codigo_empresa, informar_qtde_pecas, permite_informar_dias_validade"),
            QStringLiteral("  from valto_pcp.linha_producao where id_linha_producao = :ID_LINHA_PRODUCAO::bigint")};
}

// A product can stand on several rows of one sales order; the sort puts the lowest item id first,
// so the first row is a stable choice. The left join keeps an item that has no box label, with a
// null description and a null active flag. salesOrderItem() reads the same rows but also applies
// the company.
QStringList salesOrderLayout()
{
    return {QStringLiteral("select /*PRG# 7180*/ i.layout_testeira, l.descricao descricao_layout, l.ativo"),
            QStringLiteral("  from valto_ven.ordem_venda_item i"),
            QStringLiteral("  left join valto_ven.layout_exp l on l.id_layout_exp = i.layout_testeira"),
            QStringLiteral(" where i.id_ordem_venda = :ID_ORDEM_VENDA::bigint and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"),
            QStringLiteral(" order by i.id_ordem_venda_item")};
}

// A null export flag reads as 0, while an unknown product gives no row at all, so the two cases
// stay distinguishable.
QStringList productLine()
{
    return {QStringLiteral("select /*PRG# 7180*/ coalesce(l.produto_exportacao, 0) produto_exportacao"),
            QStringLiteral("  from valto_ven.produto p join valto_ven.linha l on l.sequencial_linha = p.sequencial_linha"),
            QStringLiteral(" where p.codigo_produto = trim(:CODIGO_PRODUTO::text)")};
}

// The window count runs after the grouping: orders dated the 10th, the 10th and the 12th give two
// rows, each carrying 2. Undated orders are left out, so when none has a date the result is empty
// and there is no row with a count of zero.
QStringList slaughterDates()
{
    // One row per date, so the count of the rows is the count of distinct dates.
    return {QStringLiteral("select /*PRG# 7180*/ o.data_abate, count(*) over () quantidade_datas_diferentes"),
            QStringLiteral("  from valto_pcp.ordem_producao o"),
            QStringLiteral(" where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.data_abate is not null"),
            QStringLiteral(" group by o.data_abate order by o.data_abate")};
}

// The language in the product's own registry belongs to the set even when produto_pcp does not
// list it, and the union removes the overlap. The product parameter occurs twice in the text and
// both places need the value. languageLookup() offers the same set, so both must change together.
QStringList productLanguages()
{
    return {QStringLiteral("select /*PRG# 7180*/ i.id_idioma, i.descricao from valto_pcp.idioma i"),
            QStringLiteral(" where i.id_idioma in (select pp.id_idioma from valto_ven.produto_pcp pp"
                           " where pp.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"),
            QStringLiteral("                       union select p.id_idioma_etiqueta from valto_ven.produto p"
                           " where p.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint)"),
            QStringLiteral(" order by i.id_idioma")};
}

// The type description has no else branch: a type other than P or C gives a null description, but
// the row is still returned.
QStringList technicalSheet()
{
    return {QStringLiteral("select /*PRG# 7180*/ f.id_ficha_tecnica, f.descricao, f.tipo, f.codigo_unidade_medida, f.fator,"),
            QStringLiteral("       case f.tipo when 'P' then 'Produto Acabado' when 'C' then 'Componente' end descricao_tipo,"),
            QStringLiteral("       c.descricao descricao_cor"),
            QStringLiteral("  from valto_pcp.ficha_tecnica f left join valto_pcp.cor c on c.id_cor = f.id_cor"),
            QStringLiteral(" where f.id_ficha_tecnica = :ID_FICHA_TECNICA::bigint")};
}

// Processes sharing the same ordem fall back to the row id, which keeps their sequence the same
// from one read to the next.
QStringList sheetProcesses()
{
    return {QStringLiteral("select /*PRG# 7180*/ fp.id_processo, p.descricao, fp.ordem"),
            QStringLiteral("  from valto_pcp.ficha_tecnica_processo fp join valto_pcp.processo p on p.id_processo = fp.id_processo"),
            QStringLiteral(" where fp.id_ficha_tecnica = :ID_FICHA_TECNICA::bigint order by fp.ordem, fp.id_ficha_tecnica_processo")};
}

// The unit table is left-joined, so a conversion whose unit is not registered still appears, with
// a null description.
QStringList sheetUnits()
{
    return {QStringLiteral("select /*PRG# 7180*/ fu.codigo_unidade_medida, um.descricao, fu.fator"),
            QStringLiteral("  from valto_pcp.ficha_tecnica_unidade fu"),
            QStringLiteral("  left join valto_mat.unidade_medida um on um.codigo_unidade_medida = fu.codigo_unidade_medida"),
            QStringLiteral(" where fu.id_ficha_tecnica = :ID_FICHA_TECNICA::bigint order by fu.codigo_unidade_medida")};
}

// Starts from the sheet's items without a parent and descends one level per pass. An ordinary item
// leads to the items naming it as parent; an item of type C leads instead to the top items of its
// component sheet, and rows naming it as parent are not followed. fichas holds the sheets on the
// path: if sheet 1 has item 10 for sheet 2, and sheet 2 has item 20 for sheet 1, item 20 is listed
// under 10 but not opened. Quantities are those stored on each item, not multiplied down the path.
QString technicalSheetTree()
{
    // Each ordem element is type, sequence padded to 10 and id padded to 19, so text order follows
    // numeric order: 0000000002 sorts before 0000000010. A parent's array is a prefix of its
    // children's, which puts it just ahead of its own subtree. Keys are whole paths because a
    // component used twice repeats its item ids: path 10, 20, 31 gives chave 10.20.31 and
    // chave_pai 10.20, and a first-level item has an empty chave_pai. Both halves of the union
    // must keep the same column order.
    return QStringLiteral(
        "with recursive arvore as (\n"
        "  select /*PRG# 7180*/ fi.id_ficha_tecnica_item, fi.id_ficha_tecnica, fi.tipo, fi.descricao, fi.codigo_material,\n"
        "         fi.id_ficha_tecnica_componente, fi.quantidade, fi.consumo_real, fi.codigo_unidade_medida, fi.id_cor,\n"
        "         1 nivel, array[fi.id_ficha_tecnica_item] caminho, array[fi.id_ficha_tecnica] fichas,\n"
        "         array[concat(fi.tipo, lpad(coalesce(fi.sequencia, 0)::text, 10, '0'),"
        " lpad(fi.id_ficha_tecnica_item::text, 19, '0'))] ordem\n"
        "    from valto_pcp.ficha_tecnica_item fi\n"
        "   where fi.id_ficha_tecnica = :ID_FICHA_TECNICA::bigint and fi.id_ficha_tecnica_item_pai is null\n"
        "  union all\n"
        "  select f.id_ficha_tecnica_item, f.id_ficha_tecnica, f.tipo, f.descricao, f.codigo_material,\n"
        "         f.id_ficha_tecnica_componente, f.quantidade, f.consumo_real, f.codigo_unidade_medida, f.id_cor,\n"
        "         a.nivel + 1, a.caminho || f.id_ficha_tecnica_item,\n"
        "         case when a.tipo = 'C' then a.fichas || f.id_ficha_tecnica else a.fichas end,\n"
        "         a.ordem || concat(f.tipo, lpad(coalesce(f.sequencia, 0)::text, 10, '0'),"
        " lpad(f.id_ficha_tecnica_item::text, 19, '0'))\n"
        "    from arvore a\n"
        "    join valto_pcp.ficha_tecnica_item f\n"
        "      on (a.tipo <> 'C' and f.id_ficha_tecnica_item_pai = a.id_ficha_tecnica_item)\n"
        "      or (a.tipo = 'C' and f.id_ficha_tecnica = a.id_ficha_tecnica_componente\n"
        "          and f.id_ficha_tecnica_item_pai is null and f.id_ficha_tecnica <> all(a.fichas))\n"
        "   where f.id_ficha_tecnica_item <> all(a.caminho)\n"
        ")\n"
        "select array_to_string(a.caminho, '.') chave, array_to_string(a.caminho[1:a.nivel - 1], '.') chave_pai,\n"
        "       a.nivel, a.tipo,\n"
        "       case a.tipo when 'C' then fc.descricao when 'M' then m.nome else a.descricao end descricao_item,\n"
        "       a.quantidade, a.consumo_real, coalesce(a.codigo_unidade_medida, '?') codigo_unidade_medida,\n"
        "       c.descricao descricao_cor\n"
        "  from arvore a\n"
        "  left join valto_pcp.ficha_tecnica fc on fc.id_ficha_tecnica = a.id_ficha_tecnica_componente\n"
        "  left join valto_mat.material m on m.codigo_material = a.codigo_material\n"
        "  left join valto_pcp.cor c on c.id_cor = a.id_cor\n"
        " order by a.ordem");
}

// A line is offered only if the user has a row for it in usuario_linha_producao and its company is
// among the permitted ones. Lines of the connected company sort first, then those of other
// companies, by description within each group. A null line id makes the inequality unknown and
// empties the list.
QStringList destinationLines()
{
    return {QStringLiteral("select /*PRG# 7180*/ l.id_linha_producao, l.descricao"),
            QStringLiteral("  from valto_pcp.linha_producao l"),
            QStringLiteral(" where l.ativa = 1 and l.id_linha_producao <> :ID_LINHA_PRODUCAO::bigint"),
            QStringLiteral("   and l.codigo_empresa in (select ep.codigo_empresa from valto.empresas_permitidas ep)"),
            QStringLiteral("   and exists (select 1 from valto_pcp.usuario_linha_producao u"
                           " where u.id_linha_producao = l.id_linha_producao and u.usuario = trim(valto.usuario()))"),
            QStringLiteral(" order by case when l.codigo_empresa = pkg_valto.get_empresa() then 0 else 1 end, l.descricao")};
}

// The steps come in the line's own sequence, not by process id.
QStringList destinationSteps()
{
    return {QStringLiteral("select /*PRG# 7180*/ lp.id_processo, p.descricao descricao_processo, lp.sequencia"),
            QStringLiteral("  from valto_pcp.linha_producao_processo lp join valto_pcp.processo p on p.id_processo = lp.id_processo"),
            QStringLiteral(" where lp.id_linha_producao = :ID_LINHA_PRODUCAO::bigint order by lp.sequencia")};
}

// The flags change the parameters as well as the text: :ID_ORDEM_VENDA exists only with
// orderHasSalesOrder, and :CODIGO_FAMILIA only with familyFilter on and yieldOn off. The caller
// has to bind by the same conditions.
QString productLookup(bool orderHasSalesOrder, bool yieldOn, bool familyFilter)
{
    QString sql = QStringLiteral(
        "select distinct /*PRG# 7180*/ p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
        "  from valto_ven.produto p\n"
        "  join valto_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
        "  join valto_mat.material m on m.codigo_material = p.codigo_material\n");
    // These inner joins drop products without a group or family, which is why they are added only
    // when yield is off. Joins must all be appended before the where clause below.
    if (!yieldOn)
        sql += QStringLiteral("  join valto_pcp.grupo g on g.id_grupo = p.id_grupo\n"
                              "  join valto_pcp.familia f on f.id_familia = g.id_familia\n");
    // A material without a type counts as type P. This opens the where clause, so each later
    // condition can simply begin with "and".
    sql += QStringLiteral(" where coalesce(m.tipo_material, 'P') = 'P' and l.origem in ('P', 'M', 'E', 'I', 'T')\n");
    if (!yieldOn) {
        sql += QStringLiteral("   and p.id_grupo is not null\n");
        // Nested under the yield test because alias f exists only when the family was joined
        // above. A product marked as belonging to several families passes whatever family is
        // bound.
        if (familyFilter)
            sql += QStringLiteral("   and (f.codigo_familia = :CODIGO_FAMILIA::text or coalesce(p.pertence_varias_familias, 0) = 1)\n");
    }
    // An exists test rather than a join, so a product on three rows of the sales order does not
    // produce three matches.
    if (orderHasSalesOrder)
        sql += QStringLiteral("   and exists (select 1 from valto_ven.ordem_venda_item ovi"
                              " where ovi.id_ordem_venda = :ID_ORDEM_VENDA::bigint"
                              " and ovi.sequencial_produto = p.sequencial_produto)\n");
    return sql;
}

// Company 0 turns the company filter off by comparing the column with itself, which still requires
// a company on the order. Only orders whose shipping status is 0 or null are offered, and only
// those that contain the product.
QString salesOrderLookup()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ c.id_ordem_venda \"Código\", c.descricao \"Descrição\"\n"
        "  from valto_ven.ordem_venda c\n"
        " where c.codigo_empresa = case when :CODIGO_EMPRESA::bigint = 0 then c.codigo_empresa else :CODIGO_EMPRESA::bigint end\n"
        "   and exists (select 1 from valto_ven.ordem_venda_item i where i.id_ordem_venda = c.id_ordem_venda"
        " and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint)\n"
        "   and coalesce(c.situacao_conclusao_expedicao, 0) = 0");
}

// The origin is displayed but not filtered, so lots of any origin are listed as long as company
// and operation match.
QString lotLookup()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ t.numero_lote \"Número do Lote\", t.descricao \"Descrição\", t.origem \"Origem\","
        " t.operacao \"Operação\"\n"
        "  from valto_pcp.parametro_lote t\n"
        " where t.codigo_empresa = :CODIGO_EMPRESA::bigint and t.operacao = :OPERACAO::text");
}

// Offers the set that productLanguages() reads, with the column titles a lookup needs and without
// a sort of its own.
QString languageLookup()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ i.id_idioma \"Código\", i.descricao \"Descrição\"\n"
        "  from valto_pcp.idioma i\n"
        " where i.id_idioma in (select pp.id_idioma from valto_ven.produto_pcp pp"
        " where pp.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint\n"
        "                       union select p.id_idioma_etiqueta from valto_ven.produto p"
        " where p.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint)");
}

// The company is shown as a column and does not restrict the list. The base text has no where
// clause, so the suffix opens one; a condition added to the base would need the suffix to start
// with "and" instead.
QString layoutLookup(bool activeOnly)
{
    QString sql = QStringLiteral(
        "select /*PRG# 7180*/ l.id_layout_exp \"Código\", l.descricao \"Descrição\", l.codigo_empresa \"Empresa\"\n"
        "  from valto_ven.layout_exp l");
    if (activeOnly)
        sql += QStringLiteral("\n where l.ativo = 1");
    return sql;
}

// The code returned is the id of the counter mark's item row, not the mark itself; counterMark()
// turns that id back into the text. The exists test leaves out marks whose product is not on the
// sales order.
QString counterMarkLookup()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ ci.id_ov_contra_marca_item \"Id\", cm.contra_marca \"Contra Marca\", p.descricao \"Produto\"\n"
        "  from valto_ven.ordem_venda_contra_marca cm\n"
        "  join valto_ven.ordem_venda_contra_marca_item ci on ci.id_ov_contra_marca = cm.id_ov_contra_marca\n"
        "  join valto_ven.produto p on p.sequencial_produto = ci.sequencial_produto\n"
        " where cm.id_ordem_venda = :ID_ORDEM_VENDA::bigint and p.codigo_produto = :CODIGO_PRODUTO::text\n"
        "   and exists (select 1 from valto_ven.ordem_venda_item i where i.id_ordem_venda = cm.id_ordem_venda"
        " and i.sequencial_produto = ci.sequencial_produto)");
}

// The address join yields one row per active address, so a chamber with 30 of them would appear 30
// times without the distinct. It also means that a chamber with no active address in the warehouse
// is not offered.
QString chamberLookup()
{
    return QStringLiteral(
        "select distinct /*PRG# 7180*/ c.codigo_camara \"Código\", c.descricao \"Descrição\","
        " c.numero_camara \"Número Câmara\", a.codigo_empresa \"Empresa\"\n"
        "  from valto_mat.camara c\n"
        "  join valto_mat.endereco_almoxarifado e on e.id_camara = c.id_camara and e.ativo = 1\n"
        "  join valto_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado\n"
        " where c.ativo = 1 and a.codigo_almoxarifado = :CODIGO_ALMOXARIFADO::bigint\n"
        "   and a.codigo_empresa in (select ep.codigo_empresa from valto.empresas_permitidas ep)");
}

// Needs the chamber code as well as the warehouse: with either one null the list is empty, so the
// chamber has to be chosen first.
QString addressLookup()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ e.busca \"Código\", e.descricao \"Descrição\"\n"
        "  from valto_mat.endereco_almoxarifado e\n"
        "  join valto_mat.camara c on c.id_camara = e.id_camara\n"
        " where e.ativo = 1 and e.codigo_almoxarifado = :CODIGO_ALMOXARIFADO::bigint"
        " and c.codigo_camara = :CODIGO_CAMARA::text");
}

QString processLookup()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ p.id_processo \"Código\", p.descricao \"Descrição\", lp.agrupar \"Grupo\"\n"
        "  from valto_pcp.linha_producao_processo lp\n"
        "  join valto_pcp.processo p on p.id_processo = lp.id_processo\n"
        " where lp.id_linha_producao = :ID_LINHA_PRODUCAO::bigint");
}

// Takes the sequencial_linha that product() returns. The origin comes back raw, leaving the caller
// to decide which ones it accepts.
QString productLineOrigin()
{
    return QStringLiteral("select /*PRG# 7180*/ l.origem from valto_ven.linha l where l.sequencial_linha = :SEQUENCIAL_LINHA::bigint");
}

// The shipping status is returned, not filtered on, so a concluded order still gives a row and can
// be told apart from an order that lacks the product, which gives none. Label layout and slaughter
// destination are left-joined so that a missing one does not hide the item. With several items for
// the product, the lowest id comes first.
QString salesOrderItem()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ c.descricao, i.layout_testeira, i.layout_interna, l.descricao descricao_layout,\n"
        "       c.situacao_conclusao_expedicao, l.ativo, i.tipo_unidade, da.exige_controle_contra_marca\n"
        "  from valto_ven.ordem_venda_item i\n"
        "  join valto_ven.ordem_venda c on c.id_ordem_venda = i.id_ordem_venda\n"
        "  left join valto_ven.layout_exp l on l.id_layout_exp = i.layout_testeira\n"
        "  left join valto_pec.destino_abate da on da.id_destino_abate = c.id_destino_abate\n"
        " where i.id_ordem_venda = :ID_ORDEM_VENDA::bigint and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint\n"
        "   and c.codigo_empresa = case when :CODIGO_EMPRESA::bigint = 0 then c.codigo_empresa else :CODIGO_EMPRESA::bigint end\n"
        " order by i.id_ordem_venda_item");
}

// Two rows are enough to know that the match is not unique: one row means a single open order
// item, and seven matches still return only two. There is no sort, so with two rows neither is a
// preferred choice. An order without a company counts as company 0 and is therefore included when
// 0 is bound.
QString uniqueSalesOrder()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ venda.id_ordem_venda\n"
        "  from valto_ven.ordem_venda venda\n"
        "  join valto_ven.ordem_venda_item item on item.id_ordem_venda = venda.id_ordem_venda\n"
        " where coalesce(venda.situacao_conclusao_expedicao, 0) = 0\n"
        "   and coalesce(venda.codigo_empresa, 0) = case when :CODIGO_EMPRESA::bigint = 0"
        " then coalesce(venda.codigo_empresa, 0) else :CODIGO_EMPRESA::bigint end\n"
        "   and item.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint\n"
        " limit 2");
}

// The address join can repeat a chamber, and a code can match more than one; sorting by id with
// limit 1 settles on the lowest. No row means that the chamber is unknown, inactive, without an
// active address or outside the permitted companies.
QString chamber()
{
    return QStringLiteral(
        "select /*PRG# 6886*/ c.id_camara, c.descricao\n"
        "  from valto_mat.camara c\n"
        "  join valto_mat.endereco_almoxarifado e on e.id_camara = c.id_camara and e.ativo = 1\n"
        "  join valto_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado\n"
        " where c.ativo = 1 and c.codigo_camara = :CODIGO_CAMARA::text\n"
        "   and a.codigo_empresa in (select ep.codigo_empresa from valto.empresas_permitidas ep)\n"
        " order by c.id_camara limit 1");
}

// Always gives exactly one row holding true or false, so the value has to be read; testing for an
// empty result would tell nothing. A null address id gives false.
QString addressInChamber()
{
    return QStringLiteral(
        "select /*PRG# 6886*/ exists (select 1 from valto_mat.endereco_almoxarifado e\n"
        "                              join valto_mat.camara c on c.id_camara = e.id_camara\n"
        "                             where e.id_endereco_almoxarifado = :ID_ENDERECO_ALMOXARIFADO::bigint\n"
        "                               and c.codigo_camara = :CODIGO_CAMARA::text)");
}

// Applies the same conditions as addressLookup() to one typed code. If several addresses share it
// within the warehouse and chamber, the lowest id is taken, which keeps the answer repeatable.
QString address()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ e.descricao, e.id_endereco_almoxarifado\n"
        "  from valto_mat.endereco_almoxarifado e\n"
        "  join valto_mat.camara c on c.id_camara = e.id_camara\n"
        " where e.busca = :CODIGO_ENDERECO::text and e.codigo_almoxarifado = :CODIGO_ALMOXARIFADO::bigint\n"
        "   and e.ativo = 1 and c.codigo_camara = :CODIGO_CAMARA::text\n"
        " order by e.id_endereco_almoxarifado limit 1");
}

// A process that exists but is not assigned to the line gives no row, the same limit
// processLookup() puts on its list.
QString process()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ p.descricao\n"
        "  from valto_pcp.processo p\n"
        "  join valto_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo"
        " and lp.id_linha_producao = :ID_LINHA_PRODUCAO::bigint\n"
        " where p.id_processo = :ID_PROCESSO::bigint");
}

// The lot comes from the lowest-numbered production order of the plan that has a slaughter lot,
// padded to two digits: lot 7 is passed as 07. The limit is needed because a subquery used as a
// value may return one row at most; when no order has a lot, null is passed to the formatting
// function.
QString traceability()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ pkg_parametros.formata_cod_rastreabilidade(:CODIGO_EMPRESA::bigint, :SIF::text,"
        " :DATA_ABATE::timestamp,\n"
        "       (select lpad(la.numero_lote::text, 2, '0') from valto_pcp.ordem_producao o\n"
        "          join valto_pec.lote_abate la on la.id_lote_abate = o.id_lote_abate\n"
        "         where o.id_tabela_pcp = :ID_TABELA_PCP::bigint order by o.id_ordem_producao limit 1)) rastreabilidade");
}

QString counterMark()
{
    return QStringLiteral(
        "select /*PRG# 7180*/ cm.contra_marca\n"
        "  from valto_ven.ordem_venda_contra_marca_item ci\n"
        "  join valto_ven.ordem_venda_contra_marca cm on cm.id_ov_contra_marca = ci.id_ov_contra_marca\n"
        " where ci.id_ov_contra_marca_item = :ID::bigint");
}

// With activeOnly an inactive layout gives no row and looks the same as an unknown id. Without it
// the row comes back with its ativo flag, so the caller can tell the two apart and still has the
// description to show.
QString layoutDescription(bool activeOnly)
{
    return QStringLiteral("select /*PRG# 7180*/ l.descricao, l.ativo from valto_ven.layout_exp l"
                          " where l.id_layout_exp = :ID::bigint")
           + (activeOnly ? QStringLiteral(" and l.ativo = 1") : QString());
}

} // namespace pcp::editors::item_sql
