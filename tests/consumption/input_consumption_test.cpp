/*
 * Runs the consumption screen of one order, or of one of its ending records, against a database
 * and checks what finishing, reopening and typing write there. A test usually seeds rows, opens
 * the modal screen through onConsumption, acts on it inside the callback, and compares the stored
 * rows after it has closed. Refusals are checked by the message shown and often also by a snapshot
 * from consumptionState that must not have changed. Separate connections play the other
 * workstations, so several tests change rows while the screen is open and expect the stored state,
 * not the loaded one, to decide.
 */
#include "consumption_fixture.h"

#include <chrono>
#include <thread>

namespace {

using Kind = ScriptedMessageService::BoxKind;

// This is SQL text, not a date: the server works it out when the statement runs.
const char* const today = "valto.sysdate()::date + time '10:00'";

TEST_F(Consumption, FinishingWritesTheServerDayAndLoginOnTheOrderOrTheEndingRecordAndReopeningClearsThem)
{
    // Order 2 has no ending of its own and is ended through two records, each with its own input:
    // 201 under record 21 and 202 under record 22.
    addOrder(2, 20, "null");
    addEnding(21, 2, "E", today);
    addEnding(22, 2, "F", today);
    addInput(2, 201, 21);
    addInput(2, 202, 22);
    // Finishing stores the day without a time, so the expected text ends in midnight.
    const QString day = stored("select to_char(valto.sysdate()::date, 'YYYY-MM-DD') || ' 00:00:00'");
    const QString finished = day + QLatin1Char(':') + login();
    // concat_ws leaves out nulls, so an unfinished row reads as its bare number. Finishing record
    // 21, of type E, stamps that record and leaves the order at "2"; finishing record 22, of type
    // F, stamps the order too. For order 1 orderAfter holds the stamp without the number, which is
    // added at the comparison.
    const struct {
        int order;
        int ending;
        QString orderAfter;  // finish columns of the order
        QString endingAfter; // finish columns of ending records 21 and 22
    } cases[] = {{1, 0, finished, QStringLiteral("21 22")},
                 {2, 21, QStringLiteral("2"), QStringLiteral("21:%1 22").arg(finished)},
                 {2, 22, QStringLiteral("2:") + finished, QStringLiteral("21 22:%1").arg(finished)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        onConsumption(c.order, [&](Detail& detail) {
            EXPECT_EQ(detail.b_finalizar->text(), QStringLiteral("&Fechar"));
            EXPECT_TRUE(editable(detail, c.order == 1 ? 201 : c.ending == 21 ? 201 : 202, "CONSUMO_REAL"));
            detail.b_finalizar->click();
            EXPECT_EQ(detail.b_finalizar->text(), QStringLiteral("&Reabrir"));
            EXPECT_FALSE(editable(detail, c.order == 1 ? 201 : c.ending == 21 ? 201 : 202, "CODIGO_ALMOXARIFADO"));
            EXPECT_EQ(stored(QStringLiteral("select concat_ws(':', id_tabela_pcp, data_finalizacao_consumo,"
                                            " usuario_finalizacao_consumo) from valto_pcp.tabela_pcp"
                                            " where id_tabela_pcp = %1")
                                 .arg(c.order)),
                      c.order == 1 ? QStringLiteral("1:") + finished : c.orderAfter);
            EXPECT_EQ(stored("select string_agg(concat_ws(':', id_tabela_pcp_encerramento, data_finalizacao_consumo,"
                             " usuario_finalizacao_consumo), ' ' order by id_tabela_pcp_encerramento) from valto_pcp.tabela_pcp_encerramento"),
                      c.endingAfter);
            detail.b_finalizar->click();
            EXPECT_EQ(detail.b_finalizar->text(), QStringLiteral("&Fechar"));
        }, c.ending);
        // Counted over the whole table, so a date or login left on any row shows up, not just on
        // the row of this case.
        EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp where data_finalizacao_consumo is not null"
                         " or usuario_finalizacao_consumo is not null"),
                  QStringLiteral("0"));
        EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp_encerramento"
                         " where data_finalizacao_consumo is not null or usuario_finalizacao_consumo is not null"),
                  QStringLiteral("0"));
    }
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n').toStdString();
}

