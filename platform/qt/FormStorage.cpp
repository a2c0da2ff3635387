#include "platform/qt/FormStorage.h"

#include <cstdint>
#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "platform/registry/Registry.h"

namespace {

// Show states as the store has always counted them.
constexpr std::uint32_t ShowNormal = 1;
constexpr std::uint32_t ShowMinimized = 2;
constexpr std::uint32_t ShowMaximized = 3;

bool OnSomeScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame)) {
            return true;
        }
    }
    return false;
}

// A Wayland client is neither told where its windows stand nor allowed to place them: there the
// placement is left as an X11 session stored it, for the next such session.
bool WindowSystemPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

FormStorage::FormStorage(QWidget& window, QString windowClass)
    : window(window), windowClass(std::move(windowClass)) {
    window.installEventFilter(this);
}

FormStorage::~FormStorage() {
    window.removeEventFilter(this);
    if (window.isVisible()) {
        Save();
    }
}

std::string FormStorage::KeyPath() const {
    return std::string(FormsKey) + "\\" + windowClass.toStdString();
}

bool FormStorage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window) {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            Save();
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   IsNormal()) {
            frameOffset = window.geometry().topLeft() - window.frameGeometry().topLeft();
        }
    }
    return false;
}

void FormStorage::Save() const {
    if (!WindowSystemPlacesWindows()) {
        return;
    }
    std::uint32_t showCmd = ShowNormal;
    if (window.isMinimized()) {
        showCmd = ShowMinimized;
    } else if (window.isMaximized()) {
        showCmd = ShowMaximized;
    }
    // The normal window's frame, where Restore() puts it back: normalGeometry() is the client
    // area's, and the frame of a minimised or maximised window is not the normal one.
    const QPoint position =
        IsNormal() ? window.pos() : window.normalGeometry().topLeft() - frameOffset;
    Registry registry;
    if (registry.OpenKey(KeyPath(), true) != OpenResult::Opened) {
        return;
    }
    // A placement that cannot be stored costs the player nothing but where the window opens next:
    // the one stored before stays.
    static_cast<void>(
        registry.WriteDword("Left", static_cast<std::uint32_t>(position.x())) &&
        registry.WriteDword("Top", static_cast<std::uint32_t>(position.y())) &&
        registry.WriteDword("ShowCmd", showCmd) &&
        registry.WriteDword("PixelsPerInch", static_cast<std::uint32_t>(window.logicalDpiY())) &&
        registry.CloseKey());
}

bool FormStorage::IsNormal() const {
    return !(window.windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void FormStorage::Restore() {
    if (!WindowSystemPlacesWindows()) {
        return;
    }
    Registry registry;
    if (registry.OpenKey(KeyPath(), false) != OpenResult::Opened) {
        return;
    }
    const auto left = registry.ReadInteger("Left");
    const auto top = registry.ReadInteger("Top");
    const auto pixelsPerInch = registry.ReadInteger("PixelsPerInch");
    const auto showCmd = registry.ReadInteger("ShowCmd");
    // Nothing was written, so there is nothing to commit.
    static_cast<void>(registry.CloseKey());

    // A placement made at another DPI would put the window somewhere else than the player left it.
    if (!left || !top || !pixelsPerInch || *pixelsPerInch != window.logicalDpiY()) {
        return;
    }
    const QRect frame(QPoint(*left, *top), window.frameGeometry().size());
    if (!OnSomeScreen(frame)) {
        return;
    }
    window.move(*left, *top);
    // A window that comes back minimized looks like one that never started: only maximised
    // state is brought back.
    if (showCmd && static_cast<std::uint32_t>(*showCmd) == ShowMaximized &&
        window.maximumSize() != window.minimumSize()) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}
