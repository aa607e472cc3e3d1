// The raw-material editor's field rules and lookups: what leaving a field
// fills in or refuses, and what each lookup offers. Values from the line are
// always bound as parameters.

#include "TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "blank_values.h"
#include "raw_material_editor_host.h"
#include "raw_material_editor_texts.h"
#include "slaughter_lot_description.h"

#include "framework/DBCheckBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBNumericEdit.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/eabort.h"
#include "db/result.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace pcp::editors {
namespace {

using namespace raw_material_editor_texts;

// The scratch queries below run on this session, taken from the data module at each call and not
// kept here.
db::Session& session()
{
    return module::DataModule_Library().Database1();
}

// The product as a raw material of the order's family, or as a finished
// product the family may take; on a tendal line, any product with a material.
QString productStatement(bool tendal, bool yield)
{
    // The column order is a contract with edtProdutoExit, which reads by position: 0 is the code,
    // 1 the description, 2 the unit code and 3 the unit description. Both halves of the union
    // below reuse this list, so a column added here reaches both. The inner join on material drops
    // a product without one, while the left join keeps a product without a unit.
    const QString columns = QStringLiteral(
        "select /*PRG# 7174*/ p.codigo_produto \"Código\", p.descricao \"Descrição\", p.codigo_unidade_medida,"
        " um.descricao descricao_unidade_medida from valto_ven.produto p"
        " join valto_mat.material m on m.codigo_material = p.codigo_material"
        " left join valto_mat.unidade_medida um on um.codigo_unidade_medida = p.codigo_unidade_medida");
    // A tendal line checks the code alone. The family parameter that edtProdutoExit passes is not
    // used in this form.
    if (tendal)
        return columns + QStringLiteral(" where p.codigo_produto = :CODIGO_PRODUTO::text");
    // With yield in use, a finished product qualifies by the origin of its sales line and its
    // family is not looked at. Otherwise it must belong to some raw-material group, and that
    // group's family must match unless the order has no family or the product is flagged for
    // several. For an order of family 10, a product grouped under family 20 passes with
    // pertence_varias_familias = 1 and fails with 0 or null.
    const QString finished =
        yield ? QStringLiteral(" join valto_ven.linha l on l.sequencial_linha = p.sequencial_linha"
                               " where m.tipo_material = 'P' and l.origem in ('P', 'M', 'E', 'I')")
              : QStringLiteral(" where m.tipo_material = 'P' and exists (select 1 from valto_pcp.grupo_materia_prima gm"
                               "   join valto_pcp.grupo g on g.id_grupo = gm.id_grupo"
                               "   join valto_pcp.familia f on f.id_familia = g.id_familia"
                               "  where gm.sequencial_produto = p.sequencial_produto"
                               "    and (:CODIGO_FAMILIA::text is null or coalesce(p.pertence_varias_familias, 0) = 1"
                               "         or f.codigo_familia = :CODIGO_FAMILIA::text))");
    // The first half takes the product as a raw material of the order's family, the second as a
    // finished product. A plain union removes equal rows, so a product that qualifies both ways
    // comes back once. The text in finished must end inside an open where clause, because the
    // product code condition is appended to it with "and".
    return columns
           + QStringLiteral(" join valto_pcp.familia_materia_prima fm on fm.codigo_material = m.codigo_material"
                            " join valto_pcp.familia f on f.id_familia = fm.id_familia"
                            " where f.codigo_familia = :CODIGO_FAMILIA::text and p.codigo_produto = :CODIGO_PRODUTO::text"
                            " union ")
           + columns + finished + QStringLiteral(" and p.codigo_produto = :CODIGO_PRODUTO::text");
}

} // namespace

// Opens the global search on the given statement. Callers read a null result as nothing chosen and
// return before writing to the line.
QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::lookup(const QString& sql, const QVariantMap& parameters,
                                                           int resultColumn)
{
    return framework::F_PesquisaGlobal5().Open(sql, resultColumn, 2, 1, framework::pgWordSearch, QString(), parameters);
}

// ---- origin and its valuation

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit2Exit()
{
    originRule();
}

