/*
 * Sends a JSON document to an external HTTP service whose address and credentials are read from
 * the database, and turns the answer into a returned text or an IntegrationError. RequestJson does
 * the whole exchange: it reads the service's row, sends, logs the outcome and then judges the
 * answer. The resource lookups share one SQL condition and are not consulted by RequestJson, so
 * asking them first is up to the caller. Queries and log entries go through the connection opened
 * in the constructor.
 */
#include "TConexao.h"

#include "http_exchange.h"
#include "integration_error.h"
#include "exchange_outcome.h"
#include "integration_log.h"

#include "module/TDataModule_Library.h"

#include "db/scratch_query.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace pcp::integration {
namespace {

const char* const urlMissing = QT_TRANSLATE_NOOP("Integration", "URL API não informado.");
const char* const forbidden = QT_TRANSLATE_NOOP("Integration", "403 : Permissão negada");
const char* const unexpectedAnswer = QT_TRANSLATE_NOOP(
    "Integration", "Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, "
                   "por favor verifique!");

QString tr(const char* text)
{
    return QCoreApplication::translate("Integration", text);
}

// Common tail of the resource queries, put in after their select list. The API matches when its
// name contains :API in whatever case, so "pedidos" finds "PEDIDOS V2", whereas the resource's
// name must match whole. An API with a blank address does not count.
const QString resourceCondition = QStringLiteral(
    "  FROM valto_mat.integracao_recurso ir"
    "  JOIN valto_mat.integracao_api ia ON ia.id_integracao_api = ir.id_integracao_api"
    " WHERE upper(ir.nome_recurso) = upper(:RECURSO)"
    "   AND strpos(upper(ia.nome), upper(:API)) > 0"
    "   AND nullif(trim(ia.url), '') IS NOT NULL");

struct Api {
    QString url;
    QString user;
    QString password;
};

std::optional<Api> readApi(db::Session& connection, const QString& name)
{
    // The whole name must match, apart from case; when several rows do, the lowest id is taken.
    const db::Result found = db::scratchQuery(connection,
                                              QStringLiteral("SELECT trim(url), trim(usuario), trim(senha)"
                                                             "  FROM valto_mat.integracao_api"
                                                             " WHERE upper(nome) = upper(:NOME)"
                                                             " ORDER BY id_integracao_api"
                                                             " LIMIT 1"),
                                              {{QStringLiteral("NOME"), name}});
    if (found.rowCount() == 0 || found.value(0, 0).toString().isEmpty())
        return std::nullopt;
    QString url = found.value(0, 0).toString();
    // RequestJson adds the slash before the service's path, so one at the end is dropped here to
    // avoid a double one.
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return Api{url, found.value(0, 1).toString(), found.value(0, 2).toString()};
}

// An operation other than I, U or D gives an empty method, for which RequestJson sends no request.
QByteArray httpMethod(const QString& operation)
{
    if (operation == QLatin1String("I"))
        return QByteArrayLiteral("POST");
    if (operation == QLatin1String("U"))
        return QByteArrayLiteral("PUT");
    if (operation == QLatin1String("D"))
        return QByteArrayLiteral("DELETE");
    return {};
}

// The service's answer: a JSON object with its `status` and `message`; none
// for any other text.
std::optional<QJsonObject> serviceAnswer(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Only the presence of both keys is checked. A status that is not a string reads as empty
    // later and so does not equal "OK".
    if (!object.contains(QLatin1String("status")) || !object.contains(QLatin1String("message")))
        return std::nullopt;
    return object;
}

} // namespace

TConexao::TConexao()
    : connection_(module::DataModule_Library().openOwnConnection())
    , settings_(IntegrationSettings::fromEnvironment())
{
}

TConexao::~TConexao() = default;

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    return db::scratchValue(*connection_, QStringLiteral("SELECT EXISTS (SELECT 1 %1)").arg(resourceCondition),
                            {{QStringLiteral("API"), ANomeApi}, {QStringLiteral("RECURSO"), ANomeRecurso}})
        .toBool();
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    const QString path =
        db::scratchValue(*connection_,
                         QStringLiteral("SELECT trim(ir.stored_procedure) %1 ORDER BY ir.id_integracao_recurso LIMIT 1")
                             .arg(resourceCondition),
                         {{QStringLiteral("API"), ANomeApi}, {QStringLiteral("RECURSO"), ANomeRecurso}})
            .toString();
    // A null or blank path falls back to the resource's own name.
    return path.isEmpty() ? ANomeRecurso : path;
}

