/*
 * Exercises the raw-material lines of a production order through the order's detail screen and
 * checks both what the user is told and what ends up in the tables. A test shapes the seeded plant
 * with SQL, opens the order with onOrder, edits Q_MateriaPrima or clicks buttons inside the
 * callback, and reads the result back with stored. Windows and questions are scripted, so an
 * answer or a window handler has to be queued in messages before the click that brings it up. The
 * tests cover new lines, the rules of a post, the spread of a slaughter date to the items,
 * deletion, regeneration from the technical sheets, the traced balance and the editor's links.
 */
#include "lookup_opening.h"
#include "order_screen_fixture.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "db/eabort.h"

#include <QPair>
#include <QRegularExpression>
#include <QToolButton>

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using Editor = pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria;
using BoxKind = ScriptedMessageService::BoxKind;
using Answer = pcp::module::MessageService::Answer;

namespace {

// Deboning line 1 of company 1 and its order 1 for today, a slaughter line 20,
// origins valued by invoice (1), by the day's slaughter (2) and by hand (3),
// products P1 and P2 and production lots; raw-material line 100 of order 1
// (P1, hand-valued, slaughtered yesterday) passes every rule, and each case
// spoils what it checks.
class RawMaterial : public OrderScreen {
protected:
    // The base fixture has to run first, because several statements below are updates without a
    // where clause and need the company, parameter, production-line and order rows to exist
    // already.
    void SetUp() override
    {
        OrderScreen::SetUp();
        for (const char* sql : {
                 "update valto_fis.empresa set sif = '1234'",
                 "insert into valto_fis.empresa (codigo_empresa, razao_social) values (2, 'Outra')",
                 "insert into valto.config_valto (versao_controle_estoque, utiliza_rendimento) values (1, 0)",
                 "update valto_pcp.parametros set localiza_materia_prima_desossa = 1, controla_producao_terminal = 1",
                 "insert into valto_mat.unidade_medida values ('KG', 'Quilograma')",
                 "insert into valto_mat.material (codigo_material, nome, tipo_material) values (1, 'Dianteiro', 'M'),"
                 " (2, 'Traseiro', 'M')",
                 "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
                 " codigo_unidade_medida) values (1, 'P1', 'Dianteiro', 1, 'KG'), (2, 'P2', 'Traseiro', 2, 'KG')",
                 "insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao)"
                 " values (1, '01', 'Produção', 1, 'PR'), (2, '02', 'Reprocesso', 1, 'RP'), (3, '03', 'Outra', 2, 'PR')",
                 "insert into valto_pcp.procedencia values (1, 'Compra', 'NF'), (2, 'Abate', 'AB'), (3, 'Manual', 'MAN')",
                 "update valto_pcp.linha_producao set utiliza_un_medida_insumo_cons = 1, dias_limite_data_abate = 2",
                 "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
                 " values (20, 1, 'Abate', 'M')",
                 "insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                 " sequencial_produto, codigo_unidade_medida, quantidade, id_procedencia, id_parametro_lote, data,"
                 " data_abate, sif, situacao, sobra, ignora_pesagem_conferencia, ignora_leitura_etiqueta)"
                 " values (100, 1, 1, 1, 'KG', 5, 3, 1, valto.sysdate()::date, valto.sysdate()::date - 1, '77', 'P', 0, 0, 0)",
             })
            run(sql);
    }

    // Adds an item of product P2 to order 1 with 100 to produce. The columns argument is pasted
    // into an update as SQL, so text values need their own quotes. For example,
    // "sequencial_produto = 3, quantidade_produzir = 40" turns the row just inserted into 40 of
    // product 3.
    void addItem(int id, const QString& columns = {})
    {
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                           " sequencial_produto, situacao, quantidade_produzir) values (%1, 1, 1, 2, 'A', 100)")
                .arg(id));
        // An empty set clause would be a syntax error, so the update is skipped when no columns
        // are given. The text goes in before the id, so it must not contain a percent marker of
        // its own, which the second arg call could fill.
        if (!columns.isEmpty())
            run(QStringLiteral("update valto_pcp.item_tabela_pcp set %1 where id_item_tabela_pcp = %2").arg(columns).arg(id));
    }

    // Changes the current row of the dataset in memory, so a test has to locate its line first.
    // The table sees the value when the row is posted, and a cancel drops it.
    static void setField(pcp::db::Dataset& rows, const char* field, const QVariant& value)
    {
        rows.fieldByName(QString::fromLatin1(field)).setValue(value);
    }

    // Returns the variant itself so that a test can tell null from a value with isNull. Once
    // converted, the difference is gone: a null reads as 0 through toInt and as an empty text
    // through toString.
    static QVariant field(pcp::db::Dataset& rows, const char* name)
    {
        return rows.fieldByName(QString::fromLatin1(name)).value();
    }

    // The data module's connection after a killed one; the test's database drops it with itself.
    PGconn* reconnection = nullptr;
};

