#pragma once

#include <QString>

namespace pcp::integration {

// Deployment settings of the web-service exchanges, read from the environment
// of the host process when a request is made.
struct IntegrationSettings {
    // How long a request may take from its start to the end of its answer,
    // however the answer trickles in: PCP_INTEGRATION_TIMEOUT_MS, 30 seconds
    // when unset or not a positive number.
    int timeoutMs = 30000;
    // The largest answer body taken, in bytes: PCP_INTEGRATION_MAX_ANSWER_BYTES,
    // 1 MiB when unset or not a positive number.
    qint64 maxAnswerBytes = 1024 * 1024;
    // Whether an API may be reached over http://, its login and password then
    // travelling in clear: PCP_INTEGRATION_ALLOW_HTTP=1. Only https:// otherwise.
    bool allowPlainHttp = false;
    // A PEM file of certificate authorities trusted besides the system's:
    // PCP_INTEGRATION_CA_FILE, none when unset.
    QString caFile;

    static IntegrationSettings fromEnvironment();
};

} // namespace pcp::integration
