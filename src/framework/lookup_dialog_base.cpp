/*
 * Builds a modal search dialog and runs it over a caller's statement. run() replaces any earlier
 * query, opens the new one, sets up the search controls and blocks until the dialog ends. A search
 * rewrites the query's current SQL and reopens it, and afterOpen() then rebuilds the grid columns
 * only if the fields differ. The button, shortcut and grid handlers go through
 * module::runGuarded(), and the OK and Cancel handlers set the result that run() reports. The
 * query outlives the modal loop so that the selection can still be read.
 */
#include "lookup_dialog_base.h"

#include "banded_header_view.h"
#include "data_grid.h"
#include "grid_selection.h"
#include "grid_tree_view.h"
#include "rewrite_refusal_message.h"
#include "title_click_ordering.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/lookup_search.h"
#include "db/statement_rewrite_error.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::framework {
namespace {

// Must match the context inside the QT_TRANSLATE_NOOP entries below, or translate() in
// retranslate() would not find their translations.
const char* const context = "pcp::framework::LookupDialogBase";
// The search operators as the list shows them, in the order of lookupOperatorNames().
const char* const operatorTexts[] = {
    QT_TRANSLATE_NOOP("pcp::framework::LookupDialogBase", "Iniciado"),
    QT_TRANSLATE_NOOP("pcp::framework::LookupDialogBase", "Finalizado"),
    QT_TRANSLATE_NOOP("pcp::framework::LookupDialogBase", "Contendo"),
};

bool isRowId(const QString& fieldName)
{
    return fieldName.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}

QList<db::ColumnDescription> columnsOf(db::Dataset& query)
{
    QList<db::ColumnDescription> columns;
    for (int i = 0; i < query.fieldCount(); ++i)
        columns << db::ColumnDescription{query.field(i).name(), query.field(i).type()};
    return columns;
}

// Shows the wait cursor for the length of a scope, early returns and exceptions included. Qt
// stacks override cursors, so each push needs exactly one pop; a copy would pop twice, hence the
// deleted copy operations.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

LookupDialogBase::LookupDialogBase(QWidget* parent, bool multipleChoice)
    : TF_Global_Form5(parent)
{
    B_OK = addToolButton(QStringLiteral("B_OK"), 0);
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), 1);
    Panel_Separator_1->setProperty("Tag", 2);
    Panel_Separator_1->show();
    B_Localizar = addToolButton(QStringLiteral("B_Localizar"), 3);
    // textChanged fires only on a change, so the state that fits the initially empty text is set
    // by hand.
    B_Localizar->setEnabled(false);

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    Panel_Pesquisa = new QWidget(ClientArea);
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto* search = new QHBoxLayout(Panel_Pesquisa);
    search->setContentsMargins(0, 0, 0, 0);
    Edit_Pesquisa = new QLineEdit(Panel_Pesquisa);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    ComboBox_Campo = new QComboBox(Panel_Pesquisa);
    ComboBox_Campo->setObjectName(QStringLiteral("ComboBox_Campo"));
    ComboBox_Campo->setMinimumWidth(140);
    ComboBox_Operador = new QComboBox(Panel_Pesquisa);
    ComboBox_Operador->setObjectName(QStringLiteral("ComboBox_Operador"));
    // These names only create the entries; retranslate() overwrites their texts by index. The
    // position therefore identifies the operator, and entries must keep the order of
    // lookupOperatorNames().
    for (const QString& name : db::lookupOperatorNames())
        ComboBox_Operador->addItem(name);
    RB_Maiusculas = new QRadioButton(Panel_Pesquisa);
    RB_Maiusculas->setObjectName(QStringLiteral("RB_Maiusculas"));
    // Radio buttons with the same parent exclude one another, so the three case choices need no
    // button group.
    RB_Maiusculas->setChecked(true);
    RB_Minusculas = new QRadioButton(Panel_Pesquisa);
    RB_Minusculas->setObjectName(QStringLiteral("RB_Minusculas"));
    RB_Identico = new QRadioButton(Panel_Pesquisa);
    RB_Identico->setObjectName(QStringLiteral("RB_Identico"));
    search->addWidget(Edit_Pesquisa, 1);
    search->addWidget(ComboBox_Campo);
    search->addWidget(ComboBox_Operador);
    search->addWidget(RB_Maiusculas);
    search->addWidget(RB_Minusculas);
    search->addWidget(RB_Identico);
    layout->addWidget(Panel_Pesquisa);

    Grid_Pesquisa = new DataGrid(ClientArea);
    Grid_Pesquisa->setObjectName(QStringLiteral("Grid_Pesquisa"));
    Grid_Pesquisa->view().setSelectionMode(multipleChoice ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
    QFont bold = Grid_Pesquisa->header().font();
    bold.setBold(true);
    Grid_Pesquisa->header().setFont(bold);
    layout->addWidget(Grid_Pesquisa, 1);
    DS_Pesquisa = new db::DataSource(this);
    DS_Pesquisa->setObjectName(QStringLiteral("DS_Pesquisa"));
    Grid_Pesquisa->setDataSource(DS_Pesquisa);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    A_Localizar = PopupMenu1->addAction(QString());
    A_Localizar->setShortcut(Qt::Key_F3);
    // Adding the action to the dialog makes its shortcut work throughout the window, without the
    // menu being open.
    addAction(A_Localizar);
    A_OK = PopupMenu1->addAction(QString());
    A_OK->setShortcut(Qt::Key_Return);
    // Return serves two actions, this one in the grid and A_LocalizarTexto in the search text.
    // Widget context lets each fire only while its own widget has the focus; window-wide, the two
    // would be ambiguous.
    A_OK->setShortcutContext(Qt::WidgetShortcut);
    Grid_Pesquisa->view().addAction(A_OK);
    A_Cancela = PopupMenu1->addAction(QString());
    A_Cancela->setShortcut(Qt::Key_Escape);
    addAction(A_Cancela);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    PopupMenu2 = new QMenu(Edit_Pesquisa);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    A_LocalizarTexto = PopupMenu2->addAction(QString());
    A_LocalizarTexto->setShortcut(Qt::Key_Return);
    A_LocalizarTexto->setShortcutContext(Qt::WidgetShortcut);
    Edit_Pesquisa->addAction(A_LocalizarTexto);
    Edit_Pesquisa->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit_Pesquisa, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(Edit_Pesquisa->mapToGlobal(at)); });

    // Wraps a member function as a slot without parameters, so one wrapper fits signals with
    // different arguments, which are dropped.
    auto guarded = [this](void (LookupDialogBase::*handler)()) {
        return [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(B_OK, &QToolButton::clicked, this, guarded(&LookupDialogBase::B_OKClick));
    connect(A_OK, &QAction::triggered, this, guarded(&LookupDialogBase::B_OKClick));
    connect(B_Cancela, &QToolButton::clicked, this, guarded(&LookupDialogBase::B_CancelaClick));
    connect(A_Cancela, &QAction::triggered, this, guarded(&LookupDialogBase::B_CancelaClick));
    connect(B_Localizar, &QToolButton::clicked, this, guarded(&LookupDialogBase::B_LocalizarClick));
    connect(A_Localizar, &QAction::triggered, this, guarded(&LookupDialogBase::B_LocalizarClick));
    connect(A_LocalizarTexto, &QAction::triggered, this, guarded(&LookupDialogBase::B_LocalizarClick));
    connect(Edit_Pesquisa, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localizar->setEnabled(!text.isEmpty()); });
    connect(Grid_Pesquisa, &DataGrid::rowDoubleClicked, this, guarded(&LookupDialogBase::B_OKClick));
    connect(Grid_Pesquisa, &DataGrid::titleClicked, this, [this](const QString& field, Qt::SortOrder order) {
        module::runGuarded([&] { orderByTitle(field, order); });
    });

    resize(640, 420);
    // Has to come after all the controls exist. The qualified name shows that a derived class's
    // override is not reached during construction.
    LookupDialogBase::retranslate();
}

