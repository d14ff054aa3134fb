/*
 * Loads http and https resources asynchronously through one shared QNetworkAccessManager and
 * reports the outcome to a BWURLClient. A request returns at once. When the reply finishes, the
 * client gets either the body or a failure reason, and answers over kMaxResourceSize are aborted
 * and reported as too large.
 */
#include "BWClasses/BWURLLoader.h"

#include "BWClasses/BWURLClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

BWURLClient::~BWURLClient() = default;

namespace {

// One access manager for the process, owned by the application object so that it goes away
// before Qt does.
QNetworkAccessManager* Manager()
{
    // QPointer becomes null if the application object deletes the manager, so a later call creates
    // a new manager instead of using a deleted one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

QString Reason(QNetworkReply* reply)
{
    QString reason = reply->errorString();
    return reason.isEmpty() ? QStringLiteral("unknown network error") : reason;
}

} // namespace

QUrl BWURLLoader::URLWithString(const QString& address)
{
    QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return url;
}

bool BWURLLoader::loadResourceDataNotifyingClient(const QUrl& url, BWURLClient* client,
    bool usingCache)
{
    // The URL must pass the same scheme and host checks as URLWithString, and an application
    // object must exist to own the manager.
    if (!client || !URLWithString(url.toString()).isValid() || !QCoreApplication::instance())
        return false;
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    if (!usingCache) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
            QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    }
    QNetworkReply* reply = Manager()->get(request);
    // Shared by both handlers so that the finished handler can tell an abort for size from other
    // network errors.
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
        [reply, tooLarge](qint64 received, qint64 total) {
            if (received > kMaxResourceSize || total > kMaxResourceSize) {
                *tooLarge = true;
                reply->abort();
            }
        });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, client, url, tooLarge]() {
        // deleteLater keeps the reply alive while this handler still reads its error and data.
        reply->deleteLater();
        if (*tooLarge)
            client->URLResourceDidFailLoadingWithReason(url,
                QStringLiteral("the answer is larger than %1 bytes").arg(kMaxResourceSize));
        else if (reply->error() != QNetworkReply::NoError)
            client->URLResourceDidFailLoadingWithReason(url, Reason(reply));
        else
            client->URLResourceDidFinishLoading(url, reply->readAll());
    });
    return true;
}
