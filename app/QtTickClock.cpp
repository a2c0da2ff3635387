#include "app/QtTickClock.h"

#include <algorithm>

QtTickClock::QtTickClock(QObject& owner) : timer(new QTimer(&owner)) {
    monotonic.start();
    timer->setObjectName("Timer");
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this] { Ring(); });
}

QtTickClock::~QtTickClock() {
    delete timer;
}

TickClock::Time QtTickClock::Now() const {
    return Time{monotonic.nsecsElapsed()};
}

void QtTickClock::WakeAt(Time when) {
    // Rounded up: a timer never rings early by the game's clock, so no wake finds nothing due.
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(when - Now());
    timer->start(std::max(delay, std::chrono::milliseconds{0}));
}

void QtTickClock::Sleep() {
    timer->stop();
}
