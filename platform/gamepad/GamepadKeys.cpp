/*
 * Turns controller input into Qt key events for one window, driven by events rather than a fixed
 * loop. The first activation sets up a watch on the device directory, and a listed joystick or a
 * change there starts the controllers. From then on Read does the work: it polls, delivers the
 * resulting keys, renews the device node watches and sets readTimer to the earliest moment it must
 * run again. Losing activation ends in StopReading, which releases held keys and drops the timer
 * and the watches.
 */
#include "platform/gamepad/GamepadKeys.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QWidget>

#include "platform/gamepad/DesktopKeyRepeat.h"

namespace {

// Where the kernel makes a node for every input device that comes.
constexpr const char* InputDevices = "/dev/input";

// Whether the kernel lists a joystick among the input devices: the joystick driver gives each a
// js node, and udev links each as *-joystick.
bool JoystickListed() {
    const QDir input(InputDevices);
    // QDir::System is needed here: device nodes are neither regular files nor directories and
    // would be left out without it.
    const QDir::Filters anyNode = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    if (!input.entryList({"js*"}, anyNode).isEmpty()) {
        return true;
    }
    for (const char* links : {"by-id", "by-path"}) {
        if (!QDir(input.filePath(links)).entryList({"*joystick"}, anyNode).isEmpty()) {
            return true;
        }
    }
    return false;
}

struct QtKey {
    Qt::Key key;
    const char* text;
};

QtKey QtKeyOf(gamepad::Key key) {
    switch (key) {
        case gamepad::Key::Left:
            return {Qt::Key_Left, ""};
        case gamepad::Key::Right:
            return {Qt::Key_Right, ""};
        case gamepad::Key::Up:
            return {Qt::Key_Up, ""};
        case gamepad::Key::Down:
            return {Qt::Key_Down, ""};
        case gamepad::Key::Space:
            return {Qt::Key_Space, " "};
        case gamepad::Key::Enter:
            return {Qt::Key_Return, "\r"};
        case gamepad::Key::Start:
            // Start has no key of its own; Deliver handles it before it would get here.
            break;
    }
    return {Qt::Key_unknown, ""};
}

}  // namespace

GamepadKeys::GamepadKeys(QWidget& window, std::vector<QAbstractButton*> buttons)
    : QObject(&window), window(window), startButtons(buttons.begin(), buttons.end()) {
    readTimer.setTimerType(Qt::PreciseTimer);
    connect(&readTimer, &QTimer::timeout, this, &GamepadKeys::Read);
    clock.start();
    window.installEventFilter(this);
}

GamepadKeys::~GamepadKeys() = default;

bool GamepadKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window && event->type() == QEvent::ActivationChange) {
        if (!window.isActiveWindow()) {
            StopReading();
            return false;
        }
        // The watcher doubles as the mark that set-up was asked for, so it is made at once
        // although WatchDevices runs later: a second activation in between queues nothing more.
        if (!deviceWatcher) {
            // After the activation, so that nothing here delays the window's first paint.
            deviceWatcher = std::make_unique<QFileSystemWatcher>();
            QTimer::singleShot(0, this, &GamepadKeys::WatchDevices);
        }
        if (controllers.IsStarted()) {
            Read();
        }
    }
    return false;
}

void GamepadKeys::WatchDevices() {
    if (QFileInfo::exists(InputDevices)) {
        deviceWatcher->addPath(InputDevices);
    }
    connect(deviceWatcher.get(), &QFileSystemWatcher::directoryChanged, this,
            &GamepadKeys::DevicesMayHaveChanged);
    // Looked up after the directory is watched, so a joystick that arrives between the two still
    // raises directoryChanged.
    if (JoystickListed()) {
        DevicesMayHaveChanged();
    }
}

void GamepadKeys::DevicesMayHaveChanged() {
    if (!controllers.IsStarted()) {
        // The next directory change tries again after a failure, but a library that could not be
        // loaded stays missing, since Sdl() keeps its first result.
        if (!controllers.Start()) {
            return;
        }
        // Replacing the whole mapping loses no held control, because nothing is polled before the
        // start.
        mapping = gamepad::GamepadMapping(DesktopKeyRepeat());
    }
    lookUntil = Now() + gamepad::Milliseconds{LookForMs};
    if (window.isActiveWindow()) {
        Read();
    }
}

