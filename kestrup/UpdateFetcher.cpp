#include "kestrup/UpdateFetcher.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

#include "kestrup/WebUrl.h"

namespace kestrup {
namespace {

bool IsRedirect(int httpStatus) {
    return httpStatus == 301 || httpStatus == 302 || httpStatus == 303 || httpStatus == 307 ||
           httpStatus == 308;
}

FetchResult FromNetworkError(const QNetworkReply& reply) {
    switch (reply.error()) {
        case QNetworkReply::HostNotFoundError:
            return {FetchStatus::HostNotFound};
        case QNetworkReply::ConnectionRefusedError:
            return {FetchStatus::ConnectionRefused};
        case QNetworkReply::TimeoutError:
            return {FetchStatus::Timeout};
        default:
            return {FetchStatus::NetworkError, 0, {}, reply.errorString()};
    }
}

}  // namespace

void UpdateFetcher::ReplyDeleter::operator()(QNetworkReply* reply) const {
    // Replies are dropped from within their own signals, where deleting them at once is unsafe.
    // Deleting a reply ends its transfer quietly; abort() would report a second error, with a
    // warning on stderr, for a reply that has one already (an HTTP error status).
    reply->disconnect();
    reply->deleteLater();
}

UpdateFetcher::UpdateFetcher(FetchLimits limits, QObject* parent)
    : QObject(parent), limits(limits) {
    firstByteTimer.setSingleShot(true);
    totalTimer.setSingleShot(true);
    connect(&firstByteTimer, &QTimer::timeout, this, [this] { Finish({FetchStatus::Timeout}); });
    connect(&totalTimer, &QTimer::timeout, this, [this] { Finish({FetchStatus::Timeout}); });
}

UpdateFetcher::~UpdateFetcher() = default;

bool UpdateFetcher::Start(const QUrl& address) {
    Q_ASSERT(!running);
    if (!IsWebUrl(address)) {
        return false;
    }
    running = true;
    redirects = 0;
    totalTimer.start(limits.totalMs);
    Send(address);
    return true;
}

void UpdateFetcher::Cancel() {
    Finish({FetchStatus::Cancelled});
}

void UpdateFetcher::Send(const QUrl& address) {
    url = address;
    body.clear();
    headersHandled = false;
    QNetworkRequest request(address);
    // Redirects are followed here, so that their number and their targets can be checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The descriptor is a few hundred bytes. Asked for as it is, it arrives uncompressed and the
    // size limit holds for the bytes that come; the network layer would otherwise inflate a
    // compressed answer far past the limit before handing out any of it.
    request.setRawHeader("Accept-Encoding", "identity");
    reply.reset(manager.get(request));
    reply->setReadBufferSize(limits.maxBytes + 1);
    connect(reply.get(), &QNetworkReply::metaDataChanged, this, &UpdateFetcher::TakeHeaders);
    connect(reply.get(), &QNetworkReply::readyRead, this, &UpdateFetcher::OnReadyRead);
    connect(reply.get(), &QNetworkReply::finished, this, &UpdateFetcher::OnReplyFinished);
    firstByteTimer.start(limits.firstByteMs);
}

// Decides on the reply once its status is known. False when the reply has been dropped (a
// redirect followed, an error status, a body announced too large) and nothing more of it counts.
bool UpdateFetcher::TakeHeaders() {
    if (headersHandled) {
        return true;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return true;
    }
    headersHandled = true;
    firstByteTimer.stop();
    const int httpStatus = status.toInt();
    if (IsRedirect(httpStatus)) {
        FollowRedirect();
        return false;
    }
    if (httpStatus < 200 || httpStatus > 299) {
        Finish({FetchStatus::HttpError, httpStatus});
        return false;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits.maxBytes) {
        Finish({FetchStatus::TooLarge, httpStatus});
        return false;
    }
    return true;
}

void UpdateFetcher::OnReadyRead() {
    if (!TakeHeaders()) {
        return;
    }
    body += reply->readAll();
    if (body.size() > limits.maxBytes) {
        Finish({FetchStatus::TooLarge});
    }
}

void UpdateFetcher::OnReplyFinished() {
    if (!TakeHeaders()) {
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        Finish(FromNetworkError(*reply));
        return;
    }
    if (!headersHandled) {
        Finish({FetchStatus::NetworkError, 0, {}, QStringLiteral("no HTTP status")});
        return;
    }
    OnReadyRead();
    if (running) {
        const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Finish({FetchStatus::Ok, httpStatus, std::exchange(body, {})});
    }
}

void UpdateFetcher::FollowRedirect() {
    if (redirects >= limits.maxRedirects) {
        Finish({FetchStatus::TooManyRedirects});
        return;
    }
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl target = url.resolved(location);
    if (location.isEmpty() || !IsAllowedRedirect(url, target)) {
        Finish({FetchStatus::BadRedirect});
        return;
    }
    ++redirects;
    Send(target);
}

void UpdateFetcher::Finish(FetchResult result) {
    if (!running) {
        return;
    }
    running = false;
    firstByteTimer.stop();
    totalTimer.stop();
    reply.reset();
    body.clear();
    emit finished(result);
}

}  // namespace kestrup
