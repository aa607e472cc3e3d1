#include "http_exchange.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <memory>

namespace pcp::integration {
namespace {

const char* const timedOut =
    QT_TRANSLATE_NOOP("Integration", "O serviço %1 não respondeu em %2 segundos.");
const char* const caFileUnreadable =
    QT_TRANSLATE_NOOP("Integration", "Não foi possível ler as autoridades certificadoras do arquivo %1.");

QString tr(const char* text)
{
    return QCoreApplication::translate("Integration", text);
}

QNetworkRequest networkRequest(const HttpRequest& request, const IntegrationSettings& settings)
{
    QNetworkRequest built(request.url);
    built.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=UTF-8"));
    built.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    built.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    built.setRawHeader("Authorization",
                       "Basic " + (request.user.toUtf8() + ':' + request.password.toUtf8()).toBase64());
    built.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Credentials go to the configured host only.
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    built.setTransferTimeout(settings.timeoutMs);
    return built;
}

} // namespace

HttpAnswer sendHttp(const HttpRequest& request, const IntegrationSettings& settings)
{
    HttpAnswer answer;
    QNetworkRequest built = networkRequest(request, settings);
    if (request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!settings.caFile.isEmpty() && !tls.addCaCertificates(settings.caFile, QSsl::Pem)) {
            answer.failure = HttpAnswer::Failure::Other;
            answer.errorText = tr(caFileUnreadable).arg(settings.caFile);
            return answer;
        }
        built.setSslConfiguration(tls);
    }

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(built, request.method, request.body));
    QEventLoop waiting;
    QObject::connect(reply.get(), &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    if (!reply->isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);

    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        answer.body = reply->readAll();
    if (answer.status > 0)
        return answer;
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        answer.failure = HttpAnswer::Failure::Refused;
        answer.errorText = reply->errorString();
        break;
    case QNetworkReply::OperationCanceledError: // the transfer timeout cancels the request
    case QNetworkReply::TimeoutError:
        answer.failure = HttpAnswer::Failure::TimedOut;
        answer.errorText = tr(timedOut).arg(request.url.toDisplayString(QUrl::RemoveUserInfo),
                                            QString::number(settings.timeoutMs / 1000.0));
        break;
    default:
        answer.failure = HttpAnswer::Failure::Other;
        answer.errorText = reply->errorString();
        break;
    }
    return answer;
}

} // namespace pcp::integration
