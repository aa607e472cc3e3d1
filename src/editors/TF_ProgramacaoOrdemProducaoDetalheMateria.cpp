/*
 * Builds the Qt form that edits one raw-material line of a production order and lays out its
 * fields, option boxes and tabs of linked lots, terminals and destinations. The bound fields go
 * through DS_MainTable to the dataset the caller passes in, while four queries keyed by order or
 * origin feed the grids and the valuation text. The constructor opens these queries' objects
 * first, then builds controls, wires handlers and sets captions, and that order is needed because
 * later steps use what earlier ones made. FormShow then reads the host, the order and the
 * configuration to decide what is visible, enabled or preset, and reopenLinks fills the grids.
 * FormShow also runs for a further line on the same form, so its steps must bear repetition.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "blank_values.h"
#include "raw_material_editor_host.h"
#include "raw_material_editor_texts.h"

#include "framework/DBCheckBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBMemo.h"
#include "framework/DBNumericEdit.h"
#include "framework/data_grid.h"
#include "framework/named_controls.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/handler_guard.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::editors {
namespace {

using framework::boundControl;
using framework::lookupButton;
using framework::namedLabel;

using namespace raw_material_editor_texts;

// Makes a bound field for display. Qt::NoFocus does more than skip the field in the tab order:
// HabilitaCampos recognises display fields by that policy and leaves them out when it switches
// inputs on and off. A display field given another policy would be toggled along with the inputs.
framework::DBEdit* description(const char* name, const char* field, db::DataSource* source, QWidget* parent)
{
    auto* edit = boundControl<framework::DBEdit>(name, field, source, parent);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMinimumWidth(240);
    return edit;
}

// The layout starts without a parent, so the caller has to pass it to addLayout or setLayout,
// which takes ownership. The closing stretch absorbs spare width and keeps the widgets packed at
// the left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

// The button shows text alone and starts without any, so it stays blank until retranslate gives it
// a caption.
QToolButton* textButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Groups a label, its inputs and its lookup button under one widget, so that FormShow can hide the
// whole group with a single call.
QFrame* panel(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

// Turns the costing code of an origin into a readable text, so 'MAN' gives 'VALORIZAÇÃO MANUAL'. A
// code outside the listed ones comes back as it is stored. The alias in the last select line is
// the field name that valuation() reads.
const QStringList valuationStatement = {
    QStringLiteral("select /*PRG #7179*/ case p.metodo_custo_mp when 'NF' then 'NOTA FISCAL DE COMPRA'"),
    QStringLiteral("       when 'AB' then 'ABATE DO DIA SELECIONADO' when 'ANT' then 'ABATE DO DIA ANTERIOR'"),
    QStringLiteral("       when 'MAN' then 'VALORIZAÇÃO MANUAL' when 'CMP' then 'CUSTO MÉDIO PONDERADO'"),
    QStringLiteral("       else p.metodo_custo_mp end descritivo_valorizacao_custo"),
    QStringLiteral("  from valto_pcp.procedencia p where p.id_procedencia = :ID_PROCEDENCIA::bigint"),
};

// Lists the slaughter lots linked to an order. The lot itself is an inner join, whereas production
// line, purchase order and rancher are left joins, so a link still shows when one of those is not
// filled in. The link id in the sort settles the order of rows that share a lot number.
const QStringList linkedLotsStatement = {
    QStringLiteral("select /*PRG# 7174*/ ol.id_ordem_producao_lote, ol.id_ordem_producao, ol.id_linha_producao_abate,"),
    QStringLiteral("       ol.id_lote_abate, lp.descricao descricao_linha_producao, la.numero_lote, la.sequencia,"),
    QStringLiteral("       pe.nome pecuarista"),
    QStringLiteral("  from valto_pcp.ordem_producao_lote ol"),
    QStringLiteral("  join valto_pec.lote_abate la on la.id_lote_abate = ol.id_lote_abate"),
    QStringLiteral("  left join valto_pcp.linha_producao lp on lp.id_linha_producao = ol.id_linha_producao_abate"),
    QStringLiteral("  left join valto_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"),
    QStringLiteral("  left join valto_pec.pecuarista pe on pe.id_pecuarista = oc.id_pecuarista"),
    QStringLiteral(" where ol.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint"),
    QStringLiteral(" order by la.numero_lote, ol.id_ordem_producao_lote"),
};

// The terminals linked to an order. "order by 4" counts the selected columns: link id, order id,
// scale id, then the name, so the sort is by nome_alias. Inserting a column before it would
// silently change the sort. The name falls back to the scale's description when there is no alias.
const QStringList linkedTerminalsStatement = {
    QStringLiteral("select /*PRG# 7174*/ t.id_ordem_producao_terminal, t.id_ordem_producao, t.id_parametro_balanca,"),
    QStringLiteral("       coalesce(b.nome_alias, b.descricao) nome_alias"),
    QStringLiteral("  from valto_pcp.ordem_producao_terminal t"),
    QStringLiteral("  join valto_pcp.parametro_balanca b on b.id_parametro_balanca = t.id_parametro_balanca"),
    QStringLiteral(" where t.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint"),
    QStringLiteral(" order by 4, t.id_ordem_producao_terminal"),
};

// Starts from the active destinations of type 'P' and not from the links, so unlinked destinations
// appear too, with selecionado 0 and link id 0. The order filter has to stay in the join
// condition: moved to the where clause it would drop the unlinked rows, and nothing would be left
// to tick. With a null order id no link matches and the list comes back unticked.
const QStringList destinationsStatement = {
    QStringLiteral("select /*PRG# 7174*/ case when opp.id_ordem_producao_procedencia is null then 0 else 1 end selecionado,"),
    QStringLiteral("       d.sigla, d.descricao, d.id_destino_abate,"),
    QStringLiteral("       coalesce(opp.id_ordem_producao_procedencia, 0) id_ordem_producao_procedencia,"),
    QStringLiteral("       :ID_ORDEM_PRODUCAO::bigint id_ordem_producao"),
    QStringLiteral("  from valto_pec.destino_abate d"),
    QStringLiteral("  left join valto_pcp.ordem_producao_procedencia opp"),
    QStringLiteral("    on opp.id_destino_abate = d.id_destino_abate and opp.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint"),
    QStringLiteral(" where d.tipo_destino = 'P' and d.ativo = 1"),
    QStringLiteral(" order by d.prioridade, d.id_destino_abate"),
};

} // namespace

