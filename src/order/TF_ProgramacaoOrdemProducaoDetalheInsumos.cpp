/*
 * Fills in one input row of the order: a product, a material, and the descriptions, sequence and
 * unit that follow from them. The controls are bound to the detail screen's input data source,
 * while the handlers read and write the same fields through MainTable. Typing a code and picking
 * one in a search end in the same exit handler, which looks up the rest of the row and raises
 * EAbort when the code is refused. The product comes first, because the material search and its
 * duplicate check both read the SEQUENCIAL_PRODUTO that the product step stores. Saving goes
 * through the base class and then updates the inputs on the detail screen.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheInsumos.h"

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "dataset_values.h"
#include "input_material_check.h"
#include "input_row_discarded.h"
#include "framework/named_controls.h"
#include "order_inputs_texts.h"

#include "framework/DBEdit.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace pcp::order {
namespace {

using framework::boundControl;
using framework::lookupButton;

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP lines below: with another
// context the lookup finds no translation and the Portuguese source text is shown.
#define PCP_INPUT_DIALOG "pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos"

QString dialogText(const char* source)
{
    return QCoreApplication::translate(PCP_INPUT_DIALOG, source);
}

// QT_TRANSLATE_NOOP only marks the text for extraction. The translation itself happens in
// dialogText, each time retranslate runs.
const char* const WindowCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos", "Programação Ordem Produção Detalhe Insumos");
const char* const ProdutoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos", "Produto");
const char* const MaterialCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos", "Material");

} // namespace

TF_ProgramacaoOrdemProducaoDetalheInsumos::TF_ProgramacaoOrdemProducaoDetalheInsumos(
    TF_ProgramacaoOrdemProducaoDetalhe& detail, QWidget* parent)
    : TF_DetailGrid5(parent)
    , detail_(detail)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheInsumos"));
    db::DataSource* inputs = detail.ds_insumos;
    edtCodigoProduto = boundControl<framework::DBEdit>("edtCodigoProduto", "CODIGO_PRODUTO", inputs, ClientArea);
    btnProduto = lookupButton("btnProduto", ClientArea);
    txtProduto = boundControl<framework::DBEdit>("txtProduto", "PRODUTO", inputs, ClientArea);
    edtCodigoMaterial = boundControl<framework::DBEdit>("edtCodigoMaterial", "CODIGO_MATERIAL", inputs, ClientArea);
    btnMaterial = lookupButton("btnMaterial", ClientArea);
    txtMaterial = boundControl<framework::DBEdit>("txtMaterial", "MATERIAL", inputs, ClientArea);
    // The exit handlers fill the descriptions, so the user can neither type in them nor reach them
    // with Tab.
    for (framework::DBEdit* description : {txtProduto, txtMaterial}) {
        description->setReadOnly(true);
        description->setFocusPolicy(Qt::NoFocus);
        description->setMinimumWidth(300);
    }
    edtCodigoProduto->setLookupButton(btnProduto);
    edtCodigoMaterial->setLookupButton(btnMaterial);
    edtCodigoProduto->onExit = [this] { edtCodigoProdutoExit(); };
    edtCodigoMaterial->onExit = [this] { edtCodigoMaterialExit(); };
    // The click handlers end in exit handlers that throw EAbort on a refused code, and an
    // exception must not travel out of a slot into Qt's event loop, hence runGuarded.
    connect(btnProduto, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnProdutoClick(); }); });
    connect(btnMaterial, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnMaterialClick(); }); });

    auto* grid = new QGridLayout(ClientArea);
    // The captions stay empty here. retranslate finds the labels by the object names given in
    // these calls, so a name changed in one place must change in the other.
    const auto addRow = [&](int line, const char* labelName, framework::DBEdit* code, QToolButton* button,
                            framework::DBEdit* description) {
        auto* caption = new QLabel(ClientArea);
        caption->setObjectName(QString::fromLatin1(labelName));
        caption->setBuddy(code);
        grid->addWidget(caption, line, 0);
        grid->addWidget(code, line, 1);
        grid->addWidget(button, line, 2);
        grid->addWidget(description, line, 3);
    };
    addRow(0, "LabelProduto", edtCodigoProduto, btnProduto, txtProduto);
    addRow(1, "LabelMaterial", edtCodigoMaterial, btnMaterial, txtMaterial);
    // The empty third row takes the spare height and keeps the two entry rows together at the top.
    grid->setRowStretch(2, 1);
    FirstTabField = edtCodigoProduto;
    // Runs last because it needs the labels to exist. The class name is spelled out because a
    // virtual call in a constructor does not reach an override in a derived class.
    TF_ProgramacaoOrdemProducaoDetalheInsumos::retranslate();
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(dialogText(WindowCaption));
    if (auto* product = findChild<QLabel*>(QStringLiteral("LabelProduto")))
        product->setText(dialogText(ProdutoCaption));
    if (auto* material = findChild<QLabel*>(QStringLiteral("LabelMaterial")))
        material->setText(dialogText(MaterialCaption));
}

QVariant TF_ProgramacaoOrdemProducaoDetalheInsumos::field(const char* name) const
{
    return MainTable->fieldByName(QString::fromLatin1(name)).value();
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::setField(const char* name, const QVariant& value)
{
    MainTable->fieldByName(QString::fromLatin1(name)).setValue(value);
}

// Offers the product left in codigo_produto. Setting the field from code is not leaving the
// control, so the exit handler is called by hand to look up the sequence and description. If it
// refuses the product, its EAbort skips the move to the material. With a blank codigo_produto the
// dialog starts on the product as built.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::FormShow()
{
    // A joint production's inputs belong to no product of their own.
    const bool joint = currentFlag(*detail_.MainTable, "PRODUCAO_CONJUNTA") == 1;
    edtCodigoProduto->setEnabled(!joint);
    btnProduto->setEnabled(!joint);
    if (codigo_produto.trimmed().isEmpty())
        return;
    setField("CODIGO_PRODUTO", codigo_produto);
    edtCodigoProdutoExit();
    FirstTabField = edtCodigoMaterial;
    edtCodigoMaterial->setFocus(Qt::OtherFocusReason);
}

// Searches only among the products of the order's own items. A null answer means nothing was
// chosen, and the row keeps what it had.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnProdutoClick()
{
    edtCodigoProduto->setFocus(Qt::OtherFocusReason);
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG# 7174*/ p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
                       "  from valto_pcp.item_tabela_pcp i\n"
                       "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                       " where i.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
        1, 2, 3, framework::pgWordSearch, QString(),
        {{QStringLiteral("ID_TABELA_PCP"), currentValue(*detail_.MainTable, "ID_TABELA_PCP")}});
    if (chosen.isNull())
        return;
    setField("CODIGO_PRODUTO", chosen);
    edtCodigoProdutoExit();
}

