#pragma once

#include <exception>

namespace pcp {

// The silent abort: thrown after a refusal was already shown to the user (or
// by a handler that vetoes an operation). Guards swallow it without a message.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace pcp
