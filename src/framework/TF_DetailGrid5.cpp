/*
 * Runs a modal editor for one row of a dataset that the caller supplies. The entry operations bind
 * the dataset, put the row in insert or edit where needed and block in runRecordEdit() until the
 * window closes. Saving goes through Grava(), which posts, applies and commits as one step, and
 * closing passes through settlePendingChangesOnClose(), which may save, discard or keep the window
 * open. The NO_ flags from readRights() steer the buttons and the closing question, so they must
 * be read before the row is opened.
 */
#include "TF_DetailGrid5.h"

#include "TF_EntryGrid5.h"
#include "TF_Single_Form5.h"

#include "data_aware_control.h"
#include "data_grid.h"
#include "enter_moves_focus.h"
#include "exit_handler_suspension.h"
#include "title_click_ordering.h"
#include "user_rights.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/record_changed.h"
#include "module/screen_shown_last.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace pcp::framework {
namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below; otherwise translate() finds no
// entry and returns the source text.
const char* const Context = "pcp::framework::TF_DetailGrid5";
const char* const IDS_0 = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "Deseja excluir registro?");
const char* const IDS_1 = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "Dados alterados. Deseja gravar o registro?");
const char* const Confirmacao = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "Confirmação");
const char* const NovoCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "&Novo");
const char* const NovoHint = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "Gravar e inserir um registro");
const char* const GravaCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "&Grava");
const char* const GravaHint = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "Gravar e fechar a tela");
const char* const SairCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "&Sair");
const char* const SairHint = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "Fechar a janela");
const char* const AdicionaCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "&Adiciona");
const char* const ModificaCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "&Modifica");
const char* const ExcluiCaption = QT_TRANSLATE_NOOP("pcp::framework::TF_DetailGrid5", "&Exclui");

enum Tag { TagNovo, TagGrava, TagDivider, TagSair };

QString text(const char* source)
{
    return QCoreApplication::translate(Context, source);
}

bool editing(const db::Dataset& query)
{
    return query.state() == db::DatasetState::Edit || query.state() == db::DatasetState::Insert;
}

db::Session& sharedSession()
{
    return module::DataModule_Library().Database1();
}

