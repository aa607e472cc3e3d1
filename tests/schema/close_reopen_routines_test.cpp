/*
 * Checks the stored routines that close and reopen a production order by what they leave in stock,
 * in the stock movements and in the list of inputs short of stock. Each test starts from the same
 * seeded order, calls the routines through SQL and compares tables turned into one sorted string.
 * The second argument of the routines selects what is closed: 0 for the whole order, or the id of
 * an ending row.
 */
#include "db/database_error.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

// GoogleTest finds this overload through the namespace of QString, so it has to stay in the global
// one, outside the unnamed namespace. It makes a failed comparison print readable text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Order 1 of an 'I' line (input warehouse 20) consumed 5 boxes (warehouse 20,
// 8 in stock), 3 labels (the line's warehouse, 1 in stock), a discarded tray
// and 2 kg of casing on its ending row 7.
class CloseReopenRoutines : public ::testing::Test {
protected:
    CloseReopenRoutines()
    {
        // Input row 2 names no warehouse and falls back to the line's, 21. Material 603 has no
        // stock row at all, and input row 3 is marked as discarded.
        run("INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico');"
            "INSERT INTO valto_mat.unidade_medida VALUES ('UN', 'Unidade'), ('KG', 'Quilo');"
            "INSERT INTO valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES"
            " (20, 1, 'Insumos'), (21, 1, 'Embalagens');"
            "INSERT INTO valto_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
            " (600, 'Caixa', 'UN'), (601, 'Etiqueta', 'UN'), (602, 'Bandeja', 'UN'), (603, 'Tripa', 'KG');"
            "INSERT INTO valto_mat.estoque_material VALUES (600, 20, 8), (601, 21, 1);"
            "INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,"
            " codigo_almoxarifado_insumo) VALUES (10, 1, 'Linha', 'I', 21);"
            "INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, situacao)"
            " VALUES (1, 1, 10, 'C');"
            "INSERT INTO valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
            " tipo_encerramento, data_encerramento) VALUES (7, 1, 'E', '2026-03-02 10:00:00');"
            "INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material,"
            " especie, consumo_real, descartar, codigo_almoxarifado, id_tabela_pcp_encerramento) VALUES"
            " (1, 1, 600, 'E', 5, 0, 20, null), (2, 1, 601, 'I', 3, null, null, null),"
            " (3, 1, 602, 'E', 4, 1, 20, null), (4, 1, 603, 'I', 2, 0, 20, 7)");
    }

    void run(const char* sql)
    {
        // The text is cut at every semicolon, so a literal inside it must not contain one.
        for (const QString& statement : QString::fromUtf8(sql).split(u';', Qt::SkipEmptyParts))
            session->execute(statement);
    }
    // SQL NULL comes back as an empty string, which is why an aggregate over no rows equals
    // QString().
    QString value(const char* sql) { return session->execute(QString::fromUtf8(sql)).value(0, 0).toString(); }

