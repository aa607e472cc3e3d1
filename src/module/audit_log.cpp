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
        // Outside a transaction the insert commits by itself.
        const auto logConnection = DataModule_Library().openOwnConnection();
        db::scratchQuery(*logConnection,
                         QStringLiteral("INSERT INTO valto.log_valto (usuario, data, form, action, observacao)"
                                        " VALUES (:USUARIO, valto.sysdate(), :FORM, :ACTION, :LOG)"),
                         {{QStringLiteral("USUARIO"), user},
                          {QStringLiteral("FORM"), screen},
                          {QStringLiteral("ACTION"), action},
                          {QStringLiteral("LOG"), observation}});
    } catch (...) {
        // An audit row that cannot be written never stops the action it records.
    }
}

} // namespace pcp::module
