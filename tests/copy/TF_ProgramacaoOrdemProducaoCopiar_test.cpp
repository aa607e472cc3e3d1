/*
 * Drives the copy dialog through the schedule list that opens it, against a database filled for
 * each test, and checks the boxes shown and the rows written. A test opens the list for a line,
 * selects an order in the planner or ticks rows, then triggers the copy; the dialog is handled by
 * a callback queued beforehand in the scripted message service. That service also supplies the
 * answers to questions and records the boxes, so callbacks and answers must be queued before the
 * click that needs them. The fixture's rows carry fixed ids, and tests recognise copies by ids
 * above those or by a change in the number of orders.
 */
#include "copy/TF_ProgramacaoOrdemProducaoCopiar.h"

#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBPlanner2.h"

#include "db/eabort.h"

#include "support/object_names.h"
#include "support/schedule_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using Copy = pcp::copy::TF_ProgramacaoOrdemProducaoCopiar;
using BoxKind = ScriptedMessageService::BoxKind;
using Answer = pcp::module::MessageService::Answer;
using Box = ScriptedMessageService::ShownBox;

// Readable boxes in failure messages.
inline void PrintTo(const Box& box, std::ostream* out)
{
    *out << "{" << static_cast<int>(box.kind) << ", \"" << box.title.toStdString() << "\", \"" << box.text.toStdString()
         << "\"}";
}

namespace {

// Deboning line 10 with order 1 for today: two products, two raw-material
// lines (one a leftover) and two inputs. Line 11 wants the production date on
// the schedule date; line 12 is not the login's; line 30 is industrialised.
class CopyOrders : public pcp::test::ScheduleFixture {
protected:
    void SetUp() override
    {
        ScheduleFixture::SetUp();
        addLine(10, "D");
        addLine(11, "D", QStringLiteral("data_producao_igual_program = 1"));
        addLine(12, "D", {}, false);
        addLine(30, "I");
        addFamily(1, "FD", "D");
        // Material 3 has no type on purpose. Product P3 is made of it, and P3 is the product that
        // the refusal test expects to be reported as outside the yield family, while P1 and P2 are
        // of type P.
        run("insert into valto_mat.material (codigo_material, nome, tipo_material) values (1, 'Carne', 'P'),"
            " (2, 'Caixa', 'E'), (3, 'Sem tipo', null)");
        run("insert into valto_ven.linha (sequencial_linha, codigo_linha, descricao, origem) values (1, 'L', 'Cortes', 'P')");
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha,"
            " codigo_material) values (1, 'P1', 'Picanha', 1, 1), (2, 'P2', 'Alcatra', 1, 1), (3, 'P3', 'Avulso', 1, 3)");
        run("insert into valto_pcp.procedencia (id_procedencia, descricao) values (1, 'Propria')");
        // The family is given to this order alone among those the tests add. Its two items, added
        // next, are products 1 and 2, which are the ones the raw-material and input rows below
        // refer to.
        addOrder(1, 10, 0, QStringLiteral("id_familia = 1"));
        addItems(1, {1, 2});
        // One row has sobra 0 and the other sobra 1, so a count of 2 after a copy shows that the
        // leftover line was carried over as well as the normal one.
        run("insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia,"
            " quantidade, sobra) values (1, 1, 1, 1, 100, 0), (1, 1, 2, 1, 5, 1)");
        run("insert into valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material,"
            " consumo_previsto) values (1, 1, 2, 3), (1, 2, 2, 4)");
    }

