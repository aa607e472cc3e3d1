#pragma once

#include "framework/TF_DetailGrid5.h"

namespace pcp::framework {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBNumericEdit;
class DBRadioGroup;
}

namespace pcp::schedule {

// The order's header on the schedule list's current row: line, date,
// description, priority, operation, justification and family.
class TF_ProgramacaoOrdemProducaoDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalhe(QWidget* parent = nullptr);

    framework::DBEdit* DBEditOrdem = nullptr;
    framework::DBEdit* DBEditAbertura = nullptr;
    framework::DBEdit* DBEdit6 = nullptr;
    framework::DBEdit* DBEditDescricaoLinha = nullptr;
    framework::DBDateEdit* DBEditProgramacao = nullptr;
    framework::DBEdit* DBEditDescricao = nullptr;
    framework::DBNumericEdit* DBEditPrioridade = nullptr;
    framework::DBRadioGroup* cxDBRadioGroup1 = nullptr;
    framework::DBMemo* DBMemoJustificativa = nullptr;
    framework::DBEdit* DBEditFamilia = nullptr;
    framework::DBEdit* DBEditDescricaoFamilia = nullptr;

    // Sets the shift column `vTurno` ("TURNO1".."TURNO4") to `vValor` on every
    // item and production order of the order.
    void AtualizaTurnoItens(const QString& vTurno, int vValor, qint64 idTabelaPcp);

protected:
    void retranslate() override;
};

} // namespace pcp::schedule
