// The item editor's product, sales-order, lot and counter-mark rules, the
// locks the product registry imposes, and the lookups of those fields.

#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "item_editor_host.h"
#include "item_editor_statements.h"
#include "item_editor_texts.h"

#include "framework/DBCheckBox.h"
#include "framework/DBComboBox.h"
#include "framework/DBEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/result.h"
#include "db/scratch_query.h"

#include <QLabel>
#include <QToolButton>

namespace pcp::editors {
namespace {

using namespace item_editor_texts;

db::Session& session()
{
    return module::DataModule_Library().Database1();
}

// Meant for numeric ids, where null and 0 both stand for no reference. Text that is not a number
// converts to 0 and would read as not filled, so product codes are tested as text instead.
bool filled(const QVariant& value)
{
    return !value.isNull() && value.toLongLong() != 0;
}

} // namespace

// Opens the global search window and returns the chosen row's resultColumn. Callers take a null
// result as nothing chosen and leave the item untouched.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::lookup(const QString& sql, const QVariantMap& parameters, int resultColumn)
{
    return framework::F_PesquisaGlobal5().Open(sql, resultColumn, 2, 1, framework::pgWordSearch, QString(), parameters);
}

// ---- product

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit4Enter()
{
    // Trimmed in the same way as in productChanged(), so that padding alone does not look like a
    // new product.
    vOldProduto = item("CODIGO_PRODUTO").toString().trimmed();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit4Exit()
{
    // Everything below reads Q_Produto, so it must first hold the row for the code now in the
    // item.
    reopenProduct();
    // A refusal here throws EAbort, which skips all the copying and locking below.
    if (!DBEdit4->text().trimmed().isEmpty())
        ValidaProdutoFamiliaRendimento();
    if (!Q_Produto->isEmpty())
        productExitSteps();
    if (!item("CODIGO_PRODUTO").toString().trimmed().isEmpty()) {
        BloqueiaCamposCadastroProduto();
        // A priority already set is kept as long as the product stays the same. It is generated
        // when missing or 0, or when the code differs from the one held on entry, and only once
        // the product has a sequence number.
        if (filled(item("SEQUENCIAL_PRODUTO")) && (!filled(item("PRIORIDADE_PRODUCAO")) || productChanged()))
            setItem("PRIORIDADE_PRODUCAO",
                    host_.geraPrioridadeProducao(item("SEQUENCIAL_PRODUTO").toLongLong(),
                                                 item("ID_ITEM_TABELA_PCP").toLongLong(), item("ID_TABELA_PCP").toLongLong()));
    }
    // B_GravaClick reads PRODUTO_EXPORTACAO from this dataset, so it has to follow the product
    // code.
    Q_Valida_Produto->close();
    Q_Valida_Produto->setParam(QStringLiteral("CODIGO_PRODUTO"), item("CODIGO_PRODUTO"));
    Q_Valida_Produto->open();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::productExitSteps()
{
    // The line's origin is checked before the first write, so a product whose line has none is
    // refused without any of its values reaching the item.
    const QVariant origin = db::scratchValue(session(), item_sql::productLineOrigin(),
                                             {{QStringLiteral("SEQUENCIAL_LINHA"), product("SEQUENCIAL_LINHA")}});
    if (origin.toString().isEmpty()) {
        module::messages().error(text(SemOrigemLinha) + product("CODIGO_LINHA").toString(), text(AtencaoTitle));
        throw EAbort();
    }
    // The answer is taken once so that all the branches below agree on it.
    const bool changed = productChanged();
    setItem("NOME_PRODUTO", product("DESCRICAO"));
    setItem("SEQUENCIAL_PRODUTO", product("SEQUENCIAL_PRODUTO"));
    setItem("RENDIMENTO_PRODUTO", product("RENDIMENTO_PADRAO"));
    setItem("CALCULA_VALIDADE_SOBRE", product("CALCULA_VALIDADE_SOBRE"));
    // When the product is stored automatically the item takes the value 1 and the checkbox is
    // disabled; otherwise it takes 0 and the user may tick it.
    const int storeItself = product("ENDERECAR_AUTOMATICAMENTE").toInt();
    DBCheckEnderecar->setEnabled(storeItself == 0);
    setItem("ENDERECAR_AUTOMATICAMENTE", storeItself);
    // The three address fields are copied or cleared as a group, so the id, code and description
    // of a former product cannot linger beside the new one. The chamber fields below work the same
    // way.
    const bool address = filled(product("ID_ENDERECO_ALMOXARIFADO"));
    for (const char* field : {"ID_ENDERECO_ALMOXARIFADO", "DESCRICAO_ENDERECO", "CODIGO_ENDERECO"})
        setItem(field, address ? product(field) : QVariant());
    const bool chamber = !product("CODIGO_CAMARA").toString().isEmpty();
    for (const char* field : {"CODIGO_CAMARA", "DESCRICAO_CAMARA"})
        setItem(field, chamber ? product(field) : QVariant());
    // A new item keeps a label registration it already has, while an item being edited takes the
    // product's registration each time.
    if (item("REGISTRO_ROTULO").toString().isEmpty() || items_.state() == db::DatasetState::Edit)
        setItem("REGISTRO_ROTULO", product("REGISTRO_ROTULO"));
    Q_Idioma->close();
    Q_Idioma->setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), product("SEQUENCIAL_PRODUTO"));
    Q_Idioma->open();
    // These defaults belong to new items only; an existing item keeps the limits, piece counts and
    // validity days stored with it.
    if (inserting()) {
        const double variation = Q_Parametros->isEmpty()
                                     ? 0
                                     : Q_Parametros->fieldByName(QStringLiteral("PERCENTUAL_VARIACAO_PESO")).value().toDouble();
        const double gross = product("PESO_BRUTO").toDouble();
        setItem("PERCENTUAL_VARIACAO_EMBALAGEM", variation);
        // A limit set on the product wins, each side on its own. Otherwise it is derived from the
        // gross weight: with 20 gross and a variation of 5 the minimum is 20 - 20 * 5 / 100 = 19
        // and the maximum is 21. Without parameters the variation is 0 and both limits equal the
        // gross weight.
        setItem("LIMITE_MINIMO_PESO", product("LIMITE_PESO_MINIMO").isNull() ? QVariant(gross - gross * variation / 100)
                                                                              : product("LIMITE_PESO_MINIMO"));
        setItem("LIMITE_MAXIMO_PESO", product("LIMITE_PESO_MAXIMO").isNull() ? QVariant(gross + gross * variation / 100)
                                                                              : product("LIMITE_PESO_MAXIMO"));
        // When the line does not ask for piece counts, or no line is loaded, both bounds are fixed
        // at 1.
        const bool pieces = !Q_Linha->isEmpty() && Q_Linha->fieldByName(QStringLiteral("INFORMAR_QTDE_PECAS")).value().toInt() != 0;
        setItem("QTD_MINIMA_PECAS", pieces ? product("QUANTIDADE_MINIMA_PECAS") : QVariant(1));
        setItem("QTD_MAXIMA_PECAS", pieces ? product("QUANTIDADE_MAXIMA_PECAS") : QVariant(1));
        setItem("FATOR_RASTREABILIDADE_DESOSSA", product("FATOR_RASTREABILIDADE_DESOSSA"));
        QVariant language = product("ID_IDIOMA_ETIQUETA");
        if (language.isNull() && !Q_Idioma->isEmpty()) {
            Q_Idioma->first();
            language = Q_Idioma->fieldByName(QStringLiteral("ID_IDIOMA")).value();
        }
        setItem("ID_IDIOMA", language);
        DBEdit2Exit();
        if (!product("FORMATO_PADRAO_DATA").isNull())
            setItem("FORMATO_DATA_ETIQUETA", product("FORMATO_PADRAO_DATA"));
        setItem("DIAS_VALIDADE", product("DIAS_VALIDADE"));
    }
    if (!itemEditing())
        return;
    if (changed) {
        // When exactly one sales order fits the new product it is filled in for the user.
        // DBEdit17Exit is called directly because writing the field does not by itself run the
        // sales-order rules.
        const qint64 only = OrdemVendaUnicaProduto(item("SEQUENCIAL_PRODUTO").toLongLong());
        if (only != 0) {
            setItem("ID_ORDEM_VENDA", only);
            DBEdit17Exit();
        }
    }
    // The layout is looked up again only if it is missing or the product changed, so a layout
    // already chosen survives a plain pass through the field.
    if (item("ID_LAYOUT_EXP").isNull() || changed) {
        if (host_.order("ID_ORDEM_VENDA").toLongLong() > 0) {
            Q_Layout_Exp_OV->close();
            Q_Layout_Exp_OV->setParam(QStringLiteral("ID_ORDEM_VENDA"), host_.order("ID_ORDEM_VENDA"));
            Q_Layout_Exp_OV->setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO"));
            Q_Layout_Exp_OV->open();
            if (!Q_Layout_Exp_OV->isEmpty()) {
                const QVariant layout = Q_Layout_Exp_OV->fieldByName(QStringLiteral("LAYOUT_TESTEIRA")).value();
                // A row has three outcomes: without a layout the label fields open for entry, an
                // inactive layout is refused, and an active one is copied and its fields are
                // closed. With no row nothing changes here.
                if (layout.isNull()) {
                    enableBoxLabels(true);
                } else if (Q_Layout_Exp_OV->fieldByName(QStringLiteral("ATIVO")).value().toInt() == 0) {
                    module::messages().error(text(LayoutInativo).arg(layout.toString()), text(AtencaoTitle));
                    DBEdit3->setFocus(Qt::OtherFocusReason);
                    throw EAbort();
                } else {
                    setItem("ID_LAYOUT_EXP", layout);
                    setItem("DESCRICAO_LAYOUT", Q_Layout_Exp_OV->fieldByName(QStringLiteral("DESCRICAO_LAYOUT")).value());
                    enableBoxLabels(false);
                }
            }
        } else if (!vAtivaCadProdutoSuprimento) {
            // Only an explicit ATIVO of 0 together with a layout id is refused; a null ATIVO lets
            // the product through.
            if (product("ATIVO").toInt() == 0 && !product("ATIVO").isNull() && filled(product("ID_LAYOUT_EXP"))) {
                module::messages().error(text(LayoutInativo).arg(product("ID_LAYOUT_EXP").toString()), text(AtencaoTitle));
                throw EAbort();
            }
            setItem("ID_LAYOUT_EXP", product("ID_LAYOUT_EXP"));
            setItem("DESCRICAO_LAYOUT", product("DESC_LAYOUT"));
            enableField(DBEdit3, b_layoutP, product("ID_LAYOUT_EXP").isNull());
        }
    }
    if (changed) {
        copyProductLabelDefaults();
        // The names do not match one to one: the item's TARA_PRIMARIA comes from the product's
        // TARA_EMBALAGEM, and TARA_SECUNDARIA from TARA_CAIXA.
        setItem("TARA_TERCIARIA", product("TARA_TERCIARIA"));
        setItem("TARA_PRIMARIA", product("TARA_EMBALAGEM"));
        setItem("TARA_SECUNDARIA", product("TARA_CAIXA"));
    }
    // This tests the rule copied from the product earlier in this method, so it already reflects
    // the new product.
    if (item("CALCULA_VALIDADE_SOBRE").toString() == QLatin1String("A"))
        AdrockDBDateTimeEdit4Exit();
    CarregaFichaTecnica();
}

// One table drives both copyProductLabelDefaults and BloqueiaLayoutsProduto, so a row added here
// is copied, validated and locked without further code. The exit actions capture this, so the list
// must not outlive the editor.
std::vector<TF_ProgramacaoOrdemProducaoDetalheItem::ProductLayout> TF_ProgramacaoOrdemProducaoDetalheItem::productLayouts()
{
    // Each row gives the item field, the matching product field, the edit, its button and the exit
    // action. The first two can differ: the item's ID_LAYOUT_EXP pairs with the product's
    // ID_LAYOUT_TEST_PADRAO.
    return {
        {"ID_LAYOUT_EXP", "ID_LAYOUT_TEST_PADRAO", DBEdit3, b_layoutP,
         [this] { layoutExit("ID_LAYOUT_EXP", "DESCRICAO_LAYOUT", true, LayoutInativo, DBEdit3); }},
        {"ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_TEST_SECUNDARIO", edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria,
         [this] {
             layoutExit("ID_LAYOUT_EXP_SECUNDARIO", "DESCRICAO_LAYOUT_SECUNDARIO", true, LayoutInativo,
                        edtLayoutEtiquetaSecundaria);
         }},
        {"ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_ETQ_INTERNA", edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna,
         [this] { internalLayoutExit("ID_LAYOUT_ETQ_INTERNA", "DESCRICAO_LAYOUT_INTERNA", edtLayoutEtiquetaInterna); }},
        {"ID_LAYOUT_ETQ_INTERNA_SEC", "ID_LAYOUT_ETQ_INTERNA_SEC", EdtLayoutEtiquetaInternaSecundaria,
         BtnEtiquetaInternaSecundaria,
         [this] {
             internalLayoutExit("ID_LAYOUT_ETQ_INTERNA_SEC", "DESC_LAYOUT_ETQ_INTERNA_SEC", EdtLayoutEtiquetaInternaSecundaria);
         }},
        {"ID_LAYOUT_ETIQUETA_PALLET", "ID_LAYOUT_ETQ_PALLET", edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet,
         [this] {
             layoutExit("ID_LAYOUT_ETIQUETA_PALLET", "DESC_LAYOUT_ETQ_PALLET", false, LayoutPalletInativo,
                        edtLayoutEtiquetaPallet);
         }},
    };
}

void TF_ProgramacaoOrdemProducaoDetalheItem::copyProductLabelDefaults()
{
    setItem("ID_IDIOMA", product("ID_IDIOMA_ETIQUETA"));
    DBEdit2Exit();
    // For each row the value is written first, then the exit action runs on it, and the field is
    // left open only if the product supplies nothing. An exception from an exit action leaves the
    // remaining rows as they were.
    for (const ProductLayout& layout : productLayouts()) {
        const QVariant value = product(layout.productField);
        setItem(layout.itemField, value);
        layout.exit();
        enableField(layout.edit, layout.button, value.isNull());
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::ValidaProdutoFamiliaRendimento()
{
    // The family and yield check applies only to orders whose ORIGEM is P; for others a typed code
    // passes straight through.
    if (host_.order("ORIGEM").toString() != QLatin1String("P"))
        return;
    // Clears the code and name before throwing, so a refused product does not remain in the item.
    // It never returns normally, which is why the calls to it need no return after them.
    const auto refuse = [this](const QString& message, const QString& title) {
        setItem("CODIGO_PRODUTO", QVariant());
        setItem("NOME_PRODUTO", QVariant());
        module::messages().error(message, title);
        throw EAbort();
    };
    const QVariant origin = db::scratchValue(session(), item_sql::productLineOrigin(),
                                             {{QStringLiteral("SEQUENCIAL_LINHA"), product("SEQUENCIAL_LINHA")}});
    // The origin is judged only when the product was found; an unknown code goes on to the query
    // below, which refuses it if it returns no row.
    if (!Q_Produto->isEmpty() && !QStringList({"P", "M", "E", "I", "T"}).contains(origin.toString()))
        refuse(text(LinhaForaOrigem), text(ProgramacaoTitle));
    const bool orderSalesOrder = host_.order("ID_ORDEM_VENDA").toLongLong() > 0;
    const bool yieldOn = module::ValorConfiguracao(QStringLiteral("UTILIZA_RENDIMENTO")).toInt() == 1;
    const QString family = host_.order("CODIGO_FAMILIA").toString();
    // Wraps the same statement that b_produtoClick offers in its lookup, so typed and picked codes
    // are held to the same list. Codes are compared as text, which keeps "0101" apart from "101".
    const QString sql = QStringLiteral("select * from (%1) lookup where \"Código\" = :CODIGO_PRODUTO::text")
                            .arg(item_sql::productLookup(orderSalesOrder, yieldOn, !family.isEmpty()));
    const db::Result found = db::scratchQuery(session(), sql,
                                              {{QStringLiteral("CODIGO_PRODUTO"), item("CODIGO_PRODUTO").toString().trimmed()},
                                               {QStringLiteral("ID_ORDEM_VENDA"), host_.order("ID_ORDEM_VENDA")},
                                               {QStringLiteral("CODIGO_FAMILIA"), family}});
    if (found.rowCount() == 0)
        refuse(text(ForaFamiliaRendimento), text(AtencaoTitle));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::b_produtoClick()
{
    const bool orderSalesOrder = host_.order("ID_ORDEM_VENDA").toLongLong() > 0;
    const bool yieldOn = module::ValorConfiguracao(QStringLiteral("UTILIZA_RENDIMENTO")).toInt() == 1;
    const QString family = host_.order("CODIGO_FAMILIA").toString();
    const QVariant chosen = lookup(item_sql::productLookup(orderSalesOrder, yieldOn, !family.isEmpty()),
                                   {{QStringLiteral("ID_ORDEM_VENDA"), host_.order("ID_ORDEM_VENDA")},
                                    {QStringLiteral("CODIGO_FAMILIA"), family}});
    if (chosen.isNull())
        return;
    // With the old code cleared, productChanged() is true for any pick that is not blank, even of
    // the same product, so the product's defaults are applied again.
    vOldProduto.clear();
    setItem("CODIGO_PRODUTO", chosen);
    // A pick goes through the same checks and copying as a typed code.
    DBEdit4Exit();
}

// ---- locks of the product registry

void TF_ProgramacaoOrdemProducaoDetalheItem::BloqueiaCamposCadastroProduto()
{
    // With the setting off the product registry imposes no locks and the controls keep the state
    // given by the other rules.
    if (!vAtivaCadProdutoSuprimento)
        return;
    // Here and below a control is closed only if it already holds a value; an empty one stays open
    // so the user can fill the gap.
    if (!DBComboBox1->currentText().isEmpty())
        DBComboBox1->setEnabled(false);
    if (!DBEdit21->text().isEmpty())
        DBEdit21->setEnabled(false);
    if (!item("ENDERECAR_AUTOMATICAMENTE").isNull())
        DBCheckEnderecar->setEnabled(false);
    if (!DBEdit_Camara->text().isEmpty())
        DBEdit_Camara->setEnabled(false);
    if (!DBEdit_Endereco->text().isEmpty())
        DBEdit_Endereco->setEnabled(false);
    // Enabled without a condition here; during the opening, openingSteps has the final word on
    // this checkbox.
    chkModificarTara->setEnabled(true);
    BloqueiaLayoutsProduto();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::BloqueiaLayoutsProduto()
{
    if (!itemEditing())
        return;
    // The comparison below needs the product row for the item's current code, so it is read again
    // first.
    reopenProduct();
    std::vector<ProductLayout> pairs = productLayouts();
    // The language is not in productLayouts() because copyProductLabelDefaults handles it
    // separately, but it follows the same locking rule and is added here.
    pairs.insert(pairs.begin(),
                 ProductLayout{"ID_IDIOMA", "ID_IDIOMA_ETIQUETA", DBEdit2, b_idioma, [this] { DBEdit2Exit(); }});
    for (const ProductLayout& pair : pairs) {
        const QVariant value = item(pair.itemField);
        // A field is closed when the item holds the product's own value. With 7 on both sides it
        // is closed; with 7 on the item and 9 on the product, or with nothing on the item, it is
        // opened, unless the item as a whole is locked.
        if (filled(value) && value.toLongLong() == product(pair.productField).toLongLong())
            enableField(pair.edit, pair.button, false);
        else if (!vDesabilitaTodosCamposParaEdicao)
            enableField(pair.edit, pair.button, true);
        pair.exit();
    }
}

// ---- sales order

qint64 TF_ProgramacaoOrdemProducaoDetalheItem::OrdemVendaUnicaProduto(qint64 sequencialProduto)
{
    const db::Result found = db::scratchQuery(session(), item_sql::uniqueSalesOrder(),
                                              {{QStringLiteral("CODIGO_EMPRESA"), salesOrderCompanyFilter()},
                                               {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}});
    // Both no match and several matches give 0, so the caller fills in a sales order only when
    // there is no choice to make.
    return found.rowCount() == 1 ? found.value(0, 0).toLongLong() : 0;
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit17Exit()
{
    // Outside Edit and Insert nothing is checked or written.
    if (!itemEditing())
        return;
    const bool itemConcluded = item("SITUACAO").toString() == QLatin1String("C");
    if (item("ID_ORDEM_VENDA").isNull()) {
        // The counter-mark link, the description and the counter-mark requirement all come from a
        // sales order, so they go when it is removed.
        setItem("ID_OV_CONTRA_MARCA_ITEM", QVariant());
        setItem("DESCRICAO_ORDEM_VENDA", QVariant());
        setItem("EXIGE_CONTROLE_CONTRA_MARCA", QVariant());
        AdrockDBRadioGroup2->setEnabled(!itemConcluded);
        if (!vDesabilitaTodosCamposParaEdicao && !vAtivaCadProdutoSuprimento && !edtLayoutEtiquetaInterna->text().isEmpty()) {
            enableField(edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, true);
            if (host_.order("ID_ORDEM_VENDA").toLongLong() <= 0 && !itemConcluded) {
                enableBoxLabels(true);
                AdrockDBRadioGroup2->setEnabled(true);
            }
        }
        // Has to follow the clearing of EXIGE_CONTROLE_CONTRA_MARCA, the field it decides by.
        HabilitaContraMarca();
        return;
    }
    AdrockDBRadioGroup2->setEnabled(false);
    const db::Result line = db::scratchQuery(session(), item_sql::salesOrderItem(),
                                             {{QStringLiteral("ID_ORDEM_VENDA"), item("ID_ORDEM_VENDA")},
                                              {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")},
                                              {QStringLiteral("CODIGO_EMPRESA"), salesOrderCompanyFilter()}});
    // No row means the product is not in that sales order under the company filter. Focus returns
    // to the field and the abort stops the rules that depend on the row.
    if (line.rowCount() == 0) {
        module::messages().error(text(ProdutoForaOrdemVenda), text(AtencaoTitle));
        focusSalesOrder();
        throw EAbort();
    }
    // Reads from row 0, so it may be used only after the check above has shown that there is one.
    const auto column = [&line](const char* name) { return line.value(0, line.columnIndex(QString::fromLatin1(name))); };
    // The item keeps its own unit when the sales order does not name one.
    if (!column("TIPO_UNIDADE").isNull())
        setItem("TIPO_UNIDADE_MEDIDA", column("TIPO_UNIDADE"));
    setItem("EXIGE_CONTROLE_CONTRA_MARCA", column("EXIGE_CONTROLE_CONTRA_MARCA"));
    if (column("SITUACAO_CONCLUSAO_EXPEDICAO").toInt() == 1) {
        const db::Field& salesOrder = items_.fieldByName(QStringLiteral("ID_ORDEM_VENDA"));
        // A sales order already shipped is refused only when it is newly chosen. An item stored
        // with order 50 and still on 50 passes, one changed from 40 to 50 is refused, and a new
        // item is refused in any case.
        if (inserting() || salesOrder.value().toLongLong() != salesOrder.oldValue().toLongLong()) {
            module::messages().warning(text(OrdemVendaExpedida), text(AtencaoTitle));
            focusSalesOrder();
            throw EAbort();
        }
    }
    // Written after the refusals above, so the description of a rejected sales order does not
    // appear in the item.
    setItem("DESCRICAO_ORDEM_VENDA", column("DESCRICAO"));
    if (!vDesabilitaTodosCamposParaEdicao && !vAtivaCadProdutoSuprimento) {
        const QVariant boxLabel = column("LAYOUT_TESTEIRA");
        // The same three outcomes as for the order's own sales order, except that a concluded item
        // does not get its label fields opened.
        if (boxLabel.isNull()) {
            if (!itemConcluded)
                enableBoxLabels(true);
        } else if (column("ATIVO").toInt() == 0) {
            module::messages().error(text(LayoutInativo).arg(boxLabel.toString()), text(AtencaoTitle));
            throw EAbort();
        } else {
            setItem("ID_LAYOUT_EXP", boxLabel);
            setItem("DESCRICAO_LAYOUT", column("DESCRICAO_LAYOUT"));
            enableBoxLabels(false);
        }
        const QVariant internal = column("LAYOUT_INTERNA");
        const auto internalExit = [this] {
            internalLayoutExit("ID_LAYOUT_ETQ_INTERNA", "DESCRICAO_LAYOUT_INTERNA", edtLayoutEtiquetaInterna);
        };
        // The sales order's internal layout comes first, then the product's, and only without
        // either is the field cleared and opened. With none on the sales order and 12 on the
        // product, the item takes 12 and the field is closed.
        if (internal.isNull() && !filled(product("ID_LAYOUT_ETQ_INTERNA"))) {
            enableField(edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, true);
            setItem("ID_LAYOUT_ETQ_INTERNA", QVariant());
            setItem("DESCRICAO_LAYOUT_INTERNA", QVariant());
        } else {
            setItem("ID_LAYOUT_ETQ_INTERNA", internal.isNull() ? product("ID_LAYOUT_ETQ_INTERNA") : internal);
            internalExit();
            enableField(edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, false);
        }
    }
    // Runs last because it needs the requirement flag copied from the sales order row.
    HabilitaContraMarca();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::b_contratoClick()
{
    const QVariant chosen = lookup(item_sql::salesOrderLookup(),
                                   {{QStringLiteral("CODIGO_EMPRESA"), salesOrderCompanyFilter()},
                                    {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
    // Closing the search without a choice keeps the current sales order; a choice goes through
    // DBEdit17Exit and can still be refused there.
    if (chosen.isNull())
        return;
    setItem("ID_ORDEM_VENDA", chosen);
    DBEdit17Exit();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::HabilitaContraMarca()
{
    // When the sales order demands control, the counter mark cannot be typed and must be picked.
    // The pick button follows b_contrato, so it is off wherever the sales order itself cannot be
    // changed. Without the demand, typing is free and the button is off.
    if (item("EXIGE_CONTROLE_CONTRA_MARCA").toInt() != 1) {
        edtContraMarca->setReadOnly(false);
        btnContraMarca->setEnabled(false);
    } else {
        edtContraMarca->setReadOnly(true);
        btnContraMarca->setEnabled(b_contrato->isEnabled());
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnContraMarcaClick()
{
    // The lookup is keyed by both the sales order and the product, so each must be present before
    // it opens.
    if (!filled(item("ID_ORDEM_VENDA"))) {
        module::messages().error(text(InformeOrdemVenda), text(AtencaoTitle));
        throw EAbort();
    }
    if (item("CODIGO_PRODUTO").toString().trimmed().isEmpty()) {
        module::messages().error(text(InformeProduto), text(AtencaoTitle));
        throw EAbort();
    }
    const QVariant chosen = lookup(item_sql::counterMarkLookup(),
                                   {{QStringLiteral("ID_ORDEM_VENDA"), item("ID_ORDEM_VENDA")},
                                    {QStringLiteral("CODIGO_PRODUTO"), item("CODIGO_PRODUTO").toString().trimmed()}});
    if (chosen.isNull())
        return;
    // The lookup returns an id, and the mark itself is fetched by that id. Both are stored and
    // must stay in step, since the id links the item to the sales order's counter mark.
    setItem("CONTRA_MARCA", db::scratchValue(session(), item_sql::counterMark(), {{QStringLiteral("ID"), chosen}}));
    setItem("ID_OV_CONTRA_MARCA_ITEM", chosen);
}

// ---- lot

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit1Exit()
{
    // The company is taken from the production line and not from the item; without a line it is
    // null.
    const QVariant company = Q_Linha->isEmpty() ? QVariant() : Q_Linha->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    db::Dataset& lot = host_.reopenLot(company, item("NUMERO_LOTE"), lotOperation());
    // An unknown lot does not stop the user here: the description becomes null and the parameter
    // id becomes 0, not null.
    const bool found = lot.isActive() && !lot.isEmpty();
    setItem("DESCRICAO_LOTE", found ? lot.fieldByName(QStringLiteral("DESCRICAO")).value() : QVariant());
    setItem("ID_PARAMETRO_LOTE", found ? lot.fieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).value() : QVariant(0));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::b_loteClick()
{
    // Focus moves on before the search opens, so it ends on the next field even when nothing is
    // chosen. The quantity gets it when the lot is closed, then the process field if shown and
    // enabled, otherwise the product.
    if (!DBEdit1->isEnabled())
        focusQuantity();
    else if (pnlProcesso->isVisible() && edtProcesso->isEnabled())
        edtProcesso->setFocus(Qt::OtherFocusReason);
    else
        focusProduct();
    const QVariant company = Q_Linha->isEmpty() ? QVariant() : Q_Linha->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    // Uses the same company and operation as DBEdit1Exit, so that a picked lot is searched for
    // there under the same keys it was listed with.
    const QVariant chosen = lookup(item_sql::lotLookup(), {{QStringLiteral("CODIGO_EMPRESA"), company},
                                                           {QStringLiteral("OPERACAO"), lotOperation()}});
    if (chosen.isNull())
        return;
    setItem("NUMERO_LOTE", chosen);
    DBEdit1Exit();
}

} // namespace pcp::editors