// Turns the typed code into the product's sequence and description, after checking that the order
// lists the product. A blank code only clears the description and is not checked, so the user can
// leave the field empty.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoProdutoExit()
{
    const QString code = field("CODIGO_PRODUTO").toString().trimmed();
    if (code.isEmpty()) {
        setField("PRODUTO", QVariant());
        return;
    }
    const db::Result product = db::scratchQuery(
        MainTable->session(),
        QStringLiteral("select /*PRG# 7174*/ sequencial_produto, descricao from valto_ven.produto"
                       " where codigo_produto = :PRODUTO"),
        {{QStringLiteral("PRODUTO"), code}});
    // An unknown code becomes sequence 0 rather than null, and goes through the same list check as
    // a known product.
    const QVariant sequence = product.rowCount() ? product.value(0, 0) : QVariant(0);
    setField("SEQUENCIAL_PRODUTO", sequence);
    if (!detail_.verificaProdutoExisteFicha(sequence, currentValue(*detail_.MainTable, "ID_TABELA_PCP"))) {
        module::messages().information(detail_texts::text(detail_texts::ProdutoForaDaLista), QString());
        throw EAbort();
    }
    setField("PRODUTO", product.rowCount() ? product.value(0, 1) : QVariant());
}

// Offers materials that are not blocked and not yet inputs of the order. With a product chosen,
// only that product's inputs are left out: a material already entered for product 7 is hidden
// while 7 is chosen but still offered for product 8. Without a product, a material entered for
// either is hidden.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnMaterialClick()
{
    if (edtCodigoMaterial->isEnabled() && edtCodigoMaterial->isVisible())
        edtCodigoMaterial->setFocus(Qt::OtherFocusReason);
    QString sql = QStringLiteral(
        "select /*PRG# 7174*/ m.codigo_material \"Código\", m.nome \"Descrição\", m.codigo_unidade_medida \"Und\"\n"
        "  from valto_mat.material m\n"
        " where not exists (select 1 from valto_mat.vw_material_bloqueado b where b.codigo_material = m.codigo_material)\n"
        "   and not exists (select 1 from valto_pcp.item_tabela_pcp_insumo i\n"
        "                    where i.codigo_material = m.codigo_material and i.id_tabela_pcp = :ID_TABELA_PCP::bigint");
    QVariantMap parameters{{QStringLiteral("ID_TABELA_PCP"), currentValue(*detail_.MainTable, "ID_TABELA_PCP")}};
    const QVariant product = field("SEQUENCIAL_PRODUTO");
    if (!product.isNull()) {
        sql += QStringLiteral("\n                      and i.sequencial_produto = :SEQUENCIAL_PRODUTO::bigint");
        parameters.insert(QStringLiteral("SEQUENCIAL_PRODUTO"), product);
    }
    // Closes the second "not exists", left open above so that the product condition could be added
    // inside it.
    sql += u')';
    const QVariant chosen =
        framework::F_PesquisaGlobal5().Open(sql, 1, 2, 3, framework::pgWordSearch, QString(), parameters);
    if (chosen.isNull())
        return;
    setField("CODIGO_UNIDADE_MEDIDA",
             db::scratchValue(MainTable->session(),
                              QStringLiteral("select /*PRG# 7174*/ codigo_unidade_medida from valto_mat.material"
                                             " where codigo_material = :CODIGO_MATERIAL::bigint"),
                              {{QStringLiteral("CODIGO_MATERIAL"), chosen}}));
    setField("CODIGO_MATERIAL", chosen);
    edtCodigoMaterialExit();
}

