/*
 * Checks what the user gets to see when an exception reaches runGuarded: a translated database
 * message, the raw text, a list of accounting inconsistencies, or nothing. The fixture binds the
 * module to a scratch database, and a scripted message service stands in for the user. A handler
 * has to be queued before the guarded call, because it inspects the window while that call is
 * still running; afterwards the tests look at the copied texts and at the record of windows shown.
 * Two further tests work on the error dialog and the inconsistency list directly.
 */
#include "entry/TF_Erro.h"
#include "entry/TF_ProcessarContabilizacaoInconsistencia.h"
#include "entry/module_exports.h"

#include "framework/data_grid.h"
#include "framework/dataset_grid_model.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/database_error.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/report_pdf_text.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

using pcp::entry::TF_Erro;
using pcp::module::DataModule_Library;

namespace {

// Holds a bound module for the length of one test. The database and the message service are
// members, so they outlive TearDown, and LibExit still finds the connection open.
class ErrorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before any widget is built. DBSync reports success
        // with a null pointer, and session() depends on that binding. The single row with code 1
        // is there so that a second insert of 1 breaks amostra_pk.
        pcp::test::ensureApplication();
        ASSERT_EQ(DBSync(0, db.connection(), 0), nullptr);
        session().execute(QStringLiteral("create table amostra (codigo integer constraint amostra_pk primary key)"));
        session().execute(QStringLiteral("insert into amostra values (1)"));
    }
    void TearDown() override { LibExit(); }

    static pcp::db::Session& session() { return DataModule_Library().Database1(); }

    // Queues a look at the dialog when it is shown: what it says and what it keeps.
    void expectDialog(QString* shown, QString* technical)
    {
        // The texts are copied out while the window is up, into strings owned by the test, which
        // therefore must live until the guarded call returns. The cast is unchecked: queue this
        // only where the next modal window is a TF_Erro.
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
    // PostgreSQL refuses further statements in a transaction after one has failed, until it is
    // rolled back. The second pass proves that the translated message still appears in that state.
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "autocommit");
        if (inTransaction)
            session().startTransaction();
        QString shown, technical;
        expectDialog(&shown, &technical);
        pcp::module::runGuarded([] { session().execute(QStringLiteral("insert into amostra values (1)")); });

        EXPECT_TRUE(shown.startsWith(QStringLiteral("Registro duplicado"))) << shown.toStdString();
        // The constraint name belongs to the technical text, so support can tell which key was hit
        // while the user reads the plain wording.
        EXPECT_TRUE(technical.contains(QStringLiteral("amostra_pk"))) << technical.toStdString();
        if (inTransaction) {
            // Showing the error must not end the caller's transaction; the rollback is left to the
            // code that started it, here the test.
            EXPECT_TRUE(session().inTransaction());
            session().rollback();
        }
    }
    // One dialog for each of the two passes.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown().first().text, QStringLiteral("F_Erro"));
}

// EAbort stands for an operation that was given up on purpose, so the guard swallows it without a
// window. No handler is queued here.
TEST_F(ErrorDialog, SilentAbortShowsNothing)
{
    pcp::module::runGuarded([] { throw pcp::EAbort(); });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ErrorDialog, RawTextIsShownWhenTheDatabaseCannotTranslateIt)
{
    pcp::db::Session& shared = session();
    // A second connection ends the backend of the shared one. The next statement on the shared
    // session then fails, and no working connection is left there to look up a translation.
    auto killer = shared.openSeparate();
    killer->execute(QStringLiteral("select pg_terminate_backend($1)"), {PQbackendPID(shared.handle())});

    QString shown, technical;
    expectDialog(&shown, &technical);
    pcp::module::runGuarded([] { session().execute(QStringLiteral("select 1")); });
    // Checked first because two empty strings would also pass the comparison below.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, technical);
}

