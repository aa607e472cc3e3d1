/*
 * Reads the exchange settings from environment variables, keeping the built-in default wherever a
 * number is unusable.
 */
#include "integration_settings.h"

namespace pcp::integration {

IntegrationSettings IntegrationSettings::fromEnvironment()
{
    IntegrationSettings settings;
    bool isNumber = false;
    // "30s", a negative value or one too large for an int all leave the default in place.
    const int timeout = qEnvironmentVariable("PCP_INTEGRATION_TIMEOUT_MS").trimmed().toInt(&isNumber);
    if (isNumber && timeout > 0)
        settings.timeoutMs = timeout;
    const qint64 maxAnswer = qEnvironmentVariable("PCP_INTEGRATION_MAX_ANSWER_BYTES").trimmed().toLongLong(&isNumber);
    if (isNumber && maxAnswer > 0)
        settings.maxAnswerBytes = maxAnswer;
    settings.caFile = qEnvironmentVariable("PCP_INTEGRATION_CA_FILE").trimmed();
    // Only "1" switches this on; "true" or "yes" leaves it off.
    settings.allowPlainHttp = qEnvironmentVariable("PCP_INTEGRATION_ALLOW_HTTP").trimmed() == QLatin1String("1");
    return settings;
}

} // namespace pcp::integration
