#pragma once

#include "consumption/TF_ConsumoInsumosOrdemProducao.h"
#include "consumption/TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "consumption/order_consumption.h"

#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"
#include "framework/dataset_grid_model.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/failure_injection.h"
#include "support/screen_fixture.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Company 1 of the login, with its warehouses, accounts, cost objects and
// movement types; line 10 ends orders whole, line 20 in stages, line 30 is not
// the login's and line 40 belongs to company 2, which the login may not see.
// Order 1 of line 10, ended today, has one item and two complete inputs
// (materials 201 and 202), so that its consumption may be finished.
class Consumption : public pcp::test::ScreenFixture {
protected:
    using Search = pcp::consumption::TF_ConsumoInsumosOrdemProducao;
    using Detail = pcp::consumption::TF_ConsumoInsumosOrdemProducaoDetalhe;

    void SetUp() override
    {
        ScreenFixture::SetUp();
        for (const char* sql : {
                 "insert into valto_fis.empresa (codigo_empresa, razao_social) values (2, 'Empresa 2')",
                 "insert into valto_pcp.parametros (codigo_empresa) values (1), (2)",
                 "insert into valto_mat.tipo_movimentacao values (1, 'CONTABILIZA', 1), (2, 'SEM CONTABILIZAR', 0)",
                 "insert into valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo)"
                 " values (11, 1, 'ALMOX 11', 1), (12, 1, 'ALMOX 12', 0), (13, 1, 'ALMOX 13', 1), (21, 2, 'ALMOX 21', 1)",
                 "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,"
                 " controlar_insumo, tipo_movimentacao_requisicao, permite_fechar_op_elaboracao)"
                 " values (10, 1, 'Linha 10', 'I', 1, 1, 0), (20, 1, 'Linha 20', 'I', 1, 1, 1),"
                 " (30, 1, 'Linha 30', 'I', 1, 1, 0), (40, 2, 'Linha 40', 'I', 1, 1, 0)",
                 "insert into valto_pcp.usuario_linha_producao values (10, valto.usuario()), (20, valto.usuario()),"
                 " (40, valto.usuario())",
                 "insert into valto_mat.unidade_medida values ('UN', 'UNIDADE')",
                 "insert into valto_mat.material values (201, 'CAIXA', 'UN'), (202, 'ETIQUETA', 'UN'),"
                 " (203, 'ETIQUETA SUBSTITUTA', 'UN')",
                 "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, movimentacao_producao)"
                 " values (1, 'P1', 'Produto 1', 'M')",
                 // 3 sums 3.1 and the rest; 3.2 asks for a cost object; 3.3 inactive; 3.4 hidden from
                 // finance; 3.5 limited to cost objects 104 and 105, 3.6 to 104 only.
                 "insert into valto_fis.conta_contabil (codigo_empresa, codigo_conta_contabil, descricao,"
                 " possui_centro_custo, ativa, visivel_financeiro, codigo_conta_contabil_pai)"
                 " values (1, '3', 'GRUPO', 0, 1, 1, null), (1, '3.1', 'CONSUMO', 0, 1, 1, '3'),"
                 " (1, '3.2', 'COM CENTRO', 1, 1, 1, '3'), (1, '3.3', 'INATIVA', 0, 0, 1, '3'),"
                 " (1, '3.4', 'OCULTA', 0, 1, 0, '3'), (1, '3.5', 'LIMITADA', 0, 1, 1, '3'),"
                 " (1, '3.6', 'UM OBJETO', 0, 1, 1, '3'), (2, '3.9', 'OUTRA EMPRESA', 0, 1, 1, null)",
                 "insert into valto_rh.funcionario (id_funcionario, nome, username) values (1, 'Custos', valto.usuario())",
                 "insert into valto_ger.objeto_custo values (101, 'OC 101', 1), (102, 'OC 102', 0),"
                 " (103, 'OC 103', 1), (104, 'OC 104', 1), (105, 'OC 105', 1)",
                 "insert into valto_ger.objeto_custo_funcionario values (101, 1), (102, 1), (104, 1), (105, 1)",
                 "insert into valto_fis.conta_contabil_objeto_custo values (1, '3.5', 104), (1, '3.5', 105),"
                 " (1, '3.6', 104)",
             })
            run(sql);
        addOrder(1, 10, "valto.sysdate()::date + time '10:00'");
        addInput(1, 201);
        addInput(1, 202);
    }