// Opens the editor from each of the two add buttons and checks the defaults while the new row is
// still being inserted. The two cases differ in the leftover flag, the weighing exception and the
// SIF.
TEST_F(RawMaterial, ANewLineStartsFromTheOrderAndALeftoverTakesTheRawMaterialsSif)
{
    run("update valto_fis.empresa set sif = null");
    // Marks the second shift on the order, so that TURNO2 = 1 with TURNO1 = 0 on the new line
    // shows the shift being taken over from the order.
    run("update valto_pcp.tabela_pcp set turno2 = 1, id_recepcao_produto = null");
    struct Case {
        const char* what;
        bool leftover;
        int sobra;
        int ignoreWeighing;
        QString sif;
    };
    const Case cases[] = {{"raw material", false, 0, 0, QString()}, {"leftover", true, 1, 1, QStringLiteral("77")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onOrder([&](Detail& detail) {
            if (c.leftover)
                detail.PageControl1->setCurrentWidget(detail.TabSobra);
            // The expectations below live in the window handler and would be skipped without a
            // failure if no editor opened. This flag proves that the handler ran.
            bool opened = false;
            messages.queueModal([&](QWidget& window) {
                auto& editor = dynamic_cast<Editor&>(window);
                // A child of a hidden window reports itself as not visible, so the check on
                // pnlProcesso further down means something only once the editor is shown.
                editor.show();
                opened = true;
                pcp::db::Dataset& line = *detail.Q_MateriaPrima;
                EXPECT_EQ(line.state(), pcp::db::DatasetState::Insert);
                // The id is already there before any post, while the row is still in Insert, so it
                // cannot have been assigned by the write itself.
                EXPECT_GT(field(line, "ID_ORDEM_PRODUCAO").toLongLong(), 0) << "from the sequence";
                EXPECT_EQ(field(line, "CODIGO_EMPRESA").toInt(), 1);
                EXPECT_EQ(field(line, "SITUACAO").toString(), QStringLiteral("P"));
                // The line takes the programmed date of the order.
                EXPECT_EQ(field(line, "DATA").toDate(), detail.MainTable->fieldByName(QStringLiteral("DATA_PROGRAMACAO")).value().toDate());
                EXPECT_EQ(field(line, "SOBRA").toInt(), c.sobra);
                EXPECT_EQ(field(line, "IGNORA_PESAGEM_CONFERENCIA").toInt(), c.ignoreWeighing);
                EXPECT_EQ(field(line, "IGNORA_LEITURA_ETIQUETA").toInt(), 0);
                EXPECT_EQ(field(line, "TURNO2").toInt(), 1);
                EXPECT_EQ(field(line, "TURNO1").toInt(), 0);
                EXPECT_EQ(field(line, "SIF").toString(), c.sif);
                EXPECT_EQ(editor.vSobra, c.leftover);
                EXPECT_EQ(editor.pnlProcesso->isVisible(), false);
                // The new row is unsaved, so leaving asks a question. The answer has to wait in
                // the queue before B_Sair is clicked.
                messages.queueAnswer(Answer::No); // "save the changes?"
                editor.B_Sair->click();
                return 0;
            });
            (c.leftover ? detail.btnAdicionaSobra : detail.b_addMateria)->click();
            EXPECT_TRUE(opened);
        });
    }
    EXPECT_EQ(stored("select count(*) from valto_pcp.ordem_producao"), QStringLiteral("1")) << "leaving saves nothing";
}

TEST_F(RawMaterial, AReclassificationOrderTakesOneOriginLine)
{
    // The order is switched to the reclassification operation and its production line is allowed
    // that operation, so that the click meets the single-origin rule.
    run("update valto_pcp.linha_producao set operacao_reclassificacao = 1");
    run("update valto_pcp.tabela_pcp set operacao = 'C'");
    onOrder([&](Detail& detail) {
        detail.b_addMateria->click();
        // Calling last on an empty list is undefined, so the test stops here if nothing was shown.
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada"
                                 " Ordem de Produção!"));
        // Browse shows that the refusal left no half-started insert behind in the dataset.
        EXPECT_EQ(detail.Q_MateriaPrima->state(), pcp::db::DatasetState::Browse);
    });
}

// ---- the rules of a post, one fresh plant per case

struct PostCase {
    // Names the case both in failure output and in the generated test name. The texts must
    // therefore stay distinct after punctuation and spaces have become underscores.
    const char* what;
    QStringList setup;
    // Changes made to line 100 before the post (field, value).
    QList<QPair<const char*, QVariant>> edits;
    // The kind of box is checked along with the text. The rules use Warning, Error and
    // Information, and changing one for another fails the case.
    BoxKind kind;
    QString message;
};

// GoogleTest finds this overload by argument-dependent lookup. Without it, a failing case would be
// printed as the raw bytes of the struct instead of its name.
void PrintTo(const PostCase& c, std::ostream* out)
{
    *out << c.what;
}

class RawMaterialPost : public RawMaterial, public ::testing::WithParamInterface<PostCase> {};

