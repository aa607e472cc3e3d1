/*
 * Composes the SQL for the notes sent out to and received back from external processing of an
 * order. Remittances and returns share the same builders, and a NoteKind supplies the tables,
 * keys, columns and joins that differ. The public functions pick the kind, or hold a complete
 * statement where the two have little in common. Reads of linked notes, single notes and choices
 * are limited to one company, and the aliases r, ns or ne, nf and md tie the fragments together.
 */
#include "external_processing_statements.h"

namespace pcp::order {
namespace {

// Goes into each statement built here. Like the lists below it is set up during static
// initialisation, so the builders must not be called from another file's static initialisers.
const QString programTag = QStringLiteral("/*PRG# 7174*/");

// The columns of an outgoing note (ns) and what it joins, as a remittance shows them.
const QStringList outgoingColumns = {
    QStringLiteral("       coalesce(md.codigo, mc.codigo) codigo, ns.especie, ns.serie, ns.numero_nota nota_saida,"),
    QStringLiteral("       ns.situacao,"),
    QStringLiteral("       case ns.situacao when 'G' then 'Gerada' when 'I' then 'Autorizada' when 'C' then 'Cancelada'"),
    QStringLiteral("            when 'R' then 'Denegada' else 'Divergente' end descricao_situacao,"),
    QStringLiteral("       substr(valto_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"),
    QStringLiteral("       p.sequencial_categoria_pedido, ns.codigo_cliente, c.nome razao_social, ns.data_emissao,"),
    QStringLiteral("       ns.data_saida, c.id_entidade id_entidade_cliente"),
};
// Left joins keep a note that has no sales order or customer. Their order matters: p leads to cp,
// and cp to the fallback model mc.
const QStringList outgoingJoins = {
    QStringLiteral("  left join valto_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido"),
    QStringLiteral("  left join valto_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido"),
    QStringLiteral("  left join valto_fis.modelo_documento_efd mc on mc.id_modelo_documento_efd = cp.id_modelo_documento_efd"),
    QStringLiteral("  left join valto_fin.cliente c on c.codigo_cliente = ns.codigo_cliente"),
};

// The same for an incoming note (ne).
const QStringList incomingColumns = {
    QStringLiteral("       coalesce(md.codigo, mc.codigo) codigo, ne.especie, ne.serie, ne.numero_nota nota_entrada,"),
    QStringLiteral("       ne.situacao,"),
    QStringLiteral("       case ne.situacao when 'A' then 'Aberta' when 'C' then 'Cancelada' when 'R' then 'Denegada'"),
    QStringLiteral("            when 'D' then 'Divergente' when 'V' then 'Advertencia' else 'Fechada' end descricao_situacao,"),
    QStringLiteral("       substr(valto_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"),
    QStringLiteral("       ne.sequencial_categoria_entrada, ne.codigo_fornecedor, f.nome razao_social, ne.data_emissao,"),
    QStringLiteral("       ne.data_entrada"),
};
// The category leads to the fallback model mc; as left joins, a missing category or supplier
// leaves nulls instead of dropping the note.
const QStringList incomingJoins = {
    QStringLiteral("  left join valto_mat.categoria_nota_entrada ce"),
    QStringLiteral("    on ce.sequencial_categoria_entrada = ne.sequencial_categoria_entrada"),
    QStringLiteral("  left join valto_fis.modelo_documento_efd mc on mc.id_modelo_documento_efd = ce.id_modelo_documento_efd"),
    QStringLiteral("  left join valto_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor"),
};

// What remittances and returns share in shape: a link table of the order
// and the note it links, read with the note's columns and joins.
struct NoteKind {
    QString linkTable;
    // Primary key of the link table: it breaks ties in the links' order and identifies the row in
    // the generated updates.
    QString linkKey;
    // Pasted between two columns, so it needs a leading space and a trailing comma when not empty.
    QString linkColumns; // beyond key, order and note
    QString noteTable;
    // Must be the alias used inside columns and joins, since those texts are fixed and do not take
    // it as an argument.
    QString alias;
    // Names the column in both the note table and the link table, so one value serves both sides
    // of the join.
    QString noteKey;
    QString numberColumn; // the note's number as the screen names it
    // References, not copies: the lists must outlive the kind, as the constants above do.
    const QStringList& columns;
    const QStringList& joins;
};

const NoteKind outgoing{QStringLiteral("valto_pcp.tabela_pcp_rem_beneficiamento"),
                        QStringLiteral("id_tabela_pcp_rem_benefi"), QString(),
                        QStringLiteral("valto_mat.nota_saida"), QStringLiteral("ns"),
                        QStringLiteral("sequencial_nota_saida"), QStringLiteral("nota_saida"), outgoingColumns,
                        outgoingJoins};
const NoteKind incoming{QStringLiteral("valto_pcp.tabela_pcp_ret_beneficiamento"),
                        QStringLiteral("id_tabela_pcp_ret_benefi"), QStringLiteral(" r.tipo_retorno,"),
                        QStringLiteral("valto_mat.nota_entrada"), QStringLiteral("ne"),
                        QStringLiteral("sequencial_nota_entrada"), QStringLiteral("nota_entrada"), incomingColumns,
                        incomingJoins};

// The note's electronic invoice (nf) and its model (md), ahead of the category's.
QStringList electronicInvoice(const NoteKind& kind)
{
    // Left joins, so a note without an electronic invoice stays and its model code comes from the
    // category through coalesce(md.codigo, mc.codigo).
    return {QStringLiteral("  left join valto_nfe.nota_fiscal nf on nf.id_nota_fiscal = %1.id_nota_fiscal").arg(kind.alias),
            QStringLiteral("  left join valto_fis.modelo_documento_efd md"
                           " on md.id_modelo_documento_efd = nf.id_modelo_documento_efd")};
}

// The order's links (r) joined to their notes of the company.
QStringList linkedNotes(const NoteKind& kind)
{
    // For remittances this gives "join valto_mat.nota_saida ns on ns.sequencial_nota_saida =
    // r.sequencial_nota_saida". The last line continues that join condition, so other joins may
    // only follow after it. A link whose note belongs to another company is left out.
    return {QStringLiteral("  from %1 r").arg(kind.linkTable),
            QStringLiteral("  join %1 %2 on %2.%3 = r.%3").arg(kind.noteTable, kind.alias, kind.noteKey),
            QStringLiteral("   and %1.codigo_empresa = :CODIGO_EMPRESA::bigint").arg(kind.alias)};
}

QStringList linksStatement(const NoteKind& kind)
{
    // With empty linkColumns the list reads "r.sequencial_nota_saida, r.usuario"; for returns,
    // r.tipo_retorno comes between them.
    QStringList lines{QStringLiteral("select %1 r.%2, r.id_tabela_pcp, r.%3,%4 r.usuario, r.data_criacao,")
                          .arg(programTag, kind.linkKey, kind.noteKey, kind.linkColumns)};
    // The note must be joined before kind.joins and the invoice, because both refer to its alias.
    // The link key makes the order stable when two links share a note.
    lines << kind.columns << linkedNotes(kind) << kind.joins << electronicInvoice(kind)
          << QStringLiteral(" where r.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          << QStringLiteral(" order by r.%1, r.%2").arg(kind.noteKey, kind.linkKey);
    return lines;
}

// Gives the same note columns as linksStatement but without r, so a note can be read before any
// link to it exists.
QStringList noteStatement(const NoteKind& kind)
{
    QStringList lines{QStringLiteral("select %1").arg(programTag)};
    // The parameter is the key in capitals: sequencial_nota_saida is compared with
    // :SEQUENCIAL_NOTA_SAIDA. A note of another company yields no row.
    lines << kind.columns << QStringLiteral("  from %1 %2").arg(kind.noteTable, kind.alias) << kind.joins
          << electronicInvoice(kind)
          << QStringLiteral(" where %1.%2 = :%3::bigint").arg(kind.alias, kind.noteKey, kind.noteKey.toUpper())
          << QStringLiteral("   and %1.codigo_empresa = :CODIGO_EMPRESA::bigint").arg(kind.alias);
    return lines;
}

// Items of the electronic invoices of the order's notes, named after the
// material or the product, by note and item.
QStringList itemsStatement(const NoteKind& kind, const QString& moreColumns = {})
{
    // moreColumns follows i.cfop directly, so it must begin with its own comma. numberColumn
    // renames numero_nota to nota_saida or nota_entrada.
    QStringList lines{QStringLiteral("select %1 r.%2, %3.numero_nota %4,").arg(programTag, kind.noteKey, kind.alias,
                                                                               kind.numberColumn),
                      QStringLiteral("       i.id_item_nota, i.codigo_material, coalesce(m.nome, pr.descricao) nome,"
                                     " i.quantidade, i.unidade_medida, i.cfop")
                          + moreColumns};
    // The invoice items come through an inner join, so a note without an electronic invoice
    // contributes no rows. Material and product are left joins, and the product's description is
    // used only when the material has no name.
    lines << linkedNotes(kind)
          << QStringLiteral("  join valto_nfe.item_nota i on i.id_nota_fiscal = %1.id_nota_fiscal").arg(kind.alias)
          << QStringLiteral("  left join valto_mat.material m on m.codigo_material = i.codigo_material")
          << QStringLiteral("  left join valto_ven.produto pr on pr.sequencial_produto = i.sequencial_produto")
          << QStringLiteral(" where r.id_tabela_pcp = :ID_TABELA_PCP::bigint")
          << QStringLiteral(" order by r.%1, i.id_item_nota").arg(kind.noteKey);
    return lines;
}

// A link row: key and order written by an insert only, as are who made it and when.
db::UpdateStatements linkWrites(const NoteKind& kind, const QStringList& changeable)
{
    std::vector<db::WrittenColumn> columns;
    // The trailing false sets these four apart from the columns an update may change; the note
    // details shown by linksStatement are not written at all.
    for (const QString& insertOnly : {kind.linkKey, QStringLiteral("id_tabela_pcp"), QStringLiteral("usuario"),
                                      QStringLiteral("data_criacao")})
        columns.emplace_back(insertOnly, QString(), QString(), QString(), false);
    for (const QString& column : changeable)
        columns.emplace_back(column);
    return db::UpdateStatements::forTable(kind.linkTable, {kind.linkKey}, columns, programTag);
}

} // namespace

QStringList remittancesStatement()
{
    return linksStatement(outgoing);
}

QStringList outgoingNoteStatement()
{
    return noteStatement(outgoing);
}

db::UpdateStatements remittancesUpdateStatements()
{
    // Changing a remittance means pointing the link at another note; nothing else in the row can
    // be edited.
    return linkWrites(outgoing, {QStringLiteral("sequencial_nota_saida")});
}

QStringList remittanceItemsStatement()
{
    return itemsStatement(outgoing);
}

QStringList returnsStatement()
{
    return linksStatement(incoming);
}

QStringList incomingNoteStatement()
{
    return noteStatement(incoming);
}

db::UpdateStatements returnsUpdateStatements()
{
    // A return can also change its type, which is a column of the link and not of the note.
    return linkWrites(incoming, {QStringLiteral("sequencial_nota_entrada"), QStringLiteral("tipo_retorno")});
}

QStringList returnItemsStatement()
{
    // Adds the column that returnItemsUpdateStatements writes, so the items can be edited from
    // this result.
    return itemsStatement(incoming, QStringLiteral(", i.tipo_retorno_producao_externa"));
}

db::UpdateStatements returnItemsUpdateStatements()
{
    // Writes to the invoice item itself, not to the link table, and changes this one column, found
    // by the id_item_nota that the items query selects.
    return db::UpdateStatements::forTable(QStringLiteral("valto_nfe.item_nota"), {QStringLiteral("id_item_nota")},
                                          {db::WrittenColumn(QStringLiteral("tipo_retorno_producao_externa"))},
                                          programTag);
}

QString defaultReturnCostTypeStatement()
{
    // The null test keeps types already chosen and makes a repeated run change nothing. PostgreSQL
    // does not let join conditions in the from list see the updated table, so i is tied to the
    // note in the where clause.
    return QStringLiteral("update %1 valto_nfe.item_nota i set tipo_retorno_producao_externa = 'MP'\n"
                          "  from valto_pcp.tabela_pcp_ret_beneficiamento r\n"
                          "  join valto_mat.nota_entrada ne on ne.sequencial_nota_entrada = r.sequencial_nota_entrada\n"
                          "   and ne.codigo_empresa = :CODIGO_EMPRESA::bigint\n"
                          " where r.id_tabela_pcp = :ID_TABELA_PCP::bigint\n"
                          "   and i.id_nota_fiscal = ne.id_nota_fiscal\n"
                          "   and i.tipo_retorno_producao_externa is null")
        .arg(programTag);
}

QString outsideProcessorsStatement()
{
    // With exists instead of joins, an entity that is both customer and supplier is listed once. A
    // null :CODIGO_ENTIDADE lists every active match, while a code narrows the result to that
    // entity, so one statement serves both listing and lookup.
    return QStringLiteral("select %1 e.codigo_entidade \"Código\", e.nome \"Nome\"\n"
                          "  from valto_ven.entidade e\n"
                          " where e.ativa = 1\n"
                          "   and (exists (select 1 from valto_fin.cliente c where c.id_entidade = e.id_entidade)\n"
                          "        or exists (select 1 from valto_mat.fornecedor f where f.id_entidade = e.id_entidade))\n"
                          "   and (:CODIGO_ENTIDADE::bigint is null or e.codigo_entidade = :CODIGO_ENTIDADE::bigint)\n"
                          " order by e.nome")
        .arg(programTag);
}

QString remittanceChoicesStatement()
{
    // Offers notes at 'I', which the remittance columns describe as 'Autorizada'. The inner joins
    // require a sales order whose category has beneficiamento_externo = 1, and the entity is
    // matched through the note's customer.
    return QStringLiteral("select %1 ns.numero_nota \"Nota Saída\", ns.data_emissao \"Data Emissão\","
                          " c.nome \"Razão Social\", ns.sequencial_nota_saida \"Código\"\n"
                          "  from valto_mat.nota_saida ns\n"
                          "  join valto_fin.cliente c on c.codigo_cliente = ns.codigo_cliente\n"
                          "  join valto_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido\n"
                          "  join valto_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
                          " where c.id_entidade = :ID_ENTIDADE::bigint\n"
                          "   and cp.beneficiamento_externo = 1\n"
                          "   and ns.situacao = 'I'\n"
                          "   and ns.codigo_empresa = :CODIGO_EMPRESA::bigint")
        .arg(programTag);
}

QString returnChoicesStatement()
{
    // Offers notes at 'F', which the return columns describe as 'Fechada' through their else
    // branch. The not exists has no order filter, so a note linked to another order is excluded
    // too. The entity is matched through the supplier here.
    return QStringLiteral("select %1 ne.numero_nota \"Nota Entrada\", ne.data_emissao \"Data Emissão\","
                          " f.nome \"Razão Social\", ne.sequencial_nota_entrada \"Código\"\n"
                          "  from valto_mat.nota_entrada ne\n"
                          "  join valto_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor\n"
                          " where f.id_entidade = :ID_ENTIDADE::bigint\n"
                          "   and ne.situacao = 'F'\n"
                          "   and ne.codigo_empresa = :CODIGO_EMPRESA::bigint\n"
                          "   and not exists (select 1 from valto_pcp.tabela_pcp_ret_beneficiamento r\n"
                          "                    where r.sequencial_nota_entrada = ne.sequencial_nota_entrada)")
        .arg(programTag);
}

} // namespace pcp::order
