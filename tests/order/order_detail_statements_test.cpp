/*
 * Opens the SQL statements behind the order detail screen against a test database and checks the
 * columns and rows they give. A base fixture binds the data module to the database's connection,
 * opens a statement with its parameters as a dataset and reads a column back as text. A derived
 * fixture adds one small order with its children, and its tests insert what more they need before
 * opening a statement. Where a test writes, the change goes through the dataset's update
 * statements and is then read back from the table. The session must be bound before the first
 * statement runs.
 */
#include "order/external_processing_statements.h"
#include "order/order_detail_statements.h"

#include "module/TDataModule_Library.h"

#include "db/dataset.h"
#include "db/session.h"
#include "db/wall_clock.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

using namespace pcp::order;

namespace {

// Inserts nothing itself, so a test written directly on this fixture sees the tables as
// TestDatabase leaves them. Tests that need an order use the derived fixture further down.
class OrderDetailStatements : public ::testing::Test {
protected:
    // Both run() and opened() go through Database1(), so this binding has to come before either. A
    // derived SetUp must therefore call this one first.
    void SetUp() override { dataModule.bindHostSession(db.connection()); }

    void run(const QString& sql) { dataModule.Database1().execute(sql); }

    // Hands the caller an open dataset to own. The SQL is set first, then one value per entry of
    // the map, and only then is it opened, so a parameter the statement needs must already be in
    // the map. An empty map suits statements without parameters.
    std::unique_ptr<pcp::db::Dataset> opened(const QStringList& sql, const QVariantMap& parameters)
    {
        auto rows = std::make_unique<pcp::db::Dataset>(dataModule.Database1());
        rows->setSql(sql);
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            rows->setParam(it.key(), it.value());
        rows->open();
        return rows;
    }

    // Reads one column of the whole result in row order, which lets a test compare content and
    // sorting in a single expectation. Values are compared as text, so a key of 1 is expected as
    // "1".
    static QStringList column(pcp::db::Dataset& rows, const char* field)
    {
        QStringList values;
        const int index = rows.fieldByName(QString::fromLatin1(field)).index();
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.valueAt(row, index).toString();
        return values;
    }

    // Goes through a CheckConnection instead of the data module's session, so a test sees what has
    // reached the table and not what a dataset still holds in memory.
    QString stored(const QString& sql) const { return pcp::test::CheckConnection(db).scalar(sql); }