// The form keeps a reference to the dataset behind lines, not a copy. Both lines and its dataset
// must therefore be non-null, and the dataset and host must outlive the form.
TF_ProgramacaoOrdemProducaoDetalheMateria::TF_ProgramacaoOrdemProducaoDetalheMateria(RawMaterialEditorHost& host,
                                                                                     db::DataSource* lines,
                                                                                     QWidget* parent)
    : TF_DetailGrid5(parent)
    , host_(host)
    , lines_(*lines->dataset())
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateria"));
    // Set before createControls, which hands DS_MainTable to the bound fields. What is typed in
    // the form goes straight into the caller's dataset.
    DS_MainTable->setDataset(&lines_);
    // The queries must exist before createControls runs, because the grids' data sources are built
    // around them there. They get their parameters later, for the links in reopenLinks.
    db::Session& session = module::DataModule_Library().Database1();
    Q_DescricaoValorizacaoCusto = framework::namedQuery(session, "Q_DescricaoValorizacaoCusto", valuationStatement, this);
    Q_LoteAbate = framework::namedQuery(session, "Q_LoteAbate", linkedLotsStatement, this);
    Q_Terminal = framework::namedQuery(session, "Q_Terminal", linkedTerminalsStatement, this);
    Q_Procedencias = framework::namedQuery(session, "Q_Procedencias", destinationsStatement, this);
    // Ticks stay in memory; the links are written by their own statements.
    const QStringList inMemory{QStringLiteral("-- in memory")};
    inMemory_ = db::UpdateStatements(inMemory, inMemory, inMemory);
    // The query is given the address of the statements, which is why they sit in a member: a local
    // would be gone once the constructor returns.
    Q_Procedencias->setUpdateStatements(&inMemory_);
    createControls();
    connectHandlers();
    resize(760, 699);
    // Comes last because it finds labels by object name and dereferences the controls built above.
    // The class name in the call spells out that no override of a derived class is reached from a
    // constructor.
    TF_ProgramacaoOrdemProducaoDetalheMateria::retranslate();
}

TF_ProgramacaoOrdemProducaoDetalheMateria::~TF_ProgramacaoOrdemProducaoDetalheMateria() = default;

