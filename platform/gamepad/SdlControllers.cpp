/*
 * Loads SDL at run time and translates its game-controller events into calls on a GamepadMapping.
 * Sdl() resolves the functions once and the rest of the code calls SDL through that table. Start
 * must succeed before Poll does anything; Poll then empties SDL's event queue, opens and closes
 * controllers as they come and go, and collects the key events the mapping returns. The open map,
 * keyed by SDL's instance id, decides whose input counts and is the owner of the controller
 * handles.
 */
#include "platform/gamepad/SdlControllers.h"

#include <optional>

#include <SDL.h>
#include <dlfcn.h>

namespace gamepad {

namespace {

// SDL, loaded when first wanted rather than with the program: its library brings sound and
// window-system libraries along, which a game never played with a controller should not load at
// start. Once loaded it stays for the program's life: SDL keeps state of its own (its hints, a
// per-thread error text) past its last subsystem.
struct SdlLibrary {
    // The types are taken from SDL's own declarations, so calls are checked by the compiler, while
    // decltype alone creates no link dependency on the library.
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_PollEvent) PollEvent = nullptr;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID = nullptr;
    decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
    // Optional: SDL before 2.24 does not tell a controller's device node.
    decltype(&SDL_GameControllerPath) GameControllerPath = nullptr;

    // One pointer can stand for the whole set, since Sdl() hands out either all the required
    // functions or none.
    bool IsLoaded() const { return GameControllerClose != nullptr; }
};

template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library, or one whose IsLoaded() is false when it is missing.
const SdlLibrary& Sdl() {
    // Runs once, on the first call, and a failure is kept as well: later calls do not try to load
    // again.
    static const SdlLibrary library = [] {
        SdlLibrary loaded;
        // RTLD_NOW makes a library with unresolved symbols fail here rather than at some later
        // call.
        void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            return loaded;
        }
        if (!(Resolve(handle, "SDL_SetHint", loaded.SetHint) &&
              Resolve(handle, "SDL_InitSubSystem", loaded.InitSubSystem) &&
              Resolve(handle, "SDL_QuitSubSystem", loaded.QuitSubSystem) &&
              Resolve(handle, "SDL_PollEvent", loaded.PollEvent) &&
              Resolve(handle, "SDL_JoystickGetDeviceInstanceID",
                      loaded.JoystickGetDeviceInstanceID) &&
              Resolve(handle, "SDL_GameControllerOpen", loaded.GameControllerOpen) &&
              Resolve(handle, "SDL_GameControllerClose", loaded.GameControllerClose))) {
            dlclose(handle);
            return SdlLibrary{};
        }
        // The result is not checked: without this function the pointer stays null, DeviceNodes
        // gives empty paths, and the rest works as before.
        Resolve(handle, "SDL_GameControllerPath", loaded.GameControllerPath);
        return loaded;
    }();
    return library;
}

// Buttons outside the layout give nullopt, and Poll drops their events.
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
    // Controllers are closed while their subsystem still runs. If SDL was never started the map is
    // empty, so the destructor does not load the library just to leave.
    for (const auto& [id, controller] : open) {
        Sdl().GameControllerClose(controller);
    }
    if (started) {
        Sdl().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlControllers::Start() {
    if (started) {
        return true;
    }
    // The program handles its own termination signals, and the game's window, not SDL, decides
    // when input counts: SDL has no window of ours to watch.
    const SdlLibrary& sdl = Sdl();
    if (!sdl.IsLoaded()) {
        return false;
    }
    // The hints come before the subsystem starts, because SDL decides on its signal handlers
    // during initialisation.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // On failure started stays false, so a later call can try again.
    started = sdl.InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started;
}

void SdlControllers::Open(int deviceIndex) {
    // The index is only a place in SDL's current device list and shifts as devices come and go;
    // the instance id stays with the device and is what its later events carry.
    const SDL_JoystickID id = Sdl().JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || open.count(id) > 0) {
        return;  // announced twice: at start-up SDL reports what it found, and so may a scan
    }
    // A controller that fails to open is not recorded, so Poll ignores its input.
    if (SDL_GameController* controller = Sdl().GameControllerOpen(deviceIndex)) {
        open.emplace(id, controller);
    }
}

std::vector<std::string> SdlControllers::DeviceNodes() const {
    std::vector<std::string> nodes;
    for (const auto& [id, controller] : open) {
        const char* path =
            Sdl().GameControllerPath ? Sdl().GameControllerPath(controller) : nullptr;
        const std::string node = path ? path : "";
        // Each controller keeps its entry, empty or not, so the caller can tell that one cannot be
        // watched. /dev/input/event5 is passed on, while /dev/input/js0 becomes an empty string.
        nodes.push_back(node.rfind("/dev/input/event", 0) == 0 ? node : std::string());
    }
    return nodes;
}

std::vector<KeyEvent> SdlControllers::Poll(GamepadMapping& mapping, Milliseconds now) {
    std::vector<KeyEvent> events;
    if (!started) {
        return events;
    }
    SDL_Event event;
    while (Sdl().PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // For an added device, which is a device index; in the other events handled here
                // it is the instance id.
                Open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (const auto it = open.find(event.cdevice.which); it != open.end()) {
                    Sdl().GameControllerClose(it->second);
                    open.erase(it);
                    // Gives the releases for whatever was held, so unplugging a controller leaves
                    // no key down.
                    Append(events, mapping.ControllerRemoved(event.cdevice.which));
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                // Input counts only from controllers opened here.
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
    // Comes after the queue is emptied, so that a release in this batch stops the repeat first. A
    // direction released just as its repeat falls due gives the release and no further press.
    Append(events, mapping.Advance(now));
    return events;
}

}  // namespace gamepad
