/*
 * Sends small JSON documents through TConexao to a web service peer running inside the test and
 * checks what becomes of them. A test first queues answers, edits configuration rows or sets
 * PCP_INTEGRATION_ variables where it needs to, and only then posts, because the exchange works
 * from what it finds at that moment. Afterwards it compares up to three views of the same
 * exchange: the text returned or raised, the requests the peer received, and the rows left in
 * valto_mat.integracao_log. With no answer queued, the peer accepts the document.
 */
#include "integration_fixture.h"

#include "integration/TConexao.h"
#include "integration/integration_error.h"

#include <QTcpServer>

using namespace pcp::integration;
using pcp::test::WebServicePeer;

namespace {

// Folds both outcomes of RequestJson, a returned text and an IntegrationError, into one string, so
// that a test can state the expected outcome as a single comparison.
class Conexao : public pcp::test::IntegrationFixture {
protected:
    // Posts a small document as the closing does ("N": the answer reduced to
    // its status); a raised error comes back as "raised: <text>".
    QString post(const QString& operation = QStringLiteral("I"), const QString& mode = QStringLiteral("N"))
    {
        // A new connection object per call: whatever an exchange knows of an earlier one, such as
        // the failures it settles, has to come from the database and not from this object.
        TConexao conexao;
        int status = -1;
        try {
            // One letter fills both operation arguments, so the HTTP method and the logged
            // operation agree in these tests. They need not: a reopened production order goes out
            // as POST and is logged as EXCLUSÃO.
            return conexao.RequestJson(QStringLiteral("tellurioWEBHOOKS"), operation,
                                       QStringLiteral("webhooks/ordem-producao"), QStringLiteral("4711"), document,
                                       status, operation, mode);
        } catch (const IntegrationError& error) {
            // The prefix keeps a raised text apart from a returned one: a 404 whose body is OK
            // gives "raised: OK", not "OK". Exceptions of another type are not caught here and
            // fail the test.
            return QStringLiteral("raised: ") + error.message();
        }
    }

    const JsonValue document =
        JsonValue::object({{QStringLiteral("documento"), QStringLiteral("OP")}, {QStringLiteral("id_integracao"), 4711}});

    // What the log tells of an exchange that went out over plain HTTP.
    static constexpr const char* sentInClear =
        "Aviso: enviado por http:// sem criptografia; o usuário e a senha da API trafegaram em texto claro.";
};

// An accepted answer of exactly `size` bytes.
QByteArray acceptedAnswerOf(qsizetype size)
{
    // The frame is 28 bytes long, so size has to be at least 28. Below that the fill count turns
    // negative, QByteArray makes an empty filler of it, and the result stays at 28 bytes.
    const QByteArray frame = R"({"status":"OK","message":""})";
    QByteArray answer = frame;
    // The position two bytes from the end is the closing quote of message, so the filler lands
    // inside the string and the JSON stays valid. For a size of 60, 60 - 28 = 32 letters go in at
    // index 26.
    return answer.insert(frame.size() - 2, QByteArray(size - frame.size(), 'x'));
}

TEST_F(Conexao, RequestCarriesTheConfiguredLoginHeadersAndBody)
{
    EXPECT_EQ(post(), QStringLiteral("OK"));
    // An ASSERT, because front() on an empty list is undefined and the checks below all depend on
    // it.
    ASSERT_EQ(peer.requests().size(), 1);
    const WebServicePeer::Request& request = peer.requests().front();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, QStringLiteral("/webhooks/ordem-producao")) << "the URL's last \"/\" is dropped";
    // The configured password contains a colon itself. Basic authentication separates user and
    // password at the first colon, so the password goes in as it is, without escaping.
    EXPECT_EQ(request.header("Authorization"), "Basic " + QByteArray("pcp:s3cr3t:Senha").toBase64());
    EXPECT_EQ(request.header("Accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    EXPECT_EQ(request.header("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    EXPECT_EQ(request.body, QByteArray(R"({"documento":"OP","id_integracao":4711})"));

    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|Integração Concluida|0|-"));
    // The log keeps the body as sent. The returned message starts with the clear-text warning on a
    // line of its own, since the peer is reached over plain HTTP, and the service's answer follows
    // after the line break.
    EXPECT_EQ(check.scalar(QStringLiteral("select concat_ws('|', json_envio, mensagem_retorno)"
                                          "  from valto_mat.integracao_log")),
              QStringLiteral("{\"documento\":\"OP\",\"id_integracao\":4711}|%1\n"
                             "{\"status\":\"OK\",\"message\":\"Recebido\"}")
                  .arg(QString::fromUtf8(sentInClear)));
    EXPECT_EQ(check.scalar(QStringLiteral("select ultima_mensagem from valto_mat.integracao_recurso"
                                          " where id_integracao_recurso = 10")),
              QStringLiteral("Integração OK"));
}

TEST_F(Conexao, OperationLetterChoosesMethodAndLogName)
{
    struct Case {
        const char* letter;
        QByteArray method;
        const char* logged;
    };
    for (const Case& c : {Case{"I", "POST", "INCLUSÃO"}, Case{"U", "PUT", "ALTERAÇÃO"}, Case{"D", "DELETE", "EXCLUSÃO"}}) {
        SCOPED_TRACE(c.letter);
        // logRows lists the rows of earlier exchanges too, so the log is emptied to leave only the
        // row of this letter.
        check.exec(QStringLiteral("delete from valto_mat.integracao_log"));
        EXPECT_EQ(post(QString::fromLatin1(c.letter)), QStringLiteral("OK"));
        EXPECT_EQ(peer.requests().back().method, c.method);
        EXPECT_EQ(peer.requests().back().body, document.toJson()) << "every method has the body";
        EXPECT_EQ(logRows(), QStringLiteral("%1|4711|Integração Concluida|0|-").arg(QString::fromUtf8(c.logged)));
    }
    // The same letters also have English names, which the posted documents carry in their operacao
    // member; the Portuguese names above are those of the log.
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("I")), QStringLiteral("insert"));
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("D")), QStringLiteral("delete"));
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("U")), QStringLiteral("update"));
}

