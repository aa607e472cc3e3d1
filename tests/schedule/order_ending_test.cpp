/*
 * Ends production orders from the list screen and checks what the user is told and what the
 * database holds afterwards. A test adds orders, shows the list, ticks rows and clicks the ending
 * button; endTicked scripts the question and the ending-day dialog that follow. Those replies sit
 * in the shared message service and have to be queued before the click, because the click runs the
 * whole flow. Results are read back with SQL into short strings, so one comparison covers several
 * columns. The cases go from refusals before the question, through day rules and box samples, to
 * statements that fail halfway.
 */
#include "order_workflow_fixture.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"

#include <QDateEdit>
#include <QLabel>

using pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento;
using pcp::schedule::TF_ProgramacaoOrdemProducao;
using Answer = pcp::module::MessageService::Answer;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Every test starts with line "I" and one employee row. Rules of the line are changed by updates
// without a where clause, which is enough while a single line exists.
class OrderEnding : public OrderWorkflow {
protected:
    void SetUp() override
    {
        // The base class is set up first, since addLine and run are inherited from it and write to
        // the database.
        OrderWorkflow::SetUp();
        addLine("I");
        // The row is tied to the database session user through valto.usuario(). One test later
        // clears encerrar_ordem_producao on it and then gets the message about the missing
        // permission.
        run("insert into valto_rh.funcionario values (1, 'Planejador', valto.usuario(), 1)");
    }

    // Ticks the orders and ends them; `dialog` acts on the ending-day dialog
    // (by default: accepts the day it proposes).
    void endTicked(TF_ProgramacaoOrdemProducao& screen, const QList<int>& ids,
                   const std::function<void(TF_ProgramacaoOrdemProducaoDetalheEncerramento&)>& dialog = {})
    {
        // Ticks already on the screen are kept, so a caller names just the orders still to be
        // clicked. Naming a ticked one would click its cell a second time.
        for (const int id : ids)
            clickCell(screen, id, "SELECIONADO");
        // The question and the dialog both come up during the click on B_Encerrar below, so their
        // replies must be waiting before it.
        messages.queueAnswer(Answer::Yes);
        // The callback is captured by copy because the queued handler runs later, from inside the
        // click.
        messages.queueModal([dialog](QWidget& window) {
            // A cast to a reference throws if some other window comes up, so a test cannot go on
            // with the wrong dialog.
            auto& ending = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento&>(window);
            if (dialog)
                dialog(ending);
            // Leaving through B_Sair is what accepts the day: no other button is pressed, and the
            // orders end after it.
            ending.B_Sair->click();
            return 0;
        });
        screen.B_Encerrar->click();
    }

    // Works on a disabled edit too, as Qt's enabled state holds back user input and not setDate.
    // The cases with rule 'I' depend on this to choose a day the user could not type.
    static void pick(TF_ProgramacaoOrdemProducaoDetalheEncerramento& dialog, const QDate& day)
    {
        dialog.edtDataEncerramento->setDate(day);
    }

    // situation, ending day, entry and exit flags of the order
    QString state(int id) const
    {
        // An untouched order reads "A - 00"; one ended on 5 January 2026 and off the floor reads
        // "C 05/01/2026 00". The coalesce is needed because a null day would turn the whole
        // concatenation into null.
        return stored(QStringLiteral("select situacao || ' ' || coalesce(to_char(data_encerramento, 'DD/MM/YYYY'), '-')"
                                     " || ' ' || ativa_entrada || ativa_saida from valto_pcp.tabela_pcp"
                                     " where id_tabela_pcp = %1")
                          .arg(id));
    }

    // Everything an ending changes: orders, items and activity periods.
    QString everything() const
    {
        // Each list is ordered by its key, so equal rows give equal text and two calls can be
        // compared directly. An order active for entry, with one item and one open period, gives
        // something like "1A-10 | 1A | Etrue". The history part falls back to '-' because
        // string_agg over no rows is null and would wipe out the rest.
        return stored("select (select string_agg(id_tabela_pcp || situacao || coalesce(data_encerramento::text, '-')"
                      "        || ativa_entrada || ativa_saida, ' ' order by id_tabela_pcp) from valto_pcp.tabela_pcp)"
                      " || ' | ' || (select string_agg(id_item_tabela_pcp || situacao, ' ' order by id_item_tabela_pcp)"
                      "        from valto_pcp.item_tabela_pcp)"
                      " || ' | ' || coalesce((select string_agg(situacao || (data_fim is null), ' '"
                      "        order by id_historico_horas_tabela_pcp) from valto_pcp.historico_horas_tabela_pcp), '-')");
    }