TEST_P(RawMaterialPost, IsRefusedWithItsMessageAndTheRowStaysInEdit)
{
    const PostCase& c = GetParam();
    for (const QString& sql : c.setup)
        run(sql);
    // Casting the whole row to text covers every column of the line, so a write to a column that
    // no case mentions would show up as well.
    const QString before = stored("select row(op.*)::text from valto_pcp.ordem_producao op where id_ordem_producao = 100");
    // Takes the slaughter date, SIF and traceability, which a successful post copies to the items.
    // An order without items yields '-', so the comparison also works for the cases that add none.
    const QString items = stored("select coalesce(string_agg(row(i.data_abate, i.sif, i.rastreabilidade)::text, ' '), '-')"
                                 " from valto_pcp.item_tabela_pcp i");
    onOrder([&](Detail& detail) {
        pcp::db::Dataset& line = *detail.Q_MateriaPrima;
        ASSERT_TRUE(line.locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        line.edit();
        // Several cases have no edits of their own because the fault lies in the order or its
        // items. This harmless change gives the post something to write in those cases too.
        setField(line, "OBSERVACAO", QStringLiteral("alterada"));
        for (const auto& [name, value] : c.edits)
            setField(line, name, value);
        // The count is taken just before the post. Expecting one more message afterwards shows
        // that the first broken rule ends the post and no second complaint follows.
        const qsizetype shown = messages.shown().size();
        EXPECT_THROW(line.post(), pcp::EAbort);
        ASSERT_EQ(messages.shown().size(), shown + 1);
        EXPECT_EQ(messages.shown().last().kind, c.kind);
        EXPECT_EQ(messages.shown().last().text, c.message);
        EXPECT_EQ(line.state(), pcp::db::DatasetState::Edit) << "the row stays for correction";
        // Closes the edit that the refusal left open, so that the screen is left without an
        // unsaved row.
        line.cancel();
    });
    // Read after the screen has closed, so a write made while closing would be noticed too.
    EXPECT_EQ(stored("select row(op.*)::text from valto_pcp.ordem_producao op where id_ordem_producao = 100"), before);
    EXPECT_EQ(stored("select coalesce(string_agg(row(i.data_abate, i.sif, i.rastreabilidade)::text, ' '), '-')"
                     " from valto_pcp.item_tabela_pcp i"),
              items)
        << "a refused post changes no item";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RawMaterialPost,
    ::testing::Values(
        PostCase{"a negative quantity", {}, {{"QUANTIDADE", -1}}, BoxKind::Warning,
                 QStringLiteral("Atenção! O campo \"Quantidade\" aceita somente valores de 0 a 999.999.999.")},
        PostCase{"a new slaughter date after deboning weighings",
                 {QStringLiteral("insert into valto_pec.pesagem_desossa (id_ordem_producao, numero, peso, forma_entrada)"
                                 " values (100, 1, 80.5, 'M')")},
                 {{"DATA_ABATE", QDateTime(QDate(2020, 1, 2), QTime())}}, BoxKind::Warning,
                 QStringLiteral("Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem"
                                " da Desossa!")},
        PostCase{"a new slaughter date with linked slaughter lots",
                 {QStringLiteral("insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,"
                                 " id_linha_producao) values (1, 1, 20)"),
                  QStringLiteral("insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote,"
                                 " id_ordem_compra_gado) values (1, 1, valto.sysdate()::date - 1, 7, 1)"),
                  QStringLiteral("insert into valto_pcp.ordem_producao_lote (id_ordem_producao, id_linha_producao_abate,"
                                 " id_lote_abate) values (100, 20, 1)")},
                 {{"DATA_ABATE", QDateTime(QDate(2020, 1, 2), QTime())}}, BoxKind::Warning,
                 QStringLiteral("Não é permitido alterar a Data de Abate, existem lotes de abate informados!")},
        PostCase{"produced items of two slaughter dates",
                 {QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                                 " sequencial_produto, situacao, quantidade_produzir, quantidade_produzida, data_abate)"
                                 " values (1, 1, 1, 2, 'A', 100, 5, '2026-01-01'), (2, 1, 1, 2, 'A', 100, 0, '2026-01-02')")},
                 {}, BoxKind::Warning,
                 QStringLiteral("Existem itens à produzir com \"data de abate\" diferentes.\rAcerte os itens para deixar"
                                " com uma data de abate única!")},
        PostCase{"produced items of another slaughter date",
                 {QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                                 " sequencial_produto, situacao, quantidade_produzir, quantidade_produzida, data_abate)"
                                 " values (1, 1, 1, 2, 'A', 100, 0, '2026-01-01')"),
                  // Production of another item than the grid's current one counts too.
                  QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                                 " sequencial_produto, situacao, quantidade_produzir, quantidade_produzida)"
                                 " values (2, 1, 1, 1, 'A', 100, 3)")},
                 {}, BoxKind::Error,
                 QStringLiteral("A \"data de abate\" informada é diferente da cadastrada nos itens à serem produzidos.\r"
                                "Todos os itens possuem data de abate \"01/01/2026\"!")},
        PostCase{"no slaughter date for items bound to a dated destination",
                 {QStringLiteral("insert into valto_pec.destino_abate (id_destino_abate, sigla, descricao, data_abate)"
                                 " values (1, 'UE', 'União Europeia', 1)"),
                  QStringLiteral("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate)"
                                 " values (1, 1, 1)"),
                  QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                                 " sequencial_produto, situacao, quantidade_produzir, id_ordem_venda)"
                                 " values (1, 1, 1, 2, 'A', 100, 1)")},
                 {{"DATA_ABATE", QVariant()}}, BoxKind::Information,
                 QStringLiteral("Operação não realizada! Data Abate não foi informada. Por favor Verifique!")},
        PostCase{"no origin", {}, {{"ID_PROCEDENCIA", QVariant()}}, BoxKind::Information,
                 QStringLiteral("Operação não realizada! Procedência não foi informada.")},
        PostCase{"an invoice-valued origin without a receiving order", {}, {{"ID_PROCEDENCIA", 1}}, BoxKind::Information,
                 QStringLiteral("Operação não realizada! Ordem de Recebimento deve ser informada.")},
        PostCase{"a slaughter-valued origin without a date", {}, {{"ID_PROCEDENCIA", 2}, {"DATA_ABATE", QVariant()}},
                 BoxKind::Information, QStringLiteral("Operação não realizada! Data do Abate deve ser informada.")},
        PostCase{"a slaughter lot number without a date", {}, {{"NUMERO_LOTE", 7}, {"DATA_ABATE", QVariant()}},
                 BoxKind::Warning, QStringLiteral("Atenção, informe a data do Abate!")},
        PostCase{"no product where the company demands one",
                 {QStringLiteral("update valto_pcp.parametros set exige_produto_materia_prima_op = 1")},
                 {{"CODIGO_PRODUTO", QVariant()}}, BoxKind::Warning, QStringLiteral("É Necessário Informar o Produto!")},
        PostCase{"the product of another line of the order",
                 {QStringLiteral("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                                 " sequencial_produto, quantidade, id_procedencia, sobra)"
                                 " values (101, 1, 1, 2, 1, 3, 1)")},
                 {{"CODIGO_PRODUTO", QStringLiteral("P2")}}, BoxKind::Warning,
                 QStringLiteral("Produto Informado já Cadastrado para Esta O.P.")},
        PostCase{"the product and slaughter lot of another line, lots printed on the labels",
                 {QStringLiteral("update valto_pcp.parametros set imprime_lote_abate_testeira = 1"),
                  QStringLiteral("insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,"
                                 " id_linha_producao) values (1, 1, 20)"),
                  QStringLiteral("insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote,"
                                 " id_ordem_compra_gado) values (1, 1, valto.sysdate()::date - 1, 7, 1)"),
                  QStringLiteral("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                                 " sequencial_produto, quantidade, id_procedencia, sobra, id_linha_producao_abate,"
                                 " id_lote_abate) values (101, 1, 1, 2, 1, 3, 0, 20, 1)")},
                 {{"CODIGO_PRODUTO", QStringLiteral("P2")}, {"ID_LINHA_PRODUCAO_ABATE", 20}, {"NUMERO_LOTE", 7}},
                 BoxKind::Warning, QStringLiteral("Produto Informado já Cadastrado para Esta O.P.")},
        PostCase{"a lot outside the order's yield family",
                 {QStringLiteral("update valto.config_valto set utiliza_rendimento = 1"),
                  QStringLiteral("insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (1, 'BOV', 'Bovinos')"),
                  QStringLiteral("update valto_pcp.tabela_pcp set id_familia = 1")},
                 {}, BoxKind::Error, QStringLiteral("Este Lote não pertence à Família Bovinos!")},
        PostCase{"a reprocess lot on a production order", {}, {{"NUMERO_LOTE_PRODUCAO", QStringLiteral("02")}},
                 BoxKind::Error, QStringLiteral("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\".")},
        PostCase{"a lot of another company",
                 {QStringLiteral("update valto.config_valto set versao_controle_estoque = 2")},
                 {{"NUMERO_LOTE_PRODUCAO", QStringLiteral("03")}}, BoxKind::Warning,
                 QStringLiteral("É Necessário Informar o Lote!")},
        PostCase{"both exceptions ticked", {}, {{"IGNORA_PESAGEM_CONFERENCIA", 1}, {"IGNORA_LEITURA_ETIQUETA", 1}},
                 BoxKind::Warning,
                 QStringLiteral("Operação não Permitida! É Necessário informar somente um dos campos \"Ignorar Pesagem"
                                " Conferência\" ou \"Ignorar Leitura Etiqueta\"!")},
        PostCase{"a new product while the order runs",
                 {QStringLiteral("insert into valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) values (1, 'A')")},
                 {{"CODIGO_PRODUTO", QStringLiteral("P2")}}, BoxKind::Error,
                 QStringLiteral("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.")},
        PostCase{"no step on a line with steps",
                 {QStringLiteral("update valto_pcp.linha_producao set possui_etapas_producao = 1")}, {}, BoxKind::Error,
                 QStringLiteral("Operação não permitida! É obrigatório informar o Processo. Por favor verifique.")},
        PostCase{"a tendal order's slaughter date beyond the line's limit",
                 {QStringLiteral("update valto_pcp.tabela_pcp set origem = 'T'")},
                 {{"DATA_ABATE", QDateTime(QDate(2020, 1, 2), QTime())}}, BoxKind::Error,
                 QStringLiteral("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a %1")
                     .arg(QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy")))},
        PostCase{"no receiving order where the line demands one",
                 {QStringLiteral("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1")}, {},
                 BoxKind::Error, QStringLiteral("Necessário informar o campo Ordem Recebimento!")},
        PostCase{"a traced receiving order without its traced item",
                 {QStringLiteral("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1"),
                  QStringLiteral("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa,"
                                 " tipo_rastreabilidade, utiliza_rastreabilidade_abate) values (5, 1, 'P', 1)")},
                 {{"ID_RECEPCAO_PRODUTO", 5}}, BoxKind::Error,
                 QStringLiteral("Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com"
                                " Rastreabilidade Produto Acabado! Verifique.")},
        PostCase{"another receiving order behind a line without one",
                 {QStringLiteral("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1"),
                  QStringLiteral("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa)"
                                 " values (5, 1), (6, 1)"),
                  QStringLiteral("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                                 " sequencial_produto, quantidade, id_procedencia, sobra, id_recepcao_produto)"
                                 " values (101, 1, 1, 2, 1, 3, 0, null), (102, 1, 1, 2, 1, 3, 1, 5)")},
                 {{"ID_RECEPCAO_PRODUTO", 6}}, BoxKind::Error,
                 QStringLiteral("Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento"
                                " ( 5 ), divergente da que esta inserindo!")},
        PostCase{"a traced item with nothing left to produce",
                 {QStringLiteral("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1"),
                  QStringLiteral("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa,"
                                 " tipo_rastreabilidade, utiliza_rastreabilidade_abate) values (5, 1, 'P', 1)"),
                  QStringLiteral("insert into valto_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado,"
                                 " id_recepcao_produto, sequencial_produto) values (9, 5, 1)"),
                  QStringLiteral("insert into valto_pcp.lote_entrada (id_rastreio_origem, id_item_recepcao_produto, peso)"
                                 " values (9, 1, 50)"),
                  QStringLiteral("insert into valto_pcp.lote_entrada (id_rastreio_origem, id_tabela_pcp, peso)"
                                 " values (9, 1, 50)")},
                 {{"ID_RECEPCAO_PRODUTO", 5}, {"ID_RECEPCAO_ITEM_RASTREADO", 9}}, BoxKind::Error,
                 QStringLiteral("Atenção! O ID Rastreamento não possui saldo a produzir")}),
    [](const ::testing::TestParamInfo<PostCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name and requires
        // each name to be unique within the suite, so the readable description has to be
        // converted.
        QString name = QString::fromLatin1(info.param.what);
        // A whole run of other characters becomes a single underscore. "the line's limit" turns
        // into "the_line_s_limit", and a comma followed by a space leaves one underscore, not two.
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        return name.toStdString();
    });

