// The rules an item of the order must pass before it is posted, from the
// editor, the grid or any code, checked in a fixed order; the first that fails
// shows its message and the row stays in edit. What the rules read from the
// database comes in one statement, whatever the order's item count.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "rule_refusal.h"

#include "dataset_values.h"
#include "order_item_texts.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "module/configuration_values.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/decimal.h"
#include "db/eabort.h"
#include "db/field_value.h"
#include "db/result.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace pcp::order {
namespace {

using namespace item_texts;

using rule_refusal::fail;
using rule_refusal::warn;

// Shows the text as information and then throws EAbort, which carries no text of its own, so
// control does not come back to the rule that called it. Rules 12 and 19 use it where the refusal
// is information and not a warning or an error.
[[noreturn]] void inform(const QString& message)
{
    module::messages().information(message, text(AtencaoTitle));
    throw EAbort();
}

bool zeroOrNull(const QVariant& value)
{
    return value.isNull() || value.toDouble() == 0;
}

// Drops the time, so that rules counted in days are not upset by the hour. A null value gives an
// invalid QDate, which is why the callers that may get one test isValid() before they compare.
QDate dayOf(const QVariant& value)
{
    return value.toDateTime().date();
}

// Everything the rules read about the item being posted, in one row.
const QStringList itemFactsStatement = {
    QStringLiteral("select /*PRG# 7174*/"),
    // 3: another item of the order with the same product and priority
    QStringLiteral("  (select p.codigo_produto from valto_pcp.item_tabela_pcp o"
                   "     join valto_ven.produto p on p.sequencial_produto = o.sequencial_produto"
                   "    where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.id_item_tabela_pcp <> :ID_ITEM::bigint"
                   "      and o.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"
                   "      and o.prioridade_producao = :PRIORIDADE::integer"
                   "    order by o.id_item_tabela_pcp limit 1) prioridade_duplicada,"),
    // 7: the newest blocking of a blocked address
    QStringLiteral("  exists (select 1 from valto_mat.endereco_almoxarifado e"
                   "          where e.id_endereco_almoxarifado = :ID_ENDERECO::bigint and e.situacao = 'B') endereco_bloqueado,"),
    QStringLiteral("  (select m.descricao from valto_mat.historico_bloqueio_endereco h"
                   "     left join valto_mat.motivo_bloqueio_endereco m"
                   "       on m.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco"
                   "    where h.id_endereco_almoxarifado = :ID_ENDERECO::bigint and h.tipo = 'B'"
                   "    order by h.data desc, h.id_historico_bloqueio_endereco desc limit 1) motivo_bloqueio,"),
    // 10: the language and whether the product has it
    QStringLiteral("  (select i.descricao from valto_pcp.idioma i where i.id_idioma = :ID_IDIOMA::bigint) idioma,"),
    QStringLiteral("  (exists (select 1 from valto_ven.produto_pcp pp where pp.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"
                   "            and pp.id_idioma = :ID_IDIOMA::bigint)"
                   "   or exists (select 1 from valto_ven.produto p where p.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"
                   "               and p.id_idioma_etiqueta = :ID_IDIOMA::bigint)) idioma_do_produto,"),
    // 11: the sales order
    QStringLiteral("  ov.codigo_empresa ov_empresa, coalesce(pe.distribui_producao_encomendada, 0) distribui,"),
    QStringLiteral("  (select d.quantidade from valto_ven.item_distribuicao_producao d"
                   "    where d.id_ordem_venda = ov.id_ordem_venda and d.codigo_empresa = :EMPRESA_LINHA::bigint"
                   "      and d.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint) distribuido,"),
    QStringLiteral("  exists (select 1 from valto_ven.item_distribuicao_producao d"
                   "          where d.id_ordem_venda = ov.id_ordem_venda and d.codigo_empresa = :EMPRESA_LINHA::bigint"
                   "            and d.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint) distribuicao_existe,"),
    QStringLiteral("  coalesce(ov.situacao_conclusao_expedicao, 0) ov_expedida,"),
    QStringLiteral("  exists (select 1 from valto_ven.ordem_venda_item ovi where ovi.id_ordem_venda = ov.id_ordem_venda"
                   "            and ovi.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint) ov_tem_produto,"),
    QStringLiteral("  (ov.id_ordem_venda is null or pkg_ordem_venda.valida_pre_pagto_faturamento(ov.id_ordem_venda) = 0"
                   "   or coalesce(ov.pre_pagamento, 'P') = 'F'"
                   "   or exists (select 1 from valto_fin.ordem_pagamento_item opi"
                   "               where (opi.id_ordem_venda = ov.id_ordem_venda or opi.id_invoice in"
                   "                      (select inv.id_invoice from valto_ven.invoice inv"
                   "                        where inv.id_ordem_venda = ov.id_ordem_venda))"
                   "                 and coalesce(ov.pre_pagamento, 'P') = 'P' and opi.tipo = 'A')) pre_pagamento_ok,"),
    QStringLiteral("  (ov.id_ordem_venda is not null and coalesce(ov.pre_pagamento, 'P') = 'P'"
                   "   and pkg_ordem_venda.valida_pre_pagto_faturamento(ov.id_ordem_venda) = 1) verifica_adiantamento,"),
    QStringLiteral("  coalesce(fpe.percentual_adiantamento, 0) percentual_adiantamento,"),
    QStringLiteral("  round((coalesce((select sum(o.quantidade_produzir) from valto_pcp.item_tabela_pcp o"
                   "                   join valto_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
                   "                  where coalesce(o.id_ordem_venda, t.id_ordem_venda) = ov.id_ordem_venda"
                   "                    and o.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint and t.situacao <> 'X'"
                   "                    and o.id_item_tabela_pcp <> :ID_ITEM::bigint), 0) + :QUANTIDADE::numeric)"
                   "        * coalesce((select max(ovi.valor_unitario) from valto_ven.ordem_venda_item ovi"
                   "                     where ovi.id_ordem_venda = ov.id_ordem_venda"
                   "                       and ovi.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint), 0)"
                   "        * coalesce(fpe.percentual_adiantamento, 0) / 100, 2) adiantamento_devido,"),
    QStringLiteral("  (select sum(opi.valor_vinculado) from valto_fin.ordem_pagamento_item opi"
                   "    where opi.tipo = 'A' and (opi.id_ordem_venda = ov.id_ordem_venda or opi.id_invoice in"
                   "          (select inv.id_invoice from valto_ven.invoice inv"
                   "            where inv.id_ordem_venda = ov.id_ordem_venda))) adiantamento_pago,"),
    // 11.5: the counter-mark
    QStringLiteral("  cmi.quantidade cm_quantidade, cm.id_ordem_venda cm_ordem_venda, cmi.sequencial_produto cm_produto,"),
    QStringLiteral("  coalesce((select sum(o.quantidade_produzir) from valto_pcp.item_tabela_pcp o"
                   "            where o.id_ov_contra_marca_item = cmi.id_ov_contra_marca_item"
                   "              and o.id_item_tabela_pcp <> :ID_ITEM::bigint), 0) cm_planejado,"),
    // 14: the product and its material's blocking
    QStringLiteral("  p.sequencial_produto is not null produto_existe, coalesce(lv.produto_exportacao, 0) produto_exportacao,"),
    QStringLiteral("  coalesce((select h.tipo = 'B' from valto_mat.historico_bloqueio_material h"
                   "            where h.codigo_material = p.codigo_material"
                   "            order by h.data desc, h.id_historico_bloqueio_material desc limit 1), false) produto_bloqueado,"),
    // 19.4: retroactive production days of the company
    QStringLiteral("  (select par.dias_limite_prod_retroativa from valto_pcp.parametros par"
                   "    where par.codigo_empresa = :EMPRESA_LINHA::bigint) dias_retroativos,"),
    // 19.7, 20: layouts in use (0 when inactive or missing)
    QStringLiteral("  (select coalesce(max(l.ativo), 0) from valto_ven.layout_exp l where l.id_layout_exp = :LAYOUT::bigint) layout_ativo,"),
    QStringLiteral("  (select coalesce(max(l.ativo), 0) from valto_ven.layout_exp l"
                   "    where l.id_layout_exp = :LAYOUT_REPROCESSO::bigint) layout_reprocesso_ativo,"),
    QStringLiteral("  (select coalesce(max(l.ativo), 0) from valto_ven.layout_exp l"
                   "    where l.id_layout_exp = :LAYOUT_PALLET::bigint) layout_pallet_ativo,"),
    QStringLiteral("  (select coalesce(max(l.ativo), 0) from valto_ven.layout_exp l"
                   "    where l.id_layout_exp = :LAYOUT_SECUNDARIO::bigint) layout_secundario_ativo,"),
    // 21: the step of the line and the groups already used
    QStringLiteral("  (select lpp.agrupar from valto_pcp.linha_producao_processo lpp"
                   "     join valto_pcp.processo pr on pr.id_processo = lpp.id_processo"
                   "    where lpp.id_linha_producao = :ID_LINHA::bigint and lpp.id_processo = :ID_PROCESSO::bigint) agrupar,"),
    QStringLiteral("  exists (select 1 from valto_pcp.linha_producao_processo lpp"
                   "          where lpp.id_linha_producao = :ID_LINHA::bigint"
                   "            and lpp.id_processo = :ID_PROCESSO::bigint) processo_na_linha,"),
    QStringLiteral("  (select min(lpp.agrupar) from valto_pcp.ordem_producao op"
                   "     join valto_pcp.linha_producao_processo lpp"
                   "       on lpp.id_linha_producao = :ID_LINHA::bigint and lpp.id_processo = op.id_processo"
                   "    where op.id_tabela_pcp = :ID_TABELA_PCP::bigint) agrupar_op,"),
    QStringLiteral("  (select min(lpp.agrupar) from valto_pcp.item_tabela_pcp o"
                   "     join valto_pcp.linha_producao_processo lpp"
                   "       on lpp.id_linha_producao = :ID_LINHA::bigint and lpp.id_processo = o.id_processo"
                   "    where o.id_tabela_pcp = :ID_TABELA_PCP::bigint and o.id_item_tabela_pcp <> :ID_ITEM::bigint) agrupar_item,"),
    QStringLiteral("  exists (select 1 from valto_pcp.linha_producao_processo atual"
                   "     join valto_pcp.linha_producao_processo antes"
                   "       on antes.id_linha_producao = atual.id_linha_producao and antes.sequencia < atual.sequencia"
                   "      and antes.agrupar is not distinct from atual.agrupar"
                   "     join valto_pcp.processo pa on pa.id_processo = antes.id_processo and pa.pesagem_saida = 'A'"
                   "    where atual.id_linha_producao = :ID_LINHA::bigint"
                   "      and atual.id_processo = :ID_PROCESSO::bigint) saida_automatica_antes,"),
    QStringLiteral("  (select count(*) from valto_pcp.ficha_tecnica_item fi"
                   "    where fi.id_ficha_tecnica = p.id_ficha_tecnica and fi.tipo = 'M' and fi.especie = 'M') materias_primas_ficha,"),
    // 22, 23: the destination step and the order's activity
    QStringLiteral("  (select pd.pesagem_entrada from valto_pcp.processo pd"
                   "    where pd.id_processo = :ID_PROCESSO_DESTINO::bigint) pesagem_entrada_destino,"),
    QStringLiteral("  exists (select 1 from valto_pcp.historico_horas_tabela_pcp h"
                   "          where h.id_tabela_pcp = :ID_TABELA_PCP::bigint and h.situacao = 'A'"
                   "            and h.data_inicio is not null and h.data_fim is null) ordem_ativa"),
    QStringLiteral("  from (select 1) um"),
    QStringLiteral("  left join valto_ven.ordem_venda ov on ov.id_ordem_venda = nullif(:ID_ORDEM_VENDA::bigint, 0)"),
    QStringLiteral("  left join valto_ven.parametro_exportacao pe on pe.codigo_empresa = ov.codigo_empresa"),
    QStringLiteral("  left join valto_ven.forma_pagamento_exportacao fpe"
                   "    on fpe.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao"),
    QStringLiteral("  left join valto_ven.ordem_venda_contra_marca_item cmi"
                   "    on cmi.id_ov_contra_marca_item = :ID_CONTRA_MARCA::bigint"),
    QStringLiteral("  left join valto_ven.ordem_venda_contra_marca cm on cm.id_ov_contra_marca = cmi.id_ov_contra_marca"),
    QStringLiteral("  left join valto_ven.produto p on p.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint"),
    QStringLiteral("  left join valto_ven.linha lv on lv.sequencial_linha = p.sequencial_linha"),
};

// Reads the single row of itemFactsStatement by column name. The statement starts from a one-row
// subselect with left joins, so a missing sales order, counter-mark or product shows up as null
// columns and not as an empty result.
struct ItemFacts {
    db::Result row;
    // A name the statement doesn't have gives a null QVariant and raises nothing, so a mistyped
    // column reads as 0, false or empty text in the rules. Keep the names used here in step with
    // the aliases of the statement.
    QVariant operator[](const char* column) const
    {
        // The index is looked up on each access; a negative one means the column was not found and
        // must not reach value().
        const int index = row.columnIndex(QString::fromLatin1(column));
        return index < 0 ? QVariant() : row.value(0, index);
    }
    // Null reads as false, the same as a false from the database. A rule that must tell the two
    // apart has to look at the value itself with isNull(), as the duplicate priority check does.
    bool flag(const char* column) const { return (*this)[column].toBool(); }
};

QString money(double value)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', 2);
}

