/*
 * Runs pkg_tabela_pcp.copiar_ordem_producao on a PostgreSQL database and checks what a copied
 * order keeps from its origin and what starts anew. SQL statements first build one order that has
 * already been through production, with filled status, date and user columns and child rows, so
 * that a value kept or lost by mistake shows. The tests then call the routine through one helper
 * with fixed dates, look up the new rows by id and compare them with the origin column by column.
 * Further tests cover several orders copied several times and the arguments that are refused. The
 * ids written by the setup statements appear as literals in the tests, so both must change
 * together.
 */
#include "db/database_error.h"
#include "db/result.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

// Order 1 of line 10, ended, closed, released, in mother 7 and with
// production booked: items of products 1 and 2 (product 3 twice), raw material
// with a slaughter lot, a terminal and an allowed destination, an open input
// and an input of an ending, a produced box and an activity period.
const char* const fixture[] = {
    "SELECT setval(s, 100) FROM unnest(ARRAY['valto_pcp.sq_tabela_pcp', 'valto_pcp.sq_item_tabela_pcp',"
    " 'valto_pcp.sq_ordem_producao', 'valto_pcp.sq_item_tabela_pcp_insumo']) s",
    "INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz')",
    "INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
    " VALUES (10, 1, 'DESOSSA', 'D'), (11, 1, 'INATIVA', 'D')",
    "UPDATE valto_pcp.linha_producao SET ativa = 0 WHERE id_linha_producao = 11",
    "INSERT INTO valto_pcp.familia (id_familia, codigo_familia, descricao) VALUES (1, 'F1', 'TRASEIRO')",
    "INSERT INTO valto_mat.material (codigo_material, nome, tipo_material) VALUES (50, 'CAIXA', 'E'), (60, 'CARNE', 'P')",
    "INSERT INTO valto_ven.linha (sequencial_linha, codigo_linha, descricao, origem) VALUES (1, 'C', 'CORTES', 'P')",
    "INSERT INTO valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_material)"
    " VALUES (1, 'P1', 'PICANHA', 1, 60), (2, 'P2', 'ALCATRA', 1, 60), (3, 'P3', 'MAMINHA', 1, 60)",
    "INSERT INTO valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (5, 1, 'INSUMOS')",
    "INSERT INTO valto_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'PROPRIA')",
    "INSERT INTO valto_pec.lote_abate (id_lote_abate, data, numero_lote) VALUES (1, '2030-05-09', 12)",
    "INSERT INTO valto_pec.destino_abate (id_destino_abate, sigla, descricao) VALUES (1, 'UE', 'EUROPA')",
    "INSERT INTO valto_pcp.parametro_balanca (id_parametro_balanca, descricao) VALUES (1, 'BALANCA 1')",
    "INSERT INTO valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao) VALUES (7, 1, 10)",
    "INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_abertura,"
    " data_programacao, descricao, prioridade, origem, operacao, justificativa_reprocesso, situacao,"
    " finaliza_ordem_automatico, id_familia, quantidade, lote_abate_etiqueta, turno1, turno2, ativa_entrada,"
    " ativa_saida, producao_conjunta, liberado, data_liberado, usuario_liberado, data_encerramento,"
    " data_fechamento, usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo,"
    " id_tabela_pcp_mae) VALUES (1, 1, 10, '2030-04-01 08:00', '2030-05-10', 'DESOSSA TRASEIRO', 4, 'P',"
    " 'R', 'RETRABALHO', 'C', 1, 1, 12.345, 1, 1, 0, 1, 1, 1, 1, '2030-05-09 10:00', 'ANA', '2030-05-10 18:00',"
    " '2030-05-11 08:00', 'BIA', '2030-05-11 09:00', 'CAIO', 7)",
    "INSERT INTO valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
    " situacao, tipo_unidade_medida, quantidade_produzir, data_producao, data_etiqueta, data_abate, sif,"
    " observacao, tara_ordem_producao, rastreabilidade, inicio_producao, quantidade_produzida, pecas_produzidas,"
    " turno1) VALUES"
    " (1, 1, 1, 1, 'C', 'U', 100.5, '2030-05-10', '2030-05-10', '2030-05-09', '123', 'EXPORTACAO', 0.25,"
    " 'R-1', '2030-05-10 07:00', 99, 400, 1),"
    " (2, 1, 1, 2, 'P', 'P', 50, '2030-05-10', '2030-05-10', '2030-05-09', '123', NULL, NULL, NULL, NULL, NULL,"
    " NULL, 0),"
    " (3, 1, 1, 3, 'A', 'U', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),"
    " (4, 1, 1, 3, 'A', 'U', 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0)",
    "INSERT INTO valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,"
    " quantidade, id_procedencia, data, data_abate, id_lote_abate, placa, situacao, sobra, observacao, turno2)"
    " VALUES (1, 1, 1, 1, 30, 1, '2030-05-10', '2030-05-09', 1, 'ABC1234', 'F', 0, 'BOIS', 1),"
    " (2, 1, 1, 2, 4, 1, '2030-05-10', '2030-05-09', NULL, NULL, 'F', 1, NULL, 0)",
    "INSERT INTO valto_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES (1, 1)",
    "INSERT INTO valto_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) VALUES (1, 1)",
    "INSERT INTO valto_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES (1, 1)",
    "INSERT INTO valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
    " data_encerramento) VALUES (1, 1, 'F', '2030-05-10 18:00')",
    "INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto,"
    " codigo_material, especie, origem, consumo_previsto, consumo_teorico, consumo_real, requisicao,"
    " codigo_almoxarifado, codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, data_criacao,"
    " id_tabela_pcp_encerramento) VALUES"
    " (1, 1, 1, 50, 'E', 'F', 10, 9.5, 11, 1, 5, 5, 77, '2030-04-01 08:00', NULL),"
    " (2, 1, 1, 50, 'E', 'F', 10, 9.5, 11, 1, 5, NULL, NULL, '2030-04-01 08:00', 1),"
    " (3, 1, 3, 50, 'E', 'M', 1, 1, NULL, 0, NULL, NULL, NULL, '2030-04-01 08:00', NULL)",
    "INSERT INTO valto_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, producao, peso)"
    " VALUES (1, 1, 1, 1, 20)",
    "INSERT INTO valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (1, 'A')",
};

