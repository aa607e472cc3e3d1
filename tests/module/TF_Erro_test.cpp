/*
 * Drives errors through runGuarded and checks what the user would see in the TF_Erro dialog. The
 * scripted message service stands in for the user: a test queues a callback, runs failing code,
 * and the callback copies the dialog's texts out for the checks that follow. The last test works
 * on a dialog directly, for its clipboard text and keyboard handling.
 */
#include "module/TF_Erro.h"
#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/module_exports.h"

#include "db/database_error.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using pcp::module::DataModule_Library;
using pcp::module::TF_Erro;

namespace {

class ErrorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        // The library is entered through its exported function, and a null result means success.
        // LibExit() in TearDown is the counterpart that ends this binding after each test.
        ASSERT_EQ(DBSync(0, db.connection(), 0), nullptr);
        session().execute(QStringLiteral("create table amostra (codigo integer constraint amostra_pk primary key)"));
        // Key 1 is taken from the start, so inserting it again breaks amostra_pk on demand.
        session().execute(QStringLiteral("insert into amostra values (1)"));
    }
    void TearDown() override { LibExit(); }

    static pcp::db::Session& session() { return DataModule_Library().Database1(); }

    // Queues a look at the dialog when it is shown: what it says and what it keeps.
    void expectDialog(QString* shown, QString* technical)
    {
        // Queue this before the failing call. The callback writes through the two pointers when
        // the dialog appears, so the strings must still exist then, and the cast requires that the
        // next modal window is a TF_Erro.
        messages.queueModal([shown, technical](QWidget& window) {
            auto& dialog = static_cast<TF_Erro&>(window);
            *shown = dialog.Memo1->toPlainText();
            *technical = dialog.sMensagemTecnica;
            return 1;
        });
    }

    pcp::test::TestDatabase db;
    ScriptedMessageService messages;
};

} // namespace

TEST_F(ErrorDialog, EscapedDatabaseErrorIsShownInTheDatabasesWordsAlsoInsideATransaction)
{
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "autocommit");
        if (inTransaction)
            session().startTransaction();
        QString shown, technical;
        expectDialog(&shown, &technical);
        // Inside a transaction, PostgreSQL refuses further statements after this failure until a
        // rollback, yet the translated message has to appear all the same.
        pcp::module::runGuarded([] { session().execute(QStringLiteral("insert into amostra values (1)")); });

        EXPECT_TRUE(shown.startsWith(QStringLiteral("Registro duplicado"))) << shown.toStdString();
        EXPECT_TRUE(technical.contains(QStringLiteral("amostra_pk"))) << technical.toStdString();
        if (inTransaction) {
            // The guard reports the error but leaves the transaction open; ending it stays with
            // the code that started it.
            EXPECT_TRUE(session().inTransaction());
            session().rollback();
        }
    }
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown().first().text, QStringLiteral("F_Erro"));
}

TEST_F(ErrorDialog, SilentAbortShowsNothing)
{
    pcp::module::runGuarded([] { throw pcp::EAbort(); });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ErrorDialog, RawTextIsShownWhenTheDatabaseCannotTranslateIt)
{
    pcp::db::Session& shared = session();
    auto killer = shared.openSeparate();
    // The shared session's server process is ended from a second connection, so the next statement
    // fails and no connection is left to ask for a translation.
    killer->execute(QStringLiteral("select pg_terminate_backend($1)"), {PQbackendPID(shared.handle())});

    QString shown, technical;
    expectDialog(&shown, &technical);
    pcp::module::runGuarded([] { session().execute(QStringLiteral("select 1")); });
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, technical);
}

TEST_F(ErrorDialog, TechnicalCopyHoldsBothTextsAndEnterCloses)
{
    TF_Erro dialog;
    dialog.sMensagemTecnica = QStringLiteral("ERRO: texto técnico");
    dialog.Memo1->setPlainText(QString());
    dialog.Copiarinformaestcnicas1Click();
    // Memo1 is empty here, which leaves nothing but line breaks between the two headings.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n\n\n****** Mensagem Técnica ******\nERRO: texto técnico"));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The key goes to the text field, not to the dialog, so Enter must close the window from there
    // too.
    QTest::keyClick(dialog.Memo1, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
