#pragma once

#include "framework/TF_Single_Form5.h"

class QDateEdit;
class QRadioButton;
class QGroupBox;

namespace pcp::db {
class Dataset;
}

namespace pcp::framework {
class DataGrid;
}

namespace pcp::order {

class TF_ProgramacaoOrdemProducaoDetalhe;

// "Programação Ordem Produção - Encerramento": records and deletes the
// ending rows of an order whose line ends orders in stages, and ends the
// order finally through the detail screen. Stays open across actions.
class TF_ProgramacaoOrdemProducaoDetalheEncerrar : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheEncerrar(TF_ProgramacaoOrdemProducaoDetalhe& detail, QWidget* parent = nullptr);

    // The order's ending rows, newest first.
    db::Dataset* Q_Encerramento = nullptr;
    QToolButton* btnEncerrar = nullptr;
    QToolButton* btnExcluir = nullptr;
    QDateEdit* edtDataEncerramento = nullptr;
    QGroupBox* rdgTipoEncerramento = nullptr;
    QRadioButton* rbFinalizado = nullptr;   // 'F'
    QRadioButton* rbEmElaboracao = nullptr; // 'E'
    framework::DataGrid* cxGridEncerramentos = nullptr;

    void btnEncerrarClick();
    void btnExcluirClick();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    TF_ProgramacaoOrdemProducaoDetalhe& detail_;
    void reloadEndings();
    // Deletes the focused ending row after the user said yes; the final row
    // takes the order's ending with it.
    void deleteFocusedEnding();
    // The order is ended and its newest row is its unclosed final row.
    bool endedByAnOpenFinalRow();
};

} // namespace pcp::order
