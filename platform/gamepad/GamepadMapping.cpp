/*
 * Keeps the set of held controls and derives key presses and releases from it. Buttons and stick
 * leans are both reduced to a Control, and Press and Release are the two places where controls
 * enter and leave the held map. A key event comes out only when the number of live controls giving
 * that key goes from none to one or back to none. The repeat is a single slot, set by Press,
 * cleared by Release or SetActive, and read by Advance, with times supplied by the caller on one
 * common clock.
 */
#include "platform/gamepad/GamepadMapping.h"

namespace gamepad {

namespace {

bool Repeats(Key key) {
    return key == Key::Left || key == Key::Right;
}

}  // namespace

GamepadMapping::GamepadMapping(RepeatRate rate) : rate(rate) {}

GamepadMapping::Control GamepadMapping::ControlOf(Button button) {
    switch (button) {
        case Button::DpadLeft:
            return Control::DpadLeft;
        case Button::DpadRight:
            return Control::DpadRight;
        case Button::DpadUp:
            return Control::DpadUp;
        case Button::DpadDown:
            return Control::DpadDown;
        case Button::A:
            return Control::A;
        case Button::B:
            return Control::B;
        case Button::Y:
            return Control::Y;
        case Button::Start:
            return Control::Start;
    }
    return Control::Start;
}

Key GamepadMapping::KeyOf(Control control) {
    switch (control) {
        case Control::DpadLeft:
        case Control::StickLeft:
            return Key::Left;
        case Control::DpadRight:
        case Control::StickRight:
            return Key::Right;
        case Control::A:
            return Key::Up;
        case Control::B:
            return Key::Down;
        case Control::DpadDown:
        case Control::StickDown:
            return Key::Space;
        case Control::DpadUp:
        case Control::Y:
            return Key::Enter;
        case Control::Start:
            return Key::Start;
    }
    return Key::Start;
}

std::optional<GamepadMapping::Control> GamepadMapping::StickControl(Axis axis, int lean) {
    if (axis == Axis::LeftX && lean < 0) {
        return Control::StickLeft;
    }
    if (axis == Axis::LeftX && lean > 0) {
        return Control::StickRight;
    }
    if (axis == Axis::LeftY && lean > 0) {
        return Control::StickDown;
    }
    return std::nullopt;  // upward the stick does nothing: a drop must be meant
}

// The lean an axis has after reading value, given the lean it had. From 0, a value of 12000 stays
// 0 and 16000 gives 1; from 1, 12000 keeps 1 and 9999 gives 0. A swing from 1 straight to -16000
// gives -1 in one step if bothWays is set, else 0.
int GamepadMapping::NextLean(int lean, int value, bool bothWays) {
    if (lean > 0 && value >= ReleaseThreshold) {
        return lean;
    }
    if (lean < 0 && value <= -ReleaseThreshold) {
        return lean;
    }
    if (value >= PressThreshold) {
        return 1;
    }
    if (bothWays && value <= -PressThreshold) {
        return -1;
    }
    return 0;
}

std::vector<KeyEvent> GamepadMapping::ButtonDown(ControllerId controller, Button button,
                                                 Milliseconds now) {
    return Press(controller, ControlOf(button), now);
}

std::vector<KeyEvent> GamepadMapping::ButtonUp(ControllerId controller, Button button) {
    return Release(controller, ControlOf(button));
}

std::vector<KeyEvent> GamepadMapping::AxisMoved(ControllerId controller, Axis axis, int value,
                                                Milliseconds now) {
    StickLean& stick = sticks[controller];
    int& lean = axis == Axis::LeftX ? stick.x : stick.y;
    const int next = NextLean(lean, value, axis == Axis::LeftX);
    if (next == lean) {
        return {};
    }
    std::vector<KeyEvent> events;
    // The old direction is released before the new one is pressed: a jump on LeftX from 20000 to
    // -20000 gives Right's release, then Left's press.
    if (const auto before = StickControl(axis, lean)) {
        events = Release(controller, *before);
    }
    lean = next;
    if (const auto after = StickControl(axis, next)) {
        const std::vector<KeyEvent> pressed = Press(controller, *after, now);
        events.insert(events.end(), pressed.begin(), pressed.end());
    }
    return events;
}

std::vector<KeyEvent> GamepadMapping::ControllerRemoved(ControllerId controller) {
    std::vector<KeyEvent> events;
    // Control{} is the lowest control and the map is ordered by controller first, so this starts
    // at the controller's first entry.
    for (auto it = held.lower_bound({controller, Control{}});
         it != held.end() && it->first.first == controller;) {
        // The iterator moves on before Release erases the entry it pointed to.
        const Control control = (it++)->first.second;
        const std::vector<KeyEvent> released = Release(controller, control);
        events.insert(events.end(), released.begin(), released.end());
    }
    // Forgetting the lean makes the same id start centred if it is seen again.
    sticks.erase(controller);
    return events;
}

std::vector<KeyEvent> GamepadMapping::SetActive(bool nowActive) {
    std::vector<KeyEvent> events;
    if (active && !nowActive) {
        for (auto& [control, live] : held) {
            const Key key = KeyOf(control.second);
            if (live) {
                // Cleared before counting, so that with the D-pad and the stick both held left the
                // first still finds one live control and only the second gives the release.
                live = false;
                if (LiveCount(key) == 0) {
                    events.push_back({KeyEvent::Type::Release, key});
                }
            }
        }
        repeating.reset();
    }
    // Becoming active leaves the live flags alone, so controls held from before stay silent.
    active = nowActive;
    return events;
}

std::vector<KeyEvent> GamepadMapping::Advance(Milliseconds now) {
    if (!repeating || now < nextRepeat) {
        return {};
    }
    // A late call gives one repeat, not a burst of those it missed.
    nextRepeat = std::max(nextRepeat + rate.interval, now + Milliseconds{1});
    return {{KeyEvent::Type::Press, *repeating, true}};
}

std::optional<Milliseconds> GamepadMapping::NextRepeat() const {
    if (!repeating) {
        return std::nullopt;
    }
    return nextRepeat;
}

std::vector<KeyEvent> GamepadMapping::Press(ControllerId controller, Control control,
                                            Milliseconds now) {
    // The control is recorded even while inactive, but as not live, so that its later release
    // gives nothing either. A second press of a control already held changes nothing.
    const auto [it, inserted] = held.try_emplace({controller, control}, active);
    if (!inserted || !active) {
        return {};
    }
    const Key key = KeyOf(control);
    // The count includes the control just added, so more than one means the key was already down.
    if (LiveCount(key) > 1) {
        return {};
    }
    if (Repeats(key)) {
        repeating = key;
        nextRepeat = now + rate.delay;
    }
    return {{KeyEvent::Type::Press, key}};
}

std::vector<KeyEvent> GamepadMapping::Release(ControllerId controller, Control control) {
    const auto it = held.find({controller, control});
    if (it == held.end()) {
        return {};
    }
    const bool live = it->second;
    held.erase(it);
    const Key key = KeyOf(control);
    // The entry is already erased, so a count above zero means another control still holds the key
    // down.
    if (!live || LiveCount(key) > 0) {
        return {};
    }
    // Releasing Left after Right has taken over the repeat leaves Right repeating.
    if (repeating == key) {
        repeating.reset();
    }
    return {{KeyEvent::Type::Release, key}};
}

int GamepadMapping::LiveCount(Key key) const {
    int count = 0;
    for (const auto& [control, live] : held) {
        count += live && KeyOf(control.second) == key ? 1 : 0;
    }
    return count;
}

}  // namespace gamepad
