#pragma once

#include "TF_Global_Form5.h"

#include "db/update_statements.h"

#include <Qt>
#include <memory>

class QAction;
class QMenu;

namespace pcp::db {
class DataSource;
class Dataset;
}

namespace pcp::framework {

class DataGrid;
class TF_FiltroGlobal2;

// The list screen: a grid over `MainTable` with the buttons new, edit,
// delete, find, filter, print and exit. Records are edited in a screen
// derived from TF_DetailGrid5 working on `MainTable`'s current row.
//
// The rights of the login on this screen (the window's objectName) are read on
// every show; they decide "&Novo" and "&Exclui". The update right is the
// detail screen's to enforce.
//
// Destroying the screen never posts: a row of `MainTable` still being edited
// is cancelled, without running any handler of the (already destroyed)
// derived screen.
//
// `MainTable`'s afterOpen, afterPost and afterDelete refresh the buttons; a
// screen that needs those handlers itself calls Ativa_Desativa_Botoes in them.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The list "&Imprime" prints; none: it prints nothing.
    DataGrid* Grid = nullptr;
    // Sets Grid and orders the list by the grid's clicked titles.
    void setGrid(DataGrid& grid);
    // Orders the list by the grid's clicked titles, without making it the
    // list "&Imprime" prints.
    void orderByTitleClicks(DataGrid& grid);

    db::Dataset* MainTable = nullptr;
    db::DataSource* DS_MainTable = nullptr;
    // Empty here; each screen supplies its insert, modify and delete statements.
    db::UpdateStatements UPD_MainTable;
    // The filter criteria last applied, kept in memory while the screen is open.
    db::Dataset* Q_Criterio_Filtro2 = nullptr;
    // The filter dialog while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QFrame* Panel_Separator_2 = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    // Enables the buttons and their menu items from the rights and whether
    // the list has rows; hidden buttons keep their state (but "&Exclui" is off
    // whenever deleting is not allowed). Screens with rules of their own
    // apply them after the template's.
    virtual void Ativa_Desativa_Botoes();

    // Empty here: screens run their detail screen's operations.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    // Takes the focus off the controls, so that a pending edit is posted;
    // screens reload the list after calling it.
    virtual void B_LocalizaClick();
    // The filter dialog on MainTable, starting from the saved criteria; they
    // are saved again when a new filter was applied.
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

    // The list ordered by a clicked title: without a direction, or (the
    // table-view form) in the direction the click asks for, shown on the title.
    void CliqueTitulo(DataGrid& grid, const QString& fieldName);
    void CliqueTituloCxGrid(DataGrid& grid, const QString& fieldName, Qt::SortOrder order);

protected:
    // Records the screen as shown last, reads the rights, opens MainTable.
    virtual void FormShow();
    void showEvent(QShowEvent* event) override;
    // Forgets the saved criteria; the list keeps its filter.
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    QToolButton* addButton(const QString& name, int tag, void (TF_EntryGrid5::*handler)());
    QAction* addItem(const QString& name, const QKeySequence& shortcut, QToolButton* button);

    std::unique_ptr<db::Dataset> criteria_;
};

} // namespace pcp::framework
