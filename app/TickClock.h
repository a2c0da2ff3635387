#pragma once

#include <chrono>
#include <functional>
#include <utility>

// The game's time: a monotonic clock and one alarm. The game runs its ticks by the clock and
// sets the alarm for the next one that shows something, sleeping in between.
class TickClock {
public:
    // Since some start of the clock's own; it never goes back.
    using Time = std::chrono::nanoseconds;

    virtual ~TickClock() = default;

    virtual Time Now() const = 0;
    // The alarm rings once, at `when` or as soon after as the system allows; a new time replaces
    // the one set before.
    virtual void WakeAt(Time when) = 0;
    virtual void Sleep() = 0;

    void OnAlarm(std::function<void()> ring) { alarm = std::move(ring); }

protected:
    void Ring() const {
        if (alarm) {
            alarm();
        }
    }

private:
    std::function<void()> alarm;
};
