/*
 * Runs UpdateFetcher against a scripted loopback server and checks how each fetch ends. The
 * fixture sets up one path for each kind of answer; FetchAndWait starts a fetch, turns an event
 * loop until the finished signal comes and hands back the result. Some tests pass that result on
 * to EvaluateFetch, to see what the user would be told. Time limits are lowered one at a time, so
 * the tests that wait for one stay short.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "kestrup/CheckOutcome.h"
#include "kestrup/UpdateFetcher.h"
#include "tests/kestrup/LoopbackHttpServer.h"
#include "tests/kestrup/QtMessageLog.h"
#include "tests/support/ApplicationEnvironment.h"

using kestrup::FetchLimits;
using kestrup::FetchResult;
using kestrup::FetchStatus;
using kestrup::OutcomeKind;
using kestrup::UpdateFetcher;

namespace {

// Registered while statics are initialized, so gtest has it before the first test starts; gtest
// also deletes it.
const auto* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<QApplication>);

// Generous next to the limits under test, so that only a hung fetcher trips it.
constexpr int GiveUpMs = 30000;

// Limits that keep the waiting rows short; the rows testing one limit set only that one low.
constexpr FetchLimits TestLimits{
    .firstByteMs = 10000, .totalMs = 20000, .maxBytes = 16 * 1024, .maxRedirects = 3};

// Gives a well-formed descriptor in which only the version varies, so a differing outcome can come
// only from that.
QByteArray DescriptorOf(const char* version) {
    return QByteArray("product: Tesmo\nversion: ") + version +
           "\npage: https://updates.example/tesmo/\n";
}

// No outcome may print a Qt warning: the player would find it on the terminal.
std::optional<FetchResult> FetchAndWait(UpdateFetcher& fetcher, const QUrl& url) {
    // Made before Start and alive until the return, so that warnings from any stage of the fetch
    // are caught.
    const QtMessageLog log;
    std::optional<FetchResult> result;
    QEventLoop loop;
    // With the loop as context the connection ends with it, and the captured locals are not
    // touched after this call.
    QObject::connect(&fetcher, &UpdateFetcher::finished, &loop, [&](const FetchResult& fetched) {
        result = fetched;
        loop.quit();
    });
    // A refused address is reported as a result too, since there is no fetch to wait for.
    if (!fetcher.Start(url)) {
        return FetchResult{FetchStatus::BadUrl};
    }
    // If the fetcher hangs, the loop ends here with result still empty, which the callers assert
    // against.
    QTimer::singleShot(GiveUpMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Replies finish their work from the event loop after the fetch has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Both calls come before the log is read, so warnings printed while replies are deleted count
    // as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(QtMessageLog::Messages(), std::vector<std::string>{}) << "printed on stderr";
    return result;
}

class UpdateFetcherTest : public testing::Test {
protected:
    UpdateFetcherTest() {
        // The versions are chosen around an installed 1.1: one above, one the same and one below.
        server.Route("/newer.txt", LoopbackHttpServer::Response(200, DescriptorOf("1.2")));
        server.Route("/equal.txt", LoopbackHttpServer::Response(200, DescriptorOf("1.1")));
        server.Route("/older.txt", LoopbackHttpServer::Response(200, DescriptorOf("1.0")));
        server.Route("/error.txt", LoopbackHttpServer::Response(500, "oops"));
        server.Route("/malformed.txt",
                     LoopbackHttpServer::Response(200, "product: Tesmo\nversion: one\n"));
        // 20000 bytes against a limit of 16 * 1024 = 16384, and the Content-Length says so in
        // advance.
        server.Route("/oversized.txt", LoopbackHttpServer::Response(200, QByteArray(20000, '#')));
        // No Content-Length: the size shows only while the body arrives.
        server.Route("/oversized-unannounced.txt",
                     "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(20000, '#'));
        // These four form a chain: /r4 leads to /r3, /r2, /r1 and then /newer.txt. From /r3 that
        // is three redirects, just what maxRedirects allows; from /r4 it is four. The targets mix
        // absolute paths, a relative one and a full URL, so resolving them is tested along the
        // way.
        server.Route("/r1", LoopbackHttpServer::Redirect(302, "/newer.txt"));
        server.Route("/r2", LoopbackHttpServer::Redirect(301, "r1"));  // relative
        server.Route("/r3", LoopbackHttpServer::Redirect(307, server.Url("/r2").toEncoded()));
        server.Route("/r4", LoopbackHttpServer::Redirect(308, "/r3"));
        server.Route("/to-ftp", LoopbackHttpServer::Redirect(302, "ftp://127.0.0.1/tesmo.txt"));
        server.Route("/to-file", LoopbackHttpServer::Redirect(302, "file:///etc/passwd"));
        server.Route("/no-location",
                     "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        server.RouteSilent("/silent");
        // Promises 100 bytes, sends 15 and keeps the connection open, so the body never completes.
        server.Route("/stalls-in-body",
                     "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nproduct: Tesmo\n", false);
        // The break falls inside the name of a header, and the rest comes 100 ms later; the status
        // must still be 500.
        server.RouteInParts(
            "/error-in-parts.txt",
            {"HTTP/1.1 500 Internal Server Error\r\nContent-", "Length: 4\r\n\r\noops"}, 100);
        // Compressed although the fetcher asks for the answer as it is.
        server.Route("/compressed.txt", LoopbackHttpServer::DeflatedResponse(DescriptorOf("1.2")));
        // 64 MiB once inflated, far above maxBytes, though the bytes sent stay well below it.
        server.Route("/inflates-far-too-large.txt", LoopbackHttpServer::DeflateBomb());
    }

    LoopbackHttpServer server;
};

struct FetchCase {
    const char* path;
    FetchStatus status;
    // 0 means that the row does not check the HTTP status.
    int httpStatus;
};

TEST_F(UpdateFetcherTest, AnswersAndFailuresGiveTheirStatus) {
    // The malformed descriptor counts as Ok here, because the fetcher only transports the text;
    // EvaluateFetch judges it.
    const FetchCase cases[] = {
        {"/newer.txt", FetchStatus::Ok, 200},
        {"/missing.txt", FetchStatus::HttpError, 404},
        {"/error.txt", FetchStatus::HttpError, 500},
        {"/malformed.txt", FetchStatus::Ok, 200},
        {"/oversized.txt", FetchStatus::TooLarge, 0},
        {"/oversized-unannounced.txt", FetchStatus::TooLarge, 0},
        {"/r3", FetchStatus::Ok, 200},  // three redirects: the most allowed
        {"/r4", FetchStatus::TooManyRedirects, 0},
        {"/to-ftp", FetchStatus::BadRedirect, 0},
        {"/to-file", FetchStatus::BadRedirect, 0},
        {"/no-location", FetchStatus::BadRedirect, 0},
        {"/error-in-parts.txt", FetchStatus::HttpError, 500},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.path);
        // A new fetcher for each row, so no row depends on the state another left behind.
        UpdateFetcher fetcher(TestLimits);
        const auto result = FetchAndWait(fetcher, server.Url(c.path));
        ASSERT_TRUE(result.has_value()) << "no answer";
        EXPECT_EQ(result->status, c.status);
        if (c.httpStatus != 0) {
            EXPECT_EQ(result->httpStatus, c.httpStatus);
        }
        // A body is handed out exactly when the status is Ok; the "oops" of an error answer must
        // not get through.
        EXPECT_EQ(result->body.isEmpty(), c.status != FetchStatus::Ok);
        EXPECT_FALSE(fetcher.IsRunning());
    }
}

TEST_F(UpdateFetcherTest, FetchedDescriptorIsComparedWithTheInstalledVersion) {
    const std::pair<const char*, OutcomeKind> cases[] = {
        {"/newer.txt", OutcomeKind::NewerAvailable},  {"/equal.txt", OutcomeKind::UpToDate},
        {"/older.txt", OutcomeKind::UpToDate},        {"/r3", OutcomeKind::NewerAvailable},
        {"/malformed.txt", OutcomeKind::CannotCheck},
    };
    // Installed is version 1.1 of Tesmo: 1.2 is newer, while 1.1 and 1.0 both leave it up to date.
    const kestrup::CheckRequest installed{"Tesmo", {}, {1, 1}, {}};
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        UpdateFetcher fetcher(TestLimits);
        const auto result = FetchAndWait(fetcher, server.Url(path));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(kestrup::EvaluateFetch(installed, *result).kind, kind);
    }
}

// The network layer would inflate them before handing out a byte, past any limit of ours.
TEST_F(UpdateFetcherTest, CompressedAnswersAreNotValidAtOnce) {
    const kestrup::CheckRequest installed{"Tesmo", {}, {1, 1}, {}};
    for (const char* path : {"/compressed.txt", "/inflates-far-too-large.txt"}) {
        SCOPED_TRACE(path);
        UpdateFetcher fetcher(TestLimits);
        const auto result = FetchAndWait(fetcher, server.Url(path));
        ASSERT_TRUE(result.has_value());
        // The fetch status itself is not checked; what counts is that the user is told the answer
        // is not valid.
        const kestrup::CheckOutcome outcome = kestrup::EvaluateFetch(installed, *result);
        EXPECT_EQ(outcome.kind, OutcomeKind::CannotCheck);
        EXPECT_TRUE(outcome.message.contains("not valid")) << outcome.message.toStdString();
    }
}

TEST_F(UpdateFetcherTest, ServerThatNeverAnswersHitsTheFirstByteLimit) {
    FetchLimits limits = TestLimits;
    // The silent path accepts the connection and reads the request but sends nothing, so only a
    // timer can end this fetch.
    limits.firstByteMs = 300;
    UpdateFetcher fetcher(limits);
    const auto result = FetchAndWait(fetcher, server.Url("/silent"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, FetchStatus::Timeout);
}

TEST_F(UpdateFetcherTest, BodyThatStallsHitsTheTotalLimit) {
    FetchLimits limits = TestLimits;
    // The first bytes arrive at once, so the wait for the first byte is over and the total time
    // has to end the fetch.
    limits.totalMs = 500;
    UpdateFetcher fetcher(limits);
    const auto result = FetchAndWait(fetcher, server.Url("/stalls-in-body"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, FetchStatus::Timeout);
}

TEST_F(UpdateFetcherTest, NothingListeningIsConnectionRefused) {
    UpdateFetcher fetcher(TestLimits);
    // The port was free a moment ago, so the system refuses the connection and no time limit is
    // involved.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/tesmo.txt").arg(UnusedLoopbackPort()));
    const auto result = FetchAndWait(fetcher, url);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, FetchStatus::ConnectionRefused);
}

TEST_F(UpdateFetcherTest, CancelEndsARunningFetchOnce) {
    UpdateFetcher fetcher(TestLimits);
    int finishedCount = 0;
    FetchStatus status = FetchStatus::Ok;
    QObject::connect(&fetcher, &UpdateFetcher::finished, [&](const FetchResult& fetched) {
        ++finishedCount;
        status = fetched.status;
    });
    ASSERT_TRUE(fetcher.Start(server.Url("/silent")));
    // Cancels at 100 ms while the loop runs on until 600 ms, which leaves half a second for a
    // wrong second finished signal to show up.
    QTimer::singleShot(100, &fetcher, &UpdateFetcher::Cancel);
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(status, FetchStatus::Cancelled);
    // Cancelling a fetch that has already ended must not signal again.
    fetcher.Cancel();
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(UpdateFetcherTest, OnlyHttpAndHttpsAreFetched) {
    // Besides other schemes, the list holds a web address without a host and a name without a
    // scheme. Start must refuse them by its return value, with no event loop running.
    for (const char* url : {"ftp://127.0.0.1/tesmo.txt", "file:///etc/passwd", "data:text/plain,x",
                            "http:///tesmo.txt", "tesmo.txt", ""}) {
        SCOPED_TRACE(url);
        UpdateFetcher fetcher(TestLimits);
        EXPECT_FALSE(fetcher.Start(QUrl(url)));
        EXPECT_FALSE(fetcher.IsRunning());
    }
}

}  // namespace
