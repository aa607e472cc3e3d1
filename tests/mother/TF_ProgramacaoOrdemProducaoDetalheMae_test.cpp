/*
 * Tests the screen that creates and edits a mother order, to which production orders of the same
 * day, family, company and line are attached. Each test writes its rows, opens the schedule list
 * of a line and reaches the screen through the list's buttons. The click opens a modal window, so
 * the code that acts on the screen has to be queued before it. Changes in the screen stay
 * uncommitted until Grava, and the stored reads show what the database holds by then.
 */
#include "mother/TF_ProgramacaoOrdemProducaoDetalheMae.h"

#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/data_grid.h"

#include "db/eabort.h"

#include "support/object_names.h"
#include "support/schedule_fixture.h"

#include <QTabWidget>
#include <QToolButton>

using Mother = pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Deboning line 10 with steps, offal line 20, a family of each; orders are
// made by each test.
class MotherOrders : public pcp::test::ScheduleFixture {
protected:
    void SetUp() override
    {
        ScheduleFixture::SetUp();
        addLine(10, "D", QStringLiteral("possui_etapas_producao = 1"));
        addLine(20, "M");
        // Two families of the same process type, so that a test can offer an order that fits the
        // line and differs from the mother in its family alone.
        addFamily(1, "FD", "D");
        addFamily(2, "FX", "D");
        addFamily(3, "FM", "M");
    }

    void addMother(int id, int line, int family)
    {
        // Dated with the database's current day without a time. The line and the family are
        // expected to have been added before.
        run(QStringLiteral("insert into valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao,"
                           " id_linha_producao, data_programacao, id_familia) values (%1, 1, 'MAE %1', %2,"
                           " valto.sysdate()::date, %3)")
                .arg(id)
                .arg(line)
                .arg(family));
    }

    static QVariant value(Mother& screen, const char* field)
    {
        return screen.Q_TabelaMae->fieldByName(QString::fromLatin1(field)).value();
    }
    static void set(Mother& screen, const char* field, const QVariant& value)
    {
        screen.Q_TabelaMae->fieldByName(QString::fromLatin1(field)).setValue(value);
    }

    // Opens mother row `id` of the list for editing and runs `act` in the screen.
    void onMother(pcp::schedule::TF_ProgramacaoOrdemProducao& list, int id, const std::function<void(Mother&)>& act)
    {
        // The list holds mothers and plain orders together, so an id alone may fit two rows;
        // TABELA_MAE 1 picks the mother. A failed assertion leaves this helper, not the calling
        // test.
        ASSERT_TRUE(list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {1, id}));
        // Queued before the click below, which opens the window and runs this handler inside it.
        messages.queueModal([&](QWidget& window) {
            // The cast to a reference throws when another window opens, so `act` cannot run on the
            // wrong one.
            auto& screen = dynamic_cast<Mother&>(window);
            screen.show();
            act(screen);
            screen.hide();
            return 0;
        });
        list.B_Altera->click();
    }

    // Empty text means that the order has no mother.
    QString attachedTo(int order) const
    {
        return stored(QStringLiteral("select id_tabela_pcp_mae from valto_pcp.tabela_pcp where id_tabela_pcp = %1")
                          .arg(order));
    }
};

TEST_F(MotherOrders, ANewMotherOnAnEmptyListTakesTheLineChosenInTheSelector)
{
    const auto list = pcp::test::openScheduleList(10);
    ASSERT_TRUE(list->MainTable->isEmpty());
    messages.queueModal([&](QWidget& window) {
        auto& screen = dynamic_cast<Mother&>(window);
        screen.show();
        EXPECT_EQ(screen.Q_TabelaMae->state(), pcp::db::DatasetState::Insert);
        EXPECT_EQ(value(screen, "ID_LINHA_PRODUCAO").toInt(), 10);
        EXPECT_EQ(value(screen, "DESCRICAO_LINHA").toString(), QStringLiteral("Linha 10"));
        EXPECT_EQ(value(screen, "CODIGO_EMPRESA").toInt(), 1);
        EXPECT_FALSE(value(screen, "ID_TABELA_PCP_MAE").isNull());
        EXPECT_FALSE(screen.btnLinha->isEnabled());
        EXPECT_TRUE(screen.DBEditFamilia->isEnabled()) << "no orders yet";
        set(screen, "DESCRICAO", QStringLiteral("DESOSSA DO DIA"));
        set(screen, "DATA_PROGRAMACAO", list->cxDatePeriodo->date());
        set(screen, "CODIGO_FAMILIA", QStringLiteral("FD"));
        // A value set from code does not leave the edit, so the exit handler is called by hand; it
        // turns the code FD into the family that the stored row refers to as 1.
        screen.DBEditFamiliaExit();
        screen.Grava();
        return 0;
    });
    list->btnOPMae->click();
    // The two comparisons at the end print t when the date is today and the creating user is the
    // login.
    EXPECT_EQ(stored("select concat_ws('/', descricao, id_linha_producao, codigo_empresa, id_familia,"
                     " data_programacao::date = current_date, usuario_criacao = upper(session_user))"
                     " from valto_pcp.tabela_pcp_mae"),
              QStringLiteral("DESOSSA DO DIA/10/1/1/t/t"));
    EXPECT_EQ(list->MainTable->recordCount(), 1) << "the list shows the new mother";
}

