#pragma once

#include <memory>

#include <QCoreApplication>
#include <gtest/gtest.h>

// One application object of type App for the whole test program, made before the first test and
// destroyed after the last: widgets and the network layer need one, and gtest_main owns main().
// Register it with
//   const auto* env = testing::AddGlobalTestEnvironment(new ApplicationEnvironment<App>);
// A program started by hand, outside ctest, draws offscreen too.
template <class App>
class ApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<App>(argc_, argv_);
        QCoreApplication::setApplicationName("Tesmo");
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[8] = "tesmo";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<App> app_;
};