// gtest builds a new fixture object for each test, so the database and session members are created
// anew each time. The setup writes fixed ids and therefore needs tables that do not hold them yet.
class CopiarOrdemProducao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A statement that fails throws out of SetUp; gtest then reports the test as failed and
        // does not run its body.
        for (const char* statement : fixture)
            session->execute(QString::fromUtf8(statement));
    }

    // Returns the first column of the first row as text. NULL arrives as an empty string, so the
    // two look the same to a comparison, and counts are compared as strings such as "1".
    QString scalar(const QString& sql) { return session->execute(sql).value(0, 0).toString(); }

    // Copies made with the production date 20/06, slaughter 19/06, schedule
    // 21/06 and label 22/06.
    QString copy(qint64 origin, int rawMaterial, int copies, qint64 line = 10)
    {
        return scalar(QStringLiteral("SELECT pkg_tabela_pcp.copiar_ordem_producao(%1, '2030-06-20', '2030-06-19',"
                                     " '2030-06-21', %2, '2030-06-22', %3, %4)")
                          .arg(origin)
                          .arg(line)
                          .arg(rawMaterial)
                          .arg(copies));
    }

    // The columns in which row `copy` of `table` differs from row `origin`
    // (both found by `key`), in alphabetical order.
    QString differingColumns(const char* table, const char* key, const QString& origin, const QString& copy)
    {
        // Both rows become JSON objects; jsonb_each lists the origin's columns and the same key is
        // looked up in the copy. A NULL column becomes a JSON null, so NULL on both sides counts
        // as equal. If either row does not exist, the join is empty and the result is an empty
        // string, which cannot match the non-empty lists expected by the callers. The arguments go
        // in through one arg call, so text inside them is not taken for another marker.
        return scalar(QStringLiteral("SELECT string_agg(o.k, ',' ORDER BY o.k)"
                                     "  FROM (SELECT to_jsonb(t) j FROM %1 t WHERE %2 = %3) a,"
                                     "       (SELECT to_jsonb(t) j FROM %1 t WHERE %2 = %4) b,"
                                     "       jsonb_each(a.j) o(k, v)"
                                     " WHERE o.v IS DISTINCT FROM b.j -> o.k")
                          .arg(QLatin1String(table), QLatin1String(key), origin, copy));
    }

    // Must stay declared before the session: members are initialised in this order, so the
    // connection string exists when the session opens, and they are destroyed in reverse, so the
    // session closes first.
    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