    // Members are initialised in the order of their declaration, so this lambda runs before the
    // database and the data module are constructed. Moving it below them would build both before
    // the application exists. Destruction runs the other way: the data module goes before the
    // database whose connection it uses.
    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
};

// One row of the table in the first test. The statement is kept as a function and called inside
// the loop, so the SQL is built under the trace that names the case.
struct StatementCase {
    const char* name;
    std::function<QStringList()> statement;
    QVariantMap parameters;
    QStringList columns;
};

// Splits at single spaces, so a list broken over several literals needs a space at the end of each
// piece but the last. Without it two column names would run together, and a doubled space would
// add an empty name that no column can match.
QStringList names(const char* list) { return QString::fromLatin1(list).split(u' '); }

// Runs without any order in place: opening a statement is enough for the database to check its
// syntax, tables and parameters, and the result still describes its columns when it has no rows. A
// column the screen reads but the statement no longer returns fails here by name.
TEST_F(OrderDetailStatements, EveryStatementOpensWithTheColumnsTheScreenReads)
{
    // Parameter sets shared by several cases. The cases that need other names or types, such as a
    // date or a family code, spell out their own map.
    const QVariantMap order{{QStringLiteral("ID_TABELA_PCP"), 1}};
    const QVariantMap orderAndCompany{{QStringLiteral("ID_TABELA_PCP"), 1}, {QStringLiteral("CODIGO_EMPRESA"), 1}};
    const QVariantMap company{{QStringLiteral("CODIGO_EMPRESA"), 1}};
    const std::vector<StatementCase> cases = {
        {"Q_Linha", lineFlagsStatement, {{QStringLiteral("ID_LINHA_PRODUCAO"), 10}},
         names("CODIGO_EMPRESA LOTE_ABATE_ETIQUETA LOTE_ABATE_ETIQUETA_OP LOTE_ABATE_ETIQUETA_OP_DEFAULT "
               "INFORMAR_QTDE_PECAS POSSUI_ETAPAS_PRODUCAO GERA_MATERIA_PRIMA_PRODUTO UTILIZA_UN_MEDIDA_INSUMO_CONS "
               "UTILIZA_TURNO_PRODUCAO UTILIZA_MIX_CORTE EDITAR_MODIFICAR_TARA TIPO_PROCESSO CONTROLAR_INSUMO "
               "PRODUCAO_CONJUNTA")},
        {"Q_Parametros", companyParametersStatement, company,
         names("FINALIZA_ORDEM_AUTOMATICO USA_ORDEM_PRODUCAO_GENERICA FILTRAR_ORDEM_VENDA_LINHA "
               "RELACIONA_RECEPCAO_COM_OP EXIGE_PRODUTO_MATERIA_PRIMA_OP IMPRIME_LOTE_ABATE_TESTEIRA "
               "CONTROLA_PRODUCAO_TERMINAL LOCALIZA_MATERIA_PRIMA_DESOSSA CERTIFICADO_RECEPCAO_ETIQUETA")},
        {"Q_ParametroMateriais", materialParametersStatement, company, names("UTILIZA_NORMATIVA_BRC")},
        {"Q_ItemTabelaPCP", orderItemsStatement,
         {{QStringLiteral("ID_TABELA_PCP"), 1}, {QStringLiteral("ID_LINHA_PRODUCAO"), 10},
          {QStringLiteral("TIPO_ORDEM"), QStringLiteral("P")}, {QStringLiteral("CODIGO_EMPRESA"), 0}},
         names("ID_ITEM_TABELA_PCP ID_TABELA_PCP SEQUENCIAL_PRODUTO ID_ORDEM_VENDA FATOR_RASTREABILIDADE_DESOSSA "
               "PROCESSO SEQUENCIA_PROCESSO DESCRICAO_PROCESSO CODIGO_PRODUTO NOME_PRODUTO QUANTIDADE_PRODUZIDA "
               "TURNO1 TURNO2 TURNO3 TURNO4 UNIDADE_MEDIDA TARA_PRIMARIA")},
        {"Q_MateriaPrima", rawMaterialStatement,
         {{QStringLiteral("ID_TABELA_PCP"), 1}, {QStringLiteral("ID_LINHA_PRODUCAO"), 10}, {QStringLiteral("SOBRA"), 0}},
         names("ID_ORDEM_PRODUCAO SOBRA PROCESSO SEQUENCIA_PROCESSO CODIGO_PRODUTO DESCRICAO_PRODUTO UNIDADE_MEDIDA "
               "QTDE_TOTAL DESCRICAO_PROCEDENCIA TURNO1 TURNO2 TURNO3 TURNO4")},
        {"Q_MateriaPrimaManual", manualRawMaterialStatement, order,
         names("ID_PESAGEM_DESOSSA ID_ORDEM_PRODUCAO PESO NUMERO ID_TABELA_PCP CODIGO_PRODUTO QTDE_TOTAL_PESADAS "
               "PROCESSO")},
        {"Q_Remessa", remittancesStatement, orderAndCompany,
         names("ID_TABELA_PCP_REM_BENEFI SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA DESCRICAO_SITUACAO RAZAO_SOCIAL CODIGO "
               "MODO SEQUENCIAL_CATEGORIA_PEDIDO ID_ENTIDADE_CLIENTE DATA_SAIDA")},
        {"Q_RemessaItens", remittanceItemsStatement, orderAndCompany,
         names("SEQUENCIAL_NOTA_SAIDA ID_ITEM_NOTA CODIGO_MATERIAL NOME QUANTIDADE UNIDADE_MEDIDA CFOP")},
        {"Q_Retorno", returnsStatement, orderAndCompany,
         names("ID_TABELA_PCP_RET_BENEFI SEQUENCIAL_NOTA_ENTRADA TIPO_RETORNO NOTA_ENTRADA DESCRICAO_SITUACAO CODIGO "
               "MODO SEQUENCIAL_CATEGORIA_ENTRADA CODIGO_FORNECEDOR DATA_EMISSAO")},
        {"Q_RetornoItens", returnItemsStatement, orderAndCompany,
         names("SEQUENCIAL_NOTA_ENTRADA ID_ITEM_NOTA NOME QUANTIDADE CFOP TIPO_RETORNO_PRODUCAO_EXTERNA")},
        {"Q_TipoRetorno", returnKindsStatement, {}, names("CODIGO DESCRICAO")},
        {"Q_TipoCusto", costKindsStatement, {}, names("CODIGO DESCRICAO")},
        {"Q_EspecieEmbalagem", packagingKindsStatement, {}, names("CODIGO DESCRICAO")},
        {"Q_TurnoProducao", productionShiftsStatement, {}, names("ID_TURNO_PRODUCAO DESCRICAO DESCRICAO_TURNO")},
        {"Q_TabelaPcpEncerramento", orderClosingsStatement, order, names("ID_TABELA_PCP_ENCERRAMENTO DESCRICAO")},
        {"Q_Insumos", orderInputsStatement,
         {{QStringLiteral("ID_TABELA_PCP"), 1}, {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), 0}},
         names("ID_ITEM_TABELA_PCP_INSUMO DESCRICAO_MATERIAL DESCRICAO_PRODUTO CONSUMO_REAL PROCESSO RASTREADO "
               "INSUMO_RASTREADO ID_TABELA_PCP_ENCERRAMENTO")},
        {"Q_MixCorte", cutMixesStatement, order,
         names("ID_ITEM_TABELA_PCP_MIX ID_MIX_CORTE DESCRICAO_MIX_CORTE QUANTIDADE_PROGRAMADA NUMERO_LOTE")},
        {"Q_EscalaAbate", slaughterScheduleStatement,
         {{QStringLiteral("DATA_ABATE"), QDate(2026, 12, 15)}, {QStringLiteral("CODIGO_EMPRESA"), 1},
          {QStringLiteral("ID_FAMILIA"), 1}},
         names("ID_LOTE_ABATE ID_ORDEM_COMPRA_GADO SEQUENCIA NUMERO_LOTE CURRAL PECUARISTA OBSERVACOES ESPECIE QUANTIDADE "
               "RASTREADO SIGLA PREVISAO_INICIO")},
        {"Q_Status", orderStatusStatement, order, names("USUARIO_FECHAMENTO DATA_FECHAMENTO DATA_ENCERRAMENTO")},
        {"Q_FechamentoAutomatico", automaticClosingStatement, order,
         names("CODIGO_PRODUTO PROGRAMADO QUANTIDADE_PRODUZIDA QUANTIDADE_PRODUZIR PROCESSO")},
        {"Q_FechamentoManual", manualClosingStatement,
         {{QStringLiteral("ID_TABELA_PCP"), 1}, {QStringLiteral("PESO_SAIDA"), 0},
          {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("BOI")}},
         names("CODIGO_PRODUTO QUANTIDADE_PRODUZIDA ID_ITEM_TABELA_PCP PECAS_PRODUZIDAS TIPO "
               "QUANTIDADE_PRODUZIDA_PADRAO ID_TURNO_PRODUCAO PROCESSO")},
    };
    // Adding a statement means adding a case to the table; the loop itself knows nothing about
    // single statements.
    for (const StatementCase& statement : cases) {
        // Puts the case name on a failure below, which would otherwise show just the same line for
        // whichever statement broke.
        SCOPED_TRACE(statement.name);
        auto rows = opened(statement.statement(), statement.parameters);
        // The marker has to stand in the first line of the SQL, since only the first entry of the
        // list is looked at.
        EXPECT_TRUE(rows->sql().first().contains(QStringLiteral("/*PRG#")));
        // Uses findField, whose null result can be tested, so one missing column is reported and
        // the loop goes on to the remaining ones.
        for (const QString& name : statement.columns)
            EXPECT_NE(rows->findField(name), nullptr) << name.toStdString();
    }
}

