#pragma once

#include "framework/TF_DetailGrid5.h"

#include <QString>

class QToolButton;

namespace pcp::framework {
class DBEdit;
}

namespace pcp::order {

class TF_ProgramacaoOrdemProducaoDetalhe;

// One input of the order entered by hand: the produced product it is
// consumed for and the material. Edits the new row of the detail screen's
// input query, whose rules decide what is stored.
class TF_ProgramacaoOrdemProducaoDetalheInsumos : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheInsumos(TF_ProgramacaoOrdemProducaoDetalhe& detail,
                                                       QWidget* parent = nullptr);

    // The product offered first; the detail screen sets it before each insertion.
    QString codigo_produto;

    framework::DBEdit* edtCodigoProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    framework::DBEdit* txtProduto = nullptr;
    framework::DBEdit* edtCodigoMaterial = nullptr;
    QToolButton* btnMaterial = nullptr;
    framework::DBEdit* txtMaterial = nullptr;

    void btnProdutoClick();
    void edtCodigoProdutoExit();
    void btnMaterialClick();
    void edtCodigoMaterialExit();
    void B_GravaClick() override;

protected:
    void FormShow() override;
    void retranslate() override;

private:
    QVariant field(const char* name) const;
    void setField(const char* name, const QVariant& value);

    TF_ProgramacaoOrdemProducaoDetalhe& detail_;
};

} // namespace pcp::order
