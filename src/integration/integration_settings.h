#pragma once

#include <QString>

namespace pcp::integration {

// Deployment settings of the web-service exchanges, read from the environment
// of the host process when a request is made.
struct IntegrationSettings {
    // How long a request may wait for its answer: PCP_INTEGRATION_TIMEOUT_MS,
    // 30 seconds when unset or not a positive number.
    int timeoutMs = 30000;
    // A PEM file of certificate authorities trusted besides the system's:
    // PCP_INTEGRATION_CA_FILE, none when unset.
    QString caFile;

    static IntegrationSettings fromEnvironment();
};

} // namespace pcp::integration
