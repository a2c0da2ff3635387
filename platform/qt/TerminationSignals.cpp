#include "platform/qt/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

namespace {

// The handler only writes a byte into this end; the event loop reads the other end.
std::atomic<int> signalWriteEnd{-1};

void OnSignal(int) {
    const int savedErrno = errno;
    const int fd = signalWriteEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

// A dialog closed by reject() ends its modal loop the way Esc or Cancel would.
void CloseWindow(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->reject();
    } else {
        window.close();
    }
}

class WindowCloser : public QObject {
public:
    explicit WindowCloser(QWidget& mainWindow) : QObject(&mainWindow), mainWindow(&mainWindow) {}

    ~WindowCloser() override {
        if (readEnd >= 0) {
            signalWriteEnd.store(-1);
            ::close(writeEnd);
            ::close(readEnd);
        }
    }

    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;

    void ListenToSignals() {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0) {
            return;
        }
        readEnd = pair[0];
        writeEnd = pair[1];
        signalWriteEnd.store(writeEnd);
        auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(readEnd, bytes, sizeof bytes) > 0) {
            }
            CloseEverything();
        });

        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            ::sigaction(signal, &action, nullptr);
        }
    }

    void CloseEverything() {
        if (!closing) {
            closing = true;
            qApp->installEventFilter(this);
        }
        // Hiding a dialog only asks its modal loop to end; the loops end one after the other,
        // innermost first, as the calls that opened them return.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != mainWindow && window->isVisible()) {
                CloseWindow(*window);
            }
        }
        if (mainWindow) {
            mainWindow->close();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window != mainWindow) {
                // A dialog is shown before its modal loop starts; closed now, it would leave that
                // loop waiting for ever.
                QMetaObject::invokeMethod(
                    window, [window] { CloseWindow(*window); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> mainWindow;
    bool closing = false;
    int readEnd = -1;
    int writeEnd = -1;
};

}  // namespace

void CloseOnTermination(QWidget& mainWindow) {
    auto* closer = new WindowCloser(mainWindow);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, closer,
                     [closer] { closer->CloseEverything(); });
    closer->ListenToSignals();
}