// Follows one copy from the order row down to its items, raw material and inputs. The expected
// column lists are complete, so a column added to a table also fails here if the copy does not
// carry its value over; decide then whether it belongs to the plan or to the life of the order.
TEST_F(CopiarOrdemProducao, ACopyKeepsThePlanAndStartsItsLifeAndProductionAfresh)
{
    // The routine returns how many orders it created, not their ids.
    EXPECT_EQ(copy(1, 1, 1), QStringLiteral("1"));
    // The origin has id 1 and new ids come from above 100, so the highest id is the copy.
    const QString order = scalar("SELECT max(id_tabela_pcp) FROM valto_pcp.tabela_pcp");
    // Columns absent from this list must equal the origin's, among them the family, the quantity
    // 12.345, the rework reason and the shifts. The link to mother 7 is in the list, so the copy
    // does not join it.
    EXPECT_EQ(differingColumns("valto_pcp.tabela_pcp", "id_tabela_pcp", QStringLiteral("1"), order),
              QStringLiteral("ativa_entrada,ativa_saida,data_abertura,data_encerramento,data_fechamento,"
                             "data_finalizacao_consumo,data_liberado,data_programacao,id_tabela_pcp,id_tabela_pcp_mae,"
                             "liberado,prioridade,situacao,usuario_fechamento,usuario_finalizacao_consumo,"
                             "usuario_liberado"));
    // concat_ws leaves out NULLs, so a missing value shortens the string and fails the comparison.
    // Priority 5 is one above the origin's 4, the highest so far. The opening date can't be a
    // literal and is compared with the server's current date instead.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', situacao, liberado, prioridade, data_programacao,"
                                    " data_abertura::date = current_date) FROM valto_pcp.tabela_pcp"
                                    " WHERE id_tabela_pcp = %1").arg(order)),
              QStringLiteral("A/0/5/2030-06-21 00:00:00/t"));

    // Items: product 3 repeats in the origin and stays behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(sequencial_produto::text, ',' ORDER BY sequencial_produto)"
                                    "  FROM valto_pcp.item_tabela_pcp WHERE id_tabela_pcp = %1").arg(order)),
              QStringLiteral("1,2"));
    // Product 1 occurs once in the copy, so this finds the counterpart of item 1, the origin item
    // with production booked.
    const QString item = scalar(QStringLiteral("SELECT id_item_tabela_pcp FROM valto_pcp.item_tabela_pcp"
                                               " WHERE id_tabela_pcp = %1 AND sequencial_produto = 1").arg(order));
    // The planned 100.5, the tare 0.25, the note and the shift are not listed and must be carried
    // over, while the 99 and 400 produced, the start time and the tracing code must not.
    EXPECT_EQ(differingColumns("valto_pcp.item_tabela_pcp", "id_item_tabela_pcp", QStringLiteral("1"), item),
              QStringLiteral("data_abate,data_etiqueta,data_producao,id_item_tabela_pcp,id_tabela_pcp,inicio_producao,"
                             "pecas_produzidas,quantidade_produzida,rastreabilidade,situacao"));
    // Each date has to come from its own argument: production 20/06, slaughter 19/06, label 22/06.
    // The origin's situation C goes back to A.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', situacao, data_producao::date, data_abate::date,"
                                    " data_etiqueta::date) FROM valto_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = %1")
                         .arg(item)),
              QStringLiteral("A/2030-06-20/2030-06-19/2030-06-22"));

    // Raw material, with its terminal and allowed destination, not its lots.
    const QString line = scalar(QStringLiteral("SELECT id_ordem_producao FROM valto_pcp.ordem_producao"
                                               " WHERE id_tabela_pcp = %1 AND sobra = 0").arg(order));
    // The origin has two raw material rows and just row 1 has sobra = 0, so the lookup above
    // yields its copy. Quantity 30, the plate, the note and the origin of the meat stay the same;
    // the slaughter lot changes because it belongs to the earlier slaughter date.
    EXPECT_EQ(differingColumns("valto_pcp.ordem_producao", "id_ordem_producao", QStringLiteral("1"), line),
              QStringLiteral("data,data_abate,id_lote_abate,id_ordem_producao,id_tabela_pcp,situacao"));
    // Reads as 2 raw material rows in the new order, then 1 terminal, 1 destination and 0 lots for
    // the row looked up above. The leftover row, with sobra = 1, is therefore copied too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', (SELECT count(*) FROM valto_pcp.ordem_producao"
                                    " WHERE id_tabela_pcp = %1), (SELECT count(*) FROM valto_pcp.ordem_producao_terminal"
                                    " WHERE id_ordem_producao = %2), (SELECT count(*) FROM"
                                    " valto_pcp.ordem_producao_procedencia WHERE id_ordem_producao = %2),"
                                    " (SELECT count(*) FROM valto_pcp.ordem_producao_lote WHERE id_ordem_producao = %2))")
                         .arg(order, line)),
              QStringLiteral("2/1/1/0"));

    // Open inputs of the products copied; consumption starts again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM valto_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = %1")
                         .arg(order)),
              QStringLiteral("1"));
    // One row can match, as counted just before: of the origin's three inputs, the second is tied
    // to an ending and the third belongs to product 3, which is not copied.
    const QString input = scalar(QStringLiteral("SELECT id_item_tabela_pcp_insumo FROM valto_pcp.item_tabela_pcp_insumo"
                                                " WHERE id_tabela_pcp = %1").arg(order));
    // The forecast 10, the theoretical 9.5 and warehouse 5 are kept. The real consumption 11 and
    // the earlier warehouse and cost object, 5 and 77, are not.
    EXPECT_EQ(differingColumns("valto_pcp.item_tabela_pcp_insumo", "id_item_tabela_pcp_insumo", QStringLiteral("1"),
                               input),
              QStringLiteral("codigo_almoxarifado_anterior,codigo_objeto_custo_anterior,consumo_real,data_criacao,"
                             "id_item_tabela_pcp_insumo,id_tabela_pcp"));

    // Labels, activity, endings and mixes are never copied.
    EXPECT_EQ(scalar(QStringLiteral("SELECT (SELECT count(*) FROM valto_pcp.lote_entrada WHERE id_tabela_pcp = %1)"
                                    " + (SELECT count(*) FROM valto_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = %1)"
                                    " + (SELECT count(*) FROM valto_pcp.tabela_pcp_encerramento WHERE id_tabela_pcp = %1)"
                                    " + (SELECT count(*) FROM valto_pcp.item_tabela_pcp_mix WHERE id_tabela_pcp = %1)")
                         .arg(order)),
              QStringLiteral("0"));
}

