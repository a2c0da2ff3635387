/*
 * Checks that game controllers act as a keyboard for the active window. Virtual SDL controllers
 * are plugged in and operated, GamepadKeys reads them at intervals, and KeyWindow records the key
 * events and button clicks that come out. As reading happens on the event loop, the tests wait
 * with a turning loop after each change: until an expected key arrives, or for a few reads where
 * nothing may come. The window has to be active first, since an inactive one receives nothing.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gamepad/GamepadKeys.h"
#include "platform/gamepad/GamepadMapping.h"
#include "tests/support/ApplicationEnvironment.h"
#include "tests/support/VirtualController.h"

namespace {

// Widgets need a QApplication before the first test; being a static, this registers it in time.
const auto* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<QApplication>);

// A key event as the window received it.
struct Key {
    bool press;
    int key;
    // Left out by Press and Release, so the keys they make stand for first presses and real
    // releases.
    bool autoRepeat = false;
    // Compares autoRepeat as well, so a repeated press does not equal Press(key).
    friend bool operator==(const Key&, const Key&) = default;
    // Lets gtest print keys by name in a failure, as in "press Left".
    friend std::ostream& operator<<(std::ostream& out, const Key& k) {
        return out << (k.press ? "press " : "release ") << QKeySequence(k.key).toString().toStdString()
                   << (k.autoRepeat ? " (repeat)" : "");
    }
};

Key Press(int key) { return {true, key}; }
Key Release(int key) { return {false, key}; }

// A window that keeps every key it receives, with three buttons for Start to choose from.
class KeyWindow : public QWidget {
public:
    KeyWindow() {
        // The window takes the focus and its buttons refuse it, so that key events reach the
        // overrides below. A focused button would use up Space as a click.
        setFocusPolicy(Qt::StrongFocus);
        auto* layout = new QVBoxLayout(this);
        // Walks over the addresses of the three members, so that one loop both sets them and
        // connects them.
        for (auto* button : {&first, &second, &third}) {
            *button = new QPushButton(this);
            (*button)->setFocusPolicy(Qt::NoFocus);
            layout->addWidget(*button);
            connect(*button, &QPushButton::clicked, this, [this, button] { clicked.push_back(*button); });
        }
    }
    std::vector<Key> keys;
    std::vector<QPushButton*> clicked;
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    QPushButton* third = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        keys.push_back({true, event->key(), event->isAutoRepeat()});
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        keys.push_back({false, event->key(), event->isAutoRepeat()});
    }
};

bool Activate(QWidget& window) {
    // Activation is up to the window system and comes later, so the result tells whether it really
    // happened.
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A few reads of the controllers, for what must not come.
void LetControllersBeRead() {
    // Ten read intervals: long enough for a wrong key to show up, yet still short of the delay
    // before a held key repeats.
    QTest::qWait(10 * GamepadKeys::ReadIntervalMs);
}

class GamepadKeysTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, which would only time out
        // without SDL or an active window.
        ASSERT_TRUE(sdl.IsStarted()) << SDL_GetError();
        window.show();
        ASSERT_TRUE(Activate(window));
    }

    // Plugs in a controller and tells the window's input, as a new device node would.
    std::unique_ptr<VirtualController> PlugIn() {
        // The controller is attached before the window's input is told, so that it is there to be
        // found. The test holds the returned pointer in its body, so the controller is gone before
        // the fixture's SDL subsystem is.
        auto controller = std::make_unique<VirtualController>();
        EXPECT_TRUE(controller->IsAttached()) << SDL_GetError();
        keys->DevicesMayHaveChanged();
        return controller;
    }

    // Waits until the window has received count keys in all.
    bool KeysArrive(std::size_t count) {
        // Counts from the start of the test, not from the last call, so later calls ask for higher
        // totals. Gives false when the wait times out.
        return QTest::qWaitFor([&] { return window.keys.size() >= count; });
    }

    // Members are built in this order: SDL first, then the window with its buttons, and then the
    // input that is given them. SDL is thus also the last to go.
    SdlControllerSubsystem sdl;
    KeyWindow window;
    // The order of the buttons is the order in which Start tries them.
    GamepadKeys* keys = new GamepadKeys(window, {window.first, window.second, window.third});
};

// SDL's start is off the path to the first window: a window that was never active starts nothing,
// and one with no joystick on the machine starts SDL only once a device comes.
TEST(GamepadKeysStart, SdlStartsNoSoonerThanADeviceComesToTheActiveWindow) {
    // Does without the fixture, whose sdl member would have started SDL already.
    KeyWindow window;
    auto* keys = new GamepadKeys(window, {});
    // Time in which a window that was never shown could wrongly start SDL.
    QTest::qWait(50);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    window.show();
    ASSERT_TRUE(Activate(window));
    // No wait follows, so SDL has to be running by the time this call returns.
    keys->DevicesMayHaveChanged();
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

// One control of the controller, changed and brought back: the keys the window gets.
struct Control {
    // Also names the test instance, so it has to be unique and made of letters and digits.
    std::string name;
    // Called with true to press or push the control and with false to let it go.
    std::function<void(VirtualController&, bool)> use;
    std::vector<Key> keys;
};

// gtest finds this by its name and signature and shows the control's name instead of raw bytes.
void PrintTo(const Control& control, std::ostream* out) { *out << control.name; }

Control Button(std::string name, int button, std::vector<Key> keys) {
    return {std::move(name),
            [button](VirtualController& c, bool on) { c.SetButton(button, on); }, keys};
}

Control Stick(std::string name, int axis, int value, std::vector<Key> keys) {
    // Letting go puts the axis back to 0, its centre.
    return {std::move(name),
            [axis, value](VirtualController& c, bool on) { c.SetAxis(axis, on ? value : 0); },
            keys};
}

class GamepadControlTest : public GamepadKeysTest, public testing::WithParamInterface<Control> {};

TEST_P(GamepadControlTest, GivesItsKeys) {
    const auto controller = PlugIn();
    // Gives the controller some reads at rest before anything changes.
    LetControllersBeRead();
    GetParam().use(*controller, true);
    // A control that should give no keys ends this wait at once; the reads that follow are its
    // time to go wrong.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.keys.empty() || GetParam().keys.empty(); }));
    // The control is held meanwhile, and the expected lists have no repeats, so this must stay
    // shorter than the repeat delay.
    LetControllersBeRead();
    GetParam().use(*controller, false);
    // The result is not needed: if keys are missing, the comparison below fails and shows which.
    KeysArrive(GetParam().keys.size());
    LetControllersBeRead();
    EXPECT_EQ(window.keys, GetParam().keys);
}

// SDL axes run from -32768 to 32767, and positive Y is down. Stick down gives Space like the
// D-pad, but stick up gives nothing although D-pad up gives Return. The dead zone row goes one
// short of PressThreshold, the last value that must not count as a push.
INSTANTIATE_TEST_SUITE_P(
    Layout, GamepadControlTest,
    testing::Values(
        Button("DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT,
               {Press(Qt::Key_Left), Release(Qt::Key_Left)}),
        Button("DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
               {Press(Qt::Key_Right), Release(Qt::Key_Right)}),
        Button("A", SDL_CONTROLLER_BUTTON_A, {Press(Qt::Key_Up), Release(Qt::Key_Up)}),
        Button("B", SDL_CONTROLLER_BUTTON_B, {Press(Qt::Key_Down), Release(Qt::Key_Down)}),
        Button("DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN,
               {Press(Qt::Key_Space), Release(Qt::Key_Space)}),
        Button("DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP,
               {Press(Qt::Key_Return), Release(Qt::Key_Return)}),
        Button("Y", SDL_CONTROLLER_BUTTON_Y, {Press(Qt::Key_Return), Release(Qt::Key_Return)}),
        Button("X", SDL_CONTROLLER_BUTTON_X, {}),
        Button("Back", SDL_CONTROLLER_BUTTON_BACK, {}),
        Button("LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}),
        Stick("StickLeft", SDL_CONTROLLER_AXIS_LEFTX, -32768,
              {Press(Qt::Key_Left), Release(Qt::Key_Left)}),
        Stick("StickRight", SDL_CONTROLLER_AXIS_LEFTX, 32767,
              {Press(Qt::Key_Right), Release(Qt::Key_Right)}),
        Stick("StickDown", SDL_CONTROLLER_AXIS_LEFTY, 32767,
              {Press(Qt::Key_Space), Release(Qt::Key_Space)}),
        Stick("StickUp", SDL_CONTROLLER_AXIS_LEFTY, -32768, {}),
        Stick("StickInsideTheDeadZone", SDL_CONTROLLER_AXIS_LEFTX,
              -(gamepad::GamepadMapping::PressThreshold - 1), {}),
        Stick("RightStick", SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}),
        Stick("Trigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, {})),
    [](const testing::TestParamInfo<Control>& info) { return info.param.name; });

// Start acts as the first enabled button: Start when idle, else Pause, else Restart.
TEST_F(GamepadKeysTest, StartClicksTheFirstEnabledButton) {
    const auto controller = PlugIn();
    std::vector<QPushButton*> expected;
    for (QPushButton* enabled : {window.first, window.second, window.third}) {
        // Exactly one button is enabled in each round, so in the second and third rounds Start has
        // to pass over disabled ones.
        for (QPushButton* button : {window.first, window.second, window.third}) {
            button->setEnabled(button == enabled);
        }
        controller->SetButton(SDL_CONTROLLER_BUTTON_START, true);
        expected.push_back(enabled);
        // One more click is due in each round, so the sizes to reach are 1, 2 and 3.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.clicked.size() == expected.size(); }));
        controller->SetButton(SDL_CONTROLLER_BUTTON_START, false);
        // The release has to be read before the next round, or its press would not be seen as a
        // new one.
        LetControllersBeRead();
    }
    EXPECT_EQ(window.clicked, expected);
    EXPECT_TRUE(window.keys.empty());
}

TEST_F(GamepadKeysTest, AHeldDirectionRepeatsLikeAHeldKey) {
    const auto controller = PlugIn();
    controller->SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ASSERT_TRUE(KeysArrive(1));
    // Well short of the keyboard's delay.
    QTest::qWait(100);
    // One press and no repeat yet after 100 ms.
    EXPECT_EQ(window.keys, std::vector<Key>{Press(Qt::Key_Right)});
    // The first press and at least two repeats; how many come in all depends on timing.
    ASSERT_TRUE(KeysArrive(3));
    controller->SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.keys.back() == Release(Qt::Key_Right); }));
    // Once the release has come, the count has to stand still, or the repeat would be running on.
    const std::size_t count = window.keys.size();
    LetControllersBeRead();
    EXPECT_EQ(window.keys.size(), count);
    // Skips the first press and the final release: of four keys, those at 1 and 2 have to be
    // repeats.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        EXPECT_EQ(window.keys[i], (Key{true, Qt::Key_Right, true})) << "key " << i;
    }
}

TEST_F(GamepadKeysTest, NothingComesWhileAnotherWindowIsActive) {
    const auto controller = PlugIn();
    QWidget other;
    other.show();
    ASSERT_TRUE(Activate(other));
    // A button that clicks, one that gives a key and the stick are all used, so each way into the
    // window is covered.
    controller->SetButton(SDL_CONTROLLER_BUTTON_START, true);
    controller->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    controller->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    LetControllersBeRead();
    EXPECT_TRUE(window.keys.empty());
    EXPECT_TRUE(window.clicked.empty());

    // Back in the window, what was held since before gives nothing until pressed anew.
    ASSERT_TRUE(Activate(window));
    // The window is active again while the controls are still held; these reads must not take them
    // for new presses.
    LetControllersBeRead();
    // No press was sent for these, so letting go must not send a lone release either.
    controller->SetButton(SDL_CONTROLLER_BUTTON_A, false);
    controller->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    LetControllersBeRead();
    EXPECT_TRUE(window.keys.empty());
    controller->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(KeysArrive(1));
    EXPECT_EQ(window.keys, std::vector<Key>{Press(Qt::Key_Up)});
}

TEST_F(GamepadKeysTest, GoingToAnotherWindowReleasesWhatIsHeld) {
    const auto controller = PlugIn();
    controller->SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    ASSERT_TRUE(KeysArrive(1));
    // The D-pad stays held to the end of the test, so the release can come only from the change of
    // window.
    QWidget other;
    other.show();
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(KeysArrive(2));
    EXPECT_EQ(window.keys, (std::vector<Key>{Press(Qt::Key_Space), Release(Qt::Key_Space)}));
}

TEST_F(GamepadKeysTest, AControllerPulledOutMidPressReleasesItsKeys) {
    const auto controller = PlugIn();
    controller->SetButton(SDL_CONTROLLER_BUTTON_B, true);
    ASSERT_TRUE(KeysArrive(1));
    // Holds a second key by another kind of control, so that pulling the plug has both a button
    // and an axis to release.
    controller->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    ASSERT_TRUE(KeysArrive(2));
    controller->Unplug();
    ASSERT_TRUE(KeysArrive(4));
    // Time for surplus releases to arrive before the exact count is checked.
    LetControllersBeRead();
    ASSERT_EQ(window.keys.size(), 4u);
    // The order in which the two keys are released is left open.
    EXPECT_THAT(std::vector<Key>(window.keys.begin() + 2, window.keys.end()),
                testing::UnorderedElementsAre(Release(Qt::Key_Down), Release(Qt::Key_Space)));
}

TEST_F(GamepadKeysTest, SeveralControllersPlayTogether) {
    const auto first = PlugIn();
    const auto second = PlugIn();
    first->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(KeysArrive(1));
    second->SetButton(SDL_CONTROLLER_BUTTON_Y, true);
    ASSERT_TRUE(KeysArrive(2));
    // One pulled out while the other plays on.
    first->Unplug();
    // Only the Up key of the first controller may be released here; Return is still held on the
    // second.
    ASSERT_TRUE(KeysArrive(3));
    second->SetButton(SDL_CONTROLLER_BUTTON_Y, false);
    ASSERT_TRUE(KeysArrive(4));
    // The full order shows that each release belongs to its own controller: Up ends with the
    // unplugging, Return only when Y is let go.
    EXPECT_EQ(window.keys, (std::vector<Key>{Press(Qt::Key_Up), Press(Qt::Key_Return),
                                             Release(Qt::Key_Up), Release(Qt::Key_Return)}));
}

}  // namespace