    // Written in the same day format as state(), so it can be put straight into an expected
    // string. It comes from the clock of the test process, while the screen works with the
    // server's day, so both must be on the same date.
    static QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

    // The arguments come as kind, text, title, but the box is filled as kind, title, text. Most
    // expected boxes have no title, hence the default at the end.
    static ScriptedMessageService::ShownBox box(BoxKind kind, const QString& text, const QString& title = QString())
    {
        return {kind, title, text, {}};
    }

    // Records one unit of product 1 with movement kind 'PRD', the kind that counts as production
    // when the ending day is proposed.
    void produced(int id, const char* day)
    {
        run(QStringLiteral("insert into valto_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, producao,"
                           " especie_movimento, data_producao) values (%1, 1, 1, 'PRD', '%2')")
                .arg(id)
                .arg(QLatin1String(day)));
    }

    // A sales order of product 1 for order `id` whose destination samples
    // its lots with these settings; the lot `lot` holds `weights`.
    void sampledBoxes(int id, int lot, int first, int last, int spread, int count, int limit,
                      const QList<double>& weights)
    {
        // The lot number also serves as key of the destination and of the sales order, so calls
        // with different lots do not collide. The first, last and spread settings are 0 or 1;
        // count is the number of spread boxes wanted.
        run(QStringLiteral("insert into valto_pec.destino_abate (id_destino_abate, sigla, descricao, utiliza_coleta_lote,"
                           " coleta_primeira_caixa_lote, coleta_ultima_caixa_lote, coleta_aleatoria_caixa_lote,"
                           " qtde_caixa_coleta_lote) values (%1, 'D', 'Destino', 1, %2, %3, %4, %5)")
                .arg(lot)
                .arg(first)
                .arg(last)
                .arg(spread)
                .arg(count));
        run(QStringLiteral("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate)"
                           " values (%1, 1, %1)")
                .arg(lot));
        // Joins the chain from order to item to sales order to destination, which is how the
        // sampling settings belong to the order.
        run(QStringLiteral("update valto_pcp.item_tabela_pcp set id_ordem_venda = %1 where id_tabela_pcp = %2")
                .arg(lot)
                .arg(id));
        // Has no where clause, so it applies to all products, including the one of the order's
        // item.
        run("update valto_ven.produto set utiliza_pre_pesagem = 1");
        run(QStringLiteral("insert into valto_pcp.lote_separacao (id_lote_separacao, peso_limite_lote) values (%1, %2)")
                .arg(lot)
                .arg(limit));
        // Box ids are built from the lot: lot 7 with six boxes gets 701 to 706, which keeps lots
        // apart up to 99 boxes. Each row starts with the size of the lot in ultima_etiqueta_lote,
        // here 6, so a later change to one row stands out.
        for (int box = 0; box < weights.size(); ++box)
            run(QStringLiteral("insert into valto_pcp.pre_etiqueta (id_pre_etiqueta, id_tabela_pcp, sequencial_produto,"
                               " id_lote_separacao, sequencia_etiqueta, peso_liquido, ultima_etiqueta_lote)"
                               " values (%1, %2, 1, %3, %4, %5, %6)")
                    .arg(lot * 100 + box + 1)
                    .arg(id)
                    .arg(lot)
                    .arg(box + 1)
                    .arg(weights[box])
                    .arg(weights.size()));
    }

