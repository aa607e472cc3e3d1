// The demo's web service as the launcher starts it on the demo plant.
#include "demo_web_service.h"
#include "schema_loader.h"

#include "integration/TConexao.h"
#include "integration/TOrdem_Producao.h"
#include "module/TDataModule_Library.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pcp::test::CheckConnection;
using pcp::test::TestDatabase;

namespace {

class DemoPlantWebService : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        // The demo schema has to be in place before the service starts, since the address of the
        // listener is expected in one of its tables.
        pcp::dbload::loadComponent(db.connection(),
                                   pcp::dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
        dataModule.bindHostSession(db.connection());
    }

    bool resourcesConfigured()
    {
        pcp::integration::TConexao conexao;
        return conexao.RecursoHabilitado(QStringLiteral("TellurioWebhooks"), QStringLiteral("OrdemProducao")) &&
               conexao.RecursoHabilitado(QStringLiteral("TellurioWebhooks"), QStringLiteral("Reclassificacao"));
    }

    TestDatabase db;
    CheckConnection check{db};
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    QTemporaryDir folder;
    // Declared after folder, so it is destroyed before the directory that holds its log is
    // removed.
    DemoWebService service{folder.filePath(QStringLiteral("web-service.log"))};
};

TEST_F(DemoPlantWebService, StartingPointsTheDemoApiAtTheListener)
{
    EXPECT_FALSE(resourcesConfigured()) << "without the launcher the demo posts nothing";
    const QString url = service.start(db.connection());
    // Any port is accepted, so the test does not count on a particular one being free.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+$")).match(url).hasMatch())
        << url.toStdString();
    EXPECT_EQ(check.scalar(QStringLiteral("select url from valto_mat.integracao_api where nome = 'TellurioWebhooks'")),
              url);
    EXPECT_TRUE(resourcesConfigured());
}

TEST_F(DemoPlantWebService, AcceptsTheDocumentOfAClosedOrderAndLogsItAsReceived)
{
    service.start(db.connection());
    // Takes the lowest closed order that passes the filters. The coalesce is needed because a null
    // operacao compared with 'C' yields null and would drop the row.
    const QString order = check.scalar(QStringLiteral(
        "select min(t.id_tabela_pcp) from valto_pcp.tabela_pcp t"
        "  join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"
        " where coalesce(t.operacao, ' ') <> 'C' and l.tipo_processo <> 'E' and t.data_encerramento is not null"));
    // Stops the test if no order passes the filters, since min over no rows gives null.
    ASSERT_FALSE(order.isEmpty());
    QString result;
    pcp::integration::TOrdem_Producao().Post_Ordem_Producao(order, QStringLiteral("I"), result, QStringLiteral("N"));
    EXPECT_EQ(result, QStringLiteral("OK"));

    // No filter by key: the test counts on this post being the only one in the log table.
    const QString sent = check.scalar(QStringLiteral("select json_envio from valto_mat.integracao_log"));
    EXPECT_EQ(check.scalar(QStringLiteral("select concat_ws('|', chave, situacao) from valto_mat.integracao_log")),
              order + QStringLiteral("|Integração Concluida"));
    QFile log(service.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    // One line for the request and one for its body, so comparing lines[1] with the stored
    // document also demands a body without line breaks.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\S+ POST /webhooks/ordem-producao$")).match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], sent);
}

// As root the demo's folder belongs to the server's account, which could plant
// a link there to make the launcher append to a file of its choosing.
TEST_F(DemoPlantWebService, NeverWritesItsLogThroughASymbolicLink)
{
    const QString victim = folder.filePath(QStringLiteral("victim.txt"));
    QFile text(victim);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("untouched\n");
    text.close();
    // Put in place before start, so that the log path already leads to victim.txt; a write that
    // followed the link would change that file.
    ASSERT_TRUE(QFile::link(victim, service.logFile()));
    service.start(db.connection());

    pcp::integration::TConexao conexao;
    int status = 0;
    // Gives the service a request to log. The answer must still be OK, so a log that is not
    // written may not fail the post.
    EXPECT_EQ(conexao.RequestJson(QStringLiteral("TellurioWebhooks"), QStringLiteral("I"),
                                  QStringLiteral("webhooks/ordem-producao"), QStringLiteral("1"),
                                  pcp::integration::JsonValue::object({}), status, QStringLiteral("I"),
                                  QStringLiteral("N")),
              QStringLiteral("OK"))
        << "the document is still taken";
    // The whole content is compared, so an added line would show just as a replaced text would.
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.readAll(), "untouched\n");
}

} // namespace