    // Writes one item row per list entry, so a repeated number gives a repeated product: {1, 1, 2}
    // makes three rows, two of them for product 1. The order row must already have been added by
    // the caller.
    void addItems(int order, std::initializer_list<int> products)
    {
        for (const int product : products)
            run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto,"
                               " tipo_unidade_medida, quantidade_produzir) values (%1, 1, %2, 'U', 10)")
                    .arg(order)
                    .arg(product));
    }

    // Writes to the dataset behind the dialog, not to an edit control. Typed text is therefore not
    // parsed here, and fields whose editor is disabled or hidden can be given a value too; the
    // test for invalid typing uses key presses instead.
    static void set(Copy& dialog, const char* field, const QVariant& value)
    {
        dialog.Q_Valores->fieldByName(QString::fromLatin1(field)).setValue(value);
    }

    // The day is taken from the database and not from the client clock, so dates computed in the
    // tests agree with rows the database dates itself, even if the two clocks are on different
    // days.
    QDate today() const { return QDate::fromString(stored("select current_date"), Qt::ISODate); }

    // Starts the copy from the list's current state, lets `fill` set the
    // dialog up, answers the questions with `answers` and clicks "&OK";
    // true when the dialog closed with OK.
    bool copy(pcp::schedule::TF_ProgramacaoOrdemProducao& list, const std::function<void(Copy&)>& fill,
              QList<Answer> answers = {Answer::Yes})
    {
        bool accepted = false;
        // The callback has to be queued before b_copiarClick, because the dialog is run inside
        // that call. The captured references stay valid for the same reason: the locals of this
        // function are still alive while the callback runs.
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<Copy&>(window);
            dialog.show();
            fill(dialog);
            // Answers are queued after the dialog has been filled and directly before OK, in the
            // order the questions will come. A case that expects a second question passes two,
            // such as Yes for the confirmation and No for the next one.
            for (const Answer answer : answers)
                messages.queueAnswer(answer);
            dialog.SpeedButton2->click();
            // A QDialog's result is Rejected until it is accepted, so a check that refuses and
            // leaves the dialog open makes this false. The dialog is then still visible, which is
            // why it is hidden before the callback returns.
            accepted = dialog.result() == QDialog::Accepted;
            dialog.hide();
            return dialog.result();
        });
        list.b_copiarClick();
        return accepted;
    }

    // Clicks the planner item of `key` ("O1": order 1, "M1": mother 1).
    // Clicks the planner cell of `key`; an empty key clicks an empty cell, which selects nothing.
    static void selectInPlanner(pcp::schedule::TF_ProgramacaoOrdemProducao& list, const QString& key)
    {
        // Looks through 120 columns of 4 lanes for the first cell whose key matches. A cell
        // without an item gives an empty string, so the same comparison finds an item or, for an
        // empty key, a free cell.
        pcp::framework::DBPlanner2& planner = *list.DBPlanner2;
        // An empty cell is sought where the user sees it.
        const int first = key.isEmpty() ? planner.firstVisibleColumn() : 0;
        for (int column = first; column < first + 120; ++column)
            for (int lane = 0; lane < 4; ++lane)
                if (planner.itemKeyAt(column, lane).toString() == key) {
                    QTest::mouseClick(planner.viewport(), Qt::LeftButton, {}, planner.cellRect(column, lane).center());
                    // With nothing selected, value(0) yields an empty variant, whose text equals
                    // an empty key. A failed ASSERT or FAIL leaves just this helper, not the
                    // calling test, which then goes on with whatever selection the list had.
                    ASSERT_EQ(planner.selectedKeys().value(0).toString(), key);
                    return;
                }
        FAIL() << "no planner item " << key.toStdString();
    }

    // The boxes shown since `from`, the modal runs of windows left out.
    QList<Box> boxesSince(qsizetype from) const
    {
        // The recorded boxes pile up over a whole test, so callers note the size before an action
        // and pass it here. Passing 0 gives the boxes since the recording began.
        QList<Box> boxes = messages.shown().mid(from);
        boxes.removeIf([](const Box& box) { return box.kind == BoxKind::Modal; });
        return boxes;
    }

    int orders() const { return stored("select count(*) from valto_pcp.tabela_pcp").toInt(); }
    // The row with the highest id is the last one inserted, so right after a single copy this
    // reads the copy. The column text goes into the SQL as it is, which lets callers pass an
    // expression such as a cast to date.
    QString newest(const QString& column) const
    {
        return stored(QStringLiteral("select %1 from valto_pcp.tabela_pcp order by id_tabela_pcp desc limit 1").arg(column));
    }
};