    // The boxes of the lot marked as samples, by position, and the lot's situation.
    QString samples(int lot) const
    {
        // A box is listed when it has the sample mark, the flag set by the ending and a user, so a
        // half-written mark is left out. Boxes 1 and 3 of a waiting lot read "1,3 I"; a finished
        // lot without samples reads "- F".
        return stored(QStringLiteral("select coalesce(string_agg(sequencia_etiqueta::text, ',' order by sequencia_etiqueta)"
                                     " filter (where amostra = 'S' and amostra_setada_enc_op = 1"
                                     " and user_separacao_amostra is not null), '-') || ' '"
                                     " || (select situacao from valto_pcp.lote_separacao where id_lote_separacao = %1)"
                                     " from valto_pcp.pre_etiqueta where id_lote_separacao = %1")
                          .arg(lot));
    }
};

// Order 1 is open, 2 is ended, and 3 is both ended and closed. Ticking all three names just order
// 3, which shows that the closed check comes before the ended one; with 1 and 2 ticked the ended
// check speaks.
TEST_F(OrderEnding, TheListRefusesClosedThenEndedThenNoTickedOrderBeforeAskingAnything)
{
    for (const int id : {1, 2, 3})
        addOrder(id, 1);
    run("update valto_pcp.tabela_pcp set situacao = 'C', data_encerramento = '2026-01-05' where id_tabela_pcp in (2, 3)");
    run("update valto_pcp.tabela_pcp set data_fechamento = '2026-01-06', usuario_fechamento = 'X' where id_tabela_pcp = 3");
    const struct {
        QList<int> ticked;
        const char* message;
    } cases[] = {
        {{1, 2, 3}, "Atenção! A(s) Ordem(ns) de Produção 3 já esta(ão) fechada(s). Por favor, verifique!"},
        {{1, 2}, "Atenção! A(s) Ordem(ns) de Produção 2 já esta(ão) encerrada(s). Por favor, verifique!"},
        {{}, "Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"},
    };
    for (const auto& refused : cases) {
        // A new screen for each case starts without the ticks of the case before.
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        for (const int id : refused.ticked)
            clickCell(screen, id, "SELECIONADO");
        // Questions are recorded among the shown boxes as well, so exactly one more box means the
        // refusal came without asking first. No answer is queued for the same reason.
        const int before = int(messages.shown().size());
        screen.B_Encerrar->click();
        ASSERT_EQ(messages.shown().size(), before + 1);
        EXPECT_EQ(messages.shown().last(), box(BoxKind::Error, QString::fromUtf8(refused.message)));
    }
    // Order 1 was ticked next to a refused order in two of the cases and must not have been ended
    // on its own.
    EXPECT_EQ(state(1), QStringLiteral("A - 00"));
}

// Two orders on the floor are ended together. The rows are prepared so that old and new values can
// be told apart: one item is concluded beforehand and one of the two periods is already closed.
TEST_F(OrderEnding, EndingStopsTheFloorConcludesTheItemsAndClosesTheOpenPeriodAsOneStep)
{
    addOrder(1, 1);
    addOrder(2, 1);
    run("update valto_pcp.tabela_pcp set ativa_entrada = 1, ativa_saida = 1");
    // Gives order 1 a second item, already in 'C'. With the item that comes with each order this
    // makes three, hence "CCC" further down.
    run("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto, situacao)"
        " values (1, 1, 1, 'C')");
    // The first period was closed by 'X' and must keep its user. The second is open and must come
    // back as 'P' with the session user and an end. Order 2 has no period, and the two entries
    // expected below show that none is added for it.
    run("insert into valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_fim, usuario_fim)"
        " values (1, 'E', '2026-01-01', 'X'), (1, 'S', null, null)");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    // No dialog handler is queued here, since answering No must end the flow before the ending-day
    // dialog.
    messages.queueAnswer(Answer::No);
    clickCell(screen, 1, "SELECIONADO");
    screen.B_Encerrar->click();
    EXPECT_EQ(messages.shown().last().text, QStringLiteral("Deseja Encerrar a(s) Ordem(ns) de Produção? "));
    EXPECT_EQ(state(1), QStringLiteral("A - 11")) << "No ends nothing";

    // Names order 2 alone, because order 1 is still ticked from before the No. Both are expected
    // to end.
    endTicked(screen, {2}, [](TF_ProgramacaoOrdemProducaoDetalheEncerramento& dialog) {
        EXPECT_EQ(dialog.date(), QDate::currentDate()) << "no production: the server's day";
        EXPECT_FALSE(dialog.edtDataEncerramento->isEnabled()) << "only the 'M' rule lets the day change";
    });
    EXPECT_EQ(state(1) + " / " + state(2), QStringLiteral("C %1 00 / C %1 00").arg(today()))
        << "both ticked orders end, off the floor";
    EXPECT_EQ(stored("select string_agg(situacao, '' order by id_item_tabela_pcp) from valto_pcp.item_tabela_pcp"),
              QStringLiteral("CCC"));
    EXPECT_EQ(stored("select string_agg(situacao || coalesce(usuario_fim, '-') || (data_fim is not null), ' '"
                     " order by id_historico_horas_tabela_pcp) from valto_pcp.historico_horas_tabela_pcp"),
              QStringLiteral("EXtrue P%1true").arg(stored("select trim(valto.usuario())")));
    EXPECT_EQ(screen.B_Encerrar->text(), QStringLiteral("Encerrar"));
    EXPECT_EQ(screen.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toInt(), 2)
        << "the list returns to the order that was current";
}