// Creates the bound inputs and places them in a two-column grid with the tabs underneath. Captions
// are left out on purpose: labels get just an object name here, and retranslate looks them up by
// it, so renaming a label means changing both places.
void TF_ProgramacaoOrdemProducaoDetalheMateria::createControls()
{
    using namespace framework;
    db::DataSource* source = DS_MainTable;
    QWidget* area = ClientArea;

    lblProduto = namedLabel("lblProduto", area);
    edtProduto = boundControl<DBEdit>("edtProduto", "CODIGO_PRODUTO", source, area);
    edtProduto->setUpperCase(true);
    btnProduto = lookupButton("btnProduto", area);
    edtDescricaoProduto = description("edtDescricaoProduto", "DESCRICAO_PRODUTO", source, area);
    txtUnidadeMedida = description("txtUnidadeMedida", "CODIGO_UNIDADE_MEDIDA", source, area);
    txtUnidadeMedida->setMinimumWidth(40);
    DBEdit1 = boundControl<DBNumericEdit>("DBEdit1", "QUANTIDADE", source, area);
    edtLote = boundControl<DBEdit>("edtLote", "NUMERO_LOTE_PRODUCAO", source, area);
    b_lote = lookupButton("b_lote", area);
    edtDescricaoLote = description("edtDescricaoLote", "DESCRICAO_LOTE", source, area);
    DBEdit2 = boundControl<DBEdit>("DBEdit2", "ID_PROCEDENCIA", source, area);
    b_procedencia = lookupButton("b_procedencia", area);
    edtDescricaoProcedencia = description("edtDescricaoProcedencia", "DESCRICAO_PROCEDENCIA", source, area);
    txtValorizacaoCusto = namedLabel("txtValorizacaoCusto", area);
    AdrockDBDateTimeEdit4 = boundControl<DBDateEdit>("AdrockDBDateTimeEdit4", "DATA_ABATE", source, area);

    // Lot and slaughter line share a panel because they are shown or hidden together. FormShow
    // uses this panel when the order does not carry lots on its labels, and the lots tab when it
    // does.
    pnlLoteAbate = panel("pnlLoteAbate", area);
    DBEditLoteAbate = boundControl<DBEdit>("DBEditLoteAbate", "NUMERO_LOTE", source, pnlLoteAbate);
    b_loteAbate = lookupButton("b_loteAbate", pnlLoteAbate);
    edtDescricaoLoteAbate = description("edtDescricaoLoteAbate", "DESCRICAO_LOTE_ABATE", source, pnlLoteAbate);
    DBEditLinhaProducaoAbate =
        boundControl<DBEdit>("DBEditLinhaProducaoAbate", "ID_LINHA_PRODUCAO_ABATE", source, pnlLoteAbate);
    b_linhaProducaoAbate = lookupButton("b_linhaProducaoAbate", pnlLoteAbate);
    edtDescricaoLinhaProducaoAbate =
        description("edtDescricaoLinhaProducaoAbate", "DESCRICAO_LINHA_PRODUCAO_ABATE", source, pnlLoteAbate);
    // A layout placed on a panel brings its own margins. Setting them to zero keeps the panel's
    // contents in line with the rows of the surrounding grid, as is done for the reception and
    // process panels too.
    auto* lotPanel = new QGridLayout(pnlLoteAbate);
    lotPanel->setContentsMargins(0, 0, 0, 0);
    lotPanel->addWidget(namedLabel("lblLoteAbate", pnlLoteAbate), 0, 0);
    lotPanel->addLayout(row({DBEditLoteAbate, b_loteAbate, edtDescricaoLoteAbate}), 0, 1);
    lotPanel->addWidget(namedLabel("lblLinhaProducaoAbate", pnlLoteAbate), 1, 0);
    lotPanel->addLayout(row({DBEditLinhaProducaoAbate, b_linhaProducaoAbate, edtDescricaoLinhaProducaoAbate}), 1, 1);

    pnlRecepcaoProduto = panel("pnlRecepcaoProduto", area);
    DBEdit6 = boundControl<DBEdit>("DBEdit6", "ID_RECEPCAO_PRODUTO", source, pnlRecepcaoProduto);
    b_pesquisarecepcao = lookupButton("b_pesquisarecepcao", pnlRecepcaoProduto);
    edtNomeFornecedor = description("edtNomeFornecedor", "NOME_FORNECEDOR", source, pnlRecepcaoProduto);
    DBTextPecuarista = description("DBTextPecuarista", "PECUARISTA", source, pnlRecepcaoProduto);
    auto* reception = row({namedLabel("lblRecepcao", pnlRecepcaoProduto), DBEdit6, b_pesquisarecepcao,
                           edtNomeFornecedor, DBTextPecuarista});
    reception->setContentsMargins(0, 0, 0, 0);
    pnlRecepcaoProduto->setLayout(reception);

    DBEdit3 = boundControl<DBEdit>("DBEdit3", "PLACA", source, area);
    DBEdit3->setUpperCase(true);
    DBMemo1 = boundControl<DBMemo>("DBMemo1", "OBSERVACAO", source, area);
    DBMemo1->setMaximumHeight(60);
    lblSif = namedLabel("lblSif", area);
    edtSif = boundControl<DBEdit>("edtSif", "SIF", source, area);
    lblNumeroCertificado = namedLabel("lblNumeroCertificado", area);
    edtNumeroCertificado = boundControl<DBEdit>("edtNumeroCertificado", "NUMERO_CERTIFICADO", source, area);
    edtRastreamento = boundControl<DBEdit>("edtRastreamento", "ID_RECEPCAO_ITEM_RASTREADO", source, area);
    btnRastreamento = lookupButton("btnRastreamento", area);
    gbProdutoRastreado = new QGroupBox(area);
    gbProdutoRastreado->setObjectName(QStringLiteral("gbProdutoRastreado"));
    auto* traced = new QGridLayout(gbProdutoRastreado);
    // One row per traced-product value: label name, control name and dataset field. A new entry
    // also needs its label name in the table in retranslate, or the row stays without a caption.
    const struct {
        const char* label;
        const char* name;
        const char* field;
    } tracedFields[] = {{"lblProdutoRastreado", "txtProdutoRastreado", "CODIGO_PRODUTO_RASTREADO"},
                        {"lblDescricaoRastreado", "txtDescricaoRastreado", "DESCRICAO_PRODUTO_RASTREADO"},
                        {"lblLoteRastreado", "txtLoteRastreado", "LOTE_RASTREADO"},
                        {"lblDataProducaoRastreado", "txtDataProducaoRastreado", "DATA_PRODUCAO_RASTREADO"},
                        {"lblDataValidadeRastreado", "txtDataValidadeRastreado", "DATA_VALIDADE_RASTREADO"}};
    int tracedRow = 0;
    for (const auto& [label, name, field] : tracedFields) {
        traced->addWidget(namedLabel(label, gbProdutoRastreado), tracedRow, 0);
        // The increment belongs to this second call, so that label and value land on the same row
        // before the next pair moves down.
        traced->addWidget(description(name, field, source, gbProdutoRastreado), tracedRow++, 1);
    }

    pnlProcesso = panel("pnlProcesso", area);
    edtProcesso = boundControl<DBEdit>("edtProcesso", "ID_PROCESSO", source, pnlProcesso);
    btnProcesso = lookupButton("btnProcesso", pnlProcesso);
    edtDescricaoProcesso = description("edtDescricaoProcesso", "DESCRICAO_PROCESSO", source, pnlProcesso);
    auto* process = row({namedLabel("lblProcesso", pnlProcesso), edtProcesso, btnProcesso, edtDescricaoProcesso});
    process->setContentsMargins(0, 0, 0, 0);
    pnlProcesso->setLayout(process);

    auto* fields = new QGridLayout;
    // Next free grid row. Within this method the name hides the member function line(). The
    // increment sits in the last call for a row: product takes row 0, quantity row 1, and the lot
    // panel ends up in row 6.
    int line = 0;
    const auto addLine = [&](const char* labelName, QLayout* widgets) {
        fields->addWidget(namedLabel(labelName, area), line, 0);
        fields->addLayout(widgets, line++, 1);
    };
    // Added by hand and not through addLine, which would create a second label. This one is a
    // member because FormShow hides it together with the product fields.
    fields->addWidget(lblProduto, line, 0);
    fields->addLayout(row({edtProduto, btnProduto, edtDescricaoProduto, txtUnidadeMedida}), line++, 1);
    addLine("lblQuantidade", row({DBEdit1}));
    addLine("lblLote", row({edtLote, b_lote, edtDescricaoLote}));
    addLine("lblProcedencia", row({DBEdit2, b_procedencia, edtDescricaoProcedencia}));
    addLine("lblValorizacao", row({txtValorizacaoCusto}));
    addLine("lblDataAbate", row({AdrockDBDateTimeEdit4}));
    // The panel contains its own labels, so it spans both columns. Once hidden, its row collapses
    // and the rows below move up.
    fields->addWidget(pnlLoteAbate, line++, 0, 1, 2);
    fields->addWidget(pnlRecepcaoProduto, line++, 0, 1, 2);
    addLine("lblPlaca", row({DBEdit3}));
    addLine("lblObservacao", row({DBMemo1}));
    fields->addWidget(lblSif, line, 0);
    fields->addLayout(row({edtSif, lblNumeroCertificado, edtNumeroCertificado}), line++, 1);
    addLine("lblRastreamento", row({edtRastreamento, btnRastreamento}));
    fields->addWidget(gbProdutoRastreado, line++, 0, 1, 2);
    fields->addWidget(pnlProcesso, line++, 0, 1, 2);

    auto* layout = new QVBoxLayout(area);
    layout->addLayout(fields);
    // The stretch factor gives surplus height to the tabs, so the grids grow with the window and
    // the field rows keep their size.
    layout->addWidget(createLinksTabs(), 1);
}

