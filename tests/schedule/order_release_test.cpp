/*
 * Releases production orders and undoes releases, from the detail screen and from the list, and
 * checks messages, order row and log. Both ways ask for confirmation and then for the login and
 * password of a user whose permission letter allows the step. The replies are scripted: the answer
 * is queued before the click, and queuePermission fills in the dialog that follows. The order and
 * the log name the database session user, not the login typed in the dialog. Refusals and injected
 * failures must leave both as they were.
 */
#include "order_workflow_fixture.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "db/eabort.h"

using pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using pcp::schedule::TF_ProgramacaoOrdemProducao;
using Answer = pcp::module::MessageService::Answer;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Shared by addPermissionLogin, which creates the login, and queuePermission, which types it. One
// refusal below types it with different letter case and expects to be turned down, so case counts.
const QString password = QStringLiteral("Senha.Forte9");

// Has no set-up of its own: each test adds the line it needs, "D" for the detail screen cases and
// "I" for those on the list.
class OrderRelease : public OrderWorkflow {
protected:
    // Reads the rows by position and joins the values with blanks, in the order of the table:
    // three rows without a tick give "0 0 0". Reading this way does not depend on which record is
    // current.
    static QString column(TF_ProgramacaoOrdemProducao& screen, const char* field)
    {
        QStringList values;
        for (int row = 0; row < screen.MainTable->recordCount(); ++row)
            values << screen.MainTable->valueAt(row, screen.MainTable->fieldByName(QString::fromLatin1(field)).index())
                          .toString();
        return values.join(QLatin1Char(' '));
    }

    // Order 1 of a deboning line, its raw material from a receiving order
    // with a certificate; returns a login that may release and undo.
    QString addOrderWithReceivedRawMaterial()
    {
        addLine("D");
        addOrder(1, 0, "P");
        run("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, certificado_sanitario)"
            " values (5, 1, 'CSN-1')");
        // Leaves numero_certificado empty, so that a value found there later must have been copied
        // from receiving order 5 by the screen.
        run("insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, id_recepcao_produto)"
            " values (1, 1, 5)");
        // "A" allows both steps. The refusals below show the other letters: "L" may release but
        // not undo, and "D" may undo but not release.
        return addPermissionLogin(password, "A");
    }

    QString releaseState(int id) const
    {
        // An order not released reads "0/-/false", a released one "1/", the user and "/true". The
        // time is reduced to whether it is there, since its value cannot be predicted.
        return stored(QStringLiteral("select liberado || '/' || coalesce(usuario_liberado, '-') || '/' ||"
                                     " (data_liberado is not null) from valto_pcp.tabela_pcp where id_tabela_pcp = %1")
                          .arg(id));
    }

    // The log of an order: its new states in order, each with the session user.
    QString log(int id) const
    {
        // The user is compared inside the query, so the text holds true or false and no name. A
        // release followed by its undo reads "1:true:true 0:true:true". Without log rows
        // string_agg gives null, which the tests compare with an empty string.
        return stored(QStringLiteral("select string_agg(liberado || ':' || (usuario = valto.usuario()) || ':' ||"
                                     " (estacao_trabalho is not null), ' ' order by id_tabela_pcp_liberacao)"
                                     "  from valto_pcp.tabela_pcp_liberacao where id_tabela_pcp = %1")
                          .arg(id));
    }
};

