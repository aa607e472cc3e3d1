// The inputs of the order: their recomputation from the items' technical
// sheets.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "input_recomputation.h"

#include "db/dataset.h"

namespace pcp::order {

void TF_ProgramacaoOrdemProducaoDetalhe::atualizaInsumos(bool encerrando)
{
    if (Q_Insumos->state() == db::DatasetState::Edit || Q_Insumos->state() == db::DatasetState::Insert)
        Q_Insumos->post();
    // A reclassification moves stock between products and consumes no inputs.
    if (row("OPERACAO").toString() == QLatin1String("C"))
        return;
    recomputeOrderInputs(session(), row("ID_TABELA_PCP"), encerrando,
                         chosenLine("PERMITE_FECHAR_OP_ELABORACAO").toInt() == 1);
    Q_Insumos->close();
    Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP"));
    if (Q_Insumos->param(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).isNull())
        Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), 0);
    Q_Insumos->open();
}

} // namespace pcp::order
