#include "integration_settings.h"

namespace pcp::integration {

IntegrationSettings IntegrationSettings::fromEnvironment()
{
    IntegrationSettings settings;
    bool isNumber = false;
    const int timeout = qEnvironmentVariable("PCP_INTEGRATION_TIMEOUT_MS").trimmed().toInt(&isNumber);
    if (isNumber && timeout > 0)
        settings.timeoutMs = timeout;
    settings.caFile = qEnvironmentVariable("PCP_INTEGRATION_CA_FILE").trimmed();
    return settings;
}

} // namespace pcp::integration