QString TConexao::RetornaOperacao(const QString& AOperacao)
{
    if (AOperacao == QLatin1String("D"))
        return QStringLiteral("delete");
    if (AOperacao == QLatin1String("I"))
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

QString TConexao::errorDocument(const QString& message)
{
    // The errorCode is the same for each error; the actual HTTP status travels in AStatusCode and
    // in the log.
    const JsonValue document = JsonValue::object({{QStringLiteral("errorCode"), QStringLiteral("404")},
                                                  {QStringLiteral("status"), QStringLiteral("Erro")},
                                                  {QStringLiteral("message"), message}});
    return QString::fromUtf8(document.toJson());
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const JsonValue& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    const std::optional<Api> api = readApi(*connection_, ANomeApi);
    // Without an address nothing is sent or logged, and AStatusCode keeps the value the caller
    // gave it.
    if (!api)
        return errorDocument(tr(urlMissing));

    const QByteArray sent = AJson.toJson();
    LoggedExchange exchange{ANomeApi, AServico, AMetodoLog, Aid_integracao, QString::fromUtf8(sent), {}, {}, 0};
    // "N" asks for the short outcome: "OK" is returned, and a refusal throws with its message.
    // Otherwise the caller gets the answer's whole text and reads the status in it.
    const bool reduced = AJsonRetorno == QLatin1String("N");

    HttpAnswer answer;
    const QByteArray method = httpMethod(AOperacao);
    if (!method.isEmpty())
        answer = sendHttp({method, QUrl(api->url + QLatin1Char('/') + AServico), api->user, api->password, sent},
                          settings_);
    AStatusCode = answer.status;
    exchange.warning = answer.warning;

    if (answer.failure != HttpAnswer::Failure::None) {
        // No usable HTTP status exists here, so a code stands in for it: a refused connection has
        // its own, other failures share 404. It is also put in AStatusCode, which the caller can
        // still read after the exception.
        exchange.code = answer.failure == HttpAnswer::Failure::Refused ? connectionRefusedCode : 404;
        exchange.answer = errorDocument(answer.errorText);
        AStatusCode = exchange.code;
        logExchange(*connection_, exchange);
        throw IntegrationError(answer.errorText);
    }

    QString text = QString::fromUtf8(answer.body);
    // Status 0 passes on to the checks below, where the body alone decides.
    if (answer.status != 0 && (answer.status < 200 || answer.status > 299)) {
        // An error status is never a success, whatever its body says; the body
        // is what the user is told, unchanged.
        if (answer.status == 403 && text.isEmpty())
            text = errorDocument(tr(forbidden));
        exchange.code = answer.status;
        exchange.answer = text;
        logExchange(*connection_, exchange);
        if (reduced)
            throw IntegrationError(text);
        return text;
    }

    // Some answers may name the key "mensagem". Its first occurrence, 10 characters with the
    // quotes, is renamed before parsing, so that serviceAnswer finds "message"; the logged and
    // returned text carries the new name too.
    const qsizetype renamed = text.indexOf(QLatin1String("\"mensagem\""));
    if (renamed >= 0)
        text.replace(renamed, 10, QStringLiteral("\"message\""));

    // Only the service's own answer is logged as the exchange's outcome; any
    // other text is a failed exchange, which settles nothing for good.
    QString failure;
    if (const std::optional<QJsonObject> object = serviceAnswer(text)) {
        exchange.code = answer.status;
        exchange.answer = text;
        logExchange(*connection_, exchange);
        // The full text goes back even when its status is not "OK"; judging it is then the
        // caller's part.
        if (!reduced)
            return text;
        if (object->value(QLatin1String("status")).toString() == QLatin1String("OK"))
            return QStringLiteral("OK");
        failure = object->value(QLatin1String("message")).toString();
    } else {
        failure = tr(unexpectedAnswer);
    }
    // The refused answer is logged once more as a failed exchange, kept whole.
    exchange.code = 404;
    // An empty body is replaced by an error document that already holds the failure, so the
    // separate message stays empty. A body with text is logged as received, apart from the renamed
    // key, with the failure beside it.
    exchange.answer = text.isEmpty() ? errorDocument(failure) : text;
    exchange.message = text.isEmpty() ? QString() : failure;
    logExchange(*connection_, exchange);
    // Reached in both modes for an answer of another shape, but for a well-formed refusal only in
    // the short one.
    throw IntegrationError(failure);
}

} // namespace pcp::integration
