#pragma once

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "framework/DBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/order_screens.h"
#include "support/screen_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Company 1 of the session's login, a deboning line 1 it may plan and order 1
// of that line programmed for today; the detail screen is reached as the user
// reaches it, through the schedule list of the line.
class OrderScreen : public pcp::test::ScreenFixture {
protected:
    using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
    using List = pcp::schedule::TF_ProgramacaoOrdemProducao;

    void SetUp() override
    {
        ScreenFixture::SetUp();
        run("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica)"
            " values (1, 1, 0)");
        run("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, pesagem,"
            " operacao_producao) values (1, 1, 'Linha 1', 'D', 1, 1)");
        run("insert into valto_pcp.usuario_linha_producao values (1, valto.usuario())");
        run("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
            " descricao, prioridade, origem, operacao, situacao, liberado, quantidade)"
            " values (1, 1, 1, valto.sysdate()::date, 'Ordem 1', 1, 'P', 'P', 'A', 0, 10)");
    }

    // Runs `act` on order 1 shown in the detail screen.
    void onOrder(const std::function<void(Detail&)>& act) { onOrder(*pcp::test::openScheduleList(1), act); }

    // Runs `act` on order 1 of `list` shown in the detail screen.
    void onOrder(List& list, const std::function<void(Detail&)>& act)
    {
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, list, 1, act)) << "the detail screen was not opened";
    }

    // The texts of the message boxes shown so far, modal windows left out.
    QStringList boxes() const
    {
        QStringList texts;
        for (const ScriptedMessageService::ShownBox& box : messages.shown())
            if (box.kind != ScriptedMessageService::BoxKind::Modal)
                texts << box.text;
        return texts;
    }
};
