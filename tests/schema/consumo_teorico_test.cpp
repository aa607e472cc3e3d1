#include "db/result.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

// Company 1 programs orders 1 (per product) and 2 (joint production) on
// 10/05/2030; orders 3 to 6 must stay untouched: another day, another company,
// closed, cancelled.
//
// Sheet 10 (per box): a group with 1 box (201) and 2 labels (204), a component
// of 2 kg of sheet 20 and 1.5 kg of raw material (1005). Sheet 20 (per 10 kg):
// 0.5 kg seasoning (303), 0.2 kg salt (301) and, nested back, sheet 10 itself.
// Sheet 30 (per box, a kilogram is 0.05 box): 1 box (201). Sheet 40 (per 20 kg),
// the sales order's: 1 box (202).
const char* const fixture[] = {
    "INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz'), (2, 'Filial')",
    "INSERT INTO valto_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES"
    " ('UN', 'UNIDADE'), ('KG', 'QUILO'), ('CX', 'CAIXA'), ('RL', 'ROLO')",
    "INSERT INTO valto_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
    " (201, 'CAIXA 20', 'UN'), (202, 'CAIXA 10', 'UN'), (204, 'ETIQUETA', 'UN'), (205, 'FILME', 'RL'),"
    " (301, 'SAL', 'KG'), (303, 'CONDIMENTO', 'KG'), (1005, 'RETALHO', 'KG')",
    "INSERT INTO valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, codigo_unidade_medida, fator) VALUES"
    " (10, 'HAMBÚRGUER', 'P', 'CX', 1), (20, 'MASSA', 'C', 'KG', 10), (30, 'PICANHA', 'P', 'CX', 1),"
    " (40, 'PICANHA EXPORTAÇÃO', 'P', 'KG', 20)",
    "INSERT INTO valto_pcp.ficha_tecnica_unidade (id_ficha_tecnica, codigo_unidade_medida, fator) VALUES (30, 'KG', 0.05)",
    "INSERT INTO valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai,"
    " tipo, descricao, codigo_material, id_ficha_tecnica_componente, especie, quantidade) VALUES"
    " (100, 10, NULL, 'G', 'EMBALAGEM', NULL, NULL, NULL, NULL),"
    " (101, 10, 100, 'M', NULL, 201, NULL, 'E', 1),"
    " (102, 10, 100, 'M', NULL, 204, NULL, 'E', 2),"
    " (103, 10, NULL, 'C', NULL, NULL, 20, NULL, 2),"
    " (104, 10, NULL, 'M', NULL, 1005, NULL, 'M', 1.5),"
    " (200, 20, NULL, 'M', NULL, 303, NULL, 'I', 0.5),"
    " (201, 20, NULL, 'M', NULL, 301, NULL, 'I', 0.2),"
    " (202, 20, NULL, 'C', NULL, NULL, 10, NULL, 1),"
    " (300, 30, NULL, 'M', NULL, 201, NULL, 'E', 1),"
    " (400, 40, NULL, 'M', NULL, 202, NULL, 'E', 1)",
    "INSERT INTO valto_ven.produto (sequencial_produto, codigo_produto, descricao, id_ficha_tecnica) VALUES"
    " (5001, '5001', 'HAMBÚRGUER', 10), (2001, '2001', 'PICANHA', 30)",
    "INSERT INTO valto_ven.ordem_venda (id_ordem_venda, codigo_empresa) VALUES (7, 1)",
    "INSERT INTO valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, id_ficha_tecnica)"
    " VALUES (70, 7, 2001, 40)",
    "INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
    " (1, 1, 'INDUSTRIALIZADOS', 'I'), (2, 2, 'FILIAL', 'I')",
    "INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
    " producao_conjunta, situacao, data_fechamento) VALUES"
    " (1, 1, 1, '2030-05-10 00:00', 0, 'A', NULL), (2, 1, 1, '2030-05-10 23:00', 1, 'A', NULL),"
    " (3, 1, 1, '2030-05-11 00:00', 0, 'A', NULL), (4, 2, 2, '2030-05-10 08:00', 0, 'A', NULL),"
    " (5, 1, 1, '2030-05-10 08:00', 0, 'C', '2030-05-10 18:00'), (6, 1, 1, '2030-05-10 08:00', 0, 'X', NULL)",
    "INSERT INTO valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
    " tipo_unidade_medida, quantidade_produzir, id_ordem_venda) VALUES"
    " (11, 1, 1, 5001, 'U', 30, NULL), (12, 1, 1, 2001, 'P', 400, NULL), (13, 1, 1, 2001, 'P', 100, 7),"
    " (14, 1, 1, 5001, 'U', 999999999, NULL),"
    " (21, 2, 1, 5001, 'U', 10, NULL), (22, 2, 1, 5001, 'U', 5, NULL),"
    " (31, 3, 1, 5001, 'U', 10, NULL), (41, 4, 2, 5001, 'U', 10, NULL), (51, 5, 1, 5001, 'U', 10, NULL),"
    " (61, 6, 1, 5001, 'U', 10, NULL)",
    "INSERT INTO valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
    " data_encerramento) VALUES (9, 1, 'E', '2030-04-30')",
    // Rows already there: generated ones to refresh or zero, one by hand and
    // one of an ending that stay as they are.
    "INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto,"
    " codigo_material, especie, origem, consumo_previsto, consumo_teorico, consumo_real, id_tabela_pcp_encerramento)"
    " VALUES (901, 1, 5001, 201, 'E', 'F', 40, 99, 7, NULL), (902, 1, 5001, 205, 'E', 'F', 3, 3, 0, NULL),"
    " (903, 1, 5001, 301, 'I', 'M', 5, 5, 0, NULL), (904, 1, 5001, 204, 'E', 'F', 11, 11, 11, 9)",
    "INSERT INTO valto_pcp.necessidade_bruta (id_item_tabela_pcp, processado) VALUES (11, 0), (31, 0)",
};

