#include <gtest/gtest.h>

#include "app/MainWnd.h"
#include "tests/app/AboutProbe.h"
#include "tests/support/TestDirs.h"

// The application object comes with AboutWinTest.cpp's environment.
TEST(UpdateRequestTest, CarriesProductNameVersionAndTheProgramsAddresses) {
    UseFreshStore();
    TMainWin window;
    ExpectUpdateRequest(window.GetUpdateRequest(), "Tesmo", 0x00010001);
}
