// The rules a raw-material or leftover line of the order must pass before it
// is posted, in a fixed order; the first that fails shows its message and the
// row stays in edit. What they read from the database comes in one statement.
// A line that passes is written with the slaughter date it gives the items,
// in one transaction.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "rule_refusal.h"

#include "dataset_values.h"
#include "raw_material_texts.h"

#include "module/configuration_values.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/result.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QDateTime>

namespace pcp::order {
namespace {

using namespace raw_material_texts;
using detail_texts::AdvertenciaTitle;

using rule_refusal::fail;
using rule_refusal::warn;

// Shows an information message and always leaves by EAbort, so the lines after a call can rely on
// the rule having passed.
[[noreturn]] void inform(const QString& message, const char* title)
{
    module::messages().information(message, text(title));
    throw EAbort();
}

bool zeroOrNull(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty() || value.toDouble() == 0;
}

// Everything the rules read about the line being posted, in one row. Every
// lookup of a lot is made within the order's company.
const QStringList rawMaterialFactsStatement = {
    QStringLiteral("select /*PRG# 7174*/"),
    // 1: deboning weighings and linked slaughter lots of the line
    QStringLiteral("  exists (select 1 from valto_pec.pesagem_desossa pd"
                   "          where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint) tem_pesagem,"),
    QStringLiteral("  exists (select 1 from valto_pcp.ordem_producao_lote l"
                   "          where l.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint) tem_lotes,"),
    // 2: production of any item of the order and the items' slaughter dates
    QStringLiteral("  exists (select 1 from valto_pcp.item_tabela_pcp i"
                   "          where i.id_tabela_pcp = :ID_TABELA_PCP::bigint and (coalesce(i.quantidade_produzida, 0) > 0"
                   "             or exists (select 1 from valto_pcp.lote_entrada le"
                   "                         where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1))) itens_produzidos,"),
    QStringLiteral("  (select count(distinct i.data_abate) from valto_pcp.item_tabela_pcp i"
                   "    where i.id_tabela_pcp = :ID_TABELA_PCP::bigint and i.data_abate is not null) datas_itens,"),
    QStringLiteral("  (select min(i.data_abate) from valto_pcp.item_tabela_pcp i"
                   "    where i.id_tabela_pcp = :ID_TABELA_PCP::bigint) data_itens,"),
    // 4: a destination of the items that needs the slaughter date
    QStringLiteral("  exists (select 1 from valto_pcp.item_tabela_pcp i"
                   "           join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"
                   "           join valto_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)"
                   "           join valto_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate"
                   "          where i.id_tabela_pcp = :ID_TABELA_PCP::bigint and coalesce(d.data_abate, 0) = 1) exige_data_abate,"),
    // 6: the origin's cost valuation
    QStringLiteral("  (select pc.metodo_custo_mp from valto_pcp.procedencia pc"
                   "    where pc.id_procedencia = :ID_PROCEDENCIA::bigint) metodo_custo,"),
    // 7: the slaughter lot of the slaughter line, day and number
    QStringLiteral("  la.id_lote_abate,"),
    // 8: the product, its unit, and another line of the order with it (and
    // with the slaughter lot rule 7 gives the line)
    QStringLiteral("  p.sequencial_produto, p.codigo_unidade_medida,"),
    QStringLiteral("  exists (select 1 from valto_pcp.ordem_producao o"
                   "          where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.id_ordem_producao <> :ID_ORDEM_PRODUCAO::bigint"
                   "            and o.sequencial_produto = p.sequencial_produto"
                   "            and (:POR_LOTE_ABATE::integer = 0"
                   "                 or o.id_lote_abate is not distinct from la.id_lote_abate)) produto_repetido,"),
    // 9: the family's description and whether the lot number is one of its lots
    QStringLiteral("  (select f.descricao from valto_pcp.familia f where f.id_familia = :ID_FAMILIA::bigint) descricao_familia,"),
    QStringLiteral("  exists (select 1 from valto_pcp.familia_lote /*PRG #5107*/ fl"
                   "           join valto_pcp.parametro_lote pl on pl.id_parametro_lote = fl.id_parametro_lote"
                   "          where fl.id_familia = :ID_FAMILIA::bigint and pl.codigo_empresa = :CODIGO_EMPRESA::bigint"
                   "            and pl.numero_lote = :NUMERO_LOTE_PRODUCAO::text) lote_da_familia,"),
    // 12: the step on the line and the groups already used by the order
    QStringLiteral("  (select lp.agrupar from valto_pcp.linha_producao_processo lp"
                   "    where lp.id_linha_producao = :ID_LINHA::bigint and lp.id_processo = :ID_PROCESSO::bigint) agrupar,"),
    QStringLiteral("  exists (select 1 from valto_pcp.linha_producao_processo lp"
                   "          where lp.id_linha_producao = :ID_LINHA::bigint and lp.id_processo = :ID_PROCESSO::bigint) processo_na_linha,"),
    QStringLiteral("  (select min(lp.agrupar) from valto_pcp.ordem_producao o"
                   "     join valto_pcp.linha_producao_processo lp"
                   "       on lp.id_linha_producao = :ID_LINHA::bigint and lp.id_processo = o.id_processo"
                   "    where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.id_ordem_producao <> :ID_ORDEM_PRODUCAO::bigint"
                   "      and coalesce(o.sobra, 0) = 0) agrupar_op,"),
    QStringLiteral("  (select min(lp.agrupar) from valto_pcp.item_tabela_pcp i"
                   "     join valto_pcp.linha_producao_processo lp"
                   "       on lp.id_linha_producao = :ID_LINHA::bigint and lp.id_processo = i.id_processo"
                   "    where i.id_tabela_pcp = :ID_TABELA_PCP::bigint) agrupar_item,"),
    // 13, 14: the line's day limit and receiving rule, the server's day
    QStringLiteral("  l.dias_limite_data_abate, coalesce(l.obriga_ordem_recebimento_op, 0) obriga_recebimento,"),
    QStringLiteral("  valto.sysdate()::date hoje,"),
    // A line without a receiving order diverges from none.
    QStringLiteral("  (select o.id_recepcao_produto from valto_pcp.ordem_producao o"
                   "    where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.id_ordem_producao <> :ID_ORDEM_PRODUCAO::bigint"
                   "      and coalesce(o.id_recepcao_produto, 0) not in (0, :ID_RECEPCAO::bigint)"
                   "    order by o.id_ordem_producao limit 1) outra_recepcao,"),
    QStringLiteral("  (select coalesce(r.utiliza_rastreabilidade_abate, 0) = 1 and r.tipo_rastreabilidade = 'P'"
                   "     from valto_ven.recepcao_produto r"
                   "    where r.id_recepcao_produto = :ID_RECEPCAO::bigint) recepcao_rastreada,"),
    QStringLiteral("  (select o.id_recepcao_item_rastreado from valto_pcp.ordem_producao o"
                   "    where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.id_ordem_producao <> :ID_ORDEM_PRODUCAO::bigint"
                   "      and o.id_recepcao_item_rastreado is not null"
                   "      and o.id_recepcao_item_rastreado <> :ID_RASTREADO::bigint"
                   "    order by o.id_ordem_producao limit 1) outro_rastreado,"),
    QStringLiteral("  (select pr.codigo_produto from valto_pcp.recepcao_item_rastreado ri"
                   "     join valto_ven.produto pr on pr.sequencial_produto = ri.sequencial_produto"
                   "    where ri.id_recepcao_item_rastreado = :ID_RASTREADO::bigint"
                   "      and ri.id_recepcao_produto = :ID_RECEPCAO::bigint) produto_rastreado,"),
    QStringLiteral("  exists (select 1 from valto_pcp.recepcao_item_rastreado ri"
                   "          where ri.id_recepcao_item_rastreado = :ID_RASTREADO::bigint"
                   "            and ri.id_recepcao_produto = :ID_RECEPCAO::bigint) rastreado_da_recepcao,"),
    QStringLiteral("  pkg_tabela_pcp.saldo_item_rastreado(:ID_RASTREADO::bigint) saldo_rastreado"),
    QStringLiteral("  from valto_pcp.linha_producao l"),
    QStringLiteral("  left join valto_ven.produto p on p.codigo_produto = :CODIGO_PRODUTO::text"),
    QStringLiteral("  left join lateral (select la.id_lote_abate from valto_pec.lote_abate la"
                   "     join valto_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"
                   "    where oc.id_linha_producao = :ID_LINHA_ABATE::bigint and la.data = :DATA_ABATE::timestamp"
                   "      and la.numero_lote::text = :NUMERO_LOTE::text"
                   "    order by la.data desc, la.id_lote_abate desc limit 1) la on true"),
    QStringLiteral(" where l.id_linha_producao = :ID_LINHA::bigint"),
};

// Gives the single row of facts by column name. An unknown column or an empty result reads as
// null, so a flag is false, a number 0 and a text empty. The query starts from the order's
// production line, so without that line every fact is null.
struct RawMaterialFacts {
    db::Result row;
    QVariant operator[](const char* column) const
    {
        const int index = row.columnIndex(QString::fromLatin1(column));
        return index < 0 || row.rowCount() == 0 ? QVariant() : row.value(0, index);
    }
    bool flag(const char* column) const { return (*this)[column].toBool(); }
};

// Translates the order's OPERACAO into the code used by lots: "P" gives "PR", "R" gives "RP", and
// everything else, blank included, gives "RC".
QString lotOperationOf(const QString& operation)
{
    if (operation == QLatin1String("P"))
        return QStringLiteral("PR");
    if (operation == QLatin1String("R"))
        return QStringLiteral("RP");
    return QStringLiteral("RC");
}

} // namespace

QVariant TF_ProgramacaoOrdemProducaoDetalhe::rawMaterial(const char* field) const
{
    return currentValue(*Q_MateriaPrima, field);
}

void TF_ProgramacaoOrdemProducaoDetalhe::setRawMaterial(const char* field, const QVariant& value)
{
    Q_MateriaPrima->fieldByName(QString::fromLatin1(field)).setValue(value);
}

// True only for a row in Edit whose value differs from the one it had before. For a row being
// inserted it is false whatever was typed, which is why rules that must also cover new lines test
// inserting beside it.
bool TF_ProgramacaoOrdemProducaoDetalhe::rawMaterialChanged(const char* field) const
{
    const db::Field& changed = Q_MateriaPrima->fieldByName(QString::fromLatin1(field));
    return Q_MateriaPrima->state() == db::DatasetState::Edit && changed.value() != changed.oldValue();
}

// Checks the line and fills the fields that derive from it. Some rules write fields that later
// ones read: the slaughter lot of rule 7 counts in the repeated product of rule 8, so the order of
// the blocks matters. Fields set before a refusal stay in the row, which remains in edit, and are
// worked out again on the next post.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaBeforePost()
{
    // Cleared first, so a post refused halfway can't leave an earlier line's decision for
    // Q_MateriaPrimaAfterPost.
    slaughterDateToItems_ = false;
    const bool inserting = Q_MateriaPrima->state() == db::DatasetState::Insert;
    // A new leftover has SOBRA at 0 and is known only by vSobra, while a stored one may be known
    // by its field, so either is enough.
    const bool leftover = vSobra || rawMaterial("SOBRA").toInt() == 1;
    const QVariant slaughter = rawMaterial("DATA_ABATE");
    const bool byLot = currentFlag(*Q_Parametros, "IMPRIME_LOTE_ABATE_TESTEIRA") == 1;
    const QVariant noId = QVariant(0);
    // Missing ids go to the query as 0, because a comparison with null is never true in SQL. With
    // "o.id_ordem_producao <> null" no other line would be found, whereas "<> 0" finds them all;
    // the same holds for the "not in" test of the receiving order.
    const auto orZero = [&](const QVariant& value) { return value.isNull() ? noId : value; };
    // Read once, before any field is set below, so the facts describe the line as the user left
    // it. The product is found by its typed code and the slaughter lot by line, day and number,
    // not by the ids already in the row.
    const RawMaterialFacts facts{db::scratchQuery(
        session(), rawMaterialFactsStatement.join(u'\n'),
        {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
         {QStringLiteral("ID_ORDEM_PRODUCAO"), orZero(rawMaterial("ID_ORDEM_PRODUCAO"))},
         {QStringLiteral("ID_LINHA"), row("ID_LINHA_PRODUCAO")},
         {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")},
         {QStringLiteral("ID_PROCEDENCIA"), rawMaterial("ID_PROCEDENCIA")},
         {QStringLiteral("ID_LINHA_ABATE"), rawMaterial("ID_LINHA_PRODUCAO_ABATE")},
         {QStringLiteral("DATA_ABATE"), slaughter},
         {QStringLiteral("NUMERO_LOTE"), rawMaterial("NUMERO_LOTE")},
         {QStringLiteral("CODIGO_PRODUTO"), rawMaterial("CODIGO_PRODUTO")},
         {QStringLiteral("POR_LOTE_ABATE"), byLot ? 1 : 0},
         {QStringLiteral("ID_FAMILIA"), orZero(row("ID_FAMILIA"))},
         {QStringLiteral("NUMERO_LOTE_PRODUCAO"), rawMaterial("NUMERO_LOTE_PRODUCAO")},
         {QStringLiteral("ID_PROCESSO"), orZero(rawMaterial("ID_PROCESSO"))},
         {QStringLiteral("ID_RECEPCAO"), orZero(rawMaterial("ID_RECEPCAO_PRODUTO"))},
         {QStringLiteral("ID_RASTREADO"), orZero(rawMaterial("ID_RECEPCAO_ITEM_RASTREADO"))}})};

    // A quantity out of any sensible range never reaches the rules.
    const double quantity = rawMaterial("QUANTIDADE").toDouble();
    // Both ends are allowed: 0 and 999999999 pass, -1 and 1000000000 don't. An empty quantity
    // reads as 0 and passes.
    if (quantity < 0 || quantity > 999999999)
        warn(text(QuantidadeForaDoLimite));

    // 1: the slaughter date of a line already weighed or linked to lots
    if (rawMaterialChanged("DATA_ABATE")) {
        if (facts.flag("TEM_PESAGEM"))
            warn(text(DataAbateComPesagem));
        if (facts.flag("TEM_LOTES"))
            warn(text(DataAbateComLotes));
    }

    // 2: the items' slaughter dates, once the order has production
    if (!slaughter.isNull() && facts.flag("ITENS_PRODUZIDOS")) {
        // Items with more than one slaughter date have no single date to compare with, so this is
        // refused before the comparison below.
        if (facts["DATAS_ITENS"].toInt() > 1)
            warn(text(ItensDatasDiferentes), AdvertenciaTitle);
        const QVariant itemsDate = facts["DATA_ITENS"];
        // Only the day is compared, so the same day with a different time passes. Items without a
        // date don't restrict the line.
        if (!itemsDate.isNull() && itemsDate.toDateTime().date() != slaughter.toDateTime().date())
            fail(text(ItensOutraData).arg(itemsDate.toDateTime().toString(QStringLiteral("dd/MM/yyyy"))),
                 AdvertenciaTitle);
    }

    // 3
    setRawMaterial("OBSERVACAO_REDUZIDA", rawMaterial("OBSERVACAO").toString().left(250));

    // 4: the slaughter date the items will take, written with the line
    if (slaughter.isNull() || leftover) {
        // With no date to hand to the items, the line is refused only if a destination of the
        // order's items demands one.
        if (facts.flag("EXIGE_DATA_ABATE"))
            inform(text(DataAbateNaoInformada), AdvertenciaInfoTitle);
    } else {
        // Only notes the decision. The items are updated in Q_MateriaPrimaAfterPost, because a
        // later rule may still refuse the line.
        slaughterDateToItems_ = true;
    }

    // 5, 6: the origin and what its valuation needs
    if (rawMaterial("ID_PROCEDENCIA").isNull())
        inform(text(ProcedenciaNaoInformada), InformacaoTitle);
    // Only two valuations ask for more: "NF" needs a receiving order, with 0 counting as none, and
    // "AB" needs a slaughter date. Any other value, or none, passes.
    const QString valuation = facts["METODO_CUSTO"].toString();
    if (valuation == QLatin1String("NF") && zeroOrNull(rawMaterial("ID_RECEPCAO_PRODUTO")))
        inform(text(RecebimentoObrigatorioNF), InformacaoTitle);
    if (valuation == QLatin1String("AB") && slaughter.isNull())
        inform(text(DataAbateObrigatoriaAB), InformacaoTitle);

    // 7: the single slaughter lot
    if (blank(rawMaterial("NUMERO_LOTE"))) {
        // Without a lot number the id is cleared, so the line doesn't keep a link to a slaughter
        // lot whose number was erased.
        setRawMaterial("ID_LOTE_ABATE", QVariant());
    } else {
        // The lot is looked up by day and number together, so a number without a date can't
        // identify it.
        if (slaughter.isNull())
            warn(text(InformeDataAbate));
        // When several slaughter lots match, the query has already picked the one with the highest
        // id; when none matches, the id becomes null.
        setRawMaterial("ID_LOTE_ABATE", facts["ID_LOTE_ABATE"]);
    }

    // 8: the product
    const bool stockVersion2 = v_versao_controle_estoque == 2;
    if (blank(rawMaterial("CODIGO_PRODUTO"))) {
        // A line may go without a product unless the company's parameter requires one or stock
        // control is at version 2. When it may, the product id is cleared along with the code.
        if (currentFlag(*Q_Parametros, "EXIGE_PRODUTO_MATERIA_PRIMA_OP") == 1 || stockVersion2)
            warn(text(InformeProduto));
        setRawMaterial("SEQUENCIAL_PRODUTO", QVariant());
    } else {
        // The product is joined by its code, so a null id means that no product has the code that
        // was typed.
        if (facts["SEQUENCIAL_PRODUTO"].isNull())
            warn(text(ProdutoInvalido));
        // Must be worked out before the id is written below. The first test finds a new code whose
        // id is not in the row yet, the second an id already replaced during this edit.
        const bool productChanged = rawMaterial("SEQUENCIAL_PRODUTO") != facts["SEQUENCIAL_PRODUTO"]
                                    || rawMaterialChanged("SEQUENCIAL_PRODUTO");
        setRawMaterial("SEQUENCIAL_PRODUTO", facts["SEQUENCIAL_PRODUTO"]);
        // The product's unit is taken only for a new line or a new product, so a later edit of
        // other fields doesn't overwrite the unit in the row.
        if (inserting || productChanged)
            setRawMaterial("CODIGO_UNIDADE_MEDIDA", facts["CODIGO_UNIDADE_MEDIDA"]);
        // Comes after the copy on purpose: a production line with this setting at 0 ends without a
        // unit even when the product has one.
        if (currentFlag(*Q_Linha, "UTILIZA_UN_MEDIDA_INSUMO_CONS") == 0)
            setRawMaterial("CODIGO_UNIDADE_MEDIDA", QVariant());
        // A repeated product is refused only when this post could have caused it, so a line whose
        // product is already repeated can still have, say, its note changed. With byLot the same
        // product may appear once for each slaughter lot, and a new lot then makes the check
        // necessary again.
        if ((inserting || productChanged || (byLot && rawMaterialChanged("ID_LOTE_ABATE")))
            && facts.flag("PRODUTO_REPETIDO"))
            warn(text(ProdutoJaCadastrado));
    }

    // 9: the production lot, of the order's company
    const QString operation = row("OPERACAO").toString();
    const QString lotOperation = lotOperationOf(operation);
    // The lot of the order's operation, so that a number the plant gave to lots of several
    // operations finds the right one; a number of another operation only gets its own message.
    db::Dataset& lot = *Q_Lote;
    // Opens the lot query for the line's number and the given operation. Close, parameters and
    // open go in this order so that the rows belong to the new parameters.
    const auto reopenLotOf = [&](const QString& operationOfLot) {
        lot.close();
        lot.setParam(QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA"));
        lot.setParam(QStringLiteral("NUMERO_LOTE"), rawMaterial("NUMERO_LOTE_PRODUCAO"));
        lot.setParam(QStringLiteral("OPERACAO"), operationOfLot);
        lot.setParam(QStringLiteral("SOBRA"), leftover ? 1 : 0);
        lot.open();
    };
    // The first search asks for the order's own operation. If it finds nothing, the second sends
    // an empty operation, whose result serves to tell a lot of another operation from a number
    // that doesn't exist.
    reopenLotOf(lotOperation);
    if (lot.isEmpty())
        reopenLotOf(QString());
    if (!lot.isEmpty()) {
        // The family is checked only with utiliza_rendimento at 1 and for orders whose ORIGEM
        // isn't "T"; otherwise a lot outside the family is accepted.
        if (module::ValorConfiguracao(QStringLiteral("utiliza_rendimento")).toInt() == 1
            && row("ORIGEM").toString() != QLatin1String("T") && !facts.flag("LOTE_DA_FAMILIA"))
            fail(text(LoteOutraFamilia).arg(facts["DESCRICAO_FAMILIA"].toString()));
        // Can differ only after the second search. For an order with "P" the lot must be "PR"; if
        // the number exists only as "RP", the post fails with the message for production lots.
        if (currentValue(lot, "OPERACAO").toString() != lotOperation)
            fail(text(operation == QLatin1String("P")   ? LoteProducao
                      : operation == QLatin1String("R") ? LoteReprocesso
                                                        : LoteReclassificacao));
        setRawMaterial("ID_PARAMETRO_LOTE", currentValue(lot, "ID_PARAMETRO_LOTE"));
    } else {
        // A number that finds no lot, or no number at all, is refused only under stock control
        // version 2. Otherwise the line is kept without a lot id.
        if (stockVersion2)
            warn(text(InformeLote));
        setRawMaterial("ID_PARAMETRO_LOTE", QVariant());
    }

    // 10
    if (rawMaterial("IGNORA_PESAGEM_CONFERENCIA").toInt() == 1 && rawMaterial("IGNORA_LEITURA_ETIQUETA").toInt() == 1)
        warn(text(IgnorarAmbos));

    // 11: a running order keeps the products the shop floor weighs
    if (currentFlag(*Q_Parametros, "LOCALIZA_MATERIA_PRIMA_DESOSSA") == 1 && row("ORIGEM").toString() == QLatin1String("P")
        && (inserting || rawMaterialChanged("SEQUENCIAL_PRODUTO")) && orderRunning())
        fail(text(OrdemAtiva));

    // 12: the process step and its group
    if (currentFlag(*Q_Linha, "POSSUI_ETAPAS_PRODUCAO") != 1 || leftover) {
        // Leftovers and lines of a plant line without production steps carry no step, so one set
        // earlier is removed and the group checks are skipped.
        setRawMaterial("ID_PROCESSO", QVariant());
    } else {
        if (rawMaterial("ID_PROCESSO").isNull())
            fail(text(ProcessoObrigatorio));
        // Tested before the groups, because a step that isn't on the production line has no group
        // to compare.
        if (!facts.flag("PROCESSO_NA_LINHA"))
            fail(text(ProcessoNaoLocalizado));
        // All steps used by an order must share one group. If the items use group 2 and this
        // line's step has group 3, the post fails and the message names 2. A step without a group
        // reads as 0, and an order whose items have no group yet imposes none.
        const QVariant group = facts["AGRUPAR"];
        const QVariant itemGroup = facts["AGRUPAR_ITEM"];
        if (!itemGroup.isNull() && itemGroup.toInt() != group.toInt())
            fail(text(GrupoItens).arg(itemGroup.toString()));
        // The same comparison with the order's other raw-material lines; the query leaves out this
        // line and the leftovers, so a line can change group when it is the only one.
        const QVariant linesGroup = facts["AGRUPAR_OP"];
        if (!linesGroup.isNull() && linesGroup.toInt() != group.toInt())
            fail(text(GrupoMaterias).arg(linesGroup.toString()));
    }

    // 13: how old a tendal order's slaughter date may be
    const db::Field& slaughterField = Q_MateriaPrima->fieldByName(QStringLiteral("DATA_ABATE"));
    // The age is checked only when the date is new: on insert, when it was empty before, or when
    // it changed. A line that was in time when entered can therefore still be edited after its
    // date has passed the limit.
    if (row("ORIGEM").toString() == QLatin1String("T") && !slaughter.isNull()
        && (inserting || slaughterField.oldValue().isNull() || rawMaterialChanged("DATA_ABATE"))) {
        // The limit counts back from the server's day, not the workstation's. With 5 days allowed
        // and the 20th as today, the limit is the 15th: the 15th passes and the 14th fails. A
        // missing number of days reads as 0, which leaves today as the oldest date.
        const QDate limit = facts["HOJE"].toDate().addDays(-facts["DIAS_LIMITE_DATA_ABATE"].toInt());
        if (slaughter.toDateTime().date() < limit)
            fail(text(DataAbateLimite).arg(limit.toString(QStringLiteral("dd/MM/yyyy"))));
    }

    // 14: the receiving order the line demands, and its traced item
    if (facts["OBRIGA_RECEBIMENTO"].toInt() == 1) {
        // This whole block applies only when the production line demands a receiving order; an id
        // of 0 counts as none.
        if (zeroOrNull(rawMaterial("ID_RECEPCAO_PRODUTO")))
            fail(text(RecebimentoObrigatorio));
        if (!facts["OUTRA_RECEPCAO"].isNull()) {
            // The refused receiving order must not stay to be saved by a later post.
            for (const char* cleared : {"ID_RECEPCAO_PRODUTO", "NOME_FORNECEDOR", "PECUARISTA", "PECUARISTA_GRID"})
                setRawMaterial(cleared, QVariant());
            // The message names the receiving order used by the order's first diverging line: with
            // 40 already on the order, a line with 41 is refused and 40 is shown.
            fail(text(RecebimentoDivergente).arg(facts["OUTRA_RECEPCAO"].toString()));
        }
        // A receiving order traced in this way needs its traced item on the line; for others the
        // item is optional, but the checks below apply once it is given.
        if (facts.flag("RECEPCAO_RASTREADA") && rawMaterial("ID_RECEPCAO_ITEM_RASTREADO").isNull())
            fail(text(RastreamentoObrigatorio));
        if (rawMaterial("ID_RECEPCAO_ITEM_RASTREADO").toLongLong() > 0) {
            // The balance is asked for only when the item is new to the line, so later edits of a
            // stored line aren't refused because the balance has since been used up.
            if ((inserting || rawMaterialChanged("ID_RECEPCAO_ITEM_RASTREADO")) && facts["SALDO_RASTREADO"].toDouble() <= 0)
                fail(text(RastreamentoSemSaldo));
            // The order's lines may share only one traced item; another line with a different one
            // refuses this one, and the message shows its id.
            if (!facts["OUTRO_RASTREADO"].isNull())
                fail(text(RastreamentoDiferente).arg(facts["OUTRO_RASTREADO"].toString()));
            // Stands before the product check because PRODUTO_RASTREADO is null when the item
            // isn't from this receiving order, and the user would get the message about the
            // product instead.
            if (!facts.flag("RASTREADO_DA_RECEPCAO"))
                fail(text(RastreamentoNaoCadastrado));
            // Codes are compared as text, so "10" and "010" are different products.
            if (facts["PRODUTO_RASTREADO"].toString() != rawMaterial("CODIGO_PRODUTO").toString())
                fail(text(RastreamentoOutroProduto));
        }
    }
}

// Writes the posted line and, if rule 4 decided so, the date and SIF of the order's items. On its
// own it does both in one transaction; within a transaction opened elsewhere it only updates the
// items and leaves the line, the commit and the undoing of failures to the owner.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaAfterPost()
{
    db::Session& shared = session();
    // The decision is copied and cleared before anything can fail, so an error here doesn't carry
    // it over to another post.
    const bool toItems = slaughterDateToItems_;
    slaughterDateToItems_ = false;
    // Inside a save's transaction the save writes the line and commits; the items go with it.
    const bool own = !shared.inTransaction();
    if (own)
        shared.startTransaction();
    try {
        // The line goes first, so a failure in writing it stops the items from being changed.
        if (own)
            Q_MateriaPrima->applyUpdates();
        // Every item of the order takes the line's date and SIF, and its tracing text is rebuilt
        // from them. lpad makes the SIF exactly four characters: "123" gives "0123", a null gives
        // "0000" and "12345" is cut to "1234". The day follows as six digits, then the fixed
        // ending.
        if (toItems)
            shared.executeNamed(
                QStringLiteral("update /*PRG# 7174*/ valto_pcp.item_tabela_pcp"
                               "   set data_abate = :DATA_ABATE::timestamp, sif = :SIF::text,"
                               "       rastreabilidade = trim(concat(lpad(coalesce(:SIF::text, ''), 4, '0'),"
                               "                                     to_char(:DATA_ABATE::timestamp, 'DDMMYY'), 'ØØØØ'))"
                               " where id_tabela_pcp = :ID_TABELA_PCP::bigint"),
                {{QStringLiteral("DATA_ABATE"), rawMaterial("DATA_ABATE")},
                 {QStringLiteral("SIF"), rawMaterial("SIF")},
                 {QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
        if (own)
            shared.commit();
    } catch (...) {
        // Only the owner of the transaction undoes it. In a shared one the dataset's pending
        // changes must stay, as they belong to the save that is still under way and receives the
        // exception.
        if (own) {
            if (shared.inTransaction())
                shared.rollback();
            Q_MateriaPrima->cancelUpdates();
        }
        throw;
    }
    // The pending changes are settled only once the database has committed, so the catch above
    // could still cancel them.
    if (own)
        Q_MateriaPrima->commitUpdates();
    // Open items are read again after each successful post, so the grid shows the date, SIF and
    // tracing text the update may have changed.
    if (Q_ItemTabelaPCP->isActive())
        AtualizaMantendoPosicao(*Q_ItemTabelaPCP);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::orderRunning()
{
    // An order runs while it has a period with situation "A" that has begun and not ended, and at
    // least one stored line with a product. An order whose lines all lack a product is therefore
    // not running, and a line still being typed doesn't count.
    return db::scratchValue(
               session(),
               QStringLiteral("select /*PRG# 7174*/ count(*) from valto_pcp.historico_horas_tabela_pcp h"
                              "  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp"
                              "  join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"
                              "  join valto_pcp.parametros pa on pa.codigo_empresa = l.codigo_empresa"
                              " where h.id_tabela_pcp = :ID_TABELA_PCP::bigint and h.situacao = 'A'"
                              "   and h.data_inicio is not null and h.data_fim is null"
                              "   and exists (select 1 from valto_pcp.ordem_producao op"
                              "                where op.id_tabela_pcp = t.id_tabela_pcp and op.sequencial_produto is not null)"),
               {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}})
               .toLongLong()
           > 0;
}

} // namespace pcp::order