// Orders 1 to 4 each meet a different obstacle and order 5 has none. That 5 ends shows the walk
// passes over refused orders, unlike the pending sample collection tested further down, which
// stops it.
TEST_F(OrderEnding, EachOrderRefusedByTheSharedChecksStaysAsItWasAndTheWalkGoesOn)
{
    for (const int id : {1, 2, 3, 4})
        addOrder(id, 1);
    run("update valto_pcp.tabela_pcp set situacao = 'W' where id_tabela_pcp = 1");
    run("update valto_pcp.tabela_pcp set data_finalizacao_consumo = '2026-01-01' where id_tabela_pcp = 2");
    // Ended or closed as the database says, whatever the list row shows.
    run("update valto_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 3");
    // Order 3 has the situation 'C' but no ending day, and order 4 a closing user but no closing
    // day. Both get past the list's first check, so it is the check made for each order that has
    // to refuse them.
    run("update valto_pcp.tabela_pcp set usuario_fechamento = 'X' where id_tabela_pcp = 4");
    addOrder(5, 1);
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    endTicked(screen, {1, 2, 3, 4, 5});
    const QList<ScriptedMessageService::ShownBox> expected{
        box(BoxKind::Warning,
            QStringLiteral("Não é possivel Encerrar/Reativar esta Ordem de Produção!\nO.P 1 aguardando aprovação!"),
            QStringLiteral("Atenção")),
        box(BoxKind::Warning,
            QStringLiteral("Não é possivel Encerrar/Reativar esta Ordem de Produção!\n"
                           "É Necessário Reabrir a Digitação dos Consumos!"),
            QStringLiteral("Atenção")),
        box(BoxKind::Information,
            QStringLiteral("Operação não permitida! A Ordem de Produção >> 3 << ja está encerrada. Por favor, verifique!")),
        box(BoxKind::Information, QStringLiteral("Operação não permitida! A Ordem de Produção >> 4 << está fechada.")),
    };
    // Compares the last four boxes, one for each refused order in walking order; what comes before
    // them is the question and the dialog. Order 5 ends without a box of its own.
    EXPECT_EQ(messages.shown().mid(messages.shown().size() - 4), expected);
    EXPECT_EQ(stored("select string_agg(situacao || (data_encerramento is not null), ' ' order by id_tabela_pcp)"
                     " from valto_pcp.tabela_pcp"),
              QStringLiteral("Wfalse Afalse Cfalse Afalse Ctrue"));

    // A user without the right gets the message once per order and changes nothing.
    run("update valto_rh.funcionario set encerrar_ordem_producao = 0");
    // The one order with no other obstacle, so that the missing right is the sole reason to refuse
    // it.
    addOrder(6, 1);
    TF_ProgramacaoOrdemProducao other;
    show(other);
    const QString before = everything();
    const int shownBefore = int(messages.shown().size());
    endTicked(other, {4, 6});
    const QString noRight = QStringLiteral("Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem "
                                           "permissão, verifique o Cadastro do Funcionário.");
    // Skips two entries, the question and the ending-day dialog. Order 4 still gets the message
    // about being closed, so that check comes before the one on the user's right.
    EXPECT_EQ(messages.shown().mid(shownBefore + 2),
              (QList<ScriptedMessageService::ShownBox>{
                  box(BoxKind::Information, QStringLiteral("Operação não permitida! A Ordem de Produção >> 4 << está fechada.")),
                  box(BoxKind::Warning, noRight)}));
    EXPECT_EQ(everything(), before);
}

