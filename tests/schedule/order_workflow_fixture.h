/*
 * Drives the order screens against a test database and answers their dialogs from a script.
 * SetUp() binds the data module to the database's connection and seeds one company; a test then
 * adds the line, its orders and the logins it needs before showing the list screen. Dialog answers
 * are queued in `messages` ahead of the action that opens the dialog. Results are read back with
 * stored(), which does not go through the data module's session.
 */
#pragma once

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include "framework/data_grid.h"
#include "framework/dataset_grid_model.h"
#include "framework/grid_tree_view.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/failure_injection.h"
#include "support/order_screens.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <QToolButton>
#include <gtest/gtest.h>

// A company, one production line of `type` the session's login may use and
// orders of it programmed today, for driving orders through the list screen.
class OrderWorkflow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Binding comes first, since run() executes through the data module's Database1().
        dataModule.bindHostSession(db.connection());
        run("insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa 1')");
        // valto.usuario() is the login in upper case, so this ties whoever runs the tests to
        // company 1.
        run("insert into valto.usuario_empresa values (valto.usuario(), 1)");
        run("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica)"
            " values (1, 1, 0)");
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values (1, 'P1', 'Produto 1')");
    }

    void run(const QString& sql) { dataModule.Database1().execute(sql); }
    void run(const char* sql) { run(QString::fromUtf8(sql)); }

    // The id is fixed at 10 and addOrder() writes that same id, so a test adds one line and does
    // it before the orders.
    void addLine(const char* type)
    {
        run(QStringLiteral("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, "
                           "tipo_processo) values (10, 1, 'Linha', '%1')")
                .arg(QLatin1String(type)));
        run("insert into valto_pcp.usuario_linha_producao values (10, valto.usuario())");
    }

    // An order of the line programmed today with one item of product 1.
    void addOrder(int id, int released, const char* origin = "I")
    {
        // Each arg() fills the lowest placeholder left, wherever it stands in the text:
        // addOrder(5, 1) gives id 5, description 'Ordem 5', priority 5, released 1 and origin 'I'.
        run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, "
                           "data_programacao, descricao, prioridade, origem, liberado) values (%1, 1, 10, "
                           "valto.sysdate()::date, 'Ordem %1', %1, '%3', %2)")
                .arg(id)
                .arg(released)
                .arg(QLatin1String(origin)));
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto) "
                           "values (%1, 1, 1)")
                .arg(id));
    }

    // A login that must give `password`, with permission `type` ('L', 'D',
    // 'A' or none) to release orders.
    QString addPermissionLogin(const QString& password, const char* type)
    {
        const QString login = db.createPasswordLogin(password);
        // A null `type` writes no row, which leaves a login without permission. The name is stored
        // in upper case, the form valto.usuario() returns.
        if (type)
            run(QStringLiteral("insert into valto_pcp.parametro_usuario_liberacao values (upper('%1'), '%2')")
                    .arg(login, QLatin1String(type)));
        return login;
    }

    // Answers the permission dialog with `user` and `password`; a refused
    // password is followed by "&Cancela".
    void queuePermission(const QString& user, const QString& password)
    {
        // The strings are captured by value because the dialog opens after this method has
        // returned.
        messages.queueModal([user, password](QWidget& window) {
            // The cast to a reference throws std::bad_cast if some other window takes this answer.
            auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao&>(window);
            dialog.Edit1->setText(user);
            dialog.Edit2->setText(password);
            dialog.SpeedButton2->click();
            if (!dialog.Conectou) {
                EXPECT_TRUE(dialog.Edit2->text().isEmpty()) << "a refused password is not kept";
                dialog.SpeedButton1->click();
            }
            return dialog.result();
        });
    }

    // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for the
    // failure itself.
    void show(pcp::schedule::TF_ProgramacaoOrdemProducao& screen)
    {
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }

    QString stored(const QString& sql) const { return pcp::test::CheckConnection(db).scalar(sql); }
    QString stored(const char* sql) const { return stored(QString::fromUtf8(sql)); }

    // Clicks a check-box cell of the industrialised grid on the order's row.
    void clickCell(pcp::schedule::TF_ProgramacaoOrdemProducao& screen, int id, const char* field)
    {
        pcp::framework::DatasetGridModel& model = screen.cxGrid2DBBandedTableView1->model();
        ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, id}));
        // recNo() counts from 1 and model rows from 0, so record 3 is row 2.
        const QModelIndex cell =
            model.indexOfRow(screen.MainTable->recNo() - 1, model.modelColumnOf(QLatin1String(field)));
        auto& view = screen.cxGrid2DBBandedTableView1->view();
        // The cell is scrolled into view first, because a click aimed at a cell outside the
        // viewport would not reach it.
        view.scrollTo(cell);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
        QCoreApplication::processEvents();
    }

    // Runs `action` in the detail screen of order `id`, opened from the list.
    void inDetail(pcp::schedule::TF_ProgramacaoOrdemProducao& screen, int id,
                  const std::function<void(pcp::order::TF_ProgramacaoOrdemProducaoDetalhe&)>& action)
    {
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, screen, id, action)) << "the detail screen was not opened";
    }

    void failOn(const char* table, const char* event, bool kill) { failures.failOn(table, event, kill); }
    void stopFailing(const char* table, bool killed) { failures.stopFailing(table, killed); }

    // Runs `action` and returns the errors it handed to the error dialog.
    static QStringList errorsOf(const std::function<void()>& action)
    {
        QStringList errors;
        pcp::module::setUnhandledExceptionHandler(
            [&errors](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        action();
        // The handler writes to the local list by reference, so it is removed before the list goes
        // out of scope.
        pcp::module::setUnhandledExceptionHandler(nullptr);
        return errors;
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& box : messages.shown())
            texts << box.text;
        return texts;
    }

    // Members are built in the order declared: the application has to exist before the ones below,
    // and `failures` needs both `db` and `dataModule`. Destruction runs the other way, so `db`
    // outlives its users.
    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    pcp::test::FailureInjection failures{db, dataModule};
};