// Each answer of the service, what the closing gets and the log rows left
// (operation|key|outcome|pending|settled by).
TEST_F(Conexao, AnswersAndTheirLogRows)
{
    struct Case {
        const char* name;
        WebServicePeer::Answer answer;
        const char* result;
        const char* rows;
    };
    // The status code decides the logged outcome first: 500 is pending at the server, 302, 403 and
    // 404 at the client, and 418 is unknown. Only a success status has its body judged. A
    // well-formed refusal leaves two rows, one for the completed exchange and a pending one for
    // the refusal, while a body without the expected members leaves just a pending one.
    const Case cases[] = {
        {"accepted", {200, R"({"status":"OK","message":"x"})"}, "OK", "Integração Concluida|0|-"},
        {"accepted, Portuguese member", {201, R"({"mensagem":"x","status":"OK"})"}, "OK", "Integração Concluida|0|-"},
        {"refused by the service",
         {200, R"({"status":"ERRO","message":"Produto sem cadastro"})"},
         "raised: Produto sem cadastro",
         "Integração Concluida|0|-;INCLUSÃO|4711|Integração Pendente (Cliente)|1|-"},
        {"not the expected shape",
         {200, R"({"ok":true})"},
         "raised: Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, por "
         "favor verifique!",
         "Integração Pendente (Cliente)|1|-"},
        // A success status with anything but the service's JSON object is a
        // failed exchange, logged as pending.
        {"malformed", {200, R"({"status":"OK","message":)"},
         "raised: Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, por "
         "favor verifique!",
         "Integração Pendente (Cliente)|1|-"},
        {"without a status member", {200, R"({"message":"status recebido"})"},
         "raised: Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, por "
         "favor verifique!",
         "Integração Pendente (Cliente)|1|-"},
        {"not JSON", {201, "status: OK, message: recebido"},
         "raised: Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, por "
         "favor verifique!",
         "Integração Pendente (Cliente)|1|-"},
        // An error status fails with its body as it came.
        {"server error reading OK", {500, R"({"status":"OK","message":"x"})"}, R"(raised: {"status":"OK","message":"x"})",
         "Integração Pendente (Servidor)|1|-"},
        {"client error", {404, "Rota inexistente"}, "raised: Rota inexistente", "Integração Pendente (Cliente)|1|-"},
        {"client error reading OK", {404, "OK"}, "raised: OK", "Integração Pendente (Cliente)|1|-"},
        {"forbidden without body", {403, ""},
         R"(raised: {"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
         "Integração Pendente (Cliente)|1|-"},
        {"redirect not followed", {302, ""}, "raised: ", "Integração Pendente (Cliente)|1|-"},
        {"status outside every range", {418, R"({"status":"OK","message":"x"})"}, R"(raised: {"status":"OK","message":"x"})",
         "ERRO DESCONHECIDO|1|-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pending row left by the previous case would be settled by this exchange and would also
        // show up in the comparison.
        check.exec(QStringLiteral("delete from valto_mat.integracao_log"));
        peer.queueAnswer(c.answer);
        EXPECT_EQ(post(), QString::fromUtf8(c.result));
        // The prefix covers the first row only, which is why the refused case spells out the start
        // of its second row itself.
        EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|") + QString::fromUtf8(c.rows));
    }
    // The loop empties the log before posting, so the one row left belongs to the last case, the
    // 418.
    EXPECT_EQ(check.scalar(QStringLiteral("select json_retorno from valto_mat.integracao_log")),
              QStringLiteral(R"({"status":"OK","message":"x"})"))
        << "the error status's body is logged as it came";
    EXPECT_EQ(peer.requests().size(), std::size(cases)) << "one request each, no redirect followed";
    // concat treats a null column as empty text. With the || operator a single null would make the
    // whole expression null, and the row would drop out of the search.
    EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto_mat.integracao_log"
                                          " where concat(json_envio, json_retorno, mensagem_retorno) like '%s3cr3t%'")),
              QStringLiteral("0"));
}

