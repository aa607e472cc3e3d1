#pragma once

#include <QAbstractHttpServer>
#include <QFile>
#include <QString>
#include <libpq-fe.h>

// The web service of the demo plant: a listener on 127.0.0.1 that accepts
// every document the module posts, answers that it took it, and appends each
// request (time, method, path and body as received) to a log file, so the
// user sees what closing and reopening orders announce.
class DemoWebService : public QAbstractHttpServer {
public:
    explicit DemoWebService(QString logFile);

    // Listens on an ephemeral port and points the demo plant's web-service
    // API at it (the port changes from run to run); `plant` is a connection
    // that may write the API's configuration. Returns the base URL
    // ("http://127.0.0.1:<port>"), and lets the module of this process reach
    // it over plain HTTP. Throws std::runtime_error when it cannot.
    QString start(PGconn* plant);
    QString logFile() const { return logFile_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    bool openLog(QFile& log) const;

    QString logFile_;
};