// Two items on two steps of the line (created in the opposite order), one
// raw-material line and one leftover, one ending.
class OrderWithChildren : public OrderDetailStatements {
protected:
    // Inserts parents before the rows that point to them: company, products and processes, then
    // the line and its steps, then the order, and last its items, production orders and ending.
    void SetUp() override
    {
        OrderDetailStatements::SetUp();
        run(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa')"));
        run(QStringLiteral("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values"
                           " (1, 'P1', 'Picanha'), (2, 'P2', 'Costela'), (3, 'MP', 'Traseiro')"));
        run(QStringLiteral("insert into valto_pcp.processo values (1, 'Corte'), (2, 'Embalagem')"));
        run(QStringLiteral("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
                           " tipo_processo, possui_etapas_producao) values (10, 1, 'Desossa', 'D', 1)"));
        run(QStringLiteral("insert into valto_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia)"
                           " values (10, 1, 1), (10, 2, 2)"));
        run(QStringLiteral("insert into valto_pcp.procedencia (id_procedencia, descricao) values (1, 'Própria')"));
        run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                           " data_programacao) values (1, 1, 10, '2026-12-15')"));
        // Item 1 is product 1 (P1) on process 2, and item 2 is product 2 (P2) on process 1.
        // Sorting by item key would give P1, P2, while sorting by step gives P2, P1, so the two
        // orders can be told apart.
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                           " sequencial_produto, id_processo) values (1, 1, 1, 1, 2), (2, 1, 1, 2, 1)"));
        // Both rows use product 3. The first has a process and a null sobra; the second has sobra
        // 1 and no process, which covers the null case of each column once.
        run(QStringLiteral("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                           " sequencial_produto, id_procedencia, id_processo, quantidade, sobra) values"
                           " (1, 1, 1, 3, 1, 1, 10, null), (2, 1, 1, 3, 1, null, 2, 1)"));
        // Ending 5 is of type F and carries a time of day, which the selector's text is expected
        // to leave out.
        run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
                           " tipo_encerramento, data_encerramento) values (5, 1, 'F', '2026-12-20 10:00')"));
    }

    std::unique_ptr<pcp::db::Dataset> items(int company = 0)
    {
        return opened(orderItemsStatement(), {{QStringLiteral("ID_TABELA_PCP"), 1},
                                              {QStringLiteral("ID_LINHA_PRODUCAO"), 10},
                                              {QStringLiteral("TIPO_ORDEM"), QStringLiteral("P")},
                                              {QStringLiteral("CODIGO_EMPRESA"), company}});
    }

    // Passes 0 for raw material and 1 for leftovers; the same statement serves both lists.
    std::unique_ptr<pcp::db::Dataset> rawMaterial(int sobra)
    {
        return opened(rawMaterialStatement(), {{QStringLiteral("ID_TABELA_PCP"), 1},
                                               {QStringLiteral("ID_LINHA_PRODUCAO"), 10},
                                               {QStringLiteral("SOBRA"), sobra}});
    }

    // Ticks the second shift of the first row and writes it as the screen does.
    static void tickSecondShift(pcp::db::Dataset& rows, const pcp::db::UpdateStatements& writes)
    {
        // The dataset is given the address of the statements, so they have to live as long as it
        // may use them. The callers declare the statements before the rows, which destroys them
        // after the rows.
        rows.setUpdateStatements(&writes);
        rows.first();
        rows.edit();
        rows.fieldByName(QStringLiteral("TURNO2")).setValue(1);
        // Post ends the edit of the row, applyUpdates sends it through the update statements, and
        // commitUpdates closes the round. The steps depend on each other in this order, and a test
        // reads the table only after the last one.
        rows.post();
        rows.applyUpdates();
        rows.commitUpdates();
    }
};

