/*
 * Checks what RunUpdateCheck returns when no widget application exists, and which check wins when
 * several would fail. These tests need a program without a QApplication of its own.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "kestrup/UpdateCheck.h"

namespace {

UpdateRequest Tesmo() {
    UpdateRequest request{};
    request.productName = "Tesmo";
    request.updateUrl = "http://127.0.0.1:1/tesmo.txt";
    request.version = 0x00010001;
    request.registryKey = "Software\\Quenlar\\Tesmo";
    return request;
}

TEST(RunUpdateCheck, WithoutAnApplicationReturnsAtOnceAndShowsNothing) {
    const UpdateRequest request = Tesmo();
    // The null request below gets the same result, so the missing application is reported before
    // the request is looked at.
    EXPECT_EQ(kestrup::RunUpdateCheck(&request, KSTP_FLAG_INTERACTIVE, {}),
              KSTP_RESULT_NO_APPLICATION);
    EXPECT_EQ(kestrup::RunUpdateCheck(nullptr, KSTP_FLAG_INTERACTIVE, {}),
              KSTP_RESULT_NO_APPLICATION);
}

TEST(RunUpdateCheck, ACoreApplicationCannotShowWidgets) {
    int argc = 1;
    char name[] = "kestrup_core_tests";
    char* argv[] = {name, nullptr};
    // Keeps references to argc and argv, which therefore must outlive it.
    QCoreApplication app(argc, argv);
    const UpdateRequest request = Tesmo();
    EXPECT_EQ(kestrup::RunUpdateCheck(&request, KSTP_FLAG_INTERACTIVE, {}),
              KSTP_RESULT_NO_APPLICATION);
}

TEST(RunUpdateCheck, UnknownFlagsAreRefused) {
    const UpdateRequest request = Tesmo();
    // No application exists here either, so bad flags are found before that is checked.
    EXPECT_EQ(kestrup::RunUpdateCheck(&request, 0, {}), KSTP_RESULT_INVALID_REQUEST);
    EXPECT_EQ(kestrup::RunUpdateCheck(&request, 3, {}), KSTP_RESULT_INVALID_REQUEST);
}

}  // namespace