// Goes through release and undo of one order in the same list screen, with a login other than the
// session user giving the permission.
TEST_F(OrderRelease, TheDetailScreenReleasesAndUndoesWithAnotherUsersPasswordAndLogsTheSessionUser)
{
    const QString login = addOrderWithReceivedRawMaterial();
    TF_ProgramacaoOrdemProducao screen;
    show(screen);

    // The Yes is for the confirmation. The permission is queued inside the detail callback, so
    // that its handler comes after the detail window and not before it.
    messages.queueAnswer(Answer::Yes);
    inDetail(screen, 1, [&](TF_ProgramacaoOrdemProducaoDetalhe& detail) {
        queuePermission(login, password);
        EXPECT_EQ(detail.B_LiberarProgramacao->text(), QStringLiteral("&Liberar OP"));
        EXPECT_EQ(detail.B_LiberarProgramacao->toolTip(), QStringLiteral("Liberar a OP para a Produção"));
        detail.B_LiberarProgramacao->click();
        EXPECT_EQ(detail.B_LiberarProgramacao->text(), QStringLiteral("&Desfazer Liberação"));
        EXPECT_EQ(detail.B_LiberarProgramacao->toolTip(), QStringLiteral("Voltar OP para Digitação"));
        // The row of the list follows at once, while the detail screen is still open.
        EXPECT_EQ(screen.MainTable->fieldByName(QStringLiteral("LIBERADO")).value().toInt(), 1);
        // Saving after the release must not write the old state back over it. The undo below does
        // without saving and is stored all the same, so the click itself writes the change.
        detail.Grava();
    });
    // Read from the database because it is this user, not the login that gave the permission, that
    // the order has to name.
    const QString sessionUser = stored("select valto.usuario()");
    EXPECT_EQ(releaseState(1), QStringLiteral("1/%1/true").arg(sessionUser));
    EXPECT_EQ(log(1), QStringLiteral("1:true:true"));
    EXPECT_EQ(stored("select numero_certificado from valto_pcp.ordem_producao"), QStringLiteral("CSN-1"));
    // Entry 0 is the detail window itself, so the question and the permission dialog are entries 1
    // and 2.
    EXPECT_EQ(shownTexts().mid(1, 2),
              QStringList({QStringLiteral("Confirma a liberação da Programação dessa Ordem Produção para iniciar os "
                                          "processos de produção?"),
                           QStringLiteral("F_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao")}))
        << "asked in the detail screen, then the permission";

    messages.queueAnswer(Answer::Yes);
    inDetail(screen, 1, [&](TF_ProgramacaoOrdemProducaoDetalhe& detail) {
        queuePermission(login, password);
        detail.B_LiberarProgramacao->click();
        EXPECT_EQ(detail.B_LiberarProgramacao->text(), QStringLiteral("&Liberar OP"));
    });
    // Undoing clears the user and the time on the order. The log is not cleared: it gains a second
    // row, so the earlier release can still be traced.
    EXPECT_EQ(releaseState(1), QStringLiteral("0/-/false"));
    EXPECT_EQ(log(1), QStringLiteral("1:true:true 0:true:true"));
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Confirma Desabilitar Programação dessa Ordem Produção?")));
}

// The answer No holds back the release but not the work around it. The first half shows that the
// required receiving order is checked in spite of the No, the second that the certificate is
// copied.
TEST_F(OrderRelease, AnsweringNoStillChecksAndRefreshesTheCertificateButReleasesNothing)
{
    addLine("D");
    addOrder(1, 0, "P");
    run("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1");
    run("insert into valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, certificado_sanitario)"
        " values (5, 1, 'CSN-1')");
    // Has no receiving order, which the line now requires, so the check must fail.
    run("insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa) values (1, 1)");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    messages.queueAnswer(Answer::No);
    inDetail(screen, 1, [&](TF_ProgramacaoOrdemProducaoDetalhe& detail) { detail.B_LiberarProgramacao->click(); });
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Operação não Permitida! É Necessário informar o campo Ordem de "
                                                  "Recebimento para a Matéria-Prima!"));

    // Supplies the missing receiving order, after which the same click passes the check and
    // reaches the certificate.
    run("update valto_pcp.ordem_producao set id_recepcao_produto = 5");
    messages.queueAnswer(Answer::No);
    inDetail(screen, 1, [&](TF_ProgramacaoOrdemProducaoDetalhe& detail) { detail.B_LiberarProgramacao->click(); });
    // The certificate is the one thing that changes: the order is not released and no log row is
    // written.
    EXPECT_EQ(releaseState(1), QStringLiteral("0/-/false"));
    EXPECT_EQ(log(1), QString());
    EXPECT_EQ(stored("select numero_certificado from valto_pcp.ordem_producao"), QStringLiteral("CSN-1"));
}

