#pragma once

#include <QString>

namespace pcp::integration {

// The code a refused connection is logged with.
inline constexpr int connectionRefusedCode = 10061;

// How an exchange ends up in the log, by its HTTP status (or the refusal code).
struct ExchangeOutcome {
    QString situacao;        // the log row's outcome text
    QString ultimaMensagem;  // the resource's short result
    bool pending = false;    // waits for a later exchange to settle it
};

ExchangeOutcome exchangeOutcome(int code);

} // namespace pcp::integration
