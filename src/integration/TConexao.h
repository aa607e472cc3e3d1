#pragma once

#include "integration_settings.h"
#include "json_value.h"

#include <QString>
#include <memory>

namespace pcp::db {
class Session;
}

namespace pcp::integration {

// Sends the module's JSON documents to the configured web services and logs
// every exchange. Works on a database connection of its own, opened when it
// is created, so its log rows are committed apart from the screen's
// transaction (and its reads see only committed data).
class TConexao {
public:
    TConexao();
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    db::Session& connection() const { return *connection_; }

    // A resource named `ANomeRecurso` (any case) on an API with a URL whose
    // name contains `ANomeApi` (any case).
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    // That resource's service path; `ANomeRecurso` when it has none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // "delete" for 'D', "insert" for 'I', "update" otherwise.
    static QString RetornaOperacao(const QString& AOperacao);

    // Sends `AJson` to the service `AServico` of the API named `ANomeApi` with
    // the method of `AOperacao` ('I' POST, 'U' PUT, 'D' DELETE), logs the
    // exchange under `AMetodoLog` and `Aid_integracao`, sets `AStatusCode` and
    // returns the answer. With `AJsonRetorno` "N" the answer is reduced to
    // "OK" when its status is "OK"; any other outcome (an error status, raised
    // with the body as it came; a status other than "OK"; an answer that is
    // not a JSON object with `status` and `message`, logged as pending; no
    // answer) raises IntegrationError.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const JsonValue& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    // The JSON text the module returns where the service gave no answer.
    static QString errorDocument(const QString& message);

private:
    std::unique_ptr<db::Session> connection_;
    IntegrationSettings settings_;
};

} // namespace pcp::integration