TEST_F(MotherOrders, TheLookupOffersOnlyFreeOrdersOfTheMothersDateFamilyCompanyAndLine)
{
    addMother(5, 10, 1);
    addMother(6, 10, 1);
    run("insert into valto_fis.empresa (codigo_empresa, razao_social) values (2, 'Outra')");
    // The orders named as different each miss one condition. Order 2 has no description and order
    // 8 is set for 15:00 of the same day; both still have to be offered, so the date is compared
    // by day and not by its exact time.
    addOrder(1, 10, 0, QStringLiteral("id_familia = 1"));
    addOrder(2, 10, 0, QStringLiteral("id_familia = 1, descricao = null"));
    addOrder(3, 10, 1, QStringLiteral("id_familia = 1"));                           // another day
    addOrder(4, 10, 0, QStringLiteral("id_familia = 2"));                           // another family
    addOrder(5, 20, 0, QStringLiteral("id_familia = 1"));                           // another line
    addOrder(6, 10, 0, QStringLiteral("id_familia = 1, codigo_empresa = 2"));       // another company
    addOrder(7, 10, 0, QStringLiteral("id_familia = 1, id_tabela_pcp_mae = 6"));    // another mother's
    addOrder(8, 10, 0, QStringLiteral("id_familia = 1, data_programacao = data_programacao + interval '15 hours'"));
    const auto list = pcp::test::openScheduleList(10);
    onMother(*list, 5, [&](Mother& screen) {
        QStringList offered;
        // No id is given to choose, as the test wants only the ids that the lookup offers.
        chooseInLookup(QVariant(), &offered);
        screen.btnAddOPClick();
        EXPECT_EQ(offered, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("8")}));
    });
}