void GamepadKeys::Read() {
    if (!window.isActiveWindow() || !controllers.IsStarted()) {
        StopReading();
        return;
    }
    const gamepad::Milliseconds now = Now();
    const bool plays = Plays();
    // What happened in the background comes in while the layout is inactive: a control held
    // since then gives nothing.
    if (!plays) {
        Deliver(mapping.SetActive(false));
    }
    Deliver(controllers.Poll(mapping, now));
    if (plays) {
        Deliver(mapping.SetActive(true));
    }

    // Comes after the poll, which opens and closes controllers and so settles which nodes there
    // are to watch.
    const bool allWake = WatchControllers();
    // The earliest wake-up wins, and max() stands for none needed. With now at 5000, lookUntil at
    // 7000, each node watched and a repeat due at 5020, the candidates are 5100 and 5020, so the
    // timer is set to 20 ms. One controller that cannot wake us brings that down to 10 ms.
    gamepad::Milliseconds next = now < lookUntil ? now + gamepad::Milliseconds{LookIntervalMs}
                                                 : gamepad::Milliseconds::max();
    if (!allWake) {
        next = std::min(next, now + gamepad::Milliseconds{ReadIntervalMs});
    }
    if (const auto repeat = mapping.NextRepeat()) {
        next = std::min(next, std::max(*repeat, now));
    }
    if (next == gamepad::Milliseconds::max()) {
        readTimer.stop();
    } else {
        readTimer.start(next - now);
    }
}

bool GamepadKeys::WatchControllers() {
    std::map<std::string, std::unique_ptr<DeviceNodeWatch>> watched;
    bool allWake = true;
    for (const std::string& node : controllers.DeviceNodes()) {
        if (node.empty()) {
            allWake = false;
            continue;
        }
        // A node listed twice finds its entry filled the second time and shares the one watch.
        std::unique_ptr<DeviceNodeWatch>& watch = watched[node];
        if (auto kept = deviceNodes.find(node); kept != deviceNodes.end()) {
            watch = std::move(kept->second);
            deviceNodes.erase(kept);
        } else if (!watch) {
            // Queued: the watch that wakes us may be replaced by the read it asks for.
            watch = std::make_unique<DeviceNodeWatch>(node, [this] {
                QMetaObject::invokeMethod(this, &GamepadKeys::Read, Qt::QueuedConnection);
            });
        }
        allWake = allWake && watch->IsWatching();
    }
    // What is left in the old map belongs to nodes no longer listed; the assignment destroys those
    // watches and closes their descriptors.
    deviceNodes = std::move(watched);
    return allWake;
}

void GamepadKeys::StopReading() {
    // Going inactive hands out a release for each key still down, so none stays pressed once
    // reading stops.
    if (controllers.IsStarted()) {
        Deliver(mapping.SetActive(false));
    }
    readTimer.stop();
    deviceNodes.clear();
}

bool GamepadKeys::Plays() const {
    return window.isActiveWindow() && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget();
}

gamepad::Milliseconds GamepadKeys::Now() const {
    return gamepad::Milliseconds{clock.elapsed()};
}

void GamepadKeys::Deliver(const std::vector<gamepad::KeyEvent>& events) {
    for (const gamepad::KeyEvent& event : events) {
        if (event.key == gamepad::Key::Start) {
            if (event.type == gamepad::KeyEvent::Type::Press) {
                PressStart();
            }
            continue;
        }
        // The keyboard's first stop: the focused control, if the window holds it.
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = focused && focused->window() == &window ? focused : &window;
        const QtKey key = QtKeyOf(event.key);
        const bool press = event.type == gamepad::KeyEvent::Type::Press;
        QCoreApplication::postEvent(
            target, new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key.key,
                                  Qt::NoModifier, QString::fromLatin1(key.text), event.autoRepeat));
    }
}

void GamepadKeys::PressStart() {
    for (const QPointer<QAbstractButton>& button : startButtons) {
        // A button destroyed in the meantime reads as null and is passed over.
        if (button && button->isEnabled()) {
            button->click();
            return;
        }
    }
}
