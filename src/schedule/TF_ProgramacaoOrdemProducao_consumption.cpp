// The list's "Insumos": the input consumption of the current order.

#include "TF_ProgramacaoOrdemProducao.h"

#include "consumption/consumption_texts.h"
#include "consumption/order_consumption.h"

#include "framework/data_grid.h"

#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"

namespace pcp::schedule {

// Opens the input consumption of the current order and then reloads the list. A pending edit is
// posted first, so the tick count sees it; more than one ticked row aborts, while none is fine
// because the current row decides. The order's id is taken before the reload, which is what allows
// the row to be found again and put back into edit mode.
void TF_ProgramacaoOrdemProducao::B_InsumosClick()
{
    if (!currentRowIsOrder())
        return;
    if (MainTable->state() == db::DatasetState::Edit)
        MainTable->post();
    const db::Field& selected = MainTable->fieldByName(QStringLiteral("SELECIONADO"));
    int ticked = 0;
    // Counts over all rows by index, which leaves the current record where it is.
    for (int row = 0; row < MainTable->recordCount(); ++row)
        if (MainTable->valueAt(row, selected.index()).toInt() == 1)
            ++ticked;
    if (ticked > 1) {
        module::messages().error(consumption::text(consumption::UmaOpPorVez), QString());
        throw EAbort();
    }
    const QVariant order = MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value();
    consumption::ExibeConsumoDaOrdem(order.toLongLong());
    // The list shows the consumption's situation as stored now.
    reopenMainTable();
    MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order});
    if (MainTable->isActive() && !MainTable->isEmpty())
        MainTable->edit();
}

} // namespace pcp::schedule
