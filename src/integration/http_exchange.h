#pragma once

#include "integration_settings.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace pcp::integration {

// One request to a web service.
struct HttpRequest {
    QByteArray method; // POST, PUT or DELETE; the body travels with each
    QUrl url;
    QString user;
    QString password;
    QByteArray body;
};

// What came back. `status` is the HTTP status when the server answered, 0
// when it did not (refused, timed out, TLS refused, ...).
struct HttpAnswer {
    enum class Failure { None, Refused, TimedOut, Other };
    int status = 0;
    QByteArray body;
    Failure failure = Failure::None;
    QString errorText; // set when the server did not answer; never holds the password
    QString warning;   // set when the request went out in clear (http://)
};

// Sends the request and waits for its answer on the calling thread, HTTP/1.1
// with Basic authentication on the first request, no redirect followed, the
// server's certificate and name verified against the system's authorities
// and the settings' CA file. Only https:// URLs are called, and http:// when
// the settings allow it. The whole exchange must end within the settings'
// time-out and its answer stay within their size; otherwise it is cut off
// and fails.
HttpAnswer sendHttp(const HttpRequest& request, const IntegrationSettings& settings);

} // namespace pcp::integration