// P2 stands on step 1 and P1 on step 2, so P2 comes first although its item key is higher. The
// text joins the step number and the process name, as in "1 - Corte".
TEST_F(OrderWithChildren, ItemsComeInStepOrderUnderTheirProcessText)
{
    auto rows = items();
    EXPECT_EQ(column(*rows, "PROCESSO"), (QStringList{QStringLiteral("1 - Corte"), QStringLiteral("2 - Embalagem")}));
    EXPECT_EQ(column(*rows, "CODIGO_PRODUTO"), (QStringList{QStringLiteral("P2"), QStringLiteral("P1")}));
}

TEST_F(OrderWithChildren, TheCompanyFilterLooksAtTheItemsOwnSalesOrderOnly)
{
    run(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (2, 'Outra')"));
    run(QStringLiteral("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa) values (7, 1), (8, 2)"));
    // The order now belongs to sales order 8 of company 2, while item 1 (P1) gets sales order 7 of
    // company 1. Item 2 (P2) keeps none.
    run(QStringLiteral("update valto_pcp.tabela_pcp set id_ordem_venda = 8"));
    run(QStringLiteral("update valto_pcp.item_tabela_pcp set id_ordem_venda = 7 where id_item_tabela_pcp = 1"));
    // P2 has no sales order of its own and shows the order's, of company 2.
    const std::vector<std::pair<int, QStringList>> cases{
        {0, {QStringLiteral("P2"), QStringLiteral("P1")}},
        {1, {QStringLiteral("P2"), QStringLiteral("P1")}},
        {2, {QStringLiteral("P2")}}};
    // Company 1 keeps P1 through its own sales order and P2 because it has none. Company 2 drops
    // P1 and keeps P2. If the filter used the sales order shown on the row, P2 would vanish for
    // company 1.
    for (const auto& [company, products] : cases) {
        auto rows = items(company);
        EXPECT_EQ(column(*rows, "CODIGO_PRODUTO"), products) << company;
    }
}

// Production order 1 has a null sobra and must count as 0, so a plain comparison with 0 would lose
// it. Production order 2 has no process, so an inner join to the process would lose that one.
TEST_F(OrderWithChildren, RawMaterialAndLeftoversAreApartAndAStepLessLineStillShows)
{
    auto lines = rawMaterial(0);
    EXPECT_EQ(column(*lines, "ID_ORDEM_PRODUCAO"), QStringList{QStringLiteral("1")}) << "null sobra is raw material";
    EXPECT_EQ(column(*lines, "PROCESSO"), QStringList{QStringLiteral("1 - Corte")});
    auto leftovers = rawMaterial(1);
    EXPECT_EQ(column(*leftovers, "ID_ORDEM_PRODUCAO"), QStringList{QStringLiteral("2")});
    EXPECT_EQ(column(*leftovers, "QTDE_TOTAL"), QStringList{QStringLiteral("2")});
}

// The first entry is not a stored ending: key 0 stands for all endings, and the inputs statement
// takes the same 0 as its parameter. Ending 5 follows, with its date as day/month/year and type F
// written out.
TEST_F(OrderWithChildren, TheClosingSelectorStartsWithAll)
{
    auto rows = opened(orderClosingsStatement(), {{QStringLiteral("ID_TABELA_PCP"), 1}});
    EXPECT_EQ(column(*rows, "ID_TABELA_PCP_ENCERRAMENTO"), (QStringList{QStringLiteral("0"), QStringLiteral("5")}));
    EXPECT_EQ(column(*rows, "DESCRICAO"),
              (QStringList{QStringLiteral("<Todos>"), QStringLiteral("20/12/2026 - Produção Finalizada")}));
}

// Guards against writing back columns that the select merely fills in for display, and against an
// update that touches more than the edited row.
TEST_F(OrderWithChildren, AShiftTickedOnAnItemOrARawMaterialLineIsStored)
{
    run(QStringLiteral("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa) values (7, 1)"));
    run(QStringLiteral("update valto_pcp.tabela_pcp set id_ordem_venda = 7"));
    const auto itemWrites = orderItemsUpdateStatements();
    auto itemRows = items();
    // Neither item has a sales order of its own, so both rows show 7, taken from the order.
    EXPECT_EQ(column(*itemRows, "ID_ORDEM_VENDA"), (QStringList{QStringLiteral("7"), QStringLiteral("7")}));
    tickSecondShift(*itemRows, itemWrites);
    // The first row is P2, item 2, hence the key in the condition. The coalesce is needed because
    // joining text with a null gives null, which would hide the shift as well.
    EXPECT_EQ(stored(QStringLiteral("select turno2 || '/' || coalesce(id_ordem_venda::text, 'própria')"
                                    " from valto_pcp.item_tabela_pcp where id_item_tabela_pcp = 2")),
              QStringLiteral("1/própria"))
        << "the order's sales order shown on the item stays the order's";
    // Item 1 must not be ticked too, so exactly one row may hold the shift.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from valto_pcp.item_tabela_pcp where turno2 = 1")),
              QStringLiteral("1"));

    const auto rawMaterialWrites = rawMaterialUpdateStatements();
    auto lines = rawMaterial(0);
    tickSecondShift(*lines, rawMaterialWrites);
    // The quantity of 10 is read along with the shift to show that the write left it as it was.
    EXPECT_EQ(stored(QStringLiteral("select turno2 || '/' || quantidade from valto_pcp.ordem_producao"
                                    " where id_ordem_producao = 1")),
              QStringLiteral("1/10"));
}

