/*
 * Checks how mixes of cuts on an order turn into its items and raw material. The tests fill the
 * mix dialog or change the order's mixes directly, then read the result from the database through
 * items() and rawMaterial(), which put the rows into one line of text. A dialog is modal, so its
 * handler has to be queued before the click that opens it. Apart from the good path they cover a
 * deletion the database refuses, missing or wrong input, a quantity of zero and the lookups.
 */
#include "lookup_opening.h"
#include "order_screen_fixture.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"

#include "db/wall_clock.h"

#include <QTabWidget>
#include <QToolButton>

using MixDialog = pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte;

// Order 1 on a line fed by mixes of cuts. Mix 1 makes products 1 (60 %) and
// 2 (40 %) from raw material 9 (100 %); mix 2 makes products 2 and 3 (50 %
// each); mix 3 is not used. Lot 11 is a production lot of the company, lot
// 12 a reprocess one; the order already has product 4, entered by hand.
class MixOfCuts : public OrderScreen {
protected:
    void SetUp() override
    {
        OrderScreen::SetUp();
        run("update valto_pcp.linha_producao set utiliza_mix_corte = 1 where id_linha_producao = 1");
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values"
            " (1, 'P1', 'Picanha'), (2, 'P2', 'Alcatra'), (3, 'P3', 'Maminha'), (4, 'P4', 'Fraldinha'),"
            " (9, 'R9', 'Traseiro')");
        run("insert into valto_pcp.procedencia (id_procedencia, descricao) values (1, 'Propria')");
        // The operation, PR or RP, is what separates the two lots: the dialog accepts 11 for this
        // order and answers that 12 is not registered.
        run("insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao)"
            " values (11, '11', 'Lote producao', 1, 'PR'), (12, '12', 'Lote reprocesso', 1, 'RP')");
        run("insert into valto_pcp.mix_corte (id_mix_corte, descricao) values (1, 'MIX A'), (2, 'MIX B'), (3, 'MIX C')");
        run("insert into valto_pcp.mix_corte_item (id_mix_corte, sequencial_produto, tipo, percentual) values"
            " (1, 1, 'I', 60), (1, 2, 'I', 40), (1, 9, 'M', 100), (2, 2, 'I', 50), (2, 3, 'I', 50)");
        // Has no link to a mix, so recalculating or deleting mixes must leave it alone; it closes
        // each items() text as "/4:7".
        run("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, quantidade_produzir) values (100, 1, 1, 4, 7)");
    }

    // The dialog as the user fills it: lot and origin (empty: left empty),
    // slaughter date and the programmed quantity of some mixes; "&OK" last.
    std::function<int(QWidget&)> fill(const char* lot, const QVariant& origin, const QVariant& slaughter,
                                      const QList<std::pair<int, int>>& quantities)
    {
        // Captures by copy because the handler runs later, when the dialog opens and the arguments
        // of fill() are gone. The lot is copied as a pointer only, so it has to be a string
        // literal or null.
        return [=](QWidget& window) {
            // A cast to a reference throws if another window opened instead of the mix dialog.
            auto& dialog = dynamic_cast<MixDialog&>(window);
            pcp::module::runGuarded([&] {
                if (lot) {
                    dialog.Q_MixCorte->fieldByName(QStringLiteral("NUMERO_LOTE")).setValue(QString::fromLatin1(lot));
                    // Setting the field from code moves no focus, so the exit handler is called by
                    // hand, here and after the origin.
                    dialog.edtLoteExit();
                }
                dialog.Q_MixCorte->fieldByName(QStringLiteral("ID_PROCEDENCIA")).setValue(origin);
                dialog.DBEdit2Exit();
                dialog.Q_MixCorte->fieldByName(QStringLiteral("DATA_ABATE")).setValue(slaughter);
                for (const auto& [mix, quantity] : quantities) {
                    // Moves to the row of that mix, which then takes the quantity. Mixes that are
                    // not listed keep the quantity the dialog opened with.
                    dialog.Q_MixCorteItens->locate({QStringLiteral("ID_MIX_CORTE")}, {mix});
                    dialog.Q_MixCorteItens->edit();
                    dialog.Q_MixCorteItens->fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).setValue(quantity);
                }
            });
            dialog.SpeedButton2->click();
            // The click on OK has already set the result; a dialog that refuses its input does not
            // report Accepted.
            return dialog.result();
        };
    }

    // The order's generated lines as "product:quantity" by mix, then the hand-entered ones.
    QString items() const
    {
        // concat() treats null as empty text, so an item without a mix starts with the bare slash,
        // and the left join keeps such items in the list. trim_scale makes 600.000 into 600, so
        // the texts do not depend on the column's scale.
        return stored("select string_agg(concat(m.id_mix_corte, '/', i.sequencial_produto, ':',"
                      " trim_scale(i.quantidade_produzir)), ' ' order by m.id_mix_corte nulls last, i.sequencial_produto)"
                      " from valto_pcp.item_tabela_pcp i"
                      " left join valto_pcp.item_tabela_pcp_mix m on m.id_item_tabela_pcp_mix = i.id_item_tabela_pcp_mix"
                      " where i.id_tabela_pcp = 1");
    }
    // The same form for the raw material, with lot, origin and slaughter date, since those come
    // from the dialog and not from the mix.
    QString rawMaterial() const
    {
        return stored("select string_agg(concat(m.id_mix_corte, '/', o.sequencial_produto, ':', trim_scale(o.quantidade),"
                      " ' lote ', o.id_parametro_lote, ' proc ', o.id_procedencia, ' abate ', o.data_abate::date),"
                      " ' ' order by m.id_mix_corte, o.sequencial_produto)"
                      " from valto_pcp.ordem_producao o"
                      " left join valto_pcp.item_tabela_pcp_mix m on m.id_item_tabela_pcp_mix = o.id_item_tabela_pcp_mix"
                      " where o.id_tabela_pcp = 1");
    }
};

