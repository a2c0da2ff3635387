#include "bench/OffscreenApplication.h"

QApplication& OffscreenApplication() {
    static int argc = 1;
    static char name[] = "tesmo_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication application(argc, argv);
    return application;
}