// Builds two separate tab widgets, one for options and destinations and one for lots and
// terminals, and returns them stacked in a container. They are apart because FormShow can hide the
// second one completely while the first stays.
QWidget* TF_ProgramacaoOrdemProducaoDetalheMateria::createLinksTabs()
{
    using namespace framework;
    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Created without a parent, like the other pages. addTab further down puts the page into its
    // tab widget, which then owns it.
    tbExcecao = new QWidget;
    tbExcecao->setObjectName(QStringLiteral("tbExcecao"));
    gbExcecao = new QGroupBox(tbExcecao);
    gbExcecao->setObjectName(QStringLiteral("gbExcecao"));
    cbxSobra = boundControl<DBCheckBox>("cbxSobra", "SOBRA", DS_MainTable, gbExcecao);
    cbxIgnorar = boundControl<DBCheckBox>("cbxIgnorar", "IGNORA_PESAGEM_CONFERENCIA", DS_MainTable, gbExcecao);
    chkLeituraEtiqueta = boundControl<DBCheckBox>("chkLeituraEtiqueta", "IGNORA_LEITURA_ETIQUETA", DS_MainTable, gbExcecao);
    auto* exceptions = new QVBoxLayout(gbExcecao);
    for (QWidget* box : {static_cast<QWidget*>(cbxSobra), static_cast<QWidget*>(cbxIgnorar),
                         static_cast<QWidget*>(chkLeituraEtiqueta)})
        exceptions->addWidget(box);
    (new QVBoxLayout(tbExcecao))->addWidget(gbExcecao);

    tbProcedencias = new QWidget;
    tbProcedencias->setObjectName(QStringLiteral("tbProcedencias"));
    cxGridProcedencias = new DataGrid(tbProcedencias);
    cxGridProcedencias->setObjectName(QStringLiteral("cxGridProcedencias"));
    // The data source has the form as parent and is released with it. The grid shows
    // Q_Procedencias directly, so the ticks live in that query's rows.
    cxGridProcedencias->setDataSource(new db::DataSource(Q_Procedencias, this));
    btnSelecionarTodos = textButton("btnSelecionarTodos", tbProcedencias);
    btnDesmarcarTodos = textButton("btnDesmarcarTodos", tbProcedencias);
    btnInverterSelecao = textButton("btnInverterSelecao", tbProcedencias);
    auto* destinations = new QVBoxLayout(tbProcedencias);
    destinations->addLayout(row({btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao}));
    destinations->addWidget(cxGridProcedencias);

    tbLoteAbate = new QWidget;
    tbLoteAbate->setObjectName(QStringLiteral("tbLoteAbate"));
    // Created directly and not through boundControl, so it has no field in the line. It holds a
    // choice made in the form alone, which FormShow resets to "0" when the lots tab is in use.
    edtLinhaAbate = new DBNumericEdit(tbLoteAbate);
    edtLinhaAbate->setObjectName(QStringLiteral("edtLinhaAbate"));
    btnLinhaAbate = lookupButton("btnLinhaAbate", tbLoteAbate);
    // Paired with its button here because the lookup table in connectHandlers covers just the
    // fields bound to the line.
    edtLinhaAbate->setLookupButton(btnLinhaAbate);
    txtLinhaAbate = namedLabel("txtLinhaAbate", tbLoteAbate);
    cxGridLoteAbate = new DataGrid(tbLoteAbate);
    cxGridLoteAbate->setObjectName(QStringLiteral("cxGridLoteAbate"));
    cxGridLoteAbate->setDataSource(new db::DataSource(Q_LoteAbate, this));
    btnAdicionarLoteAbate = textButton("btnAdicionarLoteAbate", tbLoteAbate);
    btnExcluiLoteAbate = textButton("btnExcluiLoteAbate", tbLoteAbate);
    auto* lots = new QVBoxLayout(tbLoteAbate);
    lots->addLayout(row({namedLabel("lblLinhaAbate", tbLoteAbate), edtLinhaAbate, btnLinhaAbate, txtLinhaAbate}));
    lots->addLayout(row({btnAdicionarLoteAbate, btnExcluiLoteAbate}));
    lots->addWidget(cxGridLoteAbate);

    tbTerminal = new QWidget;
    tbTerminal->setObjectName(QStringLiteral("tbTerminal"));
    cxGridTerminal = new DataGrid(tbTerminal);
    cxGridTerminal->setObjectName(QStringLiteral("cxGridTerminal"));
    cxGridTerminal->setDataSource(new db::DataSource(Q_Terminal, this));
    btnAdicionarTerminal = textButton("btnAdicionarTerminal", tbTerminal);
    btnExcluirTerminal = textButton("btnExcluirTerminal", tbTerminal);
    auto* terminals = new QVBoxLayout(tbTerminal);
    terminals->addLayout(row({btnAdicionarTerminal, btnExcluirTerminal}));
    terminals->addWidget(cxGridTerminal);

    // Both pages are added at first. FormShow later removes the terminal page or hides the lots
    // page according to the company and the order.
    pgLoteAbate = new QTabWidget(ClientArea);
    pgLoteAbate->setObjectName(QStringLiteral("pgLoteAbate"));
    pgLoteAbate->addTab(tbLoteAbate, QString());
    pgLoteAbate->addTab(tbTerminal, QString());
    for (QWidget* page : {tbExcecao, tbProcedencias})
        PageControl1->addTab(page, QString());
    // The tab widgets were created under ClientArea, but adding them to this container's layout
    // moves them into the container.
    auto* box = new QWidget(ClientArea);
    auto* tabs = new QVBoxLayout(box);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addWidget(PageControl1);
    tabs->addWidget(pgLoteAbate, 1);
    return box;
}

