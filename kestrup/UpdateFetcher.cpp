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
    : QObject(parent), limits_(limits) {
    firstByteTimer.setSingleShot(true);
    totalTimer.setSingleShot(true);
    connect(&firstByteTimer, &QTimer::timeout, this, [this] { Finish({FetchStatus::Timeout}); });
    connect(&totalTimer, &QTimer::timeout, this, [this] { Finish({FetchStatus::Timeout}); });
}

UpdateFetcher::~UpdateFetcher() = default;

bool UpdateFetcher::Start(const QUrl& url) {
    Q_ASSERT(!running_);
    if (!IsWebUrl(url)) {
        return false;
    }
    running_ = true;
    redirects_ = 0;
    totalTimer.start(limits_.totalMs);
    Send(url);
    return true;
}

void UpdateFetcher::Cancel() {
    Finish({FetchStatus::Cancelled});
}

void UpdateFetcher::Send(const QUrl& url) {
    url_ = url;
    body_.clear();
    headersHandled = false;
    QNetworkRequest request(url);
    // Redirects are followed here, so that their number and their targets can be checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The descriptor is a few hundred bytes. Asked for as it is, it arrives uncompressed and the
    // size limit holds for the bytes that come; the network layer would otherwise inflate a
    // compressed answer far past the limit before handing out any of it.
    request.setRawHeader("Accept-Encoding", "identity");
    reply_.reset(manager.get(request));
    reply_->setReadBufferSize(limits_.maxBytes + 1);
    connect(reply_.get(), &QNetworkReply::metaDataChanged, this, &UpdateFetcher::TakeHeaders);
    connect(reply_.get(), &QNetworkReply::readyRead, this, &UpdateFetcher::OnReadyRead);
    connect(reply_.get(), &QNetworkReply::finished, this, &UpdateFetcher::OnReplyFinished);
    firstByteTimer.start(limits_.firstByteMs);
}

// Decides on the reply once its status is known. False when the reply has been dropped (a
// redirect followed, an error status, a body announced too large) and nothing more of it counts.
bool UpdateFetcher::TakeHeaders() {
    if (headersHandled) {
        return true;
    }
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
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
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) {
        Finish({FetchStatus::TooLarge, httpStatus});
        return false;
    }
    return true;
}

void UpdateFetcher::OnReadyRead() {
    if (!TakeHeaders()) {
        return;
    }
    body_ += reply_->readAll();
    if (body_.size() > limits_.maxBytes) {
        Finish({FetchStatus::TooLarge});
    }
}

void UpdateFetcher::OnReplyFinished() {
    if (!TakeHeaders()) {
        return;
    }
    if (reply_->error() != QNetworkReply::NoError) {
        Finish(FromNetworkError(*reply_));
        return;
    }
    if (!headersHandled) {
        Finish({FetchStatus::NetworkError, 0, {}, QStringLiteral("no HTTP status")});
        return;
    }
    OnReadyRead();
    if (running_) {
        const int httpStatus = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Finish({FetchStatus::Ok, httpStatus, std::exchange(body_, {})});
    }
}

void UpdateFetcher::FollowRedirect() {
    if (redirects_ >= limits_.maxRedirects) {
        Finish({FetchStatus::TooManyRedirects});
        return;
    }
    const QUrl location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl target = url_.resolved(location);
    if (location.isEmpty() || !IsAllowedRedirect(url_, target)) {
        Finish({FetchStatus::BadRedirect});
        return;
    }
    ++redirects_;
    Send(target);
}

void UpdateFetcher::Finish(FetchResult result) {
    if (!running_) {
        return;
    }
    running_ = false;
    firstByteTimer.stop();
    totalTimer.stop();
    reply_.reset();
    body_.clear();
    emit finished(result);
}

}  // namespace kestrup