LookupDialogBase::~LookupDialogBase() = default;

bool LookupDialogBase::run(const QString& sql, int defaultField, int defaultOperator, bool wordSearch,
                           const QString& orderField, const QVariantMap& parameters)
{
    // Lets the same dialog object run repeatedly without keeping the previous query.
    closeQuery();
    Q_Pesquisa = new db::Dataset(module::DataModule_Library().Database1(), this);
    Q_Pesquisa->setObjectName(QStringLiteral("Q_Pesquisa"));
    // Set before open(), so that the first opening already builds the grid columns.
    Q_Pesquisa->afterOpen = [this](db::Dataset&) { afterOpen(); };
    Q_Pesquisa->setSql(db::lookupStatement(sql.split(u'\n'), orderField));
    for (auto value = parameters.cbegin(); value != parameters.cend(); ++value)
        Q_Pesquisa->setParam(value.key(), value.value());
    DS_Pesquisa->setDataset(Q_Pesquisa);
    Grid_Pesquisa->setSortIndicator(orderField.trimmed(), Qt::AscendingOrder);
    // If this throws, the exception leaves run() before the dialog is shown.
    Q_Pesquisa->open();

    // Stored before the dialog is shown, because showEvent() reads it to place the focus.
    wordSearch_ = wordSearch;
    Panel_Pesquisa->setVisible(wordSearch);
    B_Localizar->setVisible(wordSearch);
    // Hiding the button does not stop F3, so the action is switched off separately.
    A_Localizar->setEnabled(wordSearch);
    arrangeToolBar();
    if (wordSearch) {
        ComboBox_Campo->clear();
        for (int i = 0; i < Q_Pesquisa->fieldCount(); ++i)
            ComboBox_Campo->addItem(Q_Pesquisa->field(i).name());
        // defaultField counts from 1 over all fields, ROWID included, so the choice is made before
        // ROWID is removed. With ROWID, CODE, NAME and defaultField 3, index 2 is NAME; removing
        // index 0 leaves NAME current at index 1.
        ComboBox_Campo->setCurrentIndex(defaultField - 1);
        // Going backwards, a removal does not shift the entries still to be checked.
        for (int i = ComboBox_Campo->count() - 1; i >= 0; --i) {
            if (isRowId(ComboBox_Campo->itemText(i)))
                ComboBox_Campo->removeItem(i);
        }
        ComboBox_Operador->setCurrentIndex(defaultOperator - 1);
    }
    return module::messages().runModal(*this) == QDialog::Accepted;
}

