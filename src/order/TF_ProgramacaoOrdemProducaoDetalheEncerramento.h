#pragma once

#include "framework/TF_Single_Form5.h"

class QDate;
class QDateEdit;
class QLabel;

namespace pcp::order {

// "Ordem Produção Data Encerramento": the day an order's production ends.
// The caller presets the day and whether it may be changed, and reads
// `vConfirma` and the day after the dialog closed.
class TF_ProgramacaoOrdemProducaoDetalheEncerramento : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent = nullptr);

    bool vConfirma = false;

    QToolButton* b_cancelar = nullptr;
    QDateEdit* edtDataEncerramento = nullptr;
    // Said when the ticked orders end each on its own scheduled day.
    QLabel* lblDataProgramacao = nullptr;

    // The day shown; null when the field is empty.
    QDate date() const;
    void setDate(const QDate& day);

    // "&Ok" (and Esc): closes with the day; without one it says so and stays open.
    void B_SairClick() override;
    void b_cancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;
};

} // namespace pcp::order
