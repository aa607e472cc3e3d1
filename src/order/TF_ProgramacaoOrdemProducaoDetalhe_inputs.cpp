// The inputs of the order: their recomputation from the items' technical
// sheets, the two input tabs and the rules of an input row.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "TF_ProgramacaoOrdemProducaoDetalheInsumos.h"

#include "dataset_values.h"
#include "input_material_check.h"
#include "input_recomputation.h"
#include "input_row_discarded.h"
#include "order_detail_statements.h"
#include "order_inputs_texts.h"

#include "consumption/consumption_value.h"

#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/data_grid.h"
#include "framework/grid_selection.h"

#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/sequence_number.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::order {
namespace {

using namespace detail_texts;

// The row colours and the legend entries use the same constants, so changing one here keeps the
// legend true to the grid. White text from inputTextColour goes with the dark background of the
// focused row.
const QColor focusedRowColour(10, 36, 106);
const QColor manualColour(Qt::blue);
const QColor changeableColour(0, 128, 0);
const QColor discardedColour(Qt::gray);

// The button comes without a caption, which retranslateInputs sets later. The object name matters,
// because setUpInputs finds the buttons again by it.
QToolButton* inputButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Both tabs use the same three entry names, so an entry has to be looked up inside its own group
// box and not from the window.
QLabel* legendEntry(const char* name, const QColor& colour, QWidget* parent)
{
    auto* entry = new QLabel(parent);
    entry->setObjectName(QString::fromLatin1(name));
    QPalette colours = entry->palette();
    colours.setColor(QPalette::WindowText, colour);
    entry->setPalette(colours);
    return entry;
}

// Reads a row by its zero-based index, whichever record is current. A field the dataset does not
// have gives a null value, which callers see as 0 or an empty text.
QVariant inputAt(db::Dataset& rows, int row, const char* field)
{
    const db::Field* found = rows.findField(QString::fromLatin1(field));
    return found ? rows.valueAt(row, found->index()) : QVariant();
}

QString fieldText(db::Dataset& rows, const char* field)
{
    return rows.fieldByName(QString::fromLatin1(field)).asString();
}

} // namespace

// ---- construction

