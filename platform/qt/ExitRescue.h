#pragma once

#include <functional>
#include <string>

// What the program holds for the player (a record waiting for its name or for the store's lock,
// the windows' placement) outlives an end that skips the windows' own closing: Qt's platform
// plugins end the process from inside the event loop when the display's connection breaks (the
// X server or compositor gone, the window killed with xkill). xcb calls exit(1), Wayland _exit.
//
// Hooks: an atexit handler, which runs before any static object that the store needs goes, on
// the thread that called exit; and Qt's message that the connection broke, for Wayland, whose
// _exit skips atexit. Either runs the rescues once, newest first, and writes one line to standard
// error in place of Qt's own, and ends the process with status 1 there. A rescue must not touch
// the display: it works on what its owner noted beforehand and writes only to the store.
class ExitRescue {
public:
    // rescue gives a few words on what it saved, or nothing when there was nothing to save.
    explicit ExitRescue(std::function<std::string()> rescue);
    ~ExitRescue();

    ExitRescue(const ExitRescue&) = delete;
    ExitRescue& operator=(const ExitRescue&) = delete;

    // Once, when the windows exist and the store has been read: the atexit handler must be
    // registered after the store's own static objects are made.
    static void Arm();

private:
    std::function<std::string()> rescue;
};