// A quantity of a message, as "##0.00" shows it: decimal comma, no thousands dots.
QString figure(double value)
{
    return db::displayText(value, db::FieldType::Numeric, QStringLiteral("##0.00"));
}

} // namespace

// Loads the facts once, then runs the rules from top to bottom. A refusal leaves by exception, so
// a later rule may rely on the earlier ones having passed. Some steps also write the item: the
// balance fields, the quantity from the deboning share, the traceability code, and the process and
// destination fields that don't apply. Moving a step may therefore change what the next ones see.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPBeforePost()
{
    // Rules that compare with what is stored, such as a changed sales order or the quantity
    // already produced, need an existing row. On an insert this is false and those rules are
    // skipped.
    const bool editing = Q_ItemTabelaPCP->state() == db::DatasetState::Edit;
    // The posting may also come from the grid or from code. Rules that only make sense with the
    // form open, and the calls that move the focus, depend on this value, which is taken once so
    // that it stays the same through the whole check.
    const bool editorShown = itemEditorShown();
    // The sales order of the whole order wins over the item's when it is above zero. With 0 or
    // null in the order, the item's own is used. AtualizaValoresItem makes the same choice, and
    // the two must agree or the balance would belong to another sales order.
    const QVariant orderSalesOrder = row("ID_ORDEM_VENDA");
    vIdOrdemVenda = orderSalesOrder.toLongLong() > 0 ? orderSalesOrder : item("ID_ORDEM_VENDA");
    // These values describe the item as it arrives; fields set further down are not read again
    // from the database. A null quantity goes in as 0 because null in the sum would make the whole
    // advance due null. A null sales order also goes in as 0, which the statement turns back to
    // null so that the join finds nothing.
    const ItemFacts facts{db::scratchQuery(
        session(), itemFactsStatement.join(u'\n'),
        {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
         {QStringLiteral("ID_ITEM"), item("ID_ITEM_TABELA_PCP")},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")},
         {QStringLiteral("PRIORIDADE"), item("PRIORIDADE_PRODUCAO")},
         {QStringLiteral("ID_ENDERECO"), item("ID_ENDERECO_ALMOXARIFADO")},
         {QStringLiteral("ID_IDIOMA"), item("ID_IDIOMA")},
         {QStringLiteral("ID_ORDEM_VENDA"), vIdOrdemVenda.isNull() ? QVariant(0) : vIdOrdemVenda},
         {QStringLiteral("EMPRESA_LINHA"), chosenLine("CODIGO_EMPRESA")},
         {QStringLiteral("QUANTIDADE"), item("QUANTIDADE_PRODUZIR").isNull() ? QVariant(0) : item("QUANTIDADE_PRODUZIR")},
         {QStringLiteral("ID_CONTRA_MARCA"), item("ID_OV_CONTRA_MARCA_ITEM")},
         {QStringLiteral("LAYOUT"), item("ID_LAYOUT_EXP")},
         {QStringLiteral("LAYOUT_REPROCESSO"), item("ID_LAYOUT_EXP_REPROCESSO")},
         {QStringLiteral("LAYOUT_PALLET"), item("ID_LAYOUT_ETIQUETA_PALLET")},
         {QStringLiteral("LAYOUT_SECUNDARIO"), item("ID_LAYOUT_EXP_SECUNDARIO")},
         {QStringLiteral("ID_LINHA"), row("ID_LINHA_PRODUCAO")},
         {QStringLiteral("ID_PROCESSO"), item("ID_PROCESSO")},
         {QStringLiteral("ID_PROCESSO_DESTINO"), item("ID_PROCESSO_DESTINO")}})};

    // Quantities, weights and tares typed out of any sensible range never reach the rules.
    const struct {
        // The field name and the caption the message shows for it are kept side by side, so a new
        // bounded field needs just one more entry here.
        const char* field;
        const char* caption;
    } bounded[] = {{"QUANTIDADE_PRODUZIR", QuantidadeProduzirCampo}, {"LIMITE_MINIMO_PESO", PesoMinimoCampo},
                   {"LIMITE_MAXIMO_PESO", PesoMaximoCampo},         {"QTD_MINIMA_PECAS", PecasMinimaCampo},
                   {"QTD_MAXIMA_PECAS", PecasMaximaCampo},          {"TARA_EMBALAGEM", TaraPrimariaCampo},
                   {"TARA_ORDEM_PRODUCAO", TaraSecundariaCampo},    {"TOLERANCIA", ToleranciaCampo},
                   {"QUANTIDADE_PRODUZIDA_PALLET", QuantidadePalletCampo}};
    for (const auto& [field, caption] : bounded) {
        // A null field reads as 0 and passes this check. Whether the field must be filled in is
        // decided by the rules below.
        const double value = item(field).toDouble();
        // Both ends are allowed: 0 and 999999999 pass, -1 and 1000000000 are refused. Since
        // negatives stop here, the later tests for zero or null leave only positive values in
        // these fields.
        if (value < 0 || value > 999999999)
            warn(text(ValorForaDoLimite).arg(text(caption)));
    }

    // 1 to 4: counter-mark, priority, piece and weight limits
    if (item("EXIGE_CONTROLE_CONTRA_MARCA").toInt() == 1 && zeroOrNull(item("ID_OV_CONTRA_MARCA_ITEM")))
        warn(text(ContraMarcaObrigatoria));
    // An item without priority is refused only while the editor is open; one posted from the grid
    // or from code goes through and skips the duplicate check below.
    if (zeroOrNull(item("PRIORIDADE_PRODUCAO")) && editorShown)
        warn(text(PrioridadeObrigatoria));
    // The fact holds the product code of another item with the same product and the same priority,
    // and null means there is none. Two different products may share priority 1; the same product
    // twice with priority 1 is refused. The item itself is left out by its id.
    if (!zeroOrNull(item("PRIORIDADE_PRODUCAO")) && !facts["PRIORIDADE_DUPLICADA"].isNull())
        fail(text(PrioridadeDuplicada).arg(facts["PRIORIDADE_DUPLICADA"].toString(), item("PRIORIDADE_PRODUCAO").toString()));
    // Each limit has its own message, and the order of the entries decides which one the user sees
    // first when several are empty.
    const struct {
        const char* field;
        const char* message;
    } limits[] = {{"QTD_MINIMA_PECAS", QtdMinimaPecas},
                  {"QTD_MAXIMA_PECAS", QtdMaximaPecas},
                  {"LIMITE_MINIMO_PESO", LimitePesoMinimo},
                  {"LIMITE_MAXIMO_PESO", LimitePesoMaximo}};
    for (const auto& [field, message] : limits)
        if (zeroOrNull(item(field)))
            warn(text(message));

    // 5: dates against the slaughter date
    const QVariant slaughter = item("DATA_ABATE");
    // Without a slaughter date there is nothing to compare with, so both checks are skipped.
    // Either of the other dates may also be empty, and then only its own check is skipped.
    if (!slaughter.isNull()) {
        // Compares date and time, unlike rule 8, which compares whole days. Equal moments pass.
        if (!item("DATA_ETIQUETA").isNull() && item("DATA_ETIQUETA").toDateTime() < slaughter.toDateTime())
            warn(text(DataEtiquetaAbate));
        if (!item("DATA_PRODUCAO").isNull() && item("DATA_PRODUCAO").toDateTime() < slaughter.toDateTime())
            warn(text(DataProducaoAbate));
    }

    // 6, 7: pallet label and automatic storage
    if (item("IMPRIME_ETIQUETA_PALLET").toInt() == 1) {
        // A pallet label cannot go with a line whose LOTE_ABATE_ETIQUETA is 1. The value comes
        // from the current row of Q_Linha, so that dataset must stand on the order's line.
        if (currentFlag(*Q_Linha, "LOTE_ABATE_ETIQUETA") == 1)
            warn(text(PalletLoteAbate));
        // Null reads as 0 and is refused here. The bounds check has already turned negative values
        // away.
        if (item("QUANTIDADE_PRODUZIDA_PALLET").toDouble() <= 0)
            warn(text(PalletSemQuantidade));
    }
    // An id of 0 means no address, just like null. This check and the next leave two valid states:
    // the automatic flag with an address, or neither of them.
    const bool address = !zeroOrNull(item("ID_ENDERECO_ALMOXARIFADO"));
    if (item("ENDERECAR_AUTOMATICAMENTE").toInt() == 1 && !address)
        warn(text(EnderecarSemEndereco));
    if (address && item("ENDERECAR_AUTOMATICAMENTE").toInt() != 1)
        warn(text(EnderecoSemEnderecar));
    // The reason shown is that of the newest 'B' entry in the address history, by date and then by
    // id. An address without such an entry, or whose reason has no description, is still refused,
    // with an empty reason in the message.
    if (address && facts.flag("ENDERECO_BLOQUEADO"))
        warn(text(EnderecoBloqueado).arg(facts["MOTIVO_BLOQUEIO"].toString()));

    // 8: label date ahead of production
    const int daysAhead = chosenLine("DIAS_FUTURO_DATA_ETIQUETA").toInt();
    // An empty number of days on the line reads as 0, and then the label may not be dated after
    // the base day.
    if (!item("DATA_ETIQUETA").isNull()) {
        // The item's production date is the base; without one, the programmed date of the order
        // takes its place.
        const QDate base = item("DATA_PRODUCAO").isNull() ? dayOf(row("DATA_PROGRAMACAO")) : dayOf(item("DATA_PRODUCAO"));
        // With a base of the 10th and 2 days allowed, a label dated the 12th passes and one dated
        // the 13th is refused. If neither base date is filled in, the base is invalid and the rule
        // doesn't apply.
        if (base.isValid() && dayOf(item("DATA_ETIQUETA")) > base.addDays(daysAhead))
            warn(text(DataEtiquetaFutura).arg(daysAhead));
    }

    // 10: language
    if (zeroOrNull(item("ID_IDIOMA")))
        warn(text(IdiomaObrigatorio));
    // The language counts as the product's when it is in one of its produto_pcp rows or is the
    // label language of the product itself. A null language can't get this far, as the line before
    // refuses it.
    if (!facts.flag("IDIOMA_DO_PRODUTO"))
        warn(text(IdiomaNaoCadastrado).arg(facts["IDIOMA"].toString()), AdvertenciaTitle);

    // 11: the sales order
    distribuiProducaoOrdemVenda = 0;
    // The distribution flag was set to 0 just before, so without a sales order it stays 0 and the
    // balance check of rule 12 does not apply.
    if (vIdOrdemVenda.toLongLong() != 0) {
        vEmpresaOrdemVenda = facts["OV_EMPRESA"];
        distribuiProducaoOrdemVenda = facts["DISTRIBUI"].toInt();
        // When the sales order's company distributes its production, the company of the chosen
        // line needs its own share of this product. Other companies skip both checks below.
        if (distribuiProducaoOrdemVenda == 1) {
            // Tested apart from the quantity so that a missing share and a share that is too small
            // get different messages. A share that exists with a null quantity counts as 0 in the
            // next check.
            if (!facts.flag("DISTRIBUICAO_EXISTE"))
                warn(text(SemDistribuicao).arg(chosenLine("CODIGO_EMPRESA").toString()), AdvertenciaTitle);
            // Compares this item alone with the share: with 500 distributed, 500 passes and 501 is
            // refused. What the other items already take is counted in rule 12.
            if (item("QUANTIDADE_PRODUZIR").toDouble() > facts["DISTRIBUIDO"].toDouble())
                warn(text(DistribuicaoMenor).arg(facts["DISTRIBUIDO"].toString(), item("QUANTIDADE_PRODUZIR").toString()),
                     AdvertenciaTitle);
        }
        // True when the sales order is not found, when the package function returns 0, when
        // pre_pagamento is 'F', or when it is 'P' or null and an 'A' payment item is linked to the
        // order or to one of its invoices.
        if (!facts.flag("PRE_PAGAMENTO_OK"))
            warn(text(PrePagamentoSemOrdem).arg(vIdOrdemVenda.toString()), AdvertenciaTitle);
        // The advance due covers the product's whole planned quantity in the sales order, with
        // this item at its new quantity. With 600 planned elsewhere, 400 here, a highest unit
        // price of 5.00 and 30 percent, it is 1000 x 5.00 x 0.30 = 1500.00. Paying 1500.00 passes
        // and 1499.99 is refused. A null payment reads as 0.
        if (facts.flag("VERIFICA_ADIANTAMENTO")
            && facts["ADIANTAMENTO_DEVIDO"].toDouble() > facts["ADIANTAMENTO_PAGO"].toDouble()) {
            // Kept as a QVariant because the message tells nothing paid, shown as "0", from a sum,
            // shown with two decimals.
            const QVariant paid = facts["ADIANTAMENTO_PAGO"];
            warn(text(AdiantamentoInsuficiente)
                     .arg(facts["PERCENTUAL_ADIANTAMENTO"].toString(), money(facts["ADIANTAMENTO_DEVIDO"].toDouble()),
                          paid.isNull() ? QStringLiteral("0") : money(paid.toDouble())),
                 AdvertenciaTitle);
        }
        // The counter-mark is compared only when there is a sales order to compare it with. An id
        // that is not found gives a null quantity, read as 0, so a positive quantity is refused by
        // the first check.
        if (!zeroOrNull(item("ID_OV_CONTRA_MARCA_ITEM"))) {
            // Only the message uses the unit: 'P' is shown as kilograms and anything else as
            // boxes. The comparison uses the bare numbers.
            const QString unit = text(item("TIPO_UNIDADE_MEDIDA").toString() == QLatin1String("P") ? UnidadeKg : UnidadeCaixas);
            // The sum of the statement leaves this item out by its id, so an edited item is
            // counted once, at its new quantity. With 100 allowed and 60 planned in other items,
            // 40 passes and 41 is refused.
            const double planned = facts["CM_PLANEJADO"].toDouble() + item("QUANTIDADE_PRODUZIR").toDouble();
            const double allowed = facts["CM_QUANTIDADE"].toDouble();
            if (planned > allowed)
                fail(text(ContraMarcaExcedida).arg(figure(planned), unit, figure(allowed)));
            // The statement finds the counter-mark by its id alone, so its product and its sales
            // order have to be compared here and in the next check.
            if (facts["CM_PRODUTO"].toLongLong() != item("SEQUENCIAL_PRODUTO").toLongLong())
                fail(text(ContraMarcaOutroProduto));
            if (facts["CM_ORDEM_VENDA"].toLongLong() != vIdOrdemVenda.toLongLong())
                fail(text(ContraMarcaOutraOrdem));
        }
    }

    // 12: the sales order's balance
    AtualizaValoresItem();
    // AtualizaValoresItem has just written the balance and refreshed the distribution flag, so it
    // must run first. The message adds the negative balance to the quantity to show what would
    // still fit: a quantity of 250 with a balance of -50 shows 200.
    if (distribuiProducaoOrdemVenda == 1 && item("SALDO_CONTRATO").toDouble() < 0)
        inform(text(SaldoUltrapassado)
                   .arg(item("TOTAL_ALOCADO").toString(),
                        QString::number(item("QUANTIDADE_PRODUZIR").toDouble() + item("SALDO_CONTRATO").toDouble())));

    // 13 to 16: what production and the product allow
    const double produced = item("QUANTIDADE_PRODUZIDA").toDouble();
    // The link to the sales order is fixed once something was produced. This refusal carries its
    // text in a runtime_error and shows no message itself, so showing it is left to whoever
    // catches it.
    if (editing && itemChanged("ID_ORDEM_VENDA") && produced > 0)
        throw std::runtime_error(text(OrdemVendaComProducao).toStdString());
    // The left join on the product gave no row, which includes an empty product field. The focus
    // moves to the product only when the editor is there to receive it.
    if (!facts.flag("PRODUTO_EXISTE")) {
        module::messages().error(text(ProdutoNaoCadastrado), text(AtencaoTitle));
        if (editorShown)
            F_ProgramacaoOrdemProducaoDetalheItem->focusProduct();
        throw EAbort();
    }
    // Only the newest entry of the material's blocking history counts, and it must be of type 'B'.
    // A material without any history is not blocked.
    if (facts.flag("PRODUTO_BLOQUEADO"))
        warn(text(ProdutoBloqueado));
    // Half to even at 3 places, as the quantities are compared on the shop floor.
    const auto thousandths = [](double value) { return std::nearbyint(value * 1000); };
    // Rounding to whole thousandths keeps floating-point noise from refusing an equal quantity:
    // 10.0004 produced against 10 compares 10000 with 10000 and passes, while 10.001 gives 10001
    // and is refused.
    if (editing && thousandths(produced) > thousandths(item("QUANTIDADE_PRODUZIR").toDouble())) {
        module::messages().information(text(ProduzirMenorProduzido), text(AtencaoTitle));
        if (editorShown)
            F_ProgramacaoOrdemProducaoDetalheItem->focusQuantity();
        throw EAbort();
    }
    // Uses the sales order chosen at the top, so a sales order set on the whole order is held to
    // this as well, even if the item has none of its own.
    if (!zeroOrNull(vIdOrdemVenda)) {
        if (!facts.flag("OV_TEM_PRODUTO"))
            warn(text(ProdutoForaOrdemVenda));
        // Only moving an existing item to a shipped sales order is refused. An item that was
        // already linked to it can still be edited.
        if (facts["OV_EXPEDIDA"].toInt() == 1 && editing && itemChanged("ID_ORDEM_VENDA")) {
            module::messages().warning(text(OrdemVendaExpedida), text(AtencaoTitle));
            // Unlike the other refusals, this one drops the edit of the item with all its changes,
            // so the row does not stay in edit.
            Q_ItemTabelaPCP->cancel();
            // Puts the order's own row in edit if it is not there already, so the user can go on
            // working with the order after the item was cancelled.
            if (!rowEditing())
                MainTable->edit();
            throw EAbort();
        }
    }

    // 17, 18: quantity from the deboning share, traceability code
    if (!zeroOrNull(item("PERCENTUAL_DESOSSA")) && !zeroOrNull(item("RENDIMENTO_PRODUTO")))
        setItem("QUANTIDADE_PRODUZIR", row("PESO_TOTAL").toDouble() * (item("RENDIMENTO_PRODUTO").toDouble() / 100)
                                           * (item("PERCENTUAL_DESOSSA").toDouble() / 100));
    // The code goes with the slaughter date: without the date it is cleared, and with it a blank
    // code is filled in. A code that is already there is kept, even if the date was changed.
    if (slaughter.isNull())
        setItem("RASTREABILIDADE", QVariant());
    else if (blank(item("RASTREABILIDADE")))
        setItem("RASTREABILIDADE", F_ProgramacaoOrdemProducaoDetalheItem->traceabilityCode());

    // 19: only while the editor is shown
    if (editorShown) {
        // The order's operation decides which lots fit: 'P' takes "PR", 'R' takes "RP" and any
        // other value takes "RC". The choice of message below follows the same three cases and has
        // to change together with this one.
        const QString operation = row("OPERACAO").toString();
        const QString lotOperation = operation == QLatin1String("P")   ? QStringLiteral("PR")
                                     : operation == QLatin1String("R") ? QStringLiteral("RP")
                                                                       : QStringLiteral("RC");
        // A number the plant gave to lots of several operations is the order's operation's lot.
        db::Dataset& lot = reopenLot(lineFlag("CODIGO_EMPRESA"), item("NUMERO_LOTE"), lotOperation);
        // The lot was just reopened for this number and operation. A blank operation differs from
        // all three codes, so it is refused as well.
        if (currentValue(lot, "OPERACAO").toString() != lotOperation) {
            const char* message = operation == QLatin1String("P")   ? LoteProducao
                                  : operation == QLatin1String("R") ? LoteReprocesso
                                                                    : LoteReclassificacao;
            module::messages().warning(text(message), text(AtencaoTitle));
            F_ProgramacaoOrdemProducaoDetalheItem->focusLot();
            throw EAbort();
        }
        const QVariant logistics = item("CODIGO_LOGISTICA");
        if (!blank(logistics)) {
            // toInt returns 0 when the text is not a number, and 0 is a valid code, so the success
            // flag has to be tested too.
            bool number = false;
            const int code = logistics.toString().trimmed().toInt(&number);
            // The code is optional, but when given it must be a whole number from 0 to 9. " 7 "
            // passes after trimming; "10", "-1" and "A" are refused.
            if (!number || code < 0 || code > 9)
                inform(text(CodigoLogistica));
        }
        // After the first production of the item this option can no longer be changed, and the
        // message tells how much was produced.
        if (produced > 0 && itemChanged("IMPRIMIR_DATA_ABATE_REPROCESSO"))
            warn(text(DataAbateReprocessoProduzido).arg(produced));
        // The limit on past production dates applies only while the estoque_on_line setting is 1
        // and the item has a production date.
        const QVariant onlineStock = module::ValorConfiguracao(QStringLiteral("estoque_on_line"));
        if (onlineStock.toInt() == 1 && !item("DATA_PRODUCAO").isNull()) {
            // A company without this parameter gives null, read as 0, so production may not be
            // dated before the programmed day.
            const int days = facts["DIAS_RETROATIVOS"].toInt();
            // Programmed for 15/03 with 5 days allowed, the limit is 10/03: that day passes and
            // 09/03 is refused. An order without a programmed date gives an invalid limit, and the
            // check is skipped.
            const QDate limit = dayOf(row("DATA_PROGRAMACAO")).addDays(-days);
            // An item in situation 'A' is checked on each post, and one in another situation only
            // when its date changed. An old date left as it is does not block other edits of such
            // an item.
            const bool checked = item("SITUACAO").toString() == QLatin1String("A") || itemChanged("DATA_PRODUCAO");
            if (checked && limit.isValid() && dayOf(item("DATA_PRODUCAO")) < limit)
                warn(text(ProducaoRetroativa).arg(limit.toString(QStringLiteral("dd/MM/yyyy"))).arg(days));
        }
        // These two codes together need a default layout. Other combinations may leave it empty,
        // and the next check then skips it.
        if (item("FORMA_MOVIMENTACAO").toString() == QLatin1String("C")
            && item("MOVIMENTACAO_PRODUCAO").toString() == QLatin1String("A") && zeroOrNull(item("ID_LAYOUT_EXP")))
            fail(text(LayoutPadraoObrigatorio));
        // The statement gives 0 for an inactive layout, a missing one and an empty id alike. The
        // test for an empty id is needed here, or each item without a layout would be refused as
        // having an inactive one.
        if (!zeroOrNull(item("ID_LAYOUT_EXP")) && facts["LAYOUT_ATIVO"].toInt() == 0)
            fail(text(LayoutInativo).arg(item("ID_LAYOUT_EXP").toString()));
        if (!zeroOrNull(item("ID_LAYOUT_EXP_REPROCESSO")) && facts["LAYOUT_REPROCESSO_ATIVO"].toInt() == 0)
            fail(text(LayoutInativo).arg(item("ID_LAYOUT_EXP_REPROCESSO").toString()));
        if (!zeroOrNull(item("ID_LAYOUT_ETIQUETA_PALLET")) && facts["LAYOUT_PALLET_ATIVO"].toInt() == 0)
            fail(text(LayoutPalletInativo).arg(item("ID_LAYOUT_ETIQUETA_PALLET").toString()));
        // Movement 'L' needs the pallet label. As rule 6 has already run, an item that passes here
        // also has a quantity per pallet.
        if (item("FORMA_MOVIMENTACAO").toString() == QLatin1String("L") && item("IMPRIME_ETIQUETA_PALLET").toInt() != 1)
            warn(text(AgrupadoPorLote));
    }

    // 20: secondary box label
    if (!zeroOrNull(item("ID_LAYOUT_EXP_SECUNDARIO"))) {
        // This rule also runs without the editor. The layout must be active, then a default layout
        // must exist, and only then are the two compared.
        if (facts["LAYOUT_SECUNDARIO_ATIVO"].toInt() == 0)
            fail(text(LayoutInativo).arg(item("ID_LAYOUT_EXP_SECUNDARIO").toString()));
        if (zeroOrNull(item("ID_LAYOUT_EXP")))
            fail(text(SecundarioSemPadrao));
        // Compares the ids as integers, so a difference in the type of the two values cannot hide
        // an equal id.
        if (item("ID_LAYOUT_EXP").toLongLong() == item("ID_LAYOUT_EXP_SECUNDARIO").toLongLong())
            fail(text(SecundarioIgualPadrao));
    }

    // 21: process
    if (currentFlag(*Q_Linha, "POSSUI_ETAPAS_PRODUCAO") != 1) {
        // A line without production steps keeps no process on its items. Testing first avoids
        // writing a field that is already null.
        if (!item("ID_PROCESSO").isNull())
            setItem("ID_PROCESSO", QVariant());
    } else {
        // The line has steps, so the item must name one, and the next check makes sure it is a
        // step of the order's own line.
        if (zeroOrNull(item("ID_PROCESSO")))
            warn(text(ProcessoObrigatorio));
        if (!facts.flag("PROCESSO_NA_LINHA"))
            warn(text(ProcessoNaoParametrizado));
        // The steps of one order must share a group. The facts hold the group of this step, the
        // lowest group among the other items and the lowest among the rows of ordem_producao for
        // this order.
        const QVariant group = facts["AGRUPAR"];
        const QVariant itemsGroup = facts["AGRUPAR_ITEM"];
        // If the other items are in group 1 and this step in group 2 or in none, the item is
        // refused. Null means that no other item has a group yet, so the first grouped item is
        // free to choose.
        if (!itemsGroup.isNull() && itemsGroup != group)
            fail(text(GrupoItens).arg(itemsGroup.toString()));
        const QVariant rawMaterialGroup = facts["AGRUPAR_OP"];
        if (!rawMaterialGroup.isNull() && rawMaterialGroup != group)
            fail(text(GrupoMateriaPrima).arg(rawMaterialGroup.toString()));
        // An earlier step of the same line and group has its output weighing set to 'A'. The
        // product's technical sheet must then list exactly one raw material: none and more than
        // one are refused with separate messages.
        if (facts.flag("SAIDA_AUTOMATICA_ANTES")) {
            const qint64 rawMaterials = facts["MATERIAS_PRIMAS_FICHA"].toLongLong();
            if (rawMaterials == 0)
                fail(text(FichaSemMateriaPrima).arg(item("CODIGO_PRODUTO").toString(), item("NOME_PRODUTO").toString()));
            if (rawMaterials > 1)
                fail(text(FichaVariasMateriasPrimas).arg(item("CODIGO_PRODUTO").toString(), item("NOME_PRODUTO").toString()));
        }
    }

    // 22: automatic consumption by an order of another line
    if (item("GERA_CONSUMO_AUTO_OP_DESTINO").toInt() != 1) {
        // With the option off, both destination fields are emptied so that no leftover destination
        // is stored with the item. Fields that are already null are not written.
        for (const char* field : {"ID_PROCESSO_DESTINO", "ID_LINHA_PRODUCAO_DESTINO"})
            if (!item(field).isNull())
                setItem(field, QVariant());
    } else {
        if (zeroOrNull(item("ID_LINHA_PRODUCAO_DESTINO")))
            warn(text(LinhaDestinoObrigatoria));
        if (zeroOrNull(item("ID_PROCESSO_DESTINO")))
            warn(text(ProcessoDestinoObrigatorio));
        // The input weighing of the destination step must be 'A'. A step that was not found gives
        // empty text here and is refused too.
        if (facts["PESAGEM_ENTRADA_DESTINO"].toString() != QLatin1String("A"))
            warn(text(ProcessoDestinoManual));
    }

    // 23: a running order keeps its products and steps
    const bool productChanged = editing && itemChanged("SEQUENCIAL_PRODUTO");
    // Active means that the order has an 'A' entry in its hours history with a start and no end.
    // Edits that leave the product, the step and the automatic consumption alone still pass, and
    // so does a new item.
    if (editing && (productChanged || itemChanged("GERA_CONSUMO_AUTO_OP_DESTINO") || itemChanged("ID_PROCESSO"))
        && facts.flag("ORDEM_ATIVA"))
        fail(text(OrdemAtiva));

    // 24, 25: export products need a sales order; its destination may limit the quantity
    if (facts["PRODUTO_EXPORTACAO"].toInt() == 1 && editorShown && F_ProgramacaoOrdemProducaoDetalheItem->salesOrderTextEmpty()) {
        // The check looks at the sales order text in the editor, so it does not apply to items
        // posted from the grid or from code. The focus goes to that field before the post is
        // stopped.
        module::messages().warning(text(ExportacaoSemOrdemVenda).arg(item("CODIGO_PRODUTO").toString()), text(AtencaoTitle));
        F_ProgramacaoOrdemProducaoDetalheItem->focusSalesOrder();
        throw EAbort();
    }
    // Uses the item's own sales order and not the one taken from the whole order. The return value
    // is ignored because a refusal arrives as an exception.
    if (!zeroOrNull(item("ID_ORDEM_VENDA")))
        validaDestinoOP(item("ID_ORDEM_VENDA").toLongLong());

    // Every rule passed: a product changed in the editor clears the stored
    // produced quantity in the same write as the item.
    clearProducedOnWrite_ = editorShown && productChanged;
}

