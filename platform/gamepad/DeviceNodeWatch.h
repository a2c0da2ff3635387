#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

// Wakes the game when a controller's event device has input: the node opened for reading
// alongside the device library, which reads the events itself; what arrives here is only taken
// off and dropped. A node that cannot be opened, or that is gone, is not watched.
class DeviceNodeWatch {
public:
    DeviceNodeWatch(const std::string& node, std::function<void()> input);
    ~DeviceNodeWatch();

    DeviceNodeWatch(const DeviceNodeWatch&) = delete;
    DeviceNodeWatch& operator=(const DeviceNodeWatch&) = delete;

    bool IsWatching() const { return notifier != nullptr; }

private:
    void Drain();

    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void()> input;
};
