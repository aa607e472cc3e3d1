#include "db/database_error.h"
#include "db/result.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

// Order 1 (line 1, cost object 7) makes 30 boxes of 5001 and 400 kg of 2001
// and has produced 2 boxes and 55.5 kg; order 2 (line 2, partial endings 91
// and 92, its own consumption account) makes 10 boxes of 5001, 3 made before
// ending 91, 2 between the endings and 1 after the newest.
//
// Sheet 10 (per box): a group with 1 box (201) and 2 labels (204), a component
// of 2 kg of sheet 20. Sheet 20 (per 10 kg): 0.5 kg seasoning (303), 0.1 kg
// pepper (305, blocked; substitute 306 blocked too, 307 free) and, nested
// back, sheet 10 itself. Sheet 30 (per box, a kilogram is 0.05 box): 1 box.
const char* const fixture[] = {
    "INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz')",
    "INSERT INTO valto_fis.conta_contabil (codigo_empresa, codigo_conta_contabil, descricao) VALUES"
    " (1, '3.1.01', 'EMBALAGENS'), (1, '3.1.07', 'EMBALAGENS DA DESOSSA'), (1, '3.1.02', 'ETIQUETAS'),"
    " (1, '3.9.99', 'CONSUMO DA LINHA')",
    "INSERT INTO valto_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES"
    " ('UN', 'UNIDADE'), ('KG', 'QUILO'), ('CX', 'CAIXA')",
    "INSERT INTO valto_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
    " (201, 'CAIXA 20', 'UN'), (204, 'ETIQUETA', 'UN'), (205, 'FILME', 'UN'), (206, 'FITA', 'UN'),"
    " (301, 'SAL', 'KG'), (303, 'CONDIMENTO', 'KG'), (305, 'PIMENTA', 'KG'), (306, 'PIMENTA BRANCA', 'KG'),"
    " (307, 'PIMENTA VERDE', 'KG')",
    "INSERT INTO valto_mat.historico_bloqueio_material (codigo_material, tipo) VALUES"
    " (305, 'B'), (306, 'D'), (306, 'B'), (307, 'B'), (307, 'D')",
    "INSERT INTO valto_mat.material_conta_contabil (codigo_material, codigo_empresa, codigo_objeto_custo,"
    " codigo_conta_contabil) VALUES (201, 1, NULL, '3.1.01'), (201, 1, 7, '3.1.07'), (204, 1, NULL, '3.1.02')",
    "INSERT INTO valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 1, 'INSUMOS')",
    "INSERT INTO valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, codigo_unidade_medida, fator) VALUES"
    " (10, 'HAMBÚRGUER', 'P', 'CX', 1), (20, 'MASSA', 'C', 'KG', 10), (30, 'PICANHA', 'P', 'CX', 1)",
    "INSERT INTO valto_pcp.ficha_tecnica_unidade (id_ficha_tecnica, codigo_unidade_medida, fator) VALUES (30, 'KG', 0.05)",
    "INSERT INTO valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai,"
    " tipo, codigo_material, id_ficha_tecnica_componente, especie, quantidade, permite_alteracao) VALUES"
    " (100, 10, NULL, 'G', NULL, NULL, NULL, NULL, 1),"
    " (101, 10, 100, 'M', 201, NULL, 'E', 1, 0),"
    " (102, 10, 100, 'M', 204, NULL, 'E', 2, 1),"
    " (103, 10, NULL, 'C', NULL, 20, NULL, 2, 1),"
    " (200, 20, NULL, 'M', 303, NULL, 'I', 0.5, 1),"
    " (201, 20, NULL, 'M', 305, NULL, 'I', 0.1, 1),"
    " (202, 20, NULL, 'C', NULL, 10, NULL, 1, 1),"
    " (300, 30, NULL, 'M', 201, NULL, 'E', 1, 1)",
    "INSERT INTO valto_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item_sub, id_ficha_tecnica_item, codigo_material)"
    " VALUES (1, 201, 306), (2, 201, 307)",
    "INSERT INTO valto_ven.produto (sequencial_produto, codigo_produto, descricao, id_ficha_tecnica) VALUES"
    " (5001, '5001', 'HAMBÚRGUER', 10), (2001, '2001', 'PICANHA', 30)",
    "INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,"
    " codigo_almoxarifado_insumo, codigo_objeto_custo, codigo_conta_contabil_consumo, permite_fechar_op_elaboracao)"
    " VALUES (1, 1, 'INDUSTRIALIZADOS', 'I', 1, 7, NULL, 0), (2, 1, 'EMBUTIDOS', 'I', 1, NULL, '3.9.99', 1)",
    "INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
    " producao_conjunta, situacao) VALUES (1, 1, 1, '2030-05-10', 0, 'A'), (2, 1, 2, '2030-05-10', 0, 'A')",
    "INSERT INTO valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
    " tipo_unidade_medida, quantidade_produzir) VALUES"
    " (11, 1, 1, 5001, 'U', 30), (12, 1, 1, 2001, 'P', 400), (21, 2, 1, 5001, 'U', 10)",
    "INSERT INTO valto_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp, producao, peso, data_producao) VALUES"
    " (1, 11, 1, 20, '2030-05-10 09:00'), (1, 11, 1, 20, '2030-05-10 10:00'), (1, 11, 0, 20, '2030-05-10 10:00'),"
    " (1, 12, 1, 55.5, '2030-05-10 10:00'),"
    " (2, 21, 1, 20, '2030-05-10 09:00'), (2, 21, 1, 20, '2030-05-10 10:00'), (2, 21, 1, 20, '2030-05-10 11:00'),"
    " (2, 21, 1, 20, '2030-05-10 13:00'), (2, 21, 1, 20, '2030-05-11 09:00'), (2, 21, 1, 20, '2030-05-11 13:00')",
    "INSERT INTO valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
    " data_encerramento) VALUES (91, 2, 'E', '2030-05-10 12:00'), (92, 2, 'E', '2030-05-11 12:00')",
    // Rows already there: a computed one the user discarded and made an
    // ingredient, a stale one with real consumption, a stale one without,
    // and rows entered by hand.
    "INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto,"
    " codigo_material, especie, origem, consumo_previsto, consumo_teorico, consumo_real, descartar,"
    " id_tabela_pcp_encerramento) VALUES"
    " (901, 1, 5001, 201, 'I', 'F', 1, 1, 7, 1, NULL), (902, 1, 5001, 206, 'E', 'F', 3, 3, 2, 0, NULL),"
    " (903, 1, 5001, 205, 'E', 'F', 3, 3, 0, 0, NULL), (904, 1, 5001, 301, 'I', 'M', 5, 5, 0, 0, NULL),"
    " (905, 2, 5001, 301, 'I', 'M', 1, 1, 0, 0, 92)",
};

