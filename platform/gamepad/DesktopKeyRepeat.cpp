/*
 * Asks the X server for its keyboard auto-repeat timing and keeps RepeatRate's defaults when a
 * step of that fails.
 */
#include "platform/gamepad/DesktopKeyRepeat.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

gamepad::RepeatRate DesktopKeyRepeat() {
    gamepad::RepeatRate rate;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    unsigned int delayMs = 0;
    unsigned int intervalMs = 0;
    // A zero counts as no answer, and the two values are taken together or not at all.
    if (display && XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delayMs, &intervalMs) &&
        delayMs > 0 && intervalMs > 0) {
        rate.delay = gamepad::Milliseconds{delayMs};
        rate.interval = gamepad::Milliseconds{intervalMs};
    }
    return rate;
}