TEST_F(MotherOrders, AttachedOrdersLockFamilyAndDateAndAreStoredOnlyWithTheSave)
{
    addMother(5, 10, 1);
    addOrder(1, 10, 0, QStringLiteral("id_familia = 1"));
    addOrder(2, 10, 0, QStringLiteral("id_familia = 1"));
    run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values (1, 'P1', 'Picanha')");
    run("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto,"
        " tipo_unidade_medida, quantidade_produzir) values (1, 1, 1, 'U', 10), (2, 1, 1, 'U', 5)");
    // Sales order 7 asks for 40; a cancelled order's 100 are not planned.
    run("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao) values (7, 1, 'OV 7')");
    run("insert into valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade)"
        " values (70, 7, 1, 40)");
    // Has no condition, so it reaches orders 1 and 2, the only ones so far; order 3 gets its sales
    // order when it is added.
    run("update valto_pcp.tabela_pcp set id_ordem_venda = 7");
    addOrder(3, 10, 0, QStringLiteral("situacao = 'X', id_ordem_venda = 7"));
    run("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto,"
        " tipo_unidade_medida, quantidade_produzir) values (3, 1, 1, 'U', 100)");
    const auto list = pcp::test::openScheduleList(10);

    // Leaving without saving takes the attachment back.
    onMother(*list, 5, [&](Mother& screen) {
        chooseInLookup(1);
        screen.btnAddOPClick();
        EXPECT_EQ(screen.Q_OpRelacionadas->recordCount(), 1);
        EXPECT_EQ(attachedTo(1), QString()) << "not committed before the save";
        // The answer must be waiting before close, which asks the question at once.
        messages.queueAnswer(pcp::module::MessageService::Answer::No);
        screen.close();
    });
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(attachedTo(1), QString());

    // The first visit was abandoned, so this one has to start with no orders attached and the
    // family still open to change.
    onMother(*list, 5, [&](Mother& screen) {
        EXPECT_TRUE(screen.DBEditFamilia->isEnabled());
        for (const int order : {1, 2}) {
            chooseInLookup(order);
            screen.btnAddOPClick();
        }
        // The attached orders were chosen by the mother's family and date, so neither may change
        // while there are any.
        EXPECT_FALSE(screen.DBEditFamilia->isEnabled());
        EXPECT_FALSE(screen.DBEditProgramacao->isEnabled());
        EXPECT_FALSE(screen.btnFamilia->isEnabled());
        ASSERT_EQ(screen.Q_ItensOP->recordCount(), 1) << "the items of both orders, added up";
        // The two orders hold 10 and 5 of the same product, which the grid shows as one row of 15.
        EXPECT_EQ(screen.Q_ItensOP->fieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).value().toInt(), 15);
        EXPECT_EQ(screen.Q_ItensOP->fieldByName(QStringLiteral("TOTAL_ALOCADO")).value().toString(),
                  QStringLiteral("30")) << "each attached item counts the sales order's planned 15";
        // Per item, 40 asked less 15 planned leaves 25, and the two items add up to 50. Counting
        // the cancelled order's 100 would change this figure and the 30 above.
        EXPECT_EQ(screen.Q_ItensOP->fieldByName(QStringLiteral("SALDO_CONTRATO")).value().toString(),
                  QStringLiteral("50"));
        EXPECT_TRUE(screen.cxGridItens->groupColumns().contains(QStringLiteral("PROCESSO"))) << "the line has steps";
        screen.Grava();
    });
    EXPECT_EQ(attachedTo(1), QStringLiteral("5"));
    EXPECT_EQ(attachedTo(2), QStringLiteral("5"));

    onMother(*list, 5, [&](Mother& screen) {
        EXPECT_FALSE(screen.DBEditFamilia->isEnabled()) << "still locked when opened with orders";
        // Counts the orders still attached before each removal, so left == 1 marks the pass that
        // takes the last one.
        for (int left = 2; left > 0; --left) {
            messages.queueAnswer(pcp::module::MessageService::Answer::Yes);
            screen.btnExcluiOPClick();
            EXPECT_EQ(messages.shown().last().text, QStringLiteral("Deseja excluir o registro selecionado?"));
            EXPECT_EQ(screen.Q_OpRelacionadas->recordCount(), left - 1);
            EXPECT_EQ(screen.DBEditFamilia->isEnabled(), left == 1) << "unlocked once the last one left";
        }
        screen.Grava();
    });
    EXPECT_EQ(attachedTo(1), QString());
    EXPECT_EQ(attachedTo(2), QString());
    // Orders 1 and 2 and the cancelled 3.
    EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp"), QStringLiteral("3")) << "detached orders stay";
}

TEST_F(MotherOrders, AddingNeedsDateThenFamilyAndAnUnknownFamilyIsRefused)
{
    const auto list = pcp::test::openScheduleList(10);
    messages.queueModal([&](QWidget& window) {
        auto& screen = dynamic_cast<Mother&>(window);
        screen.show();
        // Date and family are both empty here, and the date is the one asked for first. EAbort
        // ends the action after its message has been shown.
        EXPECT_THROW(screen.btnAddOPClick(), pcp::EAbort);
        EXPECT_EQ(messages.shown().last(),
                  (ScriptedMessageService::ShownBox{BoxKind::Information, QString(),
                                                    QStringLiteral("É necessário informar a data de programação!"), {}}));
        set(screen, "DATA_PROGRAMACAO", list->cxDatePeriodo->date());
        EXPECT_THROW(screen.btnAddOPClick(), pcp::EAbort);
        EXPECT_EQ(messages.shown().last().text, QStringLiteral("É necessário informar a Família!"));
        set(screen, "CODIGO_FAMILIA", QStringLiteral("FM"));
        EXPECT_THROW(screen.DBEditFamiliaExit(), pcp::EAbort) << "an offal family on a deboning line";
        EXPECT_EQ(messages.shown().last().text,
                  QStringLiteral("Atenção! Família de rendimento não cadastrada no Sistema!"));
        // The refused code is cleared too, so it cannot stay in the row without a family behind
        // it.
        EXPECT_TRUE(value(screen, "CODIGO_FAMILIA").isNull());
        return 0;
    });
    list->btnOPMae->click();
    // The screen was left without Grava, so the row begun in it was not stored.
    EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp_mae"), QStringLiteral("0"));
}

