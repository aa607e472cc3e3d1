#pragma once

#include "framework/TF_Single_Form5.h"

namespace pcp::db {
class Dataset;
class DataSource;
}

namespace pcp::framework {
class DataGrid;
}

namespace pcp::entry {

// The inconsistencies a failed accounting posting found, for the user to read
// and print.
class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString sEmpresaContabil;
    QString sPeriodoContabil;
    db::Dataset* Q_Inconsistencia = nullptr;
    db::DataSource* DS_Inconsistencia = nullptr;
    framework::DataGrid* cxGrid1 = nullptr;
    QToolButton* B_Imprime = nullptr;

    // Prints the list straight to the workstation's printer.
    void B_ImprimeClick();

protected:
    void retranslate() override;
};

} // namespace pcp::entry
