#pragma once

#include "module/TDataModule_Library.h"

#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"
#include "support/web_service_peer.h"

#include <gtest/gtest.h>

namespace pcp::test {

// A module bound to a fresh database whose web-service API "TellurioWebhooks"
// points at a local peer, with the resources "OrdemProducao" and
// "Reclassificacao".
class IntegrationFixture : public ::testing::Test {
protected:
    static constexpr const char* password = "s3cr3t:Senha";

    void SetUp() override
    {
        ensureApplication();
        // The peer speaks plain HTTP unless a test gives it certificates.
        qputenv("PCP_INTEGRATION_ALLOW_HTTP", "1");
        dataModule.bindHostSession(db.connection());
        configureApi(peer.start());
        check.exec(QStringLiteral(
            "insert into valto_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
            " stored_procedure) values (10, 1, 'OrdemProducao', 'webhooks/ordem-producao'),"
            " (11, 1, 'Reclassificacao', 'webhooks/reclassificacao')"));
    }

    void TearDown() override
    {
        qunsetenv("PCP_INTEGRATION_TIMEOUT_MS");
        qunsetenv("PCP_INTEGRATION_CA_FILE");
        qunsetenv("PCP_INTEGRATION_ALLOW_HTTP");
        qunsetenv("PCP_INTEGRATION_MAX_ANSWER_BYTES");
    }

    // The API's URL ends with "/", its login is padded with blanks.
    void configureApi(const QString& baseUrl)
    {
        check.exec(QStringLiteral("insert into valto_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                                  " values (1, 'TellurioWebhooks', '%1/', ' pcp ', ' %2 ')")
                       .arg(baseUrl, QString::fromLatin1(password)));
    }

    void pointApiAt(const QString& baseUrl)
    {
        check.exec(QStringLiteral("update valto_mat.integracao_api set url = '%1/'").arg(baseUrl));
    }

    QString logRows() const
    {
        return check.scalar(QStringLiteral(
            "select string_agg(concat_ws('|', identificador, chave, situacao, resolve_integracao,"
            "                            coalesce(id_resolve_integracao::text, '-')), ';' order by id_integracao_log)"
            "  from valto_mat.integracao_log"));
    }

    TestDatabase db;
    CheckConnection check{db};
    module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    WebServicePeer peer;
};

} // namespace pcp::test
