/*
 * Opens a device node without blocking and has a QSocketNotifier call Drain from the event loop,
 * which empties the descriptor and then runs the callback.
 */
#include "platform/gamepad/DeviceNodeWatch.h"

#include <cerrno>
#include <utility>

#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

DeviceNodeWatch::DeviceNodeWatch(const std::string& node, std::function<void()> onInput)
    : input(std::move(onInput)) {
    fd = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                     [this] { Drain(); });
}

DeviceNodeWatch::~DeviceNodeWatch() {
    // The notifier goes first: it must not watch a descriptor that is already closed.
    notifier.reset();
    if (fd >= 0) {
        close(fd);
    }
}

void DeviceNodeWatch::Drain() {
    char events[4096];
    ssize_t got = 0;
    // Unread data would make the notifier fire again at once.
    while ((got = read(fd, events, sizeof events)) > 0) {
    }
    if (got < 0 && errno != EAGAIN && errno != EINTR) {
        // Unplugged: the node stays readable with an error, which must not wake us for ever.
        notifier->setEnabled(false);
    }
    input();
}
