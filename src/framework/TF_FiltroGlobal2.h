#pragma once

#include "TFilter5.h"

#include <QString>
#include <memory>

class QLabel;
class QToolButton;

namespace pcp::db {
class DataSource;
class Dataset;
} // namespace pcp::db

namespace pcp::framework {

class ControlGrid;
class DBComboBox;
class DBEdit;

// The filter of a list screen: criteria of the form field, operator, value
// joined by E (AND) or OU (OR), edited in an eight-row control grid and
// turned into the WHERE block of the list's statement. Values travel as
// parameters of the list's dataset, never in its text.
class TF_FiltroGlobal2 : public TFilter5 {
    Q_OBJECT

public:
    explicit TF_FiltroGlobal2(QWidget* parent);
    ~TF_FiltroGlobal2() override;

    // The criteria (in memory only); the list screen copies its saved
    // criteria in before Filtro and back out when OK.
    db::Dataset* Q_Criterio = nullptr;
    db::DataSource* DS_Criterio = nullptr;
    // The field a new criterion starts with: the list's first field.
    QString CampoDefault;
    // A new filter was applied by the last Filtro.
    bool OK = false;

    ControlGrid* DBCtrlGrid1 = nullptr;
    DBComboBox* DBComboBox1 = nullptr; // CAMPO
    DBComboBox* DBComboBox2 = nullptr; // OPERADOR
    DBEdit* DBEdit1 = nullptr;         // VALOR1
    DBEdit* DBEdit2 = nullptr;         // VALOR2
    DBComboBox* DBComboBox3 = nullptr; // CONECTOR
    QToolButton* B_Inserir = nullptr;
    QToolButton* B_Excluir = nullptr;

    // Shows the criteria for `MainTable` modally; on OK rewrites its WHERE
    // block from them and reopens it, after a trial run of the new statement
    // that returns no rows. A criterion the trial rejects leaves `MainTable`
    // as it was. Sets OK.
    void Filtro(db::Dataset& MainTable);

protected:
    void retranslate() override;

private:
    void Q_CriterioNewRecord(db::Dataset& criteria);
    void operatorChanged();
    void applyEditingRules();
    void applyCriteria(db::Dataset& MainTable);

    std::unique_ptr<db::Dataset> criteria_;
    QLabel* L_Criterio = nullptr;
    QLabel* L_Campo = nullptr;
    QLabel* L_Operador = nullptr;
    QLabel* L_Valor = nullptr;
};

} // namespace pcp::framework
