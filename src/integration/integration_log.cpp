/*
 * Records an exchange in the log table and keeps track of which failures are still open. The
 * service path is first resolved to a resource, and the code is turned into an outcome. One atomic
 * block then inserts the new row, closes earlier pending rows for the same resource, operation and
 * key, and updates the resource when there were none to close. The identifier derived from the
 * operation letter is both stored and used for matching, so an insertion does not settle a pending
 * deletion.
 */
#include "integration_log.h"

#include "exchange_outcome.h"

#include "db/proximo_sequencial.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QDateTime>

namespace pcp::integration {
namespace {

// The API must have a non-blank URL and a name containing the given text. The service is compared
// with the resource's stored_procedure, or with its name when that column is blank, all without
// regard to case. If several resources match, the lowest id is taken.
QVariant resourceOfService(db::Session& connection, const QString& apiName, const QString& service)
{
    return db::scratchValue(
        connection,
        QStringLiteral("SELECT ir.id_integracao_recurso"
                       "  FROM valto_mat.integracao_recurso ir"
                       "  JOIN valto_mat.integracao_api ia ON ia.id_integracao_api = ir.id_integracao_api"
                       " WHERE strpos(upper(ia.nome), upper(:API)) > 0"
                       "   AND nullif(trim(ia.url), '') IS NOT NULL"
                       "   AND (upper(ir.stored_procedure) = upper(:SERVICO)"
                       "        OR (nullif(trim(ir.stored_procedure), '') IS NULL"
                       "            AND upper(ir.nome_recurso) = upper(:SERVICO)))"
                       " ORDER BY ir.id_integracao_recurso"
                       " LIMIT 1"),
        {{QStringLiteral("API"), apiName}, {QStringLiteral("SERVICO"), service}});
}

QString returnedMessage(const LoggedExchange& exchange)
{
    // The test is for null, not for empty: an empty but non-null message still replaces the
    // answer.
    const QString message = exchange.message.isNull() ? exchange.answer : exchange.message;
    return exchange.warning.isEmpty() ? message : exchange.warning + QLatin1Char('\n') + message;
}

} // namespace

QString logIdentifier(const QString& operation)
{
    // The comparison is case-sensitive, so a lower-case "i" ends up as "PATCH".
    if (operation == QLatin1String("I"))
        return QStringLiteral("INCLUSÃO");
    if (operation == QLatin1String("U"))
        return QStringLiteral("ALTERAÇÃO");
    if (operation == QLatin1String("G"))
        return QStringLiteral("CONSULTA");
    if (operation == QLatin1String("D"))
        return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

void logExchange(db::Session& connection, const LoggedExchange& exchange)
{
    const QVariant resource = resourceOfService(connection, exchange.apiName, exchange.service);
    if (resource.isNull())
        return;
    const ExchangeOutcome outcome = exchangeOutcome(exchange.code);
    const QString identifier = logIdentifier(exchange.operation);
    // Taken once, so the log row and the resource's pointer carry the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    // Insert and updates take effect together; otherwise a failure halfway could leave old rows
    // open beside the new one, or closed without it.
    connection.runAtomically([&] {
        const qint64 id = db::ProximoSequencial(connection, QStringLiteral("valto_mat.sq_integracao_log"));
        // The new row goes first: the settled rows refer to it.
        connection.executeNamed(
            QStringLiteral("INSERT INTO valto_mat.integracao_log"
                           " (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,"
                           "  json_envio, json_retorno, mensagem_retorno, resolve_integracao, id_resolve_integracao)"
                           " VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO,"
                           "         :ENVIO, :RETORNO, :MENSAGEM, :PENDENTE, NULL)"),
            {{QStringLiteral("ID"), id},
             {QStringLiteral("RECURSO"), resource},
             {QStringLiteral("MOMENTO"), now},
             {QStringLiteral("IDENTIFICADOR"), identifier},
             {QStringLiteral("CHAVE"), exchange.key},
             {QStringLiteral("SITUACAO"), outcome.situacao},
             {QStringLiteral("ENVIO"), exchange.sent},
             {QStringLiteral("RETORNO"), exchange.answer},
             {QStringLiteral("MENSAGEM"), returnedMessage(exchange)},
             {QStringLiteral("PENDENTE"), outcome.pending ? 1 : 0}});
        // A new row settles older ones even when it is pending itself. If key 125 failed as row 10
        // and fails again as row 11, row 10 gets id_resolve_integracao 11 and flag 0, and row 11
        // alone stays open. Excluding :ID keeps the new row from settling itself, and IS NOT
        // DISTINCT FROM lets a null key match other null keys, which a plain = would not.
        const int settled =
            connection
                .executeNamed(QStringLiteral("UPDATE valto_mat.integracao_log"
                                             "   SET id_resolve_integracao = :ID, resolve_integracao = 0"
                                             " WHERE id_integracao_recurso = :RECURSO"
                                             "   AND identificador = :IDENTIFICADOR"
                                             "   AND chave IS NOT DISTINCT FROM :CHAVE::varchar"
                                             "   AND resolve_integracao = 1"
                                             "   AND id_integracao_log <> :ID"),
                              {{QStringLiteral("ID"), id},
                               {QStringLiteral("RECURSO"), resource},
                               {QStringLiteral("IDENTIFICADOR"), identifier},
                               {QStringLiteral("CHAVE"), exchange.key}})
                .rowsAffected();
        // In that example one row was settled, so the resource keeps its pointer and last message;
        // a first exchange for a key settles none and updates both.
        if (settled == 0)
            connection.executeNamed(QStringLiteral("UPDATE valto_mat.integracao_recurso"
                                                   "   SET ponteiro_integracao = :PONTEIRO, ultima_mensagem = :MENSAGEM"
                                                   " WHERE id_integracao_recurso = :RECURSO"),
                                    {{QStringLiteral("PONTEIRO"), now.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
                                     {QStringLiteral("MENSAGEM"), outcome.ultimaMensagem},
                                     {QStringLiteral("RECURSO"), resource}});
    });
}

} // namespace pcp::integration