    // An order of `line` ended at `ended` (SQL; null: not ended) with an item of product 1.
    void addOrder(int id, int line, const char* ended)
    {
        run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                           " data_programacao, descricao, prioridade, origem, operacao, situacao, liberado,"
                           " data_encerramento)"
                           " select %1, codigo_empresa, %2, valto.sysdate()::date - 1, 'Ordem %1', %1, 'I', 'P', 'A', 1, %3"
                           " from valto_pcp.linha_producao where id_linha_producao = %2")
                .arg(id)
                .arg(line)
                .arg(QLatin1String(ended)));
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto)"
                           " select id_tabela_pcp, codigo_empresa, 1 from valto_pcp.tabela_pcp where id_tabela_pcp = %1")
                .arg(id));
    }

    // An ending record of `order` of `type` ('E' or 'F') at `ended` (SQL).
    void addEnding(int id, int order, const char* type, const char* ended)
    {
        run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
                           " tipo_encerramento, data_encerramento) values (%1, %2, '%3', %4)")
                .arg(id)
                .arg(order)
                .arg(QLatin1String(type), QLatin1String(ended)));
    }

    // A complete requisitioned input of `material` for product 1: 10 planned,
    // 9 consumed, warehouse 11, account 3.1, cost object 101. `ending` binds it
    // to an ending record.
    void addInput(int order, int material, int ending = 0)
    {
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto,"
                           " codigo_material, codigo_unidade_medida, consumo_teorico, consumo_real, requisicao,"
                           " descartar, insumo_rastreado, codigo_almoxarifado, codigo_conta_contabil,"
                           " codigo_objeto_custo, origem, id_tabela_pcp_encerramento)"
                           " values (%1, 1, %2, 'UN', 10, 9, 1, 0, 0, 11, '3.1', 101, 'F', %3)")
                .arg(order)
                .arg(material)
                .arg(ending ? QString::number(ending) : QStringLiteral("null")));
    }

    // Runs `act` on the consumption screen of `order` (its ending record
    // `ending`) opened as the order's screens open it.
    void onConsumption(int order, const std::function<void(Detail&)>& act, int ending = 0)
    {
        bool shown = false;
        messages.queueModal([&](QWidget& window) {
            auto& detail = dynamic_cast<Detail&>(window);
            detail.show();
            shown = true;
            act(detail);
            detail.hide();
            return 0;
        });
        pcp::module::runGuarded([&] { pcp::consumption::ExibeConsumoDaOrdem(order, ending); });
        EXPECT_TRUE(shown) << "the consumption screen was not opened";
    }

    // Types `value` into the cell of `field` on the input of `material`.
    static void typeInto(Detail& detail, int material, const char* field, const QVariant& value)
    {
        pcp::db::Dataset& inputs = *detail.Q_Insumos;
        ASSERT_TRUE(inputs.locate({QStringLiteral("CODIGO_MATERIAL")}, {material}));
        pcp::framework::DatasetGridModel& model = detail.cxGridInsumos->model();
        const QModelIndex cell = model.indexOfRow(inputs.recNo() - 1, model.modelColumnOf(QLatin1String(field)));
        pcp::module::runGuarded([&] { model.setCellValue(cell, value); });
    }

    static bool editable(Detail& detail, int material, const char* field)
    {
        pcp::db::Dataset& inputs = *detail.Q_Insumos;
        EXPECT_TRUE(inputs.locate({QStringLiteral("CODIGO_MATERIAL")}, {material}));
        pcp::framework::DatasetGridModel& model = detail.cxGridInsumos->model();
        return model.isCellEditable(model.indexOfRow(inputs.recNo() - 1, model.modelColumnOf(QLatin1String(field))));
    }

    // What finishing and reopening touch, as another session sees it.
    QString consumptionState() const
    {
        return stored("select concat_ws(' | ',"
                      " (select string_agg(concat_ws(':', id_tabela_pcp, data_finalizacao_consumo,"
                      "  usuario_finalizacao_consumo), ' ' order by id_tabela_pcp) from valto_pcp.tabela_pcp),"
                      " (select string_agg(concat_ws(':', id_tabela_pcp_encerramento, data_finalizacao_consumo,"
                      "  usuario_finalizacao_consumo), ' ' order by id_tabela_pcp_encerramento)"
                      " from valto_pcp.tabela_pcp_encerramento),"
                      " (select string_agg(concat_ws(':', codigo_material, consumo_real, codigo_almoxarifado,"
                      "  codigo_conta_contabil, codigo_objeto_custo, codigo_almoxarifado_anterior,"
                      "  codigo_objeto_custo_anterior), ' ' order by id_item_tabela_pcp_insumo)"
                      "  from valto_pcp.item_tabela_pcp_insumo))");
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

    QString login() const { return stored("select valto.usuario()"); }

    pcp::test::FailureInjection failures{db, dataModule};
};