// Applies what the origin implies: its description, its valuation method and which of the date and
// receiving fields are open. Fields of the line are written only outside Browse, but the controls
// are set in any state, so the rule also works on a line that is just being shown.
void TF_ProgramacaoOrdemProducaoDetalheMateria::originRule()
{
    const QVariant origin = line("ID_PROCEDENCIA");
    // The slaughter date may be dropped only on a new line with no slaughter lot linked. A line
    // already stored, or one tied to a lot, keeps its date when the origin changes.
    const bool newWithoutLot = inserting() && line("ID_LOTE_ABATE").isNull();
    if (blank(origin)) {
        if (lines_.state() != db::DatasetState::Browse) {
            // A blank origin that is not yet null is turned into null here, and the test avoids a
            // write when there is nothing to change.
            if (!line("ID_PROCEDENCIA").isNull())
                setLine("ID_PROCEDENCIA", QVariant());
            if (newWithoutLot && !line("DATA_ABATE").isNull())
                setLine("DATA_ABATE", QVariant());
            setLine("DESCRICAO_PROCEDENCIA", QVariant());
        }
        // The valuation belongs to the origin just removed, so its dataset is closed and its text
        // cleared, or the screen would go on showing the previous method.
        Q_DescricaoValorizacaoCusto->close();
        txtValorizacaoCusto->clear();
        AdrockDBDateTimeEdit4->setEnabled(false);
        return;
    }
    if (lines_.state() != db::DatasetState::Browse)
        setLine("DESCRICAO_PROCEDENCIA",
                db::scratchValue(session(),
                                 QStringLiteral("select /*PRG #7179*/ descricao from valto_pcp.procedencia"
                                                " where id_procedencia = :ID::bigint"),
                                 {{QStringLiteral("ID"), origin}}));
    // The dataset must be reopened for the new origin before valuation() is asked, since the
    // method returned decides which fields open below.
    db::reopen(*Q_DescricaoValorizacaoCusto, {{QStringLiteral("ID_PROCEDENCIA"), origin}});
    const QString method = valuation();
    txtValorizacaoCusto->setText(method);
    // The method is compared by its text, so the constants must match the returned description
    // exactly. Purchase invoice and weighted average cost open both the date and the receiving
    // order. A method outside the two groups tested here leaves the controls as they were.
    if (method == QString::fromUtf8(NotaFiscalCompra) || method == QString::fromUtf8(CustoMedioPonderado)) {
        AdrockDBDateTimeEdit4->setEnabled(true);
        enableField(DBEdit6, b_pesquisarecepcao, true);
        AdrockDBDateTimeEdit4->setFocus(Qt::OtherFocusReason);
    } else if (method == QString::fromUtf8(AbateDiaSelecionado) || method == QString::fromUtf8(AbateDiaAnterior)
               || method == QString::fromUtf8(ValorizacaoManual)) {
        AdrockDBDateTimeEdit4->setEnabled(true);
        if (lines_.state() != db::DatasetState::Browse) {
            // The supplier name comes from the receiving order, so it is cleared only when the
            // line has no such order.
            if (blank(line("ID_RECEPCAO_PRODUTO")))
                setLine("NOME_FORNECEDOR", QVariant());
            if (newWithoutLot && !line("DATA_ABATE").isNull())
                setLine("DATA_ABATE", QVariant());
        }
        // These methods do not need a receiving order, so the field is closed, except when the
        // order itself makes one obligatory.
        if (DBEdit6->isEnabled() && host_.order("OBRIGA_ORDEM_RECEBIMENTO_OP").toInt() == 0)
            enableField(DBEdit6, b_pesquisarecepcao, false);
        AdrockDBDateTimeEdit4->setFocus(Qt::OtherFocusReason);
    }
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_procedenciaClick()
{
    // The handler tests the button itself, so a call that did not come from a click on an enabled
    // button changes nothing.
    if (!b_procedencia->isEnabled())
        return;
    const QVariant chosen = lookup(QStringLiteral("select /*PRG #7179*/ p.id_procedencia \"Código\", p.descricao \"Descrição\""
                                                  "  from valto_pcp.procedencia p"));
    if (chosen.isNull())
        return;
    setLine("ID_PROCEDENCIA", chosen);
    // The exit rule is called directly so that a chosen origin gets the same description,
    // valuation and field states as a typed one. The other lookups in this file end in the same
    // way.
    DBEdit2Exit();
}

// ---- product

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProdutoExit()
{
    // An empty code is accepted here: the description goes, the unit fields stay as they are, and
    // nothing is thrown.
    if (blank(line("CODIGO_PRODUTO"))) {
        setLine("DESCRICAO_PRODUTO", QVariant());
        return;
    }
    const bool tendal = host_.lineFlag("TIPO_PROCESSO").toString() == QLatin1String("T");
    const bool yield = module::ValorConfiguracao(QStringLiteral("utiliza_rendimento")).toInt() == 1;
    const db::Result found = db::scratchQuery(
        session(), productStatement(tendal, yield),
        {{QStringLiteral("CODIGO_PRODUTO"), line("CODIGO_PRODUTO").toString().trimmed()},
         {QStringLiteral("CODIGO_FAMILIA"), host_.order("CODIGO_FAMILIA")}});
    // The refused code and what depends on it are cleared before the throw, otherwise they would
    // remain in the line. EAbort then stops whatever the caller would have done next, with the
    // focus already back on the field.
    if (found.rowCount() == 0) {
        module::messages().error(text(tendal ? ProdutoInvalido : ProdutoForaFamilia), text(AtencaoTitle));
        for (const char* cleared : {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "CODIGO_UNIDADE_MEDIDA", "DESCRICAO_UNIDADE_MEDIDA"})
            setLine(cleared, QVariant());
        edtProduto->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    setLine("DESCRICAO_PRODUTO", found.value(0, 1));
    const db::Field& product = lines_.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // The product's own unit replaces the line's only on a new line or when the product has
    // changed. If a stored line holds product 100 with a unit other than the product's default,
    // passing through the field with 100 still in it keeps the stored unit; typing 200 brings in
    // the unit of 200.
    if (inserting() || product.value() != product.oldValue()
        || line("CODIGO_PRODUTO") != lines_.fieldByName(QStringLiteral("CODIGO_PRODUTO")).oldValue()) {
        setLine("CODIGO_UNIDADE_MEDIDA", found.value(0, 2));
        setLine("DESCRICAO_UNIDADE_MEDIDA", found.value(0, 3));
    }
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProdutoClick()
{
    const bool tendal = host_.lineFlag("TIPO_PROCESSO").toString() == QLatin1String("T");
    // Outside tendal the list holds only products whose material is registered for a family. A
    // finished product that edtProdutoExit accepts just through the second half of its query is
    // not offered here and has to be typed.
    const QString sql =
        tendal ? QStringLiteral("select /*PRG# 7174*/ p.codigo_produto \"Código\", p.descricao \"Descrição\""
                                "  from valto_ven.produto p where p.codigo_material is not null order by p.codigo_produto")
               : QStringLiteral("select /*PRG# 7174*/ p.codigo_produto \"Código\", p.descricao \"Descrição\""
                                "  from valto_ven.produto p join valto_pcp.familia_materia_prima fm"
                                "    on fm.codigo_material = p.codigo_material"
                                "  join valto_pcp.familia f on f.id_familia = fm.id_familia"
                                " where :CODIGO_FAMILIA::text is null or f.codigo_familia = :CODIGO_FAMILIA::text"
                                " order by 1");
    const QVariant chosen = lookup(sql, {{QStringLiteral("CODIGO_FAMILIA"), host_.order("CODIGO_FAMILIA")}});
    if (chosen.isNull())
        return;
    setLine("CODIGO_PRODUTO", chosen);
    edtProdutoExit();
}

// ---- production lot

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLoteExit()
{
    // Zero counts as no lot, the same as an empty number. The description and the lot id are
    // cleared so that the line does not keep pointing to the lot it had before.
    const QVariant number = line("NUMERO_LOTE_PRODUCAO");
    if (blank(number) || number.toString().trimmed() == QLatin1String("0")) {
        setLine("DESCRICAO_LOTE", QVariant());
        setLine("ID_PARAMETRO_LOTE", QVariant());
        return;
    }
    // Always the order's company: a lot number means nothing across companies.
    const db::Result lot = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ l.id_parametro_lote, l.descricao from valto_pcp.parametro_lote l"
                       " where l.codigo_empresa = :CODIGO_EMPRESA::bigint and l.numero_lote = :NUMERO_LOTE::text"
                       "   and l.operacao = :OPERACAO::text and coalesce(l.sobra_producao, 0) = :SOBRA::integer"
                       " order by l.id_parametro_lote limit 1"),
        {{QStringLiteral("CODIGO_EMPRESA"), host_.order("CODIGO_EMPRESA")},
         {QStringLiteral("NUMERO_LOTE"), number.toString().trimmed()},
         {QStringLiteral("OPERACAO"), lotOperation()},
         {QStringLiteral("SOBRA"), vSobra ? 1 : 0}});
    // A lot matches only with the same company, operation and leftover flag, a null flag counting
    // as 0. If several lots share the number, the lowest id_parametro_lote was taken. With none,
    // the three lot fields are cleared before EAbort, so the refused number does not stay in the
    // line.
    if (lot.rowCount() == 0) {
        module::messages().warning(text(LoteNaoCadastrado), text(AtencaoTitle));
        for (const char* cleared : {"DESCRICAO_LOTE", "ID_PARAMETRO_LOTE", "NUMERO_LOTE_PRODUCAO"})
            setLine(cleared, QVariant());
        edtLote->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    setLine("DESCRICAO_LOTE", lot.value(0, 1));
    setLine("ID_PARAMETRO_LOTE", lot.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteClick()
{
    if (!b_lote->isEnabled())
        return;
    const QVariant chosen = lookup(
        QStringLiteral("select /*PRG# 7174*/ l.numero_lote \"Número do Lote\", l.descricao \"Descrição\","
                       "       l.origem \"Origem\", l.operacao \"Operação\""
                       "  from valto_pcp.parametro_lote l"
                       " where l.codigo_empresa = :CODIGO_EMPRESA::bigint and l.operacao = :OPERACAO::text"
                       "   and (:SOBRA::integer = 0 or coalesce(l.sobra_producao, 0) = 1)"
                       " order by 1"),
        {{QStringLiteral("CODIGO_EMPRESA"), host_.order("CODIGO_EMPRESA")},
         {QStringLiteral("OPERACAO"), lotOperation()},
         {QStringLiteral("SOBRA"), vSobra ? 1 : 0}});
    if (chosen.isNull())
        return;
    // Only the lot number is stored here; edtLoteExit finds the matching id_parametro_lote and
    // description, and may still refuse the number.
    setLine("NUMERO_LOTE_PRODUCAO", chosen);
    edtLoteExit();
}

// ---- receiving order, certificate and traced item

void TF_ProgramacaoOrdemProducaoDetalheMateria::HabilitaRecepcaoCertificado(bool flag)
{
    // Both company parameters must be 1 for receiving orders and certificates to be tied to
    // production orders; either one alone has no effect.
    const bool linked = host_.companyParameter("RELACIONA_RECEPCAO_COM_OP").toInt() == 1
                        && host_.companyParameter("CERTIFICADO_RECEPCAO_ETIQUETA").toInt() == 1;
    enableField(DBEdit6, b_pesquisarecepcao, linked || host_.order("OBRIGA_ORDEM_RECEBIMENTO_OP").toInt() == 1);
    // The flag says that the certificate was taken from the receiving order, in which case it may
    // not be typed over. With both parameters at 1, false opens the certificate field and true
    // closes it; without them it stays closed either way.
    enableField(edtNumeroCertificado, nullptr, !flag && linked);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::showTracedGroup(bool traced)
{
    gbProdutoRastreado->setVisible(traced);
    enableField(edtRastreamento, btnRastreamento, traced);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit6Exit()
{
    receivingRule();
}

// Brings supplier, cattle owner, SIF, certificate and traced item into line with the receiving
// order. In Browse it only adjusts captions and controls, because each write made here goes
// through set, which then does nothing.
void TF_ProgramacaoOrdemProducaoDetalheMateria::receivingRule()
{
    const bool editing = lines_.state() != db::DatasetState::Browse;
    // Values equal to the current one are skipped, so applying the rule again to an unchanged
    // order writes nothing.
    const auto set = [&](const char* field, const QVariant& value) {
        if (editing && line(field) != value)
            setLine(field, value);
    };
    const QVariant reception = line("ID_RECEPCAO_PRODUTO");
    // Without a receiving order, what it supplied is removed and the captions return to their
    // defaults. The SIF may then be typed by hand, unless the line already has production.
    if (zeroOrNull(reception)) {
        for (const char* cleared : {"NOME_FORNECEDOR", "PECUARISTA_GRID", "NUMERO_CERTIFICADO"})
            set(cleared, QVariant());
        DBTextPecuarista->hide();
        if (!vProssuiProducao)
            enableField(edtSif, nullptr, true);
        lblNumeroCertificado->setText(text(NumeroCertificadoCaption));
        lblSif->setText(text(SifCaption));
        HabilitaRecepcaoCertificado(false);
        showTracedGroup(false);
        return;
    }
    // The result is read by position: 0 supplier, 1 cattle owner id, 2 id and name joined, 3 name,
    // 4 certificate type, 5 sanitary body, 6 SIF, 7 certificate, 8 traceability type, 9 whether
    // traced items exist. A supplier with a SIF number but no sanitary body gets 'SIF' as its
    // body. The left joins keep an order that lacks a supplier or cattle owner.
    const db::Result found = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG #7179*/ e.nome, pe.id_pecuarista,"
                       "       concat(pe.id_pecuarista, case when pe.id_pecuarista is not null then ' - ' end, pe.nome),"
                       "       pe.nome, r.tipo_certificado,"
                       "       case when e.sif is not null and e.orgao_sanitario is null then 'SIF' else e.orgao_sanitario end,"
                       "       e.sif, r.certificado_sanitario, r.tipo_rastreabilidade,"
                       "       exists (select 1 from valto_pcp.recepcao_item_rastreado i"
                       "                where i.id_recepcao_produto = r.id_recepcao_produto)"
                       "  from valto_ven.recepcao_produto r"
                       "  left join valto_ven.entidade e on e.id_entidade = r.id_entidade"
                       "  left join valto_pec.pecuarista pe on pe.id_pecuarista = r.id_pecuarista"
                       " where r.id_recepcao_produto = :ID_RECEPCAO_PRODUTO::bigint"
                       "   and r.codigo_empresa = :CODIGO_EMPRESA::bigint"),
        {{QStringLiteral("ID_RECEPCAO_PRODUTO"), reception}, {QStringLiteral("CODIGO_EMPRESA"), host_.order("CODIGO_EMPRESA")}});
    // An order of another company also ends here, because the query filters by the order's
    // company. The throw comes in Browse too, although nothing is cleared then.
    if (found.rowCount() == 0) {
        module::messages().warning(text(RecepcaoNaoCadastrada), text(AtencaoTitle));
        // A refused receiving order never stays in the line to be saved.
        for (const char* cleared : {"ID_RECEPCAO_PRODUTO", "NOME_FORNECEDOR", "PECUARISTA_GRID", "PECUARISTA"})
            set(cleared, QVariant());
        DBTextPecuarista->hide();
        DBEdit6->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    set("NOME_FORNECEDOR", found.value(0, 0));
    set("PECUARISTA", found.value(0, 2));
    set("PECUARISTA_GRID", found.value(0, 3));
    // A SIF already in the line is kept; the supplier's number only fills a gap.
    if (blank(line("SIF")))
        set("SIF", found.value(0, 6));
    const QString body = found.value(0, 5).toString();
    // Type 'P' alone is not enough: the receiving order must also have at least one traced item.
    const bool traced = found.value(0, 8).toString() == QLatin1String("P") && found.value(0, 9).toBool();
    // The SIF is open for typing only when the supplier has no sanitary body, the order is not
    // traced and the line has no production. A supplier with a body, for instance 'SIF', gives the
    // label that name and closes the field.
    if (body.isEmpty() && !traced) {
        lblSif->setText(text(SifCaption));
        if (!vProssuiProducao)
            enableField(edtSif, nullptr, true);
    } else {
        lblSif->setText(body.isEmpty() ? text(SifCaption) : body);
        enableField(edtSif, nullptr, false);
    }
    const QString certificateType = found.value(0, 4).toString();
    // A certificate is copied from the order only if it has a type and the order is not of type
    // 'P'. For type 'P' it comes from the traced item, in edtRastreamentoExit.
    if (!certificateType.isEmpty() && found.value(0, 8).toString() != QLatin1String("P")) {
        lblNumeroCertificado->setText(certificateType);
        set("NUMERO_CERTIFICADO", found.value(0, 7));
        HabilitaRecepcaoCertificado(true);
    } else {
        lblNumeroCertificado->setText(text(NumeroCertificadoCaption));
        HabilitaRecepcaoCertificado(false);
    }
    DBTextPecuarista->setVisible(!found.value(0, 1).isNull());
    showTracedGroup(traced);
    if (traced) {
        // This must follow HabilitaRecepcaoCertificado, which may just have opened the certificate
        // field. For a traced order both values come from the item, so both fields are closed.
        enableField(edtSif, nullptr, false);
        enableField(edtNumeroCertificado, nullptr, false);
    } else {
        set("ID_RECEPCAO_ITEM_RASTREADO", QVariant());
    }
    // This comes last because it reads the traced item id, which has just been cleared for an
    // untraced order, and because the item's SIF and certificate must replace those set above. It
    // can throw EAbort when the line has an item but no product.
    edtRastreamentoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_pesquisarecepcaoClick()
{
    if (!DBEdit6->isEnabled())
        return;
    const QVariant chosen = lookup(
        QStringLiteral("select /*PRG #7179*/ r.id_recepcao_produto \"Recepção Produto\", e.nome \"Fornecedor\","
                       "       e.nome_fantasia \"Razão Social\", r.data_recepcao \"Data Recepção\","
                       "       ne.numero_nota \"Nota Entrada\", pe.id_pecuarista \"Código Pecuarista\","
                       "       pe.nome \"Pecuarista\","
                       "       concat(case when e.sif is not null and e.orgao_sanitario is null then 'SIF'"
                       "                   else e.orgao_sanitario end, ' - ', e.sif) \"Orgão Sanitário\","
                       "       case when r.tipo_certificado is not null"
                       "            then concat(r.tipo_certificado, ' - ', r.certificado_sanitario)"
                       "            else r.certificado_sanitario end \"Certificado\""
                       "  from valto_ven.recepcao_produto r"
                       "  left join valto_ven.entidade e on e.id_entidade = r.id_entidade"
                       "  left join valto_pec.pecuarista pe on pe.id_pecuarista = r.id_pecuarista"
                       "  left join valto_mat.nota_entrada ne on ne.sequencial_nota_entrada = r.sequencial_nota_entrada"
                       " where r.codigo_empresa = :CODIGO_EMPRESA::bigint"
                       " order by r.id_recepcao_produto desc"),
        {{QStringLiteral("CODIGO_EMPRESA"), host_.order("CODIGO_EMPRESA")}});
    if (chosen.isNull())
        return;
    setLine("ID_RECEPCAO_PRODUTO", chosen);
    DBEdit6Exit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtRastreamentoExit()
{
    const bool editing = lines_.state() != db::DatasetState::Browse;
    const QVariant traced = line("ID_RECEPCAO_ITEM_RASTREADO");
    const char* tracedFields[] = {"CODIGO_PRODUTO_RASTREADO", "DESCRICAO_PRODUTO_RASTREADO", "LOTE_RASTREADO",
                                  "DATA_PRODUCAO_RASTREADO", "DATA_VALIDADE_RASTREADO"};
    // Removes the copied item data, including the certificate number, but not the SIF. In Browse
    // it does nothing.
    const auto clear = [&] {
        if (!editing)
            return;
        for (const char* field : tracedFields)
            setLine(field, QVariant());
        for (const char* field : {"SIF_RASTREADO", "NUMERO_CERTIFICADO"})
            if (!line(field).isNull())
                setLine(field, QVariant());
    };
    // Null and zero differ here. Zero clears the item data, while null returns without touching
    // the line. If null cleared as well, the certificate that receivingRule has just copied from
    // an untraced order would be lost.
    if (zeroOrNull(traced)) {
        if (!traced.isNull())
            clear();
        return;
    }
    // The item is searched together with the product code, so without a product no item could
    // match.
    if (blank(line("CODIGO_PRODUTO"))) {
        module::messages().warning(text(InformeProdutoExit), text(AtencaoTitle));
        throw EAbort();
    }
    const db::Result found = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ i.sif, coalesce(i.documento, r.certificado_sanitario), p.codigo_produto,"
                       "       p.descricao, i.lote, i.data_producao, i.data_validade"
                       "  from valto_pcp.recepcao_item_rastreado i"
                       "  join valto_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto"
                       "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"
                       " where i.id_recepcao_item_rastreado = :ID::bigint and p.codigo_produto = :CODIGO_PRODUTO::text"),
        {{QStringLiteral("ID"), traced}, {QStringLiteral("CODIGO_PRODUTO"), line("CODIGO_PRODUTO")}});
    // Unlike a refused product, lot or receiving order, this only reports the error: there is no
    // EAbort and the focus is not moved.
    if (found.rowCount() == 0) {
        clear();
        module::messages().error(text(RastreamentoNaoEncontrado), text(AtencaoTitle));
        return;
    }
    if (!editing)
        return;
    // Here the SIF is overwritten even when filled, because the traced item takes precedence over
    // the supplier's number.
    setLine("SIF", found.value(0, 0));
    setLine("NUMERO_CERTIFICADO", found.value(0, 1));
    // Result columns 2 to 6 go into tracedFields in order: index 0 takes column 2, the product
    // code, and index 4 takes column 6, the expiry date. The array and the select must be changed
    // together.
    for (int column = 0; column < 5; ++column)
        setLine(tracedFields[column], found.value(0, column + 2));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnRastreamentoClick()
{
    if (!btnRastreamento->isEnabled())
        return;
    if (blank(line("CODIGO_PRODUTO"))) {
        module::messages().warning(text(InformeProdutoLookup), text(AtencaoTitle));
        throw EAbort();
    }
    // The balance is computed twice, as formatted text to show and as a number to filter on. The
    // outer select is needed because a where clause cannot use an alias of its own select list.
    // Items flagged to be ignored, or with no balance left, are not offered.
    const QVariant chosen = lookup(
        QStringLiteral("select * from (select /*PRG# 7174*/ i.id_recepcao_item_rastreado \"ID Rastreamento\","
                       "       p.codigo_produto \"Produto\", substr(p.descricao, 1, 40) \"Descrição\", i.sif \"SIF\","
                       "       i.tipo \"Tipo Doc\", i.documento \"Documento\", i.data_producao \"Data Produção\","
                       "       i.data_validade \"Data Validade\", i.lote \"Lote\","
                       "       to_char(pkg_tabela_pcp.saldo_item_rastreado(i.id_recepcao_item_rastreado),"
                       "               'FM999999999999.00') \"Saldo\","
                       "       pkg_tabela_pcp.saldo_item_rastreado(i.id_recepcao_item_rastreado) saldo_numero"
                       "  from valto_pcp.recepcao_item_rastreado i"
                       "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"
                       " where i.id_recepcao_produto = :ID_RECEPCAO_PRODUTO::bigint and p.codigo_produto = :CODIGO_PRODUTO::text"
                       "   and coalesce(i.ignorar_recepcao, 0) = 0) rastreados"
                       " where saldo_numero > 0"),
        {{QStringLiteral("ID_RECEPCAO_PRODUTO"), line("ID_RECEPCAO_PRODUTO")},
         {QStringLiteral("CODIGO_PRODUTO"), line("CODIGO_PRODUTO")}});
    if (chosen.isNull())
        return;
    setLine("ID_RECEPCAO_ITEM_RASTREADO", chosen);
    edtRastreamentoExit();
}

// ---- the single slaughter lot and its slaughter line

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLoteAbateExit()
{
    // Both warnings only inform and the method goes on. With a null date or slaughter line the
    // comparisons in the query match nothing, so the lot simply ends up without a description.
    if (zeroOrNull(line("DATA_ABATE")))
        module::messages().warning(text(InformeDataAbate), text(AtencaoTitle));
    if (zeroOrNull(line("ID_LINHA_PRODUCAO_ABATE")))
        module::messages().warning(text(InformeLinhaAbate), text(AtencaoTitle));
    // This stays null for a blank lot number, so the write at the end also clears the old
    // description. The text put in through arg is an SQL expression for the description column;
    // the line's own values are bound. If lots share date, number and slaughter line, the highest
    // id_lote_abate wins.
    QVariant described;
    if (!blank(line("NUMERO_LOTE")))
        described = db::scratchValue(
            session(),
            QStringLiteral("select /*PRG# 7174*/ %1"
                           "  from valto_pec.lote_abate la"
                           "  join valto_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"
                           " where la.data = :DATA_ABATE::timestamp and la.numero_lote::text = :NUMERO_LOTE::text"
                           "   and oc.id_linha_producao = :ID_LINHA::bigint"
                           " order by la.data desc, la.id_lote_abate desc limit 1")
                .arg(slaughterLotDescription(QStringLiteral("la.id_lote_abate"))),
            {{QStringLiteral("DATA_ABATE"), line("DATA_ABATE")},
             {QStringLiteral("NUMERO_LOTE"), line("NUMERO_LOTE").toString().trimmed()},
             {QStringLiteral("ID_LINHA"), line("ID_LINHA_PRODUCAO_ABATE")}});
    setLine("DESCRICAO_LOTE_ABATE", described);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteAbateClick()
{
    // Both conditions are worked out first so that the user gets both warnings at once. Unlike the
    // exit rule, the lookup then stops, since its list is filtered by date and slaughter line.
    const bool dated = !zeroOrNull(line("DATA_ABATE"));
    const bool lined = !zeroOrNull(line("ID_LINHA_PRODUCAO_ABATE"));
    if (!dated)
        module::messages().warning(text(InformeDataAbate), text(AtencaoTitle));
    if (!lined)
        module::messages().warning(text(InformeLinhaAbate), text(AtencaoTitle));
    if (!dated || !lined)
        return;
    const QVariant chosen = lookup(
        QStringLiteral("select /*PRG# 7174*/ la.numero_lote \"Nr Lote\","
                       "       concat(lpad(pe.id_pecuarista::text, 10, '0'), '-', pe.nome) \"Fornecedor\","
                       "       case when d.id_destino_abate is not null then concat(d.sigla, '-', d.descricao) end \"Procedência\""
                       "  from valto_pec.lote_abate la"
                       "  join valto_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"
                       "  left join valto_pec.pecuarista pe on pe.id_pecuarista = oc.id_pecuarista"
                       "  left join valto_pec.destino_abate d on d.id_destino_abate = la.id_destino_abate"
                       " where la.data = :DATA_ABATE::timestamp and oc.id_linha_producao = :ID_LINHA::bigint"
                       " order by la.data desc, la.numero_lote desc"),
        {{QStringLiteral("DATA_ABATE"), line("DATA_ABATE")}, {QStringLiteral("ID_LINHA"), line("ID_LINHA_PRODUCAO_ABATE")}});
    if (chosen.isNull())
        return;
    setLine("NUMERO_LOTE", chosen);
    DBEditLoteAbateExit();
}

namespace {

// Shared by the lookup that fills the line and the one that fills the separate slaughter line
// field. Its tipo_processo = 'M' filter must stay the same as in slaughterLineDescription, or a
// listed line could go without a description.
const QString slaughterLineStatement = QStringLiteral(
    "select /*PRG# 7174*/ l.id_linha_producao \"Código\", l.descricao \"Descrição\" from valto_pcp.linha_producao l"
    " where l.tipo_processo = 'M' order by l.id_linha_producao");

QVariant slaughterLineDescription(const QVariant& id)
{
    return db::scratchValue(session(),
                            QStringLiteral("select /*PRG# 7174*/ descricao from valto_pcp.linha_producao"
                                           " where id_linha_producao = :ID::bigint and tipo_processo = 'M'"),
                            {{QStringLiteral("ID"), id}});
}

} // namespace

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLinhaProducaoAbateExit()
{
    const QVariant id = line("ID_LINHA_PRODUCAO_ABATE");
    if (blank(id)) {
        setLine("DESCRICAO_LINHA_PRODUCAO_ABATE", QVariant());
        return;
    }
    const QVariant described = slaughterLineDescription(id);
    if (!described.isNull())
        setLine("DESCRICAO_LINHA_PRODUCAO_ABATE", described);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_linhaProducaoAbateClick()
{
    const QVariant chosen = lookup(slaughterLineStatement);
    if (chosen.isNull())
        return;
    setLine("ID_LINHA_PRODUCAO_ABATE", chosen);
    DBEditLinhaProducaoAbateExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLinhaAbateExit()
{
    // This field is read from the control and not from the line. toLongLong gives 0 for empty or
    // non-numeric text, so "" and "12a" both clear the description without a query.
    const qint64 id = edtLinhaAbate->text().trimmed().toLongLong();
    txtLinhaAbate->setText(id == 0 ? QString() : slaughterLineDescription(id).toString());
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnLinhaAbateClick()
{
    const QVariant chosen = lookup(slaughterLineStatement);
    if (chosen.isNull())
        return;
    edtLinhaAbate->setText(chosen.toString());
    edtLinhaAbateExit();
}

// ---- exceptions and the process step

void TF_ProgramacaoOrdemProducaoDetalheMateria::cbxSobraClick()
{
    // An order of origin 'T' is left alone, as is a line in Browse: neither the flag nor the check
    // box changes.
    if (lines_.state() == db::DatasetState::Browse || host_.order("ORIGEM").toString() == QLatin1String("T"))
        return;
    // A leftover line must skip the weighing check, so the flag is set to 1 and its box locked.
    // Unticking leftover unlocks the box but leaves the flag at 1 until the user changes it.
    const bool leftover = line("SOBRA").toInt() == 1;
    if (leftover && line("IGNORA_PESAGEM_CONFERENCIA").toInt() != 1)
        setLine("IGNORA_PESAGEM_CONFERENCIA", 1);
    cbxIgnorar->setEnabled(!leftover);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProcessoExit()
{
    if (blank(line("ID_PROCESSO"))) {
        setLine("DESCRICAO_PROCESSO", QVariant());
        return;
    }
    // The step must belong to the order's production line, not merely exist. If it does not, the
    // user is warned and the null description is written, but the typed id stays and nothing is
    // thrown.
    const QVariant described = db::scratchValue(
        session(),
        QStringLiteral("select /*PRG# 7174*/ p.descricao from valto_pcp.processo p"
                       "  join valto_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo"
                       " where lp.id_linha_producao = :ID_LINHA::bigint and p.id_processo = :ID_PROCESSO::bigint"),
        {{QStringLiteral("ID_LINHA"), host_.order("ID_LINHA_PRODUCAO")}, {QStringLiteral("ID_PROCESSO"), line("ID_PROCESSO")}});
    if (described.isNull())
        module::messages().warning(text(ProcessoNaoLocalizado), text(AtencaoTitle));
    setLine("DESCRICAO_PROCESSO", described);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProcessoClick()
{
    if (!btnProcesso->isEnabled())
        return;
    // The focus moves before the search opens, so it is requested for the step field even when
    // nothing is chosen.
    edtProcesso->setFocus(Qt::OtherFocusReason);
    const QVariant chosen = lookup(
        QStringLiteral("select /*PRG# 7174*/ p.id_processo \"Código\", p.descricao \"Descrição\", lp.agrupar \"Grupo\""
                       "  from valto_pcp.processo p"
                       "  join valto_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo"
                       " where lp.id_linha_producao = :ID_LINHA::bigint order by lp.sequencia"),
        {{QStringLiteral("ID_LINHA"), host_.order("ID_LINHA_PRODUCAO")}});
    if (chosen.isNull())
        return;
    setLine("ID_PROCESSO", chosen);
    edtProcessoExit();
}

} // namespace pcp::editors
