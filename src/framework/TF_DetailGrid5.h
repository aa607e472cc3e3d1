#pragma once

#include "TF_Global_Form5.h"
#include "read_only_mode.h"

#include "module/message_service.h"

class QAction;
class QMenu;

namespace pcp::db {
class DataSource;
class Dataset;
}

namespace pcp::framework {

class DataGrid;

// The record editor: works on the current row of a query its caller hands
// over (usually the caller's list query) and saves it through the query's
// cached updates in a transaction on the shared session.
//
// A record edit starts with NovoRegistro, AlteraRegistro or ConsultaRegistro
// and ends when the modal show returns; whatever is still being inserted or
// edited then is cancelled. The rights are read at each entry, for the list
// or single-form screen that owns the editor (the screen shown last when
// none does), whatever was shown meanwhile.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    // The query being edited; set by each entry operation.
    db::Dataset* MainTable = nullptr;
    // Follows MainTable, for the screen's bound controls.
    db::DataSource* DS_MainTable = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Gets the focus on every show when it can take it.
    QWidget* FirstTabField = nullptr;
    // What the read-only mode took away, while it lasts.
    ReadOnlyMode SavedObjects;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    // For the screens' inner grids; the screens attach the actions.
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    // Entry operations of the caller.
    void NovoRegistro(db::Dataset& query);
    void AlteraRegistro(db::Dataset& query);
    // Deletes the current row when `answer` is Yes; with `ask` the user's
    // answer to "Deseja excluir registro?" replaces it. True when deleted.
    bool ExcluiRegistro(db::Dataset& query, bool ask,
                        module::MessageService::Answer answer = module::MessageService::Answer::Yes);
    // Shows the row with "&Grava" and "&Novo" out of use.
    void ConsultaRegistro(db::Dataset& query);

    // Inserts a row into MainTable (refused without the insert right).
    void Novo();
    void Altera();
    // Posts the row and writes the cached updates in a transaction (a new
    // one unless one is open), OnCommit(0) inside it, then commits. On a
    // failure the transaction is rolled back and the row is back in edit with
    // the user's values; the exception goes on.
    void Grava();
    // Discards every cached update of MainTable, then OnCancel.
    void Cancela();
    // Runs the exit handler of the focused bound control now, once, so that
    // a code typed but not yet left is checked before a save.
    void ExecutaOnExit();
    // Orders an inner grid by a clicked title.
    void CliqueTitulo(DataGrid& grid, const QString& fieldName);

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

protected:
    // Inside the save or delete transaction, after the cached updates were
    // written: 0 after a save, 1 after a delete. Screens write dependent rows.
    virtual void OnCommit(int /*flag*/) {}
    virtual void OnCancel() {}
    // Work beyond the row that only a save stores; leaving asks about it as
    // about a changed row.
    virtual bool hasPendingWork() const { return false; }
    // The screen's own show handler; not run while the screen is read-only.
    virtual void FormShow() {}
    // Whether the user may write the row being edited: a new row needs the
    // insert right, a changed one the update right.
    bool mayWriteRow() const;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    QString rightsScreen() const;
    void readRights();
    void bind(db::Dataset& query);
    // "&Novo" follows the insert right (left alone while read-only).
    void applyInsertRight();
    // The screen's show handler (unless read-only), then "&Novo" kept off
    // without the insert right, whatever the handler enabled.
    void runShowHandler();
    // Shows the screen modally, then cancels what is still being edited.
    void runRecordEdit();
    // Asks whether to save; false when the user cancels the close.
    bool settlePendingChangesOnClose();
};

} // namespace pcp::framework