TEST_F(CopyOrders, OneOrderIsCopiedWithOrWithoutItsRawMaterial)
{
    const auto list = pcp::test::openScheduleList(10);
    // Both passes use the same list and source order. The second pass leaves another copy beside
    // the first, so the checks below are tied to the id of the newest order and not to table
    // totals.
    for (const bool rawMaterial : {true, false}) {
        SCOPED_TRACE(rawMaterial);
        selectInPlanner(*list, QStringLiteral("O1"));
        const qsizetype shownBefore = messages.shown().size();
        const QDate day = today().addDays(7);
        EXPECT_TRUE(copy(*list, [&](Copy& dialog) {
            EXPECT_EQ(dialog.lbDescricaoOrdem->text(), QStringLiteral("Ordem 1"));
            EXPECT_EQ(dialog.lbDescricaoLinha->text(), QStringLiteral("Linha 10"));
            EXPECT_TRUE(dialog.cbxCopiarMateriaPrima->isChecked());
            // isVisibleTo asks whether the field would show if the dialog did, so the answer
            // depends on the field's own state and that of its parents below the dialog, not on
            // the dialog being on screen.
            EXPECT_FALSE(dialog.edtQuantidade->isVisibleTo(&dialog));
            dialog.cbxCopiarMateriaPrima->setChecked(rawMaterial);
            set(dialog, "DATA_PROGRAMACAO", day);
        }));
        // value(0) gives a default box if none was shown, so a missing question ends as a failed
        // comparison and not as an access beyond the list.
        EXPECT_EQ(boxesSince(shownBefore).value(0).text,
                  QStringLiteral("Deseja copiar a(s) ordem(ns) de produção Ordem 1 ?"));
        const QString id = newest(QStringLiteral("id_tabela_pcp"));
        const auto count = [&](const char* table) {
            return stored(QStringLiteral("select count(*) from valto_pcp.%1 where id_tabela_pcp = %2")
                              .arg(QLatin1String(table), id))
                .toInt();
        };
        EXPECT_EQ(newest(QStringLiteral("data_programacao::date")), day.toString(Qt::ISODate));
        EXPECT_EQ(count("item_tabela_pcp"), 2);
        // The inputs do not depend on the raw-material box: both are expected in either pass. The
        // ordem_producao rows are what the box governs, 2 when it is ticked and 0 when it is not.
        EXPECT_EQ(count("item_tabela_pcp_insumo"), 2);
        EXPECT_EQ(count("ordem_producao"), rawMaterial ? 2 : 0);
    }
}

TEST_F(CopyOrders, ThreeTickedOrdersAreCopiedButNeverATickedMotherRow)
{
    for (const int order : {31, 32, 33, 34})
        addOrder(order, 30, 0);
    // The mother's number is that of an unticked order: reading it as an order would copy that one.
    run("insert into valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao, data_programacao)"
        " values (34, 1, 30, valto.sysdate()::date)");
    const auto list = pcp::test::openScheduleList(30);
    ASSERT_EQ(list->PageControl1->currentWidget(), list->TabIndustrializados);
    list->SelecionarOP(1);
    // Order 34 and the mother row share the number 34, so the id alone could land on either.
    // TABELA_MAE 0 picks the order, which is then unticked while the mother stays ticked.
    ASSERT_TRUE(list->MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 34}));
    list->MainTable->edit();
    list->MainTable->fieldByName(QStringLiteral("SELECIONADO")).setValue(0);
    list->MainTable->post();
    // Moves the cursor off the unticked order 34 to the ticked 31, so the copy starts with a
    // ticked order as the current row.
    ASSERT_TRUE(list->MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 31}));

    EXPECT_TRUE(copy(*list, [&](Copy& dialog) {
        // With several orders ticked there is no single origin to show or choose, so the origin
        // field and its button are expected to be hidden.
        EXPECT_FALSE(dialog.EdOrdemOrigem->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.b_ordem->isVisibleTo(&dialog));
        set(dialog, "DATA_PROGRAMACAO", today().addDays(1));
    }));
    // For several orders the question lists their numbers, joined by commas, whereas a single
    // order is named by its description.
    EXPECT_EQ(boxesSince(0).value(0).text, QStringLiteral("Deseja copiar a(s) ordem(ns) de produção 31,32,33 ?"));
    // Ids above 34 belong to the copies. If the mother row had been read as an order, a fourth
    // entry, Ordem 34, would appear here. Sorting by description keeps the check independent of
    // the order in which the copies were made.
    EXPECT_EQ(stored("select string_agg(descricao, ',' order by descricao) from valto_pcp.tabela_pcp"
                     " where id_tabela_pcp > 34"),
              QStringLiteral("Ordem 31,Ordem 32,Ordem 33"));
}

