#pragma once

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "framework/DBLookupComboBox.h"

#include "module/handler_guard.h"

#include "db/dataset.h"

#include "scripted_message_service.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pcp::test {

// The schedule list shown on `line`, as the user opens it.
inline std::unique_ptr<schedule::TF_ProgramacaoOrdemProducao> openScheduleList(int line)
{
    auto list = std::make_unique<schedule::TF_ProgramacaoOrdemProducao>();
    list->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    list->DBLookupComboBox1->setKeyValue(line);
    EXPECT_EQ(list->Q_Empresa->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value().toInt(), line)
        << "the login may not plan line " << line;
    list->B_LocalizaClick();
    return list;
}

// Opens order `id` of `list` (0: a new order) in the detail screen through
// the list's buttons and runs `act` while the screen is shown; the screen is
// hidden afterwards when `act` left it open. False when it did not open.
inline bool runInOrderDetail(ScriptedMessageService& messages, schedule::TF_ProgramacaoOrdemProducao& list, int id,
                             const std::function<void(order::TF_ProgramacaoOrdemProducaoDetalhe&)>& act)
{
    if (id != 0 && !list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, id})) {
        ADD_FAILURE() << "order " << id << " is not in the list";
        return false;
    }
    bool shown = false;
    messages.queueModal([&](QWidget& window) {
        auto& detail = dynamic_cast<order::TF_ProgramacaoOrdemProducaoDetalhe&>(window);
        detail.show();
        shown = true;
        act(detail);
        detail.hide();
        return 0;
    });
    module::runGuarded([&] {
        if (id == 0)
            list.B_NovoClick();
        else
            list.B_AlteraClick();
    });
    return shown;
}

} // namespace pcp::test
