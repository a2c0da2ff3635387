/*
 * Holds SDL's game-controller subsystem open and plugs a simulated pad into it. The subsystem
 * object must be constructed first and outlive the controller, whose destructor still calls SDL to
 * detach the device.
 */
#include "tests/support/VirtualController.h"

#include <SDL.h>

SdlControllerSubsystem::SdlControllerSubsystem() {
    // Set before the init, because SDL reads this hint while starting up.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlControllerSubsystem::~SdlControllerSubsystem() {
    // SDL counts subsystem starts, so only a successful one is paired with a quit.
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

VirtualController::VirtualController() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // With every bit set, joystick button and axis n are the controller's button and axis n.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Tesmo test controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        return;
    }
    // A device index can shift as devices come and go; the instance ID stays, so Unplug searches
    // by it.
    instanceId = SDL_JoystickGetDeviceInstanceID(index);
    joystick = SDL_JoystickOpen(index);
}

VirtualController::~VirtualController() {
    Unplug();
}

void VirtualController::SetButton(int button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualController::SetAxis(int axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value));
}

void VirtualController::Unplug() {
    // Makes the destructor's call harmless after an explicit Unplug.
    if (!joystick) {
        return;
    }
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instanceId) {
            SDL_JoystickDetachVirtual(index);
            return;
        }
    }
}
