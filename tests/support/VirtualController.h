#pragma once

struct _SDL_Joystick;

// The test's own hold on SDL's game-controller subsystem, which virtual controllers need: the
// game starts SDL only once a device may have come, which a virtual controller plugged in then
// tells it. SDL leaves the test's signals alone.
class SdlControllerSubsystem {
public:
    SdlControllerSubsystem();
    ~SdlControllerSubsystem();

    SdlControllerSubsystem(const SdlControllerSubsystem&) = delete;
    SdlControllerSubsystem& operator=(const SdlControllerSubsystem&) = delete;

    bool IsStarted() const { return started; }

private:
    bool started = false;
};

// A game controller that exists only in this process: SDL's virtual joystick, with every button
// and axis of the standard layout so that SDL maps it as a game controller. SDL's
// game-controller subsystem must be running (SdlControllerSubsystem). Its state reaches readers at SDL's next poll, so a
// press and a release made between two polls are lost, as on a real device they would not be.
class VirtualController {
public:
    VirtualController();
    ~VirtualController();

    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool IsAttached() const { return joystick != nullptr; }
    // SDL's game-controller button and axis numbers (SDL_CONTROLLER_BUTTON_A, ...).
    void SetButton(int button, bool down);
    void SetAxis(int axis, int value);
    // Pulled out: SDL reports it gone.
    void Unplug();

private:
    _SDL_Joystick* joystick = nullptr;
    int instanceId = -1;
};