    QString stock() { return value("SELECT string_agg(concat(codigo_material, '@', codigo_almoxarifado, '=', quantidade),"
                                   " ' ' ORDER BY codigo_material) FROM valto_mat.estoque_material"); }
    // An entry reads material@warehouse:operation, quantity, slash, ending, as in 603@20:S2/7.
    // concat() skips nulls, so nothing follows the slash when the movement has no ending.
    QString movements() { return value("SELECT string_agg(concat(codigo_material, '@', codigo_almoxarifado, ':',"
                                       " operacao, quantidade, '/', id_tabela_pcp_encerramento), ' ' ORDER BY codigo_material)"
                                       " FROM valto_mat.movimentacao_estoque"); }
    QString withoutStock() { return value("SELECT string_agg(concat_ws('|', codigo_material, descricao, qtde,"
                                          " qtde_estoque, codigo_almoxarifado, codigo_unidade_medida), ' ' ORDER BY codigo_material)"
                                          " FROM valto_pcp.temp_item_consumo_sem_estoque"); }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(CloseReopenRoutines, ClosingBooksTheConsumedInputsAndReopeningGivesThemBack)
{
    run("SELECT pkg_tabela_pcp.fechar_ordem_producao(1, 0)");
    EXPECT_EQ(value("SELECT concat(data_fechamento IS NOT NULL, usuario_fechamento = valto.usuario())"
                    " FROM valto_pcp.tabela_pcp"),
              QStringLiteral("tt"));
    // The discarded tray makes no movement. The casing is booked here too, without an ending,
    // although its input row belongs to ending 7.
    EXPECT_EQ(movements(), QStringLiteral("600@20:S5/ 601@21:S3/ 603@20:S2/"));
    // 8 - 5 = 3, 1 - 3 = -2 and 0 - 2 = -2: missing stock does not stop the closing, and a
    // material without a stock row gets one.
    EXPECT_EQ(stock(), QStringLiteral("600@20=3 601@21=-2 603@20=-2"));
    // The stock listed is the one before the closing: 3 labels wanted with 1 there.
    EXPECT_EQ(withoutStock(), QStringLiteral("601|Etiqueta|3|1|21|UN 603|Tripa|2|0|20|KG"));
    EXPECT_THROW(run("SELECT pkg_tabela_pcp.fechar_ordem_producao(1, 0)"), pcp::db::DatabaseError);

    run("SELECT pkg_tabela_pcp.reabrir_ordem_producao(1, 0)");
    EXPECT_EQ(value("SELECT concat(data_fechamento, usuario_fechamento) FROM valto_pcp.tabela_pcp"), QString());
    EXPECT_EQ(movements(), QString());
    // The stock row made for 603 stays behind with 0.
    EXPECT_EQ(stock(), QStringLiteral("600@20=8 601@21=1 603@20=0"));
    EXPECT_EQ(withoutStock(), QString());
    EXPECT_THROW(run("SELECT pkg_tabela_pcp.reabrir_ordem_producao(1, 0)"), pcp::db::DatabaseError);
}

TEST_F(CloseReopenRoutines, AnEndingRowIsClosedWithItsOwnInputs)
{
    run("SELECT pkg_tabela_pcp.fechar_ordem_producao(1, 7)");
    // The left side is empty because the order itself stays open; only its ending row gets a
    // closing date.
    EXPECT_EQ(value("SELECT concat(t.data_fechamento, '|', e.data_fechamento IS NOT NULL)"
                    " FROM valto_pcp.tabela_pcp t JOIN valto_pcp.tabela_pcp_encerramento e USING (id_tabela_pcp)"),
              QStringLiteral("|t"));
    EXPECT_EQ(movements(), QStringLiteral("603@20:S2/7"));
    run("SELECT pkg_tabela_pcp.reabrir_ordem_producao(1, 7)");
    EXPECT_EQ(value("SELECT concat(data_fechamento, usuario_fechamento) FROM valto_pcp.tabela_pcp_encerramento"),
              QString());
    EXPECT_EQ(movements(), QString());
    // Order 2 exists, so the refusal comes from ending 7 belonging to order 1.
    run("INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao) VALUES (2, 1, 10)");
    EXPECT_THROW(run("SELECT pkg_tabela_pcp.fechar_ordem_producao(2, 7)"), pcp::db::DatabaseError)
        << "the ending row of another order";
}

TEST_F(CloseReopenRoutines, InputsWithoutStockArePrivateToTheSession)
{
    run("SELECT pkg_tabela_pcp.fechar_ordem_producao(1, 0)");
    // The first session stays open while the second one counts, so the 0 is not due to its rows
    // having gone with it.
    std::unique_ptr<Session> other = Session::open(database.conninfo());
    EXPECT_EQ(other->execute(QStringLiteral("SELECT count(*) FROM valto_pcp.temp_item_consumo_sem_estoque"))
                  .value(0, 0)
                  .toInt(),
              0);
}

} // namespace
