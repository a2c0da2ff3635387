#include "platform/qt/FreshKeysOnly.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qt/KeyCodes.h"

FreshKeysOnly::FreshKeysOnly(QWidget& window, std::chrono::milliseconds settleTime,
                             std::chrono::milliseconds quietTime)
    : window(window), settleTime(settleTime), quietTime(quietTime) {
    if (window.isVisible()) {
        shown.start();
    }
    // The keys go to the window's focused control, which may change: watch them all.
    qApp->installEventFilter(this);
}

FreshKeysOnly::~FreshKeysOnly() {
    qApp->removeEventFilter(this);
}

bool FreshKeysOnly::IsInWindow(const QObject* watched) const {
    return watched->isWidgetType() && static_cast<const QWidget*>(watched)->window() == &window;
}

bool FreshKeysOnly::HasSettled() const {
    if (!pressedHere.empty()) {
        return true;
    }
    if (!shown.isValid() || shown.elapsed() < settleTime.count()) {
        return false;
    }
    return !sinceDroppedPress.isValid() || sinceDroppedPress.elapsed() >= quietTime.count();
}

bool FreshKeysOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == &window && !shown.isValid()) {
        shown.start();
        return false;
    }
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
        !IsInWindow(watched)) {
        return false;
    }
    // One key event may pass here once for each widget it propagates to; every answer below is
    // the same at each pass.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (ToVirtualKey(key) == 0) {
        // Only the game's keys could be meant for the game: a name typed at once is kept, and
        // once the player writes here the window is theirs.
        if (event->type() == QEvent::KeyPress && !key.text().isEmpty() && key.text()[0].isPrint()) {
            pressedHere.insert(key.key());
        }
        return false;
    }
    const bool fresh = pressedHere.contains(key.key());
    if (event->type() == QEvent::KeyRelease) {
        if (!fresh) {
            heldFromBefore[key.key()] = key.timestamp();
        }
        return !fresh;
    }
    if (key.isAutoRepeat() || fresh) {
        return !fresh;
    }
    const auto held = heldFromBefore.find(key.key());
    if (held != heldFromBefore.end() && held->second == key.timestamp()) {
        return true;
    }
    if (!HasSettled()) {
        // Keys hammered from the game keep coming: each one puts off the first key taken.
        sinceDroppedPress.start();
        return true;
    }
    heldFromBefore.erase(key.key());
    pressedHere.insert(key.key());
    return false;
}