// Mode "S" returns the body of an error status where mode "N" raises it. For a 403 without a body,
// both modes use the same substitute document, built by errorDocument.
TEST_F(Conexao, WholeAnswerModeReturnsErrorStatusBodies)
{
    peer.queueAnswer({500, R"({"status":"Erro","message":"falhou"})"});
    EXPECT_EQ(post(QStringLiteral("I"), QStringLiteral("S")), QStringLiteral(R"({"status":"Erro","message":"falhou"})"));
    peer.queueAnswer({403, ""});
    EXPECT_EQ(post(QStringLiteral("I"), QStringLiteral("S")),
              TConexao::errorDocument(QStringLiteral("403 : Permissão negada")));
}

TEST_F(Conexao, RefusedConnectionIsLoggedAndRaised)
{
    // Listening without naming a port lets the system pick a free one. The number has to be read
    // before close(), which resets it; afterwards nothing listens there and the connection is
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    pointApiAt(QStringLiteral("http://127.0.0.1:%1").arg(port));

    // The rest of the text is the network layer's own wording, so only the prefix is compared.
    EXPECT_TRUE(post().startsWith(QStringLiteral("raised: ")));
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|Conexão Recusada (Servidor não está online)|1|-"));
    EXPECT_EQ(check.scalar(QStringLiteral("select ultima_mensagem from valto_mat.integracao_recurso"
                                          " where id_integracao_recurso = 10")),
              QStringLiteral("Não Houve Integração"));
}

TEST_F(Conexao, SilentServiceTimesOutAsAFailedExchange)
{
    qputenv("PCP_INTEGRATION_TIMEOUT_MS", "300");
    // The third member makes the peer take the request and stay silent, so the exchange can end
    // only through the 300 ms limit.
    peer.queueAnswer({200, "", true});
    // The message gives the limit in seconds, 300 ms as 0.3, and the address without its final
    // slash, hence the rtrim.
    EXPECT_EQ(post(), QStringLiteral("raised: O serviço %1/webhooks/ordem-producao não respondeu em 0.3 segundos.")
                          .arg(check.scalar(QStringLiteral("select rtrim(url, '/') from valto_mat.integracao_api"))));
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|Integração Pendente (Cliente)|1|-"));
}

// Each piece comes well within the time-out; the whole answer does not.
TEST_F(Conexao, AnswerTricklingPastTheTimeOutIsCutOff)
{
    qputenv("PCP_INTEGRATION_TIMEOUT_MS", "300");
    WebServicePeer::Answer trickling{200, acceptedAnswerOf(60)};
    // With 50 ms between pieces, a limit on idle time alone would not run out; the 300 ms have to
    // cover the answer as a whole.
    trickling.trickleMs = 50;
    peer.queueAnswer(trickling);
    EXPECT_EQ(post(), QStringLiteral("raised: O serviço %1/webhooks/ordem-producao não respondeu em 0.3 segundos.")
                          .arg(check.scalar(QStringLiteral("select rtrim(url, '/') from valto_mat.integracao_api"))));
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|Integração Pendente (Cliente)|1|-"));
}