void TF_ProgramacaoOrdemProducaoDetalhe::setUpInputs()
{
    // The dataset receives the address of this member, so the statements have to live as long as
    // the dataset uses them. A local variable would not do.
    updInsumos_ = orderInputsUpdateStatements();
    Q_Insumos->setUpdateStatements(&updInsumos_);
    Q_Insumos->setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO")});
    // Set in afterOpen because reopenInputs closes and opens the dataset again and again; each
    // opening gives the three consumptions their five decimals anew.
    Q_Insumos->afterOpen = [](db::Dataset& rows) {
        for (const char* consumption : {"CONSUMO_PREVISTO", "CONSUMO_TEORICO", "CONSUMO_REAL"})
            rows.fieldByName(QString::fromLatin1(consumption)).setDisplayFormat(QStringLiteral(",0.00000"));
    };
    // These two hooks carry the rules of an input row. The first prefills a manual row, and the
    // second completes or refuses any row about to be posted, whichever way it was edited.
    Q_Insumos->onNewRecord = [this](db::Dataset&) { Q_InsumosNewRecord(); };
    Q_Insumos->beforePost = [this](db::Dataset&) { Q_InsumosBeforePost(); };

    lblMensagem = new QLabel(tbInsumos);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setWordWrap(true);
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 16px;"));
    lblMensagem->hide();

    // The two tabs are built alike and differ just in the widgets and names listed here. The names
    // are looked up again further down, in retranslateInputs and when the panels are hidden, so
    // renaming one means changing it in those places too.
    const struct {
        QWidget* page;
        framework::DataGrid* grid;
        framework::DBLookupComboBox* closingChoice;
        const char* refresh;
        const char* panel;
        const char* add;
        const char* remove;
        const char* legend;
    } tabs[] = {{tbInsumos, cxGridInsumos, cmbSituacaoParcial, "b_AtualizaInsumos", "pnlInsumos",
                 "b_adicionarInsumo", "b_excluirInsumo", "gbLegendaInsumos"},
                {tbOutrosInsumosConjunto, cxGridInsumosConjunto, cmbEncerramentoProdConjunta,
                 "btnAtualizarInsumosProdConjunta", "pnlInsumosProdConjunta", "btnAddInsumosProdConjunta",
                 "btnExcluirInsumosProdConjunta", "gbLegendaInsumosProdConjunta"}};
    for (const auto& tab : tabs) {
        auto* bar = new QHBoxLayout;
        QToolButton* refresh = inputButton(tab.refresh, tab.page);
        bar->addWidget(refresh);
        // Add and remove sit in a panel of their own so that they can be hidden together while the
        // refresh button stays in reach. That lets the user try again after the message about
        // missing sheets.
        auto* panel = new QFrame(tab.page);
        panel->setObjectName(QString::fromLatin1(tab.panel));
        auto* buttons = new QHBoxLayout(panel);
        buttons->setContentsMargins(0, 0, 0, 0);
        QToolButton* add = inputButton(tab.add, panel);
        QToolButton* remove = inputButton(tab.remove, panel);
        buttons->addWidget(add);
        buttons->addWidget(remove);
        bar->addWidget(panel);
        bar->addStretch();

        auto* legend = new QGroupBox(tab.page);
        legend->setObjectName(QString::fromLatin1(tab.legend));
        auto* entries = new QHBoxLayout(legend);
        entries->addWidget(legendEntry("lblInseridosManualmente", manualColour, legend));
        entries->addWidget(legendEntry("lblPermiteAlteracao", changeableColour, legend));
        entries->addWidget(legendEntry("lblDescartado", discardedColour, legend));
        entries->addStretch();

        // The cast is not checked at run time: each page must already have a QVBoxLayout
        // containing its grid when this runs. The buttons go in at index 0, above the grid, and
        // the legend at the end.
        auto* layout = static_cast<QVBoxLayout*>(tab.page->layout());
        layout->insertLayout(0, bar);
        layout->addWidget(legend);

        // The handlers abort by throwing, and Qt does not support exceptions leaving a slot, so
        // each click goes through runGuarded.
        const auto guarded = [this](QToolButton* button, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
            connect(button, &QToolButton::clicked, this,
                    [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
        };
        // Both tabs connect to the same three handlers, which find out through currentInputsGrid
        // which tab they serve.
        guarded(refresh, &TF_ProgramacaoOrdemProducaoDetalhe::b_AtualizaInsumosClick);
        guarded(add, &TF_ProgramacaoOrdemProducaoDetalhe::b_adicionarInsumoClick);
        guarded(remove, &TF_ProgramacaoOrdemProducaoDetalhe::b_excluirInsumoClick);

        framework::DataGrid* grid = tab.grid;
        grid->setEditableHook([this](int row, const framework::GridColumn& column) {
            return inputCellEditable(row, column.fieldName);
        });
        grid->setTextColourHook([this](int row, const framework::GridColumn&) { return inputTextColour(row); });
        // recNo counts from 1 and grid rows from 0, so record 3 is row 2. Both grids show
        // Q_Insumos and so mark the same record. The invalid colour returned for other rows asks
        // for no special background.
        grid->setBackgroundHook([this](int row, const framework::GridColumn&) {
            return row == Q_Insumos->recNo() - 1 ? focusedRowColour : QColor();
        });
        // Discarding needs the permission of the row, and inputChangeAllowed also tells the user
        // why it is refused. Other check columns, such as REQUISICAO, pass here and depend on
        // inputCellEditable alone.
        grid->setCheckChangeHook([this](const framework::DatasetGridModel::CheckChange& change) {
            return change.fieldName.compare(QLatin1String("DESCARTAR"), Qt::CaseInsensitive) != 0
                   || inputChangeAllowed();
        });
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal gives the position relative to the grid, while the menu wants it in screen
        // coordinates.
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { PopupMenu2->popup(grid->mapToGlobal(at)); });

        framework::DBLookupComboBox* choice = tab.closingChoice;
        // The activated signal is emitted for a choice made by the user and not when the program
        // sets the value, so filling the box does not reload the inputs.
        connect(choice, &QComboBox::activated, this, [this, choice, grid] {
            module::runGuarded([this, choice, grid] {
                reopenInputs(choice->keyValue());
                grid->expandAll();
            });
        });
    }
    // The loop built the buttons from the table of names, so the members are filled by looking
    // those names up. A name that does not match gives a null pointer, which retranslateInputs
    // would then dereference.
    b_AtualizaInsumos = findChild<QToolButton*>(QStringLiteral("b_AtualizaInsumos"));
    b_adicionarInsumo = findChild<QToolButton*>(QStringLiteral("b_adicionarInsumo"));
    b_excluirInsumo = findChild<QToolButton*>(QStringLiteral("b_excluirInsumo"));
    btnAtualizarInsumosProdConjunta = findChild<QToolButton*>(QStringLiteral("btnAtualizarInsumosProdConjunta"));
    btnAddInsumosProdConjunta = findChild<QToolButton*>(QStringLiteral("btnAddInsumosProdConjunta"));
    btnExcluirInsumosProdConjunta = findChild<QToolButton*>(QStringLiteral("btnExcluirInsumosProdConjunta"));

    // The grid pop-up serves the input tabs while one of them is current.
    connect(Adiciona1, &QAction::triggered, this, [this] {
        if (currentInputsGrid())
            module::runGuarded([this] { b_adicionarInsumoClick(); });
    });
    connect(Exclui1, &QAction::triggered, this, [this] {
        if (currentInputsGrid())
            module::runGuarded([this] { b_excluirInsumoClick(); });
    });

    F_ProgramacaoOrdemProducaoDetalheInsumos = new TF_ProgramacaoOrdemProducaoDetalheInsumos(*this, this);
}

// Both grids get the same columns, but just the first one is grouped by process and product.
// Hiding a column does not affect the rules for colours and editing, since they read
// PERMITE_ALTERACAO and ORIGEM from the dataset.
void TF_ProgramacaoOrdemProducaoDetalhe::setInputColumns()
{
    using framework::GridColumn;
    using framework::GridEditorKind;
    // An empty text means the value is acceptable. Otherwise the reason is shown and EAbort stops
    // the edit in the cell; Q_InsumosBeforePost applies the same check to values that arrive by
    // another way.
    const auto refuseBadConsumption = [](const QVariant& value) {
        if (const QString refusal = consumption::consumptionRefusal(value); !refusal.isEmpty()) {
            module::messages().information(refusal, QString());
            throw EAbort();
        }
    };
    const struct {
        const char* field;
        const char* caption;
        int width; // 0: hidden
        GridEditorKind editor;
    } layout[] = {{"PROCESSO", ProcessoTitle, 0, GridEditorKind::None},
                  {"DESCRICAO_PRODUTO", ProdutoTitle, 0, GridEditorKind::None},
                  {"DESCRICAO_MATERIAL", DescricaoTitle, 300, GridEditorKind::None},
                  {"CODIGO_UNIDADE_MEDIDA", UnidadeTitle, 50, GridEditorKind::None},
                  {"ESPECIE", EspecieTitle, 90, GridEditorKind::DropDown},
                  {"DESCARTAR", DescartarTitle, 70, GridEditorKind::CheckBox},
                  {"REQUISICAO", RequisicaoTitle, 70, GridEditorKind::CheckBox},
                  {"RASTREADO", RastreadoTitle, 80, GridEditorKind::None},
                  {"CONSUMO_PREVISTO", ConsumoPrevistoTitle, 110, GridEditorKind::Number},
                  {"CONSUMO_TEORICO", ConsumoTeoricoTitle, 110, GridEditorKind::Number},
                  {"CONSUMO_REAL", ConsumoRealTitle, 110, GridEditorKind::None},
                  {"PERMITE_ALTERACAO", PermiteAlteracaoTitle, 0, GridEditorKind::None},
                  {"ORIGEM", OrigemTitle, 0, GridEditorKind::None}};
    QList<GridColumn> columns;
    for (const auto& [field, caption, width, editor] : layout) {
        // A width of 0 in the table hides the column but still gives it 80, so it has a usable
        // width if it is ever shown: 300 stays 300, and 0 becomes 80 with visible false. The
        // reference is used just within this pass, as the next append may move the list's
        // elements.
        GridColumn& column = columns.emplace_back(QString::fromLatin1(field), text(caption), width ? width : 80);
        column.visible = width != 0;
        column.editor = editor;
        if (editor == GridEditorKind::Number)
            column.validateValue = refuseBadConsumption;
        if (editor == GridEditorKind::DropDown) {
            // The user sees the translated caption while the row stores E or I, the letters that
            // the editing rule for REQUISICAO tests.
            column.dropDownItems = {{text(EmbalagemItem), QStringLiteral("E")}, {text(InsumoItem), QStringLiteral("I")}};
            column.postOnEdit = true;
            // The chosen value does not matter here. What is checked is whether the row may be
            // changed at all, and inputChangeAllowed has already shown the warning when EAbort is
            // thrown.
            column.validateValue = [this](const QVariant&) {
                if (!inputChangeAllowed())
                    throw EAbort();
            };
        }
    }
    cxGridInsumos->setColumns(columns);
    cxGridInsumos->setGroupColumns({QStringLiteral("PROCESSO"), QStringLiteral("DESCRICAO_PRODUTO")});
    cxGridInsumosConjunto->setColumns(columns);
}

// Needs setUpInputs to have run, since the buttons and group boxes are used without a test for
// null. It can be repeated at each change of language because it just sets texts.
void TF_ProgramacaoOrdemProducaoDetalhe::retranslateInputs()
{
    for (QToolButton* refresh : {b_AtualizaInsumos, btnAtualizarInsumosProdConjunta})
        refresh->setText(text(AtualizarInsumosCaption));
    for (QToolButton* add : {b_adicionarInsumo, btnAddInsumosProdConjunta})
        add->setText(text(IncluiItemCaption));
    for (QToolButton* remove : {b_excluirInsumo, btnExcluirInsumosProdConjunta})
        remove->setText(text(ExcluiItemCaption));
    for (const char* legend : {"gbLegendaInsumos", "gbLegendaInsumosProdConjunta"}) {
        auto* box = findChild<QGroupBox*>(QString::fromLatin1(legend));
        box->setTitle(text(LegendaGroup));
        // Searched from the box and not from the window, because both legends have labels with
        // these names and a wider search would return the same one twice.
        box->findChild<QLabel*>(QStringLiteral("lblInseridosManualmente"))->setText(text(InseridosManualmenteLegend));
        box->findChild<QLabel*>(QStringLiteral("lblPermiteAlteracao"))->setText(text(PermiteAlteracaoLegend));
        box->findChild<QLabel*>(QStringLiteral("lblDescartado"))->setText(text(DescartadoLegend));
    }
    Adiciona1->setText(text(AdicionaItem));
    Exclui1->setText(text(ExcluiMenuItem));
}

// Depends on edicao.children, the flag that inputCellEditable tests first, so the buttons and the
// cells are opened and locked together.
void TF_ProgramacaoOrdemProducaoDetalhe::enableInputButtons()
{
    for (QToolButton* button : {b_AtualizaInsumos, b_adicionarInsumo, b_excluirInsumo, btnAtualizarInsumosProdConjunta,
                                btnAddInsumosProdConjunta, btnExcluirInsumosProdConjunta})
        enableUnlessReadOnly(button, edicao.children);
}

// ---- the grids

framework::DataGrid* TF_ProgramacaoOrdemProducaoDetalhe::currentInputsGrid() const
{
    // A null result means that no input tab is in front or that its tab is hidden. The handlers
    // then return without doing anything, which also lets the shared pop-up serve other grids.
    QWidget* current = PageControl1->currentWidget();
    if (current == tbInsumos && tabVisible(tbInsumos))
        return cxGridInsumos;
    if (current == tbOutrosInsumosConjunto && tabVisible(tbOutrosInsumosConjunto))
        return cxGridInsumosConjunto;
    return nullptr;
}

// Decides quietly from the row's data whether a cell opens. The permission in PERMITE_ALTERACAO is
// not tested here but when the change is made, because that test shows a message and a grid may
// ask this question often.
bool TF_ProgramacaoOrdemProducaoDetalhe::inputCellEditable(int row, const QString& field) const
{
    if (!edicao.children || SavedObjects.active())
        return false;
    // Rows summed across endings stand for several stored rows: an edit
    // there would reach none of them.
    if (inputAt(*Q_Insumos, row, "ID_ITEM_TABELA_PCP_INSUMO").toLongLong() == 0)
        return false;
    // A row of species E cannot be marked for requisition, other species can.
    if (field.compare(QLatin1String("REQUISICAO"), Qt::CaseInsensitive) == 0)
        return inputAt(*Q_Insumos, row, "ESPECIE").toString() != QLatin1String("E");
    // Real consumption is booked by the consumption of the order, never typed.
    if (field.compare(QLatin1String("CONSUMO_PREVISTO"), Qt::CaseInsensitive) == 0
        || field.compare(QLatin1String("CONSUMO_TEORICO"), Qt::CaseInsensitive) == 0)
        return inputAt(*Q_Insumos, row, "ORIGEM").toString() == QLatin1String("M");
    // Of the remaining columns just these two open for editing. CONSUMO_REAL and the descriptions
    // end up here and stay closed.
    return field.compare(QLatin1String("ESPECIE"), Qt::CaseInsensitive) == 0
           || field.compare(QLatin1String("DESCARTAR"), Qt::CaseInsensitive) == 0;
}

QColor TF_ProgramacaoOrdemProducaoDetalhe::inputTextColour(int row) const
{
    // The order of the tests sets the precedence. A manual row that has been discarded shows grey
    // and not blue, and the focused row is white whatever its state, to stay readable on the dark
    // background.
    if (row == Q_Insumos->recNo() - 1)
        return Qt::white;
    if (inputAt(*Q_Insumos, row, "DESCARTAR").toInt() == 1)
        return discardedColour;
    if (inputAt(*Q_Insumos, row, "ORIGEM").toString() == QLatin1String("M"))
        return manualColour;
    if (inputAt(*Q_Insumos, row, "PERMITE_ALTERACAO").toInt() == 1)
        return changeableColour;
    return Qt::black;
}

// Judges the current record, not a given row, and shows a warning when it refuses. It therefore
// belongs in the handling of a change and not in code that runs while the grid is painted.
bool TF_ProgramacaoOrdemProducaoDetalhe::inputChangeAllowed()
{
    if (currentFlag(*Q_Insumos, "PERMITE_ALTERACAO") == 1)
        return true;
    module::messages().warning(text(SemPermissaoAlteracao), QString());
    return false;
}

void TF_ProgramacaoOrdemProducaoDetalhe::reopenInputs(const QVariant& ending)
{
    // The parameters are changed while the dataset is closed, and the opening then reads the rows
    // for them. A null ending is passed as 0, so the query has a number to compare with. Calling
    // this also drops the position the user had in the grid.
    Q_Insumos->close();
    Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP"));
    Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), ending.isNull() ? QVariant(0) : ending);
    Q_Insumos->open();
}

