/*
 * Answers who and where the shared session is, with one small query per call through sessionValue.
 * Nothing is kept here between calls, so a company set on the session later shows at the next
 * call.
 */
#include "database_identity.h"

#include "TDataModule_Library.h"

#include "db/scratch_query.h"

#include <QCoreApplication>

namespace pcp::module {
namespace {

const char* const allCompanies = QT_TRANSLATE_NOOP("SharedUtilities", "<Todas>");

QVariant sessionValue(const QString& sql, const QVariantMap& parameters = {})
{
    return db::scratchValue(DataModule_Library().Database1(), sql, parameters);
}

} // namespace

QString UsuarioBanco()
{
    return sessionValue(QStringLiteral("SELECT valto.usuario() AS \"USER\"")).toString();
}

qint64 CodigoUsuarioBanco()
{
    // session_user stays the login after SET ROLE, where current_user would follow the role.
    return sessionValue(QStringLiteral("SELECT oid::bigint AS \"CODIGO_USER\" FROM pg_roles WHERE rolname = session_user"))
        .toLongLong();
}

qint64 EmpresaAtual()
{
    return sessionValue(QStringLiteral("SELECT pkg_valto.get_empresa() AS empresa")).toLongLong();
}

QString NomeEmpresa(double codigoEmpresa)
{
    // This code stands for all companies and has no row to look up.
    if (codigoEmpresa <= 0)
        return QCoreApplication::translate("SharedUtilities", allCompanies);
    return sessionValue(QStringLiteral("SELECT razao_social AS nome FROM valto_fis.empresa WHERE codigo_empresa = :EMPRESA"),
                        {{QStringLiteral("EMPRESA"), codigoEmpresa}})
        .toString()
        .toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        const QVariant logo = sessionValue(QStringLiteral(
            "SELECT logotipo FROM valto_fis.empresa WHERE codigo_empresa = pkg_valto.get_empresa()"));
        // fromData gives a null image for empty or undecodable bytes without throwing; the catch
        // is for a query that fails.
        return QImage::fromData(logo.toByteArray());
    } catch (...) {
        return {};
    }
}

} // namespace pcp::module