TEST_F(Conexao, AnswerOverTheSizeLimitIsRefusedWhetherAnnouncedOrNot)
{
    qputenv("PCP_INTEGRATION_MAX_ANSWER_BYTES", "1000");
    // Sent in pieces of 20000 bytes without its length being announced, so the limit has to be
    // applied to the bytes as they arrive. The first piece already exceeds the 1000 allowed.
    WebServicePeer::Answer unannounced{200, acceptedAnswerOf(200000)};
    unannounced.trickleMs = 1;
    unannounced.trickleBytes = 20000;
    // A null result stands for the size limit message. The limit is inclusive: 1000 bytes are
    // accepted and 1001 are refused.
    const struct {
        const char* what;
        WebServicePeer::Answer answer;
        const char* result;
    } cases[] = {
        {"at the limit", {200, acceptedAnswerOf(1000)}, "OK"},
        {"announced", {200, acceptedAnswerOf(1001)}, nullptr},
        {"unannounced", unannounced, nullptr},
    };
    const QString url = check.scalar(QStringLiteral("select rtrim(url, '/') from valto_mat.integracao_api"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        peer.queueAnswer(c.answer);
        EXPECT_EQ(post(), c.result ? QString::fromLatin1(c.result)
                                   : QStringLiteral("raised: A resposta do serviço %1/webhooks/ordem-producao passou do"
                                                    " limite de 1000 bytes.")
                                         .arg(url));
    }
    EXPECT_EQ(peer.requests().size(), 3);
}

TEST_F(Conexao, PlainHttpIsRefusedUnlessAllowedAndThenLoggedAsSentInClear)
{
    // The other tests reach the peer over plain HTTP, which takes this variable; without it the
    // exchange ends before anything is sent, yet still leaves a pending log row.
    qunsetenv("PCP_INTEGRATION_ALLOW_HTTP");
    const QString url = check.scalar(QStringLiteral("select rtrim(url, '/') from valto_mat.integracao_api"));
    EXPECT_EQ(post(), QStringLiteral("raised: O endereço %1/webhooks/ordem-producao não usa https://; o usuário e a"
                                     " senha da API não são enviados sem criptografia.")
                          .arg(url));
    EXPECT_TRUE(peer.requests().isEmpty()) << "the login never left the workstation";
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|Integração Pendente (Cliente)|1|-"));

    qputenv("PCP_INTEGRATION_ALLOW_HTTP", "1");
    EXPECT_EQ(post(), QStringLiteral("OK"));
    EXPECT_EQ(peer.requests().size(), 1);
    // The refused attempt has its own row, so the newest one is picked to look at the exchange
    // that went out.
    EXPECT_TRUE(check.scalar(QStringLiteral("select mensagem_retorno from valto_mat.integracao_log"
                                            " order by id_integracao_log desc limit 1"))
                    .startsWith(QString::fromUtf8(sentInClear) + QLatin1Char('\n')));
}

TEST_F(Conexao, LaterExchangeSettlesTheFailedOnesBeforeIt)
{
    peer.queueAnswer({500, R"({"status":"Erro","message":"fora"})"});
    peer.queueAnswer({503, R"({"status":"Erro","message":"fora"})"});
    peer.queueAnswer({200, R"({"status":"OK","message":"ok"})"});
    // The first post leaves a pending row. The second fails too, but still settles the first and
    // becomes the pending one itself; the third succeeds and settles the second. Each settled row
    // names the exchange directly after it, so first + 1 and first + 2 are expected, and the last
    // row shows "-".
    post();
    post();
    EXPECT_EQ(post(), QStringLiteral("OK"));
    const QString first = check.scalar(QStringLiteral("select min(id_integracao_log) from valto_mat.integracao_log"));
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|Integração Pendente (Servidor)|0|%1;"
                                        "INCLUSÃO|4711|Integração Pendente (Servidor)|0|%2;"
                                        "INCLUSÃO|4711|Integração Concluida|0|-")
                             .arg(first.toLongLong() + 1)
                             .arg(first.toLongLong() + 2));
    EXPECT_EQ(check.scalar(QStringLiteral("select ultima_mensagem from valto_mat.integracao_recurso"
                                          " where id_integracao_recurso = 10")),
              QStringLiteral("Integração com pendências"))
        << "only the first exchange, which settled nothing, moved the resource's pointer";

    peer.queueAnswer({500, R"({"status":"Erro","message":"fora"})"});
    post(QStringLiteral("D"));
    EXPECT_TRUE(logRows().endsWith(QStringLiteral("EXCLUSÃO|4711|Integração Pendente (Servidor)|1|-")))
        << "another operation settles nothing of the inserts";
}

