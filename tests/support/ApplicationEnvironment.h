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
        app = std::make_unique<App>(argc, argv);
        QCoreApplication::setApplicationName("Tesmo");
    }
    void TearDown() override { app.reset(); }

private:
    int argc = 1;
    char name[8] = "tesmo";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<App> app;
};