// Two lines of the order share receiving order 5, and one of them is moved to 6. Besides the
// refusal, this checks what becomes of the rejected value: it disappears from the open row while
// the stored one survives.
TEST_F(RawMaterial, ADivergentReceivingOrderIsRefusedAndNotKept)
{
    run("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1");
    run("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa) values (5, 1), (6, 1)");
    run("update valto_pcp.ordem_producao set id_recepcao_produto = 5");
    run("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,"
        " quantidade, id_procedencia, id_parametro_lote, id_recepcao_produto, sobra)"
        " values (101, 1, 1, 2, 1, 3, 1, 5, 0)");
    onOrder([&](Detail& detail) {
        pcp::db::Dataset& line = *detail.Q_MateriaPrima;
        ASSERT_TRUE(line.locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {101}));
        line.edit();
        setField(line, "ID_RECEPCAO_PRODUTO", 6);
        EXPECT_THROW(line.post(), pcp::EAbort);
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento"
                                 " ( 5 ), divergente da que esta inserindo!"));
        // The cleared field holds neither the new 6 nor the old 5 until the edit is cancelled, so
        // a receiving order has to be chosen again.
        EXPECT_TRUE(field(line, "ID_RECEPCAO_PRODUTO").isNull()) << "the refused receiving order is cleared";
        line.cancel();
    });
    // Clearing the field touched the open row alone, and the cancel keeps that null away from the
    // table.
    EXPECT_EQ(stored("select id_recepcao_produto from valto_pcp.ordem_producao where id_ordem_producao = 101"),
              QStringLiteral("5"));
}