// ---- recomputation

void TF_ProgramacaoOrdemProducaoDetalhe::atualizaInsumos(bool encerrando)
{
    // The recomputation works in the database and the dataset is reopened after it, so a row still
    // being typed has to be posted first. Posting runs Q_InsumosBeforePost; if that refuses the
    // row, the exception leaves here and nothing is recomputed.
    if (Q_Insumos->state() == db::DatasetState::Edit || Q_Insumos->state() == db::DatasetState::Insert)
        Q_Insumos->post();
    // A reclassification moves stock between products and consumes no inputs.
    if (row("OPERACAO").toString() == QLatin1String("C"))
        return;
    recomputeOrderInputs(session(), row("ID_TABELA_PCP"), encerrando, partialEndings());
    // Passes the ending already selected back in, so the user stays on the same one after the
    // recomputation.
    reopenInputs(Q_Insumos->param(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")));
}

bool TF_ProgramacaoOrdemProducaoDetalhe::partialEndings() const
{
    // A line that does not have the flag, or has it null, converts to 0 and so counts as one
    // without endings in stages.
    return chosenLine("PERMITE_FECHAR_OP_ELABORACAO").toInt() == 1;
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_AtualizaInsumosClick()
{
    framework::DataGrid* grid = currentInputsGrid();
    if (!grid)
        return;
    // A line code still being typed takes effect when its field loses the focus. Moving the focus
    // first makes DBEdit6Exit run before the inputs are computed from the order.
    if (DBEdit6->hasFocus())
        DBEditDescricao->setFocus(Qt::OtherFocusReason);
    if (module::messages().askYesNo(text(AtualizarInsumosPergunta), QString()) != module::MessageService::Answer::Yes)
        return;
    QStringList withoutSheet;
    // Asked of the database just before computing, so that products added or given a sheet in the
    // meantime are judged as they are now.
    const db::Result products =
        db::scratchQuery(session(), productsWithoutSheetStatement().join(u'\n'),
                         {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}});
    for (int product = 0; product < products.rowCount(); ++product)
        withoutSheet << products.value(product, 0).toString();
    // A single product without a technical sheet stops the whole recomputation. The message names
    // all such products, so they can be dealt with in one go.
    if (!withoutSheet.isEmpty()) {
        QWidget* page = PageControl1->currentWidget();
        grid->hide();
        page->findChild<QFrame*>(page == tbInsumos ? QStringLiteral("pnlInsumos") : QStringLiteral("pnlInsumosProdConjunta"))
            ->hide();
        // One label serves both tabs; it takes the grid's place on the current one.
        auto* layout = static_cast<QVBoxLayout*>(page->layout());
        // Inserting the label into this layout also moves it over from the other tab if it was
        // there. It goes to the grid's index with stretch 1 and so fills the space left by the
        // hidden grid.
        layout->insertWidget(layout->indexOf(grid), lblMensagem, 1);
        lblMensagem->setText(text(ProdutosSemFicha).arg(withoutSheet.join(QStringLiteral(", "))));
        lblMensagem->show();
        return;
    }
    // An earlier attempt may have left the message in place of a grid, so the grids are brought
    // back before the new rows arrive.
    showInputGrids();
    atualizaInsumos(false);
}

void TF_ProgramacaoOrdemProducaoDetalhe::showInputGrids()
{
    // Restores both tabs and not just the current one, since the message may have been raised on
    // the other tab and the single label can have moved since. The casts give the list one element
    // type.
    for (QWidget* shown : {static_cast<QWidget*>(cxGridInsumos), static_cast<QWidget*>(cxGridInsumosConjunto),
                           findChild<QWidget*>(QStringLiteral("pnlInsumos")),
                           findChild<QWidget*>(QStringLiteral("pnlInsumosProdConjunta"))})
        shown->show();
    lblMensagem->clear();
    lblMensagem->hide();
}

// ---- adding and deleting

void TF_ProgramacaoOrdemProducaoDetalhe::b_adicionarInsumoClick()
{
    if (!currentInputsGrid())
        return;
    // The checks made when the input is posted read the order and its items from the database, so
    // the order is saved first. The screen then returns to the edit mode it was in.
    if (rowEditing()) {
        Grava();
        MainTable->edit();
    }
    // The product of the row the user stands on is handed over as a starting value before the
    // dialog opens.
    F_ProgramacaoOrdemProducaoDetalheInsumos->codigo_produto = currentValue(*Q_Insumos, "CODIGO_PRODUTO").toString();
    F_ProgramacaoOrdemProducaoDetalheInsumos->NovoRegistro(*Q_Insumos);
    // Runs after the dialog returns, so that the inputs are computed and read again with the new
    // row among them.
    atualizaInsumos(false);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluirInsumoClick()
{
    framework::DataGrid* grid = currentInputsGrid();
    if (!grid)
        return;
    // These are row indices of the grid, valid just until the dataset is reopened. The keys are
    // therefore collected before anything is deleted.
    const QList<int> selected = grid->selection().rows();
    if (selected.isEmpty()) {
        module::messages().information(text(SelecioneInsumos), QString());
        return;
    }
    if (module::messages().askYesNo(text(ExcluirSelecionados), QString()) != module::MessageService::Answer::Yes)
        return;
    QStringList deleted, refused;
    for (const int row : selected) {
        const qint64 key = inputAt(*Q_Insumos, row, "ID_ITEM_TABELA_PCP_INSUMO").toLongLong();
        // Just stored rows added by hand can be deleted. Of three selected rows with key 12 and
        // origin M, key 15 and another origin, and key 0, the first is deleted and the other two
        // are listed as kept; a key of 0 marks a summed row with no single stored row behind it.
        if (key != 0 && inputAt(*Q_Insumos, row, "ORIGEM").toString() == QLatin1String("M"))
            deleted << QString::number(key);
        else
            refused << inputAt(*Q_Insumos, row, "DESCRICAO_MATERIAL").toString();
    }
    // Refused rows do not stop the others. The user is told which ones stay, and the deletion goes
    // on with the rest.
    if (!refused.isEmpty())
        module::messages().warning(text(InsumosDaFichaMantidos).arg(refused.join(QStringLiteral("\r"))), QString());
    if (deleted.isEmpty())
        return;
    // All keys go into one statement as an array literal, so 12 and 18 become {12,18} and the rows
    // are deleted together or not at all. The list holds numbers converted from integers and is
    // not empty here.
    db::scratchQuery(session(),
                     QStringLiteral("delete /*PRG# 7174*/ from valto_pcp.item_tabela_pcp_insumo"
                                    " where id_item_tabela_pcp_insumo = any (:IDS::bigint[])"),
                     {{QStringLiteral("IDS"), QStringLiteral("{%1}").arg(deleted.join(u','))}});
    // Rereads the rows for the same ending without recomputing the inputs.
    reopenInputs(Q_Insumos->param(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")));
    module::messages().information(text(InsumosExcluidos).arg(deleted.size()), QString());
}

// ---- an input row

bool TF_ProgramacaoOrdemProducaoDetalhe::verificaProdutoExisteFicha(const QVariant& sequencialProduto,
                                                                     const QVariant& idTabelaPcp)
{
    // Looks among the stored items of the order. The value selected is a constant 1, so a null
    // result can mean nothing but that no row was found.
    return !db::scratchValue(session(),
                             QStringLiteral("select /*PRG# 7174*/ 1 from valto_pcp.item_tabela_pcp"
                                            " where id_tabela_pcp = :TABELA_PCP::bigint"
                                            "   and sequencial_produto = :SEQUENCIAL_PRODUTO::bigint limit 1"),
                             {{QStringLiteral("TABELA_PCP"), idTabelaPcp},
                              {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}})
                .isNull();
}

bool TF_ProgramacaoOrdemProducaoDetalhe::verificaMaterialExisteFicha(const QVariant& sequencialProduto,
                                                                      const QVariant& idTabelaPcp,
                                                                      const QVariant& codigoMaterial)
{
    // Both sides turn a missing product into 0, because in SQL null does not equal null. Without
    // it, an input of a joint order that has no product could be entered twice with the same
    // material unnoticed.
    return !db::scratchValue(session(),
                             QStringLiteral("select /*PRG# 7174*/ 1 from valto_pcp.item_tabela_pcp_insumo"
                                            " where id_tabela_pcp = :TABELA_PCP::bigint"
                                            "   and codigo_material = :CODIGO_MATERIAL::bigint"
                                            "   and coalesce(sequencial_produto, 0) = coalesce(:SEQUENCIAL_PRODUTO::bigint, 0)"
                                            " limit 1"),
                             {{QStringLiteral("TABELA_PCP"), idTabelaPcp},
                              {QStringLiteral("CODIGO_MATERIAL"), codigoMaterial},
                              {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}})
                .isNull();
}

// Prefills a row added by hand. Origin M lets its consumptions be typed and the row be deleted
// later, and PERMITE_ALTERACAO 1 lets its species and discard mark be changed. Cost object and
// store come from the order, which took them from its line.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosNewRecord()
{
    db::Dataset& input = *Q_Insumos;
    const auto set = [&input](const char* field, const QVariant& value) {
        input.fieldByName(QString::fromLatin1(field)).setValue(value);
    };
    // The newest ending of this very order; endings matter only where the
    // line ends orders in stages.
    const QVariant ending =
        partialEndings()
            ? db::scratchValue(session(),
                               QStringLiteral("select /*PRG# 7174*/ max(id_tabela_pcp_encerramento)"
                                              "  from valto_pcp.tabela_pcp_encerramento"
                                              " where id_tabela_pcp = :ID_TABELA_PCP::bigint"),
                               {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")}})
            : QVariant();
    set("ID_ITEM_TABELA_PCP_INSUMO", module::ProximoSequencial(QStringLiteral("VALTO_PCP.SQ_ITEM_TABELA_PCP_INSUMO")));
    // Start at 0 instead of null, so that the flags and sums have a value even if the user fills
    // in nothing.
    for (const char* zero : {"DESCARTAR", "CONSUMO_PREVISTO", "CONSUMO_TEORICO", "CONSUMO_REAL", "REQUISICAO"})
        set(zero, 0);
    set("ORIGEM", QStringLiteral("M"));
    set("PERMITE_ALTERACAO", 1);
    set("ID_TABELA_PCP", row("ID_TABELA_PCP"));
    set("ESPECIE", QStringLiteral("I"));
    set("CODIGO_OBJETO_CUSTO", row("CODIGO_OBJETO_CUSTO"));
    set("CODIGO_ALMOXARIFADO", row("CODIGO_ALMOXARIFADO_INSUMO"));
    set("ID_TABELA_PCP_ENCERRAMENTO", ending);
    // Product and material are left empty for the user to choose. Until a material is set,
    // Q_InsumosBeforePost refuses the row, and outside joint production it demands a product too.
    for (const char* cleared : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "PRODUTO", "CODIGO_MATERIAL", "MATERIAL",
                                "CODIGO_UNIDADE_MEDIDA", "CODIGO_CONTA_CONTABIL", "USUARIO", "DATA_CRIACAO"})
        set(cleared, QVariant());
}

// Goes from checks on the row itself to those that need the database, and fills the account on the
// way. It knows two kinds of refusal: refuse for what the user can correct in the row, and discard
// for obstacles outside it, such as a missing account or store.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosBeforePost()
{
    db::Dataset& input = *Q_Insumos;
    const auto refuse = [](const QString& message) {
        module::messages().information(message, QString());
        throw EAbort();
    };
    // Throws a type of its own, so that a caller can tell a row to be dropped from one that stays
    // open for correction.
    const auto discard = [](const QString& message) {
        module::messages().warning(message, QString());
        throw InputRowDiscarded();
    };
    // In joint production an input belongs to the order as a whole, so the checks that demand a
    // product and look for it among the items are skipped.
    const bool joint = row("PRODUCAO_CONJUNTA").toInt() == 1;
    const QVariant order = row("ID_TABELA_PCP");
    const QVariant product = input.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    const QVariant material = input.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    if (!joint && fieldText(input, "CODIGO_PRODUTO").trimmed().isEmpty())
        refuse(text(InformeProduto));
    // A null material converts to 0 and is refused here too, before it reaches the queries below.
    if (material.toLongLong() <= 0)
        refuse(text(InformeMaterial));
    if (const QString refusal = materialRefusal(session(), material); !refusal.isEmpty())
        refuse(refusal);
    // Computed figures may carry any precision; only a typed one is checked.
    for (const char* consumption : {"CONSUMO_PREVISTO", "CONSUMO_TEORICO"}) {
        const db::Field& typed = input.fieldByName(QString::fromLatin1(consumption));
        // The value from before the edit decides: a figure with many decimals that came from the
        // computation passes as long as nobody changes it, even if another field of the row is
        // edited.
        if (typed.value() == typed.oldValue())
            continue;
        if (const QString refusal = consumption::consumptionRefusal(typed.value()); !refusal.isEmpty())
            refuse(refusal);
    }
    if (!joint && !verificaProdutoExisteFicha(product, order))
        refuse(text(ProdutoForaDaLista));
    // Tested for new rows alone. A row being edited is already stored and would find itself as its
    // own duplicate.
    if (input.state() == db::DatasetState::Insert && verificaMaterialExisteFicha(product, order, material))
        refuse(text(MaterialJaRelacionado).arg(fieldText(input, "CODIGO_PRODUTO"), fieldText(input, "PRODUTO")));

    const QVariantMap company{{QStringLiteral("ID_TABELA_PCP"), order},
                              {QStringLiteral("CODIGO_MATERIAL"), material},
                              {QStringLiteral("CODIGO_OBJETO_CUSTO"), input.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value()}};
    // The consumption account of the line comes first, and just without one does the package
    // function derive it from the material and the cost object, where 0 counts as none. The second
    // column tells whether the account exists in the company of the order. The order is read from
    // its stored row, so one not saved yet gives no result.
    const db::Result account = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ a.conta, exists (select 1 from valto_fis.conta_contabil c"
                       "        where c.codigo_empresa = a.codigo_empresa and c.codigo_conta_contabil = a.conta)"
                       "  from (select t.codigo_empresa, coalesce(l.codigo_conta_contabil_consumo,"
                       "               pkg_tabela_pcp.conta_contabil_insumo(:CODIGO_MATERIAL::bigint,"
                       "                   nullif(:CODIGO_OBJETO_CUSTO::bigint, 0), t.codigo_empresa)) conta"
                       "          from valto_pcp.tabela_pcp t"
                       "          join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"
                       "         where t.id_tabela_pcp = :ID_TABELA_PCP::bigint) a"),
        company);
    const QString accountCode = account.rowCount() ? account.value(0, 0).toString() : QString();
    // No row, an empty account and an account of 0 are treated alike. The test also ensures that a
    // row exists before its second column is read.
    if (accountCode.isEmpty() || accountCode == QLatin1String("0"))
        discard(text(ContaNaoCadastrada));
    if (!account.value(0, 1).toBool())
        discard(text(ContaOutraEmpresa).arg(accountCode));
    // Overwrites whatever the row held, so a changed material or cost object does not keep the
    // account of the old one.
    input.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(accountCode);

    // A manual input is turned away when the order already has an entry lot of the same material
    // that is not cancelled. Marked as discarded it passes, and rows of another origin are not
    // tested.
    if (fieldText(input, "ORIGEM") == QLatin1String("M") && input.fieldByName(QStringLiteral("DESCARTAR")).asInteger() == 0
        && !db::scratchValue(session(),
                             QStringLiteral("select /*PRG# 7174*/ 1 from valto_pcp.lote_entrada le"
                                            "  join valto_ven.produto p on p.sequencial_produto = le.sequencial_produto"
                                            " where le.id_tabela_pcp = :ID_TABELA_PCP::bigint and le.cancelado = 0"
                                            "   and p.codigo_material = :CODIGO_MATERIAL::bigint limit 1"),
                             company)
                .isNull())
        discard(text(PesagemRegistrada));

    db::Field& costObject = input.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // A cost object of 0 stands for none and is stored as null. The account query above does not
    // depend on this step, since it makes the same conversion itself with nullif.
    if (!costObject.isNull() && costObject.asInteger() == 0)
        costObject.clear();

    const QVariant store = input.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value();
    // The store normally comes from the line by way of the order, so the message names the line
    // where it has to be filled in.
    if (store.isNull() || store.toLongLong() == 0)
        discard(text(AlmoxarifadoNaoPreenchido).arg(row("ID_LINHA_PRODUCAO").toString(), row("DESCRICAO_LINHA").toString()));
    // The store must belong to the same company as the stored order. The join finds no row
    // otherwise, and the input is dropped with the store's code in the message.
    if (db::scratchValue(session(),
                         QStringLiteral("select /*PRG# 7174*/ 1 from valto_mat.almoxarifado a"
                                        "  join valto_pcp.tabela_pcp t on t.codigo_empresa = a.codigo_empresa"
                                        " where a.codigo_almoxarifado = :CODIGO_ALMOXARIFADO::bigint"
                                        "   and t.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
                         {{QStringLiteral("CODIGO_ALMOXARIFADO"), store}, {QStringLiteral("ID_TABELA_PCP"), order}})
            .isNull())
        discard(text(AlmoxarifadoOutraEmpresa).arg(store.toString()));
}

} // namespace pcp::order