void LookupDialogBase::closeQuery()
{
    // The data source lets go of the dataset before it is deleted, so it is not left pointing at a
    // dead object. Without a query the delete does nothing.
    DS_Pesquisa->setDataset(nullptr);
    delete Q_Pesquisa;
    Q_Pesquisa = nullptr;
}

void LookupDialogBase::afterOpen()
{
    // Reopening the same statement keeps the columns as the user left them.
    const QList<GridColumn>& shown = Grid_Pesquisa->model().columns();
    // Names must match in number and order; types are not compared. Unequal counts stop the loop
    // before its first step, so the index stays within both lists.
    bool sameFields = shown.size() == Q_Pesquisa->fieldCount();
    for (int i = 0; sameFields && i < shown.size(); ++i)
        sameFields = shown[i].fieldName == Q_Pesquisa->field(i).name();
    if (sameFields)
        return;
    QList<GridColumn> columns;
    for (int i = 0; i < Q_Pesquisa->fieldCount(); ++i) {
        const QString name = Q_Pesquisa->field(i).name();
        const db::FieldType type = Q_Pesquisa->field(i).type();
        GridColumn column(name, name, type == db::FieldType::Text ? 160 : type == db::FieldType::DateTime ? 140 : 90);
        // The column is hidden rather than left out: with one column fewer than the query has
        // fields, every reopen would look like a new statement and reset the user's layout.
        column.visible = !isRowId(name);
        columns << column;
    }
    Grid_Pesquisa->setColumns(columns);
}

