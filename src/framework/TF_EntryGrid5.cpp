/*
 * Builds the list screen's tool bar, popup menu, query and filter store, and keeps the buttons in
 * step with the rights and the rows. Each show runs FormShow, which reads the rights before
 * opening MainTable, because opening already refreshes the buttons from them. Button clicks reach
 * virtual handlers, so a derived screen changes behaviour by overriding them. The filter criteria
 * outlive the dialog in a dataset the screen owns: they are copied in before the dialog runs and
 * copied back only when a filter was applied. On destruction the query's handlers are cut before
 * it is closed.
 */
#include "TF_EntryGrid5.h"

#include "TF_FiltroGlobal2.h"
#include "TF_Listagem5.h"
#include "banded_header_view.h"
#include "data_grid.h"
#include "enter_moves_focus.h"
#include "filter_criteria.h"
#include "title_click_ordering.h"
#include "user_rights.h"

#include "module/TDataModule_Library.h"
#include "module/audit_log.h"
#include "module/database_identity.h"
#include "module/handler_guard.h"
#include "module/screen_shown_last.h"

#include "db/data_source.h"
#include "db/dataset.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

namespace pcp::framework {
namespace {

// These texts are only marked for translation; text() looks them up at each retranslate. The
// context given here must stay the one text() uses, or the lookup returns the source text.
const char* const WindowCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "EntryGrid5");
const char* const NovoCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Novo");
const char* const NovoHint = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "Cria um novo registro");
const char* const AlteraCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Altera");
const char* const AlteraHint = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "Altera o registro corrente");
const char* const ExcluiCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Exclui");
const char* const ExcluiHint = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "Exclui o registro corrente");
const char* const LocalizaCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Localiza");
const char* const LocalizaHint = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "Localiza um registro");
const char* const PesquisaCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Pesquisa");
const char* const FiltroCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Filtro");
const char* const FiltroHint = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "Filtra os dados");
const char* const ImprimeCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Imprime");
const char* const ImprimeHint = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "Imprime relatório de conferência");
const char* const SairCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "&Sair");
const char* const SairHint = QT_TRANSLATE_NOOP("pcp::framework::TF_EntryGrid5", "Fechar a janela");

// Tool bar order; the two dividers sit after "&Exclui" and after "&Imprime".
enum Tag { TagNovo, TagAltera, TagExclui, TagFirstDivider, TagLocaliza, TagPesquisa, TagFiltro, TagPrint,
           TagSecondDivider, TagSair };

QString text(const char* source)
{
    return QCoreApplication::translate("pcp::framework::TF_EntryGrid5", source);
}

// Replaces the criteria in `target` by those of `source`, column by column.
void copyCriteria(db::Dataset& source, db::Dataset& target)
{
    // Closing and reopening drops the old rows, so the copy replaces the criteria instead of
    // adding to them.
    target.close();
    target.open();
    // Checked after the target was emptied: a closed source leaves an open, empty target, not the
    // previous criteria.
    if (!source.isActive())
        return;
    // Columns are matched by position, not by name. The smaller count bounds the loop: 5 source
    // and 4 target columns would copy columns 0 to 3.
    const int columns = std::min(source.fieldCount(), target.fieldCount());
    for (int row = 0; row < source.recordCount(); ++row) {
        // Defaults that a new-record handler puts into the row are overwritten by the copied
        // values before the post.
        target.append();
        for (int column = 0; column < columns; ++column)
            target.field(column).setValue(source.valueAt(row, column));
        target.post();
    }
}

