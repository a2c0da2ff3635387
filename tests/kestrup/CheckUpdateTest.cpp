// The exported entry point of libkestrup.so, end to end and offscreen: a loopback update server,
// the progress window, the message box, the browser hand-off and the store.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "kestrup/Kestrup.h"
#include "platform/registry/Registry.h"
#include "tests/kestrup/LoopbackHttpServer.h"
#include "tests/kestrup/QtMessageLog.h"
#include "tests/support/ApplicationEnvironment.h"

namespace {

// Static initialization registers the environment before main runs the tests. Googletest then owns
// the object and deletes it, so nothing here may do so.
const auto* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<QApplication>);

// Stands in for the browser: QDesktopServices hands it every https address.
class BrowserStub : public QObject {
    Q_OBJECT

public:
    // Keeps repeated addresses too, so a page opened twice shows up as a difference in the test.
    QList<QUrl> opened;

public slots:
    // Has to stay a slot taking one QUrl: it is looked up by the name "Open" at run time, so
    // renaming it alone would still compile but no longer receive addresses.
    void Open(const QUrl& url) { opened.append(url); }
};

// Answers the modal windows of a check as a user would: accepts each message box, or presses
// Cancel on the progress window.
class ModalAnswerer {
public:
    explicit ModalAnswerer(bool cancelProgress) : cancelProgress(cancelProgress) {
        // The tested call does not return while its window waits for the user, so the answer must
        // come from a timer that fires in the event loop running meanwhile. The timer is a member,
        // so the connection and its captured this end together with the object.
        QObject::connect(&timer, &QTimer::timeout, [this] { Answer(); });
        timer.start(20);
    }

    QStringList titles;
    QStringList texts;

private:
    void Answer() {
        // This is null while no modal window is up. Both casts then give null as well, and the
        // next tick, 20 ms later, looks again.
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Title and text are noted before the click closes the box. Both lists grow together,
            // so an index means the same box in each.
            titles.append(box->windowTitle());
            texts.append(box->text());
            for (QAbstractButton* button : box->buttons()) {
                // Chosen by role, so the label of the button does not matter.
                if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                    return;
                }
            }
            ADD_FAILURE() << "message box without an accepting button";
            // Closes the box all the same, since otherwise the call under test would keep waiting
            // and the test would hang instead of failing.
            box->reject();
        } else if (auto* progress = qobject_cast<QProgressDialog*>(modal);
                   progress && cancelProgress) {
            // QProgressDialog has no getter for its cancel button, so the button is searched among
            // the children by its exact label. When cancelProgress is false the window is left
            // alone until the check ends by itself.
            for (QPushButton* button : progress->findChildren<QPushButton*>()) {
                if (button->text() == "Cancel") {
                    button->click();
                    return;
                }
            }
        }
    }

    bool cancelProgress;
    QTimer timer;
};

// Selects the address a case asks for, which UrlOf supplies. NullRequest stands apart: the test
// passes a null pointer instead of a request.
enum class Target { Newer, Current, Missing, ServerError, Compressed, Silent, Ftp, NullRequest };

struct EntryCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    Target target;
    const char* productName;
    const char* registryKey;
    std::int32_t flags;
    std::int32_t result;
    const char* title;    // of the one message box; nullptr: no box at all
    const char* message;  // a part of its text
    bool opensPage;
    bool storesLastCheck;
};

// Without this googletest would print a failing parameter as raw bytes. It must stay in the
// namespace of EntryCase to be found.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
    return out << c.name;
}

constexpr const char* TesmoKey = "Software\\Quenlar\\Tesmo";

// The time of a check is stored after a failed or malformed answer as well as after a good one,
// but not after a cancel, a refused address or refused flags. A key outside the caller's part
// costs only the storing: the result and the message box stay those of a normal check.
const EntryCase entryCases[] = {
    {"NewerVersionOpensItsPage", Target::Newer, "Tesmo", TesmoKey, 1, KSTP_RESULT_CHECKED, "Tesmo",
     "Tesmo 1.2 is available", true, true},
    {"UpToDate", Target::Current, "Tesmo", TesmoKey, 1, KSTP_RESULT_CHECKED, "Tesmo",
     "Tesmo 1.1 is up to date.", false, true},
    {"EmptyProductNameFallsBackToTesmo", Target::Current, "", TesmoKey, 1, KSTP_RESULT_CHECKED,
     "Tesmo", "Tesmo 1.1 is up to date.", false, true},
    {"HttpErrorIsTold", Target::Missing, "Tesmo", TesmoKey, 1, KSTP_RESULT_FETCH_FAILED, "Tesmo",
     "HTTP status 404", false, true},
    {"ServerErrorIsTold", Target::ServerError, "Tesmo", TesmoKey, 1, KSTP_RESULT_FETCH_FAILED,
     "Tesmo", "HTTP status 500", false, true},
    {"CompressedAnswerIsNotValid", Target::Compressed, "Tesmo", TesmoKey, 1, KSTP_RESULT_MALFORMED,
     "Tesmo", "is not valid", false, true},
    {"KeyOutsideTheCallersPartIsNotStored", Target::Current, "Tesmo", "Software\\..\\..\\Elsewhere",
     1, KSTP_RESULT_CHECKED, "Tesmo", "up to date", false, false},
    {"CancelShowsNothingAndStoresNothing", Target::Silent, "Tesmo", TesmoKey, 1,
     KSTP_RESULT_CANCELLED, nullptr, nullptr, false, false},
    {"NonWebAddressIsRefused", Target::Ftp, "Tesmo", TesmoKey, 1, KSTP_RESULT_INVALID_REQUEST,
     "Tesmo", "no valid update address", false, false},
    {"NullRequestIsRefused", Target::NullRequest, nullptr, nullptr, 1, KSTP_RESULT_INVALID_REQUEST,
     "Tesmo", "no valid update address", false, false},
    {"UnknownFlagsDoNothing", Target::Newer, "Tesmo", TesmoKey, 0, KSTP_RESULT_INVALID_REQUEST,
     nullptr, nullptr, false, false},
};