// Under 'M' the day may not lie before the last production, and under 'I' it must be that same
// day. An order without production accepts whatever day is chosen under both rules.
TEST_F(OrderEnding, TheEndingDayFollowsTheLinesRuleAgainstTheLastProduction)
{
    const struct {
        const char* rule;
        bool production;
        int daysAfterProduction; // of the chosen day
        const char* refusal;
    } cases[] = {
        {"M", true, -1, "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> %1"},
        {"M", true, 0, nullptr},
        {"M", true, 3, nullptr},
        {"I", true, 1, "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> %1"},
        {"I", true, 0, nullptr},
        {"I", false, 5, nullptr},
        {"M", false, -5, nullptr},
    };
    int id = 0;
    for (const auto& rule : cases) {
        ++id;
        SCOPED_TRACE(id);
        // Set before the screen is shown, and on the whole table, as there is one line.
        run(QStringLiteral("update valto_pcp.linha_producao set valida_data_encerramento_op = '%1'")
                .arg(QLatin1String(rule.rule)));
        addOrder(id, 1);
        // Ten days back leaves room to choose days on both sides of the production without passing
        // today: the offsets -1 and 3 give eleven and seven days ago.
        const QDate lastProduction = QDate::currentDate().addDays(-10);
        if (rule.production) {
            // Far older than the weighing inserted below, so the proposed day must be the later of
            // the two sources.
            produced(id, "2000-01-01");
            // A cancelled box and another movement kind do not count.
            run(QStringLiteral("insert into valto_pcp.lote_entrada (id_tabela_pcp, producao, especie_movimento,"
                               " data_producao, cancelado) values (%1, 1, 'PRD', valto.sysdate(), 1),"
                               " (%1, 1, 'TRF', valto.sysdate(), 0)")
                    .arg(id));
            // The weighing refers to a row of ordem_producao and not to the order itself, so this
            // row with the same number links the two.
            run(QStringLiteral("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa)"
                               " values (%1, %1, 1)")
                    .arg(id));
            // The weighing has a time of day, but only its date may count. Otherwise the second
            // case, which chooses that very day, would lie before 15:30 and be refused under 'M'.
            run(QStringLiteral("insert into valto_pec.pesagem_desossa (id_ordem_producao, peso, data_movimento)"
                               " values (%1, 1, '%2 15:30')")
                    .arg(id)
                    .arg(lastProduction.toString(Qt::ISODate)));
        }
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        // The offset counts from the last production, or from today where there is none. The first
        // case gives eleven days ago, one day too early; the last gives five days ago and is
        // accepted for lack of production.
        const QDate chosen = (rule.production ? lastProduction : QDate::currentDate()).addDays(rule.daysAfterProduction);
        endTicked(screen, {id}, [&](TF_ProgramacaoOrdemProducaoDetalheEncerramento& dialog) {
            if (rule.production) {
                EXPECT_EQ(dialog.date(), lastProduction) << "the last production day is proposed";
            }
            EXPECT_EQ(dialog.edtDataEncerramento->isEnabled(), QLatin1String(rule.rule) == QLatin1String("M"));
            pick(dialog, chosen);
        });
        // A refused day leaves the order as it was, so the same state as for a new order is
        // expected.
        if (rule.refusal) {
            EXPECT_EQ(messages.shown().last(),
                      box(BoxKind::Error,
                          QString::fromUtf8(rule.refusal).arg(lastProduction.toString(QStringLiteral("dd/MM/yyyy")))));
            EXPECT_EQ(state(id), QStringLiteral("A - 00"));
        } else {
            EXPECT_EQ(state(id), QStringLiteral("C %1 00").arg(chosen.toString(QStringLiteral("dd/MM/yyyy"))));
        }
    }
}

