/*
 * Checks how a finished fetch is turned into what the user is told, with no network or window
 * involved. The tests of EvaluateFetch build a CheckRequest and a FetchResult by hand and compare
 * the kind, result code, message or page of the outcome. The last test covers the step before
 * that, in which ReadRequest turns the plain UpdateRequest struct into a CheckRequest. The tests
 * share only the two helpers below and no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "kestrup/CheckOutcome.h"

using kestrup::CheckOutcome;
using kestrup::CheckRequest;
using kestrup::EvaluateFetch;
using kestrup::FetchResult;
using kestrup::FetchStatus;
using kestrup::OutcomeKind;
using kestrup::ProductVersion;

namespace {

QByteArray DescriptorOf(const char* product, const char* version) {
    // Starting with a QByteArray makes each + join byte arrays; two bare char pointers could not
    // be added.
    return QByteArray("product: ") + product + "\nversion: " + version +
           "\npage: https://updates.example/tesmo/\n";
}

CheckRequest TesmoAt(ProductVersion installed, const char* productName = "Tesmo") {
    return {productName, QUrl("https://updates.example/tesmo.txt"), installed,
            "Software\\Quenlar\\Tesmo"};
}

TEST(EvaluateFetch, ComparesTheOfferedWithTheInstalledVersion) {
    const CheckOutcome newer =
        EvaluateFetch(TesmoAt({1, 1}), {FetchStatus::Ok, 200, DescriptorOf("Tesmo", "1.2")});
    EXPECT_EQ(newer.kind, OutcomeKind::NewerAvailable);
    EXPECT_EQ(newer.result, KSTP_RESULT_CHECKED);
    EXPECT_EQ(newer.message, "Tesmo 1.2 is available. You have version 1.1.");
    EXPECT_EQ(newer.page, QUrl("https://updates.example/tesmo/"));

    const CheckOutcome same =
        EvaluateFetch(TesmoAt({1, 1}), {FetchStatus::Ok, 200, DescriptorOf("Tesmo", "1.1")});
    EXPECT_EQ(same.kind, OutcomeKind::UpToDate);
    EXPECT_EQ(same.result, KSTP_RESULT_CHECKED);
    EXPECT_EQ(same.message, "Tesmo 1.1 is up to date.");
    // The descriptor does name a page, but with nothing newer to show the outcome must leave it
    // out.
    EXPECT_TRUE(same.page.isEmpty());

    // A server still offering an older release must not talk the user into a downgrade.
    const CheckOutcome older =
        EvaluateFetch(TesmoAt({2, 0}), {FetchStatus::Ok, 200, DescriptorOf("Tesmo", "1.9")});
    // With 2.0 against 1.9 the major number decides, so the larger minor number 9 does not make
    // the offer newer.
    EXPECT_EQ(older.kind, OutcomeKind::UpToDate);
    EXPECT_EQ(older.message, "Tesmo 2.0 is up to date.");
}

TEST(EvaluateFetch, EmptyProductNameMatchesAnyProductAndTitlesAsTesmo) {
    const CheckRequest request = TesmoAt({1, 1}, "");
    EXPECT_EQ(request.Title(), "Tesmo");
    const CheckOutcome outcome =
        EvaluateFetch(request, {FetchStatus::Ok, 200, DescriptorOf("Kestrel", "1.1")});
    // The descriptor says Kestrel, yet the message says Tesmo: the name comes from the request's
    // title and not from the server's answer.
    EXPECT_EQ(outcome.message, "Tesmo 1.1 is up to date.");
}

TEST(EvaluateFetch, FailuresSayWhyAndAreNotReportedAsChecked) {
    struct Case {
        FetchResult fetched;
        OutcomeKind kind;
        std::int32_t result;
        // Only a part of the message is compared, so the wording around it can change without
        // touching the table.
        const char* messagePart;
    };
    // Members left out of a FetchResult take their defaults. Transfers that failed give
    // KSTP_RESULT_FETCH_FAILED, answers that are too large or unusable give KSTP_RESULT_MALFORMED,
    // and an unusable address gives KSTP_RESULT_INVALID_REQUEST.
    const Case cases[] = {
        {{FetchStatus::HostNotFound},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_FETCH_FAILED,
         "not found"},
        {{FetchStatus::ConnectionRefused},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_FETCH_FAILED,
         "refused"},
        {{FetchStatus::NetworkError, 0, {}, "TLS handshake failed"},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_FETCH_FAILED,
         "TLS handshake failed"},
        {{FetchStatus::HttpError, 503},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_FETCH_FAILED,
         "HTTP status 503"},
        {{FetchStatus::Timeout}, OutcomeKind::CannotCheck, KSTP_RESULT_FETCH_FAILED, "in time"},
        {{FetchStatus::TooManyRedirects},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_FETCH_FAILED,
         "too many"},
        {{FetchStatus::BadRedirect},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_FETCH_FAILED,
         "not allowed"},
        {{FetchStatus::TooLarge}, OutcomeKind::CannotCheck, KSTP_RESULT_MALFORMED, "not valid"},
        {{FetchStatus::Ok, 200, "version: 1.2\n"},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_MALFORMED,
         "not valid"},
        {{FetchStatus::Ok, 200, DescriptorOf("Kestrel", "9.0")},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_MALFORMED,
         "another product"},
        {{FetchStatus::BadUrl},
         OutcomeKind::CannotCheck,
         KSTP_RESULT_INVALID_REQUEST,
         "no valid update address"},
        {{FetchStatus::Cancelled}, OutcomeKind::Cancelled, KSTP_RESULT_CANCELLED, ""},
    };
    for (const Case& c : cases) {
        // All rows fail at the same source lines, so the trace tells which one it was.
        SCOPED_TRACE(c.messagePart);
        const CheckOutcome outcome = EvaluateFetch(TesmoAt({1, 1}), c.fetched);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.messagePart)))
            << outcome.message.toStdString();
        // Guards the table itself: a row that expected KSTP_RESULT_CHECKED by mistake could pass
        // the comparison above but not this one.
        EXPECT_NE(outcome.result, KSTP_RESULT_CHECKED);
    }
}

TEST(ReadRequest, NullTextsReadAsEmpty) {
    // The empty braces zero the struct, which makes its text pointers null.
    const UpdateRequest request{};
    const CheckRequest check = kestrup::ReadRequest(request);
    EXPECT_TRUE(check.productName.isEmpty());
    EXPECT_TRUE(check.updateUrl.isEmpty());
    EXPECT_TRUE(check.registryKey.empty());
    EXPECT_EQ(check.Title(), "Tesmo");
}

}  // namespace