// What another line of the order holds refuses only what the rules compare:
// the slaughter lot the line is posted with, a receiving order that is there.
TEST_F(RawMaterial, APostConflictsWithOtherLinesOnlyThroughWhatTheyHold)
{
    // With lots printed on the labels, two lines may share a product as long as their slaughter
    // lots differ. The post below relies on that.
    run("update valto_pcp.parametros set imprime_lote_abate_testeira = 1");
    run("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1");
    run("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa) values (5, 1)");
    run("insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao)"
        " values (1, 1, 20)");
    run("insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote, id_ordem_compra_gado)"
        " values (1, 1, valto.sysdate()::date - 1, 7, 1), (2, 1, valto.sysdate()::date - 1, 8, 1)");
    // Line 100 of lot 7; line 101, without a receiving order, of product P2 and lot 7.
    run("update valto_pcp.ordem_producao set id_linha_producao_abate = 20, id_lote_abate = 1, id_recepcao_produto = 5");
    run("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,"
        " quantidade, id_procedencia, sobra, id_linha_producao_abate, id_lote_abate)"
        " values (101, 1, 1, 2, 1, 3, 0, 20, 1)");
    onOrder([&](Detail& detail) {
        pcp::db::Dataset& line = *detail.Q_MateriaPrima;
        ASSERT_TRUE(line.locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        line.edit();
        setField(line, "CODIGO_PRODUTO", QStringLiteral("P2"));
        setField(line, "NUMERO_LOTE", 8);
        EXPECT_NO_THROW(line.post());
        EXPECT_EQ(line.state(), pcp::db::DatasetState::Browse);
    });
    // Reads as product 2, lot id 2 and receiving order 5. The post has turned the typed lot number
    // 8 into its id. As concat_ws leaves nulls out, a lot that was not resolved would give "2:5".
    EXPECT_EQ(stored("select concat_ws(':', sequencial_produto, id_lote_abate, id_recepcao_produto)"
                     " from valto_pcp.ordem_producao where id_ordem_producao = 100"),
              QStringLiteral("2:2:5"));
    // An accepted post must also be a quiet one. The text of any box shown is printed if this
    // fails.
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n').toStdString();
}

// A line shows its slaughter lot by the lot's farmer and destination, and the
// editor describes a typed lot number the same way when the field is left.
TEST_F(RawMaterial, TheSlaughterLotIsDescribedByItsFarmerAndDestination)
{
    // Builds the chain that the description follows: the slaughter lot leads to its cattle order
    // and from there to the farmer, while the destination hangs from the lot itself.
    run("insert into valto_pec.pecuarista (id_pecuarista, nome) values (42, 'João')");
    run("insert into valto_pec.destino_abate (id_destino_abate, sigla, descricao) values (3, 'UE', 'União Europeia')");
    run("insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao,"
        " id_pecuarista) values (1, 1, 20, 42)");
    // Lot 7 has a destination and lot 8 has none, which gives one description with the destination
    // part and one without it.
    run("insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote, id_ordem_compra_gado,"
        " id_destino_abate) values (1, 1, valto.sysdate()::date - 1, 7, 1, 3), (2, 1, valto.sysdate()::date - 1, 8, 1, null)");
    run("update valto_pcp.ordem_producao set id_linha_producao_abate = 20, id_lote_abate = 1");
    onOrder([&](Detail& detail) {
        pcp::db::Dataset& line = *detail.Q_MateriaPrima;
        ASSERT_TRUE(line.locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        // This text is there as soon as the line is read, before any editor is opened.
        EXPECT_EQ(field(line, "DESCRICAO_LOTE_ABATE").toString(), QStringLiteral(" Fornecedor: 42-JoãoProcedência: UE"));
        messages.queueModal([&](QWidget& window) {
            auto& editor = dynamic_cast<Editor&>(window);
            editor.show();
            setField(line, "NUMERO_LOTE", 8);
            // The handler of the lot field is called directly, in place of moving the focus away
            // from it. The typed 8 stands for a lot without a destination, so the text ends after
            // the farmer.
            pcp::module::runGuarded([&] { editor.DBEditLoteAbateExit(); });
            EXPECT_EQ(field(line, "DESCRICAO_LOTE_ABATE").toString(), QStringLiteral(" Fornecedor: 42-João"));
            // No lot has number 9. The description must become null, because keeping the text of
            // lot 8 would describe a lot that the line no longer names.
            setField(line, "NUMERO_LOTE", 9);
            pcp::module::runGuarded([&] { editor.DBEditLoteAbateExit(); });
            EXPECT_TRUE(field(line, "DESCRICAO_LOTE_ABATE").isNull()) << "no such lot";
            messages.queueAnswer(Answer::No); // "save the changes?"
            editor.B_Sair->click();
            return 0;
        });
        detail.b_modificaMateria->click();
    });
    // A failure inside a screen handler ends up in errors and not as an exception in the test, so
    // the list has to be checked explicitly.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Two production lots share the number '05', one for reprocessing and one for production. The
// typed number alone is ambiguous, and the operation of the order decides.
TEST_F(RawMaterial, ALotNumberOfSeveralOperationsIsTheLotOfTheOrdersOperation)
{
    // The reprocess lot has the lower id and is inserted first, so a lookup that took the first
    // match would store 5 or be refused instead of storing 6.
    run("insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao)"
        " values (5, '05', 'Reprocesso', 1, 'RP'), (6, '05', 'Produção', 1, 'PR')");
    onOrder([&](Detail& detail) {
        pcp::db::Dataset& line = *detail.Q_MateriaPrima;
        ASSERT_TRUE(line.locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        line.edit();
        setField(line, "NUMERO_LOTE_PRODUCAO", QStringLiteral("05"));
        // The edit sets just the lot number. The id checked below is resolved on the way to the
        // table.
        line.post();
    });
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored("select id_parametro_lote from valto_pcp.ordem_producao where id_ordem_producao = 100"),
              QStringLiteral("6"));
}

// Adding an item to an order that demands slaughter lots first asks about a raw-material line that
// has none. The test follows both answers and checks which line is opened.
TEST_F(RawMaterial, YesToTheMandatorySlaughterLotQuestionOpensTheLineWithoutALot)
{
    run("update valto_pcp.linha_producao set lote_abate_etiqueta = 1 where id_linha_producao = 1");
    run("update valto_pcp.tabela_pcp set lote_abate_etiqueta = 1");
    run("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,"
        " quantidade, id_procedencia, id_parametro_lote, sobra) values (99, 1, 1, 2, 1, 3, 1, 0)");
    run("insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao)"
        " values (1, 1, 20)");
    run("insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote, id_ordem_compra_gado)"
        " values (1, 1, valto.sysdate()::date - 1, 7, 1)");
    run("insert into valto_pcp.ordem_producao_lote (id_ordem_producao, id_linha_producao_abate, id_lote_abate)"
        " values (99, 20, 1)");
    // Neither answer changes stored data, since the window handler returns without saving, so both
    // rounds can run on the same plant.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "yes" : "no");
        onOrder([&](Detail& detail) {
            // Makes sure that the order as loaded on the screen carries the demand. Otherwise a
            // missing question below would be hard to explain.
            ASSERT_EQ(field(*detail.MainTable, "LOTE_ABATE_ETIQUETA").toInt(), 1);
            qint64 opened = 0;
            messages.queueAnswer(answer);
            // A window is expected for Yes alone. For No, the message count further down shows
            // that nothing else opened.
            if (answer == Answer::Yes)
                messages.queueModal([&](QWidget& window) {
                    const auto& editor = dynamic_cast<Editor&>(window);
                    EXPECT_FALSE(editor.vSobra);
                    EXPECT_EQ(detail.Q_MateriaPrima->state(), pcp::db::DatasetState::Edit);
                    opened = field(*detail.Q_MateriaPrima, "ID_ORDEM_PRODUCAO").toLongLong();
                    return 0;
                });
            // The messages of the first round are still in the list, so the second round has to
            // count from here.
            const qsizetype shown = messages.shown().size();
            detail.b_addItem->click();
            // Unlike an index, value returns a default entry when nothing was shown, so the
            // comparison fails cleanly instead of reading past the end.
            EXPECT_EQ(messages.shown().value(shown).text,
                      QStringLiteral("Atenção! Para esta OP é obrigatório informar Lote Abate na Aba \"Matéria Prima\"\r"
                                     "Deseja informar Lote Abate para a Matéria-Prima P1-Dianteiro ?"));
            // Windows are counted together with questions. Yes gives two entries, the question and
            // the raw-material editor, and No gives the question alone.
            EXPECT_EQ(messages.shown().size(), shown + (answer == Answer::Yes ? 2 : 1)) << "no item editor";
            EXPECT_EQ(opened, answer == Answer::Yes ? 100 : 0);
        });
    }
}

TEST_F(RawMaterial, AStoredSlaughterDateGoesToEveryItemWithItsTraceability)
{
    // One item has no date and the other has an old date with another SIF, so the test covers both
    // filling and overwriting. Nothing has been produced yet, so the differing dates do not block
    // the post.
    addItem(1);
    addItem(2, QStringLiteral("data_abate = '2020-01-01', sif = '1'"));
    onOrder([&](Detail& detail) {
        pcp::db::Dataset& line = *detail.Q_MateriaPrima;
        ASSERT_TRUE(line.locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        line.edit();
        setField(line, "DATA_ABATE", QDateTime(QDate(2026, 3, 8), QTime()));
        setField(line, "SIF", QStringLiteral("77"));
        line.post();
        // Looks at the items dataset of the open screen, not at the table. Without a fresh read it
        // would still show the old date or none.
        EXPECT_EQ(detail.Q_ItemTabelaPCP->fieldByName(QStringLiteral("DATA_ABATE")).value().toDate(), QDate(2026, 3, 8))
            << "the items are shown again";
    });
    // The code for SIF 77 and 8 March 2026 is built as 0077, the SIF padded to four digits, then
    // 080326 for day, month and two-digit year, then four Ø. Item 2 must have lost its 2020 date
    // and SIF '1'.
    EXPECT_EQ(stored("select string_agg(concat(data_abate::date, ' ', sif, ' ', rastreabilidade), ', '"
                     " order by id_item_tabela_pcp) from valto_pcp.item_tabela_pcp"),
              QStringLiteral("2026-03-08 77 0077080326ØØØØ, 2026-03-08 77 0077080326ØØØØ"));
    EXPECT_EQ(stored("select data_abate::date from valto_pcp.ordem_producao where id_ordem_producao = 100"),
              QStringLiteral("2026-03-08"));
}

// Makes the update of the items fail and checks that the raw-material line keeps its old date as
// well. A half-done post would leave the line and its items with different slaughter dates.
TEST_F(RawMaterial, TheLineAndTheItemsAreWrittenTogetherOrNotAtAll)
{
    addItem(1);
    run("create function public.fail_here() returns trigger language plpgsql as $$ begin"
        " raise exception 'falha injetada'; end $$");
    // A statement-level trigger fires once for each update statement, however many rows it
    // touches. The item was added beforehand by an insert, which the trigger does not concern.
    run("create trigger fail_here before update on valto_pcp.item_tabela_pcp for each statement"
        " execute function public.fail_here()");
    onOrder([&](Detail& detail) {
        pcp::db::Dataset& line = *detail.Q_MateriaPrima;
        ASSERT_TRUE(line.locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        line.edit();
        setField(line, "DATA_ABATE", QDateTime(QDate(2026, 3, 8), QTime()));
        // The kind of exception does not matter here. What counts is that the database failure
        // reaches the caller of post.
        EXPECT_ANY_THROW(line.post());
        EXPECT_FALSE(line.updatesPending()) << "a refused write never stays pending";
    });
    // The line still has yesterday's date from the fixture, not 8 March 2026.
    EXPECT_EQ(stored("select data_abate::date = valto.sysdate()::date - 1 from valto_pcp.ordem_producao"),
              QStringLiteral("t"));
    // The item was created without a date and must still have none, which the query shows as '-'.
    EXPECT_EQ(stored("select coalesce(data_abate::text, '-') from valto_pcp.item_tabela_pcp"), QStringLiteral("-"));
}

// ---- deleting a line

TEST_F(RawMaterial, ALineWithWhatHangsFromItIsNotDeleted)
{
    run("insert into valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao) values (1, 1, 20)");
    run("insert into valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote, id_ordem_compra_gado)"
        " values (1, 1, '2026-01-01', 7, 1)");
    run("insert into valto_pcp.parametro_balanca (id_parametro_balanca, descricao) values (1, 'Balança 1')");
    // Each case describes one obstacle to a deletion, the statement that creates it and the one
    // that takes it away again.
    struct Case {
        const char* what;
        QString setup;
        // The cases share one open order, so an obstacle left behind would still be there for the
        // next case and could be the one reported.
        QString undo;
        BoxKind kind;
        QString message;
    };
    const Case cases[] = {
        {"linked slaughter lots",
         QStringLiteral("insert into valto_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) values (100, 1)"),
         QStringLiteral("delete from valto_pcp.ordem_producao_lote"), BoxKind::Warning,
         QStringLiteral("É Necessário excluir os Lotes Vinculados a Matéria-Prima")},
        {"linked terminals",
         QStringLiteral("insert into valto_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)"
                        " values (100, 1)"),
         QStringLiteral("delete from valto_pcp.ordem_producao_terminal"), BoxKind::Warning,
         QStringLiteral("É Necessário excluir os Terminais Vinculados a Matéria-Prima")},
        {"deboning weighings",
         QStringLiteral("insert into valto_pec.pesagem_desossa (id_ordem_producao, numero, peso, forma_entrada)"
                        " values (100, 1, 80, 'M')"),
         QStringLiteral("delete from valto_pec.pesagem_desossa"), BoxKind::Warning,
         QStringLiteral("Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!")},
        {"a running order",
         QStringLiteral("insert into valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) values (1, 'A')"),
         QStringLiteral("delete from valto_pcp.historico_horas_tabela_pcp"), BoxKind::Error,
         QStringLiteral("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.")},
    };
    onOrder([&](Detail& detail) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The obstacle is created while the screen is already open. The deletion therefore has
            // to look at the database at the moment of the click and cannot rely on what was
            // loaded earlier.
            run(c.setup);
            // Yes confirms the deletion. The refusal is then the last message shown, which is why
            // the checks look at last.
            messages.queueAnswer(Answer::Yes);
            detail.b_excluiMateria->click();
            ASSERT_FALSE(messages.shown().isEmpty());
            EXPECT_EQ(messages.shown().last().kind, c.kind);
            EXPECT_EQ(messages.shown().last().text, c.message);
            EXPECT_EQ(stored("select count(*) from valto_pcp.ordem_producao"), QStringLiteral("1"));
            run(c.undo);
        }
    });
}

// The destinations of a line go together with it in one unit. The deletion is made to fail first
// by an error and then by a lost connection, and after both the line and its destination must
// still be there. The last round succeeds.
TEST_F(RawMaterial, DeletingALineRemovesItsDestinationsWithItOrNothing)
{
    run("insert into valto_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino) values (1, 'UE', 'UE', 'P')");
    run("insert into valto_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) values (100, 1)");
    // Gives the number of lines and the number of linked destinations as one text: "1 1" means
    // untouched, "0 0" both gone, and "1 0" would be a half-done deletion.
    const auto state = [&] {
        return stored("select concat((select count(*) from valto_pcp.ordem_producao), ' ',"
                      " (select count(*) from valto_pcp.ordem_producao_procedencia))");
    };
    // The trigger argument selects the failure. 'kill' ends the database session that is doing the
    // delete, so the program has no chance to send a rollback itself; any other argument raises an
    // ordinary error.
    run("create function public.fail_here() returns trigger language plpgsql as $$ begin"
        " if tg_argv[0] = 'kill' then perform pg_terminate_backend(pg_backend_pid()); end if;"
        " raise exception 'falha injetada'; end $$");
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "raised");
        // The trigger sits on the delete of the line itself. If the destinations were removed
        // before it, their removal has to be undone for the state to stay "1 1".
        run(QStringLiteral("create trigger fail_here before delete on valto_pcp.ordem_producao for each statement"
                           " execute function public.fail_here('%1')")
                .arg(QLatin1String(kill ? "kill" : "raise")));
        onOrder([&](Detail& detail) {
            messages.queueAnswer(Answer::Yes);
            detail.b_excluiMateria->click();
        });
        EXPECT_EQ(state(), QStringLiteral("1 1"));
        ASSERT_FALSE(errors.isEmpty()) << "the failure reaches the error dialog";
        // Emptied so that the check in the next round cannot be met by the failure of this one.
        errors.clear();
        // The trigger is dropped over a separate connection, because the one used by the screen
        // may just have been killed.
        pcp::test::CheckConnection(db).exec(QStringLiteral("drop trigger fail_here on valto_pcp.ordem_producao"));
        // The killed session cannot be used again. The data module needs a fresh connection before
        // onOrder opens the order once more.
        if (kill) {
            reconnection = db.openConnection();
            dataModule.bindHostSession(reconnection);
        }
    }
    // With the trigger gone, the same click removes the line and its destination, which shows that
    // the earlier failures came from the trigger alone.
    onOrder([&](Detail& detail) {
        messages.queueAnswer(Answer::Yes);
        detail.b_excluiMateria->click();
        EXPECT_TRUE(detail.Q_MateriaPrima->isEmpty());
    });
    EXPECT_EQ(state(), QStringLiteral("0 0"));
}

