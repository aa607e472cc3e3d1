#include "audit_log.h"

#include "TDataModule_Library.h"
#include "configuration_values.h"
#include "database_identity.h"

#include "db/scratch_query.h"
#include "db/session.h"

namespace pcp::module {
namespace {

bool auditFlagSet = false;

bool auditSwitchedOn()
{
    const QVariant setting = ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    return !setting.isNull() && setting.toInt() == 0;
}

// Outside a transaction the insert commits by itself.
void insertRow(db::Session& connection, const QVariantMap& row)
{
    db::scratchQuery(connection,
                     QStringLiteral("INSERT INTO valto.log_valto (usuario, data, form, action, observacao)"
                                    " VALUES (:USUARIO, valto.sysdate(), :FORM, :ACTION, :LOG)"),
                     row);
}

} // namespace

void setAuditFlag(bool on)
{
    auditFlagSet = on;
}

bool auditFlag()
{
    return auditFlagSet;
}

void GravaLogAuditoria(const QString& observation, const QString& action, const QString& screen) noexcept
{
    try {
        if (!auditFlagSet || !auditSwitchedOn())
            return;
        const QString user = UsuarioBanco();
        if (user == QStringLiteral("VALTO"))
            return;
        const QVariantMap row{{QStringLiteral("USUARIO"), user},
                              {QStringLiteral("FORM"), screen},
                              {QStringLiteral("ACTION"), action},
                              {QStringLiteral("LOG"), observation}};
        TDataModule_Library& dataModule = DataModule_Library();
        db::Session& connection = dataModule.auditConnection();
        try {
            insertRow(connection, row);
        } catch (...) {
            // A connection the server dropped since the last row shows as
            // broken only now: one more try, on a new one.
            if (PQstatus(connection.handle()) == CONNECTION_OK)
                throw;
            insertRow(dataModule.auditConnection(), row);
        }
    } catch (...) {
        // An audit row that cannot be written never stops the action it records.
    }
}

} // namespace pcp::module