TEST_F(CopyOrders, SeveralCopiesOfOneOrderAndOnlyWhileTheBoxIsTicked)
{
    const auto list = pcp::test::openScheduleList(10);
    // Returns how many orders one run added, by comparing the count before and after. Each run
    // therefore stands on its own, although the copies of the earlier run are still in the table.
    const auto copies = [&](bool ticked, int quantity) {
        selectInPlanner(*list, QStringLiteral("O1"));
        const int before = orders();
        EXPECT_TRUE(copy(*list, [&](Copy& dialog) {
            dialog.chkCopiarMaisDeUmaOP->click();
            EXPECT_TRUE(dialog.edtQuantidade->isVisibleTo(&dialog));
            set(dialog, "QUANTIDADE", quantity);
            // The second click unticks the box after the quantity was entered, so the field still
            // holds a number when OK is clicked. With 3 entered, the run is expected to add 1
            // order, which shows that the box decides and not the leftover quantity.
            if (!ticked)
                dialog.chkCopiarMaisDeUmaOP->click();
            set(dialog, "DATA_PROGRAMACAO", today().addDays(2));
        }));
        return orders() - before;
    };
    EXPECT_EQ(copies(true, 5), 5);
    // The source is order 1 and the five copies have the ids above it. Reading priorities by
    // ascending id gives 2, 3, 4, 5, 6, so a priority used twice or skipped would change the
    // string.
    EXPECT_EQ(stored("select string_agg(prioridade::text, ',' order by id_tabela_pcp) from valto_pcp.tabela_pcp"
                     " where id_tabela_pcp > 1"),
              QStringLiteral("2,3,4,5,6")) << "each copy the next priority of the line";
    EXPECT_EQ(copies(false, 3), 1) << "unticked, one copy";
}

// Order 2 has no description: its number is what the copy asks about.
TEST_F(CopyOrders, ALineWithProductionOnTheScheduleDateCopiesWithThatDate)
{
    addOrder(2, 11, 0, QStringLiteral("descricao = null"));
    addItems(2, {1});
    const auto list = pcp::test::openScheduleList(11);
    selectInPlanner(*list, QStringLiteral("O2"));
    const QDate day = today().addDays(3);
    EXPECT_TRUE(copy(*list, [&](Copy& dialog) {
        // The production date cannot be edited on this line. The test still puts today into the
        // field through the dataset and then sets a schedule date three days later, so the copy
        // has to end up with the later date and not with the value planted first.
        EXPECT_FALSE(dialog.AdrockDateTimeEdit1->isEnabled());
        set(dialog, "DATA_PRODUCAO", today());
        set(dialog, "DATA_PROGRAMACAO", day);
    }));
    EXPECT_EQ(boxesSince(0).value(0).text, QStringLiteral("Deseja copiar a(s) ordem(ns) de produção 2 ?"));
    // The distinct dates are joined into one string, so it equals a single day when the copied
    // items agree. An item with another date would add a second entry, and a copy without dated
    // items would give no text at all.
    EXPECT_EQ(stored("select string_agg(distinct i.data_producao::date::text, ',') from valto_pcp.item_tabela_pcp i"
                     " where i.id_tabela_pcp > 2"),
              day.toString(Qt::ISODate));
}

