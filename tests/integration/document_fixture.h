#pragma once

#include "integration_fixture.h"
#include "json_comparison.h"

namespace pcp::test {

// A deboning line (5) with two process steps and a closed deboning order (77):
// a raw-material line weighed three times (one weighing of 0 kg), boxes of two
// products, inputs of both products and a material requisition.
class DocumentFixture : public IntegrationFixture {
protected:
    void SetUp() override
    {
        // Has to come first: it starts the application, binds the module to the database and
        // registers the API and its resources, which a request from a test relies on.
        IntegrationFixture::SetUp();
        // One text holds all the statements, with each row placed after the rows whose ids it
        // names. The amounts give sums that are easy to check: weighings 250.5 + 249.5 + 0 = 500,
        // boxes of product 2 at 20.5 + 19.25 = 39.75, and withdrawals of material 700 at 3 + 1.5 =
        // 4.5. Lot 900 lies in store 12 although its product names store 10, so the two sources
        // can be told apart.
        check.exec(QStringLiteral(
            "insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa 1');"
            "insert into valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values"
            " (10, 1, 'Câmara'), (12, 1, 'Antecâmara'), (20, 1, 'Insumos'), (30, 1, 'Expedição');"
            "insert into valto_mat.material (codigo_material, nome) values (500, 'Dianteiro'), (600, 'Caixa'),"
            " (601, 'Fita'), (700, 'Saco'), (801, 'Músculo');"
            "insert into valto_pcp.processo (id_processo, descricao) values (1, 'Desossa'), (2, 'Embalagem');"
            "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
            " values (5, 1, 'Desossa', 'D');"
            "insert into valto_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia)"
            " values (5, 1, 10), (5, 2, 20);"
            "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
            " codigo_almoxarifado) values (1, '1001', 'Dianteiro bovino', 500, 10), (2, '2001', 'Acém', null, 30),"
            " (3, '2002', 'Paleta', null, 30), (4, '3001', 'Músculo', 801, 30);"
            "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_abertura,"
            " data_programacao, data_encerramento, descricao, prioridade, origem, operacao, situacao)"
            " values (77, 1, 5, '2026-03-01 08:00:00', '2026-03-02', '2026-03-03 17:30:00', 'Desossa', 1, 'P', 'P', 'C');"
            "insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, id_processo) values (1, 77, 1, 1, 1);"
            "insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, id_processo) values (1, 77, 1, 2, 2), (2, 77, 1, 3, 1);"
            "insert into valto_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso,"
            " codigo_almoxarifado) values (900, 77, 1, 0, 12), (901, 77, 2, 20.5, 30), (902, 77, 2, 19.25, 30),"
            " (903, 77, 3, 18, 30);"
            "insert into valto_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, id_lote_entrada)"
            " values (1, 1, 250.5, 900), (2, 1, 249.5, null), (3, 1, 0, null);"
            "insert into valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
            " sequencial_produto, codigo_material, especie, consumo_real, descartar, codigo_almoxarifado) values"
            " (1, 77, 2, 600, 'E', 2, 0, 20), (2, 77, 2, 601, 'I', 0.5, 1, 20), (3, 77, 3, 600, 'E', 0, 0, 20);"
            "insert into valto_mat.requisicao (id_requisicao, codigo_empresa, tipo_requisicao, id_tabela_pcp)"
            " values (1, 1, 'M', 77);"
            "insert into valto_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material,"
            " codigo_almoxarifado, quantidade_retirada) values (1, 1, 700, 20, 3), (2, 1, 700, 20, 1.5)"));
    }

    // The body of the peer's last request as a JSON object.
    QJsonObject lastDocument() const
    {
        // The check for an empty list comes first because back() needs at least one element. A
        // body that is not valid JSON, or whose top level is not an object, also gives an empty
        // object, so an empty result alone doesn't prove that no request arrived.
        return peer.requests().isEmpty() ? QJsonObject()
                                         : QJsonDocument::fromJson(peer.requests().back().body).object();
    }
};

} // namespace pcp::test
