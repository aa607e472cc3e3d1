#pragma once

#include <QString>

namespace pcp::module {

// The audit log of order actions (valto.log_valto).

// Whether the module writes audit rows at all: off at load, switched on when
// an entry-grid screen is created and never switched off by the module.
void setAuditFlag(bool on);
bool auditFlag();

// Writes who did `action` on `screen` and when, with `observation`, when the
// plant's configuration `ativa_log_auditoria` is 0 (0 switches it on), the
// login is not the schema owner VALTO and the audit flag is set.
//
// The row is committed on the module's audit connection, apart from the
// shared session: it stays when the caller rolls back, and nothing that goes
// wrong here reaches the caller or its transaction.
void GravaLogAuditoria(const QString& observation, const QString& action, const QString& screen) noexcept;

} // namespace pcp::module
