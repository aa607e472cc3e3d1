/*
 * Performs one HTTP exchange and makes it look synchronous by running a local event loop until the
 * reply finishes. The scheme and certificate checks come first and can fail before anything is
 * sent. While the loop runs, signal handlers collect the body, and the size limit and the deadline
 * can both abort the reply through one shared function. Afterwards the outcome is decided in
 * order: a cut-off on this side, then an HTTP status of whatever value, then a network error.
 */
#include "http_exchange.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <memory>

namespace pcp::integration {
namespace {

const char* const timedOut =
    QT_TRANSLATE_NOOP("Integration", "O serviço %1 não respondeu em %2 segundos.");
const char* const caFileUnreadable =
    QT_TRANSLATE_NOOP("Integration", "Não foi possível ler as autoridades certificadoras do arquivo %1.");
const char* const answerTooLarge =
    QT_TRANSLATE_NOOP("Integration", "A resposta do serviço %1 passou do limite de %2 bytes.");
const char* const schemeRefused = QT_TRANSLATE_NOOP(
    "Integration", "O endereço %1 não usa https://; o usuário e a senha da API não são enviados sem criptografia.");
const char* const sentInClear = QT_TRANSLATE_NOOP(
    "Integration", "Aviso: enviado por http:// sem criptografia; o usuário e a senha da API trafegaram em texto claro.");

// The answer is taken from the network in pieces of this size at most, so an
// oversized one is cut off before it fills the memory.
constexpr qint64 readBufferBytes = 64 * 1024;

QString tr(const char* text)
{
    return QCoreApplication::translate("Integration", text);
}

QNetworkRequest networkRequest(const HttpRequest& request)
{
    QNetworkRequest built(request.url);
    built.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=UTF-8"));
    built.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    built.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // Set by hand so that the credentials go out with the first request; Qt on its own would wait
    // for the server's 401 challenge.
    built.setRawHeader("Authorization",
                       "Basic " + (request.user.toUtf8() + ':' + request.password.toUtf8()).toBase64());
    built.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Credentials go to the configured host only.
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return built;
}

bool hasScheme(const QUrl& url, QLatin1String scheme)
{
    return url.scheme().compare(scheme, Qt::CaseInsensitive) == 0;
}

// Why the exchange was cut off on our side, if it was.
enum class CutOff { No, Deadline, TooLarge };

} // namespace

HttpAnswer sendHttp(const HttpRequest& request, const IntegrationSettings& settings)
{
    HttpAnswer answer;
    // The address appears in error texts, so a user or password written into the URL is removed
    // first.
    const QString shownUrl = request.url.toDisplayString(QUrl::RemoveUserInfo);
    const bool https = hasScheme(request.url, QLatin1String("https"));
    if (!https && !(settings.allowPlainHttp && hasScheme(request.url, QLatin1String("http")))) {
        answer.failure = HttpAnswer::Failure::Other;
        answer.errorText = tr(schemeRefused).arg(shownUrl);
        return answer;
    }
    QNetworkRequest built = networkRequest(request);
    if (https) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        // The file's certificates are added to the default ones, not put in their place. A
        // configured file that yields no certificate stops the exchange here instead of failing
        // later as an unexplained TLS error.
        if (!settings.caFile.isEmpty() && !tls.addCaCertificates(settings.caFile, QSsl::Pem)) {
            answer.failure = HttpAnswer::Failure::Other;
            answer.errorText = tr(caFileUnreadable).arg(settings.caFile);
            return answer;
        }
        built.setSslConfiguration(tls);
    } else {
        answer.warning = tr(sentInClear);
    }

    QNetworkAccessManager network;
    // Declared after the manager so that it is destroyed before it. The manager is the reply's
    // parent and would otherwise delete it first, leaving the unique_ptr to delete it again.
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(built, request.method, request.body));
    reply->setReadBufferSize(readBufferBytes);
    CutOff cutOff = CutOff::No;
    auto cut = [&reply, &cutOff](CutOff why) {
        // The first reason wins and is stored before abort(), because abort() itself makes the
        // reply emit finished.
        if (cutOff == CutOff::No) {
            cutOff = why;
            reply->abort();
        }
    };
    auto take = [&] {
        // Reads at most one byte past the limit, which is enough to tell a full answer from an
        // oversized one. With a limit of 1048576 and 1048000 bytes held, up to 577 more are read;
        // only a total of 1048577 triggers the cut.
        answer.body += reply->read(settings.maxAnswerBytes + 1 - answer.body.size());
        if (answer.body.size() > settings.maxAnswerBytes)
            cut(CutOff::TooLarge);
    };
    QEventLoop waiting;
    // The loop is also the context object of the handlers. It is destroyed before the reply and
    // the lambdas, which drops the connections while everything they refer to still exists.
    QObject::connect(reply.get(), &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &waiting, take);
    // An announced length over the limit is refused before its body comes.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &waiting, [&] {
        // Without a Content-Length header this value is 0 and passes; take() then enforces the
        // limit as the body arrives.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > settings.maxAnswerBytes)
            cut(CutOff::TooLarge);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &waiting, [&] { cut(CutOff::Deadline); });
    deadline.start(settings.timeoutMs);
    // A quit() that comes before exec() has no effect, so a reply that is already finished must
    // not be waited for. User input is held back during the wait, while timers and network events
    // still run.
    if (!reply->isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // Picks up data still buffered when the reply finished. This can still exceed the limit, so
    // the cut-off is examined only after it.
    if (cutOff == CutOff::No && reply->isOpen())
        take();

    switch (cutOff) {
    case CutOff::Deadline:
        answer.failure = HttpAnswer::Failure::TimedOut;
        // Dividing by 1000.0 keeps fractions: 30000 shows as 30 and 1500 as 1.5.
        answer.errorText = tr(timedOut).arg(shownUrl, QString::number(settings.timeoutMs / 1000.0));
        break;
    case CutOff::TooLarge:
        answer.failure = HttpAnswer::Failure::Other;
        answer.errorText = tr(answerTooLarge).arg(shownUrl).arg(settings.maxAnswerBytes);
        break;
    case CutOff::No:
        break;
    }
    if (answer.failure != HttpAnswer::Failure::None) {
        // A partial body must not pass for an answer.
        answer.body.clear();
        return answer;
    }

    // Without an answer the attribute is invalid and converts to 0. A 404 or 500 also sets the
    // reply's error, but it returns here with its body and no failure, leaving the caller to judge
    // the status.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer.status > 0)
        return answer;
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        answer.failure = HttpAnswer::Failure::Refused;
        answer.errorText = reply->errorString();
        break;
    case QNetworkReply::TimeoutError:
        answer.failure = HttpAnswer::Failure::TimedOut;
        answer.errorText = tr(timedOut).arg(shownUrl, QString::number(settings.timeoutMs / 1000.0));
        break;
    default:
        answer.failure = HttpAnswer::Failure::Other;
        answer.errorText = reply->errorString();
        break;
    }
    return answer;
}

} // namespace pcp::integration
