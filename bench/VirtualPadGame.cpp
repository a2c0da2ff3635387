// The game with a controller connected, for bench/wakeups.py: the program's own window, and one
// of SDL's virtual controllers plugged in once the window is first active, told to the window as
// a new device node would be. Built from the same source against an earlier tree, it measures
// what a controller cost before.
#include <memory>

#include <QTimer>

#include "app/Application.h"
#include "app/MainWnd.h"
#include "app/Startup.h"
#include "platform/gamepad/GamepadKeys.h"
#include "platform/qt/TerminationSignals.h"
#include "tests/support/VirtualController.h"

int main(int argc, char** argv) {
    const auto application = StartApplication(argc, argv);
    TesmoApplication::setApplicationName("Tesmo");
    TMainWin mainWin;
    CloseOnTermination(mainWin);
    mainWin.show();

    const SdlControllerSubsystem sdl;
    std::unique_ptr<VirtualController> controller;
    QTimer plugIn;
    QObject::connect(&plugIn, &QTimer::timeout, [&] {
        if (!mainWin.isActiveWindow()) {
            return;
        }
        plugIn.stop();
        controller = std::make_unique<VirtualController>();
        mainWin.findChild<GamepadKeys*>()->DevicesMayHaveChanged();
    });
    plugIn.start(50);
    return TesmoApplication::exec();
}