// Works out what the sales order has allocated of the product, counting this item at its present
// quantity, and what is left. It writes both to the item and also sets the company and the
// distribution flag, which rule 12 reads right after the call.
void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaValoresItem()
{
    // The sales order is chosen again here, with the order's own first, so the method does not
    // depend on vIdOrdemVenda having been set by an earlier post.
    const QVariant orderSalesOrder = row("ID_ORDEM_VENDA");
    const QVariant salesOrder = orderSalesOrder.toLongLong() > 0 ? orderSalesOrder : item("ID_ORDEM_VENDA");
    // Without a sales order there is no contract to count against. Both fields become 0, so no
    // balance from an earlier sales order stays on the item.
    if (zeroOrNull(salesOrder)) {
        distribuiProducaoOrdemVenda = 0;
        setItem("TOTAL_ALOCADO", 0);
        setItem("SALDO_CONTRATO", 0);
        return;
    }
    // The distribution flag decides both figures. When it is 1, the allocated total and the amount
    // available are those of the chosen line's company. Otherwise the total is asked for with
    // company 0 and the amount is the product's whole quantity in the sales order.
    const db::Result balance = db::scratchQuery(
        session(),
        QStringLiteral(
            "select /*PRG# 7174*/ ov.codigo_empresa, coalesce(pe.distribui_producao_encomendada, 0) distribui,"
            "       pkg_ordem_venda.total_alocado(ov.id_ordem_venda, :SEQUENCIAL_PRODUTO::bigint,"
            "         case when coalesce(pe.distribui_producao_encomendada, 0) = 1 then :EMPRESA_LINHA::bigint else 0 end),"
            "       case when coalesce(pe.distribui_producao_encomendada, 0) = 1 then"
            "         coalesce((select sum(d.quantidade) from valto_ven.item_distribuicao_producao d"
            "                    where d.id_ordem_venda = ov.id_ordem_venda and d.codigo_empresa = :EMPRESA_LINHA::bigint"
            "                      and d.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint), 0)"
            "       else coalesce((select sum(i.quantidade) from valto_ven.ordem_venda_item i"
            "                       where i.id_ordem_venda = ov.id_ordem_venda"
            "                         and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint), 0) end"
            "  from valto_ven.ordem_venda ov"
            "  left join valto_ven.parametro_exportacao pe on pe.codigo_empresa = ov.codigo_empresa"
            " where ov.id_ordem_venda = :ID_ORDEM_VENDA::bigint"),
        {{QStringLiteral("ID_ORDEM_VENDA"), salesOrder},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")},
         {QStringLiteral("EMPRESA_LINHA"), chosenLine("CODIGO_EMPRESA")}});
    // A sales order that is not found leaves the fields and members as they were.
    if (balance.rowCount() == 0)
        return;
    vEmpresaOrdemVenda = balance.value(0, 0);
    distribuiProducaoOrdemVenda = balance.value(0, 1).toInt();
    // The stored quantity of an item already counted is replaced by the one being posted.
    const bool counted = !inserindo && Q_ItemTabelaPCP->state() != db::DatasetState::Insert
                         && !itemChanged("ID_ORDEM_VENDA") && !itemChanged("SEQUENCIAL_PRODUTO");
    // An item that is already in the total must give back its old quantity before the new one is
    // added. With 800 allocated, 200 of it from this item, a new quantity of 250 gives 800 + 250 -
    // 200 = 850. After a change of product or sales order, the old quantity belongs to another
    // total and is not subtracted.
    const double planned = balance.value(0, 2).toDouble() + item("QUANTIDADE_PRODUZIR").toDouble()
                           - (counted ? quantidade_anterior.toDouble() : 0);
    setItem("TOTAL_ALOCADO", planned);
    // May go below zero: 1000 available less 850 leaves 150, while 800 available leaves -50. Rule
    // 12 refuses the negative case only when production is distributed.
    setItem("SALDO_CONTRATO", balance.value(0, 3).toDouble() - planned);
}