// The cases run against one database, each on a new order, and compare the last box shown with the
// expected kind and text.
TEST_F(OrderRelease, EveryRefusalShowsItsMessageAndChangesNothing)
{
    // Each case has an order of its own (%1 in its statements).
    const struct {
        const char* name;
        // Decides which way the click goes: 0 makes it a release, 1 an undo.
        int released;
        // The letter stored for the login in this case. It matters where a password is typed; the
        // other refusals come before the permission dialog.
        const char* permission;
        const char* typedPassword; // null: the refusal comes before the dialog
        // Statements separated by semicolons and split at them, so none may contain a semicolon
        // inside a text. They run after the order is added and before the screen is shown.
        const char* setup;
        BoxKind box;
        const char* message;
    } cases[] = {
        {"wrong password", 0, "A", "senha.forte9", "", BoxKind::Warning,
         "ATENÇÃO! Informe usuário e senha corretamente!"},
        {"no right to release", 0, "D", "Senha.Forte9", "", BoxKind::Warning,
         "Usuário sem permissão para realizar a Liberação da Programação!"},
        {"no right to undo", 1, "L", "Senha.Forte9", "", BoxKind::Warning,
         "Usuário sem permissão para Desabilitar a Programação!"},
        {"ended order", 1, "A", nullptr, "update valto_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = %1",
         BoxKind::Warning, "Atenção! Operação não permitida a Ordem de Produção está Encerrada"},
        {"closed order", 1, "A", nullptr,
         "update valto_pcp.tabela_pcp set situacao = 'C', data_fechamento = valto.sysdate() where id_tabela_pcp = %1",
         BoxKind::Warning, "Atenção! Operação não permitida a Ordem de Produção está Fechada"},
        {"export product without sales order", 0, "A", "Senha.Forte9",
         "insert into valto_ven.linha values (3, 'EX', 'Exportação', 1);"
         "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha)"
         " values (2, 'P2', 'Produto 2', 3);"
         "update valto_pcp.item_tabela_pcp set sequencial_produto = 2 where id_tabela_pcp = %1",
         BoxKind::Warning,
         "O Produto P2 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!"},
        {"receiving order required", 0, "A", nullptr,
         "update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 1;"
         "insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa) values (%1, 1)",
         BoxKind::Warning,
         "Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!"},
        {"slaughter date required", 0, "A", "Senha.Forte9",
         "insert into valto_pec.destino_abate (id_destino_abate, sigla, descricao, data_abate) values (1, 'UE', 'UE', 1);"
         "insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate) values (1, 1, 1);"
         "update valto_pcp.item_tabela_pcp set id_ordem_venda = 1 where id_tabela_pcp = %1;"
         "insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa) values (%1, 1)",
         BoxKind::Warning, "Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!"},
        {"destination limited by kilogram", 0, "A", nullptr,
         "insert into valto_pec.destino_abate (id_destino_abate, sigla, descricao, controle_lote_por_op,"
         " qtde_maxima_kg_lote) values (2, 'CL', 'Cota', 1, 100);"
         "insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate) values (2, 1, 2);"
         "update valto_pcp.item_tabela_pcp set id_ordem_venda = 2, tipo_unidade_medida = 'U' where id_tabela_pcp = %1",
         BoxKind::Error, "Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG"},
        {"destination quantity exceeded", 0, "A", nullptr,
         "update valto_pcp.item_tabela_pcp set id_ordem_venda = 2, tipo_unidade_medida = 'P',"
         " quantidade_produzir = 101 where id_tabela_pcp = %1",
         BoxKind::Error,
         "Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!"},
    };
    addLine("D");
    // Created without a letter, as each case stores its own below.
    const QString login = addPermissionLogin(password, nullptr);
    int order = 0;
    // The order of the cases matters, because rows stay from one to the next. The last case has no
    // destination of its own: it uses sales order 2, set up just before with a limit of 100 kg,
    // and exceeds it with 101.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++order;
        addOrder(order, c.released, "P");
        // The letter of the previous case has to go first, or the login would hold two.
        run("delete from valto_pcp.parametro_usuario_liberacao");
        // One case turns this requirement on for the line. Left on, it would refuse the later
        // orders for the wrong reason.
        run("update valto_pcp.linha_producao set obriga_ordem_recebimento_op = 0");
        // The login is stored in upper case, whatever the case in which the test holds it.
        run(QStringLiteral("insert into valto_pcp.parametro_usuario_liberacao values (upper('%1'), '%2')")
                .arg(login, QLatin1String(c.permission)));
        // The order number is filled in just where the marker occurs, as QString::arg warns when
        // there is nothing to replace. One call fills every %1 of a statement.
        for (const QString& statement : QString::fromUtf8(c.setup).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            run(statement.contains(QLatin1String("%1")) ? statement.arg(order) : statement);
        const QString before = releaseState(order);
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        // Undoing an ended or closed order is refused before the question, so a queued Yes would
        // stay behind for the next case. "receiving order required" also has no password, but it
        // is a release, where the question comes first, so it needs its answer.
        const bool stateRefusal = c.released == 1 && !c.typedPassword;
        if (!stateRefusal)
            messages.queueAnswer(Answer::Yes);
        // Counted after the screen is shown, so that the check below is about boxes from this
        // click and last() has something to read.
        const int shownBefore = int(messages.shown().size());
        inDetail(screen, order, [&](TF_ProgramacaoOrdemProducaoDetalhe& detail) {
            if (c.typedPassword)
                queuePermission(login, QString::fromUtf8(c.typedPassword));
            detail.B_LiberarProgramacao->click();
        });
        ASSERT_GT(messages.shown().size(), shownBefore);
        EXPECT_EQ(messages.shown().last().kind, c.box);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
        if (QByteArray(c.name) == "wrong password") {
            EXPECT_EQ(messages.shown().at(messages.shown().size() - 2).text,
                      QStringLiteral("Senha e usuário não combinam !"))
                << "told once, by the dialog";
        }
        // Compared with the state after the set-up, so the undo cases keep their 1 and the others
        // their 0. The order is new in each case, hence the empty log.
        EXPECT_EQ(releaseState(order), before);
        EXPECT_EQ(log(order), QString());
    }
}