// Every refusal and question, in the order the checks run; each keeps the
// dialog open with its values and writes nothing.
TEST_F(CopyOrders, RefusalsAndQuestionsKeepTheDialogOpenAndWriteNothing)
{
    run("insert into valto.config_valto (estoque_on_line, utiliza_rendimento) values (1, 0)");
    // With a limit of 2 days and a schedule date of today plus 10, the earliest production date
    // allowed is today plus 8. The case below uses today plus 7, one day too early, and expects
    // the message to quote the limit.
    run("update valto_pcp.parametros set dias_limite_prod_retroativa = 2");
    // Orders 2 to 4 each lead to a different outcome about products. Order 2 holds P1 twice, which
    // raises a question; order 3 holds just P3, which is refused outright; order 4 mixes P1 with
    // P3, which raises a question again.
    addOrder(2, 10, 0);
    addItems(2, {1, 1, 2});
    addOrder(3, 10, 0);
    addItems(3, {3});
    addOrder(4, 10, 0);
    addItems(4, {1, 3});
    const QDate day = today().addDays(10);
    const QString limit = day.addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    const QString relacao = QStringLiteral("\rAbaixo segue relação dos produtos: \r");
    // One refusal: how to fill the dialog, the answers to give, and the boxes expected. Set
    // confirmation to false when the check comes before the opening question, as with a missing or
    // unknown origin; otherwise the first box is taken to be that question and is not listed in
    // boxes.
    struct Case {
        const char* name;
        std::function<void(Copy&)> fill;
        QList<Answer> answers;
        QList<Box> boxes; // after the confirmation, when it is asked
        bool confirmation = true;
    };
    const auto fillDates = [day](Copy& dialog) { set(dialog, "DATA_PROGRAMACAO", day); };
    // Chains two fill steps into one. Both are captured by value because the returned function
    // runs long after the parameters are gone.
    const auto then = [](std::function<void(Copy&)> first, std::function<void(Copy&)> second) {
        return [first, second](Copy& dialog) {
            first(dialog);
            second(dialog);
        };
    };
    // The confirmation comes before the date, line, quantity and product checks, so those cases
    // start with the answer Yes. The two product questions need a No as well, since their refusal
    // comes from the user and not from the dialog. Cases about later checks fill in the schedule
    // date first, or its absence would be reported instead.
    const QList<Case> cases = {
        {"no origin", [](Copy& dialog) { set(dialog, "ORDEM_ORIGEM", QVariant()); }, {},
         {{BoxKind::Warning, QString(),
           QStringLiteral("Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"), {}}},
         false},
        {"confirmation refused", fillDates, {Answer::No}, {}},
        {"slaughter after production",
         then(fillDates, [day](Copy& dialog) {
             set(dialog, "DATA_PRODUCAO", day);
             set(dialog, "DATA_ABATE", day.addDays(1));
         }),
         {Answer::Yes},
         {{BoxKind::Warning, QStringLiteral("Atenção"),
           QStringLiteral("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."), {}}}},
        {"beyond the retroactive limit",
         then(fillDates, [day](Copy& dialog) { set(dialog, "DATA_PRODUCAO", day.addDays(-3)); }),
         {Answer::Yes},
         {{BoxKind::Warning, QString(),
           QStringLiteral("Operação não permitida!\r\nInforme uma data de produção maior ou igual a %1 (data de "
                          "programação menos 2 dias)")
               .arg(limit),
           {}}}},
        {"origin that does not exist", then(fillDates, [](Copy& dialog) { set(dialog, "ORDEM_ORIGEM", 999); }), {},
         {{BoxKind::Warning, QString(),
           QStringLiteral("Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"), {}}},
         false},
        {"no schedule date", [](Copy&) {}, {Answer::Yes},
         {{BoxKind::Error, QString(), QStringLiteral("ATENÇÃO: É necessário informar a data de programação !"), {}}}},
        {"line the user may not use", then(fillDates, [](Copy& dialog) { set(dialog, "ID_LINHA_PRODUCAO", 12); }),
         {Answer::Yes},
         {{BoxKind::Information, QString(), QStringLiteral("Linha de Produção não  existe  ou está  desativada"), {}}}},
        {"no copies", then(fillDates, [](Copy& dialog) {
             // The box has to be ticked for the quantity to count. The values 0 here and 101 in
             // the next case lie just outside the accepted range of 1 to 100, so together they
             // test both ends.
             dialog.chkCopiarMaisDeUmaOP->click();
             set(dialog, "QUANTIDADE", 0);
         }),
         {Answer::Yes},
         {{BoxKind::Error, QString(), QStringLiteral("A quantidade de cópias deve ser um número inteiro de 1 a 100!"), {}}}},
        {"too many copies", then(fillDates, [](Copy& dialog) {
             dialog.chkCopiarMaisDeUmaOP->click();
             set(dialog, "QUANTIDADE", 101);
         }),
         {Answer::Yes},
         {{BoxKind::Error, QString(), QStringLiteral("A quantidade de cópias deve ser um número inteiro de 1 a 100!"), {}}}},
        {"repeated products, not going on", then(fillDates, [](Copy& dialog) { set(dialog, "ORDEM_ORIGEM", 2); }),
         {Answer::Yes, Answer::No},
         {{BoxKind::Question, QString(),
           QStringLiteral("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a "
                          "existência de mais de um item do mesmo.")
               + relacao + QStringLiteral("   P1 - Picanha\r\n\rDeseja Continuar ?"),
           {}}}},
        {"no product of the family", then(fillDates, [](Copy& dialog) { set(dialog, "ORDEM_ORIGEM", 3); }),
         {Answer::Yes},
         {{BoxKind::Error, QString(),
           QStringLiteral("ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de "
                          "rendimento!")
               + relacao + QStringLiteral("   P3 - Avulso\r\n\r"),
           {}}}},
        {"some products outside the family, not going on",
         then(fillDates, [](Copy& dialog) { set(dialog, "ORDEM_ORIGEM", 4); }), {Answer::Yes, Answer::No},
         {{BoxKind::Question, QString(),
           QStringLiteral("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) "
                          "não cadastrado(s) para a familia de rendimento!")
               + relacao + QStringLiteral("   P3 - Avulso\r\n\rDeseja Continuar ?"),
           {}}}},
    };
    const auto list = pcp::test::openScheduleList(10);
    selectInPlanner(*list, QStringLiteral("O1"));
    // Taken once for the whole loop, because no case may add an order. If one did, the cases after
    // it would fail as well, so the first failure reported is the one to look at.
    const int before = orders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype shownBefore = messages.shown().size();
        QVariant scheduleKept;
        EXPECT_FALSE(copy(*list, [&](Copy& dialog) {
            c.fill(dialog);
            scheduleKept = dialog.Q_Valores->fieldByName(QStringLiteral("DATA_PROGRAMACAO")).value();
        }, c.answers));
        QList<Box> shown = boxesSince(shownBefore);
        if (c.confirmation && !shown.isEmpty()) {
            // Just the start of the question is compared, since the order named after it changes
            // with the origin each case sets. The box is then dropped so that the rest can be
            // compared with the expected list in full.
            EXPECT_TRUE(shown.first().text.startsWith(QStringLiteral("Deseja copiar a(s) ordem(ns) de produção ")));
            shown.removeFirst();
        }
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(orders(), before);
    }
}

