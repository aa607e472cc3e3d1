/*
 * Checks the printing of identification labels from the order screen, from the click to the bytes
 * handed to the print command. The fixture stores a layout and two products, and its printer
 * member points the print command at a shell script that leaves files for the tests to read back.
 * Items selected in the grid reach the script through the button, or through ImprimeEtiqueta when
 * a test calls it directly, while messages land in the scripted message service. The printer
 * settings travel in environment variables, so they have to be set before a label is printed.
 */
#include "order_screen_fixture.h"

#include "framework/data_grid.h"
#include "framework/dataset_grid_model.h"
#include "framework/grid_tree_view.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QToolButton>

using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Stands in for the spooler: keeps each file it is handed as jobN.txt, the
// arguments of each call in args.log and its time (ms) in times.log; refuses
// the job while a file "refuse" exists. Labels follow each other without the
// printer's pause unless a test sets one.
class RecordingPrinter {
public:
    // Writes the script and makes it the print command. Its loop over the arguments ends with the
    // last one, the file to print; with two job files in the folder the next copy becomes
    // job3.txt. The copy and both logs come before the refusal, so a refused job is recorded as
    // well.
    RecordingPrinter()
    {
        QFile script(folder.filePath(QStringLiteral("record.sh")));
        script.open(QIODevice::WriteOnly);
        script.write("D=$(dirname \"$0\")\n"
                     "for last; do :; done\n"
                     "n=$(ls \"$D\"/job*.txt 2>/dev/null | wc -l)\n"
                     "cp \"$last\" \"$D/job$((n + 1)).txt\"\n"
                     "printf '%s\\n' \"$*\" >> \"$D/args.log\"\n"
                     "echo $(($(date +%s%N) / 1000000)) >> \"$D/times.log\"\n"
                     "if [ -f \"$D/refuse\" ]; then echo 'sem papel' >&2; exit 1; fi\n");
        script.close();
        // Passed to /bin/sh as an argument, the script needs no execute permission.
        qputenv("PCP_RAW_PRINT_COMMAND", ("/bin/sh " + script.fileName()).toUtf8());
        qputenv("PCP_RAW_PRINTER", "ETIQUETAS");
        qputenv("PCP_LABEL_PAUSE_MS", "0");
    }
    // The environment belongs to the whole process, so without this a later test would inherit a
    // command whose script is deleted along with the folder.
    ~RecordingPrinter()
    {
        qunsetenv("PCP_RAW_PRINT_COMMAND");
        qunsetenv("PCP_RAW_PRINTER");
        qunsetenv("PCP_LABEL_PAUSE_MS");
    }

