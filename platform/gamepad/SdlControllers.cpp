#include "platform/gamepad/SdlControllers.h"

#include <optional>

#include <SDL.h>

namespace gamepad {

namespace {

std::optional<Button> LayoutButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Button::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Button::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Button::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Button::DpadDown;
        case SDL_CONTROLLER_BUTTON_A:
            return Button::A;
        case SDL_CONTROLLER_BUTTON_B:
            return Button::B;
        case SDL_CONTROLLER_BUTTON_Y:
            return Button::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return Button::Start;
        default:
            return std::nullopt;
    }
}

std::optional<Axis> LayoutAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return Axis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return Axis::LeftY;
        default:
            return std::nullopt;
    }
}

void Append(std::vector<KeyEvent>& events, const std::vector<KeyEvent>& more) {
    events.insert(events.end(), more.begin(), more.end());
}

}  // namespace

SdlControllers::~SdlControllers() {
    for (const auto& [id, controller] : open) {
        SDL_GameControllerClose(controller);
    }
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlControllers::Start() {
    if (started) {
        return true;
    }
    // The program handles its own termination signals, and the game's window, not SDL, decides
    // when input counts: SDL has no window of ours to watch.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started;
}

void SdlControllers::Open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || open.count(id) > 0) {
        return;  // announced twice: at start-up SDL reports what it found, and so may a scan
    }
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        open.emplace(id, controller);
    }
}

std::vector<KeyEvent> SdlControllers::Poll(GamepadMapping& mapping, Milliseconds now) {
    std::vector<KeyEvent> events;
    if (!started) {
        return events;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                Open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (const auto it = open.find(event.cdevice.which); it != open.end()) {
                    SDL_GameControllerClose(it->second);
                    open.erase(it);
                    Append(events, mapping.ControllerRemoved(event.cdevice.which));
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (open.count(event.cbutton.which) == 0) {
                    break;
                }
                if (const auto button = LayoutButton(event.cbutton.button)) {
                    Append(events, event.type == SDL_CONTROLLERBUTTONDOWN
                                       ? mapping.ButtonDown(event.cbutton.which, *button, now)
                                       : mapping.ButtonUp(event.cbutton.which, *button));
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (open.count(event.caxis.which) == 0) {
                    break;
                }
                if (const auto axis = LayoutAxis(event.caxis.axis)) {
                    Append(events,
                           mapping.AxisMoved(event.caxis.which, *axis, event.caxis.value, now));
                }
                break;
            default:
                break;
        }
    }
    Append(events, mapping.Advance(now));
    return events;
}

}  // namespace gamepad