// Rows that belong to an ending are added up per material and carry key 0, because no single
// stored row stands behind the sum. A row without an ending keeps its own key and is listed
// whichever ending is chosen.
TEST_F(OrderWithChildren, InputsOfEndingsAreSummedUnderKeyZeroForTheEndingChosen)
{
    run(QStringLiteral("insert into valto_mat.material (codigo_material, nome) values (1, 'Caixa')"));
    run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
                       " tipo_encerramento, data_encerramento) values (6, 1, 'E', '2026-12-31')"));
    // Same product and material three times, with consumption 1 outside any ending, 2 in ending 5
    // and 3 in ending 6.
    run(QStringLiteral("insert into valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                       " sequencial_produto, codigo_material, origem, consumo_real, id_tabela_pcp_encerramento)"
                       " values (11, 1, 1, 1, 'F', 1, null), (12, 1, 1, 1, 'F', 2, 5), (13, 1, 1, 1, 'F', 3, 6)"));
    const auto inputs = [this](int ending) {
        return opened(orderInputsStatement(), {{QStringLiteral("ID_TABELA_PCP"), 1},
                                               {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), ending}});
    };
    // Ending 0 takes both endings together: 2 + 3 = 5 under key 0, next to row 11 with its 1.
    auto all = inputs(0);
    EXPECT_EQ(column(*all, "ID_ITEM_TABELA_PCP_INSUMO"), (QStringList{QStringLiteral("0"), QStringLiteral("11")}));
    EXPECT_EQ(column(*all, "CONSUMO_REAL"), (QStringList{QStringLiteral("5"), QStringLiteral("1")}));
    // Both rows are for product 1, whose item is on step 2, so the list is the same text twice.
    EXPECT_EQ(column(*all, "PROCESSO"), (QStringList(2, QStringLiteral("2 - Embalagem"))));
    // Ending 5 alone leaves 2 in the sum, and the row without an ending still shows its 1.
    auto first = inputs(5);
    EXPECT_EQ(column(*first, "CONSUMO_REAL"), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

// Rows of type R get their standard yield, and the row of type D gets what remains of the input
// after the output weight and those standard yields.
TEST_F(OrderWithChildren, YieldRowsShareTheInputThatTheOutputAndStandardYieldsLeave)
{
    run(QStringLiteral("update valto_ven.produto set movimentacao_producao = 'M' where sequencial_produto = 1"));
    run(QStringLiteral("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values"
                       " (4, 'CP', 'Capa'), (5, 'OS', 'Osso')"));
    run(QStringLiteral("insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (1, 'BOI', 'Boi')"));
    run(QStringLiteral("insert into valto_pcp.grupo (id_grupo, codigo_grupo, id_familia, sequencial_produto,"
                       " rendimento_padrao, apuracao_rendimento) values"
                       " (1, 'G1', 1, 2, 20, 'R'), (2, 'G2', 1, 4, 30, 'R'), (3, 'G3', 1, 5, null, 'D')"));
    run(QStringLiteral("insert into valto_pcp.grupo_materia_prima values (3, 1), (3, 2)"));
    run(QStringLiteral("insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa)"
                       " values (1, 'L1', 1)"));
    // The lot decides what counts: 60 + 40 = 100 is the input, and the 500 without a lot stays
    // out. Had it counted, the remainder below would be far larger than 40.
    run(QStringLiteral("insert into valto_pec.pesagem_desossa (id_ordem_producao, sequencial_produto,"
                       " id_parametro_lote, peso) values (1, 3, 1, 60), (1, 3, 1, 40), (1, 3, null, 500)"));
    auto rows = opened(manualClosingStatement(), {{QStringLiteral("ID_TABELA_PCP"), 1},
                                                  {QStringLiteral("PESO_SAIDA"), 10},
                                                  {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("BOI")}});
    EXPECT_EQ(column(*rows, "TIPO"), (QStringList{QStringLiteral("M"), QStringLiteral("R"), QStringLiteral("R"),
                                                  QStringLiteral("D")}));
    EXPECT_EQ(column(*rows, "CODIGO_PRODUTO"), (QStringList{QStringLiteral("P1"), QStringLiteral("CP"),
                                                            QStringLiteral("P2"), QStringLiteral("OS")}));
    const int quantity = rows->fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).index();
    const int standard = rows->fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA_PADRAO")).index();
    // For CP, P2 and OS in turn. Of the input of 100, CP takes 30 and P2 takes 20, together 50; OS
    // gets 100 - 10 - 50 = 40. The second number is that total of 50 on the R rows and 0 on the D
    // row.
    const std::vector<std::pair<double, double>> expected{{30, 50}, {20, 50}, {40, 0}};
    // Starts at 1 because row 0 is P1, of type M, which is not part of this calculation; that
    // shifts the index into the expected values by one.
    for (int row = 1; row < 4; ++row) {
        EXPECT_DOUBLE_EQ(rows->valueAt(row, quantity).toDouble(), expected[row - 1].first) << row;
        EXPECT_DOUBLE_EQ(rows->valueAt(row, standard).toDouble(), expected[row - 1].second) << row;
    }
}