// ---- regenerating from the sheets, the traced balance

TEST_F(RawMaterial, RegeneratingFollowsTheItemsSheetsAndSetsTheOrderQuantity)
{
    // Turns on the generation of raw materials from products for the line, which the button below
    // depends on.
    run("update valto_pcp.linha_producao set gera_materia_prima_produto = 1");
    run("insert into valto_mat.material (codigo_material, nome, tipo_material) values (3, 'Picanha', 'P')");
    run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)"
        " values (3, 'P3', 'Picanha', 3)");
    // The item asks for 40 of P3, a product that has no technical sheet yet.
    addItem(1, QStringLiteral("sequencial_produto = 3, quantidade_produzir = 40"));
    onOrder([&](Detail& detail) {
        // Regenerating asks for confirmation, so each of the two clicks needs its own queued
        // answer.
        messages.queueAnswer(Answer::Yes);
        detail.B_AtualizaMateriaPrima->click();
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) \rP3\r não possuem Ficha"
                                 " Técnica."));
        // The sheet is added while the order stays open, so the second click must read it fresh.
        // It uses 3 of material 2 for a factor of 2, and 40 to produce gives 40 * 3 / 2 = 60.
        run("insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, fator) values (1, 'Picanha', 2)");
        run("insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica, tipo, codigo_material, especie, quantidade)"
            " values (1, 'M', 2, 'M', 3)");
        run("update valto_ven.produto set id_ficha_tecnica = 1 where sequencial_produto = 3");
        messages.queueAnswer(Answer::Yes);
        detail.B_AtualizaMateriaPrima->click();
        // The hand-entered P1 line is replaced, not joined, by the generated one. Material 2 of
        // the sheet is turned into its product P2.
        EXPECT_EQ(detail.Q_MateriaPrima->recordCount(), 1);
        EXPECT_EQ(field(*detail.Q_MateriaPrima, "CODIGO_PRODUTO").toString(), QStringLiteral("P2"));
        // The quantity of the order follows the generated raw material, 60, and not the 40 of the
        // item.
        EXPECT_EQ(field(*detail.MainTable, "QUANTIDADE").toString(), QStringLiteral("60"));
    });
    // Confirms that the screen and the table agree: a single line of product 2 with 60.
    EXPECT_EQ(stored("select string_agg(concat(sequencial_produto, ':', quantidade), ' ') from valto_pcp.ordem_producao"),
              QStringLiteral("2:60"));
}

