// A program without a version resource: version 0.0, empty texts.

#include <QString>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/Application.h"
#include "app/MainWnd.h"
#include "tests/app/AboutProbe.h"
#include "tests/support/ApplicationEnvironment.h"
#include "tests/support/TestDirs.h"
#include "tests/support/ModalScript.h"

namespace {

const auto* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<TesmoApplication>);

TEST(UnversionedTest, AboutShowsVersionZeroAndAnEmptyCopyright) {
    UseFreshStore();
    TAboutWin about;
    QString info;
    ModalScript script({ReadInfoThenPressEnter(info)});
    about.exec();
    EXPECT_EQ(info, "Tesmo v0.0\nCopyright ");
}

TEST(UnversionedTest, UpdateRequestHasAnEmptyProductNameAndVersionZero) {
    UseFreshStore();
    TMainWin window;
    ExpectUpdateRequest(window.GetUpdateRequest(), "", 0);
}

}  // namespace