// Of the five selected orders, 2 is already released, 4 cannot be released and 5 comes after it.
// Orders 1 and 3 must go through, 2 be passed over, and the run stop at 4.
TEST_F(OrderRelease, TheListReleasesTheSelectedOrdersItsModeMatchesAndStopsAtARefusedOne)
{
    addLine("I");
    for (const int id : {1, 2, 3, 4, 5})
        addOrder(id, id == 2 ? 1 : 0);
    // Puts order 4 on a product of an export line without giving it a sales order, the same
    // obstacle as in the refusals of the detail screen.
    run("insert into valto_ven.linha values (3, 'EX', 'Exportação', 1)");
    run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha)"
        " values (2, 'P2', 'Produto 2', 3)");
    run("update valto_pcp.item_tabela_pcp set sequencial_produto = 2 where id_tabela_pcp = 4");
    const QString login = addPermissionLogin(password, "L");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    for (const int id : {1, 2, 3, 4, 5})
        clickCell(screen, id, "SELECIONADO");
    EXPECT_EQ(screen.btnLiberarOP->text(), QStringLiteral("&Liberar OP")) << "the first selected order's mode";

    // One confirmation and one permission serve the whole selection, so each is queued once.
    messages.queueAnswer(Answer::Yes);
    queuePermission(login, password);
    screen.btnLiberarOP->click();
    // No detail window is opened from the list, so the question is the first entry here.
    EXPECT_EQ(messages.shown().first().text,
              QStringLiteral("Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para "
                             "iniciar os processos de produção?"));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("O Produto P2 pertence a uma linha de exportação, sendo obrigatório "
                                                  "informar a Ordem de Venda para produção!"));
    // Orders 1 and 3 keep their release although the run was refused at 4, so each order is stored
    // on its own and not as one batch.
    EXPECT_EQ(stored("select string_agg(id_tabela_pcp || ':' || liberado, ' ' order by id_tabela_pcp)"
                     " from valto_pcp.tabela_pcp"),
              QStringLiteral("1:1 2:1 3:1 4:0 5:0"))
        << "released up to the refused order; the one already released passed over";
    EXPECT_EQ(log(1), QStringLiteral("1:true:true"));
    // An order passed over gets no log row, because its state did not change.
    EXPECT_EQ(log(2), QString());
    EXPECT_EQ(log(3), QStringLiteral("1:true:true"));
    QStringList selection;
    for (const int id : {1, 2, 3, 4, 5}) {
        // The row is found by two key fields, the parent being 0. The ASSERT matters: after a
        // failed search the lines below would read another row.
        ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, id}));
        selection << screen.MainTable->fieldByName(QStringLiteral("SELECIONADO")).value().toString()
                         + screen.MainTable->fieldByName(QStringLiteral("LIBERADO")).value().toString();
    }
    // Each pair is the tick followed by the released flag: "01" is released and no longer ticked,
    // "10" still ticked and not released.
    EXPECT_EQ(selection.join(QLatin1Char(' ')), QStringLiteral("01 01 01 10 10"))
        << "the refused order and those after it stay selected and as they were";
    // The orders gathered for the run are dropped after a refusal too, even though rows 4 and 5
    // keep their ticks.
    EXPECT_TRUE(screen.selectedOrders.isEmpty());
}