// Closes `MainTable` while its screen is being destroyed: the derived screen
// is gone already, so neither its handlers nor its connections may run, and
// nothing may be posted or thrown from here.
void closeForDestroyedScreen(db::Dataset& rows, QObject& screen) noexcept
{
    // Cleared before the cancel and close below, which could otherwise call closures belonging to
    // the derived screen.
    rows.beforeCancel = nullptr;
    rows.afterCancel = nullptr;
    rows.onCalcFields = nullptr;
    // Cuts only the connections that end at the screen; other receivers of the dataset's signals
    // keep theirs.
    QObject::disconnect(&rows, nullptr, &screen, nullptr);
    // The function is noexcept, so an exception leaving it would end the program; a failing cancel
    // or close is dropped instead.
    try {
        if (rows.state() == db::DatasetState::Edit || rows.state() == db::DatasetState::Insert)
            rows.cancel();
        rows.close();
    } catch (...) {
    }
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    // The object name is the key under which FormShow records the screen and reads its rights. A
    // derived screen that sets its own name is looked up under that one.
    setObjectName(QStringLiteral("F_EntryGrid5"));
    module::setAuditFlag(true);

    MainTable = new db::Dataset(module::DataModule_Library().Database1(), this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setUpdateStatements(&UPD_MainTable);
    // The call is virtual, so a derived screen's button rules run too. It uses buttons created
    // further down, so MainTable must not be opened before they exist.
    const auto refreshButtons = [this](db::Dataset&) { Ativa_Desativa_Botoes(); };
    MainTable->afterOpen = refreshButtons;
    MainTable->afterPost = refreshButtons;
    MainTable->afterDelete = refreshButtons;
    DS_MainTable = new db::DataSource(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    // Owned by criteria_, hence no parent; Q_Criterio_Filtro2 is only a second pointer to it and
    // must not be deleted.
    criteria_ = createFilterCriteriaDataset(module::DataModule_Library().Database1(), nullptr);
    Q_Criterio_Filtro2 = criteria_.get();
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));

    B_Novo = addButton(QStringLiteral("B_Novo"), TagNovo, &TF_EntryGrid5::B_NovoClick);
    B_Altera = addButton(QStringLiteral("B_Altera"), TagAltera, &TF_EntryGrid5::B_AlteraClick);
    B_Exclui = addButton(QStringLiteral("B_Exclui"), TagExclui, &TF_EntryGrid5::B_ExcluiClick);
    Panel_Separator_1->setProperty("Tag", int(TagFirstDivider));
    Panel_Separator_1->show();
    B_Localiza = addButton(QStringLiteral("B_Localiza"), TagLocaliza, &TF_EntryGrid5::B_LocalizaClick);
    // Gets no click handler here, unlike the buttons made with addButton, and stays hidden until a
    // screen shows it.
    B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"), TagPesquisa);
    B_Pesquisa_Principal->hide();
    B_Filtro = addButton(QStringLiteral("B_Filtro"), TagFiltro, &TF_EntryGrid5::B_FiltroClick);
    B_Print = addButton(QStringLiteral("B_Print"), TagPrint, &TF_EntryGrid5::B_PrintClick);
    Panel_Separator_2 = new QFrame(ToolBar1);
    Panel_Separator_2->setObjectName(QStringLiteral("Panel_Separator_2"));
    Panel_Separator_2->setFixedSize(Panel_Separator_1->size());
    Panel_Separator_2->setProperty("Tag", int(TagSecondDivider));
    B_Sair = addButton(QStringLiteral("B_Sair"), TagSair, &TF_EntryGrid5::B_SairClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each item is handed its tool button, so the buttons have to be created before the menu.
    Novo1 = addItem(QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = addItem(QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = addItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = addItem(QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = addItem(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = addItem(QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    // With this policy Qt emits a signal instead of calling contextMenuEvent. The position arrives
    // in the screen's coordinates and is mapped to global ones for the popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    installEnterMovesFocus(this);
    // Comes last because it writes to the buttons and menu items created above. A virtual call
    // from a constructor would not reach a derived override either, so the class is named.
    TF_EntryGrid5::retranslate();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // When this body runs, the derived part is already gone but MainTable, a child object, still
    // exists; QObject deletes it only later.
    closeForDestroyedScreen(*MainTable, *this);
}

// Calling a virtual method through a member pointer still picks the override, so passing
// &TF_EntryGrid5::B_NovoClick runs the derived screen's version. The guard is there because Qt
// does not support exceptions leaving a slot.
QToolButton* TF_EntryGrid5::addButton(const QString& name, int tag, void (TF_EntryGrid5::*handler)())
{
    QToolButton* button = addToolButton(name, tag);
    connect(button, &QToolButton::clicked, this, [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
    return button;
}

QAction* TF_EntryGrid5::addItem(const QString& name, const QKeySequence& shortcut, QToolButton* button)
{
    return addMenuItem(*PopupMenu1, name, shortcut, button);
}

// Call it once per grid: each call adds another connection, and a second one would reopen the list
// twice per title click.
void TF_EntryGrid5::setGrid(DataGrid& grid)
{
    Grid = &grid;
    orderByTitleClicks(grid);
}

void TF_EntryGrid5::orderByTitleClicks(DataGrid& grid)
{
    // The grid is captured by reference, which holds because the connection ends when the grid,
    // its sender, is destroyed.
    connect(&grid, &DataGrid::titleClicked, this, [this, &grid](const QString& fieldName, Qt::SortOrder order) {
        module::runGuarded([&] { CliqueTituloCxGrid(grid, fieldName, order); });
    });
}

// An empty list with full rights, for example, leaves "&Novo" on and turns "&Altera", "&Exclui"
// and "&Imprime" off, as far as they are shown.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool hasRows = MainTable->isActive() && !MainTable->isEmpty();
    // isVisibleTo asks whether the button would show if the screen did, so the test also works
    // before the screen is on display.
    for (QToolButton* button : {B_Altera, B_Print}) {
        if (button->isVisibleTo(this))
            button->setEnabled(hasRows);
    }
    // The right is tested before visibility, so that even a hidden button is off without it. Its
    // menu item copies that state, which also stops the Ctrl+Delete shortcut.
    if (NO_Delete)
        B_Exclui->setEnabled(false);
    else if (B_Exclui->isVisibleTo(this))
        B_Exclui->setEnabled(hasRows);
    // Copied last, from the final button states; a disabled action ignores its shortcut as well.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    // Focus in another window is left alone; only a control inside this screen loses it.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick()
{
    TF_FiltroGlobal2 dialog(this);
    F_FiltroGlobal2 = &dialog;
    // Clears the pointer on every way out, including an exception from the dialog. Declared after
    // the dialog, it is destroyed first, so the pointer never refers to a destroyed dialog.
    struct Forget {
        TF_FiltroGlobal2*& dialog;
        ~Forget() { dialog = nullptr; }
    } forget{F_FiltroGlobal2};
    // Copied before Filtro, which opens the dialog's criteria only when they are closed and so
    // keeps these rows.
    copyCriteria(*Q_Criterio_Filtro2, *dialog.Q_Criterio);
    dialog.Filtro(*MainTable);
    // After a cancel or a refused criterion the saved rows stay as they were, matching the filter
    // still in force.
    if (dialog.OK)
        copyCriteria(*dialog.Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    if (!Grid || !Grid->model().dataset())
        return;
    std::vector<ListingColumn> columns;
    // Hidden columns are left out, so the print has the columns the user sees.
    for (const GridColumn& column : Grid->visibleColumns())
        columns.push_back({column.caption, column.fieldName, double(column.width), column.numericOrDate});
    TF_Listagem5::preview(*Grid->model().dataset(), columns, windowTitle(), [] { return module::LogotipoEmpresa(); });
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

// Gives no direction and leaves the title's sort mark untouched; the title clicks connected in
// orderByTitleClicks use CliqueTituloCxGrid instead.
void TF_EntryGrid5::CliqueTitulo(DataGrid& grid, const QString& fieldName)
{
    if (db::Dataset* rows = grid.model().dataset())
        reopenOrderedByTitle(*rows, fieldName, db::WhereMarkerRule::AddWhenWhereMarkerMissing);
}

void TF_EntryGrid5::CliqueTituloCxGrid(DataGrid& grid, const QString& fieldName, Qt::SortOrder order)
{
    db::Dataset* rows = grid.model().dataset();
    if (!rows)
        return;
    reopenOrderedByTitle(*rows, fieldName, db::WhereMarkerRule::AddWhenWhereMarkerMissing,
                         order == Qt::DescendingOrder ? db::SortDirection::Descending : db::SortDirection::Ascending);
    // Marked only after the reopen, so that a reopen that throws leaves the previous mark in
    // place.
    grid.setSortIndicator(fieldName, order);
}

void TF_EntryGrid5::FormShow()
{
    module::recordScreenShown(objectName());
    Q_Criterio_Filtro2->open();
    // Has to precede the open: afterOpen refreshes the buttons from these flags and would
    // otherwise use those of the previous show.
    const UserRights rights = readUserRights(module::DataModule_Library().Database1(), objectName());
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
    MainTable->open();
    // Does not rely on afterOpen, since a screen may have replaced that handler and a later show
    // can find MainTable already open.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    // Qt also sends a show event when a minimised window is restored, so FormShow must bear being
    // run repeatedly.
    module::runGuarded([this] { FormShow(); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event)
{
    // Only the criteria are dropped; MainTable's statement is not touched. The next show opens
    // them empty again.
    Q_Criterio_Filtro2->close();
    TF_Global_Form5::closeEvent(event);
}

void TF_EntryGrid5::retranslate()
{
    TF_Global_Form5::retranslate();
    // A derived screen with its own title sets it after calling this method. B_PrintClick passes
    // the title on to the printed listing.
    setWindowTitle(text(WindowCaption));
    const struct {
        QToolButton* button;
        const char* caption;
        const char* hint;
    } buttons[] = {{B_Novo, NovoCaption, NovoHint},         {B_Altera, AlteraCaption, AlteraHint},
                   {B_Exclui, ExcluiCaption, ExcluiHint},   {B_Localiza, LocalizaCaption, LocalizaHint},
                   {B_Pesquisa_Principal, PesquisaCaption, LocalizaHint}, {B_Filtro, FiltroCaption, FiltroHint},
                   {B_Print, ImprimeCaption, ImprimeHint},  {B_Sair, SairCaption, SairHint}};
    for (const auto& [button, caption, hint] : buttons) {
        button->setText(text(caption));
        button->setToolTip(text(hint));
    }
    const struct {
        QAction* item;
        const char* caption;
    } items[] = {{Novo1, NovoCaption}, {Altera1, AlteraCaption}, {Exclui1, ExcluiCaption}, {Filtro1, FiltroCaption}, {Imprime1, ImprimeCaption}, {Sair1, SairCaption}};
    for (const auto& [item, caption] : items)
        item->setText(text(caption));
}

} // namespace pcp::framework
