#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QTemporaryDir>

namespace pcp::test {

// Certificates made with openssl for one test: an authority and a server
// certificate it signed for "localhost" and 127.0.0.1.
class TestCertificates {
public:
    TestCertificates();
    QString authorityFile() const { return folder_.filePath(QStringLiteral("ca.pem")); }
    QString certificateFile() const { return folder_.filePath(QStringLiteral("server.pem")); }
    QString keyFile() const { return folder_.filePath(QStringLiteral("server.key")); }

private:
    QTemporaryDir folder_;
};

// A local web service for tests: records every request and answers from a
// queue of scripted answers (200 with status "OK" when the queue is empty).
// It serves on the test's own thread, so the code under test must wait for
// its answer with an event loop, as the module's HTTP client does.
class WebServicePeer : public QAbstractHttpServer {
public:
    struct Request {
        QByteArray method;
        QString path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The value of a header, names compared case-insensitively.
        QByteArray header(const QByteArray& name) const;
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false; // never answers: the client times out
        // When positive, the answer goes out `trickleBytes` at a time, one
        // piece every `trickleMs`, with no announced length: the body ends
        // when the peer closes the connection.
        int trickleMs = 0;
        int trickleBytes = 1;
    };

    WebServicePeer();
    // Listens on 127.0.0.1 (HTTPS with the certificates when given); returns
    // the base URL, "http://127.0.0.1:<port>" or "https://localhost:<port>".
    QString start(const TestCertificates* tls = nullptr);

    void queueAnswer(Answer answer) { answers_.enqueue(std::move(answer)); }
    const QList<Request>& requests() const { return requests_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void trickle(QTcpSocket* socket, const Answer& answer);

    QQueue<Answer> answers_;
    QList<Request> requests_;
};

} // namespace pcp::test