TEST_F(MixOfCuts, EveryChangeOfTheMixesBringsTheItemsAndRawMaterialInLineAndShowsThem)
{
    onOrder([&](Detail& detail) {
        EXPECT_EQ(detail.PageControl1->currentWidget(), detail.TabMixCorte);
        ASSERT_TRUE(detail.SpeedButton4->isEnabled());
        EXPECT_EQ(detail.SpeedButton4->text(), QStringLiteral("Inclui Mix Corte"));
        messages.queueModal(fill("11", 1, pcp::db::wallClock(QDate(2026, 3, 2)), {{1, 1000}, {2, 200}}));
        detail.SpeedButton4->click();
        // 60 and 40 percent of 1000 give 600 and 400, and twice 50 percent of 200 gives 100 and
        // 100. Product 2 is in both mixes and keeps one line for each.
        EXPECT_EQ(items(), QStringLiteral("1/1:600 1/2:400 2/2:100 2/3:100 /4:7"));
        EXPECT_EQ(rawMaterial(), QStringLiteral("1/9:1000 lote 11 proc 1 abate 2026-03-02"));
        EXPECT_EQ(detail.Q_MixCorte->recordCount(), 2);
        // Four generated items and the one entered by hand.
        EXPECT_EQ(detail.Q_ItemTabelaPCP->recordCount(), 5) << "the items are shown again";
        EXPECT_EQ(detail.Q_MateriaPrima->recordCount(), 1);

        // A changed quantity follows; a product with boxes stays as it is.
        run("insert into valto_pcp.lote_entrada (id_item_tabela_pcp, producao, peso) select id_item_tabela_pcp, 1, 20"
            " from valto_pcp.item_tabela_pcp where sequencial_produto = 2 and quantidade_produzir = 100");
        ASSERT_TRUE(detail.Q_MixCorte->locate({QStringLiteral("ID_MIX_CORTE")}, {1}));
        detail.Q_MixCorte->edit();
        detail.Q_MixCorte->fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).setValue(500);
        // Posting alone must bring the items in line, as the database is read right after it: 500
        // gives 300 and 200.
        detail.Q_MixCorte->post();
        EXPECT_EQ(items(), QStringLiteral("1/1:300 1/2:200 2/2:100 2/3:100 /4:7"));
        EXPECT_EQ(rawMaterial(), QStringLiteral("1/9:500 lote 11 proc 1 abate 2026-03-02"));

        ASSERT_TRUE(detail.Q_MixCorte->locate({QStringLiteral("ID_MIX_CORTE")}, {2}));
        // The boxes were put on the line of 100 of product 2, which belongs to mix 2. That line
        // therefore stays and only loses its mix, while product 3, without boxes, goes.
        detail.SpeedButton6->click();
        EXPECT_EQ(stored("select count(*) from valto_pcp.item_tabela_pcp_mix"), QStringLiteral("1"));
        EXPECT_EQ(items(), QStringLiteral("1/1:300 1/2:200 /2:100 /4:7")) << "the produced line outlives its mix";
        EXPECT_EQ(detail.Q_ItemTabelaPCP->recordCount(), 4);
    });
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MixOfCuts, DeletingAMixIsUndoneWithItsExpansion)
{
    run("insert into valto_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte,"
        " id_procedencia, id_parametro_lote, quantidade_programada) values (1, 1, 2, 1, 11, 200)");
    // The mix was inserted by SQL and not through the screen, so its items, 100 each of products 2
    // and 3, are generated here.
    run("select pkg_tabela_pcp.atualizar_produtos_mix(1)");
    run("create function valto_pcp.teste_recusa() returns trigger language plpgsql as"
        " $$ begin raise exception 'item em uso'; end $$");
    // Makes each deletion of an item fail, so removing the mix fails at its items.
    run("create trigger recusa before delete on valto_pcp.item_tabela_pcp for each row execute function valto_pcp.teste_recusa()");
    onOrder([&](Detail& detail) {
        detail.SpeedButton6->click();
        EXPECT_EQ(detail.Q_MixCorte->recordCount(), 1) << "a refused deletion does not stay pending";
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("item em uso"))) << errors.first().toStdString();
    errors.clear();
    EXPECT_EQ(stored("select count(*) from valto_pcp.item_tabela_pcp_mix"), QStringLiteral("1"));
    // Both items are still linked to their mix, so nothing of the deletion was kept.
    EXPECT_EQ(items(), QStringLiteral("2/2:100 2/3:100 /4:7"));
}