class OrderInputsRecomputation : public ::testing::Test {
protected:
    OrderInputsRecomputation()
    {
        for (const char* statement : fixture)
            session->execute(QString::fromUtf8(statement));
    }

    void run(const char* call) { session->execute(QString::fromUtf8(call)); }

    // The order's input rows as "product material species origin
    // planned/theoretical/real discarded [permission] [ending] [account]".
    QStringList inputs(int order)
    {
        return session
            ->execute(QStringLiteral(
                          "SELECT string_agg(concat_ws(' ', sequencial_produto, codigo_material, especie, origem,"
                          " concat_ws('/', consumo_previsto::float8, consumo_teorico::float8, consumo_real::float8),"
                          " descartar, permite_alteracao, id_tabela_pcp_encerramento, codigo_conta_contabil), '|'"
                          " ORDER BY id_tabela_pcp_encerramento NULLS FIRST, sequencial_produto, codigo_material, origem)"
                          " FROM valto_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = $1"),
                      {order})
            .value(0, 0)
            .toString()
            .split(u'|');
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(OrderInputsRecomputation, ComputedRowsFollowTheSheetsAndRowsByHandStay)
{
    struct Case {
        int order;
        const char* call;
        QStringList expected;
    };
    const Case cases[] = {
        // Planned quantities: 400 kg of 2001 are 20 boxes; 30 boxes of 5001
        // take 60 kg of the component, and the blocked pepper gives way to
        // the first free substitute. The user's species and discard stay; the
        // stale row without real consumption goes.
        {1, "SELECT pkg_tabela_pcp.calc_ficha_tecnica_consumido(1, 0)",
         {"2001 201 E F 20/20/0 0 1 3.1.07", "5001 201 I F 30/30/7 1 0", "5001 204 E F 60/60/0 0 1 3.1.02",
          "5001 206 E F 0/0/2 0", "5001 301 I M 5/5/0 0", "5001 303 I F 3/3/0 0 1", "5001 307 I F 0.6/0.6/0 0 1"}},
        // Ending: theoretical consumption of what was produced (the box that
        // is no production does not count), planned one kept.
        {1, "SELECT pkg_tabela_pcp.calc_ficha_tecnica_consumido(1, 1)",
         {"2001 201 E F 20/2.775/0 0 1 3.1.07", "5001 201 I F 30/2/7 1 0", "5001 204 E F 60/4/0 0 1 3.1.02",
          "5001 206 E F 0/0/2 0", "5001 301 I M 5/5/0 0", "5001 303 I F 3/0.2/0 0 1",
          "5001 307 I F 0.6/0.04/0 0 1"}},
        // Partial endings, the newest ending's stage: 3 boxes after ending 91
        // of the 7 still to make then; the line's own account.
        {2, "SELECT pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(2, 1, 92)",
         {"5001 201 E F 7/3/0 0 0 92 3.9.99", "5001 204 E F 14/6/0 0 1 92 3.9.99", "5001 301 I M 1/1/0 0 92",
          "5001 303 I F 0.7/0.3/0 0 1 92 3.9.99", "5001 307 I F 0.14/0.06/0 0 1 92 3.9.99"}},
        // Not ending: the stage's planned quantity on both.
        {2, "SELECT pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(2, 0, 92)",
         {"5001 201 E F 7/7/0 0 0 92 3.9.99", "5001 204 E F 14/14/0 0 1 92 3.9.99", "5001 301 I M 1/1/0 0 92",
          "5001 303 I F 0.7/0.7/0 0 1 92 3.9.99", "5001 307 I F 0.14/0.14/0 0 1 92 3.9.99"}},
        // An older ending: its stage ends at its own date; the newest ending's rows stay.
        {2, "SELECT pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(2, 1, 91)",
         {"5001 201 E F 10/3/0 0 0 91 3.9.99", "5001 204 E F 20/6/0 0 1 91 3.9.99",
          "5001 303 I F 1/0.3/0 0 1 91 3.9.99", "5001 307 I F 0.2/0.06/0 0 1 91 3.9.99",
          "5001 201 E F 7/7/0 0 0 92 3.9.99", "5001 204 E F 14/14/0 0 1 92 3.9.99", "5001 301 I M 1/1/0 0 92",
          "5001 303 I F 0.7/0.7/0 0 1 92 3.9.99", "5001 307 I F 0.14/0.14/0 0 1 92 3.9.99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        run(c.call);
        EXPECT_EQ(inputs(c.order), c.expected);
    }
    const QStringList before = inputs(1);
    EXPECT_THROW(run("SELECT pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(1, 0, 92)"), pcp::db::DatabaseError)
        << "another order's ending";
    EXPECT_EQ(inputs(1), before);
}

TEST_F(OrderInputsRecomputation, InputAccountPrefersTheCostObjectsOwn)
{
    struct Case {
        const char* call;
        const char* account;
    };
    const Case cases[] = {
        {"SELECT pkg_tabela_pcp.conta_contabil_insumo(201, 7, 1)", "3.1.07"},
        {"SELECT pkg_tabela_pcp.conta_contabil_insumo(201, 8, 1)", "3.1.01"},
        {"SELECT pkg_tabela_pcp.conta_contabil_insumo(201, NULL, 1)", "3.1.01"},
        {"SELECT pkg_tabela_pcp.conta_contabil_insumo(204, 7, 1)", "3.1.02"},
        {"SELECT pkg_tabela_pcp.conta_contabil_insumo(303, 7, 1)", ""},
        {"SELECT pkg_tabela_pcp.conta_contabil_insumo(201, 7, 2)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(session->execute(QString::fromUtf8(c.call)).value(0, 0).toString(), QString::fromUtf8(c.account))
            << c.call;
}

} // namespace