TEST_F(Consumption, EachIncompleteInputIsRefusedWithItsMessageAndNothingIsWritten)
{
    run("insert into valto_mat.material values (204, 'CAIXA NOVA', 'UN')");
    run("insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao) values (1, 'FICHA')");
    run("insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, tipo, codigo_material, especie)"
        " values (1, 1, 'M', 202, 'E')");
    // Links material 203 to the sheet's item for 202. The case that stores 0 for 202 and 3 for 203
    // is the one this link serves, and it is expected to finish.
    run("insert into valto_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) values (1, 203)");
    // Several cases come in pairs that differ in one thing. A consumption of 0 is refused, but
    // passes when the input is discarded; a missing warehouse is refused even then. A missing
    // account is refused under movement type 1 and passes under type 2. Cost object 101 is refused
    // with account 3.5 and passes with 3.6.
    const struct {
        const char* change; // on input 202 unless it says otherwise
        const char* message; // null: finished
        Kind kind = Kind::Warning;
        bool whileShown = false; // the change comes from another workstation while the screen is open
    } cases[] = {
        {"update valto_pcp.tabela_pcp set data_encerramento = null where id_tabela_pcp = 1",
         "Operação não permitida! Ordem de Produção não esta Encerrada.", Kind::Warning, true},
        {"update valto_pcp.linha_producao set tipo_movimentacao_requisicao = null",
         "Atenção Tipo de Movimentação não informado na Linha de Produção - Aba \"Matéria-Prima / Insumos\" - Grupo "
         "\"Insumos\". Por Favor, verifique!"},
        {"update valto_pcp.item_tabela_pcp_insumo set consumo_real = 0 where codigo_material = 202",
         "ATENÇÃO: O Consumo Real do Material 202 deve ser maior que zero!"},
        {"update valto_pcp.item_tabela_pcp_insumo set consumo_real = 0 where codigo_material = 202;"
         " insert into valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, codigo_material, consumo_teorico, consumo_real,"
         " requisicao) values (1, 203, 0, 3, 0)",
         nullptr},
        {"update valto_pcp.item_tabela_pcp_insumo set consumo_real = 0, descartar = 1 where codigo_material = 202",
         nullptr},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_almoxarifado = null, descartar = 1"
         " where codigo_material = 202",
         "ATENÇÃO: É necessário informar o Almoxarifado do Material 202"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = null where codigo_material = 202",
         "ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material "
         "202.",
         Kind::Information},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = null where codigo_material = 202;"
         " update valto_pcp.linha_producao set tipo_movimentacao_requisicao = 2",
         nullptr},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '3.2', codigo_objeto_custo = null"
         " where codigo_material = 202",
         "ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material 202.", Kind::Information},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '3.3' where codigo_material = 202",
         "ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '3.9' where codigo_material = 202",
         "ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '3.4' where codigo_material = 202",
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, "
         "verifique !"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '3' where codigo_material = 202",
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_objeto_custo = 103 where codigo_material = 202",
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto "
         "custo não está ativo, por favor, verifique !"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_objeto_custo = 102 where codigo_material = 202",
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto "
         "custo não está ativo, por favor, verifique !"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '3.5' where codigo_material = 202",
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto "
         "custo não está ativo, por favor, verifique !"},
        {"update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '3.6' where codigo_material = 202",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Run before each case, the first included, so the previous change, an added input 203 or
        // a finish that went through cannot leak in. The update of the inputs has no condition and
        // puts the same values on all that remain.
        for (const char* reset : {"update valto_pcp.linha_producao set tipo_movimentacao_requisicao = 1",
                                  "delete from valto_pcp.item_tabela_pcp_insumo where codigo_material = 203",
                                  "update valto_pcp.item_tabela_pcp_insumo set consumo_real = 9, descartar = 0,"
                                  " codigo_almoxarifado = 11, codigo_conta_contabil = '3.1', codigo_objeto_custo = 101",
                                  "update valto_pcp.tabela_pcp set data_finalizacao_consumo = null,"
                                  " usuario_finalizacao_consumo = null, data_encerramento = valto.sysdate()"})
            run(reset);
        // A case may hold several statements, which are run one at a time. The split is on a
        // semicolon followed by a space, so that pair must not occur inside a literal.
        const QStringList change = QString::fromUtf8(c.change).split(QStringLiteral("; "));
        if (!c.whileShown)
            for (const QString& statement : change)
                run(statement);
        // Taken after the change, so a difference later on is the work of the finish button. In
        // the whileShown case the change comes after it, and the comparison holds only while the
        // snapshot leaves the ending date out.
        const QString before = consumptionState();
        const qsizetype shownBefore = messages.shown().size();
        onConsumption(1, [&](Detail& detail) {
            // The screen has already loaded an ended order here, so the refusal can only come from
            // reading the order again when finishing.
            if (c.whileShown)
                for (const QString& statement : change)
                    pcp::test::CheckConnection(db).exec(statement);
            detail.b_finalizar->click();
        });
        // The first entry recorded is the consumption screen itself; the ones after it are the
        // messages.
        const QList<ScriptedMessageService::ShownBox> shown = messages.shown().mid(shownBefore + 1);
        if (c.message) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.front().text, QString::fromUtf8(c.message));
            EXPECT_EQ(shown.front().kind, c.kind);
            EXPECT_EQ(consumptionState(), before);
        } else {
            // The text after << is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(shown.isEmpty()) << shown.front().text.toStdString();
            EXPECT_FALSE(stored("select data_finalizacao_consumo from valto_pcp.tabela_pcp where id_tabela_pcp = 1")
                             .isEmpty());
        }
    }
}

