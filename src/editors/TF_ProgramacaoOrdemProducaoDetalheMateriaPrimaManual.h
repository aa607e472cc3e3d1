#pragma once

#include "framework/TF_DetailGrid5.h"

#include <QVariant>

class QLabel;

namespace pcp::db {
class DataSource;
class Dataset;
}

namespace pcp::framework {
class DBEdit;
}

namespace pcp::editors {

class RawMaterialEditorHost;

// One deboning weighing of the order's raw material entered by hand, bound to
// the detail screen's manual weighings. Weighings go in series: Enter on a
// complete weight saves it and starts the next with the same lot and product.
class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(RawMaterialEditorHost& host, db::DataSource* weighings,
                                                        QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual() override;

    // The lot and product of the last weighing entered; cleared for each order shown.
    QVariant vLoteAnterior;
    QVariant vProdutoAnterior;
    int numero_carcaca = 0;

    framework::DBEdit* edtProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    framework::DBEdit* txtProduto = nullptr;
    framework::DBEdit* edtNumero = nullptr;
    framework::DBEdit* edtPeso = nullptr;
    framework::DBEdit* txtOrdemProducao = nullptr;
    framework::DBEdit* edtLote = nullptr;
    QToolButton* btnLote = nullptr;
    framework::DBEdit* txtLote = nullptr;

    void openForNewWeighing();
    // Lot and product may be chosen only while a weighing is being inserted.
    void desabilitaEdicao();
    void edtProdutoExit();
    void edtLoteExit();
    void btnProdutoClick();
    void btnLoteClick();
    // Enter on the weight: a complete weighing is saved and the next one begins.
    bool weightEntered();

protected:
    void FormShow() override;
    void retranslate() override;

private:
    RawMaterialEditorHost& host_;
    db::Dataset& weighings_;
    int utiliza_rendimento = 0;

    QVariant weighing(const char* field) const;
    void setWeighing(const char* field, const QVariant& value);
    bool complete() const;
};

} // namespace pcp::editors
