/*
 * Builds the screen that edits one production order: its queries, header fields, tab pages with
 * their grids, and the texts on them. The constructor works in a fixed order, queries first, then
 * data sources, then the controls bound to them, then layout and captions, because each step uses
 * pointers set by an earlier one. Most controls are created without text but with an object name;
 * retranslate later fills in the texts, by name or by pointer, and rebuilds the grid columns. It
 * therefore serves both the first display and a change of language.
 */
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "dataset_values.h"
#include "external_processing_statements.h"
#include "identification_label_texts.h"
#include "order_detail_statements.h"
#include "order_detail_texts.h"
#include "order_inputs_texts.h"
#include "raw_material_texts.h"

#include "framework/DBCheckBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBMemo.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/data_grid.h"
#include "framework/named_controls.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::order {
namespace {

using framework::boundControl;
using framework::lookupButton;

using namespace detail_texts;

// Tags after the template's buttons, in the order the tool bar packs them.
enum Tag { TagPausar = 4, TagFechar, TagEncerrarOpTendal, TagLiberarProgramacao };

// The label is created empty. Its object name is the key by which retranslate finds it and sets
// the text, so a changed name has to be changed in that table as well.
QLabel* label(const char* name, QWidget* parent)
{
    auto* created = new QLabel(parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

QFrame* panel(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

// The source may be null here: createSingleGridTab passes none, and createTabs sets it once the
// page exists.
framework::DataGrid* grid(const char* name, db::DataSource* source, QWidget* parent)
{
    auto* created = new framework::DataGrid(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setDataSource(source);
    return created;
}

QToolButton* tabButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

// The line selector is kept by reference, so the caller's dataset has to outlive this form.
TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(db::Dataset& listLines, QWidget* parent)
    : TF_DetailGrid5(parent)
    , listLines_(listLines)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    Q_Linha = query("Q_Linha", lineFlagsStatement());
    // The flags are applied from the open itself, so wherever the line query is reopened the
    // screen follows the new line without a separate call.
    Q_Linha->afterOpen = [this](db::Dataset&) { applyLineFlags(); };
    Q_Parametros = query("Q_Parametros", companyParametersStatement());
    Q_ParametroMateriais = query("Q_ParametroMateriais", materialParametersStatement());
    Q_ItemTabelaPCP = query("Q_ItemTabelaPCP", orderItemsStatement());
    // The dataset is handed the address of the statements, which is why they live in a member of
    // the form: a local would be gone once the constructor returns. The raw material and the cut
    // mixes below follow the same pattern.
    updItemTabelaPCP_ = orderItemsUpdateStatements();
    Q_ItemTabelaPCP->setUpdateStatements(&updItemTabelaPCP_);
    Q_ItemTabelaPCP->setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP")});
    sql_item_pcp = Q_ItemTabelaPCP->sql();
    Q_MateriaPrima = query("Q_MateriaPrima", rawMaterialStatement());
    updMateriaPrima_ = rawMaterialUpdateStatements();
    Q_MateriaPrima->setUpdateStatements(&updMateriaPrima_);
    Q_MateriaPrima->setKeyFields({QStringLiteral("ID_ORDEM_PRODUCAO")});
    Q_MateriaPrimaManual = query("Q_MateriaPrimaManual", manualRawMaterialStatement());
    Q_Retorno = query("Q_Retorno", returnsStatement());
    Q_Remessa = query("Q_Remessa", remittancesStatement());
    Q_TipoRetorno = query("Q_TipoRetorno", returnKindsStatement());
    Q_TipoCusto = query("Q_TipoCusto", costKindsStatement());
    Q_TurnoProducao = query("Q_TurnoProducao", productionShiftsStatement());
    Q_EspecieEmbalagem = query("Q_EspecieEmbalagem", packagingKindsStatement());
    Q_TabelaPcpEncerramento = query("Q_TabelaPcpEncerramento", orderClosingsStatement());
    Q_Insumos = query("Q_Insumos", orderInputsStatement());
    Q_MixCorte = query("Q_MixCorte", cutMixesStatement());
    updMixCorte_ = cutMixesUpdateStatements();
    Q_MixCorte->setUpdateStatements(&updMixCorte_);
    Q_EscalaAbate = query("Q_EscalaAbate", slaughterScheduleStatement());
    Q_FechamentoAutomatico = query("Q_FechamentoAutomatico", automaticClosingStatement());
    Q_FechamentoManual = query("Q_FechamentoManual", manualClosingStatement());
    Q_Status = query("Q_Status", orderStatusStatement());
    // Controls take these pointers at the moment they are built, so the sources have to exist
    // before createHeader and createTabs run; set later, they would leave the controls bound to
    // nothing. Several other grids get a source of their own where their page is built.
    DS_ItemTabelaPCP = dataSource("DS_ItemTabelaPCP", Q_ItemTabelaPCP);
    DS_MateriaPrima = dataSource("DS_MateriaPrima", Q_MateriaPrima);
    DS_MateriaPrimaManual = dataSource("DS_MateriaPrimaManual", Q_MateriaPrimaManual);
    ds_insumos = dataSource("ds_insumos", Q_Insumos);
    DS_Status = dataSource("DS_Status", Q_Status);

    // The steps from here to the closing tab create the widgets that the layout and retranslate
    // use below. Q_RetornoItens is not among the queries made above, yet the loop further down
    // sets a handler on it, so it has to exist by the time these steps are done.
    createToolBarButtons();
    createHeader();
    createTabs();
    createRawMaterialButtons();
    createManualWeighingButtons();
    createMixButtons();
    setUpInputs();
    setUpClosingTab();
    // The panels stand above each other in the order they are added. Only the tabs have a stretch
    // factor, so when the window grows the extra height goes to the grids and not to the header.
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(Panel1);
    layout->addWidget(pnlLoteAbateEtiqueta);
    layout->addWidget(pnlTurnoProducao);
    layout->addWidget(pnlRecepcaoProdutos);
    layout->addWidget(PageControl1, 1);
    FirstTabField = DBEditDescricao;
    resize(960, 681);
    // An input, manual closing or returned-item line is written as soon as it is posted, unless a
    // save's transaction writes it; items and raw material have rules of their own after a post.
    for (db::Dataset* lines : {Q_Insumos, Q_FechamentoManual, Q_RetornoItens})
        lines->afterPost = [](db::Dataset& posted) {
            // With a transaction open the posted line stays pending in the dataset, so that it is
            // written or undone together with the rest of the save.
            if (posted.session().inTransaction())
                return;
            try {
                posted.applyUpdates();
            } catch (...) {
                // A refused change is dropped from the dataset before the error goes on to whoever
                // posted the line. Left pending, it would be sent again, and could fail again,
                // with the next post.
                posted.cancelUpdates();
                throw;
            }
            // Reached only when the write went through: the pending changes now count as written,
            // and the next post sends just what came after them.
            posted.commitUpdates();
        };
    // Comes last because it sets texts on controls made by all the steps above. The class is named
    // in the call since virtual dispatch does not go past the class under construction: an
    // override in a derived class would not run from here.
    TF_ProgramacaoOrdemProducaoDetalhe::retranslate();
}

TF_ProgramacaoOrdemProducaoDetalhe::~TF_ProgramacaoOrdemProducaoDetalhe() = default;

db::Session& TF_ProgramacaoOrdemProducaoDetalhe::session()
{
    // All queries made through query() run on this one session, so a transaction opened on it
    // covers every one of them.
    return module::DataModule_Library().Database1();
}

db::Dataset* TF_ProgramacaoOrdemProducaoDetalhe::query(const char* name, const QStringList& sql)
{
    // The form is the parent and so deletes the dataset with itself. Only the text is set here; no
    // rows are read until something opens the query.
    auto* created = new db::Dataset(session(), this);
    created->setObjectName(QString::fromLatin1(name));
    created->setSql(sql);
    return created;
}

db::DataSource* TF_ProgramacaoOrdemProducaoDetalhe::dataSource(const char* name, db::Dataset* rows)
{
    auto* created = new db::DataSource(rows, this);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

// ---- construction

void TF_ProgramacaoOrdemProducaoDetalhe::createToolBarButtons()
{
    // Adds a tool bar button and ties its click to a member function; with a null handler the
    // button stays unconnected. The click goes through runGuarded because an exception must not
    // leave a slot and travel into Qt's event loop. The calls below follow the tags, which count
    // up from 4 for B_Pausar to 7 for B_LiberarProgramacao.
    const auto add = [this](const char* name, int tag, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        QToolButton* button = addToolButton(QString::fromLatin1(name), tag);
        if (handler)
            connect(button, &QToolButton::clicked, this,
                    [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
        return button;
    };
    B_Pausar = add("B_Pausar", TagPausar, &TF_ProgramacaoOrdemProducaoDetalhe::B_PausarClick);
    // The button starts both hidden and disabled, so code that offers it has to undo both.
    B_Pausar->hide();
    B_Pausar->setEnabled(false);
    B_Fechar = add("B_Fechar", TagFechar, &TF_ProgramacaoOrdemProducaoDetalhe::B_FecharClick);
    b_encerrarOpTendal =
        add("b_encerrarOpTendal", TagEncerrarOpTendal, &TF_ProgramacaoOrdemProducaoDetalhe::b_encerrarOpTendalClick);
    B_LiberarProgramacao = add("B_LiberarProgramacao", TagLiberarProgramacao,
                               &TF_ProgramacaoOrdemProducaoDetalhe::B_LiberarProgramacaoClick);
    // Their captions are longer than a tool bar button's usual width.
    for (QToolButton* wide : {B_Pausar, b_encerrarOpTendal, B_LiberarProgramacao})
        wide->setFixedWidth(130);
}

void TF_ProgramacaoOrdemProducaoDetalhe::createHeader()
{
    using namespace framework;
    // Most fields here are bound to the order's main row. The closing stamps are the exception and
    // read from DS_Status, so they change when that query is read again and not when the main row
    // is edited.
    Panel1 = panel("Panel1", ClientArea);
    DBEditOrdem = boundControl<DBEdit>("DBEditOrdem", "ID_TABELA_PCP", DS_MainTable, Panel1);
    DBEditOrdem->setReadOnly(true);
    DBEditOrdem->setMinimumWidth(80);
    DBEditAbertura = boundControl<DBEdit>("DBEditAbertura", "DATA_ABERTURA", DS_MainTable, Panel1);
    DBEditAbertura->setReadOnly(true);
    lblSituacao = label("lblSituacao", Panel1);
    lblSituacao->setAutoFillBackground(true);
    lblSituacao->setAlignment(Qt::AlignCenter);
    lblSituacao->setMinimumWidth(120);
    // The label is a plain QLabel with no field behind it, so it is repainted whenever the main
    // row reports a change. Its background is filled because a QLabel otherwise lets its parent's
    // colour show through.
    connect(DS_MainTable, &db::DataSource::dataChanged, this, [this] { paintSituationLabel(); });
    DBEditEncerramento = boundControl<DBEdit>("DBEditEncerramento", "DATA_ENCERRAMENTO", DS_Status, Panel1);
    DBEditFechamento = boundControl<DBEdit>("DBEditFechamento", "DATA_FECHAMENTO", DS_Status, Panel1);
    DBEditUsuarioFechamento = boundControl<DBEdit>("DBEditUsuarioFechamento", "USUARIO_FECHAMENTO", DS_Status, Panel1);
    for (DBEdit* edit : {DBEditEncerramento, DBEditFechamento, DBEditUsuarioFechamento})
        edit->setReadOnly(true);
    for (DBEdit* stamp : {DBEditAbertura, DBEditEncerramento, DBEditFechamento})
        stamp->setMinimumWidth(135);
    DBEdit6 = boundControl<DBEdit>("DBEdit6", "ID_LINHA_PRODUCAO", DS_MainTable, Panel1);
    b_linha = lookupButton("b_linha", Panel1);
    DBEdit6->setLookupButton(b_linha);
    DBEditDescricaoLinha = boundControl<DBEdit>("DBEditDescricaoLinha", "DESCRICAO_LINHA", DS_MainTable, Panel1);
    DBEditDescricaoLinha->setReadOnly(true);
    DBEditProgramacao = boundControl<DBDateEdit>("DBEditProgramacao", "DATA_PROGRAMACAO", DS_MainTable, Panel1);
    DBEditDescricao = boundControl<DBEdit>("DBEditDescricao", "DESCRICAO", DS_MainTable, Panel1);
    DBEditPrioridade = boundControl<DBNumericEdit>("DBEditPrioridade", "PRIORIDADE", DS_MainTable, Panel1);
    cxDBRadioGroup1 = boundControl<DBRadioGroup>("cxDBRadioGroup1", "OPERACAO", DS_MainTable, Panel1);
    cxDBRadioGroup1->setColumns(3);
    DBMemoJustificativa = boundControl<DBMemo>("DBMemoJustificativa", "JUSTIFICATIVA_REPROCESSO", DS_MainTable, Panel1);
    DBMemoJustificativa->setMaximumHeight(60);
    DBEditFamilia = boundControl<DBEdit>("DBEditFamilia", "CODIGO_FAMILIA", DS_MainTable, Panel1);
    DBEditFamilia->setUpperCase(true);
    btnFamilia = lookupButton("btnFamilia", Panel1);
    DBEditFamilia->setLookupButton(btnFamilia);
    DBEditDescricaoFamilia = boundControl<DBEdit>("DBEditDescricaoFamilia", "DESCRICAO_FAMILIA", DS_MainTable, Panel1);
    DBEditDescricaoFamilia->setReadOnly(true);

    // These are callbacks held by the controls and not Qt signals, so each has a single handler:
    // assigning another one replaces it.
    DBEdit6->onExit = [this] { DBEdit6Exit(); };
    DBEditFamilia->onExit = [this] { DBEditFamiliaExit(); };
    DBEditProgramacao->onExit = [this] { DBEditProgramacaoExit(); };
    cxDBRadioGroup1->onExit = [this] { cxDBRadioGroup1Exit(); };
    // Takes the member function as an argument so that the lookup buttons, here and in the
    // reception panel below, share the same guarded connection.
    const auto guardedClick = [this](QToolButton* button, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
    };
    guardedClick(b_linha, &TF_ProgramacaoOrdemProducaoDetalhe::b_linhaClick);
    guardedClick(btnFamilia, &TF_ProgramacaoOrdemProducaoDetalhe::btnFamiliaClick);

    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(4, 4, 4, 4);
    // Puts a field and its button on one line, with an optional description after them. With three
    // widgets the third takes the spare width and the button keeps its own; with two, the second
    // takes it.
    const auto pair = [](QWidget* first, QWidget* second, QWidget* third = nullptr) {
        auto* row = new QHBoxLayout;
        row->addWidget(first);
        row->addWidget(second, third ? 0 : 1);
        if (third)
            row->addWidget(third, 1);
        return row;
    };
    // The row number is shared by the addRow calls. It is raised only when the fields are added,
    // after the caption has used it, so both land on the same row: the order number on row 0, the
    // line on row 1, and so on to the family on row 7.
    int line = 0;
    const auto addRow = [&](const char* labelName, QLayout* fields, QWidget* buddy) {
        QLabel* caption = label(labelName, Panel1);
        caption->setBuddy(buddy);
        grid->addWidget(caption, line, 0);
        grid->addLayout(fields, line++, 1);
    };
    // The stretch behind the widget takes the spare width, so the field does not grow with the
    // window. That is why the description and the justification get a minimum width of their own
    // below.
    const auto single = [](QWidget* widget) {
        auto* row = new QHBoxLayout;
        row->addWidget(widget);
        row->addStretch();
        return row;
    };
    // The first row holds more than one caption, so those after the first are placed inside it by
    // hand; addRow provides only the caption in the left column.
    auto* first = new QHBoxLayout;
    first->addWidget(DBEditOrdem);
    first->addWidget(label("LabelAbertura", Panel1));
    first->addWidget(DBEditAbertura);
    first->addWidget(lblSituacao);
    first->addWidget(label("LabelEncerramento", Panel1));
    first->addWidget(DBEditEncerramento);
    first->addWidget(label("LabelFechamento", Panel1));
    first->addWidget(DBEditFechamento);
    first->addWidget(DBEditUsuarioFechamento);
    addRow("LabelOrdem", first, DBEditOrdem);
    addRow("LabelLinha", pair(DBEdit6, b_linha, DBEditDescricaoLinha), DBEdit6);
    addRow("LabelProgramacao", single(DBEditProgramacao), DBEditProgramacao);
    addRow("LabelDescricao", single(DBEditDescricao), DBEditDescricao);
    addRow("LabelPrioridade", single(DBEditPrioridade), DBEditPrioridade);
    addRow("LabelOperacao", single(cxDBRadioGroup1), cxDBRadioGroup1);
    addRow("LabelJustificativa", single(DBMemoJustificativa), DBMemoJustificativa);
    addRow("LabelFamilia", pair(DBEditFamilia, btnFamilia, DBEditDescricaoFamilia), DBEditFamilia);
    DBEditDescricao->setMinimumWidth(420);
    DBMemoJustificativa->setMinimumWidth(420);

    pnlLoteAbateEtiqueta = panel("pnlLoteAbateEtiqueta", ClientArea);
    chkLoteAbateEtiqueta = boundControl<DBCheckBox>("chkLoteAbateEtiqueta", "LOTE_ABATE_ETIQUETA", DS_MainTable,
                                             pnlLoteAbateEtiqueta);
    (new QHBoxLayout(pnlLoteAbateEtiqueta))->addWidget(chkLoteAbateEtiqueta);

    pnlTurnoProducao = panel("pnlTurnoProducao", ClientArea);
    auto* shifts = new QHBoxLayout(pnlTurnoProducao);
    shifts->addWidget(label("LabelTurno", pnlTurnoProducao));
    // Holds the addresses of the four members, so the loop can fill each of them. Shift numbers
    // start at 1 and array positions at 0: shift 3 makes chkTurno3, bound to TURNO3, and is stored
    // at position 2.
    DBCheckBox** boxes[] = {&chkTurno1, &chkTurno2, &chkTurno3, &chkTurno4};
    for (int shift = 1; shift <= 4; ++shift) {
        // Both names are kept in variables because constData() points into them and has to stay
        // valid during the call.
        const QByteArray name = "chkTurno" + QByteArray::number(shift);
        const QByteArray field = "TURNO" + QByteArray::number(shift);
        DBCheckBox* box = boundControl<DBCheckBox>(name.constData(), field.constData(), DS_MainTable, pnlTurnoProducao);
        *boxes[shift - 1] = box;
        // clicked is emitted when the user presses the box and not when the data sets its state,
        // so loading another order does not run the handler. The shift is captured by value,
        // because the loop variable is gone when the click comes.
        connect(box, &QCheckBox::clicked, this,
                [this, shift] { module::runGuarded([this, shift] { chkTurnoClick(shift); }); });
        shifts->addWidget(box);
    }
    shifts->addStretch();

    pnlRecepcaoProdutos = panel("pnlRecepcaoProdutos", ClientArea);
    DBEditRecepcao = boundControl<DBEdit>("DBEditRecepcao", "ID_RECEPCAO_PRODUTO", DS_MainTable, pnlRecepcaoProdutos);
    btnRecepcao = lookupButton("btnRecepcao", pnlRecepcaoProdutos);
    DBEditRecepcao->setLookupButton(btnRecepcao);
    DBEditNomeFornecedor =
        boundControl<DBEdit>("DBEditNomeFornecedor", "NOME_FORNECEDOR", DS_MainTable, pnlRecepcaoProdutos);
    DBEditNomeFornecedor->setReadOnly(true);
    DBEditRecepcao->onExit = [this] { DBEditRecepcaoExit(); };
    guardedClick(btnRecepcao, &TF_ProgramacaoOrdemProducaoDetalhe::btnRecepcaoClick);
    auto* reception = new QHBoxLayout(pnlRecepcaoProdutos);
    reception->addWidget(label("LabelRecepcao", pnlRecepcaoProdutos));
    reception->addLayout(pair(DBEditRecepcao, btnRecepcao, DBEditNomeFornecedor), 1);
}

void TF_ProgramacaoOrdemProducaoDetalhe::createTabs()
{
    // The pages are built first and added in one loop further down, whose list fixes the order of
    // the tabs from left to right. Their captions stay empty until retranslateTabs.
    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabMixCorte = createSingleGridTab("TabMixCorte", cxGridMixCorte, "cxGridMixCorte");
    cxGridMixCorte->setDataSource(new db::DataSource(Q_MixCorte, this));
    TabItensProduzir = createItemsTab();
    TabMateriaPrima = createRawMaterialTab();
    TabEscalaAbate = createSingleGridTab("TabEscalaAbate", cxGridEscalaAbate, "cxGridEscalaAbate");
    cxGridEscalaAbate->setDataSource(new db::DataSource(Q_EscalaAbate, this));
    // Both input pages show ds_insumos, so at any moment they list the same rows and share the
    // current one. What differs is the pair of panel and closing choice, which each call hands
    // back through its reference arguments.
    tbInsumos = createInputsTab({"tbInsumos", "pnlEncerramentoInsumos", "LabelEncerramentoInsumos",
                                 "cmbSituacaoParcial", "cxGridInsumos"},
                                pnlEncerramentoInsumos, cmbSituacaoParcial, cxGridInsumos);
    tbOutrosInsumosConjunto = createInputsTab({"tbOutrosInsumosConjunto", "pnlEncerramentoInsumosConjunta",
                                               "LabelEncerramentoInsumosConjunta", "cmbEncerramentoProdConjunta",
                                               "cxGridInsumosConjunto"},
                                              pnlEncerramentoInsumosConjunta, cmbEncerramentoProdConjunta,
                                              cxGridInsumosConjunto);
    tbFechamento = createClosingTab();
    tb_BeneficiamentoEx = createExternalProcessingTab();
    TabSobra = createSingleGridTab("TabSobra", cxGridSobra, "cxGridSobra");
    // The leftovers grid shares its source with the raw material grid. Whatever Q_MateriaPrima
    // holds appears in both, so its parameters decide what either page shows.
    cxGridSobra->setDataSource(DS_MateriaPrima);
    for (QWidget* page : {TabMixCorte, TabItensProduzir, TabMateriaPrima, TabEscalaAbate, tbInsumos,
                          tbOutrosInsumosConjunto, tbFechamento, tb_BeneficiamentoEx, TabSobra})
        PageControl1->addTab(page, QString());
    // Connected only after the pages are in. A QTabWidget emits currentChanged when the first page
    // is added to it, and that would run onTabChanged while the form is still being built.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { module::runGuarded([this] { onTabChanged(); }); });
}

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::createSingleGridTab(const char* name, framework::DataGrid*& created,
                                                                 const char* gridName)
{
    // The page has no parent yet; addTab gives it one, and from then on the tab control owns it.
    // The grid goes back through the reference argument, so the caller can set its source and
    // columns.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    created = grid(gridName, nullptr, page);
    (new QVBoxLayout(page))->addWidget(created);
    return page;
}

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::createItemsTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItensProduzir"));
    cxGridItens = grid("cxGridItens", DS_ItemTabelaPCP, page);
    // The hook is asked about a change to a check cell before it counts, and shiftCellAccepted
    // gives the answer. The raw material grid uses the same check; only the message passed for a
    // refusal differs.
    cxGridItens->setCheckChangeHook([this](const framework::DatasetGridModel::CheckChange& change) {
        return shiftCellAccepted(change.fieldName, change.newValue, TurnoItemRecusado);
    });
    auto* layout = new QVBoxLayout(page);
    // Aligned to the left so the button keeps its own width; without that the vertical layout
    // would stretch it across the page.
    layout->addWidget(createLabelPrintButton(page), 0, Qt::AlignLeft);
    layout->addLayout(createItemButtons(page));
    layout->addWidget(cxGridItens);
    return page;
}

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::createRawMaterialTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabMateriaPrima"));
    cxGridMateriaPrima = grid("cxGridMateriaPrima", DS_MateriaPrima, page);
    // Cells can be edited only in the shift columns and only while edicao.header is set. The hook
    // reads that flag anew on each question, so the grid follows the edit state without being
    // told; the row does not matter and is ignored.
    cxGridMateriaPrima->setEditableHook([this](int, const framework::GridColumn& column) {
        return edicao.header && isShiftColumn(column.fieldName);
    });
    cxGridMateriaPrima->setCheckChangeHook([this](const framework::DatasetGridModel::CheckChange& change) {
        return shiftCellAccepted(change.fieldName, change.newValue, TurnoMateriaRecusado);
    });
    gbMateriaPrimaManual = new QGroupBox(page);
    gbMateriaPrimaManual->setObjectName(QStringLiteral("gbMateriaPrimaManual"));
    cxGridMateriaPrimaManual =
        grid("cxGridMateriaPrimaManual", DS_MateriaPrimaManual, gbMateriaPrimaManual);
    (new QVBoxLayout(gbMateriaPrimaManual))->addWidget(cxGridMateriaPrimaManual);
    pnlAtualizaMateriaPrima = panel("pnlAtualizaMateriaPrima", page);
    B_AtualizaMateriaPrima = tabButton("B_AtualizaMateriaPrima", pnlAtualizaMateriaPrima);
    auto* refresh = new QHBoxLayout(pnlAtualizaMateriaPrima);
    refresh->addWidget(B_AtualizaMateriaPrima);
    refresh->addStretch();
    // The factors 2 and 1 share out the spare height: with 300 pixels to divide, the raw material
    // grid gets about 200 and the manual weighings about 100.
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pnlAtualizaMateriaPrima);
    layout->addWidget(cxGridMateriaPrima, 2);
    layout->addWidget(gbMateriaPrimaManual, 1);
    return page;
}

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::createInputsTab(const InputsTabNames& names, QFrame*& closingPanel,
                                                             framework::DBLookupComboBox*& closingChoice,
                                                             framework::DataGrid*& inputs)
{
    // Builds the layout that both input pages share and returns the new panel, choice and grid
    // through the references. The names come in as an argument because the two copies need
    // different object names: retranslate finds their labels by them.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(names.page));
    closingPanel = panel(names.closingPanel, page);
    closingChoice = new framework::DBLookupComboBox(closingPanel);
    closingChoice->setObjectName(QString::fromLatin1(names.closingChoice));
    // Each choice has a source of its own, but both sit on the same closings query, so reopening
    // that query refreshes both lists. The user sees DESCRICAO, while the value chosen is the key
    // field.
    closingChoice->setListSource(new db::DataSource(Q_TabelaPcpEncerramento, this));
    closingChoice->setKeyField(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"));
    closingChoice->setListField(QStringLiteral("DESCRICAO"));
    closingChoice->setMinimumWidth(220);
    auto* choice = new QHBoxLayout(closingPanel);
    choice->addWidget(label(names.closingLabel, closingPanel));
    choice->addWidget(closingChoice);
    choice->addStretch();
    inputs = grid(names.grid, ds_insumos, page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(closingPanel);
    layout->addWidget(inputs, 1);
    return page;
}

// Nests a second tab control inside the page: one inner page for what was produced, split between
// manual and automatic closing, and one for the raw material consumed.
QWidget* TF_ProgramacaoOrdemProducaoDetalhe::createClosingTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbFechamento"));
    b_EncerrarFechamento = tabButton("b_EncerrarFechamento", page);
    SpeedButton2 = tabButton("SpeedButton2", page);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b_EncerrarFechamento);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    PageControlFechamento = new QTabWidget(page);
    PageControlFechamento->setObjectName(QStringLiteral("PageControlFechamento"));
    tbsItensProduzidos = new QWidget;
    tbsItensProduzidos->setObjectName(QStringLiteral("tbsItensProduzidos"));
    // Makes one titled box with a grid filling it. It uses tbsItensProduzidos as parent, so that
    // page has to be created first; the box moves to the splitter when it is added there.
    const auto group = [this](const char* name, framework::DataGrid*& created, const char* gridName,
                              db::Dataset* rows) {
        auto* box = new QGroupBox(tbsItensProduzidos);
        box->setObjectName(QString::fromLatin1(name));
        created = grid(gridName, new db::DataSource(rows, this), box);
        (new QVBoxLayout(box))->addWidget(created);
        return box;
    };
    gbGrupoManual = group("gbGrupoManual", cxGridFechamentoManual, "cxGridFechamentoManual", Q_FechamentoManual);
    gbAutomatico =
        group("gbAutomatico", cxGridFechamentoAutomatico, "cxGridFechamentoAutomatico", Q_FechamentoAutomatico);
    closingGroups_ = new QSplitter(Qt::Vertical, tbsItensProduzidos);
    closingGroups_->addWidget(gbGrupoManual);
    closingGroups_->addWidget(gbAutomatico);
    // Index 1 is the automatic group, by the order of the two calls above. It takes the extra
    // height when the window grows, while the manual group keeps the height it has; swapping the
    // calls would swap the roles.
    closingGroups_->setStretchFactor(1, 1);
    // Keeps the user from dragging either group down to nothing.
    closingGroups_->setChildrenCollapsible(false);
    (new QVBoxLayout(tbsItensProduzidos))->addWidget(closingGroups_);
    // Its grid of the raw material weighed into the order comes with the closing tab's refresh.
    tbsMPConsumida = new QWidget;
    tbsMPConsumida->setObjectName(QStringLiteral("tbsMPConsumida"));
    PageControlFechamento->addTab(tbsItensProduzidos, QString());
    PageControlFechamento->addTab(tbsMPConsumida, QString());
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(PageControlFechamento, 1);
    return page;
}

// ---- texts

void TF_ProgramacaoOrdemProducaoDetalhe::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(text(WindowCaption));
    // A null PageControl1 means the pages are not built yet. The rest of the function uses the
    // controls through their pointers, so only the window title can be set before that.
    if (!PageControl1)
        return;
    // Pairs object names with captions, for labels that have no member of their own. One caption
    // may serve several: FechamentoCaption is used for the header stamp and for both input pages.
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"LabelOrdem", OrdemCaption},
                  {"LabelAbertura", AberturaCaption},
                  {"LabelEncerramento", EncerramentoCaption},
                  {"LabelFechamento", FechamentoCaption},
                  {"LabelLinha", LinhaCaption},
                  {"LabelProgramacao", ProgramacaoCaption},
                  {"LabelDescricao", DescricaoCaption},
                  {"LabelPrioridade", PrioridadeCaption},
                  {"LabelOperacao", OperacaoCaption},
                  {"LabelJustificativa", JustificativaCaption},
                  {"LabelFamilia", FamiliaCaption},
                  {"LabelTurno", TurnoCaption},
                  {"LabelRecepcao", RecepcaoCaption},
                  {"LabelEncerramentoInsumos", FechamentoCaption},
                  {"LabelEncerramentoInsumosConjunta", FechamentoCaption},
                  {"LabelRemessa", RemessaCaption},
                  {"LabelRetorno", RetornoCaption}};
    // The search goes through all levels below the form, so the panel a label sits in does not
    // matter. Each name has to match exactly the object name of a label that already exists.
    for (const auto& [name, caption] : labels)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text(caption));
    chkLoteAbateEtiqueta->setText(text(LoteAbateEtiquetaCaption));
    const char* shiftCaptions[] = {Turno1Caption, Turno2Caption, Turno3Caption, Turno4Caption};
    framework::DBCheckBox* boxes[] = {chkTurno1, chkTurno2, chkTurno3, chkTurno4};
    for (int shift = 0; shift < 4; ++shift)
        boxes[shift]->setText(text(shiftCaptions[shift]));
    B_Fechar->setToolTip(closingHint());
    b_encerrarOpTendal->setToolTip(closingHint());
    setTwoWayCaptions();
    // Only the captions: a new language must not choose the operation again.
    setOperationCaptions();
    gbMateriaPrimaManual->setTitle(text(MateriaPrimaGroup));
    gbGrupoManual->setTitle(text(ManualGroup));
    gbAutomatico->setTitle(text(AutomaticoGroup));
    B_AtualizaMateriaPrima->setText(text(AtualizarMateriaPrimaCaption));
    b_imprime_etiqueta->setText(text(ImprimeEtiquetaCaption));
    Imprimir1->setText(text(ImprimirMenuItem));
    retranslateMixButtons();
    retranslateExternalProcessing();
    SpeedButton2->setText(text(ConsumoInsumosCaption));
    SpeedButton2->setToolTip(text(ConsumoInsumosHint));
    b_EncerrarFechamento->setToolTip(text(EncerrarReativarHint));
    // The positions 0 and 1 follow the order in which createClosingTab adds its two inner pages.
    PageControlFechamento->setTabText(0, text(ItensProduzidosTab));
    PageControlFechamento->setTabText(1, text(MateriaPrimaConsumidaTab));
    retranslateTabs();
    retranslateItems();
    retranslateRawMaterial();
    retranslateInputs();
    setGridColumns();
    // New columns come with their default visibility: the order's rules apply again.
    if (isVisible() && MainTable && MainTable->isActive()) {
        // During construction the form is not visible yet, so this part is skipped and the columns
        // keep their defaults. It is also skipped when no order is open, since these rules read
        // the order's data.
        applyLineFlags();
        showRawMaterialProductColumns();
        AjustaQntdTurnos();
        showTracedColumns();
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::retranslateTabs()
{
    // The flag changes only the captions of two pages: the items page reads as destination and the
    // raw material page as origin when it is set. The table is built on each call, so running this
    // again after the flag changes is enough to switch them.
    const struct {
        QWidget* tab;
        const char* caption;
    } tabs[] = {{TabMixCorte, MixCorteTab},
                {TabItensProduzir, originDestinationCaptions_ ? DestinoTab : ItensProduzirTab},
                {TabMateriaPrima, originDestinationCaptions_ ? OrigemTab : MateriaPrimaTab},
                {TabEscalaAbate, EscalaAbateTab},
                {tbInsumos, InsumosTab},
                {tbOutrosInsumosConjunto, InsumosConjuntoTab},
                {tbFechamento, FechamentoTab},
                {tb_BeneficiamentoEx, BeneficiamentoTab},
                {TabSobra, SobrasTab}};
    // The position is looked up by page, so the order of this table need not follow the order of
    // the tabs. For a page that is not in the control indexOf gives -1, and setTabText ignores
    // that.
    for (const auto& [tab, caption] : tabs)
        PageControl1->setTabText(PageControl1->indexOf(tab), text(caption));
}

void TF_ProgramacaoOrdemProducaoDetalhe::setGridColumns()
{
    using framework::GridColumn;
    // The title is translated when the column is made and then stays as it is, which is why the
    // columns are built anew on each change of language.
    const auto column = [](const char* field, const char* caption, int width = 80) {
        return GridColumn(QString::fromLatin1(field), text(caption), width);
    };
    // Appends the four shift columns to the list given and returns it; an empty list gives just
    // those four. They are narrow check boxes, so a shift is ticked in the grid and not typed.
    const auto shifts = [&](QList<GridColumn> columns) {
        const char* captions[] = {Turno1Caption, Turno2Caption, Turno3Caption, Turno4Caption};
        for (int shift = 0; shift < 4; ++shift) {
            // The loop counts from 0 and the fields from 1, so position 0 becomes TURNO1 with the
            // first caption. The temporary name lasts until the end of this statement, and by then
            // the column holds its own copy as a QString.
            GridColumn box = column(QByteArray("TURNO" + QByteArray::number(shift + 1)).constData(), captions[shift], 36);
            box.editor = framework::GridEditorKind::CheckBox;
            columns << box;
        }
        return columns;
    };
    const GridColumn quantity = column("QUANTIDADE", QuantidadeTitle);
    setItemGridColumns();
    setRawMaterialGridColumns(shifts({}));
    setManualWeighingGridColumns();
    setInputColumns();
    setClosingColumns();
    // The columns of this grid and of the slaughter schedule are listed here because nothing else
    // depends on them; the other grids have functions of their own. Each field name has to match a
    // column of the grid's query.
    cxGridMixCorte->setColumns({column("ID_MIX_CORTE", CodigoTitle), column("DESCRICAO_MIX_CORTE", DescricaoTitle, 300),
                                column("QUANTIDADE_PROGRAMADA", ProgramadoTitle)});
    cxGridEscalaAbate->setColumns({column("SEQUENCIA", SequenciaTitle), column("NUMERO_LOTE", LoteTitle),
                                   column("CURRAL", CurralTitle, 120), column("ID_ORDEM_COMPRA_GADO", OrdemCompraTitle),
                                   column("PECUARISTA", PecuaristaTitle, 240),
                                   column("OBSERVACOES", raw_material_texts::ObservacaoColumn, 200),
                                   column("ESPECIE", EspecieTitle, 160), quantity, column("RASTREADO", RastreadoTitle),
                                   column("SIGLA", DestinoTitle), column("PREVISAO_INICIO", PrevisaoInicioTitle, 130)});
    setExternalProcessingColumns();
}

} // namespace pcp::order