TEST_F(Conexao, ResourceWithoutServicePathIsCalledAndLoggedByName)
{
    // stored_procedure holds the path of the service. With null there, the resource's name takes
    // its place, both in the address and as the service name handed to RequestJson.
    check.exec(QStringLiteral("update valto_mat.integracao_recurso set stored_procedure = null"
                              " where id_integracao_recurso = 10"));
    TConexao conexao;
    // Names match regardless of case, and the API is found as "webhooks" as well as
    // "TellurioWebhooks".
    EXPECT_TRUE(conexao.RecursoHabilitado(QStringLiteral("webhooks"), QStringLiteral("ordemproducao")));
    const QString service = conexao.RetornaNomeServico(QStringLiteral("Webhooks"), QStringLiteral("OrdemProducao"));
    EXPECT_EQ(service, QStringLiteral("OrdemProducao"));
    int status = 0;
    EXPECT_EQ(conexao.RequestJson(QStringLiteral("TellurioWebhooks"), QStringLiteral("I"), service,
                                  QStringLiteral("9"), document, status, QStringLiteral("I"), QStringLiteral("N")),
              QStringLiteral("OK"));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(peer.requests().back().path, QStringLiteral("/OrdemProducao"));
    EXPECT_EQ(check.scalar(QStringLiteral("select id_integracao_recurso from valto_mat.integracao_log")),
              QStringLiteral("10"));
}

TEST_F(Conexao, ApiWithoutUrlIsNotCalled)
{
    // A blank address counts as none. The error document is then returned and not raised, even in
    // mode "N", and no log row is written.
    check.exec(QStringLiteral("update valto_mat.integracao_api set url = ' '"));
    TConexao conexao;
    EXPECT_FALSE(conexao.RecursoHabilitado(QStringLiteral("TellurioWebhooks"), QStringLiteral("OrdemProducao")));
    EXPECT_EQ(post(), TConexao::errorDocument(QStringLiteral("URL API não informado.")));
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_EQ(logRows(), QString());
}

TEST_F(Conexao, HttpsTrustsOnlyKnownAuthorities)
{
    // Declared before the peer, which receives its address, so that it is destroyed after the
    // peer.
    pcp::test::TestCertificates certificates;
    WebServicePeer secure;
    pointApiAt(secure.start(&certificates));

    const QString untrusted = post();
    EXPECT_TRUE(untrusted.startsWith(QStringLiteral("raised: "))) << untrusted.toStdString();
    EXPECT_TRUE(secure.requests().isEmpty()) << "nothing is sent to an unverified server";
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|4711|Integração Pendente (Cliente)|1|-"));

    // Naming the test authority's file is the only change between the two posts; the same server
    // is then accepted and receives the login.
    qputenv("PCP_INTEGRATION_CA_FILE", certificates.authorityFile().toUtf8());
    EXPECT_EQ(post(), QStringLiteral("OK"));
    ASSERT_EQ(secure.requests().size(), 1);
    EXPECT_EQ(secure.requests().front().header("Authorization"), "Basic " + QByteArray("pcp:s3cr3t:Senha").toBase64());
}

TEST_F(Conexao, PasswordIsReadableOnlyByTheIntegrationRole)
{
    // MEMBER asks whether the role may be taken on with SET ROLE, USAGE whether its rights apply
    // without doing so. The pair t and f therefore means that the switch has to be made explicitly
    // before the password can be read.
    EXPECT_EQ(check.scalar(QStringLiteral(
                  "select concat_ws('|',"
                  " has_column_privilege('valto_user', 'valto_mat.integracao_api', 'senha', 'SELECT'),"
                  " has_column_privilege('valto_user_acesso', 'valto_mat.integracao_api', 'senha', 'SELECT'),"
                  " has_column_privilege('public', 'valto_mat.integracao_api', 'senha', 'SELECT'),"
                  " pg_has_role('valto_user_acesso', 'valto_user', 'MEMBER'),"
                  " pg_has_role('valto_user_acesso', 'valto_user', 'USAGE'))")),
              QStringLiteral("t|f|f|t|f"))
        << "members of valto_user_acesso may switch to the role but do not hold its rights";
}

} // namespace