// With origin 0 the routine takes its orders from valto.clausula_in, and the call returns the
// total over all of them.
TEST_F(CopiarOrdemProducao, CopiesOfTheScratchListOrdersEachTimesTheQuantityWithoutRawMaterialWhenNotAsked)
{
    // Order 2 is to be copied along with order 1. Order 3 exists to show that an order listed
    // under another key is left alone.
    session->execute(QStringLiteral("INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                                    " descricao, origem) VALUES (2, 1, 10, 'SEGUNDA', 'P'), (3, 1, 10, 'FORA', 'P')"));
    // Key 11 lists orders 1 and 2 and key 12 lists order 3. Three copies of the two orders under
    // key 11 make the 6 expected below; a routine that ignored the key would return 9.
    session->execute(QStringLiteral("INSERT INTO valto.clausula_in (chave, numero) VALUES (11, 1), (11, 2), (12, 3)"));
    EXPECT_EQ(copy(0, 0, 3), QStringLiteral("6"));
    // Ids above 3 are the copies, since 1 to 3 were written by hand. Sorted by id they show that
    // all copies of one order are made before the next order starts, and that the priority rises
    // by one with each copy, from 5 to 10, without starting over for the second order.
    EXPECT_EQ(scalar("SELECT string_agg(descricao || ':' || prioridade, ',' ORDER BY id_tabela_pcp)"
                     "  FROM valto_pcp.tabela_pcp WHERE id_tabela_pcp > 3"),
              QStringLiteral("DESOSSA TRASEIRO:5,DESOSSA TRASEIRO:6,DESOSSA TRASEIRO:7,SEGUNDA:8,SEGUNDA:9,SEGUNDA:10"));
    // Order 1 does have raw material, so zero rows here comes from the flag 0 and not from an
    // origin with nothing to copy.
    EXPECT_EQ(scalar("SELECT count(*) FROM valto_pcp.ordem_producao WHERE id_tabela_pcp > 3"), QStringLiteral("0"));
}

// The calls share one session and one database, so each refusal must leave both ready for the next
// case.
TEST_F(CopiarOrdemProducao, BadArgumentsAreRefusedAndWriteNothing)
{
    const struct {
        qint64 origin;
        int copies;
        qint64 line;
        const char* message;
    } cases[] = {{1, 0, 10, "Quantidade de cópias inválida: informe de 1 a 100."},
                 {1, 101, 10, "Quantidade de cópias inválida: informe de 1 a 100."},
                 {1, 1, 11, "Linha de Produção não  existe  ou está  desativada"},
                 {1, 1, 99, "Linha de Produção não  existe  ou está  desativada"},
                 {999, 1, 10, "Ordem produção inválida !"},
                 {0, 1, 10, "Ordem produção inválida !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            copy(c.origin, 1, c.copies, c.line);
            // Reached when the call returns normally. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const pcp::db::DatabaseError& error) {
            // Looks for the sentence inside the error text, since what() may hold more than the
            // message raised.
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.message))) << error.what();
        }
        // Order 1 from the setup is the one row allowed. Checked after each case, so a partial
        // write is pinned to the call that made it.
        EXPECT_EQ(scalar("SELECT count(*) FROM valto_pcp.tabela_pcp"), QStringLiteral("1"));
    }
}

} // namespace
