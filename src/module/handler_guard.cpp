#include "handler_guard.h"

#include "db/eabort.h"

#include <QtGlobal>
#include <stdexcept>

namespace pcp::module {
namespace {

void logOnly(const std::exception& error)
{
    qWarning("pcp: %s", error.what());
}

UnhandledExceptionHandler& currentHandler()
{
    static UnhandledExceptionHandler handler = logOnly;
    return handler;
}

} // namespace

void setUnhandledExceptionHandler(UnhandledExceptionHandler handler)
{
    currentHandler() = handler ? std::move(handler) : UnhandledExceptionHandler(logOnly);
}

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        try {
            currentHandler()(error);
        } catch (...) {
            // The error path itself failed (e.g. the connection is gone); the
            // original error is all there is to report.
            logOnly(error);
        }
    } catch (...) {
        try {
            currentHandler()(std::runtime_error("Erro desconhecido."));
        } catch (...) {
        }
    }
}

} // namespace pcp::module