// Applies the lot limits of the sales order's destination to the current item. A refusal is thrown
// as a runtime_error, and each normal return gives false, so the result does not tell whether a
// limit was checked.
bool TF_ProgramacaoOrdemProducaoDetalhe::validaDestinoOP(qint64 pIdOrdemVenda)
{
    const db::Result limits = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ coalesce(da.controle_lote_por_op, 0), da.qtde_maxima_kg_lote"
                       "  from valto_ven.ordem_venda ov"
                       "  join valto_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate"
                       " where ov.id_ordem_venda = :ID_ORDEM_VENDA::bigint"),
        {{QStringLiteral("ID_ORDEM_VENDA"), pIdOrdemVenda}});
    // The inner join gives no row for a sales order without a destination. That case, and a
    // destination that does not control lots by order, means there is no limit to check.
    if (limits.rowCount() == 0 || limits.value(0, 0).toInt() != 1)
        return false;
    // The maximum is in kilograms, so the item must be measured in 'P'. This comes before the
    // comparison, since a count of boxes would mean nothing against it.
    if (item("TIPO_UNIDADE_MEDIDA").toString() != QLatin1String("P"))
        throw std::runtime_error(text(DestinoPorKg).toStdString());
    // A null maximum means no ceiling and must not be read as 0, which would refuse any positive
    // quantity. With 20000 as the maximum, 20000 passes and 20001 is refused.
    if (!limits.isNull(0, 1) && item("QUANTIDADE_PRODUZIR").toDouble() > limits.value(0, 1).toDouble())
        throw std::runtime_error(text(DestinoExcedido).toStdString());
    return false;
}

} // namespace pcp::order