TEST_F(ErrorDialog, TechnicalCopyHoldsBothTextsAndEnterCloses)
{
    // The dialog is built by hand here, without an exception, so both texts are set directly. With
    // an empty memo, the copied text keeps its first heading, followed by three line breaks before
    // the second.
    TF_Erro dialog;
    dialog.sMensagemTecnica = QStringLiteral("ERRO: texto técnico");
    dialog.Memo1->setPlainText(QString());
    dialog.Copiarinformaestcnicas1Click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n\n\n****** Mensagem Técnica ******\nERRO: texto técnico"));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The key goes to the memo itself, since an editable text field would take Return as a new
    // line. The dialog has to act on it even when the memo has the focus.
    QTest::keyClick(dialog.Memo1, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

namespace {

// What an accounting posting raises when it finds inconsistencies.
const QString postingError = QStringLiteral(
    "CTB_ONLINE: [{\"codigo_empresa\": 1, \"data\": \"2026-01-31\", \"chave\": \"NF 10\", \"especie\": \"NFE\","
    " \"documento\": \"10\", \"descricao_erro\": \"Conta contábil não informada\"},"
    " {\"codigo_empresa\": 1, \"data\": \"2026-01-30\", \"chave\": \"NF 11\", \"especie\": \"NFE\","
    " \"documento\": \"11\", \"descricao_erro\": \"Centro de custo inativo\"}]");

} // namespace

TEST_F(ErrorDialog, AccountingPostingErrorListsItsInconsistenciesInsteadOfAMessageAndClearsThem)
{
    // Starts at -1 so that a handler that never ran can't be mistaken for an empty list.
    int listed = -1;
    QString footer;
    // The count and the footer are read while the window is open, because the table behind the
    // list is expected to be empty once the guarded call returns.
    messages.queueModal([&](QWidget& window) {
        auto& list = static_cast<pcp::entry::TF_ProcessarContabilizacaoInconsistencia&>(window);
        listed = list.Q_Inconsistencia->recordCount();
        footer = list.cxGrid1->model().footerText(0);
        return 0;
    });
    // The prefix puts CTB_ONLINE in the middle of the text, so the marker has to be found there
    // and not just at the start.
    pcp::module::runGuarded([] { throw pcp::db::DatabaseError(QStringLiteral("ERRO: ") + postingError); });

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().text, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(footer, QStringLiteral("Total:2"));
    EXPECT_EQ(session().execute(QStringLiteral("select count(*) from valto_fis.inconsistencia_contabilizacao")).value(0, 0), 0);
}

TEST_F(ErrorDialog, AccountingPostingErrorWithoutInconsistenciesShowsNothing)
{
    // A plain runtime_error with the marker but no list: recognition goes by the text, not by the
    // exception type, and neither the list nor the error dialog opens.
    pcp::module::runGuarded([] { throw std::runtime_error("falha CTB_ONLINE sem lista"); });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ErrorDialog, AccountingPostingErrorWhoseListCannotBeBuiltShowsItsRawText)
{
    // With the function renamed, storing the inconsistencies fails, and the guard has to fall back
    // to the error dialog instead of losing the original error.
    session().execute(QStringLiteral("alter function pkg_inconsistencia_contabil.grava_inconsistencia(text)"
                                     " rename to grava_inconsistencia_fora"));
    QString shown, technical;
    expectDialog(&shown, &technical);
    pcp::module::runGuarded([] { throw pcp::db::DatabaseError(QStringLiteral("ERRO: ") + postingError); });

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().text, QStringLiteral("F_Erro"));
    EXPECT_EQ(shown, QStringLiteral("ERRO: ") + postingError);
    // The technical text begins with the original error and adds the second failure. The function
    // name does not occur in postingError, so finding it proves that the addition is there.
    EXPECT_TRUE(technical.startsWith(shown)) << technical.toStdString();
    EXPECT_TRUE(technical.contains(QStringLiteral("grava_inconsistencia"))) << "why the list failed";
}

TEST_F(ErrorDialog, InconsistencyListPrintsStraightToThePrinter)
{
    // The rows are stored before the list is opened, by calling the function directly, so this
    // test needs no exception and no guard.
    session().execute(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia($1)"), {postingError});
    pcp::entry::TF_ProcessarContabilizacaoInconsistencia list;
    list.Q_Inconsistencia->open();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("inconsistencias.pdf"));
    // Queued before the click. The handler redirects the job to a PDF in the temporary folder,
    // which must exist until the pages have been read.
    messages.queuePrint([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    list.B_Imprime->click();

    EXPECT_EQ(messages.shown().last().kind, ScriptedMessageService::BoxKind::DefaultPrinter);
    const QStringList pages = pcp::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    // The entry dated 30 January comes out before the one dated 31 January, although the posting
    // error names them the other way round.
    pcp::test::expectInOrder(pages.first(), {QStringLiteral("Relação Inconsistências Contabilização"),
                                             QStringLiteral("Empresa:"), QStringLiteral("Período:"),
                                             QStringLiteral("Empresa"), QStringLiteral("Espécie"),
                                             QStringLiteral("Documento"), QStringLiteral("Descrição"),
                                             QStringLiteral("Data"), QStringLiteral("Chave"),
                                             QStringLiteral("Centro de custo inativo"),
                                             QStringLiteral("Conta contábil não informada"),
                                             QStringLiteral("Valto - Sistemas Corporativos - RB"),
                                             QStringLiteral("Emissão:"), QStringLiteral("Pag.:")});
}
