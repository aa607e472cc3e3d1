// The three functions the host calls. Nothing thrown inside crosses them.
#include "module_exports.h"

#include "loaded_module.h"

#include "module/handler_guard.h"

#include <QApplication>
#include <QByteArray>

#define PCP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

QByteArray lastDBSyncError;

// The load step runs when the library is loaded into a host that already has
// its application object, else on the first call that needs the module.
pcp::entry::LoadedModule& loadedModule()
{
    if (!pcp::entry::LoadedModule::instance())
        new pcp::entry::LoadedModule();
    return *pcp::entry::LoadedModule::instance();
}

__attribute__((constructor)) void loadWithLibrary()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        loadedModule();
}

} // namespace

PCP_EXPORT const char* DBSync(uintptr_t, PGconn* handle, uintptr_t)
{
    try {
        loadedModule().DBSync(handle);
        return nullptr;
    } catch (const std::exception& error) {
        lastDBSyncError = QByteArray(error.what());
    } catch (...) {
        lastDBSyncError = QByteArrayLiteral("DBSync failed.");
    }
    return lastDBSyncError.constData();
}

PCP_EXPORT void Ex_F_ProgramacaoOrdemProducao(uintptr_t, bool modal)
{
    pcp::module::runGuarded([modal] { loadedModule().Ex_F_ProgramacaoOrdemProducao(modal); });
}

PCP_EXPORT void LibExit()
{
    try {
        delete pcp::entry::LoadedModule::instance();
    } catch (...) {
    }
}