// Wires leaving a field, pressing a button and ticking a destination to the member handlers. It
// dereferences the controls, so createControls has to have finished.
void TF_ProgramacaoOrdemProducaoDetalheMateria::connectHandlers()
{
    using framework::DBEdit;
    // Stores a pointer to a member function and calls it on this form when the control is left.
    // onExit holds a single callback here, so assigning another one later would replace the
    // handler.
    const auto exits = [this](framework::DataAwareControl* control, void (TF_ProgramacaoOrdemProducaoDetalheMateria::*handler)()) {
        control->onExit = [this, handler] { (this->*handler)(); };
    };
    exits(DBEdit2, &TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit2Exit);
    exits(edtProduto, &TF_ProgramacaoOrdemProducaoDetalheMateria::edtProdutoExit);
    exits(edtLote, &TF_ProgramacaoOrdemProducaoDetalheMateria::edtLoteExit);
    exits(DBEdit6, &TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit6Exit);
    exits(edtRastreamento, &TF_ProgramacaoOrdemProducaoDetalheMateria::edtRastreamentoExit);
    exits(DBEditLoteAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLoteAbateExit);
    exits(DBEditLinhaProducaoAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLinhaProducaoAbateExit);
    exits(edtLinhaAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::edtLinhaAbateExit);
    exits(edtProcesso, &TF_ProgramacaoOrdemProducaoDetalheMateria::edtProcessoExit);
    // Pairs of input and lookup button, handed to setLookupButton. The click handlers of the same
    // buttons are connected separately below, so a new lookup needs an entry in both places.
    const struct {
        DBEdit* field;
        QToolButton* button;
    } lookups[] = {{DBEdit2, b_procedencia},          {edtLote, b_lote},
                   {edtProduto, btnProduto},          {DBEdit6, b_pesquisarecepcao},
                   {DBEditLoteAbate, b_loteAbate},     {DBEditLinhaProducaoAbate, b_linhaProducaoAbate},
                   {edtRastreamento, btnRastreamento}, {edtProcesso, btnProcesso}};
    for (const auto& [field, button] : lookups)
        field->setLookupButton(button);
    // Routes a click through runGuarded, so that an exception in a handler meets the guard before
    // it can reach Qt's event loop, which does not support exceptions passing through it.
    const auto clicks = [this](QAbstractButton* button, void (TF_ProgramacaoOrdemProducaoDetalheMateria::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
    };
    clicks(btnProduto, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnProdutoClick);
    clicks(b_lote, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteClick);
    clicks(b_procedencia, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_procedenciaClick);
    clicks(b_pesquisarecepcao, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_pesquisarecepcaoClick);
    clicks(btnRastreamento, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnRastreamentoClick);
    clicks(b_loteAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteAbateClick);
    clicks(b_linhaProducaoAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_linhaProducaoAbateClick);
    clicks(btnLinhaAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnLinhaAbateClick);
    clicks(btnProcesso, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnProcessoClick);
    // The clicked signal comes from the user and not from a change made in code. FormShow
    // therefore calls cbxSobraClick itself to apply the same rule when the form opens.
    clicks(cbxSobra, &TF_ProgramacaoOrdemProducaoDetalheMateria::cbxSobraClick);
    clicks(btnAdicionarLoteAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarLoteAbateClick);
    clicks(btnExcluiLoteAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluiLoteAbateClick);
    clicks(btnAdicionarTerminal, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarTerminalClick);
    clicks(btnExcluirTerminal, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluirTerminalClick);
    clicks(btnInverterSelecao, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnInverterSelecaoClick);
    // Select all and clear all share one method that takes the tick value, 1 or 0. They are
    // connected by hand because clicks accepts handlers without arguments.
    connect(btnSelecionarTodos, &QAbstractButton::clicked, this,
            [this] { module::runGuarded([this] { MarcaProcedencias(1); }); });
    connect(btnDesmarcarTodos, &QAbstractButton::clicked, this,
            [this] { module::runGuarded([this] { MarcaProcedencias(0); }); });
    // The tick is the one editable column, and linksWritable is asked again at each request, so
    // the answer follows the current state and not the one at construction.
    cxGridProcedencias->setEditableHook(
        [this](int, const framework::GridColumn& column) {
            return column.fieldName == QLatin1String("SELECIONADO") && linksWritable();
        });
    // Writes the link as soon as a tick changes and tells the grid whether that worked. written
    // turns true after setLinkDestination has returned, so a call cut short by an exception that
    // the guard absorbs reports false. A new value of 1 means link, anything else means unlink.
    cxGridProcedencias->setCheckChangeHook([this](const framework::DatasetGridModel::CheckChange& change) {
        bool written = false;
        module::runGuarded([&] {
            setLinkDestination(change.row, change.newValue.toInt() == 1);
            written = true;
        });
        return written;
    });
}

// Sets the captions and grid titles again, so it can be called repeatedly. The window title comes
// after the base call and thus stands whatever the base sets.
void TF_ProgramacaoOrdemProducaoDetalheMateria::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(text(WindowCaption));
    // PageControl1 is created after the field controls, so a null pointer means there are no
    // labels or grids to caption yet.
    if (!PageControl1)
        return;
    // Maps label object names to captions. The lookup result is used without a check, so a name
    // listed here must belong to a label that createControls or createLinksTabs made. Two labels
    // may share a caption, as the product labels do.
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"lblProduto", ProdutoCaption},
                  {"lblQuantidade", QuantidadeCaption},
                  {"lblLote", LoteCaption},
                  {"lblProcedencia", ProcedenciaCaption},
                  {"lblValorizacao", ValorizacaoCaption},
                  {"lblDataAbate", DataAbateCaption},
                  {"lblLoteAbate", LoteAbateCaption},
                  {"lblLinhaProducaoAbate", LinhaAbateCaption},
                  {"lblRecepcao", RecepcaoCaption},
                  {"lblPlaca", PlacaCaption},
                  {"lblObservacao", ObservacaoCaption},
                  {"lblRastreamento", RastreamentoCaption},
                  {"lblProdutoRastreado", ProdutoCaption},
                  {"lblDescricaoRastreado", DescricaoLookupTitle},
                  {"lblLoteRastreado", LoteCaption},
                  {"lblDataProducaoRastreado", DataProducaoCaption},
                  {"lblDataValidadeRastreado", DataValidadeCaption},
                  {"lblProcesso", ProcessoCaption},
                  {"lblLinhaAbate", LinhaAbateCaption}};
    for (const auto& [name, caption] : labels)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text(caption));
    gbProdutoRastreado->setTitle(text(ProdutoRastreadoGroup));
    gbExcecao->setTitle(text(ExcecaoTab));
    cbxSobra->setText(text(SobraCaption));
    cbxIgnorar->setText(text(IgnorarPesagemCaption));
    chkLeituraEtiqueta->setText(text(IgnorarLeituraCaption));
    PageControl1->setTabText(PageControl1->indexOf(tbExcecao), text(ExcecaoTab));
    PageControl1->setTabText(PageControl1->indexOf(tbProcedencias), text(ProcedenciasTab));
    pgLoteAbate->setTabText(pgLoteAbate->indexOf(tbLoteAbate), text(LoteAbateTab));
    // After FormShow has removed the terminal page, indexOf returns -1 and there is no tab left to
    // name.
    if (pgLoteAbate->indexOf(tbTerminal) >= 0)
        pgLoteAbate->setTabText(pgLoteAbate->indexOf(tbTerminal), text(TerminalTab));
    btnSelecionarTodos->setText(text(SelecionarTodosCaption));
    btnDesmarcarTodos->setText(text(DesmarcarTodosCaption));
    btnInverterSelecao->setText(text(InverterSelecaoCaption));
    for (QToolButton* adding : {btnAdicionarLoteAbate, btnAdicionarTerminal})
        adding->setText(text(AdicionarCaption));
    for (QToolButton* removing : {btnExcluiLoteAbate, btnExcluirTerminal})
        removing->setText(text(ExcluirCaption));
    using framework::GridColumn;
    // Builds a grid column whose title is translated at this moment, which is why the columns are
    // set again on each call and not once at creation. Columns without a stated width get 90.
    const auto column = [](const char* field, const char* caption, int width = 90) {
        return GridColumn(QString::fromLatin1(field), text(caption), width);
    };
    // The tick column has no title and stays narrow. Its field name has to match the one tested in
    // the editable hook, otherwise the boxes could not be changed.
    GridColumn tick(QStringLiteral("SELECIONADO"), QString(), 30);
    tick.editor = framework::GridEditorKind::CheckBox;
    cxGridProcedencias->setColumns({tick, column("SIGLA", SiglaTitle), column("DESCRICAO", DescricaoTitle, 260)});
    cxGridLoteAbate->setColumns({column("DESCRICAO_LINHA_PRODUCAO", LinhaDeAbateTitle, 200),
                                 column("NUMERO_LOTE", LoteCaption), column("SEQUENCIA", SequenciaTitle),
                                 column("PECUARISTA", PecuaristaTitle, 220)});
    cxGridTerminal->setColumns({column("NOME_ALIAS", TerminalTitle, 260)});
}

