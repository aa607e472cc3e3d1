#pragma once

#include <QString>

namespace pcp::db {
class Session;
}

namespace pcp::integration {

// One exchange with a web service as the log keeps it.
struct LoggedExchange {
    QString apiName;
    QString service;      // the service path the request went to
    QString operation;    // the caller's letter: 'I', 'U', 'G', 'D', anything else a patch
    QString key;          // the document's integration id
    QString sent;         // the JSON text sent
    QString answer;       // the answer, or the error document that replaces it
    QString message;      // replaces the answer in mensagem_retorno when not null
    QString warning;      // precedes the answer or message in mensagem_retorno, on a line of its own
    int code = 0;         // HTTP status, or the refusal or error code
};

// The log's name for an operation letter: "INCLUSÃO", "ALTERAÇÃO", "CONSULTA",
// "EXCLUSÃO" or "PATCH".
QString logIdentifier(const QString& operation);

// Writes the exchange's log row on `connection` and commits it: earlier
// pending rows of the same resource, operation and key are settled by the new
// one; the resource's pointer and last message move only when none was
// pending. The resource is the one of the API whose service path is
// `service`, else the one named `service` that has no path. Nothing is
// logged when neither exists.
void logExchange(db::Session& connection, const LoggedExchange& exchange);

} // namespace pcp::integration
