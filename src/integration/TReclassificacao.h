#pragma once

#include <QString>

namespace pcp::integration {

// Announces the reclassification of a closed ('I') or reopened ('D') order to
// the web service's resource "Reclassificacao": a reclassification order
// ("OP") or the product compositions its deboning reclassified ("EP"). Read
// on the main session, so the closing's own uncommitted work is included.
class TReclassificacao {
public:
    // `result` is "OK" when the resource is not configured, the order has no
    // reclassification of that type, or the service accepted the document;
    // else the error's text. Nothing is raised.
    void Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao, QString& result,
                              const QString& AJsonRetorno, const QString& ATipoReclassificacao);
};

} // namespace pcp::integration
