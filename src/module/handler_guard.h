#pragma once

#include <exception>
#include <functional>

namespace pcp::module {

// What happens to an exception that escapes a handler: until the module is
// bound it is only logged; binding routes it to the error dialog.
using UnhandledExceptionHandler = std::function<void(const std::exception&)>;
void setUnhandledExceptionHandler(UnhandledExceptionHandler handler);

// Runs one event handler: a silent abort (EAbort) ends it quietly, any other
// exception goes to the unhandled-exception handler. Nothing escapes, so no
// exception ever crosses Qt's event loop or an export.
void runGuarded(const std::function<void()>& handler);

} // namespace pcp::module
