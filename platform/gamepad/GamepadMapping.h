#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The one fixed layout that turns a game controller into the keyboard's keys, free of any device
// library or toolkit: controller events in, key presses and releases out, with the repeat of a
// held direction and the stick's dead zone.
namespace gamepad {

using Milliseconds = std::chrono::milliseconds;

// A connected controller, as the device layer names it while it stays connected.
using ControllerId = std::int32_t;

// The controls the layout uses, by the standard game-controller names.
enum class Button { DpadLeft, DpadRight, DpadUp, DpadDown, A, B, Y, Start };
enum class Axis { LeftX, LeftY };

// What a control does: a key of the keyboard, or Start (start, pause or resume the game).
enum class Key { Left, Right, Up, Down, Space, Enter, Start };

struct KeyEvent {
    enum class Type { Press, Release };
    Type type;
    Key key;
    bool autoRepeat = false;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// How a held key repeats: the first repeat after delay, then one every interval.
struct RepeatRate {
    Milliseconds delay{500};
    Milliseconds interval{1000 / 30};
};

// A key is down while at least one control that gives it is held, on any controller, so two
// controllers or the D-pad and the stick together press it once. Only Left and Right repeat;
// pressing one stops the other's repeat, as a keyboard repeats only its last key.
//
// While inactive (the game's window is not the active one) nothing comes out. Going inactive
// releases every key that is down; a control held since then gives nothing until it is released
// and pressed again, so a game never takes a press that began elsewhere.
class GamepadMapping {
public:
    // The stick's dead zone, with hysteresis: a direction counts once the stick leans past
    // PressThreshold and ends once it comes back inside ReleaseThreshold (axes reach 32767).
    static constexpr int PressThreshold = 16000;
    static constexpr int ReleaseThreshold = 10000;

    explicit GamepadMapping(RepeatRate rate = {});

    std::vector<KeyEvent> ButtonDown(ControllerId controller, Button button, Milliseconds now);
    std::vector<KeyEvent> ButtonUp(ControllerId controller, Button button);
    std::vector<KeyEvent> AxisMoved(ControllerId controller, Axis axis, int value,
                                    Milliseconds now);
    // Releases whatever the controller held.
    std::vector<KeyEvent> ControllerRemoved(ControllerId controller);
    std::vector<KeyEvent> SetActive(bool active);
    bool IsActive() const { return active; }

    // The repeat due by now, if any; NextRepeat tells when the next one falls due.
    std::vector<KeyEvent> Advance(Milliseconds now);
    std::optional<Milliseconds> NextRepeat() const;

private:
    // A button, or the stick leaning one way past the dead zone.
    enum class Control { DpadLeft, DpadRight, DpadUp, DpadDown, A, B, Y, Start,
                         StickLeft, StickRight, StickDown };
    using HeldControl = std::pair<ControllerId, Control>;
    // Which way a stick axis leans: -1, 0 or +1 (right, down).
    struct StickLean {
        int x = 0;
        int y = 0;
    };

    static Control ControlOf(Button button);
    static Key KeyOf(Control control);
    static std::optional<Control> StickControl(Axis axis, int lean);
    static int NextLean(int lean, int value, bool bothWays);

    std::vector<KeyEvent> Press(ControllerId controller, Control control, Milliseconds now);
    std::vector<KeyEvent> Release(ControllerId controller, Control control);
    int LiveCount(Key key) const;

    RepeatRate rate;
    bool active = false;
    // Held controls; true when held since a press while active, the only ones that give keys.
    std::map<HeldControl, bool> held;
    std::map<ControllerId, StickLean> sticks;
    std::optional<Key> repeating;
    Milliseconds nextRepeat{0};
};

}  // namespace gamepad
