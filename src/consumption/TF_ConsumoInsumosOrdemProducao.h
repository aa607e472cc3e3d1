#pragma once

#include "framework/TF_Single_Form5.h"

#include <QDate>

class QCheckBox;
class QDateEdit;

namespace pcp::db {
class DataSource;
class Dataset;
}

namespace pcp::framework {
class DBLookupComboBox;
class DataGrid;
}

namespace pcp::consumption {

// "Consumo Insumos da Ordem de Produção": ended orders of a line by ending
// period and consumption situation, one row per ending record. Its current
// row is the order the consumption detail screen books.
class TF_ConsumoInsumosOrdemProducao : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsumoInsumosOrdemProducao(QWidget* parent = nullptr);

    db::Dataset* Q_Linha = nullptr;
    db::DataSource* DS_Linha = nullptr;
    db::Dataset* Q_OrdemProducao = nullptr;
    db::DataSource* DS_OrdemProducao = nullptr;

    framework::DBLookupComboBox* cmbLinha = nullptr;
    QDateEdit* edtPeriodoIni = nullptr;
    QDateEdit* edtPeriodoFin = nullptr;
    QCheckBox* cbxPendente = nullptr;
    QCheckBox* cbxFinalizado = nullptr;
    QToolButton* B_Executar = nullptr;
    QToolButton* B_Detalhes = nullptr;
    framework::DataGrid* cxGrid1 = nullptr;

    // Shows the consumption of the order (of its ending record `vIdTabelaPCPEncerramento`
    // when not 0) ended between the two dates on `vIdLinhaProducao`; returns
    // when the detail screen closes. Refused when the search does not list it.
    void ExibeConsumoDentroOP(qint64 vIdTabelaPCP, qint64 vIdLinhaProducao, qint64 vIdTabelaPCPEncerramento,
                              const QDate& vDataInicio, const QDate& vDataFinal);
    // Checks the filters and runs the search.
    void PesquisarOrdens();
    void B_DetalhesClick();

    // The company of the line chosen (0 for all lines).
    qint64 chosenLineCompany() const;
    // A field of the current order row.
    QVariant orderValue(const char* field) const;

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    // Shows the detail screen for the current row modally and searches again
    // afterwards, also when showing fails.
    void showDetail(qint64 vIdTabelaPCP, qint64 vIdTabelaPCPEncerramento);
    void refuseInPeriod(const char* message);

    bool shownOnce_ = false;
};

} // namespace pcp::consumption
