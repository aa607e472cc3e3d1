/*
 * Holds the module's database session and what depends on it: the host's parameters, the active
 * language and a separate audit connection. The object starts with an unbound session and
 * registers itself in loaded, where both accessors find it; bindHostSession() then gives the
 * session its handle. Connections the module opens itself pass through Database1AfterConnect(),
 * which relies on the parameters read at binding.
 */
#include "TDataModule_Library.h"

#include "session_parameters.h"

#include "db/database_error.h"
#include "db/dataset.h"
#include "db/session.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

namespace pcp::module {
namespace {

TDataModule_Library* loaded = nullptr;

void closeEveryDataset()
{
    // Finds datasets by parentage, so one not owned beneath a top-level window is not reached.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (db::Dataset* dataset : window->findChildren<db::Dataset*>())
            dataset->close();
}

} // namespace

TDataModule_Library::TDataModule_Library(const QString& hostFolder, QObject* parent)
    : QObject(parent)
    , database_(db::Session::unbound())
{
    setObjectName(QStringLiteral("DataModule_Library"));
    localizer_.loadFromFolder(hostFolder);
    loaded = this;
}

TDataModule_Library::~TDataModule_Library()
{
    // A later instance may have replaced this one in loaded; only the registered instance clears
    // it.
    if (loaded == this)
        loaded = nullptr;
}

TDataModule_Library* loadedDataModule()
{
    return loaded;
}

TDataModule_Library& DataModule_Library()
{
    if (!loaded)
        throw std::logic_error("the module's data module does not exist (module not loaded)");
    return *loaded;
}

bool TDataModule_Library::bound() const
{
    return database_->handle() != nullptr;
}

void TDataModule_Library::bindHostSession(PGconn* handle)
{
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throw db::DatabaseError(QStringLiteral("DBSync: the database handle is not an open connection."));
    // Every text crosses the connection as UTF-8; another client encoding
    // would garble accents both ways.
    const QString encoding = QString::fromLatin1(pg_encoding_to_char(PQclientEncoding(handle)));
    if (encoding != QLatin1String("UTF8"))
        throw db::DatabaseError(QStringLiteral("DBSync: the host connection's client encoding is %1; the module needs "
                                               "UTF8 (set client_encoding to UTF8 before calling DBSync).")
                                    .arg(encoding));
    // The checks above come first, so a refused handle leaves the previous binding and its
    // datasets as they were. Datasets close before the handle changes, and dropping the audit
    // connection makes the next use open a new one. The parameters are read through the newly
    // bound session and the language comes from them, hence the order.
    closeEveryDataset();
    auditConnection_.reset();
    database_->bind(handle);
    params_ = LeParametrosSessao(*database_);
    languages_.setActiveLanguage(languageFromParameters(params_));
}

QString TDataModule_Library::parameter(const QString& name) const
{
    return parameterValue(params_, name);
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    database_->execute(QStringLiteral("select pkg_valto.set_empresa($1)"), {codigoEmpresa});
}

std::unique_ptr<db::Session> TDataModule_Library::openOwnConnection()
{
    std::unique_ptr<db::Session> own = database_->openSeparate();
    Database1AfterConnect(*own);
    return own;
}

db::Session& TDataModule_Library::auditConnection()
{
    // PQstatus gives libpq's last known state without asking the server, so a lost link shows only
    // after an operation on it has failed.
    if (!auditConnection_ || PQstatus(auditConnection_->handle()) != CONNECTION_OK)
        auditConnection_ = openOwnConnection();
    return *auditConnection_;
}

// The CASE has no ELSE: if valto_user does not exist it gives NULL, no role is set, and
// pg_has_role is not called with an unknown role name, which would raise an error.
void TDataModule_Library::Database1AfterConnect(db::Session& ownConnection)
{
    // PostgreSQL enables a role by membership, not by a role password: the
    // login's own secret comes from libpq's deployment settings (PGPASSWORD,
    // the password file) and never passes through the module.
    ownConnection.execute(QStringLiteral(
        "select set_config('role', 'valto_user', false)"
        "  where case when exists (select from pg_roles where rolname = 'valto_user')"
        "             then pg_has_role(session_user, 'valto_user', 'MEMBER') end"));
    ownConnection.execute(QStringLiteral("select valto.set_nls_parameters()"));
    bool isNumber = false;
    const double company = parameter(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&isNumber);
    // An empty or non-numeric parameter falls back to company 1.
    ownConnection.execute(QStringLiteral("select pkg_valto.set_empresa($1)"), {isNumber ? company : 1.0});
}

} // namespace pcp::module
