#pragma once

#include "platform/gamepad/GamepadMapping.h"

// How a held key repeats on this desktop: the X server's delay and rate, or 500 ms and 30 per
// second where the desktop does not tell (Wayland, no display).
gamepad::RepeatRate DesktopKeyRepeat();
