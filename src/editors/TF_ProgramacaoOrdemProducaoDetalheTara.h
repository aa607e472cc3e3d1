#pragma once

#include "framework/TF_Single_Form5.h"

#include <QVariant>

class QCheckBox;
class QLineEdit;

namespace pcp::editors {

// Asks the box tare to set on the selected items of an order, or whether to
// clear it. Accepted only through "C&onfirmar" and its confirmation.
class TF_ProgramacaoOrdemProducaoDetalheTara : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent = nullptr);

    QToolButton* B_Confirmar = nullptr;
    QLineEdit* edtTara = nullptr;
    QCheckBox* ckbLimparConteudo = nullptr;

    // The tare typed, exact to the gram; 0 when the field is empty, null when
    // the text is not a tare (not a number, negative, more than 3 decimals or
    // above 999999999).
    QVariant tare() const;

    void B_ConfirmarClick();
    void ckbLimparConteudoClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;

private:
    void showTareFormatted();
};

} // namespace pcp::editors
