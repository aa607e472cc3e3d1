#pragma once

#include "framework/TFilter5.h"

#include "db/update_statements.h"

class QGroupBox;
class QToolButton;

namespace pcp::db {
class Dataset;
class DataSource;
}

namespace pcp::framework {
class DBDateEdit;
class DBEdit;
class DataGrid;
}

namespace pcp::order {

class TF_ProgramacaoOrdemProducaoDetalhe;

// Chooses the mixes of cuts of the detail screen's order with a quantity
// each, and the lot, origin and slaughter date they share. What the user
// types stays in the dialog until "&OK" writes it, a mix at a time, into the
// screen's mix rows: a quantity of zero removes the mix from the order.
class TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte : public framework::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(TF_ProgramacaoOrdemProducaoDetalhe& detail,
                                                               QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte() override;

    // The header: the lot, origin and slaughter date of one of the order's
    // mix rows, or empty.
    db::Dataset* Q_MixCorte = nullptr;
    // Every mix once, with the quantity the order programs (0 when none).
    db::Dataset* Q_MixCorteItens = nullptr;

    framework::DBEdit* edtLote = nullptr;
    QToolButton* b_lote = nullptr;
    framework::DBEdit* edtDescricaoLote = nullptr;
    framework::DBEdit* DBEdit2 = nullptr;
    QToolButton* b_procedencia = nullptr;
    framework::DBEdit* edtDescricaoProcedencia = nullptr;
    framework::DBDateEdit* edtDataAbate = nullptr;
    QGroupBox* gbMixCorte = nullptr;
    framework::DataGrid* cxGridMixCorte = nullptr;

    void b_loteClick();
    void edtLoteExit();
    void b_procedenciaClick();
    void DBEdit2Exit();
    void SpeedButton2Click() override;

protected:
    void retranslate() override;

private:
    // 'P' production lots "PR", 'R' reprocess "RP", anything else "RC".
    QString lotOperation() const;
    QVariant header(const char* field) const;
    void setHeader(const char* field, const QVariant& value);
    // Writes one grid row into the screen's mix rows.
    void storeMix(db::Dataset& mixes);

    TF_ProgramacaoOrdemProducaoDetalhe& detail_;
    db::UpdateStatements inMemory_;
};

} // namespace pcp::order
