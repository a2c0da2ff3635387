#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "app/TickClock.h"

// The system's monotonic clock and a precise one-shot timer, a child of the owner named "Timer":
// it runs exactly while an alarm is set.
class QtTickClock : public TickClock {
public:
    explicit QtTickClock(QObject& owner);
    ~QtTickClock() override;

    QtTickClock(const QtTickClock&) = delete;
    QtTickClock& operator=(const QtTickClock&) = delete;

    Time Now() const override;
    void WakeAt(Time when) override;
    void Sleep() override;

private:
    QElapsedTimer monotonic;
    // Ours, though the owner lists it among its children.
    QPointer<QTimer> timer;
};