void LookupDialogBase::B_LocalizarClick()
{
    if (!Q_Pesquisa)
        return;
    const WaitCursor wait;
    // Upper case is the fallback when neither of the other two buttons is checked.
    const db::CaseMode caseMode = RB_Minusculas->isChecked() ? db::CaseMode::Lower
                                  : RB_Identico->isChecked() ? db::CaseMode::AsTyped
                                                             : db::CaseMode::Upper;
    db::RewrittenStatement searched;
    try {
        // The operator is passed by its name from lookupOperatorNames(), found through the index,
        // because the list displays translated text. value() also copes with the index -1 of an
        // empty choice.
        searched = db::searchLookup(Q_Pesquisa->sql(), columnsOf(*Q_Pesquisa), ComboBox_Campo->currentText(),
                                    db::lookupOperatorNames().value(ComboBox_Operador->currentIndex()), caseMode,
                                    Edit_Pesquisa->text());
    } catch (const db::StatementRewriteError& refusal) {
        // The refusal comes before the query is touched, so the grid keeps its rows.
        module::messages().error(rewriteRefusalMessage(refusal), QString());
        return;
    }
    reopenWith(searched.lines, searched.parameters);
    // No row, or several, leaves the dialog open for another try.
    if (Q_Pesquisa->recordCount() == 1) {
        // The reopen cleared the selection; the one row found is the choice.
        Grid_Pesquisa->selection().selectAll();
        B_OKClick();
    }
}

// A statement the server rejects leaves the rows as they were before the error goes on.
void LookupDialogBase::reopenWith(const QStringList& lines, const QVariantMap& parameters)
{
    // Kept before the next line replaces it, for the way back after a failure.
    const QStringList previous = Q_Pesquisa->sql();
    Q_Pesquisa->setSql(lines);
    for (auto value = parameters.cbegin(); value != parameters.cend(); ++value)
        Q_Pesquisa->setParam(value.key(), value.value());
    try {
        Q_Pesquisa->open();
    } catch (...) {
        Q_Pesquisa->setSql(previous);
        // Should this open fail too, its exception takes the place of the first one.
        Q_Pesquisa->open();
        // Passes the original exception on, so the search handler stops here and does not go on to
        // count rows.
        throw;
    }
}

void LookupDialogBase::orderByTitle(const QString& fieldName, Qt::SortOrder order)
{
    if (!Q_Pesquisa)
        return;
    reopenOrderedByTitle(*Q_Pesquisa, fieldName, db::WhereMarkerRule::AddWhenOrderByMarkerMissing,
                         order == Qt::AscendingOrder ? db::SortDirection::Ascending : db::SortDirection::Descending);
}

void LookupDialogBase::B_OKClick()
{
    // Ends the dialog but leaves the query open, since the caller has yet to read the selected
    // rows.
    done(QDialog::Accepted);
}

void LookupDialogBase::B_CancelaClick()
{
    done(QDialog::Rejected);
}

void LookupDialogBase::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    if (wordSearch_) {
        Edit_Pesquisa->setFocus();
        // With the old text selected, typing replaces it when the dialog is shown again.
        Edit_Pesquisa->selectAll();
    } else {
        // Without word search the search panel is hidden and cannot take the focus.
        Grid_Pesquisa->view().setFocus();
    }
}

void LookupDialogBase::retranslate()
{
    TF_Global_Form5::retranslate();
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localizar->setText(tr("&Localizar"));
    B_Localizar->setToolTip(tr("Localiza um registro"));
    RB_Maiusculas->setText(tr("&Maiúsculas"));
    RB_Minusculas->setText(tr("Mi&núsculas"));
    RB_Identico->setText(tr("&Idêntico"));
    A_Localizar->setText(tr("&Localizar"));
    A_OK->setText(tr("OK"));
    A_Cancela->setText(tr("Cancela"));
    A_LocalizarTexto->setText(tr("Localizar"));
    // Texts are replaced in place, so the chosen operator stays selected when the language
    // changes.
    for (int i = 0; i < int(std::size(operatorTexts)); ++i)
        ComboBox_Operador->setItemText(i, QCoreApplication::translate(context, operatorTexts[i]));
}

} // namespace pcp::framework