TEST_F(RawMaterial, ATracedItemsBalanceIsWhatEnteredMinusWhatOrdersProduced)
{
    run("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa) values (5, 1)");
    // Item 10 gets no entries at all and serves to check the balance of an item without movements.
    run("insert into valto_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto,"
        " sequencial_produto) values (9, 5, 1), (10, 5, 1)");
    // Four entries of item 9 test what counts. The receipt adds 100.25 and the order takes 40,
    // which leaves 60.25. The 7 carries a return lot and the 5 has neither a receipt nor an order,
    // and both stay out. Subtracting the 7 would give 53.25, and adding the 5 would give 65.25.
    run("insert into valto_pcp.lote_entrada (id_rastreio_origem, id_item_recepcao_produto, id_tabela_pcp,"
        " id_item_lote_devolucao, peso) values (9, 1, null, null, 100.25), (9, null, 1, null, 40),"
        " (9, null, 1, 3, 7), (9, null, null, null, 5)");
    const auto balance = [&](int item) {
        return stored(QStringLiteral("select pkg_tabela_pcp.saldo_item_rastreado(%1)").arg(item));
    };
    EXPECT_EQ(balance(9), QStringLiteral("60.25"));
    // Without entries the balance is 0 and not null, which a plain sum over no rows would give.
    EXPECT_EQ(balance(10), QStringLiteral("0"));
    // The entries are still there, but an item whose receipt is ignored has no balance.
    run("update valto_pcp.recepcao_item_rastreado set ignorar_recepcao = 1 where id_recepcao_item_rastreado = 9");
    EXPECT_EQ(balance(9), QStringLiteral("0"));
}

