/*
 * Runs the stored routine that the plant configured for an integration resource.
 * ExecutaRecursoIntegracao turns the resource into its configured name, reads the routine's name
 * from the configuration, has the server's catalogue confirm it and say how to call it, then binds
 * the arguments. A missing resource, an unknown routine and a database error from the call each
 * show a message and return false. The two query functions only tell whether a matching
 * configuration exists.
 */
#include "integration_resources.h"

#include "TDataModule_Library.h"
#include "message_service.h"

#include "db/database_error.h"
#include "db/scratch_query.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace pcp::module {
namespace {

const char* const resourceNotFound = QT_TRANSLATE_NOOP(
    "SharedUtilities", "Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.");
const char* const procedureRefused = QT_TRANSLATE_NOOP(
    "SharedUtilities",
    "Procedimento (%1) do recurso (%2) não existe no banco de dados. Por favor verifique o Console de Integração.");

// Indexed by the enum's value, so the names must keep the enum's order. One name too many does not
// compile, but one too few leaves a null pointer at the end.
constexpr std::array<const char*, riRECEPCAOPRODUTO + 1> resourceNames{
    "GRUPO",    "FAMILIA",       "PRODUTO",    "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA",
    "ABATE",    "QUARTEIO",      "DESOSSA",    "RECLASSIFICACAO",    "REPROCESSO",
    "INVENTARIO", "ROMANEIOEXPEDICAO", "DEVOLUCAOFISICA", "RECEPCAOPRODUTO",
};

QString tr(const char* text)
{
    return QCoreApplication::translate("SharedUtilities", text);
}

QString operationLetter(IntegrationOperation operation)
{
    switch (operation) {
    case IntegrationOperation::Insert:
        return QStringLiteral("I");
    case IntegrationOperation::Update:
        return QStringLiteral("U");
    case IntegrationOperation::Delete:
        return QStringLiteral("D");
    }
    return {};
}

// The procedure configured for the resource; nothing when the resource is not
// configured on an active Protheus endpoint.
std::optional<QString> configuredProcedure(db::Session& session, const QString& resourceName)
{
    // Only the first row is read, so when several endpoints configure the resource, the lowest
    // id_integracao_recurso wins. The resource name must match in letter case here.
    const db::Result found = db::scratchQuery(session,
                            QStringLiteral(" SELECT ir.stored_procedure"
                                           "   FROM valto_mat.integracao_recurso ir, valto_mat.integracao_api ia"
                                           "  WHERE ir.nome_recurso = :NOME_RECURSO"
                                           "    AND ir.id_integracao_api = ia.id_integracao_api"
                                           "    AND upper(ia.nome) LIKE '%PROTHEUS%'"
                                           "    AND ia.url IS NOT NULL"
                                           "  ORDER BY ir.id_integracao_recurso"),
                            {{QStringLiteral("NOME_RECURSO"), resourceName}});
    if (found.rowCount() == 0)
        return std::nullopt;
    // A null or blank procedure name comes back as an empty text, not as nullopt, so the caller
    // reports a missing procedure and not a missing resource.
    return found.value(0, 0).toString().trimmed();
}

// How to call an existing routine: "CALL schema.name" for a procedure,
// "SELECT schema.name" for a function; empty when `name` is not one. Only a
// plain, optionally schema-qualified name is looked up at all.
QString routineCall(db::Session& session, const QString& name)
{
    // "proc" and "schema.proc" pass; "a.b.c", a quoted name or one with parentheses does not.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!plainName.match(name).hasMatch())
        return {};
    // to_regproc gives null, not an error, for a name that does not exist or that fits several
    // overloads; then there is no row and the result is empty. For an aggregate or window function
    // the CASE is null and makes the whole text null. A name without a schema is resolved on the
    // search path and comes back with its schema.
    return db::scratchValue(session,
                            QStringLiteral("SELECT CASE p.prokind WHEN 'p' THEN 'CALL ' WHEN 'f' THEN 'SELECT ' END"
                                           "       || quote_ident(n.nspname) || '.' || quote_ident(p.proname)"
                                           "  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                                           " WHERE p.oid = to_regproc(:NOME)"),
                            {{QStringLiteral("NOME"), name}})
        .toString();
}

} // namespace

QString integrationResourceName(TRecursoIntegracaoProtheus resource)
{
    // at() throws std::out_of_range for a value beyond the table.
    return QString::fromLatin1(resourceNames.at(resource));
}

bool IntegracaoProtheusAtiva()
{
    // Uses the same endpoint test as configuredProcedure, but true does not mean that a given
    // resource is configured.
    return db::scratchValue(DataModule_Library().Database1(),
                            QStringLiteral("SELECT EXISTS (SELECT 1 FROM valto_mat.integracao_api"
                                           "                WHERE upper(nome) LIKE '%PROTHEUS%' AND url IS NOT NULL)"))
        .toBool();
}

bool RecursoIntegracaoExiste(const QString& apiName, const QString& resourceName)
{
    // Unlike configuredProcedure, this ignores letter case and takes a part of the API's name.
    // strpos finds an empty text at position 1, so an empty or null `apiName` matches each named
    // API that has a url. It also takes "%" and "_" literally, where LIKE would read them as
    // wildcards.
    return db::scratchValue(DataModule_Library().Database1(),
                            QStringLiteral("SELECT EXISTS (SELECT 1"
                                           "   FROM valto_mat.integracao_recurso ir"
                                           "   JOIN valto_mat.integracao_api ia ON ia.id_integracao_api = ir.id_integracao_api"
                                           "  WHERE upper(ir.nome_recurso) = upper(:RECURSO)"
                                           "    AND strpos(upper(ia.nome), upper(coalesce(:API, ''))) > 0"
                                           "    AND ia.url IS NOT NULL)"),
                            {{QStringLiteral("API"), apiName}, {QStringLiteral("RECURSO"), resourceName}})
        .toBool();
}

bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus resource, const QString& key, IntegrationOperation operation,
                              const QString& extra)
{
    db::Session& session = DataModule_Library().Database1();
    const QString name = integrationResourceName(resource);
    const std::optional<QString> procedure = configuredProcedure(session, name);
    if (!procedure) {
        messages().information(tr(resourceNotFound).arg(name), QString());
        return false;
    }
    const QString call = routineCall(session, *procedure);
    if (call.isEmpty()) {
        messages().information(tr(procedureRefused).arg(*procedure, name), QString());
        return false;
    }
    // The routine receives its arguments by position: the key, the operation letter and, for
    // riRECLASSIFICACAO alone, `extra`. For other resources `extra` is ignored.
    QVariantList arguments{key, operationLetter(operation)};
    if (resource == riRECLASSIFICACAO)
        arguments.append(extra);
    // One placeholder per argument keeps the two lists in step: two arguments give "CALL
    // schema.name($1, $2)", three add "$3".
    QStringList placeholders;
    for (int index = 1; index <= arguments.size(); ++index)
        placeholders.append(QStringLiteral("$%1").arg(index));
    // Only a database error becomes a message and false; any other exception goes on to the
    // caller.
    try {
        session.execute(QStringLiteral("%1(%2)").arg(call, placeholders.join(QStringLiteral(", "))), arguments);
    } catch (const db::DatabaseError& error) {
        messages().information(error.message(), QString());
        return false;
    }
    return true;
}

} // namespace pcp::module
