#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gamepad/GamepadMapping.h"

namespace gamepad {

std::ostream& operator<<(std::ostream& out, const KeyEvent& event) {
    static const char* const names[] = {"Left", "Right", "Up", "Down", "Space", "Enter", "Start"};
    return out << (event.type == KeyEvent::Type::Press ? "press " : "release ")
               << names[static_cast<int>(event.key)] << (event.autoRepeat ? " (repeat)" : "");
}

namespace {

using Type = KeyEvent::Type;
using std::chrono::milliseconds;

constexpr RepeatRate Rate{milliseconds{500}, milliseconds{33}};
constexpr ControllerId Pad = 7;
constexpr ControllerId OtherPad = 9;

KeyEvent Pressed(Key key) { return {Type::Press, key}; }
KeyEvent Repeated(Key key) { return {Type::Press, key, true}; }
KeyEvent Released(Key key) { return {Type::Release, key}; }

using Step = std::function<std::vector<KeyEvent>(GamepadMapping&)>;

Step Down(Button button, int atMs = 0, ControllerId pad = Pad) {
    return [=](GamepadMapping& m) { return m.ButtonDown(pad, button, milliseconds{atMs}); };
}
Step Up(Button button, ControllerId pad = Pad) {
    return [=](GamepadMapping& m) { return m.ButtonUp(pad, button); };
}
Step Stick(Axis axis, int value, int atMs = 0, ControllerId pad = Pad) {
    return [=](GamepadMapping& m) { return m.AxisMoved(pad, axis, value, milliseconds{atMs}); };
}
Step At(int ms) {
    return [=](GamepadMapping& m) { return m.Advance(milliseconds{ms}); };
}
Step Removed(ControllerId pad = Pad) {
    return [=](GamepadMapping& m) { return m.ControllerRemoved(pad); };
}
Step Active(bool active) {
    return [=](GamepadMapping& m) { return m.SetActive(active); };
}

struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<KeyEvent> keys;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class GamepadMappingTest : public testing::TestWithParam<Case> {};

// Every case starts with the game's window active.
TEST_P(GamepadMappingTest, GivesTheKeys) {
    GamepadMapping mapping(Rate);
    mapping.SetActive(true);
    std::vector<KeyEvent> keys;
    for (const Step& step : GetParam().steps) {
        const std::vector<KeyEvent> more = step(mapping);
        keys.insert(keys.end(), more.begin(), more.end());
    }
    EXPECT_EQ(keys, GetParam().keys);
}

const int Past = GamepadMapping::PressThreshold;
const int Inside = GamepadMapping::ReleaseThreshold - 1;
const int Between = (GamepadMapping::PressThreshold + GamepadMapping::ReleaseThreshold) / 2;

INSTANTIATE_TEST_SUITE_P(
    Layout, GamepadMappingTest,
    testing::Values(
        Case{"DpadLeftIsLeft", {Down(Button::DpadLeft), Up(Button::DpadLeft)},
             {Pressed(Key::Left), Released(Key::Left)}},
        Case{"DpadRightIsRight", {Down(Button::DpadRight), Up(Button::DpadRight)},
             {Pressed(Key::Right), Released(Key::Right)}},
        Case{"AIsUp", {Down(Button::A), Up(Button::A)}, {Pressed(Key::Up), Released(Key::Up)}},
        Case{"BIsDown", {Down(Button::B), Up(Button::B)},
             {Pressed(Key::Down), Released(Key::Down)}},
        Case{"DpadDownIsSpace", {Down(Button::DpadDown), Up(Button::DpadDown)},
             {Pressed(Key::Space), Released(Key::Space)}},
        Case{"DpadUpIsEnter", {Down(Button::DpadUp), Up(Button::DpadUp)},
             {Pressed(Key::Enter), Released(Key::Enter)}},
        Case{"YIsEnter", {Down(Button::Y), Up(Button::Y)},
             {Pressed(Key::Enter), Released(Key::Enter)}},
        Case{"StartIsStart", {Down(Button::Start), Up(Button::Start)},
             {Pressed(Key::Start), Released(Key::Start)}},
        Case{"StickLeftIsLeft", {Stick(Axis::LeftX, -Past), Stick(Axis::LeftX, 0)},
             {Pressed(Key::Left), Released(Key::Left)}},
        Case{"StickRightIsRight", {Stick(Axis::LeftX, 32767), Stick(Axis::LeftX, 0)},
             {Pressed(Key::Right), Released(Key::Right)}},
        Case{"StickDownIsSpace", {Stick(Axis::LeftY, 32767), Stick(Axis::LeftY, 0)},
             {Pressed(Key::Space), Released(Key::Space)}},
        Case{"StickUpDoesNothing", {Stick(Axis::LeftY, -32768), Stick(Axis::LeftY, 0)}, {}},
        Case{"StickFlickedAcrossReleasesBeforeItPresses",
             {Stick(Axis::LeftX, -Past), Stick(Axis::LeftX, Past)},
             {Pressed(Key::Left), Released(Key::Left), Pressed(Key::Right)}}));

INSTANTIATE_TEST_SUITE_P(
    DeadZone, GamepadMappingTest,
    testing::Values(
        Case{"ARestingStickGivesNothing",
             {Stick(Axis::LeftX, 3000), Stick(Axis::LeftX, -4000), Stick(Axis::LeftY, 2500),
              Stick(Axis::LeftX, -(Past - 1)), Stick(Axis::LeftY, Past - 1)},
             {}},
        // Wobbling about the press threshold neither ends nor repeats the press.
        Case{"ALeaningStickStaysPressedUntilItComesBackInside",
             {Stick(Axis::LeftX, -Past), Stick(Axis::LeftX, -Between), Stick(Axis::LeftX, -Past),
              Stick(Axis::LeftX, -Between), Stick(Axis::LeftX, -Inside)},
             {Pressed(Key::Left), Released(Key::Left)}},
        Case{"TheStickMustLeanPastThePressThresholdAgain",
             {Stick(Axis::LeftY, Past), Stick(Axis::LeftY, Inside), Stick(Axis::LeftY, Between)},
             {Pressed(Key::Space), Released(Key::Space)}}));

INSTANTIATE_TEST_SUITE_P(
    Repeat, GamepadMappingTest,
    testing::Values(
        Case{"AHeldDirectionRepeatsAfterTheDelayThenAtTheRate",
             {Down(Button::DpadLeft, 1000), At(1499), At(1500), At(1532), At(1533), At(1566),
              Up(Button::DpadLeft), At(5000)},
             {Pressed(Key::Left), Repeated(Key::Left), Repeated(Key::Left),
              Repeated(Key::Left), Released(Key::Left)}},
        Case{"TheStickRepeatsToo",
             {Stick(Axis::LeftX, Past, 0), At(500), Stick(Axis::LeftX, 0), At(600)},
             {Pressed(Key::Right), Repeated(Key::Right), Released(Key::Right)}},
        Case{"ALateCallGivesOneRepeatNotABurst",
             {Down(Button::DpadRight, 0), At(2000), At(2000), At(2033)},
             {Pressed(Key::Right), Repeated(Key::Right), Repeated(Key::Right)}},
        Case{"TheLastDirectionPressedIsTheOneThatRepeats",
             {Down(Button::DpadLeft, 0), Down(Button::DpadRight, 300), At(500), At(800),
              Up(Button::DpadRight), At(2000)},
             {Pressed(Key::Left), Pressed(Key::Right), Repeated(Key::Right),
              Released(Key::Right)}},
        Case{"TurnsDropsAndFastFallDoNotRepeat",
             {Down(Button::A, 0), Down(Button::B, 0), Down(Button::Y, 0),
              Down(Button::DpadDown, 0), At(5000)},
             {Pressed(Key::Up), Pressed(Key::Down), Pressed(Key::Enter), Pressed(Key::Space)}}));

INSTANTIATE_TEST_SUITE_P(
    SeveralControls, GamepadMappingTest,
    testing::Values(
        Case{"DpadAndStickTogetherPressTheKeyOnce",
             {Down(Button::DpadLeft), Stick(Axis::LeftX, -Past), Up(Button::DpadLeft),
              Stick(Axis::LeftX, 0)},
             {Pressed(Key::Left), Released(Key::Left)}},
        Case{"TwoControllersHoldingOneKeyPressItOnce",
             {Down(Button::Y, 0, Pad), Down(Button::DpadUp, 0, OtherPad), Up(Button::Y, Pad),
              Up(Button::DpadUp, OtherPad)},
             {Pressed(Key::Enter), Released(Key::Enter)}},
        Case{"TwoControllersPlayTogether",
             {Down(Button::A, 0, Pad), Down(Button::DpadRight, 0, OtherPad), Up(Button::A, Pad)},
             {Pressed(Key::Up), Pressed(Key::Right), Released(Key::Up)}},
        Case{"AButtonReportedDownTwiceIsPressedOnce",
             {Down(Button::B), Down(Button::B), Up(Button::B), Up(Button::B)},
             {Pressed(Key::Down), Released(Key::Down)}}));

INSTANTIATE_TEST_SUITE_P(
    Focus, GamepadMappingTest,
    testing::Values(
        Case{"NothingComesWhileInactive",
             {Active(false), Down(Button::Start), Down(Button::DpadLeft, 0),
              Stick(Axis::LeftY, Past), At(5000), Up(Button::DpadLeft)},
             {}},
        Case{"GoingInactiveReleasesWhatIsHeldAndEndsTheRepeat",
             {Down(Button::DpadLeft, 0), Stick(Axis::LeftY, Past), Active(false), At(5000),
              Up(Button::DpadLeft), Stick(Axis::LeftY, 0)},
             {Pressed(Key::Left), Pressed(Key::Space), Released(Key::Left),
              Released(Key::Space)}},
        // The window came back while the button was still down: the press began elsewhere.
        Case{"AControlHeldFromBeforeTheActivationCountsOnlyOncePressedAgain",
             {Active(false), Down(Button::DpadDown), Active(true), At(5000),
              Up(Button::DpadDown), Down(Button::DpadDown)},
             {Pressed(Key::Space)}},
        Case{"AStickLeaningFromBeforeCountsOnceItLeansAgain",
             {Active(false), Stick(Axis::LeftX, -Past), Active(true), Stick(Axis::LeftX, 0),
              Stick(Axis::LeftX, -Past)},
             {Pressed(Key::Left)}}));

INSTANTIATE_TEST_SUITE_P(
    HotPlug, GamepadMappingTest,
    testing::Values(
        Case{"AControllerRemovedReleasesWhatItHeld",
             {Down(Button::B, 0), Down(Button::DpadRight, 0), Stick(Axis::LeftY, Past),
              Removed(), At(5000), Up(Button::B)},
             {Pressed(Key::Down), Pressed(Key::Right), Pressed(Key::Space), Released(Key::Right),
              Released(Key::Down), Released(Key::Space)}},
        Case{"AnotherControllersKeysStayDown",
             {Down(Button::DpadLeft, 0, OtherPad), Down(Button::DpadLeft, 0, Pad), Removed(Pad),
              At(500), Up(Button::DpadLeft, OtherPad)},
             {Pressed(Key::Left), Repeated(Key::Left), Released(Key::Left)}},
        // The same id may come back for another device: it starts with its stick at rest.
        Case{"AControllerRemovedWithItsStickLeaningForgetsTheLean",
             {Stick(Axis::LeftX, Past), Removed(), Stick(Axis::LeftX, Past)},
             {Pressed(Key::Right), Released(Key::Right), Pressed(Key::Right)}}));

}  // namespace
}  // namespace gamepad