// With data_producao_igual_program set, the scheduled day of each order replaces the single day of
// the dialog, so one run stores two different ending days.
TEST_F(OrderEnding, OnAScheduledDayLineEachTickedOrderEndsOnItsOwnScheduledDay)
{
    // Rule 'M' would normally open the day for editing. The dialog is expected to keep it disabled
    // here, so the scheduled-day setting goes before the rule.
    run("update valto_pcp.linha_producao set data_producao_igual_program = 1, valida_data_encerramento_op = 'M'");
    addOrder(1, 1);
    addOrder(2, 1);
    run("update valto_pcp.tabela_pcp set data_programacao = valto.sysdate()::date - 1 where id_tabela_pcp = 2");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    // Order 2 is scheduled for yesterday, so the period of the list is widened by a day and
    // searched again before ticking.
    screen.edtDataInicio->setDate(QDate::currentDate().addDays(-1));
    screen.B_LocalizaClick();
    endTicked(screen, {1, 2}, [](TF_ProgramacaoOrdemProducaoDetalheEncerramento& dialog) {
        EXPECT_FALSE(dialog.edtDataEncerramento->isEnabled());
        // isHidden tells whether the label itself was hidden, whereas isVisible would also depend
        // on its parent windows being on screen.
        EXPECT_FALSE(dialog.lblDataProgramacao->isHidden()) << "the dialog says the days differ";
    });
    EXPECT_EQ(state(1) + " / " + state(2),
              QStringLiteral("C %1 00 / C %2 00")
                  .arg(today(), QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
}

TEST_F(OrderEnding, BoxSamplesAreTheFirstLastAndSpreadBoxesAndAPendingCollectionStopsTheEnding)
{
    // The weights make the rounding matter. Rounded box by box they add up to 10, 19, 29, 39, 49
    // and 59; if 10.5 became 11, the second box would already reach 20 and be picked in place of
    // the third.
    addOrder(1, 1);
    // S = 60 / (1 + 1 + 2 - 1) = 20 kg. Whole kilograms, halves to even:
    // 10.5 -> 10, then 19, 29 (>= 20: 3rd box), 39, 49 (>= 2 x 20: 5th box).
    sampledBoxes(1, 7, 1, 1, 1, 2, 60, {10.5, 9.4, 10, 10, 10, 10});
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    endTicked(screen, {1});
    EXPECT_EQ(messages.shown().last(), box(BoxKind::Error, QStringLiteral("ATENÇÃO! Operação não permitida! Coleta de "
                                                                          "Amostras pendentes, verifique o cadastro de "
                                                                          "Lotes de Separação")));
    // Boxes 1 and 6 are the first and last, 3 and 5 the spread ones. The marks outlive the
    // refusal, so they must be stored apart from the ending itself, which leaves the order at "A -
    // 00".
    EXPECT_EQ(samples(7), QStringLiteral("1,3,5,6 I")) << "marks and the lot's wait stay stored";
    // All six rows began with 6. The last box alone is changed, to 1.
    EXPECT_EQ(stored("select string_agg(ultima_etiqueta_lote::text, '' order by sequencia_etiqueta)"
                     " from valto_pcp.pre_etiqueta"),
              QStringLiteral("666661"));
    EXPECT_EQ(state(1), QStringLiteral("A - 00"));

    // Records the collection for all marked boxes, the one thing the lot was waiting for. The
    // second run must keep the same marks, move the lot from 'I' to 'F' and end the order.
    run("update valto_pcp.pre_etiqueta set data_coleta_amostra = valto.sysdate() where amostra = 'S'");
    TF_ProgramacaoOrdemProducao again;
    show(again);
    endTicked(again, {1});
    EXPECT_EQ(samples(7), QStringLiteral("1,3,5,6 F"));
    EXPECT_EQ(state(1), QStringLiteral("C %1 00").arg(today()));
}

TEST_F(OrderEnding, APendingCollectionStopsTheWalkOverTheTickedOrdersAtTheFirstOrder)
{
    addOrder(1, 1);
    addOrder(2, 1);
    // Both lots ask for the first box and nothing else, so each order would be held up by one
    // sample if the walk reached it.
    sampledBoxes(1, 7, 1, 0, 0, 0, 60, {10, 10});
    sampledBoxes(2, 8, 1, 0, 0, 0, 60, {10, 10});
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    endTicked(screen, {1, 2});
    const auto pending = box(BoxKind::Error, QStringLiteral("ATENÇÃO! Operação não permitida! Coleta de Amostras "
                                                            "pendentes, verifique o cadastro de Lotes de Separação"));
    // Counts equal boxes over the whole run: a second one would mean the walk had gone on to order
    // 2.
    EXPECT_EQ(messages.shown().count(pending), 1);
    EXPECT_EQ(samples(7), QStringLiteral("1 I"));
    EXPECT_EQ(stored("select count(*) from valto_pcp.pre_etiqueta where id_lote_separacao = 8 and amostra = 'S'"),
              QStringLiteral("0"))
        << "the second order's boxes were not looked at";
    EXPECT_EQ(state(1) + " / " + state(2), QStringLiteral("A - 00 / A - 00"));
}

TEST_F(OrderEnding, ALotWithOneSpreadBoxOnlyGetsNoSpreadBoxInsteadOfADivisionByZero)
{
    addOrder(1, 1);
    // The spread step would be 40 / (0 + 0 + 1 - 1), a division by zero. No box is picked then, so
    // nothing is left to collect, the lot goes to 'F' and the order ends.
    sampledBoxes(1, 8, 0, 0, 1, 1, 40, {20, 20, 20});
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    endTicked(screen, {1});
    EXPECT_EQ(samples(8), QStringLiteral("- F"));
    EXPECT_EQ(state(1), QStringLiteral("C %1 00").arg(today()));
}

// Breaks each of the three updates of an ending in turn, first with a raised error and then with a
// lost connection. Whichever fails, the other tables must show no trace of the attempt.
TEST_F(OrderEnding, AFailingStatementOrALostConnectionLeavesOrderItemsAndHistoryAsTheyWere)
{
    addOrder(1, 1);
    run("update valto_pcp.tabela_pcp set ativa_entrada = 1");
    run("insert into valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) values (1, 'E')");
    const struct {
        const char* table;
        const char* event;
    } statements[] = {{"tabela_pcp", "update"},
                      {"item_tabela_pcp", "update"},
                      {"historico_horas_tabela_pcp", "update"}};
    for (const bool kill : {false, true}) {
        for (const auto& statement : statements) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                             .arg(QLatin1String(statement.table), QLatin1String(statement.event),
                                  QLatin1String(kill ? "killed" : "raised"))
                             .toStdString());
            // Each round finishes by really ending the order, so the three tables are put back
            // before the next one.
            run("update valto_pcp.tabela_pcp set situacao = 'A', data_encerramento = null, ativa_entrada = 1");
            run("update valto_pcp.item_tabela_pcp set situacao = 'A'");
            run("update valto_pcp.historico_horas_tabela_pcp set data_fim = null, usuario_fim = null, situacao = 'E'");
            const QString before = everything();
            TF_ProgramacaoOrdemProducao screen;
            show(screen);
            // The failure is armed after the list is shown, so that it meets the ending and not
            // the preparation.
            failOn(statement.table, statement.event, kill);
            const QStringList errors = errorsOf([&] { endTicked(screen, {1}); });
            // Disarmed before the first check, because a failing ASSERT leaves the test at once
            // and would skip this call.
            stopFailing(statement.table, kill);
            ASSERT_FALSE(errors.isEmpty()) << "the failure reaches the error dialog";
            // The text is known just for the raised error; a lost connection reports in words of
            // its own.
            if (!kill) {
                EXPECT_TRUE(errors.first().contains(QStringLiteral("falha injetada"))) << errors.first().toStdString();
            }
            EXPECT_EQ(everything(), before);
            // Uses a new screen, whose queries are opened after the failure, and ends the same
            // order to show that nothing was left blocking it.
            TF_ProgramacaoOrdemProducao after;
            show(after);
            endTicked(after, {1});
            EXPECT_EQ(state(1), QStringLiteral("C %1 00").arg(today())) << "the screen still works";
        }
    }
}

} // namespace