// Runs `write` in the shared session's transaction (a new one unless one is
// open) and commits; on a failure rolls back, runs `undo` and lets the
// exception go on.
template <typename Write, typename Undo>
void inTransaction(Write write, Undo undo)
{
    db::Session& session = sharedSession();
    // A transaction that is already open is joined, and then committed or rolled back here with
    // all it contains.
    if (!session.inTransaction())
        session.startTransaction();
    try {
        write();
        // Asked again because `write` may itself have ended the transaction.
        if (session.inTransaction())
            session.commit();
    } catch (...) {
        if (session.inTransaction())
            session.rollback();
        // The dataset is put right only after the rollback, and the exception then goes on, so
        // callers never continue as if the write had worked.
        undo();
        throw;
    }
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    DS_MainTable = new db::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    const auto addButton = [this](const QString& name, int tag, void (TF_DetailGrid5::*handler)()) {
        QToolButton* button = addToolButton(name, tag);
        // The handlers can throw, as when Grava() passes on a failed write, so runGuarded() stands
        // between them and Qt's event loop.
        connect(button, &QToolButton::clicked, this,
                [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
        return button;
    };
    B_Novo = addButton(QStringLiteral("B_Novo"), TagNovo, &TF_DetailGrid5::B_NovoClick);
    B_Grava = addButton(QStringLiteral("B_Grava"), TagGrava, &TF_DetailGrid5::B_GravaClick);
    Panel_Separator_1->setProperty("Tag", int(TagDivider));
    Panel_Separator_1->show();
    B_Sair = addButton(QStringLiteral("B_Sair"), TagSair, &TF_DetailGrid5::B_SairClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto addItem = [this](const QString& name, const QKeySequence& shortcut, QToolButton* button) {
        return addMenuItem(*PopupMenu1, name, shortcut, button);
    };
    Novo1 = addItem(QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = addItem(QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = addItem(QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    // Shortcuts shown only: a screen puts the menu on its grid and attaches the actions.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const auto addGridItem = [this](const QString& name, const QKeySequence& shortcut) {
        QAction* item = PopupMenu2->addAction(QString());
        item->setObjectName(name);
        item->setShortcut(shortcut);
        // Such a shortcut acts only while a widget holding the action has the focus, which keeps
        // Insert here apart from the Insert of Novo1.
        item->setShortcutContext(Qt::WidgetShortcut);
        return item;
    };
    Adiciona1 = addGridItem(QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    Modifica1 = addGridItem(QStringLiteral("Modifica1"), QKeySequence(Qt::Key_Return));
    Exclui1 = addGridItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    installEnterMovesFocus(this);
    TF_DetailGrid5::retranslate();
}

// ---- entry operations

void TF_DetailGrid5::NovoRegistro(db::Dataset& query)
{
    // The order matters: Novo() and applyInsertRight() depend on the rights, and
    // applyInsertRight() does nothing until SavedObjects has been left.
    readRights();
    SavedObjects.leave();
    bind(query);
    applyInsertRight();
    Novo();
    runRecordEdit();
}

void TF_DetailGrid5::AlteraRegistro(db::Dataset& query)
{
    readRights();
    SavedObjects.restoreShowHandler();
    // Without the update right the row can still be opened. Altera() puts it in edit all the same,
    // but mayWriteRow() keeps closing from offering to save, and runRecordEdit() cancels the edit.
    if (NO_Update)
        SavedObjects.enter(*this, B_Sair, Sair1);
    else
        SavedObjects.leave();
    bind(query);
    applyInsertRight();
    Altera();
    runRecordEdit();
}

bool TF_DetailGrid5::ExcluiRegistro(db::Dataset& query, bool ask, module::MessageService::Answer answer)
{
    // With `ask` false the caller's `answer` decides. Anything but Yes returns before the dataset
    // is bound or touched.
    if (ask)
        answer = module::messages().askYesNo(text(IDS_0), text(Confirmacao));
    if (answer != module::MessageService::Answer::Yes)
        return false;
    bind(query);
    inTransaction(
        [&] {
            query.deleteRecord();
            query.applyUpdates();
            // Runs inside the transaction, so an exception from it also undoes the deletion. The
            // argument is 1 for a deletion and 0 when Grava() saves.
            OnCommit(1);
        },
        [&] { query.cancelUpdates(); });
    // Waits for the database commit, because until then a failure needs the cached changes for
    // cancelUpdates(). False means only that the user declined; a failed deletion throws.
    query.commitUpdates();
    return true;
}

void TF_DetailGrid5::ConsultaRegistro(db::Dataset& query)
{
    bind(query);
    // The button states are noted before they are switched off and put back on both ways out,
    // since the same window can be used for editing later.
    const bool novo = B_Novo->isEnabled();
    const bool novoItem = Novo1->isEnabled();
    const bool grava = B_Grava->isEnabled();
    const bool gravaItem = Grava1->isEnabled();
    const auto setStates = [this](bool novo, bool novoItem, bool grava, bool gravaItem) {
        B_Novo->setEnabled(novo);
        Novo1->setEnabled(novoItem);
        B_Grava->setEnabled(grava);
        Grava1->setEnabled(gravaItem);
    };
    setStates(false, false, false, false);
    try {
        runRecordEdit();
    } catch (...) {
        setStates(novo, novoItem, grava, gravaItem);
        throw;
    }
    setStates(novo, novoItem, grava, gravaItem);
}

// ---- operations inside the screen

void TF_DetailGrid5::Novo()
{
    // EAbort leaves NovoRegistro() before the window is shown.
    if (NO_Insert)
        throw EAbort();
    MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Grava()
{
    db::Dataset& query = *MainTable;
    // post() moves the typed values into the cached row, applyUpdates() writes it to the database,
    // and OnCommit() can add work to the same transaction. Browse state in the undo step means
    // that post() had succeeded and a later step failed, so the row is reopened for correction; an
    // empty dataset has no row to edit.
    inTransaction(
        [&] {
            query.post();
            query.applyUpdates();
            OnCommit(0);
        },
        [&] {
            // A rejected post left the row in edit; a failed write gets it back.
            if (query.state() == db::DatasetState::Browse && !query.isEmpty())
                query.edit();
        });
    query.commitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->cancelUpdates();
    OnCancel();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    // A shortcut or a toolbar click can leave the focus in the field being typed in. Taking the
    // focus away makes the control finish its input as if the user had left it. A focus outside
    // this window, or in a widget that is not data-aware, needs nothing.
    QWidget* focused = QApplication::focusWidget();
    DataAwareControl* control = DataAwareControl::containing(focused);
    if (!control || !isAncestorOf(&control->widget()))
        return;
    {
        // Keeps the exit handler from running on the loss of focus, as it is called once at the
        // end. The inner block ends the suspension before that call.
        ExitHandlerSuspension suspension(*control);
        focused->clearFocus();
    }
    // The exit may have disabled or hidden the control, which then cannot take the focus back.
    if (control->widget().isEnabled() && control->widget().isVisible())
        control->widget().setFocus(Qt::OtherFocusReason);
    control->runExitHandler();
}

void TF_DetailGrid5::CliqueTitulo(DataGrid& grid, const QString& fieldName)
{
    // A grid without a dataset ignores the click.
    if (db::Dataset* rows = grid.model().dataset())
        reopenOrderedByTitle(*rows, fieldName, db::WhereMarkerRule::AddWhenOrderByMarkerMissing);
}

void TF_DetailGrid5::B_NovoClick()
{
    // Checked before saving; otherwise the current row would be stored and Novo() would then
    // throw.
    if (NO_Insert)
        return;
    // The exit handler comes first so that what it changes is saved too. If this or Grava()
    // throws, no new row is begun.
    ExecutaOnExit();
    Grava();
    Novo();
    // The window is already open and gets no new show event, so the handler is run by hand for the
    // new row.
    runShowHandler();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    // Reached only after a successful save. closeEvent() still checks for other pending work.
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

// ---- the window

void TF_DetailGrid5::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    module::runGuarded([this] { runShowHandler(); });
}

void TF_DetailGrid5::runShowHandler()
{
    if (!SavedObjects.showHandlerRemoved())
        FormShow();
    // The screen's own rules may have enabled "&Novo"; the right still holds.
    if (NO_Insert) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // Comes last because FormShow() may enable or hide the field.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible())
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event)
{
    // Starts as false so that an exception while saving, caught by the guard, leaves the window
    // open with the user's data.
    bool closes = false;
    module::runGuarded([&] { closes = settlePendingChangesOnClose(); });
    if (!closes) {
        event->ignore();
        return;
    }
    TF_Global_Form5::closeEvent(event);
}

bool TF_DetailGrid5::settlePendingChangesOnClose()
{
    // A row the user may not write closes without a question; an edit still open is cancelled by
    // runRecordEdit().
    if (!MainTable || !MainTable->isActive() || !mayWriteRow())
        return true;
    // The last field must hand over its text before the checks below, or a change made only there
    // would go unnoticed.
    if (editing(*MainTable))
        ExecutaOnExit();
    if (!MainTable->updatesPending() && !module::RegistroAlterado(MainTable) && !hasPendingWork())
        return true;
    switch (module::messages().askYesNoCancel(text(IDS_1), text(Confirmacao))) {
    case module::MessageService::Answer::Yes:
        // If this throws, the function does not return and the window stays open.
        Grava();
        return true;
    case module::MessageService::Answer::No:
        Cancela();
        return true;
    case module::MessageService::Answer::Cancel:
        break;
    }
    return false;
}

bool TF_DetailGrid5::mayWriteRow() const
{
    // A new row that was posted but not yet applied stays new even when edited again: its state is
    // then Edit but its update status Inserted, so the insert right still governs it.
    const bool newRow = MainTable->state() == db::DatasetState::Insert
                        || (!MainTable->isEmpty() && MainTable->updateStatus() == db::UpdateStatus::Inserted);
    return newRow ? !NO_Insert : !NO_Update;
}

// The rights of the list or single-form screen that owns this editor; an
// editor nobody owns answers to the screen shown last.
QString TF_DetailGrid5::rightsScreen() const
{
    // The nearest owner of either kind wins, and its object name is the key under which the rights
    // are read.
    for (const QWidget* owner = parentWidget(); owner; owner = owner->parentWidget()) {
        if (qobject_cast<const TF_EntryGrid5*>(owner) || qobject_cast<const TF_Single_Form5*>(owner))
            return owner->objectName();
    }
    return module::screenShownLast();
}

void TF_DetailGrid5::readRights()
{
    const UserRights rights = readUserRights(sharedSession(), rightsScreen());
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
}

void TF_DetailGrid5::bind(db::Dataset& query)
{
    MainTable = &query;
    DS_MainTable->setDataset(&query);
}

void TF_DetailGrid5::applyInsertRight()
{
    // While SavedObjects is active the buttons are left alone, so that "&Novo" is not enabled in a
    // window opened without the update right.
    if (SavedObjects.active())
        return;
    B_Novo->setEnabled(!NO_Insert);
    Novo1->setEnabled(!NO_Insert);
}

void TF_DetailGrid5::runRecordEdit()
{
    module::messages().runModal(*this);
    // After a save the row is back in browse and nothing happens. An edit or insert still open
    // when the window has closed is dropped, so the dataset does not return to the caller half
    // edited.
    if (editing(*MainTable))
        MainTable->cancel();
}

void TF_DetailGrid5::retranslate()
{
    TF_Global_Form5::retranslate();
    const struct {
        QToolButton* button;
        QAction* item;
        const char* caption;
        const char* hint;
    } buttons[] = {{B_Novo, Novo1, NovoCaption, NovoHint}, {B_Grava, Grava1, GravaCaption, GravaHint}, {B_Sair, Sair1, SairCaption, SairHint}};
    // Button and menu item share one caption, so a change in the table reaches both.
    for (const auto& [button, item, caption, hint] : buttons) {
        button->setText(text(caption));
        button->setToolTip(text(hint));
        item->setText(text(caption));
    }
    Adiciona1->setText(text(AdicionaCaption));
    Modifica1->setText(text(ModificaCaption));
    Exclui1->setText(text(ExcluiCaption));
}

} // namespace pcp::framework
