#pragma once

#include <QString>

namespace pcp::module {

// Resources of the integration with the outside ERP Protheus; the name stored
// in valto_mat.integracao_recurso.nome_recurso is the enumerator's name
// without "ri" (riDESOSSA: "DESOSSA").
enum TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO,
};

QString integrationResourceName(TRecursoIntegracaoProtheus resource);

// What the outside ERP is told to do with the key: insert "I", update "U", delete "D".
enum class IntegrationOperation { Insert = 0, Update = 1, Delete = 2 };

// An endpoint whose name contains "PROTHEUS" (any case) has a URL.
bool IntegracaoProtheusAtiva();

// A resource named `resourceName` (any case) exists on an endpoint with a URL
// whose name contains `apiName` (any case).
bool RecursoIntegracaoExiste(const QString& apiName, const QString& resourceName);

// Runs the resource's procedure on the shared session with the key, the
// operation letter and, for riRECLASSIFICACAO, the extra text, all bound.
// The procedure's name, read from the integration tables, is used only when
// it names a function or procedure that exists. A missing resource, a name
// that is not an existing routine, or a failure of the routine is shown in
// an information box and answers false; nothing runs in the first two cases.
bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus resource, const QString& key, IntegrationOperation operation,
                              const QString& extra = {});

} // namespace pcp::module
