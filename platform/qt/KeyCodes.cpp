#include "platform/qt/KeyCodes.h"

#include <QKeyEvent>

#include "engine/Board.h"

std::uint16_t ToVirtualKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:  // keypad
            return vk::Return;
        case Qt::Key_Space:
            return vk::Space;
        case Qt::Key_Left:
            return vk::Left;
        case Qt::Key_Up:
            return vk::Up;
        case Qt::Key_Right:
            return vk::Right;
        case Qt::Key_Down:
            return vk::Down;
        default:
            return 0;
    }
}