TEST_F(MotherOrders, AnOffalMotherShowsTheSlaughterScheduleInsteadOfRawMaterial)
{
    addMother(7, 20, 3);
    const auto list = pcp::test::openScheduleList(20);
    onMother(*list, 7, [&](Mother& screen) {
        // Tab visibility is asked by position, so the position is looked up from the page and does
        // not depend on the order of the tabs.
        EXPECT_FALSE(screen.pgItens->isTabVisible(screen.pgItens->indexOf(screen.tsMateriaPrima)));
        EXPECT_TRUE(screen.pgItens->isTabVisible(screen.pgItens->indexOf(screen.tsEscalaAbate)));
        EXPECT_TRUE(screen.Q_EscalaAbate->isActive());
        EXPECT_TRUE(screen.cxGridItens->groupColumns().isEmpty()) << "a line without steps groups nothing";
    });
}

TEST_F(MotherOrders, DeletingAMotherFreesItsOrdersInTheSameTransaction)
{
    addMother(5, 10, 1);
    addOrder(1, 10, 0, QStringLiteral("id_familia = 1, id_tabela_pcp_mae = 5"));
    addOrder(2, 10, 0, QStringLiteral("id_familia = 1, id_tabela_pcp_mae = 5"));
    // Deleting the mother row fails until the test allows it, after the orders were freed.
    run("create table delete_allowed (allowed boolean)");
    // Returning old lets the delete go ahead once delete_allowed has a row. A before trigger that
    // returned null would skip the delete without any error.
    run("create function refuse_delete() returns trigger language plpgsql as $$ begin"
        " if not exists (select 1 from delete_allowed) then raise exception 'refused'; end if; return old; end $$");
    run("create trigger refuse_delete before delete on valto_pcp.tabela_pcp_mae for each row"
        " execute function refuse_delete()");
    const auto list = pcp::test::openScheduleList(10);
    ASSERT_TRUE(list->MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {1, 5}));

    messages.queueAnswer(pcp::module::MessageService::Answer::Yes);
    list->B_Exclui->click();
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("Deseja excluir a OP Mãe 5?"));
    // The orders are freed before the mother row is deleted, so the refused delete must also roll
    // that step back.
    EXPECT_EQ(attachedTo(1), QStringLiteral("5")) << "the failed delete freed nothing";
    EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp_mae"), QStringLiteral("1"));
    EXPECT_EQ(errors.size(), 1) << "the refusal reaches the error dialog";
    errors.clear();
    run("insert into delete_allowed values (true)");

    // The row is located again, so the second attempt does not depend on where the failed one left
    // the list.
    ASSERT_TRUE(list->MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {1, 5}));
    messages.queueAnswer(pcp::module::MessageService::Answer::Yes);
    list->B_Exclui->click();
    EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp_mae"), QStringLiteral("0"));
    // Both orders survive their mother and refer to none.
    EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp where id_tabela_pcp_mae is null"), QStringLiteral("2"));
    // The session is shared, so a transaction left open here would also hold whatever runs on it
    // next.
    EXPECT_FALSE(dataModule.Database1().inTransaction());
}

TEST_F(MotherOrders, NamedControlsCarryTheirNames)
{
    const auto list = pcp::test::openScheduleList(10);
    // The list owns this screen, so its controls can be read without opening it.
    Mother& screen = *list->F_ProgramacaoOrdemProducaoDetalheMae;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Ordem de Produção Mãe"));
    pcp::test::expectNamedObjects(screen, {{"Q_OpRelacionadas", screen.Q_OpRelacionadas}, {"Q_MateriaPrima", screen.Q_MateriaPrima},
                         {"Q_EscalaAbate", screen.Q_EscalaAbate},       {"Q_Sobras", screen.Q_Sobras},
                         {"Q_ItensOP", screen.Q_ItensOP},               {"Q_Insumos", screen.Q_Insumos},
                         {"pgItens", screen.pgItens},                   {"btnAddOP", screen.btnAddOP},
                         {"btnExcluiOP", screen.btnExcluiOP}});
    EXPECT_EQ(screen.btnAddOP->toolTip(), QStringLiteral("Inclui Item"));
    EXPECT_EQ(screen.btnExcluiOP->toolTip(), QStringLiteral("Exclui Item"));
    QStringList tabs;
    // Goes over the hidden tabs as well, so the captions come in the order of the layout whatever
    // the type of the line.
    for (int tab = 0; tab < screen.pgItens->count(); ++tab)
        tabs << screen.pgItens->tabText(tab);
    EXPECT_EQ(tabs, QStringList({QStringLiteral("OPs Relacionadas"), QStringLiteral("Matéria-Prima"),
                                 QStringLiteral("Escala de Abate"), QStringLiteral("Sobras"),
                                 QStringLiteral("Itens a Produzir"), QStringLiteral("Outros Insumos")}));
}

} // namespace
