#pragma once

#include "TF_Global_Form5.h"

#include <QVariantMap>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace pcp::db {
class DataSource;
class Dataset;
} // namespace pcp::db

namespace pcp::framework {

class DataGrid;

// What the single- and multiple-choice lookups share: the caller's statement
// shown in a read-only grid (a column named ROWID stays hidden), the search
// by one column with a typed value, and ordering by a clicked title. Typed
// values reach the statement as parameters only.
class LookupDialogBase : public TF_Global_Form5 {
    Q_OBJECT

public:
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Localizar = nullptr;
    QWidget* Panel_Pesquisa = nullptr;
    QLineEdit* Edit_Pesquisa = nullptr;
    QComboBox* ComboBox_Campo = nullptr;
    QComboBox* ComboBox_Operador = nullptr;
    QRadioButton* RB_Maiusculas = nullptr;
    QRadioButton* RB_Minusculas = nullptr;
    QRadioButton* RB_Identico = nullptr;
    DataGrid* Grid_Pesquisa = nullptr;
    QMenu* PopupMenu1 = nullptr;     // the dialog's menu
    QAction* A_Localizar = nullptr;  // F3
    QAction* A_OK = nullptr;         // Enter in the grid
    QAction* A_Cancela = nullptr;    // Esc
    QMenu* PopupMenu2 = nullptr;     // the search text's menu
    QAction* A_LocalizarTexto = nullptr; // Enter in the search text

    // The query while the dialog is open; null otherwise.
    db::Dataset* Q_Pesquisa = nullptr;
    db::DataSource* DS_Pesquisa = nullptr;

    // Narrows the rows to the typed condition; a single row found is taken at once.
    void B_LocalizarClick();
    void B_OKClick();
    void B_CancelaClick();

protected:
    LookupDialogBase(QWidget* parent, bool multipleChoice);
    ~LookupDialogBase() override;

    // Opens the caller's statement (with `parameters` bound) and shows the
    // dialog modally; true when the user chose OK. The query stays open so
    // that the choice can be read, until closeQuery().
    bool run(const QString& sql, int defaultField, int defaultOperator, bool wordSearch,
             const QString& orderField, const QVariantMap& parameters);
    void closeQuery();

    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    void afterOpen();
    void reopenWith(const QStringList& lines, const QVariantMap& parameters);
    void orderByTitle(const QString& fieldName, Qt::SortOrder order);

    bool wordSearch_ = true;
};

} // namespace pcp::framework