TEST_F(Consumption, ReopeningIsRefusedOnceTheOrderOrItsEndingRecordIsClosedAsStoredAtThatMoment)
{
    addOrder(2, 20, "null");
    addEnding(21, 2, "F", today);
    addInput(2, 201, 21);
    // Each case closes the row that the screen was opened on: the order when there is no ending
    // record, record 21 otherwise.
    const struct {
        int order;
        int ending;
        const char* close;
    } cases[] = {{1, 0, "update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate() where id_tabela_pcp = 1"},
                 {2, 21, "update valto_pcp.tabela_pcp_encerramento set data_fechamento = valto.sysdate()"
                         " where id_tabela_pcp_encerramento = 21"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // The finish carries a fixed day and a fixed name, so a reopening that went through, or a
        // new stamp, would show in the snapshot.
        run(QStringLiteral("update valto_pcp.tabela_pcp set data_finalizacao_consumo = date '2026-01-05',"
                           " usuario_finalizacao_consumo = 'CUSTOS' where id_tabela_pcp = %1")
                .arg(c.order));
        run("update valto_pcp.tabela_pcp_encerramento set data_finalizacao_consumo = date '2026-01-05',"
            " usuario_finalizacao_consumo = 'CUSTOS'");
        const QString before = consumptionState();
        onConsumption(c.order, [&](Detail& detail) {
            EXPECT_EQ(detail.b_finalizar->text(), QStringLiteral("&Reabrir"));
            // Closed by the cost accountants while the screen is open.
            pcp::test::CheckConnection(db).exec(QString::fromUtf8(c.close));
            detail.b_finalizar->click();
            EXPECT_EQ(detail.b_finalizar->text(), QStringLiteral("&Reabrir"));
        }, c.ending);
        EXPECT_EQ(boxes().last(), QStringLiteral("ATENÇÃO: a finalização da digitação dos consumos não poderá ser "
                                                 "desfeita, pois a ordem de produção já foi fechada."));
        EXPECT_EQ(consumptionState(), before);
    }
}

TEST_F(Consumption, ATypedValueIsRefusedWithItsMessageAndAnAcceptedOneIsStoredAtOnce)
{
    // The rows walk through the checks of each field: the warehouse may be empty, not a whole
    // number, not found or of another company, and the cost object not found or not active.
    const struct {
        const char* field;
        QVariant typed;
        const char* message;
    } refused[] = {
        {"CONSUMO_REAL", QStringLiteral("dez"), "O consumo deve ser um número."},
        {"CONSUMO_REAL", QStringLiteral("-1"), "O consumo não pode ser negativo."},
        {"CONSUMO_REAL", QStringLiteral("1.123456"), "O consumo aceita no máximo 5 casas decimais e 13 inteiras."},
        {"CODIGO_ALMOXARIFADO", QStringLiteral(""), "Atenção! É necessário informar o almoxarifado."},
        {"CODIGO_ALMOXARIFADO", QStringLiteral("onze"), "Atenção! O código deve ser um número inteiro."},
        {"CODIGO_ALMOXARIFADO", QStringLiteral("99"), "Atenção! Almoxarifado não cadastrado."},
        {"CODIGO_ALMOXARIFADO", QStringLiteral("12"), "Atenção! Almoxarifado não cadastrado."},
        {"CODIGO_ALMOXARIFADO", QStringLiteral("21"),
         "Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção."},
        {"CODIGO_OBJETO_CUSTO", QStringLiteral("999"), "Objeto de Custo não encontrado!!"},
        {"CODIGO_OBJETO_CUSTO", QStringLiteral("102"), "Objeto de Custo não esta Ativo!!"},
    };
    const QString before = consumptionState();
    onConsumption(1, [&](Detail& detail) {
        for (const auto& c : refused) {
            SCOPED_TRACE(c.typed.toString().toStdString() + " " + c.field);
            typeInto(detail, 202, c.field, c.typed);
            EXPECT_EQ(boxes().last(), QString::fromUtf8(c.message));
            // A refusal also has to drop the edit: with the dataset back in Browse and nothing
            // pending, the next typed value starts from the stored row and the bad one cannot be
            // saved later.
            EXPECT_EQ(detail.Q_Insumos->state(), pcp::db::DatasetState::Browse);
            EXPECT_FALSE(detail.Q_Insumos->updatesPending());
        }
        EXPECT_EQ(consumptionState(), before);
        typeInto(detail, 202, "CONSUMO_REAL", QStringLiteral("7.12345"));
        typeInto(detail, 202, "CODIGO_ALMOXARIFADO", QStringLiteral("13"));
        typeInto(detail, 202, "CODIGO_OBJETO_CUSTO", QStringLiteral("104"));
        // Nothing is pending although no save was asked for: each accepted value went to the
        // database as it was typed.
        EXPECT_FALSE(detail.Q_Insumos->updatesPending());
    });
    // The two _anterior columns follow the typed codes, so after the change they hold 13 and 104
    // too.
    EXPECT_EQ(stored("select concat_ws(':', consumo_real, codigo_almoxarifado, codigo_objeto_custo,"
                     " codigo_almoxarifado_anterior, codigo_objeto_custo_anterior)"
                     " from valto_pcp.item_tabela_pcp_insumo where codigo_material = 202"),
              QStringLiteral("7.12345:13:104:13:104"));
    EXPECT_EQ(stored("select concat_ws(':', consumo_real, codigo_almoxarifado, codigo_objeto_custo)"
                     " from valto_pcp.item_tabela_pcp_insumo where codigo_material = 201"),
              QStringLiteral("9:11:101"));
}

// Order 5 of company 3, a branch of company 1, books its inputs to company
// 1's accounts: the account is shown, its cost-centre rule holds and the cost
// objects linked to it are the ones allowed, in the lookup and when finishing.
TEST_F(Consumption, ABranchBooksItsInputsToItsHeadOfficesAccounts)
{
    for (const char* sql : {
             "insert into valto_fis.empresa (codigo_empresa, razao_social) values (3, 'Filial 3')",
             "insert into valto_fis.filial (codigo_empresa, codigo_empresa_filial) values (1, 3)",
             "insert into valto.usuario_empresa values (valto.usuario(), 3)",
             "insert into valto_pcp.parametros (codigo_empresa) values (3)",
             "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,"
             " controlar_insumo, tipo_movimentacao_requisicao, permite_fechar_op_elaboracao)"
             " values (50, 3, 'Linha 50', 'I', 1, 1, 0)",
             "insert into valto_pcp.usuario_linha_producao values (50, valto.usuario())",
         })
        run(sql);
    addOrder(5, 50, today);
    addInput(5, 201);
    // The three cases isolate the rules of company 1's accounts: 3.2 needs a cost object, while
    // 3.5 takes 104 but not 101, an object that account 3.6 accepts.
    const struct {
        const char* account;
        const char* costObject;
        const char* message; // null: finished
    } cases[] = {
        {"3.2", "null", "ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material 201."},
        {"3.5", "104", nullptr},
        {"3.5", "101",
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto "
         "custo não está ativo, por favor, verifique !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.costObject);
        run(QStringLiteral("update valto_pcp.tabela_pcp set data_finalizacao_consumo = null,"
                           " usuario_finalizacao_consumo = null where id_tabela_pcp = 5"));
        run(QStringLiteral("update valto_pcp.item_tabela_pcp_insumo set codigo_conta_contabil = '%1',"
                           " codigo_objeto_custo = %2 where id_tabela_pcp = 5")
                .arg(QLatin1String(c.account), QLatin1String(c.costObject)));
        const qsizetype boxesBefore = boxes().size();
        onConsumption(5, [&](Detail& detail) {
            EXPECT_EQ(detail.Q_Insumos->fieldByName(QStringLiteral("CONTA")).value().toString(),
                      QLatin1String(c.account));
            detail.b_finalizar->click();
        });
        // boxes() does not count the consumption screen, so unlike a slice of messages.shown() no
        // entry has to be skipped.
        EXPECT_EQ(boxes().mid(boxesBefore), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(stored("select data_finalizacao_consumo is null from valto_pcp.tabela_pcp where id_tabela_pcp = 5"),
                  QLatin1String(c.message ? "t" : "f"));
    }

    QStringList offered;
    // Order 5 still carries account 3.5 from the last case, so the lookup is expected to offer
    // just the objects linked to it.
    onConsumption(5, [&](Detail& detail) {
        // Queued before the button is pressed, because the lookup is modal and its rows must be
        // read while it is open.
        messages.queueModal([&](QWidget&) {
            pcp::db::Dataset& rows = *pcp::framework::F_PesquisaGlobal5().Q_Pesquisa;
            for (int row = 0; row < rows.recordCount(); ++row)
                offered << rows.valueAt(row, 1).toString();
            return 0;
        });
        detail.ObjetoCustoButtonClick();
    });
    EXPECT_EQ(offered, QStringList({QStringLiteral("104"), QStringLiteral("105")}));
}

TEST_F(Consumption, ATracedInputShowsTheSumOfItsEntriesAndADiscardedOneNothingNeitherTyped)
{
    run("update valto_pcp.item_tabela_pcp_insumo set insumo_rastreado = 1 where codigo_material = 201");
    run("update valto_pcp.item_tabela_pcp_insumo set descartar = 1 where codigo_material = 202");
    // Joining the one input with two values stores two entries for it, 2.5 and 3.25, whose sum
    // 5.75 is what the screen must show.
    run("insert into valto_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumos, quantidade)"
        " select id_item_tabela_pcp_insumo, q from valto_pcp.item_tabela_pcp_insumo,"
        " (values (2.5), (3.25)) v(q) where codigo_material = 201");
    onConsumption(1, [&](Detail& detail) {
        pcp::db::Dataset& inputs = *detail.Q_Insumos;
        ASSERT_TRUE(inputs.locate({QStringLiteral("CODIGO_MATERIAL")}, {201}));
        EXPECT_EQ(inputs.fieldByName(QStringLiteral("CONSUMO_REAL")).displayText(), QStringLiteral("5,75000"));
        // The consumption of a traced input is locked because its entries decide it; the warehouse
        // can still be typed. For the discarded input the three fields tried below are locked.
        EXPECT_FALSE(editable(detail, 201, "CONSUMO_REAL"));
        EXPECT_TRUE(editable(detail, 201, "CODIGO_ALMOXARIFADO"));
        ASSERT_TRUE(inputs.locate({QStringLiteral("CODIGO_MATERIAL")}, {202}));
        EXPECT_EQ(inputs.fieldByName(QStringLiteral("CONSUMO_REAL")).displayText(), QStringLiteral("0,00000"));
        for (const char* field : {"CONSUMO_REAL", "CODIGO_ALMOXARIFADO", "CODIGO_OBJETO_CUSTO"})
            EXPECT_FALSE(editable(detail, 202, field)) << field;
        typeInto(detail, 201, "CODIGO_ALMOXARIFADO", QStringLiteral("13"));
    });
    // Typing just the warehouse stores the sum along with it: consumo_real becomes 5.75 though
    // nobody typed it.
    EXPECT_EQ(stored("select concat_ws(':', consumo_real, codigo_almoxarifado) from valto_pcp.item_tabela_pcp_insumo"
                     " where codigo_material = 201"),
              QStringLiteral("5.75:13"));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n').toStdString();
}

TEST_F(Consumption, AFailingStatementOrALostConnectionLeavesOrderEndingRecordAndInputsAsTheyWere)
{
    addOrder(2, 20, "null");
    // Record 21 is of type F, so finishing or reopening it writes to both the record and the
    // order. A failure on either table must therefore undo what was already written to the other.
    addEnding(21, 2, "F", today);
    addInput(2, 201, 21);
    // Eight runs: finishing and reopening, each with a raised error and with a killed connection,
    // on either table. The finished state is written once, before the reopening runs, because each
    // failed attempt has to leave it in place for the next.
    for (const bool reopening : {false, true}) {
        if (reopening) {
            run("update valto_pcp.tabela_pcp set data_finalizacao_consumo = date '2026-01-05',"
                " usuario_finalizacao_consumo = 'CUSTOS' where id_tabela_pcp = 2");
            run("update valto_pcp.tabela_pcp_encerramento set data_finalizacao_consumo = date '2026-01-05',"
                " usuario_finalizacao_consumo = 'CUSTOS'");
        }
        for (const bool kill : {false, true}) {
            for (const char* table : {"tabela_pcp", "tabela_pcp_encerramento"}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(reopening ? "reopening" : "finishing"),
                                      QLatin1String(kill ? "killed" : "raised"), QLatin1String(table))
                                 .toStdString());
                const QString before = consumptionState();
                // A lost connection also fails the search that runs when the screen closes.
                QStringList failed;
                // The handler collects this run's errors in a local list. It refers to that list,
                // so the fixture's handler is put back before the list goes out of scope.
                pcp::module::setUnhandledExceptionHandler(
                    [&](const std::exception& error) { failed << QString::fromUtf8(error.what()); });
                onConsumption(2, [&](Detail& detail) {
                    // Armed once the screen is open, so the failure strikes at the update made by
                    // the button.
                    failures.failOn(table, "update", kill);
                    detail.b_finalizar->click();
                    EXPECT_EQ(detail.b_finalizar->text(),
                              reopening ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
                }, 21);
                pcp::module::setUnhandledExceptionHandler(
                    [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
                EXPECT_EQ(failed.size(), kill ? 2 : 1) << failed.join(u'\n').toStdString();
                EXPECT_EQ(consumptionState(), before);
                failures.stopFailing(table, kill);
            }
        }
    }
}

TEST_F(Consumption, OfTwoWorkstationsFinishingTheSameOrderAtOnceOneWinsAndTheOtherIsTold)
{
    pcp::test::CheckConnection other(db);
    onConsumption(1, [&](Detail& detail) {
        // The open transaction holds the lock on the order's row, so the finish on the screen has
        // to wait for it, with the screen still showing the order as unfinished.
        other.exec(QStringLiteral("begin"));
        other.exec(QStringLiteral("update valto_pcp.tabela_pcp set data_finalizacao_consumo = date '2026-01-05',"
                                  " usuario_finalizacao_consumo = 'OUTRO' where id_tabela_pcp = 1"));
        // The other workstation commits while this one waits for the order's row.
        std::thread committer([&] {
            // The commit needs its own thread, since the click blocks this one while it waits for
            // the row. The delay gives the click time to reach the lock first.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.exec(QStringLiteral("commit"));
        });
        detail.b_finalizar->click();
        // The thread uses the other connection by reference, so it must have ended before that
        // connection goes.
        committer.join();
        EXPECT_EQ(detail.b_finalizar->text(), QStringLiteral("&Fechar"));
    });
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Atenção! O consumo de insumos desta Ordem de Produção já foi "
                                                  "finalizado por outro usuário.")});
    // The first finisher's day and name stay; the later one must not overwrite them.
    EXPECT_EQ(stored("select concat_ws(':', data_finalizacao_consumo, usuario_finalizacao_consumo)"
                     " from valto_pcp.tabela_pcp where id_tabela_pcp = 1"),
              QStringLiteral("2026-01-05 00:00:00:OUTRO"));
}

TEST_F(Consumption, AnOrderThatProducedNothingListsEveryInputAndOneThatProducedListsOnlyItsProducts)
{
    // Product 1 is weighed, not moved by hand: only boxes count as its production.
    run("update valto_ven.produto set movimentacao_producao = 'A' where sequencial_produto = 1");
    run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values (2, 'P2', 'Produto 2')");
    // The inputs of order 1 belong to product 1. With no box both are listed; a box of product 2
    // counts as production and hides them, and a box of product 1 brings them back.
    const struct {
        const char* what;
        const char* boxes; // products with a box of the order
        int listed;
    } cases[] = {{"nothing produced", "", 2}, {"another product produced", "2", 0}, {"its product produced", "1", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the box of product 2 would still be there when product 1 is tried.
        run("delete from valto_pcp.lote_entrada");
        if (*c.boxes)
            run(QStringLiteral("insert into valto_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, peso, especie_movimento)"
                               " values (1, %1, 20, 'PRD')")
                    .arg(QLatin1String(c.boxes)));
        onConsumption(1, [&](Detail& detail) { EXPECT_EQ(detail.Q_Insumos->recordCount(), c.listed); });
    }
}

} // namespace