TEST_F(MixOfCuts, TheDialogNeedsALotOfTheOrdersOperationAndAnOrigin)
{
    const struct {
        const char* lot;
        QVariant origin;
        QStringList warnings;
    } cases[] = {
        {nullptr, 1, {QStringLiteral("Atenção! Informe o campo Lote!")}},
        {"12", 1, {QStringLiteral("Lote não Cadastrado!"), QStringLiteral("Atenção! Informe o campo Lote!")}},
        {"11", QVariant(), {QStringLiteral("Atenção! Informe o campo Procedência!")}},
    };
    onOrder([&](Detail& detail) {
        for (const auto& [lot, origin, warnings] : cases) {
            const qsizetype before = boxes().size();
            int result = -1;
            // Wraps the handler of fill() to keep the dialog's result for the check below. The
            // bindings are copied by name because a lambda cannot capture structured bindings
            // before C++20.
            messages.queueModal([&, lot = lot, origin = origin](QWidget& window) {
                result = fill(lot, origin, QVariant(), {{1, 1000}})(window);
                return result;
            });
            detail.SpeedButton4->click();
            EXPECT_NE(result, QDialog::Accepted) << warnings.last().toStdString();
            // The boxes of earlier cases are still in the list, so only those added since the case
            // began are compared.
            EXPECT_EQ(boxes().mid(before), warnings);
        }
    });
    EXPECT_EQ(stored("select count(*) from valto_pcp.item_tabela_pcp_mix"), QStringLiteral("0"));
}

TEST_F(MixOfCuts, AZeroQuantityRemovesAMixAndAnEmptySlaughterDateKeepsTheOneStored)
{
    // Only the mixes are stored, without their items, so the items checked at the end come from
    // the dialog's OK.
    run("insert into valto_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte,"
        " id_procedencia, id_parametro_lote, data_abate, quantidade_programada) values"
        " (1, 1, 1, 1, 11, '2026-03-01', 1000), (2, 1, 2, 1, 11, '2026-03-01', 200)");
    onOrder([&](Detail& detail) {
        // Mix 1 is changed, mix 2 is removed, and mix 3, which the order never had, must not be
        // added by its zero.
        messages.queueModal(fill("11", 1, QVariant(), {{1, 800}, {2, 0}, {3, 0}}));
        detail.SpeedButton4->click();
    });
    EXPECT_EQ(stored("select string_agg(concat(id_mix_corte, ':', trim_scale(quantidade_programada), ' ', data_abate::date),"
                     " ' ' order by id_mix_corte) from valto_pcp.item_tabela_pcp_mix"),
              QStringLiteral("1:800 2026-03-01"));
    // 60 and 40 percent of 800; mix 2 leaves no items behind.
    EXPECT_EQ(items(), QStringLiteral("1/1:480 1/2:320 /4:7"));
}

TEST_F(MixOfCuts, TheLotAndOriginLookupsShowTheirSearchPanel)
{
    onOrder([&](Detail& detail) {
        // Runs while the mix dialog is open. Inside it expectLookups queues a second handler
        // before each click, as every lookup is a modal window of its own.
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<MixDialog&>(window);
            expectLookups(messages, *lookup,
                          {{"lot", dialog.b_lote, "Descrição", "Contendo"},
                           {"origin", dialog.b_procedencia, "Código", "Iniciado"}});
            // Leaves the dialog without OK, so no mix is entered.
            return int(QDialog::Rejected);
        });
        detail.SpeedButton4->click();
    });
}
