#pragma once

#include "framework/TF_Single_Form5.h"

#include "db/update_statements.h"

#include <QColor>

class QLabel;

namespace pcp::db {
class DataSource;
class Dataset;
class Session;
}

namespace pcp::framework {
class DBEdit;
class DataGrid;
}

namespace pcp::consumption {

class TF_ConsumoInsumosOrdemProducao;

// "Detalhes do Consumo dos Insumos da Ordem de Produção": the requisitioned
// inputs of the search screen's current order (or of its ending record), their
// real consumption, warehouse and cost object, and the button that finishes
// the consumption or reopens it.
class TF_ConsumoInsumosOrdemProducaoDetalhe : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ConsumoInsumosOrdemProducaoDetalhe(TF_ConsumoInsumosOrdemProducao& search, QWidget* parent = nullptr);

    // The order asked for (0: the search row's) and its ending record.
    qint64 vIdTabelaPCP = 0;
    qint64 vIdTabelaPCPEncerramento = 0;

    db::Dataset* Q_Insumos = nullptr;
    db::DataSource* DS_Insumos = nullptr;
    db::UpdateStatements upd_Insumos;

    QToolButton* b_finalizar = nullptr;
    framework::DBEdit* edtLinhaProducao = nullptr;
    framework::DBEdit* edtOrdemProducao = nullptr;
    framework::DBEdit* edtDataProgramacao = nullptr;
    framework::DBEdit* edtDataEncerramento = nullptr;
    framework::DBEdit* edtProcesso = nullptr;
    framework::DBEdit* edtDescricao = nullptr;
    framework::DBEdit* edtDescricaoElaboracao = nullptr;
    framework::DataGrid* cxGridInsumos = nullptr;

    // The mode: finished ("&Reabrir") or pending ("&Fechar", inputs editable).
    bool consumoFinalizado() const { return finished_; }

    // Opens the inputs of the order and sets the mode and grouping from the
    // search row; run before the screen is shown.
    void mostraInsumos();
    void b_finalizarClick();
    void FinalizarConsumo();
    void ReabrirConsumo();

    // The warehouse and cost-object buttons of the current input.
    void AlmoxarifadoButtonClick();
    void ObjetoCustoButtonClick();
    // Refuse a typed warehouse or cost object (message, then EAbort).
    void validaAlmoxarifado(const QVariant& typed);
    void validaObjetoCusto(const QVariant& typed);

protected:
    void retranslate() override;

private:
    db::Session& session() const;
    QVariant input(const char* field) const;
    QVariant inputAt(int row, const char* field) const;
    bool cellEditable(int row, const QString& field) const;
    QColor textColour(int row) const;
    void setInputColumns();
    void setMode(bool finished);
    // Stores a chosen value on the current input and posts it.
    void storeOnInput(const char* field, const QVariant& value);
    void Q_InsumosBeforePost();
    void Q_InsumosAfterPost();
    void postPendingEdit();

    TF_ConsumoInsumosOrdemProducao& search_;
    bool finished_ = false;
};

} // namespace pcp::consumption