class ConsumoTeoricoTest : public ::testing::Test {
protected:
    ConsumoTeoricoTest()
    {
        for (const char* statement : fixture)
            session->execute(QString::fromUtf8(statement));
    }

    int generate()
    {
        return session
            ->execute(QStringLiteral("SELECT pkg_ficha_tecnica.consumo_teorico($1, $2)"),
                      {1, QStringLiteral("2030-05-10 15:30:00")})
            .value(0, 0)
            .toInt();
    }

    // Every input row as "order product material origin planned/theoretical/real [ending]".
    QStringList inputs()
    {
        const pcp::db::Result rows = session->execute(QStringLiteral(
            "SELECT concat_ws(' ', id_tabela_pcp, coalesce(sequencial_produto::text, '-'), codigo_material, origem,"
            " concat_ws('/', consumo_previsto::float8, consumo_teorico::float8, consumo_real::float8),"
            " id_tabela_pcp_encerramento)"
            " FROM valto_pcp.item_tabela_pcp_insumo"
            " ORDER BY id_tabela_pcp, sequencial_produto NULLS FIRST, codigo_material, origem, id_tabela_pcp_encerramento"));
        QStringList texts;
        for (int row = 0; row < rows.rowCount(); ++row)
            texts << rows.value(row, 0).toString();
        return texts;
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(ConsumoTeoricoTest, InputsOfTheDaysOrdersFollowTheirSheets)
{
    EXPECT_EQ(generate(), 2);

    const QStringList expected = {
        // box sheet with the unit conversion; the sales order's sheet for item 13
        "1 2001 201 F 20/20/0",
        "1 2001 202 F 5/5/0",
        // refreshed with its planned and real consumption kept; 30 boxes, two
        // labels a box, the component's 60 kg of which 0.5 and 0.2 per 10 kg
        "1 5001 201 F 40/30/7",
        "1 5001 204 F 11/11/11 9",
        "1 5001 204 F 60/60/0",
        "1 5001 205 F 3/0/0",
        "1 5001 301 F 1.2/1.2/0",
        "1 5001 301 M 5/5/0",
        "1 5001 303 F 3/3/0",
        // joint production: one row per material for the 15 boxes
        "2 - 201 F 15/15/0",
        "2 - 204 F 30/30/0",
        "2 - 301 F 0.6/0.6/0",
        "2 - 303 F 1.5/1.5/0",
    };
    EXPECT_EQ(inputs(), expected);

    // Running again recomputes the same figures and adds nothing.
    EXPECT_EQ(generate(), 2);
    EXPECT_EQ(inputs(), expected);
}

TEST_F(ConsumoTeoricoTest, CommittedBlockMarksTheDaysOrdersProcessed)
{
    // As the schedule's button runs it: the block, then the client's commit,
    // inside whatever transaction was open.
    session->startTransaction();
    session->runCommittingBlock([this] { generate(); });
    session->rollback();

    const pcp::test::CheckConnection check(database);
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT count(*) FROM valto_pcp.item_tabela_pcp_insumo")), "13");
    // Marks of each item, added or updated; '-' for none.
    EXPECT_EQ(check.scalar(QStringLiteral(
                  "SELECT string_agg(i.id_item_tabela_pcp || '=' || coalesce(n.processado::text, '-'), ' '"
                  "                  ORDER BY i.id_item_tabela_pcp)"
                  "  FROM valto_pcp.item_tabela_pcp i"
                  "  LEFT JOIN valto_pcp.necessidade_bruta n ON n.id_item_tabela_pcp = i.id_item_tabela_pcp")),
              "11=1 12=1 13=1 14=1 21=1 22=1 31=0 41=- 51=- 61=-");
    // What the planner colours by: the highest mark over the order's items, 0 without any.
    EXPECT_EQ(check.scalar(QStringLiteral(
                  "SELECT string_agg(t.id_tabela_pcp || '=' || coalesce((SELECT max(n.processado)"
                  "                    FROM valto_pcp.item_tabela_pcp i"
                  "                    JOIN valto_pcp.necessidade_bruta n ON n.id_item_tabela_pcp = i.id_item_tabela_pcp"
                  "                   WHERE i.id_tabela_pcp = t.id_tabela_pcp), 0), ' ' ORDER BY t.id_tabela_pcp)"
                  "  FROM valto_pcp.tabela_pcp t")),
              "1=1 2=1 3=0 4=0 5=0 6=0");
}

} // namespace
