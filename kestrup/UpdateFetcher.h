#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

class QNetworkReply;

namespace kestrup {

struct FetchLimits {
    int firstByteMs = 5000;  // from sending a request until its response headers arrive
    int totalMs = 10000;     // the whole fetch, redirects included
    qsizetype maxBytes = 16 * 1024;
    int maxRedirects = 3;
};

enum class FetchStatus {
    Ok,
    Cancelled,
    BadUrl,  // not an http(s) address with a host: nothing was fetched
    HostNotFound,
    ConnectionRefused,
    NetworkError,  // any other failure below HTTP; detail says which
    HttpError,     // a status other than 2xx or a followed redirect; httpStatus says which
    Timeout,
    TooManyRedirects,
    BadRedirect,  // to a missing or non-http(s) address, or from https down to http
    TooLarge,
};

struct FetchResult {
    FetchResult(FetchStatus status = FetchStatus::Ok, int httpStatus = 0, QByteArray body = {},
                QString detail = {})
        : status(status),
          httpStatus(httpStatus),
          body(std::move(body)),
          detail(std::move(detail)) {}

    FetchStatus status;
    int httpStatus;
    QByteArray body;  // the descriptor when status is Ok
    QString detail;   // the network layer's own words for NetworkError
};

// Fetches one small text over HTTP(S) within time and size limits, following a few redirects.
// After a Start that returned true, finished is emitted exactly once: from the event loop, or
// from Cancel; never from within Start.
class UpdateFetcher : public QObject {
    Q_OBJECT

public:
    explicit UpdateFetcher(FetchLimits limits = {}, QObject* parent = nullptr);
    ~UpdateFetcher() override;

    // False, and nothing is fetched or emitted, when address is not an http(s) address with a
    // host.
    bool Start(const QUrl& address);
    bool IsRunning() const { return running; }

public slots:
    // Ends a running fetch with status Cancelled.
    void Cancel();

signals:
    void finished(const kestrup::FetchResult& result);

private:
    struct ReplyDeleter {
        void operator()(QNetworkReply* reply) const;
    };

    void Send(const QUrl& address);
    bool TakeHeaders();
    void OnReadyRead();
    void OnReplyFinished();
    void FollowRedirect();
    void Finish(FetchResult result);

    FetchLimits limits;
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply;
    QTimer firstByteTimer;
    QTimer totalTimer;
    QUrl url;
    QByteArray body;
    int redirects = 0;
    bool headersHandled = false;
    bool running = false;
};

}  // namespace kestrup