class CheckUpdateEntry : public testing::TestWithParam<EntryCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        // Must come before the call under test, so that the store lands in this directory.
        // Googletest builds a new fixture for each case, so each one starts with an empty
        // directory and cannot see what an earlier case stored.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        server.Route("/newer.txt", LoopbackHttpServer::Response(
                                       200, "product: Tesmo\nversion: 1.2\npage: " + page + "\n"));
        server.Route("/current.txt",
                     LoopbackHttpServer::Response(
                         200, "product: Tesmo\nversion: 1.1\npage: " + page + "\n"));
        // The status line comes in a piece of its own, as it may over a slow network.
        server.RouteInParts(
            "/error.txt",
            {"HTTP/1.1 500 Internal Server Error\r\nContent-", "Length: 4\r\n\r\noops"}, 100);
        server.Route("/compressed.txt", LoopbackHttpServer::DeflateBomb());
        // This route keeps the progress window up until ModalAnswerer presses Cancel.
        server.RouteSilent("/silent.txt");
        QDesktopServices::setUrlHandler("https", &browser, "Open");
    }
    // The handler is registered for the whole process but points at a member of this fixture, so
    // it has to go before the fixture is destroyed.
    void TearDown() override { QDesktopServices::unsetUrlHandler("https"); }

    std::string UrlOf(Target target) const {
        // There is no default branch, so a compiler can warn when a new Target has no address
        // here.
        switch (target) {
            case Target::Newer:
                return server.Url("/newer.txt").toString().toStdString();
            case Target::Current:
                return server.Url("/current.txt").toString().toStdString();
            case Target::Missing:
                // SetUp registers no route for this path, which leads to the 404 that the table
                // expects.
                return server.Url("/missing.txt").toString().toStdString();
            case Target::ServerError:
                return server.Url("/error.txt").toString().toStdString();
            case Target::Compressed:
                return server.Url("/compressed.txt").toString().toStdString();
            case Target::Silent:
                return server.Url("/silent.txt").toString().toStdString();
            case Target::Ftp:
                return "ftp://127.0.0.1/tesmo.txt";
            case Target::NullRequest:
                break;
        }
        return {};
    }

    QTemporaryDir config;
    LoopbackHttpServer server;
    BrowserStub browser;
    const QByteArray page = "https://updates.example/tesmo/";
};

TEST_P(CheckUpdateEntry, TellsTheUserAndKeepsTheTimeOfTheCheck) {
    const EntryCase& c = GetParam();
    // The request holds only a pointer into this string, so the string has to outlive the call.
    const std::string url = UrlOf(c.target);
    UpdateRequest request;
    // Fields not set below stay zero.
    std::memset(&request, 0, sizeof request);
    request.productName = c.productName;
    request.updateUrl = url.c_str();
    // Both 16-bit halves are 1, which the messages show as version 1.1.
    request.version = 0x00010001;
    request.homeUrl = "https://www.example/";
    request.registryKey = c.registryKey;

    // Has to exist before the call, because the call blocks until its windows are answered. Only
    // the silent server needs the Cancel button.
    ModalAnswerer answerer(c.target == Target::Silent);
    // The second of margin on either side allows for a stored time cut to whole seconds. A check
    // begun at 12:00:05.8 may be stored as 12:00:05, which lies before the real start but after
    // 12:00:04.8.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    std::int32_t result;
    {
        // Whatever the outcome, nothing lands on the player's terminal.
        const QtMessageLog log;
        result = KSTP_CheckUpdate(c.target == Target::NullRequest ? nullptr : &request, c.flags);
        EXPECT_EQ(QtMessageLog::Messages(), std::vector<std::string>{}) << "printed on stderr";
    }
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    EXPECT_EQ(result, c.result);
    if (c.title) {
        // Stops the test here if the count is wrong, as the lines below index the first entry.
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_EQ(answerer.titles[0], c.title);
        EXPECT_TRUE(answerer.texts[0].contains(c.message)) << answerer.texts[0].toStdString();
    } else {
        EXPECT_TRUE(answerer.texts.isEmpty());
    }
    EXPECT_EQ(browser.opened, c.opensPage ? QList<QUrl>{QUrl(page)} : QList<QUrl>{});

    if (c.storesLastCheck) {
        Registry store;
        // The time is kept in a subkey of the caller's key, for example
        // Software\Quenlar\Tesmo\Kestrup.
        ASSERT_EQ(store.OpenKey(std::string(c.registryKey) + "\\Kestrup", false),
                  OpenResult::Opened);
        const auto value = store.ReadValue("LastCheck");
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->type, RegType::Sz);
        const QDateTime stored = QDateTime::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(value->data.data()),
                              value->data.size()),
            Qt::ISODate);
        // Text without a UTC mark such as a final Z would be read as local time and fail here,
        // even if its digits fell inside the interval.
        EXPECT_EQ(stored.timeSpec(), Qt::UTC);
        EXPECT_TRUE(before <= stored && stored <= after) << stored.toString().toStdString();
    } else {
        // Stricter than looking for a missing value: not even an empty store file may be created.
        EXPECT_FALSE(std::filesystem::exists(Registry::DefaultPath()));
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, CheckUpdateEntry, testing::ValuesIn(entryCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "CheckUpdateTest.moc"
