#pragma once

#include <QImage>
#include <QString>

namespace pcp::module {

// Who and where the shared session works: its login, its company and that
// company's name and logo.

// The login in upper case (the login even after a role was set).
QString UsuarioBanco();

// The server's number of the session's login (its role oid).
qint64 CodigoUsuarioBanco();

// The session's company; 0 when none was set.
qint64 EmpresaAtual();

// "<Todas>" for a code of 0 or below, without asking the server; otherwise the
// company's name in upper case, empty when the company does not exist.
QString NomeEmpresa(double codigoEmpresa);

// The logo of the session's company; a null image when there is none or it
// cannot be read, since a report without a logo must still print.
QImage LogotipoEmpresa();

} // namespace pcp::module
