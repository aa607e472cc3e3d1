#include "demo_web_service.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The answer the module takes as accepted: it wants both members.
constexpr char accepted[] = R"({"status":"OK","message":"Recebido"})";

} // namespace

DemoWebService::DemoWebService(QString logFile) : logFile_(std::move(logFile)) {}

QString DemoWebService::start(PGconn* plant)
{
    const quint16 port = listen(QHostAddress::LocalHost, 0);
    if (port == 0)
        throw std::runtime_error("the demo web service cannot listen on 127.0.0.1");
    const QByteArray url = QStringLiteral("http://127.0.0.1:%1").arg(port).toUtf8();
    const char* values[] = {url.constData()};
    PGresult* result = PQexecParams(plant, "update valto_mat.integracao_api set url = $1 where nome = 'TellurioWebhooks'",
                                    1, nullptr, values, nullptr, nullptr, 0);
    const bool pointed = PQresultStatus(result) == PGRES_COMMAND_OK && std::string_view(PQcmdTuples(result)) == "1";
    PQclear(result);
    if (!pointed)
        throw std::runtime_error(std::string("cannot point the demo plant's web-service API at its listener: ") +
                                 PQerrorMessage(plant));
    return QString::fromUtf8(url);
}

bool DemoWebService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QFile log(logFile_);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const QByteArray method =
            QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()))).toUpper();
        log.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + ' ' + method + ' ' +
                  request.url().path().toUtf8() + '\n' + request.body() + "\n\n");
    }
    makeResponder(request, socket).write(QByteArray(accepted), QByteArrayLiteral("application/json"));
    return true;
}

void DemoWebService::missingHandler(const QHttpServerRequest&, QTcpSocket*)
{
}
