#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/gamepad/DeviceNodeWatch.h"
#include "platform/gamepad/GamepadMapping.h"
#include "platform/gamepad/SdlControllers.h"

class QAbstractButton;
class QFileSystemWatcher;
class QWidget;

// Plays a window from game controllers: their buttons and stick become the key presses and
// releases the keyboard gives, posted to the window's focused control (or the window) so that
// they take the keyboard's path. Start clicks the first of the given buttons that is enabled.
//
// Input counts only while the window is the active one and no popup or modal window stands over
// it. The window owns it, as its child. Nothing is done before the window is first active; then
// /dev/input is watched, and SDL starts only once a joystick is listed there or a device comes.
// Controllers are read only while the window is active: woken by a controller's own event device
// where it has one, by a held direction's next repeat, and polled only for one without a device
// node the game can watch (a virtual one, or one it may not open), and for a while after a device
// came or went. In the background nothing is read; a device that came meanwhile is found on the
// next activation.
class GamepadKeys : public QObject {
    Q_OBJECT

public:
    // How often a controller that cannot wake the game is read; how often, and how long, one is
    // looked for after a device came or went (a new device node takes a moment to be ready).
    static constexpr int ReadIntervalMs = 10;
    static constexpr int LookIntervalMs = 100;
    static constexpr int LookForMs = 3000;

    GamepadKeys(QWidget& window, std::vector<QAbstractButton*> startButtons);
    ~GamepadKeys() override;

    GamepadKeys(const GamepadKeys&) = delete;
    GamepadKeys& operator=(const GamepadKeys&) = delete;

public slots:
    // An input device may have come or gone: start SDL if need be, read the controllers now and
    // look a while longer.
    void DevicesMayHaveChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchDevices();
    void Read();
    // Watches the event devices of the connected controllers; false when one has none.
    bool WatchControllers();
    void StopReading();
    bool Plays() const;
    gamepad::Milliseconds Now() const;
    void Deliver(const std::vector<gamepad::KeyEvent>& events);
    void PressStart();

    QWidget& window;
    std::vector<QPointer<QAbstractButton>> startButtons;
    gamepad::GamepadMapping mapping;
    gamepad::SdlControllers controllers;
    std::unique_ptr<QFileSystemWatcher> deviceWatcher;
    QTimer readTimer;
    std::map<std::string, std::unique_ptr<DeviceNodeWatch>> deviceNodes;
    QElapsedTimer clock;
    gamepad::Milliseconds lookUntil{0};
};