// The line is switched off after the list was opened and the order selected. The list thus still
// offers the order, and it falls to the dialog to notice that its line can no longer be used.
TEST_F(CopyOrders, ALineTheUserMayNoLongerUseIsReportedOnceTheDialogIsSetUp)
{
    const auto list = pcp::test::openScheduleList(10);
    selectInPlanner(*list, QStringLiteral("O1"));
    run("update valto_pcp.linha_producao set ativa = 0 where id_linha_producao = 10");
    const qsizetype before = messages.shown().size();
    bool shown = false;
    messages.queueModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<Copy&>(window);
        dialog.show();
        shown = true;
        // The message must already be there when the dialog is run, and exactly once. The
        // expectations after it show that setting up did not stop at the message: the order and
        // the default states are in place, and the line field was left empty.
        EXPECT_EQ(boxesSince(before), QList<Box>({{BoxKind::Information, QString(),
                                                   QStringLiteral("Linha de Produção não  existe  ou está  desativada"),
                                                   {}}}));
        EXPECT_EQ(dialog.lbDescricaoOrdem->text(), QStringLiteral("Ordem 1"));
        EXPECT_TRUE(dialog.cbxCopiarMateriaPrima->isChecked());
        EXPECT_FALSE(dialog.edtQuantidade->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.Q_Valores->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value().isNull());
        dialog.hide();
        return int(QDialog::Rejected);
    });
    list->b_copiarClick();
    // The expectations above live in a callback. Without this flag the test would pass unnoticed
    // if the dialog never opened.
    EXPECT_TRUE(shown);
}