// ---- the editor's links

TEST_F(RawMaterial, AUserWithoutTheUpdateRightCannotChangeTheLinks)
{
    // The terminal gives the link buttons something they could link, so that their being disabled
    // is due to the user's rights.
    run("insert into valto_pcp.parametro_balanca (id_parametro_balanca, descricao, utiliza_terminal_desossa)"
        " values (1, 'Balança 1', 1)");
    // The rights are stored for the user of the current session, as returned by valto.usuario(),
    // and for one screen by its name. The row has to exist before onOrder opens that screen.
    run("insert into valto.direito_usuario_tela values (valto.usuario(), 'F_ProgramacaoOrdemProducao', 0, 1, 0)");
    onOrder([&](Detail& detail) {
        ASSERT_TRUE(detail.Q_MateriaPrima->locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        // Queued here but used at the end of the callback, by changeRawMaterial. The modify button
        // is disabled for this user, so it is not clicked.
        messages.queueModal([&](QWidget& window) {
            auto& editor = dynamic_cast<Editor&>(window);
            editor.show();
            EXPECT_FALSE(editor.btnAdicionarTerminal->isEnabled());
            EXPECT_FALSE(editor.btnInverterSelecao->isEnabled());
            // A disabled button does not stop a direct call, so the two handlers are called by
            // hand to check that they refuse on their own.
            pcp::module::runGuarded([&] { editor.btnAdicionarTerminalClick(); });
            pcp::module::runGuarded([&] { editor.MarcaProcedencias(1); });
            editor.B_Sair->click();
            return 0;
        });
        EXPECT_FALSE(detail.b_modificaMateria->isEnabled());
        // The write path refuses too, whoever opens the editor.
        detail.changeRawMaterial(false);
    });
    QStringList texts;
    for (const auto& box : messages.shown())
        texts << box.text;
    // One refusal for the terminal link and one for the destinations. Messages of another kind do
    // not disturb the count.
    EXPECT_EQ(texts.count(QStringLiteral("Operação não permitida! Usuário sem permissão para alterar a Matéria-Prima.")), 2)
        << texts.join(u'|').toStdString();
    // Adds the rows of both link tables, so a single link written by either handler would make the
    // sum differ from 0.
    EXPECT_EQ(stored("select (select count(*) from valto_pcp.ordem_producao_terminal)"
                     " + (select count(*) from valto_pcp.ordem_producao_procedencia)"),
              QStringLiteral("0"));
}

// The rule is held by a unique constraint in the database and not just by the screen, so the test
// writes the second link directly.
TEST_F(RawMaterial, AnEntryIsLinkedToALineOnce)
{
    run("insert into valto_pcp.parametro_balanca (id_parametro_balanca, descricao) values (1, 'Balança 1')");
    run("insert into valto_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) values (100, 1)");
    // The same pair of line and terminal a second time has to fail, whichever program writes it.
    EXPECT_ANY_THROW(pcp::test::CheckConnection(db).exec(QStringLiteral(
        "insert into valto_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) values (100, 1)")));
    // The function is given PostgreSQL's own wording of a duplicate-key error. The name of the
    // constraint inside it leads to the text for the user, so renaming the constraint would break
    // the translation.
    EXPECT_EQ(stored("select pkg_erro.mensagem_erro('duplicate key value violates unique constraint"
                     " \"ordem_producao_terminal_uk\"')"),
              QStringLiteral("Este Terminal já está vinculado a esta Matéria-Prima."));
}

TEST_F(RawMaterial, TheReceivingOrderLookupListsTheReceivingDayAndEntryInvoice)
{
    run("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1");
    onOrder([&](Detail& detail) {
        ASSERT_TRUE(detail.Q_MateriaPrima->locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {100}));
        // Declared outside the window handler because the columns are compared after the editor
        // has closed.
        LookupOpening opening;
        messages.queueModal([&](QWidget& window) {
            auto& editor = dynamic_cast<Editor&>(window);
            editor.show();
            // The lookup opens from inside the editor. Its handler is queued here, once the editor
            // is up, and before the click that opens the lookup.
            opening.expectNext(messages, *lookup);
            editor.b_pesquisarecepcao->click();
            return 0;
        });
        detail.b_modificaMateria->click();
        // List equality compares the order as well as the names, so moving a column fails the test
        // just as dropping one does.
        EXPECT_EQ(opening.columns,
                  QStringList({QStringLiteral("Recepção Produto"), QStringLiteral("Fornecedor"),
                               QStringLiteral("Razão Social"), QStringLiteral("Data Recepção"),
                               QStringLiteral("Nota Entrada"), QStringLiteral("Código Pecuarista"),
                               QStringLiteral("Pecuarista"), QStringLiteral("Orgão Sanitário"),
                               QStringLiteral("Certificado")}));
    });
}

} // namespace
