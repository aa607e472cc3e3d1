#pragma once

#include "grid_localizer.h"
#include "language_dispatcher.h"

#include <QObject>
#include <QStringList>
#include <libpq-fe.h>
#include <memory>

namespace pcp::db {
class Session;
}

namespace pcp::module {

// The shared data module: the one database session every query of the module
// goes through (`Database1`, alias "Data_Base"), the host's parameters, the
// translation dispatcher and the grid localiser.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // `hostFolder`: the folder of the host executable, where the optional
    // grid translation file lives.
    explicit TDataModule_Library(const QString& hostFolder, QObject* parent = nullptr);
    ~TDataModule_Library() override;

    // The session stays the same object for the module's life, so datasets
    // created on it follow every rebinding.
    db::Session& Database1() const { return *database_; }
    bool bound() const;

    // Binds to the host's open session: closes every open dataset, adopts the
    // handle, reads and consumes the host's parameters and takes the language
    // from them. Throws when the handle is not an open connection, its client
    // encoding is not UTF-8, or a statement fails.
    void bindHostSession(PGconn* handle);

    // The host's parameters as "NAME=VALUE" lines.
    QStringList Params() const { return params_; }
    QString parameter(const QString& name) const;

    // Sets the session's company.
    void SetEmpresa(double codigoEmpresa);

    // Prepares a connection the module opened itself: the application role,
    // the session formats and the company of the "DEFAULT COMPANY" parameter.
    void Database1AfterConnect(db::Session& ownConnection);
    // A connection of the module's own, apart from the host's session (its
    // work commits by itself), prepared by the after-connect step.
    std::unique_ptr<db::Session> openOwnConnection();
    // The audit log's own connection (see openOwnConnection), kept for the
    // module's life and opened again when it was lost or the module rebound.
    db::Session& auditConnection();

    LanguageDispatcher& siLangDispatcher_Main() { return languages_; }
    const GridLocalizer& cxLocalizer() const { return localizer_; }

private:
    std::unique_ptr<db::Session> database_;
    std::unique_ptr<db::Session> auditConnection_;
    QStringList params_;
    LanguageDispatcher languages_;
    GridLocalizer localizer_;
};

// The loaded module's data module; throws when none exists (before the load
// step or after LibExit).
TDataModule_Library& DataModule_Library();
// The same, or null when none exists.
TDataModule_Library* loadedDataModule();

} // namespace pcp::module
