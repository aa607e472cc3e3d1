#include "demo_web_service.h"

#include "private_folder.h"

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
    // The listener is the demo's own, on this machine: the module may reach it in clear.
    qputenv("PCP_INTEGRATION_ALLOW_HTTP", "1");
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

// The log lies in the demo's folder, which as root belongs to the server's
// account: it is never written through a symbolic link.
bool DemoWebService::openLog(QFile& log) const
{
    try {
        return log.open(pcp::dbload::openLogForAppend(logFile_), QIODevice::WriteOnly | QIODevice::Append,
                        QFileDevice::AutoCloseHandle);
    } catch (const std::runtime_error& refusal) {
        qWarning("%s", refusal.what());
        return false;
    }
}

bool DemoWebService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QFile log;
    if (openLog(log)) {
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