// Null, zero and negative codes count as no material: the description is cleared and nothing is
// checked. Otherwise the duplicate check runs first, then the refusal rules, and only an accepted
// material gets its name and unit.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoMaterialExit()
{
    const QVariant code = field("CODIGO_MATERIAL");
    if (code.isNull() || code.toLongLong() <= 0) {
        setField("MATERIAL", QVariant());
        return;
    }
    // Here true means refusal, the reverse of the product check: the product has to be in the
    // order's list already, the material must not be.
    if (detail_.verificaMaterialExisteFicha(field("SEQUENCIAL_PRODUTO"),
                                            currentValue(*detail_.MainTable, "ID_TABELA_PCP"), code)) {
        module::messages().information(detail_texts::text(detail_texts::MaterialJaRelacionado)
                                           .arg(field("CODIGO_PRODUTO").toString(), field("PRODUTO").toString()),
                                       QString());
        throw EAbort();
    }
    // materialRefusal gives the reason as text, and an empty text lets the material through. The
    // description is cleared so that no earlier name stands beside the refused code.
    if (const QString refusal = materialRefusal(MainTable->session(), code); !refusal.isEmpty()) {
        setField("MATERIAL", QVariant());
        module::messages().information(refusal, QString());
        throw EAbort();
    }
    const db::Result material = db::scratchQuery(
        MainTable->session(),
        QStringLiteral("select /*PRG# 7174*/ nome, codigo_unidade_medida from valto_mat.material"
                       " where codigo_material = :CODIGO_MATERIAL::bigint"),
        {{QStringLiteral("CODIGO_MATERIAL"), code}});
    setField("MATERIAL", material.value(0, 0));
    setField("CODIGO_UNIDADE_MEDIDA", material.value(0, 1));
}

// Any other exception from the base save passes straight through, so the detail screen's inputs
// are updated only after a save that returned normally.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::B_GravaClick()
{
    try {
        TF_DetailGrid5::B_GravaClick();
    } catch (const InputRowDiscarded&) {
        // The row's rules threw its changes away: nothing is left to save.
        MainTable->cancel();
        close();
        // Thrown on so that the caller learns that nothing was stored; it also skips the update
        // below.
        throw;
    }
    detail_.atualizaInsumos(false);
}

} // namespace pcp::order