// Undoing treats a refusal differently from releasing: order 2 is ended and gets its warning, and
// order 3 is still undone after it.
TEST_F(OrderRelease, UndoingFromTheListWarnsOfAnEndedOrderAndGoesOn)
{
    addLine("I");
    for (const int id : {1, 2, 3})
        addOrder(id, 1);
    run("update valto_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 2");
    const QString login = addPermissionLogin(password, "A");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    // Ticks the ended order along with the others; its state is not looked at until the undo
    // reaches it.
    screen.b_SelecionarTodos->click();
    EXPECT_EQ(screen.btnLiberarOP->text(), QStringLiteral("&Desfazer Liberação"));
    messages.queueAnswer(Answer::Yes);
    queuePermission(login, password);
    screen.btnLiberarOP->click();
    // This is the complete list of what was shown: one question, one permission and one warning
    // for three orders.
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("Confirma Desabilitar Programação de todas as Ordens de "
                                                        "Produção selecionadas?"),
                                         QStringLiteral("F_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao"),
                                         QStringLiteral("Atenção! Operação não permitida a Ordem de Produção está "
                                                        "Encerrada")}));
    EXPECT_EQ(stored("select string_agg(id_tabela_pcp || ':' || liberado, ' ' order by id_tabela_pcp)"
                     " from valto_pcp.tabela_pcp"),
              QStringLiteral("1:0 2:1 3:0"));
    EXPECT_EQ(log(3), QStringLiteral("0:true:true"));
    // The tick is removed from order 2 as well, although it was refused; a refused release keeps
    // its ticks.
    EXPECT_EQ(column(screen, "SELECIONADO"), QStringLiteral("0 0 0"));
}

// Breaks each statement of a release and of an undo, first by a raised error and then by a lost
// connection. The certificate update is tried for the release alone, so there are five statements
// and ten rounds.
TEST_F(OrderRelease, AFailingStatementOrALostConnectionLeavesTheOrderAndItsLogAsTheyWere)
{
    const QString login = addOrderWithReceivedRawMaterial();
    const struct {
        const char* table;
        const char* event;
        bool undo;
    } statements[] = {{"tabela_pcp", "update", false},     {"tabela_pcp_liberacao", "insert", false},
                      {"ordem_producao", "update", false}, {"tabela_pcp", "update", true},
                      {"tabela_pcp_liberacao", "insert", true}};
    for (const bool kill : {false, true}) {
        for (const auto& statement : statements) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                             .arg(QLatin1String(statement.table), QLatin1String(statement.event),
                                  QLatin1String(statement.undo ? "undo" : "release"),
                                  QLatin1String(kill ? "killed" : "raised"))
                             .toStdString());
            // Puts the order into the state from which the step starts: 1 for an undo, 0 for a
            // release.
            run(QStringLiteral("update valto_pcp.tabela_pcp set liberado = %1").arg(statement.undo ? 1 : 0));
            // Emptied each round, since a successful release at the end of the previous one may
            // have filled it.
            run("update valto_pcp.ordem_producao set numero_certificado = null");
            // The log is not cleared between rounds and grows with each step that succeeds, so it
            // is compared with this copy and not with a fixed text.
            const QString before = releaseState(1) + log(1);
            TF_ProgramacaoOrdemProducao screen;
            show(screen);
            failOn(statement.table, statement.event, kill);
            // Runs twice in each round, with the failure armed and again after it is lifted, and
            // queues its own answer and permission each time. Despite its name it also performs
            // the undo, depending on the state set above.
            const auto release = [&] {
                messages.queueAnswer(Answer::Yes);
                inDetail(screen, 1, [&](TF_ProgramacaoOrdemProducaoDetalhe& detail) {
                    queuePermission(login, password);
                    detail.B_LiberarProgramacao->click();
                });
            };
            const QStringList errors = errorsOf(release);
            ASSERT_FALSE(errors.isEmpty()) << "the failure reaches the error dialog";
            if (!kill) {
                EXPECT_TRUE(errors.first().contains(QStringLiteral("falha injetada"))) << errors.first().toStdString();
            }
            // Order and log are compared as one text: a failed log insert must take the order's
            // update back with it, and the other way round.
            EXPECT_EQ(releaseState(1) + log(1), before);
            // The certificate has to stay empty as well, including when the failure strikes in
            // another table.
            EXPECT_EQ(stored("select coalesce(numero_certificado, '-') from valto_pcp.ordem_producao"),
                      QStringLiteral("-"));
            stopFailing(statement.table, kill);
            // A new connection closes every query: the screen is shown again.
            screen.hide();
            show(screen);
            release();
            // The first character of the state is the released flag, so "1" is expected after a
            // release and "0" after an undo.
            EXPECT_EQ(releaseState(1).left(1), QLatin1String(statement.undo ? "0" : "1")) << "the screen still works";
        }
    }
}

} // namespace
