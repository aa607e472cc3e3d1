#pragma once

#include <QString>

namespace pcp::integration {

// Announces a closed ('I') or reopened ('D') production order to the web
// service's resource "OrdemProducao": the order, its raw material, general
// inputs, products with their inputs and the consolidated consumption, all
// read on the integration's own connection (committed data only).
class TOrdem_Producao {
public:
    // `result` is "OK" when the resource is not configured or the service
    // accepted the document, else the error's text; nothing is raised.
    void Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao, QString& result,
                             const QString& AJsonRetorno);
};

} // namespace pcp::integration