    // Numbers start at 1 in the order of the calls. A job that was not recorded gives an empty
    // array, so tests assert jobs() before they compare contents.
    QByteArray job(int number) const
    {
        QFile file(folder.filePath(QStringLiteral("job%1.txt").arg(number)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int jobs() const { return int(QDir(folder.path()).entryList({QStringLiteral("job*.txt")}).size()); }
    QStringList calls() const { return lines("args.log"); }
    QList<qint64> times() const
    {
        QList<qint64> millis;
        for (const QString& line : lines("times.log"))
            millis << line.toLongLong();
        return millis;
    }
    // An empty file is enough, since the script only tests that it exists. It stays until the
    // folder goes, so every later job of the same test is refused.
    void refuse() const
    {
        QFile flag(folder.filePath(QStringLiteral("refuse")));
        flag.open(QIODevice::WriteOnly);
    }

private:
    // A log that does not exist yet gives an empty list, so calls() is empty when nothing was
    // sent. Each entry ends in a newline, and skipping empty parts drops the piece after the last
    // one: "a\nb\n" gives two lines.
    QStringList lines(const char* log) const
    {
        QFile file(folder.filePath(QString::fromLatin1(log)));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Deletes the script, the jobs and the logs when the printer is destroyed.
    QTemporaryDir folder;
};

// The expected label of product 2001 as raw bytes, so padding, line ends and encoding count in the
// comparison.
QByteArray golden()
{
    QFile file(QStringLiteral(PCP_ORDER_TESTS "/identification_label.golden"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Layout 7 of company 1: a data query over the product and five records with
// constants (one with a quote), text, a number, a date and a date and time.
class IdentificationLabels : public OrderScreen {
protected:
    void SetUp() override
    {
        // Comes first because the rows below refer to table 1 and company 1, which are not
        // inserted here.
        OrderScreen::SetUp();
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, dias_validade)"
            " values (1, '2001', 'PICANHA BOVINA', 1234.5, 30), (2, '2002', 'ALCATRA BOVINA', 20, 60)");
        run("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto) values (1, 1, 1, 1), (2, 1, 1, 2)");
        // The dates are constants so that the label is the same on any day: product 2001 is valid
        // for 30 days, which makes 2026-03-07 into 2026-04-06. EMISSAO does change with the clock,
        // but no field below prints it.
        run("insert into valto_ven.layout_exp (id_layout_exp, descricao, ativo, sql) values (7, 'ETIQUETA', 1,"
            " 'select p.descricao, p.peso_liquido, date ''2026-03-07'' + p.dias_validade validade,"
            " timestamp ''2026-03-07 14:05:00'' fabricacao, valto.sysdate() emissao from valto_ven.produto p"
            " where p.codigo_produto = :codigo_produto')");
        run("insert into valto_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)"
            " values (71, 7, 1), (72, 7, 2), (73, 7, 3), (74, 7, 4), (75, 7, 5)");
        // Type F prints its content as it stands, type V the query column of that name. For
        // product 2001 the weight 1234.5 under 999G990D000 gives 1.234,500, nine characters padded
        // to twelve.
        run("insert into valto_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,"
            " tamanho, conteudo) values"
            " (1, 71, 1, 'F', null, 3, '^XA'),"
            " (2, 72, 1, 'F', null, 22, 'FRIGORÍFICO D''OESTE'), (3, 72, 2, 'V', null, 20, 'DESCRICAO'),"
            " (4, 72, 3, 'F', null, 1, '|'),"
            " (5, 73, 1, 'F', null, 6, 'PESO:'), (6, 73, 2, 'V', '999G990D000', 12, 'PESO_LIQUIDO'),"
            " (7, 73, 3, 'F', null, 5, 'VAL:'), (8, 73, 4, 'V', 'DD/MM/YYYY', 10, 'VALIDADE'),"
            " (9, 74, 1, 'F', null, 5, 'FAB:'), (10, 74, 2, 'V', 'DD/MM/YY HH24:MI', 16, 'FABRICACAO'),"
            " (11, 75, 1, 'F', null, 3, '^XZ')");
        run("update valto_pcp.parametros set id_layout_exp = 7 where codigo_empresa = 1");
    }

    // Selects the items of these products in this order.
    static void selectItems(Detail& detail, const QStringList& products)
    {
        // The outer loop runs over the products and each select adds to the selection, so the rows
        // are selected in the order of the list and not in that of the grid. A code without an
        // item selects nothing.
        pcp::framework::DataGrid& grid = *detail.cxGridItens;
        const int product = detail.Q_ItemTabelaPCP->fieldByName(QStringLiteral("CODIGO_PRODUTO")).index();
        for (const QString& code : products)
            for (int row = 0; row < detail.Q_ItemTabelaPCP->recordCount(); ++row)
                if (detail.Q_ItemTabelaPCP->valueAt(row, product).toString() == code)
                    grid.view().selectionModel()->select(grid.model().indexOfRow(row),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // As a member it is built before SetUp runs and destroyed after TearDown, so the variables are
    // set for the whole test.
    RecordingPrinter printer;
};

TEST_F(IdentificationLabels, EachSelectedItemPrintsItsProductsLabelInTheOrderOfSelection)
{
    onOrder([&](Detail& detail) {
        ASSERT_TRUE(detail.b_imprime_etiqueta->isEnabled());
        EXPECT_EQ(detail.b_imprime_etiqueta->text(), QStringLiteral("Imprime Etiqueta de Identificação"));
        // The reverse of the order in which the items were inserted, so labels printed in that
        // order would fail the checks below.
        selectItems(detail, {QStringLiteral("2002"), QStringLiteral("2001")});
        detail.b_imprime_etiqueta->click();
    });
    ASSERT_EQ(printer.jobs(), 2);
    EXPECT_TRUE(printer.job(1).contains("ALCATRA BOVINA")) << printer.job(1).toStdString();
    // Product 2001 was selected second, so its label is the second job.
    EXPECT_EQ(printer.job(2), golden());
    const QStringList calls = printer.calls();
    ASSERT_EQ(calls.size(), 2);
    for (const QString& call : calls) {
        EXPECT_TRUE(call.startsWith(QStringLiteral("-d ETIQUETAS /"))) << call.toStdString();
        EXPECT_TRUE(call.endsWith(QStringLiteral("/produto.txt"))) << call.toStdString();
        // The arguments are "-d", the printer and the path; section from index 2 keeps everything
        // after the second space, which is the path.
        EXPECT_FALSE(QFile::exists(call.section(QLatin1Char(' '), 2))) << "the job's file is removed once handed over";
    }
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
}

// The pause is what the printer is given, so only its lower bound is checked.
TEST_F(IdentificationLabels, EachLabelIsFollowedByThePrintersPause)
{
    // Replaces the 0 set by the printer's constructor; its destructor unsets the variable again.
    qputenv("PCP_LABEL_PAUSE_MS", "300");
    qint64 done = 0;
    onOrder([&](Detail& detail) {
        selectItems(detail, {QStringLiteral("2001"), QStringLiteral("2002")});
        detail.b_imprime_etiqueta->click();
        // Taken once click() has returned, on the same clock as the script: milliseconds since
        // 1970. The difference from the last entry of times.log therefore includes the pause after
        // the last label.
        done = QDateTime::currentMSecsSinceEpoch();
    });
    const QList<qint64> sent = printer.times();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_GE(sent[1] - sent[0], 300) << "the second label waits for the first";
    EXPECT_GE(done - sent[1], 300) << "the last label is followed by the pause too";
}

TEST_F(IdentificationLabels, ALayoutThatCannotPrintShowsItsMessageAndPrintsNothing)
{
    // Each case breaks one thing in the layout by SQL. A company without a layout gets the message
    // of the inactive one with empty brackets, the five query cases share one message and the two
    // field cases another. A null message means that nothing is shown: a query without rows is no
    // error.
    const struct {
        const char* what;
        const char* change;
        const char* message;
    } cases[] = {
        {"inactive layout", "update valto_ven.layout_exp set ativo = 0",
         "O Layout (7) encontra-se inativo! Por favor, verifique! "},
        {"company without a layout", "update valto_pcp.parametros set id_layout_exp = null",
         "O Layout () encontra-se inativo! Por favor, verifique! "},
        {"query without the product", "update valto_ven.layout_exp set sql = 'select p.descricao from valto_ven.produto p'",
         "O Layout informado não possui os parametros necessários para este processo. Por favor verifique."},
        {"query that fails", "update valto_ven.layout_exp set sql = 'select nada from valto_ven.produto"
                             " where codigo_produto = :codigo_produto'",
         "O Layout informado não possui os parametros necessários para este processo. Por favor verifique."},
        {"query that writes", "update valto_ven.layout_exp set sql = 'delete from valto_ven.produto"
                              " where codigo_produto = :codigo_produto returning descricao'",
         "O Layout informado não possui os parametros necessários para este processo. Por favor verifique."},
        {"query that takes a lock", "update valto_ven.layout_exp set sql = 'select p.descricao"
                                    " from valto_ven.produto p, pg_advisory_lock(7) where p.codigo_produto = :codigo_produto'",
         "O Layout informado não possui os parametros necessários para este processo. Por favor verifique."},
        {"query that draws a number", "update valto_ven.layout_exp set sql = 'select p.descricao,"
                                      " nextval(''valto_pcp.sq_tabela_pcp'') from valto_ven.produto p"
                                      " where p.codigo_produto = :codigo_produto'",
         "O Layout informado não possui os parametros necessários para este processo. Por favor verifique."},
        {"field of a missing column", "update valto_ven.layout_exp_campo set conteudo = 'NADA' where id_layout_exp_campo = 3",
         "Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : ETIQUETA'!'"},
        {"unreadable number mask", "update valto_ven.layout_exp_campo set formato = '9X9' where id_layout_exp_campo = 6",
         "Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : ETIQUETA'!'"},
        {"no data row", "update valto_ven.layout_exp set sql = sql || ' and false'", nullptr},
    };
    onOrder([&](Detail& detail) {
        for (const auto& [what, change, message] : cases) {
            // The change lives only in this transaction, so each case starts from the layout of
            // SetUp. The rollback relies on runGuarded returning here even when printing fails.
            dataModule.Database1().startTransaction();
            run(change);
            // The shown messages add up over the cases, so each one compares with the count before
            // it.
            const qsizetype before = messages.shown().size();
            pcp::module::runGuarded([&] { detail.ImprimeEtiqueta(QStringLiteral("2001")); });
            dataModule.Database1().rollback();
            if (message) {
                ASSERT_EQ(messages.shown().size(), before + 1) << what;
                EXPECT_EQ(messages.shown().last().kind, BoxKind::Error) << what;
                EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(message)) << what;
            } else {
                EXPECT_EQ(messages.shown().size(), before) << what;
            }
            EXPECT_EQ(printer.jobs(), 0) << what;
        }
    });
    EXPECT_EQ(stored("select count(*) from valto_ven.produto"), QStringLiteral("2"));
    // A session advisory lock in PostgreSQL outlives a rollback, so a lock taken by the
    // pg_advisory_lock case would still be listed here.
    EXPECT_EQ(stored("select count(*) from pg_locks where locktype = 'advisory'"), QStringLiteral("0"));
}

TEST_F(IdentificationLabels, APrinterThatRefusesTheJobIsNamedAndNoFileStays)
{
    printer.refuse();
    onOrder([&](Detail& detail) {
        selectItems(detail, {QStringLiteral("2001"), QStringLiteral("2002")});
        detail.b_imprime_etiqueta->click();
    });
    // The text after the colon is what the script wrote to its error output, and the single entry
    // shows that two selected labels give one message.
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("A impressora \"ETIQUETAS\" recusou a impressão: sem papel")});
    ASSERT_EQ(printer.calls().size(), 1) << "the other label is not sent after a refusal";
    // The path comes from the logged call, which the script writes even when it refuses.
    EXPECT_FALSE(QFile::exists(printer.calls().first().section(QLatin1Char(' '), 2)));
}
