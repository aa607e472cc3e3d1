#pragma once

#include "framework/TF_Single_Form5.h"

class QPushButton;

namespace pcp::db {
class Dataset;
class DataSource;
}

namespace pcp::framework {
class DataGrid;
}

namespace pcp::editors {

// The inputs the closing of an order consumed without enough stock, as the
// closing routine left them in the session's list.
class TF_ProgramacaoOrdemProducaoInsumosSemEstoque : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoInsumosSemEstoque() override;

    db::Dataset* Q_InsumosSemEstoque = nullptr;
    db::DataSource* DS_InsumosSemEstoque = nullptr;
    framework::DataGrid* cxGrid1 = nullptr;
    QPushButton* btnExportarExcel = nullptr;

    // Reads the list again; true when it has rows.
    bool VerificaInsumosSemEstoque();
    void btnExportarExcelClick();

protected:
    void retranslate() override;
};

} // namespace pcp::editors