// A lot's start is the opening hour plus the head count of the lots before it divided by the
// hourly rate.
TEST_F(OrderWithChildren, EachSlaughterLotStartsWhenTheLotsBeforeItAreDone)
{
    run(QStringLiteral("insert into valto_mat.material (codigo_material, nome) values (1, 'Boi vivo'), (2, 'Suíno vivo')"));
    // Ties products 1 and 2 to the materials of the same number, so that the family can be matched
    // to a species of cattle through its raw material.
    run(QStringLiteral("update valto_ven.produto set codigo_material = sequencial_produto where sequencial_produto in (1, 2)"));
    run(QStringLiteral("insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (1, 'BOI', 'Boi')"));
    run(QStringLiteral("insert into valto_pcp.familia_materia_prima values (1, 1)"));
    run(QStringLiteral("insert into valto_pec.especie_gado values (1, 'Bovino', 1), (2, 'Suíno', 2)"));
    run(QStringLiteral("insert into valto_pec.parametros (codigo_empresa, hora_inicio_abate, quantidade_cabeca_abate_hora)"
                       " values (1, '06:00', 50)"));
    run(QStringLiteral("insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate)"
                       " values (1, 1, '2026-12-15'), (2, 1, '2026-12-15'), (3, 1, '2026-12-15')"));
    run(QStringLiteral("insert into valto_pec.ordem_compra_gado_item values (1, 1, 1, 100), (2, 2, 1, 25), (3, 3, 2, 80)"));
    // Lot 7 has the lower key but sequence 2, so it must come after lot 8. Lot 9 is of the other
    // species and lot 10 is for the next day, and neither may appear.
    run(QStringLiteral("insert into valto_pec.lote_abate (id_lote_abate, data, numero_lote, sequencia,"
                       " id_ordem_compra_gado) values (1, '2026-12-15', 7, 2, 2), (2, '2026-12-15', 8, 1, 1),"
                       " (3, '2026-12-15', 9, 3, 3), (4, '2026-12-16', 10, 1, 1)"));
    // 100 head before lot 7; a rate of 0 or none counts one head an hour.
    const std::vector<std::pair<const char*, QDateTime>> cases{
        {"50", pcp::db::wallClock(QDate(2026, 12, 15), QTime(8, 0))},
        {"0", pcp::db::wallClock(QDate(2026, 12, 19), QTime(10, 0))},
        {"null", pcp::db::wallClock(QDate(2026, 12, 19), QTime(10, 0))}};
    // At 50 head an hour the 100 head of lot 8 take 2 hours, so lot 7 starts at 08:00. At one head
    // an hour they take 100 hours, which is 4 days and 4 hours after 06:00 on the 15th: the 19th
    // at 10:00.
    for (const auto& [rate, secondStart] : cases) {
        SCOPED_TRACE(rate);
        // The rate is put into the SQL as text because one of the cases is the keyword null.
        run(QStringLiteral("update valto_pec.parametros set quantidade_cabeca_abate_hora = %1").arg(QLatin1String(rate)));
        auto rows = opened(slaughterScheduleStatement(), {{QStringLiteral("DATA_ABATE"), QDate(2026, 12, 15)},
                                                          {QStringLiteral("CODIGO_EMPRESA"), 1},
                                                          {QStringLiteral("ID_FAMILIA"), 1}});
        EXPECT_EQ(column(*rows, "NUMERO_LOTE"), (QStringList{QStringLiteral("8"), QStringLiteral("7")}));
        const int start = rows->fieldByName(QStringLiteral("PREVISAO_INICIO")).index();
        // The first lot has nothing before it, so its start is the opening hour at any rate.
        EXPECT_EQ(rows->valueAt(0, start).toDateTime(), pcp::db::wallClock(QDate(2026, 12, 15), QTime(6, 0)));
        EXPECT_EQ(rows->valueAt(1, start).toDateTime(), secondStart);
    }
}

} // namespace
