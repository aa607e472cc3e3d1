/*
 * Maps a status code to the texts and the pending flag that the log stores.
 */
#include "exchange_outcome.h"

namespace pcp::integration {

ExchangeOutcome exchangeOutcome(int code)
{
    if (code >= 200 && code <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), false};
    if (code >= 300 && code <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), true};
    if (code >= 500 && code <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), true};
    if (code == connectionRefusedCode)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"),
                true};
    // Codes outside the ranges above, such as 0 or 422, end here and stay pending, so a later
    // exchange can settle them.
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), true};
}

} // namespace pcp::integration