// ---- small accessors

QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::line(const char* field) const
{
    // A field the dataset lacks yields an invalid QVariant, which reads as 0 or an empty text.
    // Rules that compare with 0 therefore treat a missing field like a cleared flag. setLine has
    // no such fallback and uses the result of fieldByName directly.
    const db::Field* found = lines_.findField(QString::fromLatin1(field));
    return found ? found->value() : QVariant();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::setLine(const char* field, const QVariant& value)
{
    lines_.fieldByName(QString::fromLatin1(field)).setValue(value);
}

bool TF_ProgramacaoOrdemProducaoDetalheMateria::inserting() const
{
    return lines_.state() == db::DatasetState::Insert;
}

// Translates the operation of the order into a two-letter code: "P" gives "PR", "R" gives "RP".
// Anything else, an empty operation included, ends in "RC".
QString TF_ProgramacaoOrdemProducaoDetalheMateria::lotOperation() const
{
    const QString operation = host_.order("OPERACAO").toString();
    if (operation == QLatin1String("P"))
        return QStringLiteral("PR");
    if (operation == QLatin1String("R"))
        return QStringLiteral("RP");
    return QStringLiteral("RC");
}

// Reads the text found by the valuation query. Before that query has been opened, or when the
// origin has no row, the result is an empty string and not an error.
QString TF_ProgramacaoOrdemProducaoDetalheMateria::valuation() const
{
    if (!Q_DescricaoValorizacaoCusto->isActive() || Q_DescricaoValorizacaoCusto->isEmpty())
        return QString();
    return Q_DescricaoValorizacaoCusto->fieldByName(QStringLiteral("DESCRITIVO_VALORIZACAO_CUSTO")).value().toString();
}

// Sets enabled and read-only together. HabilitaCampos changes the enabled state alone, so a field
// locked here stays read-only even if that method enables it afterwards. The button may be null
// for a field without a lookup.
void TF_ProgramacaoOrdemProducaoDetalheMateria::enableField(framework::DBEdit* field, QAbstractButton* button,
                                                            bool enabled)
{
    field->setEnabled(enabled);
    field->setReadOnly(!enabled);
    if (button)
        button->setEnabled(enabled);
}

// ---- opening

void TF_ProgramacaoOrdemProducaoDetalheMateria::openForNewLine()
{
    NovoRegistro(lines_);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::openForLine()
{
    AlteraRegistro(lines_);
}

// Stores the current line and starts another on the same form. The order matters: exit handling
// comes before Grava, and an exception from Grava leaves before Novo can replace the line.
// FormShow then applies the rules to the new line, and the focus goes to the quantity whatever
// field FormShow chose.
void TF_ProgramacaoOrdemProducaoDetalheMateria::B_NovoClick()
{
    if (NO_Insert)
        return;
    ExecutaOnExit();
    Grava();
    Novo();
    FormShow();
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

// Applies the rules of order, company and configuration to the current line. It goes from general
// to specific: broad enabling first, exceptions after it, leftover mode near the end so that it
// overrides the rest. Moving a block can change which rule wins.
void TF_ProgramacaoOrdemProducaoDetalheMateria::FormShow()
{
    vSobra = host_.leftoverMode();
    originRule();
    // Either source is enough: the company setting that ties receptions to orders, or the order's
    // own demand for a reception.
    const bool receiving = host_.companyParameter("RELACIONA_RECEPCAO_COM_OP").toInt() == 1
                           || host_.order("OBRIGA_ORDEM_RECEBIMENTO_OP").toInt() == 1;
    pnlRecepcaoProduto->setVisible(receiving);
    pnlRecepcaoProduto->setEnabled(receiving);
    // Three letters, a hyphen, a digit, a letter or digit, then two digits, turned to upper case.
    // Both ABC-1234 and ABC-1D23 fit. The lower-case and 0 positions are optional in a Qt mask, so
    // the field may also stay empty.
    DBEdit3->setInputMask(QStringLiteral(">aaa-0n00;_"));
    // New lines are blocked when three things hold at once: operation "R", situation "A", "C" or
    // "P", and the workflow setting at 1. An "R" order in "A" with the setting at 0 still accepts
    // new lines. The setting is read last, so other orders skip that lookup.
    const QString situation = host_.order("SITUACAO").toString();
    const bool workflowLocked = host_.order("OPERACAO").toString() == QLatin1String("R")
                                && (situation == QLatin1String("A") || situation == QLatin1String("C")
                                    || situation == QLatin1String("P"))
                                && module::ValorConfiguracao(QStringLiteral("utiliza_wf_producao")).toInt() == 1;
    B_Novo->setEnabled(!workflowLocked && !NO_Insert);
    B_Grava->setEnabled(true);
    host_.orderHasItems();
    // True when at least one entry lot of the order's table is marked as produced. "exists"
    // returns a row in either case, and a null table id matches nothing and gives false. The
    // result locks the SIF field below.
    vProssuiProducao =
        db::scratchValue(module::DataModule_Library().Database1(),
                         QStringLiteral("select /*PRG# 7174*/ exists (select 1 from valto_pcp.lote_entrada le"
                                        "  join valto_pcp.item_tabela_pcp i on i.id_item_tabela_pcp = le.id_item_tabela_pcp"
                                        " where i.id_tabela_pcp = :ID_TABELA_PCP::bigint and le.producao = 1)"),
                         {{QStringLiteral("ID_TABELA_PCP"), host_.order("ID_TABELA_PCP")}})
            .toBool();
    enableField(edtSif, nullptr, !vProssuiProducao);
    originRule();
    // Weighing already recorded for the order locks the inputs, apart from the quantity. This
    // broad switch has to come before the individual rules below, since it would overwrite them.
    HabilitaCampos(!host_.existePesagemDesossa(line("ID_ORDEM_PRODUCAO")));
    // Switched back on after the broad lock, so the add button depends on linksWritable alone. The
    // other link buttons need both conditions, because the loop below can turn a button off but
    // not on.
    btnAdicionarLoteAbate->setEnabled(true);
    // Links are written at once: only for a user who may write the line.
    for (QToolButton* link : {btnAdicionarLoteAbate, btnExcluiLoteAbate, btnAdicionarTerminal, btnExcluirTerminal,
                              btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
        link->setEnabled(link->isEnabled() && linksWritable());
    // The slaughter line chosen here is not stored in the order line, so the lock above does not
    // apply to it.
    edtLinhaAbate->setEnabled(true);
    btnLinhaAbate->setEnabled(true);

    // The product fields are hidden just when the stock control version is 1 and the company does
    // not require a product. A hidden field cannot take the focus, so the quantity receives it in
    // that case.
    const bool productShown = module::ValorConfiguracao(QStringLiteral("versao_controle_estoque")).toInt() != 1
                              || host_.companyParameter("EXIGE_PRODUTO_MATERIA_PRIMA_OP").toInt() == 1;
    for (QWidget* product : {static_cast<QWidget*>(lblProduto), static_cast<QWidget*>(edtProduto),
                             static_cast<QWidget*>(btnProduto), static_cast<QWidget*>(edtDescricaoProduto)})
        product->setVisible(productShown);
    (productShown ? static_cast<QWidget*>(edtProduto) : static_cast<QWidget*>(DBEdit1))->setFocus(Qt::OtherFocusReason);

    // For origin "T" both flags are cleared and their boxes locked. The value is written just when
    // it differs from 0, so opening a line that already has 0 leaves it untouched. Leftover mode
    // further down may set these flags to 1 again, and it wins because it runs later.
    const bool tendal = host_.order("ORIGEM").toString() == QLatin1String("T");
    if (tendal) {
        for (framework::DBCheckBox* box : {cbxSobra, cbxIgnorar}) {
            if (box->field() && box->field()->value().toInt() != 0)
                box->field()->setValue(0);
            box->setEnabled(false);
        }
    } else {
        cbxSobra->setEnabled(true);
        cbxIgnorar->setEnabled(true);
        // Setting states in code emits no click, so the rule that follows from the box is applied
        // by hand.
        cbxSobraClick();
    }
    // Operation "P" does not allow skipping the label reading: a stored 1 goes back to 0 and the
    // box is locked. Other operations unlock it, which also undoes the lock from an earlier run.
    if (host_.order("OPERACAO").toString() == QLatin1String("P")) {
        if (line("IGNORA_LEITURA_ETIQUETA").toInt() != 0)
            setLine("IGNORA_LEITURA_ETIQUETA", 0);
        chkLeituraEtiqueta->setEnabled(false);
    } else {
        chkLeituraEtiqueta->setEnabled(true);
    }
    // A line being inserted hides the rancher, even if the field already holds a value.
    DBTextPecuarista->setVisible(lines_.state() == db::DatasetState::Edit && !blank(line("PECUARISTA")));

    const bool lotsOnLabels = host_.order("LOTE_ABATE_ETIQUETA").toInt() != 0;
    // Done once per form, since a second run would find no index for the page. removeTab does not
    // delete the page, which stays a child of the tab widget, hence the hide. The flag also tells
    // the rules below and reopened runs that the page is gone for good.
    if (!terminalTabRemoved_ && host_.companyParameter("CONTROLA_PRODUCAO_TERMINAL").toInt() == 0) {
        pgLoteAbate->removeTab(pgLoteAbate->indexOf(tbTerminal));
        tbTerminal->hide();
        terminalTabRemoved_ = true;
    }
    // The lots tab and the lot panel exclude each other: several lots in the grid when lots go on
    // labels, a single lot in the line otherwise. Unlike the terminal page, this tab is hidden and
    // not removed, so it can come back for another order.
    pgLoteAbate->setTabVisible(pgLoteAbate->indexOf(tbLoteAbate), lotsOnLabels);
    pnlLoteAbate->setVisible(!lotsOnLabels);
    if (lotsOnLabels)
        pgLoteAbate->setCurrentWidget(tbLoteAbate);
    else if (!terminalTabRemoved_)
        pgLoteAbate->setCurrentWidget(tbTerminal);
    // The second tab widget is shown if at least one of its pages is usable. The window height
    // follows: 830 with it, 699 without, the same height the constructor sets.
    const bool linkTabs = lotsOnLabels || !terminalTabRemoved_;
    pgLoteAbate->setVisible(linkTabs);
    resize(width(), linkTabs ? 830 : 699);
    if (lotsOnLabels) {
        edtLinhaAbate->setText(QStringLiteral("0"));
        txtLinhaAbate->clear();
    }
    // Runs after the flags and tabs are settled and loads the links for the order id of the
    // current line, which may differ from that of the previous run.
    reopenLinks();

    pnlProcesso->setVisible(host_.lineFlag("POSSUI_ETAPAS_PRODUCAO").toInt() == 1);
    // isVisibleTo asks whether the panel would show once the form does. isVisible would still be
    // false while the form itself is not on screen. The process field then takes the focus from
    // the product or quantity field chosen earlier.
    if (pnlProcesso->isVisibleTo(this))
        edtProcesso->setFocus(Qt::OtherFocusReason);
    txtUnidadeMedida->setVisible(host_.lineFlag("UTILIZA_UN_MEDIDA_INSUMO_CONS").toInt() == 1);
    // Leftover mode fixes the three flags at 1, 1 and 0, hides panels that earlier rules may have
    // shown and locks the group. For a line from origin "T", the weighing flag thus goes from 1 to
    // 0 above and back to 1 here.
    if (vSobra) {
        pnlProcesso->hide();
        pnlRecepcaoProduto->hide();
        pnlLoteAbate->hide();
        cbxSobra->show();
        cbxSobra->setEnabled(false);
        if (line("SOBRA").toInt() != 1)
            setLine("SOBRA", 1);
        if (line("IGNORA_PESAGEM_CONFERENCIA").toInt() != 1)
            setLine("IGNORA_PESAGEM_CONFERENCIA", 1);
        if (line("IGNORA_LEITURA_ETIQUETA").toInt() != 0)
            setLine("IGNORA_LEITURA_ETIQUETA", 0);
        gbExcecao->setEnabled(false);
    } else {
        // Outside leftover mode the flag is forced to 0 and its box hidden, so a stored 1 does not
        // survive opening the line. Enabling the group reverses the lock from an earlier run in
        // leftover mode.
        if (line("SOBRA").toInt() != 0)
            setLine("SOBRA", 0);
        cbxSobra->hide();
        gbExcecao->setEnabled(true);
    }
    PageControl1->setCurrentWidget(tbExcecao);
    // Destinations are offered when the order's production line has origin validation switched on.
    // A missing line or a null setting converts to 0 and hides the tab. The options page is made
    // current first, so the tab being hidden is not the one on display.
    PageControl1->setTabVisible(PageControl1->indexOf(tbProcedencias),
                                db::scratchValue(module::DataModule_Library().Database1(),
                                                 QStringLiteral("select /*PRG# 7174*/ ativar_validacao_procedencia"
                                                                "  from valto_pcp.linha_producao"
                                                                " where id_linha_producao = :ID::bigint"),
                                                 {{QStringLiteral("ID"), host_.order("ID_LINHA_PRODUCAO")}})
                                        .toInt()
                                    == 1);
    receivingRule();
}

// Switches inputs, lookup buttons and grids in one pass by searching the form's children, so a
// newly added input is covered without being listed. It overwrites earlier individual states, and
// callers have to apply their exceptions afterwards.
void TF_ProgramacaoOrdemProducaoDetalheMateria::HabilitaCampos(bool enabled)
{
    for (framework::DBEdit* edit : findChildren<framework::DBEdit*>()) {
        // Display fields keep their state, recognised by the focus policy that description() sets.
        // The slaughter line selector is left to FormShow.
        if (edit->focusPolicy() == Qt::NoFocus || edit == edtLinhaAbate)
            continue;
        edit->setEnabled(enabled);
    }
    for (QToolButton* button : ClientArea->findChildren<QToolButton*>())
        button->setEnabled(enabled);
    for (QWidget* other : {static_cast<QWidget*>(DBMemo1), static_cast<QWidget*>(cbxSobra),
                           static_cast<QWidget*>(cbxIgnorar), static_cast<QWidget*>(chkLeituraEtiqueta),
                           static_cast<QWidget*>(cxGridProcedencias), static_cast<QWidget*>(cxGridLoteAbate),
                           static_cast<QWidget*>(cxGridTerminal)})
        other->setEnabled(enabled);
    // The quantity can be corrected even when the rest is locked, so it is released after the
    // loops that may have disabled it.
    DBEdit1->setEnabled(true);
    DBEdit1->setReadOnly(false);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::reopenLinks()
{
    // The local map hides the member function of the same name, hence this->line. A null order id
    // matches no links, which leaves the lot and terminal grids empty and the destinations
    // unticked.
    const QVariantMap line{{QStringLiteral("ID_ORDEM_PRODUCAO"), this->line("ID_ORDEM_PRODUCAO")}};
    db::reopen(*Q_LoteAbate, line);
    db::reopen(*Q_Terminal, line);
    // Reloading replaces the rows and with them the ticks held in memory, so the grid shows the
    // links as they are stored.
    db::reopen(*Q_Procedencias, line);
}

} // namespace pcp::editors