TEST_F(CopyOrders, TypedTextThatIsNoDateOrWholeNumberIsRefusedBeforeAnything)
{
    const auto list = pcp::test::openScheduleList(10);
    selectInPlanner(*list, QStringLiteral("O1"));
    // One entry has a day that February lacks, the other a decimal comma where a whole number is
    // wanted. Each names the control to type into by its object name.
    for (const auto& [field, typed, message] :
         {std::tuple{"AdrockDateTimeEdit3", "31/02/2026", "'31/02/2026' não é uma data válida."},
          std::tuple{"edtQuantidade", "2,5", "'2,5' não é um número válido."}}) {
        SCOPED_TRACE(field);
        const qsizetype shownBefore = messages.shown().size();
        EXPECT_FALSE(copy(*list, [&](Copy& dialog) {
            // Needed for the quantity field, which is hidden until the box is ticked and could not
            // take the focus while hidden. It does no harm to the date entry.
            dialog.chkCopiarMaisDeUmaOP->click();
            auto* edit = dialog.findChild<pcp::framework::DBEdit*>(QString::fromLatin1(field));
            // Key presses reach the edit as a user's would once its window is active and it has
            // the focus. Selecting the text first makes the typing replace what is there.
            QApplication::setActiveWindow(&dialog);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromUtf8(typed));
        }, {}));
        // No answers were queued, and the warning must be the sole box: bad text is refused before
        // the confirmation question is asked.
        EXPECT_EQ(boxesSince(shownBefore), (QList<Box>{{BoxKind::Warning, QString(), QString::fromUtf8(message), {}}}));
        EXPECT_EQ(orders(), 1);
    }
}

TEST_F(CopyOrders, APlannerItemOfAMotherOrNoneIsNoOrderToCopy)
{
    // The mother gets number 1 on the same line as order 1. If the copy looked at the number and
    // ignored the M of the key, it would take order 1 for the selection and open the dialog
    // instead of refusing.
    run("insert into valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao, data_programacao)"
        " values (1, 1, 10, valto.sysdate()::date)");
    const auto list = pcp::test::openScheduleList(10);
    ASSERT_EQ(list->PageControl1->currentWidget(), list->TabProgramada);
    // The list opens with today's first order selected; clicking an empty cell selects none.
    for (const char* selected : {"", "M1"}) {
        SCOPED_TRACE(selected);
        selectInPlanner(*list, QString::fromLatin1(selected));
        // The list reports the problem in a box and then aborts by exception, so the dialog is not
        // opened and no callback is queued for it. The box is checked as the last one shown,
        // because earlier rounds leave theirs in the record.
        EXPECT_THROW(list->b_copiarClick(), pcp::EAbort);
        EXPECT_EQ(messages.shown().last(),
                  (Box{BoxKind::Error, QString(), QStringLiteral("Atenção! \r\rSelecione uma OP Válida..."), {}}));
    }
    // The same list is used after two aborted attempts, to show that they leave it able to copy a
    // real order.
    selectInPlanner(*list, QStringLiteral("O1"));
    EXPECT_TRUE(copy(*list, [&](Copy& dialog) {
        EXPECT_EQ(dialog.Q_Valores->fieldByName(QStringLiteral("ORDEM_ORIGEM")).value().toInt(), 1);
        set(dialog, "DATA_PROGRAMACAO", today());
    }));
}

