/*
 * Plays the remote side of an HTTP exchange inside the test process, with or without TLS.
 * TestCertificates creates the key files in a temporary folder, and start() reads them before it
 * listens. Each request then passes through handleRequest(), which records it, takes the next
 * scripted answer and either sends it whole, trickles it by timer or stays silent. All of this
 * needs a running event loop on the peer's thread.
 */
#include "web_service_peer.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace pcp::test {
namespace {

// Arguments can name files without a path because the command runs inside `folder`.
void runOpenssl(const QString& folder, const QStringList& arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"), arguments);
    // Waits at most a minute. A missing openssl program ends up here too, as waitForFinished then
    // returns false.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        throw std::runtime_error("openssl " + arguments.join(QLatin1Char(' ')).toStdString() + " failed: " +
                                 openssl.readAllStandardError().toStdString());
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

} // namespace

TestCertificates::TestCertificates()
{
    const QString folder = folder_.path();
    runOpenssl(folder, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                        QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=pcp test authority"),
                        QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                        QStringLiteral("ca.pem")});
    runOpenssl(folder, {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                        QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                        QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                        QStringLiteral("server.csr")});
    // Clients match the host they called against these alternative names, so both the name and the
    // address must be listed.
    QFile extensions(folder_.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the certificate extensions");
    extensions.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    // Closing flushes the text to disk before openssl reads the file.
    extensions.close();
    runOpenssl(folder, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                        QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                        QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                        QStringLiteral("server.ext"), QStringLiteral("-out"), QStringLiteral("server.pem")});
}

QByteArray WebServicePeer::Request::header(const QByteArray& name) const
{
    // The first match wins when a header is repeated; a missing header and an empty one both give
    // an empty value.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

WebServicePeer::WebServicePeer() = default;

QString WebServicePeer::start(const TestCertificates* tls)
{
    if (tls) {
        QFile certificate(tls->certificateFile());
        QFile key(tls->keyFile());
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the test certificates");
        // Must come before listen(), which decides by it whether to accept TLS. The key type has
        // to agree with the rsa:2048 key that TestCertificates makes.
        sslSetup(QSslCertificate(certificate.readAll()), QSslKey(key.readAll(), QSsl::Rsa));
    }
    // Port 0 lets the system pick a free port, so peers in parallel tests do not collide; a
    // returned 0 means failure.
    const quint16 port = listen(QHostAddress::LocalHost, 0);
    if (port == 0)
        throw std::runtime_error("the web-service peer cannot listen");
    return QStringLiteral("%1://%2:%3")
        .arg(tls ? QStringLiteral("https") : QStringLiteral("http"),
             tls ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"))
        .arg(port);
}

bool WebServicePeer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Recorded before an answer is chosen, so requests that get silence or a slow answer show up
    // in requests() as well.
    requests_.append({methodName(request.method()), request.url().path(), request.headers(), request.body()});
    const Answer answer = answers_.isEmpty() ? Answer{200, R"({"status":"OK","message":"Recebido"})", false}
                                             : answers_.dequeue();
    // Returning true claims the request without writing anything, which leaves the client waiting.
    if (answer.silent)
        return true;
    if (answer.trickleMs > 0) {
        trickle(socket, answer);
        return true;
    }
    makeResponder(request, socket)
        .write(answer.body, QByteArrayLiteral("application/json"),
               static_cast<QHttpServerResponder::StatusCode>(answer.status));
    return true;
}

// Writes the response by hand, because the responder would announce a Content-Length.
// `trickleBytes` must be positive, or the body never reaches its end.
void WebServicePeer::trickle(QTcpSocket* socket, const Answer& answer)
{
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status)
                  + " Answer\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
    auto* pieces = new QTimer(this);
    // The lambda keeps its own copy of the body, as `answer` is gone by the first tick, and a
    // QPointer that turns null if the socket is deleted. With 10 bytes, 4 per piece and 50 ms, it
    // sends 4, 4 and 2 bytes at 50, 100 and 150 ms and closes at 200 ms.
    connect(pieces, &QTimer::timeout, this,
            [pieces, target = QPointer<QTcpSocket>(socket), body = answer.body, size = answer.trickleBytes,
             sent = qsizetype(0)]() mutable {
                if (target && sent < body.size()) {
                    target->write(body.mid(sent, size));
                    sent += size;
                    return;
                }
                // Bytes still waiting are sent before the connection closes, and that close marks
                // the end of the body.
                if (target)
                    target->disconnectFromHost();
                // Deletion is deferred because this code runs inside the timer's own signal.
                pieces->deleteLater();
            });
    pieces->start(answer.trickleMs);
}

// Required by the base class, which calls it for requests that handleRequest() declines; that
// method returns true on every path.
void WebServicePeer::missingHandler(const QHttpServerRequest&, QTcpSocket*)
{
}

} // namespace pcp::test
