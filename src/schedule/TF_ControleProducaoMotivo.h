#pragma once

#include "framework/TF_Single_Form5.h"

class QComboBox;
class QLabel;

namespace pcp::schedule {

// "Controle Produção Motivo": the reason an order's entry or exit stops. The
// caller reads `Confirma` and the reason in `ComboBox1`.
class TF_ControleProducaoMotivo : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControleProducaoMotivo(QWidget* parent = nullptr);

    bool Confirma = false;

    QToolButton* B_Confirmar2 = nullptr;
    QLabel* Label1 = nullptr; // "Motivo"
    QComboBox* ComboBox1 = nullptr;

    // Closes with the chosen reason; without one it says so and stays open.
    void B_Confirmar2Click();
    void B_SairClick() override;

protected:
    void retranslate() override;
};

} // namespace pcp::schedule