TEST_F(CopyOrders, NamedControlsCarryTheirNamesAndCaptions)
{
    const auto list = pcp::test::openScheduleList(10);
    messages.queueModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<Copy&>(window);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Copiar Ordem Produção..."));
        // Object names matter beyond this check: the test for invalid typing finds its edits by
        // name, so renaming a control breaks it there too.
        pcp::test::expectNamedObjects(
            dialog, {{"EdOrdemOrigem", dialog.EdOrdemOrigem},         {"b_ordem", dialog.b_ordem},
                     {"lbDescricaoOrdem", dialog.lbDescricaoOrdem},   {"EdLinhaProducao", dialog.EdLinhaProducao},
                     {"b_linha", dialog.b_linha},                     {"lbDescricaoLinha", dialog.lbDescricaoLinha},
                     {"AdrockDateTimeEdit3", dialog.AdrockDateTimeEdit3}, {"AdrockDateTimeEdit1", dialog.AdrockDateTimeEdit1},
                     {"dedtDataEtiqueta", dialog.dedtDataEtiqueta},   {"AdrockDateTimeEdit2", dialog.AdrockDateTimeEdit2},
                     {"cbxCopiarMateriaPrima", dialog.cbxCopiarMateriaPrima},
                     {"chkCopiarMaisDeUmaOP", dialog.chkCopiarMaisDeUmaOP}, {"edtQuantidade", dialog.edtQuantidade},
                     {"QryOrdemOrigem", dialog.QryOrdemOrigem},       {"SpeedButton2", dialog.SpeedButton2}});
        const QList<QPair<QWidget*, const char*>> captions = {
            {dialog.EdOrdemOrigem, "Ordem Produção Origem"}, {dialog.EdLinhaProducao, "Linha"},
            {dialog.AdrockDateTimeEdit3, "Programação"},    {dialog.AdrockDateTimeEdit1, "Data Produção"},
            {dialog.dedtDataEtiqueta, "Data Etiqueta"},     {dialog.AdrockDateTimeEdit2, "Data Abate"},
            {dialog.edtQuantidade, "Quantidade"}};
        // Counts the labels that were matched with a field. The comparison inside the loop does
        // not run for a field that no label has as its buddy, so without the final count a missing
        // caption would go unnoticed.
        qsizetype captioned = 0;
        for (const QLabel* label : dialog.ClientArea->findChildren<QLabel*>())
            for (const auto& [field, caption] : captions)
                if (label->buddy() == field) {
                    EXPECT_EQ(label->text(), QString::fromUtf8(caption));
                    ++captioned;
                }
        EXPECT_EQ(captioned, captions.size());
        EXPECT_EQ(dialog.cbxCopiarMateriaPrima->text(), QStringLiteral("Copiar Matéria-Prima"));
        EXPECT_EQ(dialog.chkCopiarMaisDeUmaOP->text(), QStringLiteral("Mais de uma Cópia"));
        // Zero is QDialog::Rejected, so the dialog ends as cancelled after the inspection.
        return 0;
    });
    selectInPlanner(*list, QStringLiteral("O1"));
    list->b_copiarClick();
}

} // namespace
