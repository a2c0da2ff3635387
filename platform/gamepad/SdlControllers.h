#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/gamepad/GamepadMapping.h"

struct _SDL_GameController;

namespace gamepad {

// The game controllers SDL knows, through its game-controller API alone (no video, no audio).
// Nothing here runs by itself: the owner starts SDL when it first needs it and calls Poll while it
// wants news, so that a program without a controller spends nothing on them.
class SdlControllers {
public:
    SdlControllers() = default;
    ~SdlControllers();

    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // Loads SDL and starts its game-controller subsystem; false (and nothing to poll) when the
    // library is missing or cannot start.
    bool Start();
    bool IsStarted() const { return started; }

    // Takes what happened since the last call: controllers that came or went, and their buttons
    // and stick, fed to mapping; returns the key events that result.
    std::vector<KeyEvent> Poll(GamepadMapping& mapping, Milliseconds now);

    bool AnyConnected() const { return !open.empty(); }
    // The event device node of each connected controller, where it has one the game may watch
    // (/dev/input/event...); an empty path for one that has none, a virtual one say.
    std::vector<std::string> DeviceNodes() const;

private:
    void Open(int deviceIndex);

    bool started = false;
    std::map<ControllerId, _SDL_GameController*> open;
};

}  // namespace gamepad
